/*
 * Calls the device page's relay slots, or emits the hub's signals, and follows the values to where
 * they must end up: the virtual keyboard's dumped state, the raw reports it received and the XML
 * store on disk. A test first starts a keyboard under its own tag, which fills m_keyboard and
 * m_page, then selects keys, acts and compares. Answers arrive through the event loop, so keyboard
 * state is mostly polled with a timeout, while notices and refusals are often checked at once.
 * Baseline counts are taken before an act, so that start-up traffic does not disturb them.
 */
#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "relaysupport.h"
#include "testmain.h"
#include "wait.h"

#include "tovrelxml.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <list>

using tovrel::test::VirtualKeyboardProcess;
using namespace relaytest;

namespace {
// Bound of failure only: the page waits for the sleep times' acknowledgement up to DDevicePage::SleepTimeAckMs.
constexpr int kSleepAnswerMs = 10000;

// Reads the store file itself instead of asking the page, so a passing check shows that the values
// were really written. The tag must be the one the keyboard was started with, because its serial
// names the folder. Callers find a key by its keyCode and do not rely on the order of the records.
QList<axisTriggerKeyData> storedTriggers(const QString &serialTag, int profile)
{
    const QString store = DDataManager::instance()->getUserConfigPath() + QStringLiteral("/TK75HE/") +
                          DevicePageFixture::serialFor(serialTag) + QStringLiteral("/MagneticAxisTriggerData.xml");
    std::list<axisTriggerKeyData> records;
    // The temporary byte arrays behind both constData() pointers live until the end of this full
    // expression, so the pointers are valid for the length of the call only.
    CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(QFile::encodeName(store).constData(),
                                                     QByteArray::number(profile).constData(), &records);
    return QList<axisTriggerKeyData>(records.begin(), records.end());
}

intoSleepTimeInfo storedSleepTimes()
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getXmlProfilePath(path);
    intoSleepTimeInfo info{};
    // Preset to -1, so that fields the reader leaves untouched cannot be mistaken for a stored
    // time of zero.
    info.lightSleepSeconds = -1;
    info.keyboardSleepSeconds = -1;
    CTovrelXML_GetProFileIntoSleepTimeInfo(path, QByteArray::number(DDataManager::instance()->getProfileIndex()).constData(),
                                           &info);
    return info;
}

// The values come in the order light seconds, keyboard seconds, then the third argument of the
// page's sleep slot. A state without this entry gives an empty list, which fails a comparison with
// three values.
QList<int> sleepOf(VirtualKeyboardProcess *keyboard)
{
    QList<int> values;
    for (const QJsonValue &v : keyboard->dumpState().value(QStringLiteral("sleep")).toArray())
        values << v.toInt();
    return values;
}
} // namespace

// The device page's trigger, switch-type, dead-zone, performance and SnapTap relays against a virtual
// magnetic keyboard.
class TestDevicePageTrigger : public RelayTest
{
    Q_OBJECT
private slots:
    void triggerValuesOfASelectionReachTheKeyboardAndTheStore()
    {
        QVERIFY(openKeyboard(QStringLiteral("Trigger"), 4));
        // Q lies outside the Esc to F2 selection made below. Its values serve as the control that
        // an apply touches selected keys only.
        const QList<int> qBefore = triggerOf(m_keyboard, cellOf(kQ));

        // Nothing selected: a message, nothing sent.
        const int appliesBefore = countReceived(m_keyboard, 0x29, 6, 1);
        // The arguments are the mode, the left and right strength, then the left and right
        // quick-trigger strength. triggerOf() and the stored records are compared in the same
        // order.
        QVERIFY(invoke(m_page, "onMagnetsKeysApplyConfig", Q_ARG(int, 1), Q_ARG(int, 300), Q_ARG(int, 256),
                       Q_ARG(int, 3), Q_ARG(int, 4)));
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Please select one Key first"));

        selectKeys(m_page, kEsc, kF2); // Esc, F1, F2
        // The selection includes both end keys, so Esc to F2 makes three keys.
        QCOMPARE(pictureOf(m_page)->getSelectedKeys().size(), 3);
        QVERIFY(invoke(m_page, "onMagnetsKeysApplyConfig", Q_ARG(int, 1), Q_ARG(int, 300), Q_ARG(int, 256),
                       Q_ARG(int, 3), Q_ARG(int, 4)));
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Operate successful"));
        const QList<int> applied{1, 300, 256, 3, 4};
        for (int code : {kEsc, 58, kF2})
            QTRY_COMPARE_WITH_TIMEOUT(triggerOf(m_keyboard, cellOf(code)), applied, 5000);
        QCOMPARE(triggerOf(m_keyboard, cellOf(kQ)), qBefore);
        // The baseline was taken before the refused apply. An increase of exactly one therefore
        // proves two things: the refused call sent nothing, and the three keys shared a single
        // report.
        QCOMPARE(countReceived(m_keyboard, 0x29, 6, 1), appliesBefore + 1);
        // Without this flag a store that lacks a record for Esc would pass, because the comparison
        // inside the loop would not run.
        bool stored = false;
        for (const axisTriggerKeyData &record : storedTriggers(QStringLiteral("Trigger"), 1)) {
            if (record.keyCode == kEsc) {
                stored = true;
                QCOMPARE((QList<int>{record.selMode, record.strengthNum_L, record.strengthNum_R,
                                     record.strengthNum_QuickTrigger_L, record.strengthNum_QuickTrigger_R}),
                         applied);
            }
        }
        QVERIFY(stored);

        // The stored values sent again, key by key, as choosing the profile sends them: Profile2 and back. Only
        // the reports that apply trigger values are counted (the mode is the selector).
        const auto valuesSent = [this] {
            int sent = 0;
            for (int mode : {0, 1, 12, 13})
                sent += countReceived(m_keyboard, 0x29, 6, mode);
            return sent;
        };
        createProfileFromMenu(m_page);
        // Taken after the new profile exists, so the expected growth is one report for each record
        // stored in Profile2 plus one for each record stored in Profile1.
        const int perKeyBefore = valuesSent();
        chooseProfile(m_page, 2);
        // Esc must be seen to lose the applied values before the switch back. Otherwise the check
        // after the return to Profile1 could pass on values that had never left the keyboard.
        QTRY_VERIFY_WITH_TIMEOUT(triggerOf(m_keyboard, cellOf(kEsc)) != applied, 5000);
        chooseProfile(m_page, 1);
        QTRY_COMPARE_WITH_TIMEOUT(valuesSent(),
                                  perKeyBefore + storedTriggers(QStringLiteral("Trigger"), 2).size() +
                                      storedTriggers(QStringLiteral("Trigger"), 1).size(),
                                  5000);
        for (int code : {kEsc, 58, kF2})
            QTRY_COMPARE_WITH_TIMEOUT(triggerOf(m_keyboard, cellOf(code)), applied, 5000);
        // The apply and the resend carry the same value bytes for Esc.
        const keyboardButCustom *esc = keyOf(kEsc);
        int escReports = 0;
        // Bytes 7 to 28 of a report are a key bitmap: byte 7 + Y holds the keys of position Y, and
        // bit X marks the key. A report for several keys is thus found as well as one for Esc
        // alone.
        for (const QByteArray &report : DevicePageFixture::receivedReports(m_keyboard)) {
            if (uchar(report.at(1)) == 0x29 && report.at(6) == 1 &&
                (report.at(7 + esc->getKeyPointY()) & (1 << esc->getKeyPointX()))) {
                ++escReports;
                // The low bytes of the four values come first, then their high bytes. 300 is
                // 0x012c and 256 is 0x0100, so 300, 256, 3, 4 becomes 2c 00 03 04 followed by 01
                // 01 00 00.
                QCOMPARE(report.mid(29, 8).toHex(' '), QByteArray("2c 00 03 04 01 01 00 00"));
            }
        }
        // One report is the apply to three keys, the other the resend for Esc when Profile1 was
        // chosen again. A report for Esc with another mode in byte 6 is skipped by the filter
        // above.
        QCOMPARE(escReports, 2);

        // Back to the keyboard's own values: once the page has asked it for every key, page, store and
        // keyboard hold its defaults.
        QVERIFY(invoke(m_page, "onMagnetsKeyboardDefaultSensitivity"));
        QStringList lines;
        // Starts at -1, so the final check for 0 can only pass on a number that disagreements()
        // wrote.
        int unknown = -1;
        // The result of the wait is not used. On a timeout the checks below fail with the last
        // disagreements found, cut to twelve so that the message stays readable.
        tovrel::test::waitUntil(
            [&] {
                lines = keyvalues::disagreements(m_keyboard, 1, &unknown);
                return lines.isEmpty() && unknown == 0;
            },
            keyvalues::kReadMs);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
        QCOMPARE(unknown, 0);
        QVERIFY(triggerOf(m_keyboard, cellOf(kEsc)) != applied);
    }

    // A profile chosen while the page asks the keyboard for its defaults waits until they are stored in the
    // profile in use; then the chosen profile's values reach the keyboard, every key, and stay: the later act
    // wins, whenever the answers come.
    void aProfileChosenWhileTheDefaultsAreReadWinsOverThem()
    {
        QVERIFY(openKeyboard(QStringLiteral("DefaultsRead"), 4));
        // Left and right differ in both pairs, so swapped fields would show up as a mismatch.
        const QList<int> profile2{13, 250, 220, 5, 6};
        createProfileFromMenu(m_page);
        chooseProfile(m_page, 2);
        selectKeys(m_page, kEsc, kEsc);
        QVERIFY(invoke(m_page, "onMagnetsKeysApplyConfig", Q_ARG(int, profile2[0]), Q_ARG(int, profile2[1]),
                       Q_ARG(int, profile2[2]), Q_ARG(int, profile2[3]), Q_ARG(int, profile2[4])));
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(m_keyboard, cellOf(kEsc)), profile2, 5000);
        chooseProfile(m_page, 1);
        QTRY_VERIFY_WITH_TIMEOUT(triggerOf(m_keyboard, cellOf(kEsc)) != profile2, 5000);
        // A copy of Profile2's records by key code, taken before the two acts compete. The end of
        // the test compares the store with it to show that reading the defaults changed nothing in
        // Profile2.
        const QMap<int, QList<int>> storedSecond = [] {
            QMap<int, QList<int>> byCode;
            for (const axisTriggerKeyData &r : storedTriggers(QStringLiteral("DefaultsRead"), 2))
                byCode.insert(r.keyCode, {r.selMode, r.strengthNum_L, r.strengthNum_R, r.strengthNum_QuickTrigger_L,
                                          r.strengthNum_QuickTrigger_R});
            return byCode;
        }();
        QCOMPARE(storedSecond.value(kEsc), profile2);

        // Slow answers: the read of the defaults is well under way when Profile2 is chosen.
        QVERIFY(m_keyboard->setAnswerDelay(keyvalues::kSlowAnswerMs));
        // The read counts as under way once ten more key queries than this have arrived. A fixed
        // pause could fall before the read begins or after it ends.
        const int queriesBefore = keyvalues::keyQueries(m_keyboard);
        QString told;
        // Set up before the read is started, so the moment cannot be missed. The notice is copied
        // right after the choice, because a later notice would replace the one that
        // lastNoticeText() returns.
        WhenProbe choose([&] { return keyvalues::keyQueries(m_keyboard) >= queriesBefore + 10; },
                         [&] {
                             chooseProfile(m_page, 2);
                             told = m_page->lastNoticeText();
                         });
        QVERIFY(invoke(m_page, "onMagnetsKeyboardDefaultSensitivity"));
        QTRY_VERIFY_WITH_TIMEOUT(choose.ran(), keyvalues::kReadMs);
        QCOMPARE(told, QStringLiteral("Reading the keyboard's values into Profile1: the page switches to Profile2 "
                                      "once they are stored"));
        // The index changes only when the postponed switch is carried out, so this wait marks the
        // end of the read. The answer delay is lifted after it, not before, to keep the answers
        // slow for the whole read.
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 2, keyvalues::kReadMs);
        QVERIFY(m_keyboard->setAnswerDelay(0));
        // Profile1 holds the keyboard's defaults for every key; the keyboard, the page and Profile2 hold
        // Profile2's values.
        const QList<int> defaults = [] {
            const QList<axisTriggerKeyData> first = storedTriggers(QStringLiteral("DefaultsRead"), 1);
            for (const axisTriggerKeyData &r : first)
                if (r.keyCode == kEsc)
                    return QList<int>{r.selMode, r.strengthNum_L, r.strengthNum_R, r.strengthNum_QuickTrigger_L,
                                      r.strengthNum_QuickTrigger_R};
            return QList<int>{};
        }();
        QVERIFY(!defaults.isEmpty() && defaults != profile2);
        // The virtual keyboard's defaults are expected to be the same for the whole board, so each
        // stored record is compared with the sample taken from Esc.
        for (const axisTriggerKeyData &r : storedTriggers(QStringLiteral("DefaultsRead"), 1))
            QCOMPARE((QList<int>{r.selMode, r.strengthNum_L, r.strengthNum_R, r.strengthNum_QuickTrigger_L,
                                 r.strengthNum_QuickTrigger_R}),
                     defaults);
        QStringList lines;
        int unknown = -1;
        tovrel::test::waitUntil(
            [&] {
                lines = keyvalues::disagreements(m_keyboard, 2, &unknown);
                return lines.isEmpty() && unknown == 0;
            },
            keyvalues::kReadMs);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
        QCOMPARE(unknown, 0);
        QCOMPARE(triggerOf(m_keyboard, cellOf(kEsc)), profile2);
        // A key that is not in the earlier copy yields an empty list from value(), so a record
        // added to Profile2 in the meantime fails here too.
        for (const axisTriggerKeyData &r : storedTriggers(QStringLiteral("DefaultsRead"), 2))
            QCOMPARE((QList<int>{r.selMode, r.strengthNum_L, r.strengthNum_R, r.strengthNum_QuickTrigger_L,
                                 r.strengthNum_QuickTrigger_R}),
                     storedSecond.value(r.keyCode));
    }

    void liveTravelFollowsTheSelectionWhileTracking()
    {
        QVERIFY(openKeyboard(QStringLiteral("Tracking"), 4));
        selectKeys(m_page, kEsc, kEsc);
        const keyboardButCustom *esc = keyOf(kEsc);
        // The keyboard reports tracked keys as 22 bytes, one for each Y, with bit X set for a
        // tracked key. A key at X 2 and Y 5, for example, gives 0x04 in byte 5.
        QByteArray expected(22, '\0');
        expected[esc->getKeyPointY()] = char(1 << esc->getKeyPointX());
        QVERIFY(invoke(m_page, "onIntensityTrackingListenStatus", Q_ARG(bool, true)));
        QTRY_COMPARE_WITH_TIMEOUT(stateBytes(m_keyboard, "trackedKeys"), expected, 5000);
        QVERIFY(invoke(m_page, "onIntensityTrackingListenStatus", Q_ARG(bool, false)));
        QTRY_COMPARE_WITH_TIMEOUT(stateBytes(m_keyboard, "trackedKeys"), QByteArray(22, '\0'), 5000);

        // On the dead-zone tab switching tracking on sends nothing.
        QVERIFY(invoke(m_page, "onTriggerSettingPage_CurrFunction", Q_ARG(int, 4)));
        const int before = countReceived(m_keyboard, 0x29, 6, 2);
        QVERIFY(invoke(m_page, "onIntensityTrackingListenStatus", Q_ARG(bool, true)));
        // The anti-shake value serves as a marker. It is sent after tracking was switched on, so
        // once the keyboard shows 3, a tracking report sent earlier would have been counted. This
        // makes the unchanged count conclusive without a fixed pause.
        QVERIFY(invoke(m_page, "onKeyAntiShakeCurrentNum", Q_ARG(int, 3)));
        QTRY_COMPARE_WITH_TIMEOUT(m_keyboard->dumpState().value(QStringLiteral("antiShake")).toInt(), 3, 5000);
        QCOMPARE(DDataManager::instance()->getKeyAntiShakeNum(), 3);
        QCOMPARE(countReceived(m_keyboard, 0x29, 6, 2), before);
    }

    void switchTypesAndDeadZonesRoundTrip()
    {
        QVERIFY(openKeyboard(QStringLiteral("Switches"), 4));
        DDataManager *hub = DDataManager::instance();
        // Type 3 must be among the types this keyboard offers. If it were not, the change below
        // would be turned down just like type 99.
        QVERIFY(hub->getAxialTypeIdList().contains(3));
        const int cell = cellOf(kEsc);

        // Nothing selected, or a type the keyboard does not have: nothing is sent.
        hub->emitMagneticSwitchKeysAxialType(3, 0);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Please select one Key first"));
        selectKeys(m_page, kEsc, kEsc);
        hub->emitMagneticSwitchKeysAxialType(99, 0);
        QCOMPARE(countReceived(m_keyboard, 0x91, 2, 1), 0);

        hub->emitMagneticSwitchKeysAxialType(3, 0);
        // The page's own key object has the new type as soon as the signal returns, so this is
        // compared directly. The keyboard's copy follows later and is polled.
        QCOMPARE(keyOf(kEsc)->getAxialType(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(stateBytes(m_keyboard, "switchTypes").at(cell), char(3), 5000);
        QVERIFY(invoke(m_page, "onDeadZoneNumHaveChanged_TopOrBottom", Q_ARG(int, 2), Q_ARG(int, 8)));
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Operate successful"));
        // The dead-zone table has two bytes for each cell, top first and bottom second. Cell c
        // therefore starts at byte 2 * c, and 2 and 8 read as 02 08.
        QTRY_COMPARE_WITH_TIMEOUT(stateBytes(m_keyboard, "deadZones").mid(2 * cell, 2), QByteArray("\x02\x08", 2), 5000);
        // Out of range: refused here, never sent to be refused by the keyboard.
        QVERIFY(invoke(m_page, "onDeadZoneNumHaveChanged_TopOrBottom", Q_ARG(int, 11), Q_ARG(int, 0)));
        QCOMPARE(keyOf(kEsc)->getDeadZoneTop(), 2);
        const QByteArray zones = stateBytes(m_keyboard, "deadZones");

        // A new page reads both tables back from the keyboard.
        m_fixture->closePage();
        m_page = m_fixture->startPage();
        QVERIFY(linkOf(m_page));
        // The keys of the new page may not exist yet on the first attempts, so a null key counts
        // as -1 and the wait goes on.
        QTRY_COMPARE_WITH_TIMEOUT(keyOf(kEsc) ? keyOf(kEsc)->getAxialType() : -1, 3, 5000);
        QCOMPARE(keyOf(kEsc)->getDeadZoneTop(), 2);
        QCOMPARE(keyOf(kEsc)->getDeadZoneBottom(), 8);
        QCOMPARE(stateBytes(m_keyboard, "deadZones"), zones);
    }

    // The whole first row of the answers is nonsense: it is left unset, and each answer costs the log one
    // line, not one per cell.
    void unknownSwitchTypesAndDeadZonesFromTheKeyboardAreNotTaken()
    {
        // One type byte for each of 132 cells, and two zone bytes each, which makes 264. Only
        // cells 0 to 21 get the bad values; the rest keep type 2 and zones of 5, so the test can
        // show that good cells in the same answer are still taken.
        QByteArray types(132, '\x02');
        QByteArray zones(264, '\x05');
        for (int cell = 0; cell < 22; ++cell) {
            types[cell] = 99;
            zones[2 * cell] = 12;
            zones[2 * cell + 1] = 3;
        }
        const QString state = QStringLiteral("{\"switchTypes\": \"%1\", \"deadZones\": \"%2\"}")
                                  .arg(QString::fromLatin1(types.toHex()), QString::fromLatin1(zones.toHex()));
        m_keyboard = m_fixture->startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Damaged"), false, state);
        QVERIFY(m_keyboard);
        // The list is static because a message handler is a plain function pointer, so the lambda
        // cannot capture a local. It is cleared in case the test runs more than once in a process.
        static QStringList answerLines;
        answerLines.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &line) {
                if (line.startsWith(QLatin1String("Switch types")) ||
                    line.startsWith(QLatin1String("Dead zones")))
                    answerLines << line;
            });
        m_page = m_fixture->startPage();
        // The former handler is put back before the first check. A failing check returns from the
        // function and would otherwise leave this handler installed for the tests that follow.
        qInstallMessageHandler(previous);
        QCOMPARE(answerLines.size(), 2);
        // The line on switch types comes first, the one on dead zones last. Both name the first
        // bad cell together with the value found there.
        QVERIFY2(answerLines.first().contains(QLatin1String("cell 0 type 99")),
                 qPrintable(answerLines.first()));
        QVERIFY2(answerLines.last().contains(QLatin1String("cell 0 zones 12 3")),
                 qPrintable(answerLines.last()));
        QVERIFY(keyOf(kEsc) && keyOf(kQ));
        // Confirms that Esc lies in the damaged row, so the unset type of -1 and the zone of 0
        // below come from the refusal. Q lies outside that row and shows the values that were
        // taken.
        QCOMPARE(cellOf(kEsc), 0);
        QCOMPARE(keyOf(kEsc)->getAxialType(), -1);
        QCOMPARE(keyOf(kEsc)->getDeadZoneTop(), 0);
        QCOMPARE(keyOf(kQ)->getAxialType(), 2);
        QCOMPARE(keyOf(kQ)->getDeadZoneBottom(), 5);
    }

    // A negative storedMinutes marks a row that must be refused. The rows sit on the limits: equal
    // times pass and one second more of light does not; 300 seconds pass and 299 do not. 70000 is
    // above 65535, the most that two bytes can carry.
    void sleepTimesAreCheckedSetStoredAndReadBack_data()
    {
        QTest::addColumn<int>("light");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("storedMinutes");
        QTest::newRow("accepted") << 300 << 600 << "Sleep time has been set" << 10;
        QTest::newRow("equal") << 300 << 300 << "Sleep time has been set" << 5;
        QTest::newRow("not a whole number of minutes") << 120 << 330 << "Sleep time has been set" << 5;
        QTest::newRow("light longer") << 301 << 300
                                      << "The time when the light enters sleep cannot be longer than the keyboard enters sleep"
                                      << -1;
        QTest::newRow("keyboard too short") << 299 << 299 << "Keyboard enters sleep time is too short" << -1;
        QTest::newRow("beyond 16 bits") << 600 << 70000 << "Sleep time set failed" << -1;
    }

    void sleepTimesAreCheckedSetStoredAndReadBack()
    {
        QFETCH(int, light);
        QFETCH(int, keyboard);
        QFETCH(QString, message);
        QFETCH(int, storedMinutes);
        QVERIFY(openKeyboard(QStringLiteral("Sleep"), 4));
        const QList<int> before = sleepOf(m_keyboard);
        const intoSleepTimeInfo storedBefore = storedSleepTimes();
        QVERIFY(invoke(m_page, "onLightAndKeyboardSleepTime", Q_ARG(int, light), Q_ARG(int, keyboard), Q_ARG(int, 1)));
        // The acknowledgement is awaited from the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(m_page->lastNoticeText(), message, kSleepAnswerMs);
        // A refused row must leave both sides as they were: the keyboard's values and the store's.
        if (storedMinutes < 0) {
            QCOMPARE(sleepOf(m_keyboard), before);
            QCOMPARE(storedSleepTimes().lightSleepSeconds, storedBefore.lightSleepSeconds);
            QCOMPARE(storedSleepTimes().keyboardSleepSeconds, storedBefore.keyboardSleepSeconds);
            return;
        }
        QCOMPARE(sleepOf(m_keyboard), (QList<int>{light, keyboard, 1}));
        // Later reports overwrite earlier ones, so this ends as the last sleep report. It stays
        // empty if none was sent, and the comparison then fails.
        QByteArray sent;
        for (const QByteArray &report : DevicePageFixture::receivedReports(m_keyboard)) {
            if (uchar(report.at(1)) == 0x13 && report.at(2) == 1)
                sent = report;
        }
        // Unlike the trigger values, these go high byte first. 300 and 600 seconds are 0x012c and
        // 0x0258, so the bytes before the closing 01 are 01 2c 02 58.
        QCOMPARE(sent.left(14).toHex(' '), QStringLiteral("01 13 01 00 00 01 00 00 00 %1 %2 %3 %4 01")
                                               .arg(light >> 8, 2, 16, QLatin1Char('0'))
                                               .arg(light & 0xFF, 2, 16, QLatin1Char('0'))
                                               .arg(keyboard >> 8, 2, 16, QLatin1Char('0'))
                                               .arg(keyboard & 0xFF, 2, 16, QLatin1Char('0'))
                                               .toLatin1());
        QCOMPARE(storedSleepTimes().lightSleepSeconds, light);
        QCOMPARE(storedSleepTimes().keyboardSleepSeconds, keyboard);
        QCOMPARE(DDataManager::instance()->isProhibitSleep(), 1);

        // Read back from the keyboard: the store keeps seconds and minutes as before.
        char path[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getXmlProfilePath(path);
        // The stored times are set to zero first. Otherwise the values saved by the set above
        // would satisfy the wait before the keyboard had answered.
        QVERIFY(CTovrelXML_SetProFileIntoSleepTimeInfo(path, "1", 0, 0));
        linkOf(m_page)->checkSleepTime();
        QTRY_COMPARE_WITH_TIMEOUT(storedSleepTimes().lightSleepSeconds, light, 5000);
        QCOMPARE(storedSleepTimes().keyboardSleepSeconds, keyboard);
    }

    void aMissingSleepAcknowledgementStoresNothing()
    {
        QVERIFY(openKeyboard(QStringLiteral("NoAck"), 4));
        const intoSleepTimeInfo storedBefore = storedSleepTimes();
        // Dropped only after the keyboard is open, so that the lost answer is the acknowledgement
        // and not one that the start of the page needs.
        QVERIFY(m_keyboard->dropAnswers(1));
        QVERIFY(invoke(m_page, "onLightAndKeyboardSleepTime", Q_ARG(int, 600), Q_ARG(int, 1800), Q_ARG(int, 0)));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->lastNoticeText(), QStringLiteral("Sleep time set failed"), kSleepAnswerMs);
        QCOMPARE(storedSleepTimes().keyboardSleepSeconds, storedBefore.keyboardSleepSeconds);
        // Guards the comparison above: if 1800 had been stored from the start, an unchanged store
        // would prove nothing.
        QVERIFY(storedBefore.keyboardSleepSeconds != 1800);
        // The keyboard took the values all the same.
        QCOMPARE(sleepOf(m_keyboard), (QList<int>{600, 1800, 0}));
    }

    void snapTapStatusIsSwitchedAndQueried()
    {
        QVERIFY(openKeyboard(QStringLiteral("SnapTap"), 4));
        DDataManager *hub = DDataManager::instance();
        // The spy must exist before the first query, or the answer could arrive unrecorded.
        QSignalSpy answers(hub, &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo);
        hub->emitSetSnaptapBindingKeyStatus(1);
        QTRY_VERIFY_WITH_TIMEOUT(m_keyboard->dumpState().value(QStringLiteral("snapTapOn")).toBool(), 5000);
        hub->emitQuerySnaptapBindingKeyStatus();
        QVERIFY(answers.wait(5000));
        QCOMPARE(answers.last().at(0).toInt(), 1);
        // Off and query are sent back to back without a wait. The second answer must already say
        // 0, which shows that the two are handled in the order they were emitted.
        hub->emitSetSnaptapBindingKeyStatus(0);
        hub->emitQuerySnaptapBindingKeyStatus();
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 5000);
        QCOMPARE(answers.last().at(0).toInt(), 0);
        QVERIFY(!m_keyboard->dumpState().value(QStringLiteral("snapTapOn")).toBool());
    }
};

// The moc include has to follow the class, because a Q_OBJECT class in a .cpp file needs its
// generated code in the same translation unit.
TOVREL_TEST_MAIN(TestDevicePageTrigger)
#include "tst_devicepagetrigger.moc"
