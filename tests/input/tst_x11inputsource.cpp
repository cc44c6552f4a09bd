#include "keyeventlog.h"
#include "platform/input/x11inputsource.h"
#include "testmain.h"
#include "wait.h"
#include "xtestinjector.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

constexpr int KeyA = 30;
constexpr int KeyB = 48;
constexpr int KeyCapsLock = 58;

HostKeyEvent keyAt(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<HostKeyEvent>();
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

    // Starts `source` withholding keys and presses A, until the source reported it.
    bool startWithADown(X11InputSource &source, const QSignalSpy &spy)
    {
        if (!source.start({false, true}))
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

        QVERIFY(source.start({true, false}));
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
        QVERIFY(source.start({false, true}));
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
            QVERIFY(source.start({false, true}));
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
        QVERIFY(source.start({false, true}));
        QVERIFY(source.start({false, false}));
        QVERIFY(!source.isWithholdingKeys());
        m_injector.tap(KeyA);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("a"), 5000);
    }

    // A withheld key still down at the stop stays withheld until it is up, release included, and so does
    // the same key tapped again at once; another key reaches the window as soon as the held one is up,
    // and the held key too once the moment is over. Nothing is reported after the stop.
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
        // No event is handled between these and the release: A comes again "at once" on any machine.
        m_injector.tap(KeyA);
        m_injector.tap(KeyB);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("b"), 5000);
        QVERIFY2(reached.events().isEmpty(), qPrintable(reached.events().join(' ')));

        // Each try taps A once; the first after the moment shows.
        QTRY_VERIFY_WITH_TIMEOUT((m_injector.tap(KeyA), m_window->text().contains(QLatin1Char('a'))), 10000);
        QVERIFY2(m_window->text().startsWith(QStringLiteral("ba")), qPrintable(m_window->text()));
        QCOMPARE(spy.count(), 1);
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
        QVERIFY(source.start({false, true}));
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
        QVERIFY(source.start({false, true}));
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
