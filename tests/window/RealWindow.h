#pragma once

#include "Colour.h"

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>

#include <optional>

// Drives the real program in a real X window, as a person would: starts the
// built executable on the display of this process (an Xvfb in the tests), finds
// its window by title, gives it the focus the way a window manager would, clicks
// and drags at paint-box coordinates, and judges the screen by screenshots.
//
// A bare Xvfb has no window manager, so the window sits exactly where the
// program put it and its client area is the whole X window.
class RealWindow {
public:
    static constexpr char Title[] = "Tavimor-Quersolt";

    explicit RealWindow(QString program);
    ~RealWindow();
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;

    // Starts the program and waits until its window is mapped and focused.
    bool Start();
    // Only starts the program's process; Start then finds the window.
    void Launch();
    void Stop();
    bool IsRunning() const;
    // Waits up to the given time for the program to end by itself.
    bool WaitForExit(int milliseconds);

    QString WindowId() const { return windowId_; }
    qint64 ProcessId() const { return process_.processId(); }
    // The window's client area in screen coordinates, read from the X server.
    QRect ClientArea() const;
    // Window ids whose X class matches the pattern (what task bars group by).
    QStringList WindowsOfClass(const QString& pattern) const;

    void Focus() const;
    // Asks the window to close, as its close box does: the window manager's
    // WM_DELETE_WINDOW message, sent straight to the window.
    void Close() const;
    void Click(QPoint inPaintBox, int button = 1) const;
    // Presses at the first point, moves through the others, releases at the last.
    void DragAlong(const QList<QPoint>& path, int button = 1) const;

    // A screenshot of the client area, as the screen shows it.
    QImage Grab() const;
    // Waits until the screen stops changing (an animation has ended), and
    // returns the last screenshot; `took` gets the time from the call on to the
    // last change seen, in milliseconds.
    QImage GrabWhenStill(int* took = nullptr, int timeoutMs = 15000) const;
    static std::optional<Colour> PixelOf(const QImage& shot, QPoint at);
    // Keeps a screenshot for a person to look at, as NAME.png in the folder named
    // by QUERSOLT_SHOT_DIR, when that is set.
    static void Keep(const QImage& shot, const QString& name);

private:
    QString Xdotool(const QStringList& arguments, int timeoutMs = 5000) const;

    QString program_;
    QProcess process_;
    QString windowId_;
};
