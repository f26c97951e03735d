// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceCore.h"
#include "FormFrontEnd.h"
#include "WindowZoom.h"

#include <QWidget>

#include <memory>

class HeldInput;
class PaceKeys;
class QCheckBox;
class TPaintBox;
class TitleStrip;
class WaylandDecoration;

// The program's one window: the paint box PB11 in which the slide adder is drawn
// and worked, and below it the white strip Panel1 holding the checkbox that
// switches automatic mode. The window has a fixed client area of 474 x 700
// pixels, no minimise or maximise box, and opens centred on the screen.
//
// On a scaled desktop everything is drawn `scale` times as large: the window,
// every picture pixel as a block, the checkbox and its label; a person's zoom
// (WindowZoom.h) multiplies that factor. All sizes below are unscaled pixels.
// Where the platform leaves the title bar to the program (a Wayland compositor
// that does not draw it), the window draws its own above the client area.
//
// The form owns the device's core (DeviceCore.h) for the life of the program:
// the form turns the toolkit's events into the core's input and shows the
// pictures the core composes.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 474;
    static constexpr int ClientHeight = 700;
    static constexpr int PanelHeight = 28;

    // `frameHold`: how long each animation frame stays on the screen; tests that
    // drive the form by the thousand events run it unpaced.
    // `scale`: the desktop's whole factor (DesktopScale.h).
    explicit TForm1(QWidget* parent = nullptr,
                    std::chrono::microseconds frameHold = DeviceCore::OwnFrameHold, int scale = 1);
    ~TForm1() override;

    DeviceState& State() { return core_.State(); }
    const DeviceState& State() const { return core_.State(); }

    TPaintBox* PB11 = nullptr;
    QWidget* Panel1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

    // Puts the device into its start state without repainting. Runs once, when
    // the window is first shown, before any frame of it reaches the screen: a
    // window may never be activated at all (focus-stealing prevention, a bare X
    // server), and its first frame comes before the activation anyway.
    void FormActivate();
    // Composes the whole device afresh and shows it in the paint box.
    void PB11Paint();
    // The paint box's pointer handlers, in picture pixels, handed to the core,
    // which tells the part under the pointer by the picture last composed.
    void PB11MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void PB11MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void PB11MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    // The speed, the pause and the single frames of the device's animations,
    // set by their keys (PaceKeys.h), and the speed asked for on the command
    // line.
    AnimationPace& Pace() { return core_.Pace(); }

    // What the device's core asks of the window (FormFrontEnd.h): the title,
    // which a screen reader speaks too, and the title strip shows where the
    // window draws its own; what a screen reader says of the device; a beep;
    // and the turn of an event of the window's own controls that waited for
    // the device (HeldInput.h).
    void ShowTitle(const QString& title);
    void DescribeDevice(const QString& description);
    void RefuseKey();
    void HandOnHeld(int token);

    bool IsClosed() const { return closed_; }
    // The factor everything is drawn at: the desktop's times the zoom.
    int Scale() const { return desktopScale_ * zoom_; }
    int Zoom() const { return zoom_; }
    // The largest zoom whose window fits the screen's available area.
    int LargestZoom() const;
    // Draws the whole window `zoom` times as large as the desktop has it,
    // keeping its centre where the window manager lets it; the device, its
    // picture and a running animation go on as they were.
    void SetZoom(int zoom);
    // The window's own title bar, on Wayland (shown where the compositor draws
    // none); otherwise null.
    TitleStrip* Title = nullptr;
    // Shows the window; once it is shown first, its Wayland toplevel exists,
    // and the window negotiates its title bar and answers the compositor's
    // configures (WaylandDecoration.h, WaylandWindowHints.h), and leaves
    // from then on any maximised or full-screen state imposed on it
    // (ImposedStates.h).
    void setVisible(bool visible) override;

signals:
    // A key was refused, and the window beeped.
    void KeyRefused();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The keyboard and the clipboard (KeyboardAndClipboard.h).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetUpWindow();
    void SetUpTitleStrip();
    void SetUpPaintBox();
    void SetUpPanel();
    void SetUpPaceKeys();
    void SetUpHeldInput();
    // Sizes and places everything at the window's factor.
    void LayOut();
    void FixWindowSize();
    void LayOutControls();
    void StyleCheckBox();
    void RemakeForScale();
    // The zoom keys: false when the step is refused.
    bool ZoomBy(WindowZoom::Step step);
    // The compositor has chosen who draws the title bar: the window shows or
    // hides its own, and its fixed size follows.
    void ShowOwnTitleBar(bool show);
    void CentreOnScreen();
    void CentreFrameOnceKnown(int triesLeft);
    // Undoes another size a window manager or compositor gives the fixed
    // window anyway; the window leaves an imposed maximised or full-screen
    // state by itself (ImposedStates.h).
    void KeepFixedSize();
    // The window's whole size: the client area and its own title bar.
    QSize WindowSize() const;
    int Scaled(int pixels) const { return pixels * Scale(); }
    int ClientTop() const;

    FormFrontEnd frontEnd_{*this};
    DeviceCore core_;
    int desktopScale_;
    int zoom_ = 1;
    std::unique_ptr<WaylandDecoration> decoration_;
    bool ownTitleBar_;
    // Gone before the core they hand input to, and with them the watches
    // they keep.
    std::unique_ptr<PaceKeys> paceKeys_;
    std::unique_ptr<HeldInput> heldInput_;
    bool negotiated_ = false;
    bool started_ = false;
    bool closed_ = false;
};
