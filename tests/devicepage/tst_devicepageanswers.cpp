#include "devicepagefixture.h"
#include "relaysupport.h"
#include "testmain.h"
#include "wait.h"

#include "app/ddatamanager.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"
#include "ui/widgets/custombutton.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <list>

// What a keyboard answers is kept only in the world it was asked in: a value the user set after the question
// stays the user's, a reset ends whole before another profile chosen meanwhile is taken, and a download
// held for a keyboard that was not opened is told as that keyboard's. The keyboard answers slowly, as one
// behind a busy hub does, so that the user acts between a question and its answer.
using namespace relaytest;
using tovrel::test::VirtualKeyboardProcess;
namespace p = tovrel::protocol;

namespace {
// Every key of the keyboard holds this press and release travel; the program's own default is 200.
constexpr int kHeld = 210;
// Well inside the 250 ms a keyboard has for each answer, also on a busy machine.
constexpr int kAnswerDelayMs = 60;
// An opening while the keyboard answers no key question: each question waits out its bound.
constexpr int kSilentOpeningMs = 180000;

QString stateWithTravel(int travel)
{
    QJsonArray cells;
    for (int cell = 0; cell < p::kCells; ++cell)
        cells.append(QJsonArray{0, travel, travel, 5, 5});
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("triggers"), cells}}).toJson());
}

int cellOfKey(const keyboardButCustom *key)
{
    return key->getKeyPointX() * p::kColumns + key->getKeyPointY();
}

// The one-key queries (0x29 selector 5) the keyboard received for a cell, and for any cell.
int queriesOf(VirtualKeyboardProcess *keyboard, int cell)
{
    int count = 0;
    for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard)) {
        if (uchar(report.at(p::kCommandByte)) == p::out::Trigger &&
            uchar(report.at(p::trigger::Selector)) == p::trigger::KeyQuery &&
            (cell < 0 || uchar(report.at(p::trigger::Row)) * p::kColumns + uchar(report.at(p::trigger::Column)) == cell))
            ++count;
    }
    return count;
}

// The keyboard resets (0x13 with its reset flag) it received.
int resetsReceived(VirtualKeyboardProcess *keyboard)
{
    int count = 0;
    for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard)) {
        if (uchar(report.at(p::kCommandByte)) == p::out::Device &&
            uchar(report.at(p::kSubCommandByte)) == p::device::ResetOrLocks && report.at(p::device::ResetFlag) == 1)
            ++count;
    }
    return count;
}

} // namespace

class TestDevicePageAnswers : public QObject
{
    Q_OBJECT
private:
    // The trigger page chosen as the user does, the key clicked on it and its travel raised with the "+" of
    // the travel entry three times; returns the press travel the keyboard holds once it took the change and
    // the key shows it. A key the keyboard has not told yet gets the change on top of its answer.
    static int raiseTravelOnTheTriggerPage(DDevicePage *page, VirtualKeyboardProcess *keyboard, int keyCode)
    {
        auto *tab = page->findChild<CustomButton *>(QStringLiteral("toolButton_TriggerSetting"));
        if (!tab || !tab->isVisibleTo(page) || !tab->isEnabled()) {
            qWarning() << "the trigger page cannot be chosen";
            return -1;
        }
        tab->click();
        clickKey(page, keyCode);
        auto *entry = page->findChild<QWidget *>(QStringLiteral("widget_TriggerTravel"));
        auto *plus = entry ? entry->findChild<QPushButton *>(QStringLiteral("rightBut")) : nullptr;
        if (!plus || !plus->isVisibleTo(page)) {
            qWarning() << "the travel entry is not shown";
            return -1;
        }
        // The entry takes a change once the page knows the key's values: the click asked the keyboard for them.
        if (!tovrel::test::waitUntil([plus] { return plus->isEnabled(); }, DevicePageFixture::OpenTimeoutMs)) {
            qWarning() << "the travel entry never took a change; the key shows" << keyOf(keyCode)->getTriggerTravel();
            return -1;
        }
        const auto applies = [keyboard] {
            int count = 0;
            for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard)) {
                const int selector = uchar(report.at(p::trigger::Selector));
                count += uchar(report.at(p::kCommandByte)) == p::out::Trigger &&
                         (selector == 0 || selector == 1 || selector == 12 || selector == 13);
            }
            return count;
        };
        const int appliesBefore = applies();
        for (int i = 0; i < 3; ++i)
            plus->click();
        const auto taken = [&] {
            return applies() > appliesBefore && keyOf(keyCode)->isTravelKnown() &&
                   triggerOf(keyboard, cellOf(keyCode)).value(1) == keyOf(keyCode)->getTriggerTravel();
        };
        if (!tovrel::test::waitUntil(taken, DevicePageFixture::OpenTimeoutMs)) {
            qWarning() << "the keyboard got" << applies() - appliesBefore << "changes and holds"
                       << triggerOf(keyboard, cellOf(keyCode)) << "; the key shows" << keyOf(keyCode)->getTriggerTravel();
            return -1;
        }
        return triggerOf(keyboard, cellOf(keyCode)).value(1);
    }

private slots:
    // A trigger travel the user raises while the keyboard's values are read back keeps the user's value on
    // the page, in the store and at the keyboard, also after the next start; what the keyboard answered for
    // the keys asked before stays kept. The same for the opening's read, the reset's and the read that asks
    // again for keys the keyboard did not answer.
    void aTravelRaisedDuringAReadIsKept_data()
    {
        QTest::addColumn<QString>("read");
        QTest::newRow("the opening's read") << "opening";
        QTest::newRow("the reset's read") << "reset";
        QTest::newRow("the read that asks again") << "asked again";
    }

    void aTravelRaisedDuringAReadIsKept()
    {
        QFETCH(QString, read);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"),
                                                                 QStringLiteral("Raised"), false, stateWithTravel(kHeld));
        QVERIFY(keyboard);
        int raised = -1;
        int changed = -1; // the key code of the key raised
        int heldBefore = -1;
        // The keys the read asked before the change, by cell.
        QList<int> askedBefore;
        const auto noteAskedBefore = [&] {
            for (keyboardButCustom *key : keysWithCodes()) {
                if (key->getKeyCode() != changed && queriesOf(keyboard, cellOfKey(key)) > 0)
                    askedBefore << key->getKeyCode();
            }
        };
        DDevicePage *page = nullptr;
        if (read == QLatin1String("opening")) {
            // Q is asked about a third of the way through; the page is the first the keyboard ever had.
            changed = kQ;
            QVERIFY(keyboard->setAnswerDelay(kAnswerDelayMs));
            std::unique_ptr<WhenProbe> probe;
            QTimer::singleShot(0, [&] {
                probe = std::make_unique<WhenProbe>(
                    [&] { return fixture.page() && keyOf(kQ) && queriesOf(keyboard, cellOf(kQ)) > 0; },
                    [&] {
                        heldBefore = triggerOf(keyboard, cellOf(kQ)).value(1);
                        noteAskedBefore();
                        raised = raiseTravelOnTheTriggerPage(fixture.page(), keyboard, kQ);
                    });
            });
            page = fixture.startPage();
            QVERIFY(probe && probe->ran());
            QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
        } else {
            page = fixture.startPage();
            QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
            if (read == QLatin1String("reset")) {
                changed = kQ;
                QVERIFY(keyboard->setAnswerDelay(kAnswerDelayMs));
                const int queriesBefore = queriesOf(keyboard, cellOf(kQ));
                WhenProbe probe([&] { return queriesOf(keyboard, cellOf(kQ)) > queriesBefore; },
                                [&] {
                                    heldBefore = triggerOf(keyboard, cellOf(kQ)).value(1);
                                    raised = raiseTravelOnTheTriggerPage(page, keyboard, kQ);
                                });
                auto *reset = page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"));
                reset->click();
                QVERIFY(answerOpenQuestion(QStringLiteral("Yes")));
                QTRY_VERIFY_WITH_TIMEOUT(probe.ran() && reset->isEnabled(), DevicePageFixture::OpenTimeoutMs);
                // The reset's defaults were read back for the keys asked before the change.
                for (keyboardButCustom *key : keysWithCodes()) {
                    if (key->getKeyCode() != kQ && key->getKeyPointX() < keyOf(kQ)->getKeyPointX())
                        askedBefore << key->getKeyCode();
                }
            } else {
                // The keys go unanswered while the page opens the keyboard (one that answers again during the
                // read is asked at once for them); then the trigger page asks for them again.
                changed = keysWithCodes().first()->getKeyCode();
                fixture.closePage();
                QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers off")));
                page = fixture.startPage();
                QVERIFY(tovrel::test::waitUntil(
                    [&] {
                        return !page->isOpeningKeyboard() && page->currentHidPath() == keyboard->devicePath();
                    },
                    kSilentOpeningMs));
                QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));
                QVERIFY(!keyOf(changed)->isTravelKnown());
                QVERIFY(keyboard->setAnswerDelay(kAnswerDelayMs));
                const int queriesOfChanged = queriesOf(keyboard, cellOf(changed));
                WhenProbe probe([&] { return queriesOf(keyboard, cellOf(changed)) > queriesOfChanged; },
                                [&] {
                                    heldBefore = triggerOf(keyboard, cellOf(changed)).value(1);
                                    raised = raiseTravelOnTheTriggerPage(page, keyboard, changed);
                                });
                QVERIFY(invoke(page, "onCurIndexChangedMainPage", Q_ARG(int, 4)));
                QTRY_VERIFY_WITH_TIMEOUT(probe.ran(), DevicePageFixture::OpenTimeoutMs);
                const QList<keyboardButCustom *> keys = keysWithCodes();
                QTRY_VERIFY_WITH_TIMEOUT(
                    std::all_of(keys.cbegin(), keys.cend(), [](keyboardButCustom *key) { return key->isTravelKnown(); }),
                    DevicePageFixture::OpenTimeoutMs);
            }
        }
        // The keyboard held the value the read was to find when the key was asked: the reset's defaults, or
        // its own.
        const int expectedOthers = read == QLatin1String("reset") ? 200 : kHeld;
        QCOMPARE(heldBefore, expectedOthers);
        QVERIFY2(raised > 0 && raised != kHeld, qPrintable(QString::number(raised)));
        const int cell = cellOf(changed);
        QCOMPARE(triggerOf(keyboard, cell).value(1), raised);
        QCOMPARE(keyOf(changed)->getTriggerTravel(), raised);
        QVERIFY(keyOf(changed)->isTravelKnown());
        QCOMPARE(storedTravel(1, changed), raised);
        // Answers asked before the change are kept for their own keys.
        if (read != QLatin1String("asked again")) {
            QVERIFY(!askedBefore.isEmpty());
            QCOMPARE(storedTravel(1, askedBefore.first()), expectedOthers);
            QCOMPARE(keyOf(askedBefore.first())->getTriggerTravel(), expectedOthers);
        }

        // The next start reads the keyboard again: the user's value is what it holds.
        fixture.closePage();
        QVERIFY(keyboard->setAnswerDelay(0));
        page = fixture.startPage();
        QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
        QCOMPARE(keyOf(changed)->getTriggerTravel(), raised);
        QCOMPARE(storedTravel(1, changed), raised);
        QCOMPARE(triggerOf(keyboard, cell).value(1), raised);
    }

    // A reset of Profile2 during whose read Profile1 is chosen ends whole before Profile1 is taken: Profile2
    // holds the whole reset (no key function, the keyboard's defaults), Profile1 keeps its key functions and
    // values, the keyboard is told to reset once, and the user is told that Profile1 waits for the reset.
    void aProfileChosenDuringAResetIsTakenOnceItIsOver()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("ResetOwn"), false, stateWithTravel(kHeld));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
        QVERIFY(invoke(page, "onProfileCreate"));
        char path[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getXmlProfilePath(path);
        const QByteArray profiles(path);
        const auto keyFunctions = [&profiles](const char *profile) {
            std::list<std::string> codes;
            CTovrelXML_ProFileKeyInfoSelectAll(profiles.constData(), profile, &codes);
            return int(codes.size());
        };
        // F1 gives Q in each profile, Esc gives A in the second.
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(profiles.constData(), "1", "58", "F1", "0", "1", "1", "20"));
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(profiles.constData(), "2", "58", "F1", "0", "1", "1", "20"));
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(profiles.constData(), "2", "41", "Esc", "0", "1", "1", "4"));
        const int firstFunctions = keyFunctions("1");
        const int secondFunctions = keyFunctions("2");
        QVERIFY(firstFunctions >= 1 && secondFunctions >= 2);
        chooseProfile(page, 2);
        const int firstTravel = storedTravel(1, kW);

        QVERIFY(keyboard->setAnswerDelay(kAnswerDelayMs));
        const int queriesBefore = queriesOf(keyboard, -1);
        int resetsBefore = -1;
        QString toldOnChoice;
        WhenProbe probe([&] { return queriesOf(keyboard, -1) > queriesBefore + 3; },
                        [&] {
                            resetsBefore = resetsReceived(keyboard);
                            chooseProfile(page, 1);
                            toldOnChoice = page->lastNoticeText();
                        });
        auto *reset = page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"));
        reset->click();
        QVERIFY(answerOpenQuestion(QStringLiteral("Yes")));
        QTRY_VERIFY_WITH_TIMEOUT(probe.ran() && reset->isEnabled(), DevicePageFixture::OpenTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 1,
                                  DevicePageFixture::OpenTimeoutMs);
        QCOMPARE(toldOnChoice,
                 QStringLiteral("Reading the keyboard's values into Profile2: the page switches to "
                                "Profile1 once they are stored"));
        QCOMPARE(keyFunctions("1"), firstFunctions);
        QCOMPARE(keyFunctions("2"), 0);
        // The reset's report reaches the keyboard through its link's queue.
        QTRY_COMPARE_WITH_TIMEOUT(resetsReceived(keyboard), resetsBefore + 1,
                                  DevicePageFixture::OpenTimeoutMs);
        QCOMPARE(storedTravel(1, kW), firstTravel);
        QCOMPARE(storedTravel(2, kW), 200);
        // The keyboard holds the profile in use's values.
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kW)).value(1), firstTravel, DevicePageFixture::OpenTimeoutMs);
    }

    // A download pressed while a keyboard is opened waits for it; another keyboard chosen meanwhile drops the
    // opening, and the download is told as the first keyboard's, not as a failure of the one shown now.
    void aDownloadHeldForAKeyboardNotOpenedIsToldAsItsOwn()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *plain = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Shown"));
        VirtualKeyboardProcess *slow = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Held"));
        QVERIFY(plain && slow);
        DDevicePage *page = fixture.startPage();
        if (page->currentHidPath() != plain->devicePath()) {
            QTest::mouseClick(DevicePageFixture::rowOf(page, plain), Qt::LeftButton);
            QVERIFY(DevicePageFixture::waitUntilOpened(page, plain->devicePath()));
        }
        QVERIFY(slow->commandOk(QStringLiteral("key-query-answers off")));
        QSignalSpy results(page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        const int queriesBefore = queriesOf(slow, -1);
        const int tablesToPlain = countReceived(plain, p::out::KeyTable);
        WhenProbe probe([&] { return page->isOpeningKeyboard() && queriesOf(slow, -1) > queriesBefore; },
                        [&] {
                            QVERIFY(invoke(page, "onTheKeyboardIntoDownloading_DCustomKeysPage"));
                            QTest::mouseClick(DevicePageFixture::rowOf(page, plain), Qt::LeftButton);
                        });
        QTest::mouseClick(DevicePageFixture::rowOf(page, slow), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(probe.ran(), DevicePageFixture::OpenTimeoutMs);
        QVERIFY(DevicePageFixture::waitUntilOpened(page, plain->devicePath()));
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, DevicePageFixture::OpenTimeoutMs);
        QCOMPARE(results.first().first().toInt(), 0);
        QCOMPARE(page->lastNoticeText(), QStringLiteral("Download config to Tovrel TK75 HE failed, Please try again"));
        QCOMPARE(countReceived(plain, p::out::KeyTable), tablesToPlain);
        QCOMPARE(countReceived(slow, p::out::KeyTable), 0);
        QVERIFY(slow->commandOk(QStringLiteral("key-query-answers on")));
    }
};

TOVREL_TEST_MAIN(TestDevicePageAnswers)
#include "tst_devicepageanswers.moc"
