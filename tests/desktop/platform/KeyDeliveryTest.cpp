// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How keys typed on the keyboard reach the device: past anything on the
// application that keeps keys back, and past a screen reader, which may keep a
// key as its own command.
#include "DevicePoints.h"
#include "QuersoltApplication.h"
#include "TForm1.h"
#include "TPaintBox.h"

#include <QCheckBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QProcess>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include <signal.h>

namespace {

// Stands for the toolkit's accessibility bridge while a screen reader listens:
// on the application, it keeps back every key that comes from the window
// system, to hand it on once the screen reader has answered (here: never).
class KeyHoldingBridge : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (key && event->spontaneous()) {
            ++held;
            return true;
        }
        return false;
    }

public:
    int held = 0;
};

// A key typed on the keyboard (through the window system, to the window) acts
// on the device before anything on the application can keep it back.
TEST(KeyDelivery, KeysReachTheDeviceAtOnceWhileTheBridgeHoldsKeys) {
    ASSERT_NE(dynamic_cast<QuersoltApplication*>(QApplication::instance()), nullptr)
        << "these tests must run in the program's own application object";
    TForm1 form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(form.State().AdditionSide);

    KeyHoldingBridge bridge;
    QApplication::instance()->installEventFilter(&bridge);
    QTest::keyClick(form.windowHandle(), Qt::Key_Minus);
    QApplication::instance()->removeEventFilter(&bridge);

    EXPECT_EQ(bridge.held, 0) << "a key was kept back";
    EXPECT_FALSE(form.State().AdditionSide) << "- did not turn the device over at once";
}

// A key listener as the accessibility registry lists and announces it: its
// bus name and object, listener type, event types, keys (none: all), modifier
// mask and mode (synchronous, may consume, global).
struct KeyDefinition {
    int code = 0;
    int symbol = 0;
    QString text;
    int unused = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const KeyDefinition& key) {
    argument.beginStructure();
    argument << key.code << key.symbol << key.text << key.unused;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, KeyDefinition& key) {
    argument.beginStructure();
    argument >> key.code >> key.symbol >> key.text >> key.unused;
    argument.endStructure();
    return argument;
}

struct KeystrokeListener {
    QString bus = QStringLiteral(":1.99");
    QDBusObjectPath path{QStringLiteral("/org/a11y/atspi/listeners/0")};
    uint type = 0;
    uint types = 3;
    QList<KeyDefinition> keys;
    uint mask = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const KeystrokeListener& listener) {
    argument.beginStructure();
    argument << listener.bus << listener.path << listener.type << listener.types << listener.keys
             << listener.mask;
    argument.beginStructure();
    argument << true << true << false;
    argument.endStructure();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, KeystrokeListener& listener) {
    bool synchronous = false, preemptive = false, global = false;
    argument.beginStructure();
    argument >> listener.bus >> listener.path >> listener.type >> listener.types >> listener.keys >>
        listener.mask;
    argument.beginStructure();
    argument >> synchronous >> preemptive >> global;
    argument.endStructure();
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(KeyDefinition)
Q_DECLARE_METATYPE(KeystrokeListener)

namespace {

const QString RegistryName = QStringLiteral("org.a11y.atspi.Registry");
const QString ControllerPath = QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller");

// A message bus of the test program's own, standing for the accessibility bus:
// the toolkit's connection to it (by the toolkit's name for it) is where the
// application object finds the registry.
class PrivateAccessibilityBus {
public:
    PrivateAccessibilityBus() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        while (!daemon_.canReadLine() && daemon_.waitForReadyRead(30000)) {
        }
        address = QString::fromLatin1(daemon_.readLine()).trimmed();
        if (!address.isEmpty()) {
            QDBusConnection::connectToBus(address, QStringLiteral("a11y"));
        }
    }
    ~PrivateAccessibilityBus() {
        QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
        daemon_.terminate();
        daemon_.waitForFinished();
    }

    // Stops the bus, as a hung one: it reads and answers nothing until the
    // returned guard is gone.
    std::shared_ptr<void> Hang() {
        const qint64 pid = daemon_.processId();
        ::kill(pid_t(pid), SIGSTOP);
        return std::shared_ptr<void>(nullptr, [pid](void*) { ::kill(pid_t(pid), SIGCONT); });
    }

    QString address;

private:
    QProcess daemon_;
};

// Stands for the accessibility registry, with as many key listeners (screen
// readers) as it is told. It keeps every key offered to it, to be answered by
// the test, in any order, or never.
class StandInRegistry : public QDBusVirtualObject {
public:
    // A key offered: pressed or released, its key symbol and code, the
    // modifiers held (X11's bits), its text or name.
    struct Offer {
        QDBusMessage call;
        bool press = false;
        int symbol = 0;
        int code = 0;
        int modifiers = 0;
        QString text;
    };

    StandInRegistry(const QString& address, int keyListeners)
        : bus_(QDBusConnection::connectToBus(address, NextConnectionName())),
          keyListeners_(keyListeners) {
        qDBusRegisterMetaType<KeyDefinition>();
        qDBusRegisterMetaType<QList<KeyDefinition>>();
        qDBusRegisterMetaType<KeystrokeListener>();
        qDBusRegisterMetaType<QList<KeystrokeListener>>();
        bus_.registerVirtualObject(ControllerPath, this);
        registered = bus_.registerService(RegistryName);
    }
    ~StandInRegistry() override {
        bus_.unregisterService(RegistryName);
        bus_.unregisterObject(ControllerPath);
        QDBusConnection::disconnectFromBus(bus_.name());
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        if (message.member() == QLatin1String("GetKeystrokeListeners")) {
            bus_.send(
                message.createReply(QVariant::fromValue(QList<KeystrokeListener>(keyListeners_))));
            ++listenerQuestions;
            return true;
        }
        // Keys told of without waiting for an answer count as offered too.
        if (!message.member().startsWith(QLatin1String("NotifyListeners"))) {
            return false;
        }
        Offer offer{message, false, 0, 0, 0, {}};
        const QDBusArgument event = message.arguments().value(0).value<QDBusArgument>();
        uint type = 0;
        int timestamp = 0;
        bool isText = false;
        event.beginStructure();
        event >> type >> offer.symbol >> offer.code >> offer.modifiers >> timestamp >> offer.text >>
            isText;
        event.endStructure();
        offer.press = type == 0;
        offers.push_back(offer);
        if (answerAtOnce) {
            Answer(int(offers.size()) - 1, false);
        }
        return true;
    }

    bool WaitForOffers(qsizetype count) {
        return QTest::qWaitFor([&] { return offers.size() >= count; }, 30000);
    }
    void Answer(int offer, bool consumed) {
        bus_.send(offers.at(offer).call.createReply(consumed));
    }
    // A screen reader starts listening for keys.
    void AddKeyListener() {
        QDBusMessage registered = QDBusMessage::createSignal(
            ControllerPath, QStringLiteral("org.a11y.atspi.DeviceEventListener"),
            QStringLiteral("KeystrokeListenerRegistered"));
        registered << QVariant::fromValue(KeystrokeListener{});
        bus_.send(registered);
    }

    bool registered = false;
    bool answerAtOnce = false;
    QList<Offer> offers;
    int listenerQuestions = 0;

private:
    static QString NextConnectionName() {
        static int made = 0;
        return QStringLiteral("stand-in registry %1").arg(++made);
    }

    QDBusConnection bus_;
    int keyListeners_;
};

// The keys that reached the window, in order: "-" pressed, "- up" released.
class KeysReceived : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const QString name = QKeySequence(static_cast<QKeyEvent*>(event)->key()).toString();
            keys << (event->type() == QEvent::KeyPress ? name : name + QStringLiteral(" up"));
        }
        return false;
    }

public:
    QStringList keys;
};

// Counts the frames the device is painted while a timer asks for one every
// 16 ms, as an animation does.
class FramesPainted : public QObject {
public:
    explicit FramesPainted(QWidget& device) : device_(device) {
        device_.installEventFilter(this);
        QObject::connect(&ticks_, &QTimer::timeout, &device_, [this] { device_.update(); });
        ticks_.start(16);
    }
    int frames = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        frames += event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget& device_;
    QTimer ticks_;
};

// The device in its window, with a screen reader listening through a stand-in
// registry on a private bus: keys typed through the window system are offered
// to it and held for its answers, which the tests give.
class KeysOfferedToScreenReader : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bus_ = std::make_unique<PrivateAccessibilityBus>(); }
    static void TearDownTestSuite() { bus_.reset(); }

    void SetUp() override {
        ASSERT_FALSE(bus_->address.isEmpty()) << "no private bus";
        UseRegistry(1);
        ASSERT_TRUE(registry->registered);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.windowHandle()->installEventFilter(&received);
        Keys().SetAnswerBound(std::chrono::minutes(1));
        KnowListeners();
    }

    void TearDown() override {
        registry.reset();
        Keys().SetAnswerBound(ScreenReaderKeys::AnswerBound);
    }

    static ScreenReaderKeys& Keys() {
        return static_cast<QuersoltApplication*>(QApplication::instance())
            ->KeysOfferedToScreenReader();
    }

    void UseRegistry(int keyListeners) {
        registry.reset();
        registry = std::make_unique<StandInRegistry>(bus_->address, keyListeners);
    }

    // Types a key that means nothing to the device, answered at once, until
    // the window has it.
    bool TypeNeutralKey() {
        const qsizetype before = received.keys.size();
        QTest::keyClick(form.windowHandle(), Qt::Key_F5);
        return QTest::qWaitFor([&] { return received.keys.size() >= before + 2; }, 30000);
    }

    // Waits until the application object knows how many key listeners the
    // registry has: it asks the registry on meeting it (at the first key), and
    // the answer to the key typed after the question comes after the answer to
    // the question.
    void KnowListeners() {
        registry->answerAtOnce = true;
        ASSERT_TRUE(TypeNeutralKey());
        ASSERT_TRUE(QTest::qWaitFor([&] { return registry->listenerQuestions > 0; }, 30000));
        ASSERT_TRUE(TypeNeutralKey());
        registry->answerAtOnce = false;
        registry->offers.clear();
        received.keys.clear();
    }

    // Waits until the window has got the key (as "Tab up"); returns all it
    // got, in order ("Tab, Tab up").
    std::string ReceivedUpTo(const QString& last) {
        // On a timeout the comparison of what came shows what is missing.
        static_cast<void>(QTest::qWaitFor([&] { return received.keys.contains(last); }, 30000));
        return received.keys.join(QStringLiteral(", ")).toStdString();
    }

    static std::unique_ptr<PrivateAccessibilityBus> bus_;
    std::unique_ptr<StandInRegistry> registry;
    TForm1 form;
    KeysReceived received;
};

std::unique_ptr<PrivateAccessibilityBus> KeysOfferedToScreenReader::bus_;

// A key the screen reader consumes (its command) never acts on the device, nor
// does its release, though the release is not consumed; the keys after it do.
TEST_F(KeysOfferedToScreenReader, ConsumedKeyNeverReachesTheDevice) {
    QTest::keyClick(form.windowHandle(), Qt::Key_Minus);
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(registry->WaitForOffers(4));
    registry->Answer(0, true);
    for (int offer = 1; offer < 4; ++offer) {
        registry->Answer(offer, false);
    }
    EXPECT_EQ(ReceivedUpTo(QStringLiteral("Tab up")), "Tab, Tab up");
    EXPECT_TRUE(form.State().AdditionSide) << "the consumed - turned the device over";
    EXPECT_EQ(QApplication::focusWidget(), form.CheckBox1) << "the Tab after it went nowhere";
}

// A key answered late acts once the answer is in, not before; meanwhile the
// window goes on painting frames.
TEST_F(KeysOfferedToScreenReader, KeyAnsweredLateActsOnceAnswered) {
    FramesPainted painted(*form.PB11);
    QTest::keyClick(form.windowHandle(), Qt::Key_Minus);
    ASSERT_TRUE(registry->WaitForOffers(2));
    const int framesBefore = painted.frames;
    QTest::qWait(300);
    EXPECT_TRUE(received.keys.isEmpty()) << "a key went ahead of its answer";
    EXPECT_TRUE(form.State().AdditionSide) << "- acted before its answer";
    EXPECT_GE(painted.frames - framesBefore, 5) << "the window stopped painting while waiting";

    registry->Answer(0, false);
    registry->Answer(1, false);
    EXPECT_EQ(ReceivedUpTo(QStringLiteral("- up")), "-, - up");
    EXPECT_FALSE(form.State().AdditionSide) << "- did not turn the device over";
}

// A key never answered (the registry hangs) acts after the bound; the program
// says so once, and the keys after it no longer wait.
TEST_F(KeysOfferedToScreenReader, KeyNeverAnsweredActsAfterTheBound) {
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            if (message.contains(QStringLiteral("registry"))) {
                warnings << message;
            }
        });
    constexpr std::chrono::milliseconds Bound{300};
    Keys().SetAnswerBound(Bound);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(form.windowHandle(), Qt::Key_Minus);
    EXPECT_TRUE(received.keys.isEmpty()) << "a key went ahead of its answer";
    EXPECT_EQ(ReceivedUpTo(QStringLiteral("- up")), "-, - up");
    EXPECT_GE(clock.elapsed(), Bound.count()) << "the key went before the bound";
    EXPECT_FALSE(form.State().AdditionSide) << "- did not turn the device over";

    QTest::keyClick(form.windowHandle(), Qt::Key_Plus);
    EXPECT_TRUE(form.State().AdditionSide) << "+ waited for a registry that does not answer";
    qInstallMessageHandler(before);
    EXPECT_EQ(warnings.size(), 1) << qPrintable(warnings.join(u'\n'));
}

// Keys answered out of order still reach the window in the order typed, none
// before the first is answered; the consumed one among them is left out.
// Focus, Tab and Space work as typed: Space ticks off the checkbox Tab reached.
TEST_F(KeysOfferedToScreenReader, BurstAnsweredOutOfOrderKeepsItsOrder) {
    for (const Qt::Key key : {Qt::Key_Minus, Qt::Key_Delete, Qt::Key_Tab, Qt::Key_Space}) {
        QTest::keyClick(form.windowHandle(), key);
    }
    ASSERT_TRUE(registry->WaitForOffers(8));
    ASSERT_TRUE(registry->offers.at(2).press) << "Delete's press is not the third offer";
    for (int offer = 7; offer >= 1; --offer) {
        registry->Answer(offer, offer == 2);
    }
    QTest::qWait(100);
    EXPECT_TRUE(received.keys.isEmpty()) << "a key went ahead of the first";
    registry->Answer(0, false);
    EXPECT_EQ(ReceivedUpTo(QStringLiteral("Space up")), "-, - up, Tab, Tab up, Space, Space up");
    EXPECT_FALSE(form.State().AdditionSide) << "- did not turn the device over";
    EXPECT_EQ(QApplication::focusWidget(), form.CheckBox1) << "Tab went elsewhere";
    EXPECT_FALSE(form.CheckBox1->isChecked()) << "Space did not tick off the checkbox";
}

// A click as the window system delivers it, to the window, on a picture point.
void ClickOnDevice(TForm1& form, QPoint at) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.PB11->mapTo(&form, at));
}

// Delete and then a click on a digit: the click waits behind the key, for its
// answer, and the device is cleared first and the digit entered after.
TEST_F(KeysOfferedToScreenReader, AClickWaitsBehindAKeyTypedBeforeIt) {
    form.State().SliderValue[1] = 7;
    QTest::keyClick(form.windowHandle(), Qt::Key_Delete);
    ClickOnDevice(form, DevicePoints::Digit(0, 3));
    ASSERT_TRUE(registry->WaitForOffers(2));
    QTest::qWait(100);
    EXPECT_EQ(form.State().SliderValue[0], 0) << "the click went ahead of the key";
    EXPECT_EQ(form.State().SliderValue[1], 7) << "Delete acted before its answer";

    registry->Answer(0, false);
    registry->Answer(1, false);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return form.State().SliderValue[0] == 3 && !form.State().Busy; }, 30000))
        << "the digit was not entered after the clearing";
    EXPECT_EQ(form.State().SliderValue[1], 0) << "Delete did not clear the device";
}

// A click with no key waiting acts at once; the key typed after it waits for
// its answer alone.
TEST_F(KeysOfferedToScreenReader, AKeyTypedAfterAClickWaitsForItsAnswer) {
    ClickOnDevice(form, DevicePoints::Digit(0, 3));
    EXPECT_EQ(form.State().SliderValue[0], 3) << "the click waited with no key before it";
    QTest::keyClick(form.windowHandle(), Qt::Key_Delete);
    ASSERT_TRUE(registry->WaitForOffers(2));
    QTest::qWait(100);
    EXPECT_EQ(form.State().SliderValue[0], 3) << "Delete acted before its answer";

    registry->Answer(0, false);
    registry->Answer(1, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.State().SliderValue[0] == 0; }, 30000))
        << "Delete did not clear the device once answered";
}

// A key is offered as the window system describes it, as GTK programs offer
// theirs: its key symbol, key code and modifiers (X11's bits, NumLock among
// them: with it on, Orca leaves the keypad alone), and its text, or its
// symbol's name for a key without visible text.
TEST_F(KeysOfferedToScreenReader, KeyIsOfferedAsTheWindowSystemDescribesIt) {
    constexpr quint32 KP_Subtract = 0xffad, Delete = 0xffff, v = 0x76, Super_L = 0xffeb;
    constexpr quint32 Shift = 1 << 0, Control = 1 << 2, NumLock = 1 << 4, Super = 1 << 6;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 code, symbol, native;
        QString text;
        int offeredModifiers;
        QString offeredText;
    } keys[] = {
        {Qt::Key_Minus, Qt::KeypadModifier, 82, KP_Subtract, NumLock, QStringLiteral("-"),
         int(NumLock), QStringLiteral("-")},
        {Qt::Key_Delete, Qt::NoModifier, 119, Delete, 0, {}, 0, QStringLiteral("Delete")},
        {Qt::Key_V, Qt::ControlModifier, 55, v, Control, QStringLiteral("\x16"), int(Control),
         QStringLiteral("v")},
        {Qt::Key_Super_L,
         Qt::MetaModifier | Qt::ShiftModifier,
         133,
         Super_L,
         Super | Shift,
         {},
         int(Super | Shift),
         QStringLiteral("Super_L")},
    };
    for (const auto& key : keys) {
        // As the window system hands it to the window.
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.code, key.symbol, key.native,
                        key.text);
        QSpontaneKeyEvent::setSpontaneous(&press);
        QApplication::instance()->notify(form.windowHandle(), &press);
    }
    ASSERT_TRUE(registry->WaitForOffers(std::size(keys)));
    for (int k = 0; k < int(std::size(keys)); ++k) {
        const StandInRegistry::Offer& offer = registry->offers.at(k);
        SCOPED_TRACE(qPrintable(keys[k].offeredText));
        EXPECT_TRUE(offer.press);
        EXPECT_EQ(offer.symbol, int(keys[k].symbol));
        EXPECT_EQ(offer.code, int(keys[k].code));
        EXPECT_EQ(offer.modifiers, keys[k].offeredModifiers);
        EXPECT_EQ(offer.text.toStdString(), keys[k].offeredText.toStdString());
        registry->Answer(k, false);
    }
}

// Nothing waits for the bus: with it hung as the toolkit connects anew, the
// first key (which sets up the watch for key listeners) returns at once, the
// window goes on painting, and the key acts after the bound.
TEST_F(KeysOfferedToScreenReader, NothingWaitsForAHungBus) {
    registry.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
    QDBusConnection::connectToBus(bus_->address, QStringLiteral("a11y"));
    Keys().SetAnswerBound(std::chrono::milliseconds(300));
    FramesPainted painted(*form.PB11);
    const std::shared_ptr<void> hung = bus_->Hang();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(form.windowHandle(), Qt::Key_Minus);
    // Waiting for the bus would take the toolkit's 25 s for a call.
    EXPECT_LT(clock.elapsed(), 10000) << "the key waited for the bus";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.State().AdditionSide; }, 30000))
        << "- never acted";
    EXPECT_GE(painted.frames, 5) << "the window stopped painting";
}

// Without a registry on the accessibility bus, keys act at once (once the bus
// has said there is none).
TEST_F(KeysOfferedToScreenReader, KeysGoStraightThroughWithoutARegistry) {
    registry.reset();
    // The toolkit connects anew, to a bus without a registry.
    QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
    QDBusConnection::connectToBus(bus_->address, QStringLiteral("a11y"));
    ASSERT_TRUE(TypeNeutralKey());
    QTest::keyClick(form.windowHandle(), Qt::Key_Minus);
    EXPECT_FALSE(form.State().AdditionSide) << "- did not act at once";
}

// While no screen reader listens for keys, keys act at once and the registry
// hears of none; once one listens, keys are offered to it.
TEST_F(KeysOfferedToScreenReader, KeysGoStraightThroughUntilAScreenReaderListens) {
    UseRegistry(0);
    KnowListeners();
    QTest::keyClick(form.windowHandle(), Qt::Key_Minus);
    EXPECT_FALSE(form.State().AdditionSide) << "- did not act at once";
    EXPECT_TRUE(registry->offers.isEmpty()) << "a key was offered with nobody listening";

    registry->AddKeyListener();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QTest::keyClick(form.windowHandle(), Qt::Key_F5);
            return !registry->offers.isEmpty();
        },
        30000))
        << "keys still go straight through with a screen reader listening";
    registry->answerAtOnce = true;
    for (int offer = 0; offer < registry->offers.size(); ++offer) {
        registry->Answer(offer, false);
    }
}

} // namespace
