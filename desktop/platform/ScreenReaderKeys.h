// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How keys from the keyboard are offered to a screen reader before the window
// gets them.
#pragma once

#include "HeldEvent.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;
class QKeyEvent;

// A screen reader runs commands from keys typed into any window: Orca, with
// NumLock off, starts flat review on KP_Subtract and opens its find dialog on
// KP_Delete. Such a key is the screen reader's, and must not also act on the
// device (turn it over, clear the number). Every key press and release from the
// window system is therefore first offered to the accessibility registry, as a
// GTK program offers it, and the registry asks the screen reader whether it
// consumes the key:
// - a consumed key never reaches the window, nor does its release;
// - every other key reaches the window in the order typed, as soon as its own
//   answer and the answers for all keys before it are in;
// - presses, moves and releases of the pointer wait behind the keys typed
//   before them, so that all input reaches the window in the order it came:
//   Delete and then a click on a digit clears first and enters the digit after.
// Nobody waits for an answer: the answers come in as events, and meanwhile the
// window paints and its animations run. Keys and the pointer go to the window
// at once, as they come, while no key waits: no key is held while no screen
// reader listens for keys (no accessibility bus, no registry on it, or no key
// listener registered with the registry).
//
// The toolkit's own accessibility bridge would hold keys for the registry too,
// but it waits a tenth of a second at most, then says "keyEventError", hands on
// every key it holds and matches the next answer to the wrong key. It only
// holds keys that come from the window system; the application object takes
// those before the bridge sees them, and the keys handed on from here are the
// program's own, which pass it.
class ScreenReaderKeys : public QObject {
    Q_OBJECT

public:
    // Hands input on to where the window system sent it; returns whether the
    // receiver handled it.
    using Deliver = std::function<bool(QObject* receiver, QEvent& input)>;

    // How long a key may wait for its answer before it goes to the window
    // anyway. The registry asks each screen reader in turn and waits up to 3 s
    // for it before it treats it as hung and answers "not consumed" itself; any
    // answer a working registry gives comes within that, plus a little for the
    // bus on a busy machine. A shorter bound would decide for a slow screen
    // reader, and its command would also act on the device: KP_Delete would
    // clear the number the user worked on, where a late key only costs a
    // pause. (Orca answers within tens of milliseconds, a few hundred at worst
    // on a busy machine.) Only a registry that hangs keeps a key that long, and
    // only once: after that keys go straight to the window until the registry
    // answers again. GTK programs wait up to 9 s, and stop working meanwhile.
    static constexpr std::chrono::milliseconds AnswerBound{3500};

    explicit ScreenReaderKeys(Deliver deliver);
    ~ScreenReaderKeys() override;

    // Takes a key press or release from the window system, bound for
    // `receiver`: hands it on at once, or holds it for the screen reader's
    // answer. Returns what delivering it returned; true for a key held.
    bool Take(QObject* receiver, QKeyEvent& key);
    // Takes a press, move or release of the pointer from the window system,
    // bound for the window `receiver`: hands it on at once, or, while keys
    // typed before it wait, behind them. Returns what delivering it returned;
    // true for input held.
    bool TakePointer(QObject* receiver, QEvent& pointer);
    // Whether the pointer's input of this type waits behind the keys.
    static bool IsPointerInput(const QEvent& event);

    // Shortens (or lengthens) the wait for an answer: for tests.
    void SetAnswerBound(std::chrono::milliseconds bound) { answerBound_ = bound; }

private slots:
    void ListenerRegistered();
    void ListenerDeregistered();
    void RegistryOwnerChanged(const QString& service, const QString& oldOwner,
                              const QString& newOwner);

private:
    enum class Answer { Awaited, Passes, Consumed };
    // A key, or the pointer's input, which is never offered and always passes.
    struct HeldKey {
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> key;
        std::optional<HeldEvent> pointer;
        Answer answer = Answer::Awaited;
        std::chrono::steady_clock::time_point deadline;
        quint64 number = 0;
    };

    bool ScreenReaderListens();
    void WatchRegistry(const QDBusConnection& bus);
    void AskForListeners();
    void Offer(HeldKey& held);
    void TakeAnswer(quint64 number, QDBusPendingCallWatcher& call);
    void PassOnAnswered();
    void WaitForNextAnswer();
    void GiveUpWaiting();
    bool Reaches(const QKeyEvent& key, bool consumed);
    void HandOn(HeldKey& held);
    bool DeliverNow(QObject* receiver, QKeyEvent& key);

    Deliver deliver_;
    std::chrono::milliseconds answerBound_ = AnswerBound;
    std::deque<HeldKey> held_;
    quint64 offered_ = 0;
    QTimer answerDue_;
    // The bus and registry watched, and how many key listeners the registry
    // has; unknown until it says, and while it is asked again.
    std::optional<QDBusConnection> bus_;
    void* busIdentity_ = nullptr;
    std::unique_ptr<QDBusServiceWatcher> registryWatch_;
    std::optional<int> keyListeners_;
    quint64 listenerQuestion_ = 0;
    // False once an answer took longer than the bound, until the registry
    // answers again (or a new one starts). Giving up on a registry is told
    // once, not on every key.
    bool registryAnswers_ = true;
    bool toldOfGivingUp_ = false;
    // The keys whose last press a screen reader consumed: their release is its
    // too.
    QSet<quint32> consumedPresses_;
};
