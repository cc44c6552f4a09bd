#include "keyeventlog.h"
#include "platform/input/x11heldbackkeys.h"
#include "platform/input/x11inputsource.h"
#include "testmain.h"
#include "wait.h"
#include "xkeywitness.h"
#include "xtestinjector.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QThread>

namespace {

constexpr int KeyEscape = 1;
constexpr int KeyA = 30;
constexpr int KeyX = 45;
constexpr int KeyB = 48;
constexpr int KeyCapsLock = 58;
constexpr int KeyP = 25;
constexpr int KeyQ = 16;
constexpr int VkEscape = 27;
constexpr int VkA = 0x41;

HostKeyEvent keyAt(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<HostKeyEvent>();
}

// Keys withheld from every other application, wherever the focus is.
GlobalInputSource::Options withheld()
{
    GlobalInputSource::Options options;
    options.withholdKeys = true;
    return options;
}

GlobalInputSource::Options mouseWatched()
{
    GlobalInputSource::Options options;
    options.watchMouse = true;
    return options;
}

HostMouseEvent mouseAt(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<HostMouseEvent>();
}

} // namespace

class TestX11InputSource : public QObject
{
    Q_OBJECT

private:
    XTestInjector m_injector;
    QLineEdit *m_window = nullptr;

    // A focused window of another connection, to see which keys reach applications.
    void showFocusedWindow()
    {
        delete m_window;
        m_window = new QLineEdit;
        m_window->setWindowTitle(QStringLiteral("typing target"));
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_window->setFocus();
    }

    // Withholding keys for the focused window of this process (see showFocusedWindow).
    GlobalInputSource::Options keysForTheWindow() const
    {
        GlobalInputSource::Options options;
        options.withholdKeys = true;
        options.keysForWindows = {static_cast<quintptr>(m_window->winId())};
        return options;
    }

    // Types 1 to 0, each key's press `pauseMs` after the key before; returns what a window taking them all
    // gets.
    QStringList typeDigits(int pauseMs)
    {
        QStringList whole;
        for (int code = 2; code <= 11; ++code) {
            m_injector.keyAfter(code, true, pauseMs);
            m_injector.keyAfter(code, false, 0);
            const QString name = QString::number((code - 1) % 10);
            whole << name + QStringLiteral(" down") << name + QStringLiteral(" up");
        }
        return whole;
    }

    // Starts `source` withholding keys and presses A, until the source reported it.
    bool startWithADown(X11InputSource &source, const QSignalSpy &spy)
    {
        if (!source.start(withheld()))
            return false;
        m_injector.key(KeyA, true);
        return tovrel::test::waitUntil([&] { return spy.count() == 1; }, 5000);
    }

private slots:
    void initTestCase() { QVERIFY(m_injector.isOpen()); }

    void cleanupTestCase() { delete m_window; }

    void keysAreTranslated_data()
    {
        QTest::addColumn<int>("linuxCode");
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<bool>("extended");

        QTest::newRow("A") << 30 << 0x41 << 0x1E << false;
        QTest::newRow("Z") << 44 << 0x5A << 0x2C << false;
        QTest::newRow("1") << 2 << 0x31 << 0x02 << false;
        QTest::newRow("0") << 11 << 0x30 << 0x0B << false;
        QTest::newRow("F1") << 59 << 112 << 0x3B << false;
        QTest::newRow("F5") << 63 << 116 << 0x3F << false;
        QTest::newRow("F12") << 88 << 123 << 0x58 << false;
        QTest::newRow("Enter") << 28 << 13 << 0x1C << false;
        QTest::newRow("keypad Enter") << 96 << 13 << 0x1C << true;
        QTest::newRow("keypad 7") << 71 << 103 << 0x47 << false;
        QTest::newRow("keypad 0") << 82 << 96 << 0x52 << false;
        QTest::newRow("keypad .") << 83 << 110 << 0x53 << false;
        QTest::newRow("keypad /") << 98 << 111 << 0x35 << true;
        QTest::newRow("keypad *") << 55 << 106 << 0x37 << false;
        QTest::newRow("keypad -") << 74 << 109 << 0x4A << false;
        QTest::newRow("keypad +") << 78 << 107 << 0x4E << false;
        QTest::newRow("Up") << 103 << 38 << 0x48 << true;
        QTest::newRow("Left") << 105 << 37 << 0x4B << true;
        QTest::newRow("Down") << 108 << 40 << 0x50 << true;
        QTest::newRow("Right") << 106 << 39 << 0x4D << true;
        QTest::newRow("Home") << 102 << 36 << 0x47 << true;
        QTest::newRow("Page Down") << 109 << 34 << 0x51 << true;
        QTest::newRow("Delete") << 111 << 46 << 0x53 << true;
        QTest::newRow("left Shift") << 42 << 160 << 0x2A << false;
        QTest::newRow("right Shift") << 54 << 161 << 0x36 << false;
        QTest::newRow("left Ctrl") << 29 << 162 << 0x1D << false;
        QTest::newRow("right Ctrl") << 97 << 163 << 0x1D << true;
        QTest::newRow("left Alt") << 56 << 164 << 0x38 << false;
        QTest::newRow("right Alt") << 100 << 165 << 0x38 << true;
        QTest::newRow("left Win") << 125 << 91 << 0x5B << true;
        QTest::newRow("right Win") << 126 << 92 << 0x5C << true;
        QTest::newRow("Menu") << 127 << 93 << 0x5D << true;
        QTest::newRow("Caps Lock") << 58 << 20 << 0x3A << false;
        QTest::newRow("Num Lock") << 69 << 144 << 0x45 << true;
        QTest::newRow("Scroll Lock") << 70 << 145 << 0x46 << false;
        QTest::newRow("Pause") << 119 << 19 << 0x45 << false;
        QTest::newRow("Print Screen") << 99 << 44 << 0x37 << true;
        QTest::newRow("Yen") << 124 << 255 << 0x7D << false;
        QTest::newRow("Hangul") << 122 << 2360 << 0x72 << false;
    }

    void keysAreTranslated()
    {
        QFETCH(int, linuxCode);
        QFETCH(int, virtualKey);
        QFETCH(int, scanCode);
        QFETCH(bool, extended);

        X11InputSource source;
        QSignalSpy spy(&source, &GlobalInputSource::keyEvent);
        QVERIFY(source.start({}));
        m_injector.key(linuxCode, true);
        m_injector.key(linuxCode, false);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 5000);
        for (int i = 0; i < 2; ++i) {
            const HostKeyEvent event = keyAt(spy, i);
            QCOMPARE(event.virtualKey, virtualKey);
            QCOMPARE(event.scanCode, scanCode);
            QCOMPARE(event.extended, extended);
            QCOMPARE(event.pressed, i == 0);
        }
        // Leave the lock state as it was for the next cases.
        if (virtualKey == 20 || virtualKey == 144 || virtualKey == 145)
            m_injector.tap(linuxCode);
    }

    void mouseIsReportedOnlyWhenAsked()
    {
        X11InputSource source;
        QSignalSpy keys(&source, &GlobalInputSource::keyEvent);
        QSignalSpy mouse(&source, &GlobalInputSource::mouseEvent);
        QVERIFY(source.start({}));
        m_injector.button(1, true);
        m_injector.button(1, false);
        m_injector.tap(KeyA);
        QTRY_COMPARE_WITH_TIMEOUT(keys.count(), 2, 5000);
        QCOMPARE(mouse.count(), 0);

        QVERIFY(source.start(mouseWatched()));
        const QList<QPair<int, bool>> clicks = {{1, true}, {1, false}, {3, true}, {3, false},
                                                {2, true}, {2, false}, {5, true}, {5, false}};
        for (const auto &click : clicks)
            m_injector.button(click.first, click.second);
        QTRY_COMPARE_WITH_TIMEOUT(mouse.count(), 7, 5000);
        const QList<int> messages = {513, 514, 516, 517, 519, 520, 522};
        for (int i = 0; i < messages.size(); ++i)
            QCOMPARE(mouseAt(mouse, i).message, messages.at(i));
        QCOMPARE(mouseAt(mouse, 6).mouseData, -120);
    }

    void withheldKeysDoNotReachOtherWindows()
    {
        showFocusedWindow();
        X11InputSource source;
        QSignalSpy spy(&source, &GlobalInputSource::keyEvent);
        QVERIFY(source.start(withheld()));
        QVERIFY(source.isWithholdingKeys());
        m_injector.tap(KeyA);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 5000);

        source.stop();
        QVERIFY(!source.isWithholdingKeys());
        // Events are handled in order: once B arrives, A would have arrived before it.
        m_injector.tap(KeyB);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("b"), 5000);
    }

    void keysPassWhenNotWithheld()
    {
        showFocusedWindow();
        X11InputSource source;
        QSignalSpy spy(&source, &GlobalInputSource::keyEvent);
        QVERIFY(source.start({}));
        QVERIFY(!source.isWithholdingKeys());
        m_injector.tap(KeyA);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("a"), 5000);
        QCOMPARE(spy.count(), 2);
    }

    void lockKeysKeepWorkingWhileWithheld()
    {
        showFocusedWindow();
        {
            X11InputSource source;
            QSignalSpy spy(&source, &GlobalInputSource::keyEvent);
            QVERIFY(source.start(withheld()));
            m_injector.tap(KeyCapsLock);
            QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 5000);
        } // destruction lets go of the keyboard too
        m_injector.tap(KeyA);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("A"), 5000);
        m_injector.tap(KeyCapsLock);
        m_injector.tap(KeyA);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("Aa"), 5000);
    }

    void restartingChangesWhatIsWithheld()
    {
        showFocusedWindow();
        X11InputSource source;
        QVERIFY(source.start(withheld()));
        QVERIFY(source.start({}));
        QVERIFY(!source.isWithholdingKeys());
        m_injector.tap(KeyA);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("a"), 5000);
    }

    // A withheld key still down at the stop stays withheld until it is up, release included; the same key
    // tapped again at once is the user's next key and reaches the window whole, as does any other key.
    // Nothing is reported after the stop.
    void aKeyDownAtTheStopIsWithheldWhole()
    {
        showFocusedWindow();
        KeyEventLog reached(m_window, Qt::Key_A);
        X11InputSource source;
        QSignalSpy spy(&source, &GlobalInputSource::keyEvent);
        QVERIFY(startWithADown(source, spy));

        source.stop();
        QVERIFY(!source.isRunning());
        QVERIFY(source.isWithholdingKeys());
        m_injector.key(KeyA, false);
        QTRY_VERIFY_WITH_TIMEOUT(m_injector.keyboardIsFree(), 10000);
        QVERIFY(!source.isWithholdingKeys());
        m_injector.tap(KeyA);
        m_injector.tap(KeyB);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("ab"), 5000);
        QCOMPARE(reached.events(), (QStringList{"press", "release"}));
        QCOMPARE(spy.count(), 1);
    }

    // Escape stops the watch from inside its own press, as a recording's Escape does, and x follows it
    // `pauseMs` after its release, or while it is still down. Whether the receiver is done at once or still
    // busy when x comes, x reaches the focused window whole, press and release; Escape's press and release
    // reach no window, also when x was pressed while Escape was down (x then arrives once Escape is up),
    // and an Escape typed next reaches the window: nothing else is withheld after the stop, nothing is
    // reported.
    void keysTypedRightAfterTheStoppingKeyReachTheWindow_data()
    {
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<bool>("rolled");
        QTest::addColumn<bool>("busy");
        for (const bool busy : {false, true}) {
            const char *receiver = busy ? "receiver busy until x was typed" : "receiver done at once";
            for (const int pause : {0, 1, 10, 30})
                QTest::addRow("%d ms, %s", pause, receiver) << pause << false << busy;
            // keydown Escape, keydown x, keyup Escape, keyup x, each `pause` after the one before.
            for (const int pause : {1, 12})
                QTest::addRow("x pressed while Escape is down, %d ms apart, %s", pause, receiver)
                    << pause << true << busy;
        }
    }

    void keysTypedRightAfterTheStoppingKeyReachTheWindow()
    {
        QFETCH(int, pauseMs);
        QFETCH(bool, rolled);
        QFETCH(bool, busy);
        XKeyWitness witness;
        QVERIFY(witness.isOpen());
        X11InputSource source;
        QSignalSpy reported(&source, &GlobalInputSource::keyEvent);
        connect(&source, &GlobalInputSource::keyEvent, this, [&](const HostKeyEvent &event) {
            if (event.virtualKey != VkEscape || !event.pressed)
                return;
            source.stop();
            // As an editor still closing when the next key comes: the server has handled the keys typed.
            if (busy)
                m_injector.sync();
        });
        const QStringList expected{"x down", "x up", "Escape down", "Escape up"};
        constexpr int kRuns = 5;
        for (int run = 1; run <= kRuns; ++run) {
            QVERIFY(witness.takeFocus());
            witness.forget();
            reported.clear();
            QVERIFY(source.start(withheld()));
            m_injector.keyAfter(KeyEscape, true, 0);
            if (rolled) {
                m_injector.keyAfter(KeyX, true, pauseMs);
                m_injector.keyAfter(KeyEscape, false, pauseMs);
                m_injector.keyAfter(KeyX, false, pauseMs);
            } else {
                m_injector.keyAfter(KeyEscape, false, 0);
                m_injector.keyAfter(KeyX, true, pauseMs);
                m_injector.keyAfter(KeyX, false, 0);
            }
            tovrel::test::waitUntil([&] { return witness.events().contains("x up"); }, 10000);
            m_injector.tap(KeyEscape);
            tovrel::test::waitUntil([&] { return witness.events().size() >= expected.size(); }, 10000);
            const QString what = QStringLiteral("run %1: the window got \"%2\"; %3 events reported")
                                     .arg(run)
                                     .arg(witness.events().join(", "))
                                     .arg(reported.count());
            QVERIFY2(witness.events() == expected, qPrintable(what));
            QVERIFY2(reported.count() == 1, qPrintable(what));
            QVERIFY(!source.isWithholdingKeys());
        }
    }

    // The focus moves to another client's window while the watch withholds keys for this process's window
    // (as a window manager moves it on a click), and keys are typed at once, `pauseMs` apart: each
    // reaches that window whole, none is reported; once the focus is back, keys are taken again.
    void keysTypedAfterTheFocusLeftReachTheWindowInFocus_data()
    {
        QTest::addColumn<int>("pauseMs");
        for (const int pause : {0, 10, 40})
            QTest::addRow("%d ms apart", pause) << pause;
    }

    void keysTypedAfterTheFocusLeftReachTheWindowInFocus()
    {
        QFETCH(int, pauseMs);
        showFocusedWindow();
        XKeyWitness witness;
        QVERIFY(witness.isOpen());
        X11InputSource source;
        QSignalSpy reported(&source, &GlobalInputSource::keyEvent);
        QVERIFY(source.start(keysForTheWindow()));
        QVERIFY(source.isWithholdingKeys());
        m_injector.tap(KeyA);
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 2, 5000);

        QVERIFY(witness.takeFocus());
        const QStringList typed = typeDigits(pauseMs);
        QVERIFY2(tovrel::test::waitUntil([&] { return witness.events().size() >= typed.size(); }, 10000),
                 qPrintable(witness.events().join(", ")));
        QCOMPARE(witness.events(), typed);
        QCOMPARE(reported.count(), 2);
        QVERIFY(!source.isWithholdingKeys());
        QVERIFY(source.isRunning());

        m_injector.giveFocusTo(m_window->winId());
        QTRY_VERIFY_WITH_TIMEOUT(source.isWithholdingKeys(), 5000);
        m_injector.tap(KeyB);
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 4, 5000);
        QCOMPARE(keyAt(reported, 2).virtualKey, 0x42);
        QCOMPARE(m_window->text(), QString());
        QCOMPARE(witness.events(), typed);
    }

    // A key taken before the focus left stays the capture's: its release is reported and reaches no window.
    // A key typed for the other window meanwhile reaches it whole once the taken key is up.
    void aKeyTakenBeforeTheFocusLeftStaysWhole()
    {
        showFocusedWindow();
        XKeyWitness witness;
        QVERIFY(witness.isOpen());
        X11InputSource source;
        QSignalSpy reported(&source, &GlobalInputSource::keyEvent);
        QVERIFY(source.start(keysForTheWindow()));
        m_injector.key(KeyA, true);
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, 5000);
        QVERIFY(witness.takeFocus());
        m_injector.tap(KeyX);
        m_injector.key(KeyA, false);
        QTRY_COMPARE_WITH_TIMEOUT(witness.events(), (QStringList{"x down", "x up"}), 5000);
        QCOMPARE(reported.count(), 2);
        QCOMPARE(keyAt(reported, 1).virtualKey, VkA);
        QVERIFY(!keyAt(reported, 1).pressed);
        m_injector.tap(KeyB);
        QTRY_COMPARE_WITH_TIMEOUT(witness.events(), (QStringList{"x down", "x up", "b down", "b up"}), 5000);
        QCOMPARE(reported.count(), 2);
    }

    // Keys typed for another window while a taken key is held wait for it to be up: as many keys as the
    // bound says come through whole, in order; the ones past it are dropped whole and the receiver is told
    // how many (the user is told from there).
    void keysHeldBackWhileATakenKeyIsDownAreKeptUpToTheirBound_data()
    {
        QTest::addColumn<int>("typed");
        QTest::newRow("as many as the bound") << X11HeldBackKeys::kCapacity;
        QTest::newRow("past the bound") << X11HeldBackKeys::kCapacity + 44;
    }

    void keysHeldBackWhileATakenKeyIsDownAreKeptUpToTheirBound()
    {
        QFETCH(int, typed);
        showFocusedWindow();
        XKeyWitness witness;
        QVERIFY(witness.isOpen());
        X11InputSource source;
        QSignalSpy reported(&source, &GlobalInputSource::keyEvent);
        QSignalSpy dropped(&source, &GlobalInputSource::keysDropped);
        QVERIFY(source.start(keysForTheWindow()));
        m_injector.key(KeyA, true);
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, 5000);
        QVERIFY(witness.takeFocus());
        for (int i = 0; i < typed; ++i) {
            m_injector.keyAfter(KeyX, true, 0);
            m_injector.keyAfter(KeyX, false, 0);
        }
        m_injector.keyAfter(KeyA, false, 0);
        const int kept = qMin(typed, X11HeldBackKeys::kCapacity);
        QTRY_COMPARE_WITH_TIMEOUT(witness.events().size(), 2 * kept, 20000);
        QStringList whole;
        for (int i = 0; i < kept; ++i)
            whole << QStringLiteral("x down") << QStringLiteral("x up");
        QCOMPARE(witness.events(), whole);
        QCOMPARE(reported.count(), 2);
        if (typed > kept) {
            QTRY_COMPARE_WITH_TIMEOUT(dropped.count(), 1, 5000);
            QCOMPARE(dropped.at(0).at(0).toInt(), typed - kept);
        } else {
            QCOMPARE(dropped.count(), 0);
        }
        // Nothing more comes: the keyboard is free and the next key reaches the window at once.
        m_injector.tap(KeyB);
        QTRY_COMPARE_WITH_TIMEOUT(witness.events().size(), 2 * kept + 2, 5000);
        QCOMPARE(witness.events().mid(2 * kept), (QStringList{"b down", "b up"}));
    }

    // Another client holds the keyboard when the watch starts: the watch says it waits, takes nothing and
    // reports nothing (the keys go to that client alone), and takes the keyboard as soon as it is free.
    void aKeyboardAnotherClientHoldsIsWaitedFor()
    {
        showFocusedWindow();
        XKeyWitness holder;
        QVERIFY(holder.isOpen());
        QVERIFY(holder.grabKeyboard());
        X11InputSource source;
        QSignalSpy reported(&source, &GlobalInputSource::keyEvent);
        QSignalSpy waits(&source, &GlobalInputSource::keyboardWaitChanged);
        QVERIFY(source.start(keysForTheWindow()));
        QVERIFY(source.isRunning());
        QVERIFY(source.isWaitingForKeyboard());
        QVERIFY(!source.isWithholdingKeys());
        m_injector.tap(KeyP);
        QTRY_COMPARE_WITH_TIMEOUT(holder.events(), (QStringList{"p down", "p up"}), 5000);

        holder.ungrabKeyboard();
        QVERIFY(waits.wait(5000));
        QCOMPARE(waits.count(), 1);
        QCOMPARE(waits.at(0).at(0).toBool(), false);
        QVERIFY(!source.isWaitingForKeyboard());
        QVERIFY(source.isWithholdingKeys());
        m_injector.tap(KeyQ);
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 2, 5000);
        QCOMPARE(holder.events(), (QStringList{"p down", "p up"}));
        QCOMPARE(m_window->text(), QString());
    }

    // Left alone for its bound, a withholding source lets the keyboard go and reports nothing, keys reach
    // the window in focus; a key it took started the bound over. A click in the capture (userActed) takes
    // the keyboard again, and waits for it while another client holds it.
    void aSourceLeftAloneLetsTheKeyboardGoUntilAClick()
    {
        // The shortest bound the user's setting allows.
        constexpr int kBoundMs = 1000;
        showFocusedWindow();
        X11InputSource source;
        QSignalSpy reported(&source, &GlobalInputSource::keyEvent);
        QSignalSpy idle(&source, &GlobalInputSource::idleChanged);
        GlobalInputSource::Options options = keysForTheWindow();
        options.letGoAfterMs = kBoundMs;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(source.start(options));
        QVERIFY(source.isWithholdingKeys());
        tovrel::test::waitUntil([&] { return clock.elapsed() >= kBoundMs / 2; }, kBoundMs);
        const qint64 keyAt = clock.elapsed();
        m_injector.tap(KeyA);
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 2, 5000);
        QVERIFY(idle.count() == 1 || idle.wait(kBoundMs + 5000));
        const qint64 heldFor = clock.elapsed() - keyAt;
        QVERIFY2(heldFor >= kBoundMs, qPrintable(QString::number(heldFor)));
        QCOMPARE(idle.at(0).at(0).toBool(), true);
        QVERIFY(source.isIdle());
        QVERIFY(!source.isWithholdingKeys());
        QVERIFY(m_injector.keyboardIsFree());
        m_injector.tap(KeyX);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("x"), 5000);
        QCOMPARE(reported.count(), 2);

        XKeyWitness holder;
        QVERIFY(holder.isOpen());
        QVERIFY(holder.grabKeyboard());
        QSignalSpy waits(&source, &GlobalInputSource::keyboardWaitChanged);
        source.userActed();
        QCOMPARE(idle.count(), 2);
        QCOMPARE(idle.at(1).at(0).toBool(), false);
        QVERIFY(source.isWaitingForKeyboard());
        holder.ungrabKeyboard();
        QTRY_VERIFY_WITH_TIMEOUT(source.isWithholdingKeys(), 5000);
        m_injector.tap(KeyB);
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 4, 5000);
        QCOMPARE(m_window->text(), QStringLiteral("x"));
        source.stop();
    }

    // An Escape held after it stopped the watch, longer than the let-go bound: its repeats and its release
    // still reach no window; the keyboard is free once it is up. Past the bound a key typed for the window
    // in focus is not kept waiting for the Escape: it reaches the window at once, whole.
    void aKeyHeldPastTheBound()
    {
        XKeyWitness witness;
        QVERIFY(witness.isOpen());
        QVERIFY(witness.takeFocus());
        constexpr int kBoundMs = 200;
        X11InputSource source;
        source.setLetGoBound(kBoundMs);
        connect(&source, &GlobalInputSource::keyEvent, this, [&](const HostKeyEvent &event) {
            if (event.virtualKey == VkEscape && event.pressed)
                source.stop();
        });
        const auto holdFor = [](int ms) {
            QElapsedTimer held;
            held.start();
            tovrel::test::waitUntil([&] { return held.elapsed() >= ms; }, ms + 1000);
        };

        QVERIFY(source.start(withheld()));
        m_injector.key(KeyEscape, true);
        holdFor(3 * kBoundMs);
        m_injector.key(KeyEscape, false);
        QTRY_VERIFY_WITH_TIMEOUT(m_injector.keyboardIsFree(), 5000);
        m_injector.tap(KeyX);
        QTRY_COMPARE_WITH_TIMEOUT(witness.events(), (QStringList{"x down", "x up"}), 5000);

        witness.forget();
        QVERIFY(source.start(withheld()));
        m_injector.key(KeyEscape, true);
        holdFor(3 * kBoundMs);
        m_injector.tap(KeyX);
        QTRY_COMPARE_WITH_TIMEOUT(witness.events(), (QStringList{"x down", "x up"}), 5000);
        QVERIFY(m_injector.keyboardIsFree());
        m_injector.key(KeyEscape, false);
    }

    // What is reported carries the display server's time of each key, the same a watcher of raw events
    // sees, however long the receiver takes with the key before it.
    void reportedKeysKeepTheServersTimes()
    {
        X11InputSource watcher;
        QList<HostKeyEvent> watched;
        connect(&watcher, &GlobalInputSource::keyEvent, this, [&](const HostKeyEvent &e) { watched << e; });
        QVERIFY(watcher.start({}));
        X11InputSource source;
        QList<HostKeyEvent> taken;
        connect(&source, &GlobalInputSource::keyEvent, this, [&](const HostKeyEvent &e) {
            taken << e;
            QThread::msleep(15); // a receiver slower than the typing
        });
        QVERIFY(source.start(withheld()));
        // 150 keys a second: a press or a release every 3 ms or so.
        for (int i = 0; i < 10; ++i) {
            m_injector.keyAfter(KeyA, true, 3);
            m_injector.keyAfter(KeyA, false, 3);
        }
        QTRY_COMPARE_WITH_TIMEOUT(taken.size(), 20, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(watched.size(), 20, 10000);
        for (int i = 0; i < 20; ++i) {
            QVERIFY(taken.at(i).time != 0);
            QCOMPARE(taken.at(i).pressed, watched.at(i).pressed);
            QCOMPARE(taken.at(i).time, watched.at(i).time);
        }
    }

    // A restart while a key from before is still down takes the keyboard at once: the key's release and
    // the keys after it are reported and withheld as the new start asks.
    void restartWhileAKeyIsDownTakesTheKeyboard()
    {
        showFocusedWindow();
        X11InputSource source;
        QSignalSpy spy(&source, &GlobalInputSource::keyEvent);
        QVERIFY(startWithADown(source, spy));
        source.stop();
        QVERIFY(source.start(withheld()));
        QVERIFY(source.isRunning());
        QVERIFY(source.isWithholdingKeys());
        m_injector.key(KeyA, false);
        m_injector.tap(KeyB);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 4, 5000);
        QCOMPARE(keyAt(spy, 1).virtualKey, 0x41);
        QVERIFY(!keyAt(spy, 1).pressed);
        QCOMPARE(keyAt(spy, 2).virtualKey, 0x42);
        source.stop();
        m_injector.tap(KeyB);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("b"), 5000);
    }

    void crashReleaseLetsGoOfTheKeyboard()
    {
        showFocusedWindow();
        X11InputSource source;
        QVERIFY(source.start(withheld()));
        GlobalInputSource::releaseKeyboardForCrash();
        m_injector.tap(KeyA);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("a"), 5000);
        // The source notices its connection is gone and stops; it can start again.
        QTRY_VERIFY_WITH_TIMEOUT(!source.isRunning(), 5000);
        QVERIFY(source.start({}));
    }

    void withoutADisplayItCannotStart()
    {
        const QByteArray display = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        X11InputSource source;
        const bool started = source.start({});
        qputenv("DISPLAY", display);
        QVERIFY(!started);
        QVERIFY(!source.isRunning());
        QCOMPARE(source.error(), GlobalInputSource::NoDisplay);
        QVERIFY(!source.errorText().isEmpty());
    }
};

TOVREL_TEST_MAIN(TestX11InputSource)
#include "tst_x11inputsource.moc"
