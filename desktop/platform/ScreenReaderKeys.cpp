// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How keys are offered to a screen reader (ScreenReaderKeys.h).
#include "ScreenReaderKeys.h"

#include "DeviceAccessibility.h"
#include "KeyEventCopy.h"
#include "X11ClipboardRead.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QKeyEvent>

#include <xkbcommon/xkbcommon.h>

#include <array>

namespace {

// A key as the registry's device event controller takes it: pressed or
// released, the key symbol, the key code, the modifiers held, a time, and the
// key's text or, for a key without text, its symbol's name. The numbers go as
// signed 32-bit integers, as the toolkit's bridge sends them: the registry of
// Debian 12 refuses the unsigned ones its own interface description names, and
// later registries take both.
struct DeviceEvent {
    uint type = 0;
    int symbol = 0;
    int code = 0;
    int modifiers = 0;
    int timestamp = 0;
    QString text;
    bool isText = false;
};

QDBusArgument& operator<<(QDBusArgument& argument, const DeviceEvent& event) {
    argument.beginStructure();
    argument << event.type << event.symbol << event.code << event.modifiers << event.timestamp
             << event.text << event.isText;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DeviceEvent& event) {
    argument.beginStructure();
    argument >> event.type >> event.symbol >> event.code >> event.modifiers >> event.timestamp >>
        event.text >> event.isText;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(DeviceEvent)

namespace {

const QString RegistryService = QStringLiteral("org.a11y.atspi.Registry");
const QString ControllerPath = QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller");
const QString ControllerInterface = QStringLiteral("org.a11y.atspi.DeviceEventController");
// What the bus answers for a name nobody has taken, as the registry's is
// until it runs: a call to it is never meant to start it.
const QString NoSuchName = QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner");
// The registry announces key listeners coming and going under this interface.
const QString ListenerInterface = QStringLiteral("org.a11y.atspi.DeviceEventListener");

constexpr uint KeyPressed = 0;
constexpr uint KeyReleased = 1;

// The registry's modifier bits are those of X11, which the window system hands
// on with the key (on X11 and Wayland alike): Shift, Lock, Control, Mod1 to
// Mod5. NumLock is among them (Mod2): with it on, Orca leaves the keypad alone.
// A key made by the program itself carries none, only the toolkit's modifiers.
constexpr quint32 WindowSystemModifiers = 0xFF;
constexpr int ShiftBit = 1 << 0;
constexpr int ControlBit = 1 << 2;
constexpr int AltBit = 1 << 3;   // Mod1
constexpr int SuperBit = 1 << 6; // Mod4

int ModifiersOf(const QKeyEvent& key) {
    struct Held {
        Qt::KeyboardModifier modifier;
        int bit;
    };
    static constexpr std::array held{
        Held{Qt::ShiftModifier, ShiftBit}, Held{Qt::ControlModifier, ControlBit},
        Held{Qt::AltModifier, AltBit}, Held{Qt::MetaModifier, SuperBit}};
    int bits = int(key.nativeModifiers() & WindowSystemModifiers);
    for (const Held& each : held) {
        if ((key.modifiers() & each.modifier) != 0) {
            bits |= each.bit;
        }
    }
    return bits;
}

// A key that writes a visible character is named by it ("5", "-"); any other,
// a control character (Ctrl+V) included, by its symbol ("Delete", "Tab", "v").
QString NameOf(const QKeyEvent& key) {
    const QString text = key.text();
    if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()) {
        return text;
    }
    std::array<char, 64> name{};
    if (key.nativeVirtualKey() == 0 ||
        xkb_keysym_get_name(key.nativeVirtualKey(), name.data(), name.size()) <= 0) {
        return text;
    }
    return QString::fromLatin1(name.data());
}

DeviceEvent DeviceEventFor(const QKeyEvent& key) {
    DeviceEvent event;
    event.type = key.type() == QEvent::KeyPress ? KeyPressed : KeyReleased;
    event.symbol = int(key.nativeVirtualKey());
    event.code = int(key.nativeScanCode());
    event.modifiers = ModifiersOf(key);
    event.timestamp = int(key.timestamp());
    event.text = NameOf(key);
    event.isText = !key.text().isEmpty() && key.text().at(0).isPrint();
    return event;
}

// The same key as an event of the program's own (KeyEventCopy.h).
std::unique_ptr<QKeyEvent> OwnCopyOf(const QKeyEvent& key) {
    return CopyOfKey(key, key.isAutoRepeat());
}

// The physical key, which its release shares with its press whatever the
// modifiers made of it; a key made by the program has no scan code.
quint32 PhysicalKeyOf(const QKeyEvent& key) {
    return key.nativeScanCode() != 0 ? key.nativeScanCode() : quint32(key.key());
}

// How many listeners a reply of GetKeystrokeListeners lists.
int CountOf(const QDBusArgument& listeners) {
    int count = 0;
    listeners.beginArray();
    while (!listeners.atEnd()) {
        listeners.asVariant();
        ++count;
    }
    listeners.endArray();
    return count;
}

} // namespace

ScreenReaderKeys::ScreenReaderKeys(Deliver deliver) : deliver_(std::move(deliver)) {
    qDBusRegisterMetaType<DeviceEvent>();
    answerDue_.setSingleShot(true);
    connect(&answerDue_, &QTimer::timeout, this, &ScreenReaderKeys::GiveUpWaiting);
}

ScreenReaderKeys::~ScreenReaderKeys() = default;

bool ScreenReaderKeys::Take(QObject* receiver, QKeyEvent& key) {
    if (!ScreenReaderListens() || !registryAnswers_) {
        if (held_.empty()) {
            return DeliverNow(receiver, key);
        }
        // Behind the keys still held, in the order typed.
        held_.push_back({receiver, OwnCopyOf(key), std::nullopt, Answer::Passes, {}, ++offered_});
        PassOnAnswered();
        return true;
    }
    held_.push_back({receiver, OwnCopyOf(key), std::nullopt, Answer::Awaited,
                     std::chrono::steady_clock::now() + answerBound_, ++offered_});
    Offer(held_.back());
    WaitForNextAnswer();
    key.accept();
    return true;
}

bool ScreenReaderKeys::IsPointerInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool ScreenReaderKeys::TakePointer(QObject* receiver, QEvent& pointer) {
    if (held_.empty()) {
        return deliver_(receiver, pointer);
    }
    held_.push_back({receiver, nullptr, HeldEvent(pointer), Answer::Passes, {}, ++offered_});
    pointer.accept();
    return true;
}

bool ScreenReaderKeys::ScreenReaderListens() {
    const QDBusConnection bus = DeviceAccessibility::Bus();
    if (!bus.isConnected()) {
        return false;
    }
    if (!bus_ || busIdentity_ != bus.internalPointer()) {
        WatchRegistry(bus);
    }
    // Until the registry has said, a key is offered all the same: it may be a
    // screen reader's command.
    return !keyListeners_ || *keyListeners_ > 0;
}

void ScreenReaderKeys::WatchRegistry(const QDBusConnection& bus) {
    if (bus_) {
        bus_->disconnect(QString(), ControllerPath, ListenerInterface,
                         QStringLiteral("KeystrokeListenerRegistered"), this,
                         SLOT(ListenerRegistered()));
        bus_->disconnect(QString(), ControllerPath, ListenerInterface,
                         QStringLiteral("KeystrokeListenerDeregistered"), this,
                         SLOT(ListenerDeregistered()));
    }
    bus_ = bus;
    busIdentity_ = bus.internalPointer();
    // Signals from any sender: naming the registry would make the toolkit ask
    // the bus for its owner, and wait for the answer.
    bus_->connect(QString(), ControllerPath, ListenerInterface,
                  QStringLiteral("KeystrokeListenerRegistered"), this, SLOT(ListenerRegistered()));
    bus_->connect(QString(), ControllerPath, ListenerInterface,
                  QStringLiteral("KeystrokeListenerDeregistered"), this,
                  SLOT(ListenerDeregistered()));
    registryWatch_ = std::make_unique<QDBusServiceWatcher>(
        RegistryService, *bus_, QDBusServiceWatcher::WatchForOwnerChange);
    connect(registryWatch_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            &ScreenReaderKeys::RegistryOwnerChanged);
    registryAnswers_ = true;
    toldOfGivingUp_ = false;
    AskForListeners();
}

void ScreenReaderKeys::AskForListeners() {
    keyListeners_.reset();
    QDBusMessage question =
        QDBusMessage::createMethodCall(RegistryService, ControllerPath, ControllerInterface,
                                       QStringLiteral("GetKeystrokeListeners"));
    question.setAutoStartService(false);
    const quint64 asked = ++listenerQuestion_;
    auto* call = new QDBusPendingCallWatcher(bus_->asyncCall(question), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, asked](QDBusPendingCallWatcher* answered) {
                answered->deleteLater();
                if (asked != listenerQuestion_) {
                    return; // a registry since gone
                }
                const QDBusMessage reply = answered->reply();
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                    keyListeners_ = CountOf(reply.arguments().constFirst().value<QDBusArgument>());
                } else if (answered->error().name() == NoSuchName) {
                    keyListeners_ = 0; // no registry
                }
                // Any other failure leaves it unknown: keys are offered.
            });
}

void ScreenReaderKeys::ListenerRegistered() {
    // Until the registry has answered, its answer will count this one too: it
    // comes after the signal.
    if (keyListeners_) {
        ++*keyListeners_;
    }
    registryAnswers_ = true;
}

void ScreenReaderKeys::ListenerDeregistered() {
    if (keyListeners_ && *keyListeners_ > 0) {
        --*keyListeners_;
    }
}

void ScreenReaderKeys::RegistryOwnerChanged(const QString&, const QString&,
                                            const QString& newOwner) {
    registryAnswers_ = true;
    if (newOwner.isEmpty()) {
        ++listenerQuestion_;
        keyListeners_ = 0;
        return;
    }
    toldOfGivingUp_ = false;
    AskForListeners();
}

void ScreenReaderKeys::Offer(HeldKey& held) {
    QDBusMessage offer =
        QDBusMessage::createMethodCall(RegistryService, ControllerPath, ControllerInterface,
                                       QStringLiteral("NotifyListenersSync"));
    offer << QVariant::fromValue(DeviceEventFor(*held.key));
    offer.setAutoStartService(false);
    auto* call = new QDBusPendingCallWatcher(bus_->asyncCall(offer), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, number = held.number](QDBusPendingCallWatcher* answered) {
                answered->deleteLater();
                TakeAnswer(number, *answered);
            });
}

void ScreenReaderKeys::TakeAnswer(quint64 number, QDBusPendingCallWatcher& call) {
    const QDBusPendingReply<bool> reply = call;
    if (reply.isValid()) {
        registryAnswers_ = true;
    }
    for (HeldKey& held : held_) {
        if (held.number == number && held.answer == Answer::Awaited) {
            // A failed call (the registry gone) consumes nothing.
            held.answer = reply.isValid() && reply.value() ? Answer::Consumed : Answer::Passes;
            PassOnAnswered();
            return;
        }
    }
}

void ScreenReaderKeys::PassOnAnswered() {
    // A paste waiting for the clipboard's owner is handled before anything
    // typed after it: the keys stay held, and follow when the paste's own
    // handing on goes on. (The toolkit keeps the window system's input back
    // meanwhile.)
    if (X11ClipboardRead::Awaiting()) {
        WaitForNextAnswer();
        return;
    }
    // The key is out of the queue before it is handed on: its handling may run
    // an animation, during which further answers come in and their keys follow.
    while (!held_.empty() && held_.front().answer != Answer::Awaited) {
        HeldKey next = std::move(held_.front());
        held_.pop_front();
        HandOn(next);
    }
    WaitForNextAnswer();
}

void ScreenReaderKeys::WaitForNextAnswer() {
    for (const HeldKey& held : held_) {
        if (held.answer == Answer::Awaited) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                held.deadline - std::chrono::steady_clock::now());
            answerDue_.start(std::max(left, std::chrono::milliseconds(0)));
            return;
        }
    }
    answerDue_.stop();
}

void ScreenReaderKeys::GiveUpWaiting() {
    if (!toldOfGivingUp_) {
        qWarning("The accessibility registry has not answered for a key within %lld ms; keys "
                 "now reach the window without waiting for a screen reader.",
                 static_cast<long long>(answerBound_.count()));
        toldOfGivingUp_ = true;
    }
    registryAnswers_ = false;
    for (HeldKey& held : held_) {
        if (held.answer == Answer::Awaited) {
            held.answer = Answer::Passes;
        }
    }
    PassOnAnswered();
}

void ScreenReaderKeys::HandOn(HeldKey& held) {
    if (held.receiver == nullptr) {
        return;
    }
    if (held.pointer) {
        // The press that comes with a double click is one the window's
        // controls never see: the double click stands for it.
        if (!held.pointer->PressOfADoubleClick()) {
            const std::unique_ptr<QEvent> event = held.pointer->Make();
            deliver_(held.receiver, *event);
        }
        return;
    }
    if (Reaches(*held.key, held.answer == Answer::Consumed)) {
        deliver_(held.receiver, *held.key);
    }
}

bool ScreenReaderKeys::Reaches(const QKeyEvent& key, bool consumed) {
    const quint32 physical = PhysicalKeyOf(key);
    if (key.type() == QEvent::KeyPress) {
        if (consumed) {
            consumedPresses_.insert(physical);
        } else {
            consumedPresses_.remove(physical);
        }
        return !consumed;
    }
    return !consumedPresses_.remove(physical) && !consumed;
}

bool ScreenReaderKeys::DeliverNow(QObject* receiver, QKeyEvent& key) {
    if (!Reaches(key, false)) {
        return true;
    }
    const std::unique_ptr<QKeyEvent> own = OwnCopyOf(key);
    const bool handled = deliver_(receiver, *own);
    key.setAccepted(own->isAccepted());
    return handled;
}
