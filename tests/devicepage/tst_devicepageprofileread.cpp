#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "testmain.h"
#include "wait.h"

#include "ui/mainwidget/devicePage/dprofilestore.h"

#include <QtTest>
#include <memory>

// A profile chosen while the keyboard's own values are read: they are stored in the profile the read began in
// before another profile's values reach the keyboard, and that profile gives them back when it is chosen
// again. The box goes on showing the profile in use, and the user is told which profile waits. The TK104 is
// shown when the TK75HE is opened from its row; the TK75HE's keys differ in every field and its answers come
// slower than half their bound.
using namespace keyvalues;

namespace {
const QString kWaits = QStringLiteral(
    "Reading the keyboard's values into Profile1: the page switches to Profile2 once they are stored");
const QString kDropped = QStringLiteral("The choice of Profile2 was given up");

// What a new profile holds for every key.
const QList<int> kNewProfile{0, 200, 200, 1, 1};

// The keyboard holds its own values, Profile1 is in use and holds them too, the page shows them, Profile2
// holds what a new profile holds; and the same after the program starts again.
void verifyOwnValuesKept(DevicePageFixture &fixture, VirtualKeyboardProcess *keyboard, int shift)
{
    for (const bool restarted : {false, true}) {
        if (restarted)
            QVERIFY(startedAgain(fixture, keyboard));
        QCOMPARE(DDataManager::instance()->getProfileIndex(), 1);
        const QStringList lines = settledDisagreements(keyboard, 1);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
        int unknown = -1;
        disagreements(keyboard, 1, &unknown);
        QCOMPARE(unknown, 0);
        const QStringList changed = notOwn(keyboard, shift);
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 differ from the keyboard's own: %2")
                                                   .arg(changed.size())
                                                   .arg(changed.mid(0, 12).join(QStringLiteral("; ")))));
        const QMap<int, QList<int>> second = storedRecords(2);
        QCOMPARE(second.size(), keysWithCodes().size());
        for (auto it = second.cbegin(); it != second.cend(); ++it)
            QVERIFY2(
                it.value() == kNewProfile,
                qPrintable(QStringLiteral("Profile2 cell %1: %2").arg(it.key()).arg(listText(it.value()))));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
}
} // namespace

class TestDevicePageProfileRead : public QObject
{
    Q_OBJECT
private slots:
    // During the read: Profile2 chosen (on the first opening created first), then Profile1 again, during the
    // read or once Profile2 was taken. On a later opening the keyboard comes back with values other than
    // those Profile1 kept from the first: it was set elsewhere meanwhile.
    void ownValuesOutlastAProfileChosenDuringTheRead_data()
    {
        QTest::addColumn<bool>("later");
        QTest::addColumn<bool>("taken");
        QTest::newRow("first opening, left during the read") << false << false;
        QTest::newRow("first opening, left once it was taken") << false << true;
        QTest::newRow("later opening, left during the read") << true << false;
        QTest::newRow("later opening, left once it was taken") << true << true;
    }

    void ownValuesOutlastAProfileChosenDuringTheRead()
    {
        QFETCH(bool, later);
        QFETCH(bool, taken);
        DevicePageFixture fixture;
        // A data folder of its own for each row: the stores stay from one row to the next.
        const QString tag = QStringLiteral("Own%1%2").arg(later ? 'L' : 'F').arg(taken ? 'T' : 'D');
        VirtualKeyboardProcess *shown =
            fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Shown"));
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), tag, false, everyFieldState());
        QVERIFY(shown && keyboard);
        int shift = 0;
        if (later) {
            fixture.startPage();
            QVERIFY(shownFromItsRow(fixture, keyboard));
            createProfileFromMenu(fixture.page());
            QCOMPARE(DProfileStore(profileFile()).numbers(), (QList<int>{1, 2}));
            fixture.closePage();
            QVERIFY(keyboard->stop());
            shift = 1;
            keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), tag, false, everyFieldState(shift));
            QVERIFY(keyboard);
        }
        DDevicePage *page = fixture.startPage();
        QVERIFY(shownFromItsRow(fixture, shown));
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        // Opened first from its row: nothing asked it before.
        const int queriesBefore = keyQueries(keyboard);
        QCOMPARE(queriesBefore, 0);
        const auto reading = [&](int asked) {
            return page->isOpeningKeyboard() && page->currentHidPath() == keyboard->devicePath() &&
                   keyOf(kQ) && keyQueries(keyboard) >= queriesBefore + asked;
        };
        QString toldOnChoice;
        QString boxOnChoice;
        WhenProbe choose(
            [&] { return reading(10); },
            [&] {
                if (!later)
                    createProfileFromMenu(page);
                chooseProfile(page, 2);
                toldOnChoice = page->lastNoticeText();
                boxOnChoice =
                    page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"))->currentText();
            });
        // Profile1 again twenty keys later (or at once when the read is over already).
        std::unique_ptr<WhenProbe> back;
        bool backDuringRead = false;
        if (!taken)
            back = std::make_unique<WhenProbe>(
                [&] { return choose.ran() && (reading(30) || !page->isOpeningKeyboard()); },
                [&] {
                    backDuringRead = page->isOpeningKeyboard();
                    chooseProfile(page, 1);
                });
        QTest::mouseClick(DevicePageFixture::rowOf(page, keyboard), Qt::LeftButton);
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(choose.ran());
        QString toldOnReturn;
        if (taken) {
            // Profile2 is taken once the keyboard's values are stored, and its values go to the keyboard.
            QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 2, kReadMs);
            QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kQ)), kNewProfile, kReadMs);
            chooseProfile(page, 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(back->ran(), kReadMs);
            toldOnReturn = page->lastNoticeText();
        }
        verifyOwnValuesKept(fixture, keyboard, shift);
        if (QTest::currentTestFailed())
            return;
        // The box went on showing the profile in use; the user was told that the choice waits, and that
        // picking Profile1 again gave it up.
        QCOMPARE(boxOnChoice, QStringLiteral("Profile1"));
        QCOMPARE(toldOnChoice, kWaits);
        if (!taken) {
            QVERIFY2(backDuringRead, "the read was over before Profile1 was chosen again");
            QCOMPARE(toldOnReturn, kDropped);
        }
    }

    // A keyboard that stops answering holds a change of the profile up for one question, not for every key
    // still to be asked: the read ends there, Profile1 keeps what the keyboard told, and Profile2 is taken.
    // Back on Profile1, the keys it kept get their own values back; the keys the keyboard never told cannot.
    void aKeyboardThatStopsAnsweringHoldsTheChangeUpForOneQuestion()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *shown =
            fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Shown"));
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(
            QStringLiteral("TK75HE"), QStringLiteral("Silent"), false, everyFieldState());
        QVERIFY(shown && keyboard);
        DDevicePage *page = fixture.startPage();
        QVERIFY(shownFromItsRow(fixture, shown));
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        const int queriesBefore = keyQueries(keyboard);
        int queriesAtChoice = -1;
        WhenProbe choose(
            [&] {
                return page->isOpeningKeyboard() && page->currentHidPath() == keyboard->devicePath() &&
                       keyOf(kQ) && keyQueries(keyboard) >= queriesBefore + 20;
            },
            [&] {
                createProfileFromMenu(page);
                QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers off")));
                chooseProfile(page, 2);
                queriesAtChoice = keyQueries(keyboard);
            });
        QTest::mouseClick(DevicePageFixture::rowOf(page, keyboard), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 2, kReadMs);
        QVERIFY(choose.ran());
        const int askedAfter = keyQueries(keyboard) - queriesAtChoice;
        QVERIFY2(askedAfter <= 2,
                 qPrintable(QStringLiteral("%1 keys asked after the change").arg(askedAfter)));
        const QMap<int, QList<int>> kept = storedRecords(1);
        QVERIFY2(kept.size() >= 10 && kept.size() < keysWithCodes().size(),
                 qPrintable(QString::number(kept.size())));
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            QCOMPARE(it.value(), ownTrigger(it.key()));
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kQ)), kNewProfile, kReadMs);
        QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));

        chooseProfile(page, 1);
        QStringList lines;
        tovrel::test::waitUntil(
            [&] {
                lines = notOwnTriggers(keyboard->dumpState(), kept.keys());
                return lines.isEmpty();
            },
            kReadMs);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageProfileRead)
#include "tst_devicepageprofileread.moc"
