// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandWindowHints.h"

#include "WaylandImposedStates.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QtGui/private/qwindow_p.h>
#endif
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <wayland-client.h>

#include <utility>

namespace {

// Answers the compositor's configures as the protocol allows.
//
// The toolkit's plugin reads a configure in the Wayland dispatch and applies
// it there (the first), or later, in a queued call on its platform window
// (Qt 6.8 also at once when a frame ends, from QWaylandWindow::setCanResize):
// it takes the proposed size (in Qt 6.4 bounded by the window's limits, in
// Qt 6.8 as it is; for none, the size the window had before it was maximised
// or made full screen), acknowledges the configure (ack_configure), and reports
// the window's state and then its geometry to the application, which hears of
// them in its own time. So:
//   - whenever the window hears of a state or a size (its QWindow's
//     WindowStateChange and Resize events, which come before the widget is
//     resized and before any frame at that size), a maximised window keeps
//     the proposed size for its first frame; any other state goes back to the
//     fixed size before its first frame, the window painting nothing
//     meanwhile. A maximised or full-screen state is then left
//     (WaylandImposedStates.h);
//   - around the toolkit's queued call, the toolkit's reports from before it
//     are delivered, so that the frames they ask for answer the previous
//     configure, and the reports it makes are delivered at once, before any
//     frame is drawn. In Qt 6.4 the window's maximum is lifted within the
//     toolkit only during the call (the compositor keeps hearing minimum =
//     maximum), so that a maximise is taken at the proposed size, which the
//     protocol makes binding; Qt 6.8 bounds nothing.
class ConfigureAnswer : public QObject {
public:
    ConfigureAnswer(QWidget& window, QWindow& handle, QObject& platformWindow)
        : QObject(&window), window_(window), handle_(handle), platformWindow_(platformWindow),
          imposed_(handle) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &platformWindow_ && event->type() == QEvent::MetaCall) {
            DeliverToolkitReports();
            applying_ = true;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
            QWindowPrivate::get(&handle_)->maximumSize = QSize(QWINDOWSIZE_MAX, QWINDOWSIZE_MAX);
            platformWindow_.event(event);
            QWindowPrivate::get(&handle_)->maximumSize = window_.maximumSize();
#else
            platformWindow_.event(event);
#endif
            DeliverToolkitReports();
            applying_ = false;
            Hold(false);
            if (std::exchange(commitAnswer_, false)) {
                CommitAcknowledged();
            }
            return true;
        }
        if (watched == &handle_ && (event->type() == QEvent::WindowStateChange ||
                                    (event->type() == QEvent::Resize &&
                                     static_cast<QResizeEvent*>(event)->size() != FixedSize()))) {
            Answer();
        }
        return false;
    }

private:
    static void DeliverToolkitReports() {
        // The window's own state, exposure and geometry; input keeps its turn.
        QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
    }

    void Answer() {
        QPlatformWindow* platform = handle_.handle();
        if (platform == nullptr) {
            return;
        }
        imposed_.Configured(handle_.windowStates());
        const bool maximised = handle_.windowStates().testFlag(Qt::WindowMaximized);
        const QSize fixed = FixedSize();
        const QRect applied = platform->geometry();
        if (!maximised && applied.size() == fixed && applying_) {
            // Answered at the size the window already has: nothing is drawn
            // anew, so nothing would carry the acknowledgement.
            commitAnswer_ = true;
        } else if (!maximised && applied.size() != fixed) {
            // Full screen, tiled or plain: the proposed size is a maximum or a
            // hint, and the window answers with its own.
            Hold(true);
            platform->setGeometry(QRect(applied.topLeft(), fixed));
            if (!applying_) {
                // The first configure, applied in the dispatch itself: the
                // frame follows once its reports are through.
                QTimer::singleShot(0, this, [this] { Hold(false); });
            }
        }
    }

    QSize FixedSize() const {
        return window_.minimumSize();
    }

    // An acknowledged configure takes effect with the surface's next commit,
    // and the toolkit commits only with a new frame, which it skips when the
    // window's picture is unchanged. A configure answered at the size the
    // window already has (the plain configure after a full screen declined)
    // would stay unanswered until the device next changes, and a compositor
    // that applies a state only with that commit (KWin) keeps the window full
    // screen meanwhile. So the surface is committed as it is: the buffer
    // attached stays, at the size the configure was answered with.
    void CommitAcknowledged() {
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        auto* surface = native != nullptr
                            ? static_cast<wl_surface*>(native->nativeResourceForWindow(
                                  QByteArrayLiteral("surface"), &handle_))
                            : nullptr;
        if (surface != nullptr && handle_.isExposed()) {
            wl_surface_commit(surface);
        }
    }

    // While held, the window paints nothing, so it commits no frame.
    void Hold(bool hold) {
        if (hold != held_) {
            held_ = hold;
            window_.setUpdatesEnabled(!hold);
        }
    }

    QWidget& window_;
    QWindow& handle_;
    QObject& platformWindow_;
    WaylandImposedStates imposed_;
    bool held_ = false;
    bool applying_ = false;
    bool commitAnswer_ = false;
};

} // namespace

namespace WaylandWindowHints {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SetFixedSize(QWidget& window, QSize size) {
    window.setFixedSize(size);
}

void AnswerConfiguresAtFixedSize(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!OnWayland() || handle == nullptr) {
        return;
    }
    auto* platformWindow = dynamic_cast<QObject*>(handle->handle());
    if (platformWindow == nullptr) {
        return;
    }
    auto* answer = new ConfigureAnswer(window, *handle, *platformWindow);
    platformWindow->installEventFilter(answer);
    handle->installEventFilter(answer);
}

} // namespace WaylandWindowHints
