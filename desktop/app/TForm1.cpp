// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"
#include "ToolkitInput.h"

#include "DeviceAccessibility.h"
#include "DeviceKeys.h"
#include "HeldInput.h"
#include "ImposedStates.h"
#include "PaceKeys.h"
#include "ScaledCheckStyle.h"
#include "TPaintBox.h"
#include "TitleStrip.h"
#include "WaylandDecoration.h"
#include "WaylandWindowHints.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// The controls' font: a 12-pixel character height whatever the screen's dots per
// inch, times the window's scale.
constexpr int ControlFontPixels = 12;

// The checkbox's place in the panel. Its right end (304 + 177 = 481) lies beyond
// the panel's right edge and is cut off there.
constexpr int CheckBoxLeft = 304;
constexpr int CheckBoxTop = 4;
constexpr int CheckBoxWidth = 177;
constexpr int CheckBoxHeight = 17;

// How often and how long to look for the frame a window manager puts around the
// window: 40 x 25 ms, a second.
constexpr int FrameLookTries = 40;
constexpr std::chrono::milliseconds FrameLookInterval{25};

void PaintWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

TForm1::TForm1(QWidget* parent, std::chrono::microseconds frameHold, int scale)
    : QWidget(parent), core_(frontEnd_, frameHold), desktopScale_(std::max(1, scale)),
      decoration_(std::make_unique<WaylandDecoration>()),
      // A Wayland compositor need not draw title bars: one that does not offer
      // to leaves the window to draw its own. One that offers is asked to,
      // and its answer decides (ShowOwnTitleBar).
      ownTitleBar_(WaylandWindowHints::OnWayland() && !decoration_->Offered()) {
    SetUpWindow();
    SetUpTitleStrip();
    SetUpPaintBox();
    SetUpPanel();
    LayOut();
    SetUpPaceKeys();
    SetUpHeldInput();
    CentreOnScreen();
    connect(decoration_.get(), &WaylandDecoration::ModeConfigured, this,
            [this](bool compositorDraws) { ShowOwnTitleBar(!compositorDraws); });
}

TForm1::~TForm1() = default;

void TForm1::SetUpWindow() {
    setWindowTitle(QString::fromLatin1(DeviceCore::Caption));
    // A fixed dialog frame with the system menu and the close box only. On
    // Wayland the toolkit is asked for no frame at all: the window negotiates
    // its title bar with the compositor itself (WaylandDecoration.h), and
    // draws its own where the compositor does not (a close box hint would
    // bring the toolkit's back, with maximise and minimise boxes).
    setWindowFlags(WaylandWindowHints::OnWayland()
                       ? Qt::Window | Qt::FramelessWindowHint
                       : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    PaintWhite(this);

    // The keyboard focus rests on the device or on the checkbox, never on the
    // form itself.
    setFocusPolicy(Qt::NoFocus);
}

QSize TForm1::WindowSize() const {
    const int title = ownTitleBar_ ? TitleStrip::Height : 0;
    return QSize(Scaled(ClientWidth), Scaled(title + ClientHeight));
}

int TForm1::ClientTop() const {
    return ownTitleBar_ ? Scaled(TitleStrip::Height) : 0;
}

void TForm1::SetUpTitleStrip() {
    if (!WaylandWindowHints::OnWayland()) {
        return;
    }
    Title = new TitleStrip(windowTitle(), Scale(), this);
}

void TForm1::SetUpPaintBox() {
    PB11 = new TPaintBox(this, Scale());
    PB11->setObjectName(QStringLiteral("PB11"));
    PB11->setAccessibleName(DeviceAccessibility::DeviceName);
    PB11->OnPaint = [this] { PB11Paint(); };
    PB11->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        PB11MouseDown(button, shift, x, y);
    };
    PB11->OnMouseMove = [this](Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y) {
        PB11MouseMove(shift, x, y);
    };
    PB11->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        PB11MouseUp(button, shift, x, y);
    };
}

void TForm1::SetUpPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    PaintWhite(Panel1);

    CheckBox1 = new QCheckBox(QStringLiteral("Automatik verwenden"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    StyleCheckBox();
    CheckBox1->setChecked(true);
    // Reached with Tab and Shift+Tab from the device, and by a click.
    CheckBox1->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(PB11, CheckBox1);
    connect(CheckBox1, &QCheckBox::toggled, this,
            [this](bool ticked) { core_.Take(DeviceInput::Checkbox(ticked)); });
}

void TForm1::SetUpPaceKeys() {
    paceKeys_ = std::make_unique<PaceKeys>(core_, *this);
}

// The window's own title strip stays in use: a person may move the window by
// it, or close it, during an animation.
void TForm1::SetUpHeldInput() {
    heldInput_ = std::make_unique<HeldInput>(*this, *PB11, core_, [this] { return Title; });
}

void TForm1::HandOnHeld(int token) {
    heldInput_->HandOn(token);
}

// The window is named by its title for a screen reader too, which speaks the
// new name it is told of.
void TForm1::ShowTitle(const QString& title) {
    setWindowTitle(title);
    DeviceAccessibility::Renamed(*this, title);
    if (Title != nullptr) {
        Title->SetCaption(title);
    }
}

void TForm1::LayOut() {
    FixWindowSize();
    QFont controlFont(QStringLiteral("Verdana"));
    controlFont.setPixelSize(Scaled(ControlFontPixels));
    setFont(controlFont);
    if (Title != nullptr) {
        Title->setVisible(ownTitleBar_);
        Title->setGeometry(0, 0, Scaled(ClientWidth), Scaled(TitleStrip::Height));
    }
    PB11->SetScale(Scale());
    PB11->setGeometry(0, ClientTop(), Scaled(ClientWidth), Scaled(ClientHeight - PanelHeight));
    LayOutControls();
}

// Before the window is shown, a Wayland compositor hears of the fixed size with
// the window's first commit; after a zoom or a change of title bar, at once.
void TForm1::FixWindowSize() {
    WaylandWindowHints::SetFixedSize(*this, WindowSize());
}

void TForm1::ShowOwnTitleBar(bool show) {
    if (Title == nullptr || show == ownTitleBar_) {
        return;
    }
    ownTitleBar_ = show;
    LayOut();
}

void TForm1::LayOutControls() {
    Panel1->setGeometry(0, ClientTop() + Scaled(ClientHeight - PanelHeight), Scaled(ClientWidth),
                        Scaled(PanelHeight));
    CheckBox1->setGeometry(Scaled(CheckBoxLeft), Scaled(CheckBoxTop), Scaled(CheckBoxWidth),
                           Scaled(CheckBoxHeight));
}

void TForm1::StyleCheckBox() {
    auto* style = new ScaledCheckStyle(Scale());
    style->setParent(CheckBox1);
    CheckBox1->setStyle(style);
}

// The title strip and the checkbox's style draw at the factor they were made
// for: a new factor, new ones.
void TForm1::RemakeForScale() {
    QStyle* const oldStyle = CheckBox1->style();
    StyleCheckBox();
    delete oldStyle;
    if (Title != nullptr) {
        // Forgotten before it goes: while it is destroyed the window hears of
        // it, and must no longer take it for its title strip.
        const TitleStrip* const old = std::exchange(Title, nullptr);
        delete old;
        SetUpTitleStrip();
    }
}

// Before the window is shown its frame is unknown: the client area is centred.
// Once a window manager has framed it, the whole frame is centred.
void TForm1::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QWindow* handle = windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    const QSize outer = size().grownBy(frame);
    // A top-level's position is its frame's: before the window is framed, that
    // is the client area's.
    move(available.x() + (available.width() - outer.width()) / 2,
         available.y() + (available.height() - outer.height()) / 2);
}

void TForm1::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (visible && !negotiated_) {
        // The platform window has just made its toplevel and its first commit;
        // the compositor's first configure is read in the event loop.
        negotiated_ = true;
        if (QWindow* handle = windowHandle()) {
            decoration_->Negotiate(*handle);
        }
        WaylandWindowHints::AnswerConfiguresAtFixedSize(*this);
        ImposedStates::LeaveWhenImposed(*this);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!started_) {
        started_ = true;
        FormActivate();
        PB11->setFocus();
        CentreFrameOnceKnown(FrameLookTries);
    }
}

// A window manager frames the window after it is mapped, and says how wide the
// frame is a little later still: look for it a few times, then centre the frame.
void TForm1::CentreFrameOnceKnown(int triesLeft) {
    const QWindow* handle = windowHandle();
    if (handle != nullptr && handle->frameMargins() != QMargins()) {
        CentreOnScreen();
        return;
    }
    if (triesLeft > 0) {
        QTimer::singleShot(FrameLookInterval, this,
                           [this, triesLeft] { CentreFrameOnceKnown(triesLeft - 1); });
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (size() != WindowSize()) {
        KeepFixedSize();
    }
}

void TForm1::KeepFixedSize() {
    // Later, not inside the platform's own handling of the new size. A state
    // imposed on the window keeps its size until the window has left it
    // (ImposedStates.h).
    QTimer::singleShot(0, this, [this] {
        if (!(windowState() & ImposedStates::Imposable) && size() != WindowSize()) {
            resize(WindowSize());
        }
    });
}

int TForm1::LargestZoom() const {
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return 1;
    }
    // The window manager's frame stays as it is at every zoom.
    const QWindow* handle = windowHandle();
    const QMargins margins = handle != nullptr ? handle->frameMargins() : QMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize atOne = WindowSize() / zoom_;
    return WindowZoom::Largest(atOne, frame, shown->availableGeometry().size());
}

void TForm1::SetZoom(int zoom) {
    zoom = std::max(1, zoom);
    if (zoom == zoom_) {
        return;
    }
    const QRect frameBefore = frameGeometry();
    zoom_ = zoom;
    RemakeForScale();
    LayOut();
    if (!isVisible()) {
        CentreOnScreen();
        return;
    }
    // No Wayland client can place its window: there the compositor decides.
    if (!WaylandWindowHints::OnWayland() && screen() != nullptr) {
        const QWindow* handle = windowHandle();
        const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
        move(WindowZoom::KeepingCentre(frameBefore, size().grownBy(frame),
                                       screen()->availableGeometry()));
    }
}

bool TForm1::ZoomBy(WindowZoom::Step step) {
    const std::optional<int> zoom = WindowZoom::After(step, zoom_, LargestZoom());
    if (!zoom) {
        return false;
    }
    SetZoom(*zoom);
    return true;
}

void TForm1::RefuseKey() {
    QApplication::beep();
    emit KeyRefused();
}

void TForm1::FormActivate() {
    core_.Start();
}

void TForm1::closeEvent(QCloseEvent* event) {
    closed_ = true;
    QWidget::closeEvent(event);
}

// The zoom and the clipboard's gestures are the platform's: the zoom changes
// the view alone, and is taken during an animation too. The pace keys never
// come here: PaceKeys takes them wherever the focus is.
void TForm1::keyPressEvent(QKeyEvent* event) {
    if (const WindowZoom::Step step = WindowZoom::StepFor(*event); step != WindowZoom::Step::None) {
        if (!ZoomBy(step)) {
            RefuseKey();
        }
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        core_.Take(PastedFrom(*QGuiApplication::clipboard()));
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        core_.Take(DeviceInput::CopyAsked());
        return;
    }
    const DeviceKey key = DeviceKeyOf(*event);
    if (!IsDevicesKey(key)) {
        QWidget::keyPressEvent(event);
        return;
    }
    core_.Take(DeviceInput::OfKey(key));
}

void TForm1::DescribeDevice(const QString& description) {
    DeviceAccessibility::Describe(*PB11, description);
}

void TForm1::PB11MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    core_.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerDown, x, y, ButtonOf(button)));
}

void TForm1::PB11MouseMove(Qt::KeyboardModifiers, int x, int y) {
    core_.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerMove, x, y));
}

void TForm1::PB11MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    core_.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerUp, x, y, ButtonOf(button)));
}

void TForm1::PB11Paint() {
    core_.Paint();
}
