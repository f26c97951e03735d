#pragma once

#include "DevicePicture.h"
#include "DeviceState.h"
#include "FormHost.h"
#include "PointerRouting.h"

#include <QWidget>

class QCheckBox;
class TPaintBox;

// The program's one window: the paint box PB11 in which the slide adder is drawn
// and worked, and below it the white strip Panel1 holding the checkbox that
// switches automatic mode. The window has a fixed client area of 474 x 700
// pixels, no minimise or maximise box, and opens centred on the screen.
//
// The form owns the device state for the life of the program and hands it by
// reference to the drawing and to the pointer handling.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 474;
    static constexpr int ClientHeight = 700;
    static constexpr int PanelHeight = 28;

    // `frameHold`: how long each animation frame stays on the screen; tests that
    // drive the form by the thousand events run it unpaced.
    explicit TForm1(QWidget* parent = nullptr,
                    std::chrono::microseconds frameHold = FormHost::FrameHold);

    DeviceState& State() { return state_; }
    const DeviceState& State() const { return state_; }

    TPaintBox* PB11 = nullptr;
    QWidget* Panel1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

    // Runs once, when the form first becomes the application's active window:
    // puts the device into its start state without repainting.
    void FormActivate();
    // Composes the whole device afresh and shows it in the paint box.
    void PB11Paint();
    // The paint box's pointer handlers, in paint-box pixels. Each reads the
    // colour under the pointer from the picture shown and hands over to the
    // device's pointer routing.
    void PB11MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void PB11MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void PB11MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    bool IsClosed() const { return closed_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpWindow();
    void SetUpPaintBox();
    void SetUpPanel();
    void CentreOnScreen();

    DeviceState state_;
    DevicePainter painter_;
    FormHost host_;
    PointerRouting routing_{state_, host_};
    bool activated_ = false;
    bool closed_ = false;
};
