// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <QFile>
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryFile>

#include <functional>
#include <optional>

// The program the tests drive: the one built beside them, or the one named by
// QUERSOLT_PROGRAM (as unpacked from the Debian package).
QString ProgramUnderTest();

// Whether the program the tests start is built with the sanitizers (the build
// says so: the harness itself is not instrumented).
#if defined(QUERSOLT_SANITIZER_BUILD)
inline constexpr bool SanitizerBuild = true;
#else
inline constexpr bool SanitizerBuild = false;
#endif

// Drives the real program in a real X window, as a person would: starts the
// built executable on the display of this process (an Xvfb in the tests), finds
// its window by title, gives it the focus the way a window manager would, clicks
// and drags at paint-box coordinates, and judges the screen by screenshots.
//
// A bare Xvfb has no window manager, so the window sits exactly where the
// program put it and its client area is the whole X window.
//
// A program running as a Wayland client of a nested compositor (weston in an X
// window) has no X window of its own: there the harness works on the
// compositor's window, and finds the device in it by its picture.
class RealWindow {
public:
    static constexpr char Title[] = "Tavimor-Quersolt";

    struct Options {
        // Extra environment for the program (its platform, a scale factor).
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Focus the window once found, as a window manager would; false leaves a
        // window that is never activated.
        bool activate = true;
        // The window is drawn this many times as large.
        int scale = 1;
        // The class (or name) of the nested compositor's X window, when the
        // program is its client; empty for a program with an X window of its own.
        QString compositorClass;
        // The program's command line.
        QStringList arguments;
        // Where the program's standard error goes; empty: a file of the
        // harness's own, copied to this process's when the program has ended.
        QString standardErrorFile;
    };

    explicit RealWindow(QString program);
    RealWindow(QString program, Options options);
    // Stops the program if it still runs, and fails the running test when it
    // ended by itself (crashed, exited, also just before it was to be stopped),
    // unless the test asked for the end and waited for it and the program then
    // exited with status 0; and when its standard error holds a sanitizer
    // report (ProgramEnding.h).
    ~RealWindow();
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;

    // How long a wait for the screen may take: a ripple through every column in
    // the sanitizer build, on a machine busy with other builds, runs for many
    // seconds, and a starved program may take long to paint its first frame.
    static constexpr int PatientMs = 90000;

    // Starts the program, waits until its window is mapped (and focused, unless
    // told otherwise), then until the device's first frame is on the screen.
    // On false, Failure() says which of these never happened.
    bool Start();
    QString Failure() const { return failure_; }
    // Only starts the program's process; Start then finds the window.
    void Launch();
    // Waits until the process launched runs.
    bool WaitForStarted() { return process_.waitForStarted(5000); }
    void Stop();
    // Whether the toolkit still counts the process as running: it learns of
    // an end only when it looks (ProgramEnded says at once).
    bool IsRunning() const;
    // Whether the process has ended, as the system sees it: gone, or a zombie
    // not yet reaped.
    bool ProgramEnded() const;
    // Asks the program to end, the way the given action does (a click on the
    // window's close box, the compositor's close, another client destroying
    // the window), and notes that the test asked, if the program still runs
    // then: an end that WaitForExit meets after it is the test's own. Close
    // asks so itself.
    void AskToEnd(const std::function<void()>& ask);
    // Waits up to the given time for the program to end; true when it has.
    bool WaitForExit(int milliseconds);
    // Waits as long as a program may take to end after its window is gone: a
    // second, or four in a sanitizer build, whose leak check at exit walks the
    // whole heap while other tests share the cores.
    bool WaitForPromptExit() { return WaitForExit(PromptExitMilliseconds); }
    static constexpr int PromptExitMilliseconds = SanitizerBuild ? 4000 : 1000;

    QString WindowId() const { return windowId_; }
    qint64 ProcessId() const { return process_.processId(); }
    // The peak resident memory of a process so far, in KiB (the kernel's
    // VmHWM); -1 when it cannot be read.
    static long PeakResidentKiB(qint64 pid);
    // The window's client area in screen coordinates, read from the X server.
    QRect ClientArea() const;
    // The frame a window manager put around the client area: left, top, right,
    // bottom, from _NET_FRAME_EXTENTS; zero without a window manager.
    QMargins FrameExtents() const;
    // Asks the window manager to add a state to the window (_NET_WM_STATE), as a
    // pager or a keyboard shortcut does: "_NET_WM_STATE_FULLSCREEN", say.
    void RequestState(const char* state) const;
    int Scale() const { return options_.scale; }
    // Window ids whose X class matches the pattern (what task bars group by).
    QStringList WindowsOfClass(const QString& pattern) const;

    void Focus() const;
    // Asks the window to close, as its close box does: the window manager's
    // WM_DELETE_WINDOW message, sent straight to the window (AskToEnd).
    void Close();
    // Clicks in the middle of a picture pixel's block.
    void Click(QPoint inPaintBox, int button = 1) const;
    // Clicks on one screen pixel of a picture pixel's block: (0, 0) is its
    // top-left, (Scale() - 1, Scale() - 1) its bottom-right.
    void ClickInBlock(QPoint inPaintBox, QPoint inBlock, int button = 1) const;
    // Keys pressed on the focused window, in xdotool's notation ("super+shift+m").
    void Key(const QString& keys) const;
    // Presses at the first point, moves through the others, releases at the last.
    void DragAlong(const QList<QPoint>& path, int button = 1) const;
    // One step of what a person does with the pointer and the keys, as fast
    // as xdotool goes: a move to a picture point, a press or a release of a
    // button, a key ("minus"), a key pressed or let go apart (held down
    // between, the X server repeats it), or a pause of some milliseconds.
    struct Step {
        enum class Kind { Move, Press, Release, Key, KeyDown, KeyUp, Pause } kind;
        QPoint at;
        int button = 1;
        QString key;
        int milliseconds = 0;
    };
    static Step MoveTo(QPoint inPaintBox) { return {Step::Kind::Move, inPaintBox, 1, {}, 0}; }
    static Step Press(int button = 1) { return {Step::Kind::Press, {}, button, {}, 0}; }
    static Step Release(int button = 1) { return {Step::Kind::Release, {}, button, {}, 0}; }
    static Step KeyStep(const QString& key) { return {Step::Kind::Key, {}, 1, key, 0}; }
    static Step KeyDown(const QString& key) { return {Step::Kind::KeyDown, {}, 1, key, 0}; }
    static Step KeyUp(const QString& key) { return {Step::Kind::KeyUp, {}, 1, key, 0}; }
    static Step Pause(int milliseconds) { return {Step::Kind::Pause, {}, 1, {}, milliseconds}; }
    // Does the steps in one go.
    void Do(const QList<Step>& steps) const;

    // A screenshot of the client area, as the screen shows it, at the window's scale.
    QImage Grab() const;
    // A screenshot at the picture's own size: the top-left pixel of every block.
    static QImage Unscaled(const QImage& shot, int scale);
    // How many blocks of the screenshot are not of one colour throughout.
    static int BlocksNotUniform(const QImage& shot, int scale);
    // Where a picture first appears in a screenshot, its top-left corner.
    static std::optional<QPoint> Find(const QImage& shot, const QImage& picture);
    // Takes screenshots until one satisfies `done`, and returns it; when the
    // time runs out first, the last one taken. Never judges by the screen
    // standing still: an animation not started yet, and a window not painted
    // yet, stand still too.
    QImage WaitFor(const std::function<bool(const QImage&)>& done, int timeoutMs = PatientMs);
    // Waits until the paint box shows the picture (at its own size) and returns
    // the screenshot, at the window's scale; `took` gets the time the wait took,
    // in milliseconds. On a timeout it returns the last screenshot, for the
    // caller's comparison to report.
    QImage WaitForPicture(const QImage& expected, int* took = nullptr, int timeoutMs = PatientMs);
    // Whether the device has been painted in the screenshot: the clearing bar's
    // and the knob ring's colours where every frame of the device has them.
    static bool ShowsTheDevice(const QImage& shot, int scale);
    static std::optional<Colour> PixelOf(const QImage& shot, QPoint at);
    // The X clipboard, through xclip: what it holds, and a text put into it
    // (as UTF-8, or as the bytes given). The text is there once a new owner has
    // taken the clipboard (xclip takes it only when it has read the whole
    // text): false when none did in time. xclip serves it from the background
    // until another client takes the clipboard over.
    static QString ClipboardText();
    static bool SetClipboardText(const QString& text);
    static bool SetClipboardBytes(const QByteArray& bytes);
    // Keeps a screenshot for a person to look at, as NAME.png in the folder named
    // by QUERSOLT_SHOT_DIR, when that is set.
    static void Keep(const QImage& shot, const QString& name);

    // For a nested compositor's client: finds the device in the compositor's
    // window by the picture the client area should show, waiting for it up to
    // the given time.
    bool LocateClientArea(const QImage& expected, int timeoutMs = PatientMs);
    // A screenshot of the nested compositor's whole window.
    QImage GrabCompositor() const;
    // Where the client area's top-left is in the compositor's window.
    QPoint ClientOrigin() const { return clientOrigin_; }

private:
    QString Xdotool(const QStringList& arguments, int timeoutMs = 5000) const;
    QString FindCompositorWindow() const;
    QPoint ToWindow(QPoint inPaintBox) const;
    void ClickAt(QPoint inWindow, int button) const;
    void ParkPointer() const;
    QRect XWindowArea() const;
    void SendDeleteWindow() const;
    void JudgeEnding();

    QString program_;
    Options options_;
    QPoint clientOrigin_; // the client area's top-left in the X window found
    QProcess process_;
    bool signalledByHarness_ = false; // the harness's signal found it running
    bool endAsked_ = false;           // the test asked for the end while it ran
    bool askedEndMet_ = false;        // and WaitForExit then met the end
    // The program's standard error, opened for reading as it starts: still
    // readable when a test removes the file first.
    QString standardErrorPath_;
    QFile standardError_;
    QTemporaryFile ownStandardError_; // where it goes unless the options say
    QString windowId_;
    QString failure_;
};
