/*
 * Drives calibration on the device page by invoking its slots by name, and compares three things:
 * the notice the page shows, the calibration flag in the shared DDataManager, and the state dumped
 * by the keyboard process. The page and the keyboard work asynchronously, so a case waits for one
 * side to reach a state before it acts on the other. The first three cases follow runs that
 * succeed. The rest take the keyboard's answers away at different moments and check that the flag
 * still falls, so the page is usable again.
 */
#include "devicepagefixture.h"
#include "relaysupport.h"
#include "testmain.h"
#include "wait.h"

#include "device/mainhidinterface.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using tovrel::test::VirtualKeyboardProcess;
using namespace relaytest;

namespace {
QString calibrationKind(VirtualKeyboardProcess *keyboard)
{
    // This is the keyboard's own view, independent of what the page believes. A missing entry
    // gives an empty string through the Qt JSON defaults, which differs from "none", so a dump
    // without the entry cannot pass for a finished run.
    return keyboard->dumpState().value(QStringLiteral("calibration")).toObject().value(QStringLiteral("kind")).toString();
}

QString shownPage(const DDevicePage *page)
{
    return page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
}

// False when no key has the code or the keyboard refuses either half. The chain stops at the first
// failure, so a refused press is not followed by a release.
bool press(VirtualKeyboardProcess *keyboard, int keyCode)
{
    const keyboardButCustom *key = keyOf(keyCode);
    return key && keyboard->press(key->getKeyPointX(), key->getKeyPointY()) &&
           keyboard->release(key->getKeyPointX(), key->getKeyPointY());
}
} // namespace

// Calibration through the device page against a virtual magnetic keyboard.
class TestDevicePageCalibration : public RelayTest
{
    Q_OBJECT
private slots:
    void aSingleKeyIsCalibrated()
    {
        QVERIFY(openKeyboard(QStringLiteral("OneKey"), 4));
        DDataManager *hub = DDataManager::instance();
        // The start is refused for two reasons, tested in order: first the mode is off, then the
        // mode is on but no key is chosen. The notice tells which check stopped it.
        QVERIFY(invoke(m_page, "onKeyCalibrationStartRuning"));
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Please switch to key calibration mode first"));

        // Counted before the mode is switched on, because opening the keyboard may already have
        // sent such reports. The check below then demands exactly one more.
        const int liveOn = countReceived(m_keyboard, 0x29, 6, 2);
        QVERIFY(invoke(m_page, "onCalibrationMode", Q_ARG(int, 1)));
        QVERIFY(hub->isCalibrationMode());
        QTRY_COMPARE_WITH_TIMEOUT(countReceived(m_keyboard, 0x29, 6, 2), liveOn + 1, 5000);
        QVERIFY(invoke(m_page, "onKeyCalibrationStartRuning"));
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Please select one Key first"));

        // A position outside the key matrix is not taken.
        hub->emitTheMagneticKeyboardCalibrationPoint(6, 30);
        QVERIFY(invoke(m_page, "onKeyCalibrationStartRuning"));
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Please select one Key first"));

        const keyboardButCustom *esc = keyOf(kEsc);
        hub->emitTheMagneticKeyboardCalibrationPoint(esc->getKeyPointX(), esc->getKeyPointY());
        // One byte for each of the 22 columns and one bit for each row: a key at X 2, Y 5 would
        // set byte 5 to 1 << 2 = 4. Comparing the whole array also shows that no other key is
        // tracked.
        QByteArray shown(22, '\0');
        shown[esc->getKeyPointY()] = char(1 << esc->getKeyPointX());
        QTRY_COMPARE_WITH_TIMEOUT(stateBytes(m_keyboard, "trackedKeys"), shown, 5000);
        QVERIFY(invoke(m_page, "onKeyCalibrationStartRuning"));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->lastNoticeText(), QStringLiteral("The key calibration runing"), 5000);
        // Read without waiting: once the page says the calibration runs, the keyboard must already
        // be in it.
        QCOMPARE(calibrationKind(m_keyboard), QStringLiteral("singleKey"));
        QVERIFY(press(m_keyboard, kEsc));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->lastNoticeText(), QStringLiteral("The key calibration successful"), 5000);
        QCOMPARE(stateBytes(m_keyboard, "calibrated").at(cellOf(kEsc)), char(1));
        // Single-key mode stays until it is switched off, which stops the live view.
        QVERIFY(hub->isCalibrationMode());
        QVERIFY(invoke(m_page, "onCalibrationMode", Q_ARG(int, 0)));
        QVERIFY(!hub->isCalibrationMode());
        QTRY_COMPARE_WITH_TIMEOUT(stateBytes(m_keyboard, "trackedKeys"), QByteArray(22, '\0'), 5000);
    }

    void anAllKeysRunEndsWhenEveryKeyWasPressed()
    {
        QVERIFY(openKeyboard(QStringLiteral("AllKeys"), 4));
        DDataManager *hub = DDataManager::instance();
        // The first argument picks the kind of run, 0 for all keys and 1 for pressed keys; the
        // second starts it with 1 and stops it with 0.
        QVERIFY(invoke(m_page, "onAllKeysCalibrationMode", Q_ARG(int, 0), Q_ARG(int, 1)));
        QVERIFY(hub->isCalibrationMode());
        QTRY_COMPARE_WITH_TIMEOUT(calibrationKind(m_keyboard), QStringLiteral("allKeys"), 5000);
        // Leaving the trigger page is refused while the run lasts.
        QVERIFY(invoke(m_page, "onCurIndexChangedMainPage", Q_ARG(int, 0)));
        QCOMPARE(shownPage(m_page), QStringLiteral("page_TriggerSetting"));

        // Q goes first and alone so that its mark can be seen during the run; the end of the run
        // clears the marks.
        QVERIFY(press(m_keyboard, kQ));
        QTRY_VERIFY_WITH_TIMEOUT(keyOf(kQ)->isSelected(), 5000);
        // 132 cells are 6 rows of 22 columns: cell 25 is row 25 / 22 = 1, column 25 % 22 = 3.
        for (int cell = 0; cell < 132; ++cell) {
            // Cells without a key are refused by the keyboard's control; they do not matter here.
            m_keyboard->press(cell / 22, cell % 22);
            m_keyboard->release(cell / 22, cell % 22);
        }
        // No stop is sent here. The run has to end by itself after the last key.
        QTRY_VERIFY_WITH_TIMEOUT(!hub->isCalibrationMode(), 10000);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The key calibration successful"));
        QCOMPARE(calibrationKind(m_keyboard), QStringLiteral("none"));
        for (keyboardButCustom *key : hub->getKeyButtonList())
            QVERIFY(!key->isSelected());
        // The same call that was refused during the run now changes the page, so the refusal was
        // tied to the run.
        QVERIFY(invoke(m_page, "onCurIndexChangedMainPage", Q_ARG(int, 0)));
        QCOMPARE(shownPage(m_page), QStringLiteral("page_CustomKeys"));
    }

    void aPressedKeysRunEndsOnStop()
    {
        QVERIFY(openKeyboard(QStringLiteral("Pressed"), 4));
        DDataManager *hub = DDataManager::instance();
        QVERIFY(invoke(m_page, "onAllKeysCalibrationMode", Q_ARG(int, 1), Q_ARG(int, 1)));
        QTRY_COMPARE_WITH_TIMEOUT(calibrationKind(m_keyboard), QStringLiteral("pressedKeys"), 5000);
        QVERIFY(press(m_keyboard, kQ));
        QVERIFY(press(m_keyboard, kW));
        QTRY_VERIFY_WITH_TIMEOUT(keyOf(kQ)->isSelected() && keyOf(kW)->isSelected(), 5000);
        // Esc was not pressed, so a mark on it would mean the page marks more than the keys
        // reported.
        QVERIFY(!keyOf(kEsc)->isSelected());
        saveScreenshots(m_page, "calibration-run");
        // The stop restores the view at once; the keyboard's final answer ends the calibration state.
        QVERIFY(invoke(m_page, "onAllKeysCalibrationMode", Q_ARG(int, 1), Q_ARG(int, 0)));
        QTRY_VERIFY_WITH_TIMEOUT(!hub->isCalibrationMode(), 5000);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The key calibration successful"));
        QCOMPARE(stateBytes(m_keyboard, "calibrated").at(cellOf(kW)), char(1));
        QVERIFY(!keyOf(kQ)->isSelected());
    }

    void aKeyboardThatFallsSilentMidRunDoesNotLockThePage()
    {
        QVERIFY(openKeyboard(QStringLiteral("Silent"), 4));
        DDataManager *hub = DDataManager::instance();
        QVERIFY(invoke(m_page, "onAllKeysCalibrationMode", Q_ARG(int, 0), Q_ARG(int, 1)));
        QTRY_COMPARE_WITH_TIMEOUT(calibrationKind(m_keyboard), QStringLiteral("allKeys"), 5000);
        QVERIFY(press(m_keyboard, kQ));
        QTRY_VERIFY_WITH_TIMEOUT(keyOf(kQ)->isSelected(), 5000);
        // The keyboard drops every answer from now on, the final status included.
        QVERIFY(m_keyboard->dropAnswers(1000));
        QVERIFY(invoke(m_page, "onAllKeysCalibrationMode", Q_ARG(int, 0), Q_ARG(int, 0)));
        // The stop alone does not clear the flag: the page is still waiting for the final status,
        // which will not come.
        QVERIFY(hub->isCalibrationMode());
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(!hub->isCalibrationMode(), DDevicePage::CalibrationAnswerMs + 3000);
        // With the limit above, this pins the end to the page's own time bound: not given up
        // early, not left hanging. The clock starts only after the stop call has returned and may
        // read slightly short, hence the 200 ms.
        QVERIFY(clock.elapsed() >= DDevicePage::CalibrationAnswerMs - 200);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The key calibration failed"));
        QVERIFY(!keyOf(kQ)->isSelected());
        QVERIFY(invoke(m_page, "onCurIndexChangedMainPage", Q_ARG(int, 0)));
        QCOMPARE(shownPage(m_page), QStringLiteral("page_CustomKeys"));
        QVERIFY(m_keyboard->dropAnswers(0));
    }

    void aKeyboardThatHangsMidRunEndsTheRunAndWorksWhenItAnswersAgain()
    {
        QVERIFY(openKeyboard(QStringLiteral("Hangs"), 4));
        DDataManager *hub = DDataManager::instance();
        DDeviceKeyboardLink *link = linkOf(m_page);
        // Both spies exist before the run starts, so no signal is missed and the counts cover the
        // whole case.
        QSignalSpy silent(link, &DDeviceKeyboardLink::sigDeviceSilent);
        QSignalSpy answering(link, &DDeviceKeyboardLink::sigDeviceAnswering);
        QVERIFY(invoke(m_page, "onAllKeysCalibrationMode", Q_ARG(int, 0), Q_ARG(int, 1)));
        QTRY_COMPARE_WITH_TIMEOUT(calibrationKind(m_keyboard), QStringLiteral("allKeys"), 5000);
        // A key answered: from here on the run goes at the user's pace and only the silence can end it.
        QVERIFY(press(m_keyboard, kQ));
        QTRY_VERIFY_WITH_TIMEOUT(keyOf(kQ)->isSelected(), 5000);
        QVERIFY(m_keyboard->commandOk(QStringLiteral("silent on")));
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(!hub->isCalibrationMode(),
                                 MainHidInterFace::SilentAfterMs + MainHidInterFace::HandshakeIntervalMs + 10000);
        // Not before the keyboard had been quiet for the bound (its last status came at most a period earlier).
        QVERIFY(clock.elapsed() >= MainHidInterFace::SilentAfterMs - MainHidInterFace::HandshakeIntervalMs);
        QCOMPARE(silent.count(), 1);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The keyboard does not answer; what it was doing has been stopped"));
        saveScreenshots(m_page, "calibration-keyboard-silent");
        QVERIFY(!keyOf(kQ)->isSelected());
        QVERIFY(invoke(m_page, "onCurIndexChangedMainPage", Q_ARG(int, 4)));

        // Answering again, the keyboard is used as before: a new run starts and sees the keys.
        QVERIFY(m_keyboard->commandOk(QStringLiteral("silent off")));
        // QSignalSpy::wait() only sees signals emitted after it is called. The signal may have
        // come while the command was being answered, so the count is looked at first.
        QVERIFY(answering.count() == 1 || answering.wait(10000));
        // The other kind of run is chosen this time: "pressedKeys" cannot be left over from the
        // run that was cut off, so seeing it proves that the new start reached the keyboard.
        QVERIFY(invoke(m_page, "onAllKeysCalibrationMode", Q_ARG(int, 1), Q_ARG(int, 1)));
        QTRY_COMPARE_WITH_TIMEOUT(calibrationKind(m_keyboard), QStringLiteral("pressedKeys"), 5000);
        QVERIFY(press(m_keyboard, kW));
        QTRY_VERIFY_WITH_TIMEOUT(keyOf(kW)->isSelected(), 5000);
        QVERIFY(invoke(m_page, "onAllKeysCalibrationMode", Q_ARG(int, 1), Q_ARG(int, 0)));
        QTRY_VERIFY_WITH_TIMEOUT(!hub->isCalibrationMode(), 5000);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The key calibration successful"));
        // Still one: the second run did not report another silence.
        QCOMPARE(silent.count(), 1);
    }

    void aKeyboardThatLeavesMidRunEndsTheRun()
    {
        QVERIFY(openKeyboard(QStringLiteral("Leaving"), 4));
        DDataManager *hub = DDataManager::instance();
        QVERIFY(invoke(m_page, "onAllKeysCalibrationMode", Q_ARG(int, 0), Q_ARG(int, 1)));
        QTRY_COMPARE_WITH_TIMEOUT(calibrationKind(m_keyboard), QStringLiteral("allKeys"), 5000);
        QVERIFY(m_keyboard->unplug());
        // The test hands the page the removal notice itself. No stop is invoked, so the removal
        // alone has to end the run, and it counts as failed.
        m_page->updateHidDeviceList(DDevicePage::DeviceRemoved, QStringLiteral("hidPath"));
        QTRY_VERIFY_WITH_TIMEOUT(!hub->isCalibrationMode(), 5000);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The key calibration failed"));
    }

    void aRunWhoseStartIsNeverAnsweredEndsToo()
    {
        QVERIFY(openKeyboard(QStringLiteral("Unanswered"), 4));
        DDataManager *hub = DDataManager::instance();
        // Set before the start, so even the first answer is lost. The keyboard still takes the
        // commands; only its answers go missing.
        QVERIFY(m_keyboard->dropAnswers(1000));
        QVERIFY(invoke(m_page, "onAllKeysCalibrationMode", Q_ARG(int, 1), Q_ARG(int, 1)));
        // The flag is up as soon as the start is asked for, without any answer, so the page needs
        // its time bound here as well.
        QVERIFY(hub->isCalibrationMode());
        QTRY_VERIFY_WITH_TIMEOUT(!hub->isCalibrationMode(), DDevicePage::CalibrationAnswerMs + 3000);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The key calibration failed"));
        QVERIFY(m_keyboard->dropAnswers(0));
        // The keyboard's own run is still going; stopping it leaves everything consistent.
        QVERIFY(invoke(m_page, "onAllKeysCalibrationMode", Q_ARG(int, 1), Q_ARG(int, 0)));
        QTRY_COMPARE_WITH_TIMEOUT(calibrationKind(m_keyboard), QStringLiteral("none"), 5000);
        // The page gave this run up earlier, so the answer to the late stop must not bring the
        // calibration state back.
        QVERIFY(!hub->isCalibrationMode());
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without that its meta-object code would be missing when linking.
TOVREL_TEST_MAIN(TestDevicePageCalibration)
#include "tst_devicepagecalibration.moc"
