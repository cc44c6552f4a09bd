/*
 * Checks both ends of a typed key: the signals the hook emits and the text of a focused QLineEdit,
 * which shows whether the key was let through. init() makes that window and waits until it is
 * active, so that typing does not start before it can receive keys. Events come from the X server
 * with a delay, so results are awaited for up to five seconds.
 */
#include "app/ddatamanager.h"
#include "app/windowshookinterface.h"
#include "testmain.h"
#include "xtestinjector.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

// Linux key codes, as the injector takes them; the hook reports virtual keys and scan codes
// instead.
constexpr int KeyA = 30;
constexpr int KeyB = 48;
constexpr int KeyEnter = 28;
constexpr int KeyKeypadEnter = 96;

} // namespace

// The hook against a real X server: keys typed with XTest, a focused window of this process to see what
// reaches applications.
class TestWindowsHookX11 : public QObject
{
    Q_OBJECT

private:
    XTestInjector m_injector;
    QLineEdit *m_window = nullptr;

private slots:
    void init()
    {
        QVERIFY(m_injector.isOpen());
        m_window = new QLineEdit;
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_window->setFocus();
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    void captureWithholdsKeysAndReportsRepeatsOnce()
    {
        WindowsHookInterface hook;
        QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(hook.startHook(2));
        // Three presses without a release play the repeats of a held key. They give one report, so
        // A, Enter and keypad Enter make 3 x 2 = 6 signals.
        m_injector.key(KeyA, true);
        m_injector.key(KeyA, true);
        m_injector.key(KeyA, true);
        m_injector.key(KeyA, false);
        m_injector.tap(KeyEnter);
        m_injector.tap(KeyKeypadEnter);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 6, 5000);
        // Virtual key, scan code, pressed, flags. The two Enters differ in the extended bit alone:
        // 0x00 and 0x01 for the press, 0x80 and 0x81 for the release.
        const QList<QList<int>> expected = {
            {0x41, 0x1E, 1, 0x00}, {0x41, 0x1E, 0, 0x80}, {13, 0x1C, 1, 0x00},
            {13, 0x1C, 0, 0x80},   {13, 0x1C, 1, 0x01},   {13, 0x1C, 0, 0x81},
        };
        for (int i = 0; i < expected.size(); ++i) {
            for (int j = 0; j < 4; ++j)
                QCOMPARE(spy.at(i).at(j).toInt(), expected.at(i).at(j));
        }

        QVERIFY(hook.stopHook());
        // X delivers in order: when B has arrived, A would have been there before it.
        m_injector.tap(KeyB);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("b"), 5000);
        QCOMPARE(spy.count(), 6);
    }

    void lightingLetsKeysThrough()
    {
        WindowsHookInterface hook;
        QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(hook.startHook(5));
        m_injector.tap(KeyA);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("a"), 5000);
        // Waited for separately, as the window may get the key before the hook has reported both
        // events.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 5000);
        hook.stopHook();
    }

    void macroRecordingSeesKeysAndButtons()
    {
        WindowsHookInterface hook;
        QSignalSpy keys(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard);
        QList<quintptr> messages;
        auto mouse = connect(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroMouse,
                             [&](int, quintptr wParam, qintptr) { messages << wParam; });
        QVERIFY(hook.startHook(1));
        m_injector.button(3, true);
        m_injector.button(3, false);
        m_injector.tap(KeyA);
        QTRY_COMPARE_WITH_TIMEOUT(keys.count(), 2, 5000);
        // The button's press and release arrive as two different message numbers. Keys and buttons
        // are awaited apart, so their order relative to each other is not checked.
        QTRY_COMPARE_WITH_TIMEOUT(messages, (QList<quintptr>{516, 517}), 5000);
        QCOMPARE(keys.at(0).at(0).toInt(), 0x41);
        // The lambda refers to a local list, and the singleton outlives it.
        disconnect(mouse);
        hook.stopHook();
    }

    void modeChangeAndDestructionLetGoOfTheKeyboard()
    {
        {
            WindowsHookInterface hook;
            QVERIFY(hook.startHook(3));
            hook.stopHook();
            QVERIFY(hook.startHook(5));
            // Mode 3 withheld keys and mode 5 does not, so the "a" appears only if the change of
            // mode gave the keyboard back.
            m_injector.tap(KeyA);
            QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("a"), 5000);
            hook.stopHook();
            // Mode 1 withholds keys again and is not stopped: the destructor at the end of the
            // scope has to free the keyboard, or the "b" would not arrive.
            QVERIFY(hook.startHook(1));
        }
        m_injector.tap(KeyB);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text(), QStringLiteral("ab"), 5000);
    }
};

TOVREL_TEST_MAIN(TestWindowsHookX11)
#include "tst_windowshookx11.moc"
