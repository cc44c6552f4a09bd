/*
 * Runs WindowsHookInterface on a FakeInputSource, so that events are injected and the let-go bound
 * is passed by a call instead of by waiting. The factory set in initTestCase() makes the sources
 * and notes the latest one, which source() returns; it is null until the factory has run, so tests
 * call startHook() first. Results are read from three places: the options the fake was started
 * with, the hook's own signals, and, for macro recording, the signals of the DDataManager
 * singleton. The tests start the hook by mode number, and that number decides which of these
 * apply.
 */
#include "app/dcapturebound.h"
#include "app/ddatamanager.h"
#include "app/windowshookinterface.h"
#include "platform/input/fakeinputsource.h"
#include "testmain.h"

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>

namespace {

constexpr int VkA = 0x41;
constexpr int VkHome = 36;
constexpr int VkLeftAlt = 164;

// The scan code is 0x1E whatever the key, so these tests tell keys apart by virtual key and the
// extended flag.
HostKeyEvent press(int virtualKey, bool extended = false)
{
    return HostKeyEvent{virtualKey, 0x1E, extended, true};
}

HostKeyEvent release(int virtualKey, bool extended = false)
{
    return HostKeyEvent{virtualKey, 0x1E, extended, false};
}

} // namespace

// The hook's own rules, on a fake desktop: which modes watch what, the held-key table, the flag word and
// where the events go.
class TestWindowsHookInterface : public QObject
{
    Q_OBJECT

private:
    // The hook owns the source, and this pointer turns null when the source is deleted. That is
    // why checks after a stop accept either no source or one that is not running.
    QPointer<FakeInputSource> m_source;
    // Handed to the next source the factory makes and then reset, so an error set by one test does
    // not reach a later source.
    GlobalInputSource::Error m_nextError = GlobalInputSource::NoError;

    FakeInputSource *source() const { return m_source.data(); }

private slots:
    void initTestCase()
    {
        // The factory belongs to the class, not to one hook, so setting it once serves the hooks
        // of all tests here. The raw pointer is noted before the unique_ptr is returned and
        // ownership moves on.
        GlobalInputSource::setFactory([this] {
            auto fake = std::make_unique<FakeInputSource>();
            fake->failNextStart(m_nextError);
            m_nextError = GlobalInputSource::NoError;
            m_source = fake.get();
            return fake;
        });
    }

    void modesWatchWhatTheyNeed_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("watchMouse");
        QTest::addColumn<bool>("withholdKeys");

        // Mode 1 is the one row that asks for the mouse; mode 5 is the one that leaves the keys to
        // other applications.
        QTest::newRow("macro recording") << 1 << true << true;
        QTest::newRow("remap capture") << 2 << false << true;
        QTest::newRow("combination capture") << 3 << false << true;
        QTest::newRow("interactive lighting") << 5 << false << false;
    }

    void modesWatchWhatTheyNeed()
    {
        QFETCH(int, mode);
        QFETCH(bool, watchMouse);
        QFETCH(bool, withholdKeys);
        WindowsHookInterface hook;
        // A hook that was not started reports 999, which is none of the modes in the table.
        QCOMPARE(hook.mode(), 999);
        QVERIFY(hook.startHook(mode));
        QVERIFY(source() && source()->isRunning());
        QCOMPARE(source()->lastOptions().watchMouse, watchMouse);
        QCOMPARE(source()->lastOptions().withholdKeys, withholdKeys);
        QVERIFY(hook.stopHook());
        QVERIFY(!source() || !source()->isRunning());
    }

    void heldKeyIsReportedOnce()
    {
        WindowsHookInterface hook;
        QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(hook.startHook(2));
        source()->injectKey(press(VkA));
        // The repeats of a held key arrive as further presses without a release between them. Five
        // events go in and three come out: the first press, the release, and the press after it.
        source()->injectKey(press(VkA));
        source()->injectKey(press(VkA));
        source()->injectKey(release(VkA));
        source()->injectKey(press(VkA));
        QCOMPARE(spy.count(), 3);
        // The arguments are virtual key, scan code, 1 for a press or 0 for a release, and the flag
        // word.
        QCOMPARE(spy.at(0), (QList<QVariant>{VkA, 0x1E, 1, 0}));
        QCOMPARE(spy.at(1), (QList<QVariant>{VkA, 0x1E, 0, 0x80}));
        QCOMPARE(spy.at(2), (QList<QVariant>{VkA, 0x1E, 1, 0}));
        hook.stopHook();
    }

    void startForgetsHeldKeysStopDoesNot()
    {
        WindowsHookInterface hook;
        QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(hook.startHook(5));
        source()->injectKey(press(VkA));
        hook.stopHook();
        QVERIFY(hook.startHook(5));
        // A was not released before the stop, so this press is reported only if the restart
        // emptied the held-key table; otherwise it would pass for a repeat and the count would
        // stay at 1.
        source()->injectKey(press(VkA));
        QCOMPARE(spy.count(), 2);
        hook.stopHook();
    }

    void flagWordTellsExtendedAltAndRelease()
    {
        WindowsHookInterface hook;
        QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(hook.startHook(5));
        source()->injectKey(press(VkLeftAlt));
        source()->injectKey(press(VkHome, true));
        source()->injectKey(release(VkHome, true));
        source()->injectKey(release(VkLeftAlt));
        source()->injectKey(press(13, true));
        source()->injectKey(press(13, false));
        // Six events went in. Both Enters have virtual key 13, so the main one counts as a repeat
        // while the keypad one is held, and is not reported.
        QCOMPARE(spy.count(), 5);
        // The word adds up 0x01 for an extended key, 0x20 while Alt is down and 0x80 for a
        // release. Releasing Home under Alt gives 0x80 + 0x20 + 0x01 = 0xA1. Alt's own press
        // already carries 0x20, its release no longer does.
        const QList<int> flags = {0x20, 0x21, 0xA1, 0x80, 0x01};
        for (int i = 0; i < flags.size(); ++i)
            QCOMPARE(spy.at(i).at(3).toInt(), flags.at(i));
        // The main Enter arrives while the keypad Enter is still held: a different key, reported again.
        hook.stopHook();
        // The restart forgets the Enter still held from above. With the keypad Enter released
        // first, the main one is now reported: 5 + 3 = 8 signals.
        QVERIFY(hook.startHook(5));
        source()->injectKey(press(13, true));
        source()->injectKey(release(13, true));
        source()->injectKey(press(13, false));
        QCOMPARE(spy.count(), 8);
        QCOMPARE(spy.at(7).at(3).toInt(), 0);
        hook.stopHook();
    }

    void macroRecordingReportsThroughTheHub()
    {
        WindowsHookInterface hook;
        QSignalSpy ownKeys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QSignalSpy keys(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard);
        QList<int> messages;
        QList<int> wheelDeltas;
        // A lambda instead of a spy, because lParam is the address of the event: its fields are
        // read while the signal is being delivered, whereas a spy would keep just the number.
        auto mouse = connect(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroMouse,
                             [&](int nCode, quintptr wParam, qintptr lParam) {
                                 QCOMPARE(nCode, 0);
                                 messages << int(wParam);
                                 wheelDeltas << reinterpret_cast<const HostMouseEvent *>(lParam)->mouseData;
                             });
        QVERIFY(hook.startHook(1));
        source()->injectKey(press(VkA));
        source()->injectKey(release(VkA));
        source()->injectMouse({513, 0});
        source()->injectMouse({522, -120});
        // The lambda refers to local lists while the singleton lives on, so the connection is cut
        // before those lists go out of scope.
        disconnect(mouse);
        QCOMPARE(keys.count(), 2);
        QCOMPARE(keys.at(0), (QList<QVariant>{VkA, 0x1E, 1, 0}));
        // In macro recording the keys go out through DDataManager and the hook's own signal stays
        // silent.
        QCOMPARE(ownKeys.count(), 0);
        QCOMPARE(messages, (QList<int>{513, 522}));
        QCOMPARE(wheelDeltas, (QList<int>{0, -120}));
        hook.stopHook();
    }

    void mouseIsIgnoredOutsideMacroRecording()
    {
        WindowsHookInterface hook;
        QSignalSpy mouse(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroMouse);
        QVERIFY(hook.startHook(2));
        // Calls the dispatch directly, as mode 2 does not ask the source for the mouse. The hook
        // itself has to turn the event away.
        hook.dispatchMouseEvent(0, 513, 0);
        QCOMPARE(mouse.count(), 0);
        hook.stopHook();
    }

    void failedStartIsReportedAndRecoverable()
    {
        WindowsHookInterface hook;
        m_nextError = GlobalInputSource::NoDisplay;
        // ignoreMessage() also fails the test if the message does not come, so this checks that
        // the failure is logged.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("Set keyboard Hook error, error code=1")));
        QVERIFY(!hook.startHook(2));
        // A stop after a failed start must do no harm and leave the hook able to start again.
        hook.stopHook();
        QVERIFY(hook.startHook(2));
        QVERIFY(source()->isRunning());
        hook.stopHook();
    }

    void newestObjectReceivesTheEvents()
    {
        WindowsHookInterface older;
        QSignalSpy olderSpy(&older, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(older.startHook(5));
        {
            WindowsHookInterface newer;
            QSignalSpy newerSpy(&newer, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
            // The newer hook was constructed but not started, yet it receives the key from the
            // watch the older one started: construction alone makes it the receiver.
            source()->injectKey(press(VkA));
            QCOMPARE(newerSpy.count(), 1);
            QCOMPARE(olderSpy.count(), 0);
        }
        // The registered object is gone: the watch stopped with it, nothing reaches a destroyed object.
        QVERIFY(!source() || !source()->isRunning());
        QCOMPARE(olderSpy.count(), 0);
    }

    // The bound of a capture that withholds keys is the user's setting, in whole seconds from 1 to 30;
    // the key-press lighting withholds nothing and has none.
    void theCaptureBoundIsTheUsersSetting_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("boundMs");
        QTest::addColumn<bool>("warned");
        QTest::newRow("none set") << QVariant() << 2 << 30000 << false;
        QTest::newRow("5 s") << QVariant(5) << 2 << 5000 << false;
        QTest::newRow("1 s, macro recording") << QVariant(1) << 1 << 1000 << false;
        QTest::newRow("30 s, combination") << QVariant(30) << 3 << 30000 << false;
        // Numbers outside the range are brought to its nearer end with a warning: 0 becomes 1 s,
        // and 600 becomes 30 s. Text that is no number gives 30 s, the same as no setting, but
        // with a warning.
        QTest::newRow("0 s") << QVariant(0) << 2 << 1000 << true;
        QTest::newRow("longer than the user's bound") << QVariant(600) << 2 << 30000 << true;
        QTest::newRow("no number") << QVariant(QStringLiteral("soon")) << 2 << 30000 << true;
        QTest::newRow("key-press lighting") << QVariant(5) << 5 << 0 << false;
    }

    void theCaptureBoundIsTheUsersSetting()
    {
        QFETCH(QVariant, setting);
        QFETCH(int, mode);
        QFETCH(int, boundMs);
        QFETCH(bool, warned);
        {
            QSettings settings(DDataManager::instance()->getUserConfigFile(), QSettings::IniFormat);
            // An invalid QVariant stands for no setting. The key is then removed, since the file
            // may still hold the value of an earlier row. The end of the scope writes the change
            // out before the hook starts.
            if (setting.isValid())
                settings.setValue(DCaptureBound::settingKey(), setting);
            else
                settings.remove(DCaptureBound::settingKey());
        }
        if (warned)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("KeyCapture/LetGoAfterSeconds")));
        WindowsHookInterface hook;
        QVERIFY(hook.startHook(mode));
        QCOMPARE(source()->lastOptions().letGoAfterMs, boundMs);
        hook.stopHook();
    }

    // At the bound the capture says it no longer listens and takes no key; a click in the field's window
    // (or a window opened from it) takes the keyboard again, a click in another window does not, and a
    // key down as it let go is a new press afterwards.
    void aCaptureLeftAloneSaysSoAndAClickInItsWindowTakesItAgain()
    {
        QWidget window;
        auto *field = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QSignalSpy idle(&hook, &WindowsHookInterface::sigCaptureIdle);
        QVERIFY(hook.startHook(2, field));
        // A stays down while the bound passes; the last part of the test relies on that.
        source()->injectKey(press(VkA));
        source()->passBound();
        QCOMPARE(idle.count(), 1);
        QCOMPARE(idle.at(0).at(0).toBool(), true);
        QVERIFY(hook.isCaptureIdle());
        source()->injectKey(press(VkHome));
        QCOMPARE(keys.count(), 1);

        QTest::mouseClick(&other, Qt::LeftButton);
        // Lets a reaction to the click that is still queued run, so that the zero below is not
        // just read too early.
        QCoreApplication::processEvents();
        QCOMPARE(source()->userActs(), 0);
        QVERIFY(hook.isCaptureIdle());

        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_COMPARE(source()->userActs(), 1);
        QCOMPARE(idle.count(), 2);
        QCOMPARE(idle.at(1).at(0).toBool(), false);
        QVERIFY(!hook.isCaptureIdle());
        // There was no release of A, so this counts as a new press only because letting go cleared
        // the held keys. Home, pressed while idle, is missing from the count.
        source()->injectKey(press(VkA));
        QCOMPARE(keys.count(), 2);
        hook.stopHook();

        // Stopped, the capture counts no click.
        QTest::mouseClick(field, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(source()->userActs(), 1);
    }

    // A field that lost the focus ends its capture and starts another when it gets the focus back: one that
    // had let the keyboard go starts again without it, until a click in its window (or for another window).
    void aCaptureThatLetGoStartsAgainWithoutTheKeyboardUntilAClick_data()
    {
        QTest::addColumn<bool>("letGo");
        QTest::addColumn<QString>("between");
        QTest::addColumn<bool>("idleAgain");
        QTest::newRow("let go, focus back") << true << "nothing" << true;
        QTest::newRow("let go, a click in another window, focus back") << true << "other" << true;
        QTest::newRow("let go, a click in its window, focus back") << true << "field" << false;
        QTest::newRow("let go, a capture for another window, focus back") << true << "another capture" << true;
        QTest::newRow("listening, focus back") << false << "nothing" << false;
    }

    void aCaptureThatLetGoStartsAgainWithoutTheKeyboardUntilAClick()
    {
        QFETCH(bool, letGo);
        QFETCH(QString, between);
        QFETCH(bool, idleAgain);
        QWidget window;
        auto *field = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget other;
        auto *otherField = new QLineEdit(&other);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(hook.startHook(2, field));
        if (letGo)
            source()->passBound();
        hook.stopHook();
        if (between == QLatin1String("other")) {
            QTest::mouseClick(&other, Qt::LeftButton);
        } else if (between == QLatin1String("field")) {
            QTest::mouseClick(field, Qt::LeftButton);
        } else if (between == QLatin1String("another capture")) {
            // Having let go belongs to the window, not to the hook: a capture for another window
            // listens at once, and the first window is still idle when its field starts again.
            QVERIFY(hook.startHook(2, otherField));
            QVERIFY(!hook.isCaptureIdle());
            hook.stopHook();
        }
        // Handles the click before the next start, which depends on whether the click was seen.
        QCoreApplication::processEvents();

        QVERIFY(hook.startHook(2, field));
        QCOMPARE(hook.isCaptureIdle(), idleAgain);
        QCOMPARE(source()->isWithholdingKeys(), !idleAgain);
        source()->injectKey(press(VkA));
        // A start that is still idle drops the key; a listening one reports the press.
        QCOMPARE(keys.count(), idleAgain ? 0 : 1);
        if (idleAgain) {
            // Only the click takes it, as the capture's note says.
            QSignalSpy idle(&hook, &WindowsHookInterface::sigCaptureIdle);
            QTest::mouseClick(field, Qt::LeftButton);
            QTRY_COMPARE(idle.count(), 1);
            QCOMPARE(idle.at(0).at(0).toBool(), false);
            source()->injectKey(press(VkHome));
            QCOMPARE(keys.count(), 1);
        }
        hook.stopHook();
    }

    // The source outlives the stop (a withheld key may still be down) and is the one the next start
    // takes up; the hook's end deletes it.
    void receiverMayStopTheHookInsideAnEvent()
    {
        QPointer<FakeInputSource> running;
        {
            WindowsHookInterface hook;
            auto stopOnce = connect(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, &hook,
                                    [&] { hook.stopHook(); });
            QVERIFY(hook.startHook(2));
            running = source();
            running->injectKey(press(VkA));
            // The stop ran inside injectKey() of this very source. Deleting the source there would
            // leave the call running on a destroyed object.
            QVERIFY(running && !running->isRunning());
            disconnect(stopOnce);
            QVERIFY(hook.startHook(2));
            // Had the factory run again, source() would point to another object.
            QCOMPARE(source(), running.data());
            QVERIFY(running->isRunning());
        }
        // Waits, because the deletion may need a turn of the event loop.
        QTRY_VERIFY(!running);
    }
};

TOVREL_TEST_MAIN(TestWindowsHookInterface)
#include "tst_windowshookinterface.moc"
