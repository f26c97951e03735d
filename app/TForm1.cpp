#include "TForm1.h"

#include "TPaintBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The controls' font: a 12-pixel character height whatever the screen's dots per
// inch, as the window is never scaled.
constexpr int ControlFontPixels = 12;

// The checkbox's place in the panel. Its right end (304 + 177 = 481) lies beyond
// the panel's right edge and is cut off there.
constexpr int CheckBoxLeft = 304;
constexpr int CheckBoxTop = 4;
constexpr int CheckBoxWidth = 177;
constexpr int CheckBoxHeight = 17;

void PaintWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

TForm1::TForm1(QWidget* parent, std::chrono::microseconds frameHold)
    : QWidget(parent), host_(*this, frameHold) {
    SetUpWindow();
    SetUpPaintBox();
    SetUpPanel();
    CentreOnScreen();
}

void TForm1::SetUpWindow() {
    setWindowTitle(QStringLiteral("Tavimor-Quersolt"));
    // A fixed dialog frame with the system menu and the close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    PaintWhite(this);

    QFont controlFont(QStringLiteral("Verdana"));
    controlFont.setPixelSize(ControlFontPixels);
    setFont(controlFont);

    // With no control reachable by Tab, the keyboard focus rests on the form.
    setFocusPolicy(Qt::StrongFocus);
}

void TForm1::SetUpPaintBox() {
    PB11 = new TPaintBox(this);
    PB11->setObjectName(QStringLiteral("PB11"));
    PB11->setGeometry(0, 0, ClientWidth, ClientHeight - PanelHeight);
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
    Panel1->setGeometry(0, ClientHeight - PanelHeight, ClientWidth, PanelHeight);
    PaintWhite(Panel1);

    CheckBox1 = new QCheckBox(QStringLiteral("Automatik verwenden"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(CheckBoxLeft, CheckBoxTop, CheckBoxWidth, CheckBoxHeight);
    CheckBox1->setChecked(true);
    // A click may focus it, the Tab key never reaches it.
    CheckBox1->setFocusPolicy(Qt::ClickFocus);
}

void TForm1::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    move(available.x() + (available.width() - ClientWidth) / 2,
         available.y() + (available.height() - ClientHeight) / 2);
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only the first activation counts: coming back from another program finds
    // the form still the application's active form, and the device as it was.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        activated_ = true;
        FormActivate();
        // Here a new window is usually painted before the window manager activates
        // it, so the start state would stay unseen until something else repaints.
        // Asking for a paint, as an exposed window does, shows it at once.
        PB11->update();
    }
}

void TForm1::FormActivate() {
    ApplyStartValues(state_);
}

void TForm1::closeEvent(QCloseEvent* event) {
    closed_ = true;
    QWidget::closeEvent(event);
}

void TForm1::PB11MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    routing_.MouseDown(PB11->ColourAt(x, y), x, y, CheckBox1->isChecked());
}

void TForm1::PB11MouseMove(Qt::KeyboardModifiers, int x, int y) {
    const std::optional<Colour> colour = PB11->ColourAt(x, y);
    PB11->ShowHandPointer(PointerShapeFor(colour) == PointerShape::Hand);
    routing_.MouseMove(colour, x, y);
}

void TForm1::PB11MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    routing_.MouseUp(x, y);
}

void TForm1::PB11Paint() {
    PB11->Present(painter_.Paint(state_, PB11->width(), PB11->height()).Image());
}
