#include "devicepagefixture.h"
#include "openingprobe.h"
#include "relaysupport.h"
#include "testmain.h"
#include "wait.h"

#include "app/ddatamanager.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/keyboard/keytriggerface.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/widgets/cbnotice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <list>

// A keyboard is opened step by step as it answers, with the window running: the world may change under
// the opening (the keyboard unplugged, another profile chosen, a reset, a dialog left open), and the
// opening ends in the world as it is then.
using namespace relaytest;
using tovrel::test::VirtualKeyboardProcess;
namespace p = tovrel::protocol;

namespace {
constexpr int kRight = 79;

// What a key shows of its trigger values on the trigger page.
QStringList faceOf(keyboardButCustom *key)
{
    QStringList texts;
    for (const keyFaceText &text : key->faceTexts())
        texts << text.text;
    return texts;
}

// The cells the keyboard was asked for one by one, in order, from the first report that holds `from`.
QList<int> keysAskedFrom(VirtualKeyboardProcess *keyboard, const std::function<bool(const QByteArray &)> &from)
{
    QList<int> cells;
    bool counting = false;
    for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard)) {
        const bool trigger = uchar(report.at(p::kCommandByte)) == p::out::Trigger;
        counting = counting || from(report);
        if (counting && trigger && uchar(report.at(p::trigger::Selector)) == p::trigger::KeyQuery)
            cells << uchar(report.at(p::trigger::Row)) * p::kColumns + uchar(report.at(p::trigger::Column));
    }
    return cells;
}

} // namespace

class TestDevicePageOpening : public QObject
{
    Q_OBJECT
private slots:
    // Unplugged while it is being opened, the keyboard is dropped and another attached one is opened, as when
    // the keyboard in use leaves: the page shows that one, not the one that is gone.
    void aKeyboardUnpluggedWhileItIsOpenedGivesWayToAnother()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *plain = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("StayA"));
        VirtualKeyboardProcess *lit = fixture.startKeyboard(QStringLiteral("TK87RGB"), QStringLiteral("StayB"));
        VirtualKeyboardProcess *leaving = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Leaves"));
        QVERIFY(plain && lit && leaving);
        DDevicePage *page = fixture.startPage();
        if (page->currentHidPath() == leaving->devicePath()) {
            QTest::mouseClick(DevicePageFixture::rowOf(page, plain), Qt::LeftButton);
            QVERIFY(DevicePageFixture::waitUntilOpened(page, plain->devicePath()));
        }
        QSignalSpy names(page, &DDevicePage::sigReturnHidLikeName);
        OpeningProbe probe([page] { return page; }, leaving,
                           [leaving](DDevicePage *opening) {
                               QVERIFY(leaving->unplug());
                               opening->updateHidDeviceList(DDevicePage::DeviceRemoved, QStringLiteral("hidPath"));
                           },
                           false);
        QVERIFY(probe.isReady());
        QTest::mouseClick(DevicePageFixture::rowOf(page, leaving), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(probe.ran(), DevicePageFixture::OpenTimeoutMs);

        const auto anotherOpened = [&] {
            return !page->isOpeningKeyboard() &&
                   (page->currentHidPath() == plain->devicePath() || page->currentHidPath() == lit->devicePath());
        };
        QVERIFY(tovrel::test::waitUntil(anotherOpened, DevicePageFixture::OpenTimeoutMs));
        QCOMPARE(DevicePageFixture::shownPage(page), QStringLiteral("page_HaveDevice"));
        VirtualKeyboardProcess *shown = page->currentHidPath() == plain->devicePath() ? plain : lit;
        const DDeviceListItem *row = DevicePageFixture::rowOf(page, shown);
        QVERIFY(row && row->isSelected());
        QCOMPARE(DDataManager::instance()->getCurrentHidName(), QString::fromLatin1(row->getHidInfo().hidName));
        QVERIFY(!names.isEmpty());
        QCOMPARE(names.last().at(0).toString(), QString::fromUtf8(row->getHidInfo().productName));
        QVERIFY(!page->getKeyboardLinkMap().contains(leaving->devicePath()));
        // The keyboard shown is the one in use: a download goes to it.
        const int before = countReceived(shown, p::out::KeyTable);
        QVERIFY(invoke(page, "onTheKeyboardIntoDownloading_DCustomKeysPage"));
        QTRY_VERIFY_WITH_TIMEOUT(countReceived(shown, p::out::KeyTable) > before, DevicePageFixture::OpenTimeoutMs);
    }

    // A keyboard slow to tell its serial (a busy one, or a new one still taking the serial the program gave it)
    // is waited for: it is opened once it tells it, not given up with "Failed to open the device".
    void aKeyboardSlowToTellItsSerialIsOpened()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Slow"));
        QVERIFY(keyboard);
        // Longer than the first listing waits for a keyboard's first answer.
        QVERIFY(keyboard->setAnswerDelay(DDevicePage::LinkAnswerWaitMs + 700));
        DDevicePage *page = fixture.startPage();
        QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
        QCOMPARE(DevicePageFixture::shownPage(page), QStringLiteral("page_HaveDevice"));
        QVERIFY(!page->currentDeviceFolder().isEmpty());
        QVERIFY(keyboard->setAnswerDelay(0));
    }

    // A row clicked while the first listing still awaits the keyboards' first answers is the keyboard the
    // user chose: the listing's end does not open the first row over it.
    void aRowClickedDuringTheFirstListingIsTheKeyboardOpened()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *first = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("First"));
        VirtualKeyboardProcess *chosen = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Chosen"));
        QVERIFY(first && chosen);
        // The first row answers late, but within the listing's bound: the listing is still waiting for it when
        // the other row is clicked, and would open it.
        QVERIFY(first->setAnswerDelay(DDevicePage::LinkAnswerWaitMs / 4));
        auto page = std::make_unique<DDevicePage>();
        page->resize(1400, 860);
        QSignalSpy listed(page.get(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        QVERIFY(tovrel::test::waitUntil([&] { return DevicePageFixture::rowOf(page.get(), chosen) != nullptr; },
                                        DevicePageFixture::OpenTimeoutMs));
        QVERIFY2(listed.isEmpty(), "the listing ended before the row could be clicked during it");
        QTest::mouseClick(DevicePageFixture::rowOf(page.get(), chosen), Qt::LeftButton);
        QVERIFY(listed.wait(DevicePageFixture::OpenTimeoutMs));
        QVERIFY2(DevicePageFixture::waitUntilOpened(page.get(), chosen->devicePath()),
                 qPrintable(QStringLiteral("the page shows %1").arg(page->currentHidPath())));
        QVERIFY(DevicePageFixture::rowOf(page.get(), chosen)->isSelected());
        QVERIFY(first->setAnswerDelay(0));
        // The keyboard shown is the one in use: a download goes to it, not to the first row's.
        const int before = countReceived(chosen, p::out::KeyTable);
        const int firstBefore = countReceived(first, p::out::KeyTable);
        QVERIFY(invoke(page.get(), "onTheKeyboardIntoDownloading_DCustomKeysPage"));
        QTRY_VERIFY_WITH_TIMEOUT(countReceived(chosen, p::out::KeyTable) > before, DevicePageFixture::OpenTimeoutMs);
        QCOMPARE(countReceived(first, p::out::KeyTable), firstBefore);
    }

    // Another profile chosen while the keyboard's key values are read waits for them. The choice comes while
    // a question asked during a silence of the keyboard is out: that silence came before the choice and ends
    // nothing. A keyboard that answers again is read to the end into the first profile; one that stays silent
    // holds the choice up for one question asked since: the read stops there. Either way the first profile
    // keeps what it held, and the other profile's values follow.
    void answersGoToTheProfileTheyWereAskedFor_data()
    {
        QTest::addColumn<bool>("answersAgain");
        QTest::newRow("the keyboard answers again after the choice") << true;
        QTest::newRow("the keyboard stays silent") << false;
    }

    void answersGoToTheProfileTheyWereAskedFor()
    {
        QFETCH(bool, answersAgain);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Profiles"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        const int first = storedTravel(1, kRight);
        QVERIFY(first > 0);
        QVERIFY(invoke(page, "onProfileCreate"));
        const int second = first + 5;
        axisTriggerKeyData right{};
        QVERIFY(keyOf(kRight));
        right = {kRight, keyOf(kRight)->getKeyPointX(), keyOf(kRight)->getKeyPointY(), 0, second, second, 1, 1};
        QVERIFY(CTovrelXML_AxisTriggerData_ModifyNode(triggerStore().constData(), "2", right));
        fixture.closePage();

        const auto queries = [keyboard] {
            return countReceived(keyboard, p::out::Trigger, p::trigger::Selector, p::trigger::KeyQuery);
        };
        int queriesAtSwitch = -1;
        OpeningProbe probe(
            [&fixture] { return fixture.page(); }, keyboard,
            [&](DDevicePage *opening) {
                chooseProfile(opening, 2);
                queriesAtSwitch = queries();
            },
            answersAgain);
        QVERIFY(probe.isReady());
        page = fixture.startPage();
        QVERIFY2(probe.ran(), probe.whyNot());
        QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 2, DevicePageFixture::OpenTimeoutMs);
        if (answersAgain) {
            // Every key the read had not asked yet was asked for the first profile.
            QVERIFY2(queries() - queriesAtSwitch >= relaytest::keysWithCodes().size() - 1,
                     qPrintable(QStringLiteral("%1 asked after the choice").arg(queries() - queriesAtSwitch)));
        } else {
            // The read stopped at the first question asked since the choice that went unanswered.
            QCOMPARE(queries(), queriesAtSwitch + 1);
            QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));
        }
        QCOMPARE(storedTravel(1, kRight), first);
        QCOMPARE(storedTravel(2, kRight), second);
        QCOMPARE(keyOf(kRight)->getTriggerTravel(), second);
        const int rightCell = cellOf(kRight);
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, rightCell).value(1), second, DevicePageFixture::OpenTimeoutMs);

        // Back on the first profile, its own value is shown and sent.
        chooseProfile(page, 1);
        QCOMPARE(keyOf(kRight)->getTriggerTravel(), first);
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, rightCell).value(1), first, DevicePageFixture::OpenTimeoutMs);
        QCOMPARE(storedTravel(1, kRight), first);
    }

    // A reset confirmed while the keyboard's key values are read: the reset reads the keyboard's new values
    // itself, and the opening asks no key after that read began: its own read is over, not stretched by a
    // wait for answers that are no longer its own.
    void aResetDuringTheOpeningTakesOverItsRead()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Reset"));
        QVERIFY(keyboard);
        fixture.startPage();
        fixture.closePage();
        QPushButton *reset = nullptr;
        OpeningProbe probe([&fixture] { return fixture.page(); }, keyboard, [&reset](DDevicePage *opening) {
            reset = opening->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"));
            reset->click();
            QVERIFY(answerOpenQuestion(QStringLiteral("Yes")));
        });
        QVERIFY(probe.isReady());
        DDevicePage *page = fixture.startPage();
        QVERIFY(probe.ran());
        QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
        QTRY_VERIFY_WITH_TIMEOUT(reset->isEnabled(), DevicePageFixture::OpenTimeoutMs);

        // From the reset's first question on, every key is asked once: the reset's read alone.
        const QList<keyboardButCustom *> keys = keysWithCodes();
        const int firstCell = keys.first()->getKeyPointX() * p::kColumns + keys.first()->getKeyPointY();
        bool factorySent = false;
        const QList<int> afterReset = keysAskedFrom(keyboard, [&](const QByteArray &report) {
            const bool trigger = uchar(report.at(p::kCommandByte)) == p::out::Trigger;
            factorySent = factorySent || (trigger && uchar(report.at(p::trigger::Selector)) == p::trigger::FactoryValues);
            return factorySent && trigger && uchar(report.at(p::trigger::Selector)) == p::trigger::KeyQuery &&
                   uchar(report.at(p::trigger::Row)) * p::kColumns + uchar(report.at(p::trigger::Column)) == firstCell;
        });
        QCOMPARE(afterReset.size(), keys.size());
        // The keys show what the keyboard holds after the reset, and the store keeps it.
        for (keyboardButCustom *key : keys) {
            const int cell = key->getKeyPointX() * p::kColumns + key->getKeyPointY();
            QVERIFY(key->isTravelKnown());
            QCOMPARE(key->getTriggerTravel(), triggerOf(keyboard, cell).value(1));
            QCOMPARE(storedTravel(1, key->getKeyCode()), triggerOf(keyboard, cell).value(1));
        }
        QCOMPARE(page->findChild<CbNotice *>()->text(), QStringLiteral("Operate successful"));
    }

    // A question left open while a keyboard is being opened does not hold the opening up: it ends while the
    // question waits for its answer.
    void aDialogLeftOpenDoesNotHoldTheOpening()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Dialog"));
        QVERIFY(keyboard);
        fixture.startPage();
        fixture.closePage();
        bool askedDuringTheOpening = false;
        OpeningProbe probe([&fixture] { return fixture.page(); }, keyboard, [&](DDevicePage *opening) {
            QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));
            opening->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"))->click();
            askedDuringTheOpening = opening->isOpeningKeyboard() && openQuestion();
        });
        QVERIFY(probe.isReady());
        DDevicePage *page = fixture.startPage();
        QVERIFY(probe.ran());
        QVERIFY(askedDuringTheOpening);
        // The opening ends while the question is still open.
        QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
        QVERIFY(openQuestion());
        QCOMPARE(DevicePageFixture::shownPage(page), QStringLiteral("page_HaveDevice"));
        QVERIFY(answerOpenQuestion(QStringLiteral("No")));
        QVERIFY(!openQuestion());
        QVERIFY(page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"))->isEnabled());
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // The trigger page chosen while the keyboard is being opened shows the keys' trigger values once the
    // opening is over, not the light the opening starts on the keys.
    void theTriggerPageChosenDuringTheOpeningShowsValuesNotLight()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Trigger"));
        QVERIFY(keyboard);
        fixture.startPage();
        fixture.closePage();
        OpeningProbe probe([&fixture] { return fixture.page(); }, keyboard, [](DDevicePage *opening) {
            QVERIFY(invoke(opening, "onCurIndexChangedMainPage", Q_ARG(int, 4)));
        });
        QVERIFY(probe.isReady());
        DDevicePage *page = fixture.startPage();
        QVERIFY(probe.ran());
        QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
        QCOMPARE(DevicePageFixture::shownPage(page), QStringLiteral("page_HaveDevice"));
        QVERIFY(page->lightEngine()->isKeyEngineRunning());
        for (keyboardButCustom *key : keysWithCodes()) {
            QVERIFY2(!faceOf(key).isEmpty(), qPrintable(key->objectName()));
            QCOMPARE(key->getLightColor().alpha(), 0);
        }
    }

    // A key the keyboard did not answer for shows no value rather than a value it may not hold, and is
    // asked again when the trigger page is entered.
    void aKeyNotAnsweredShowsNoValueAndIsAskedAgain()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Unknown"));
        QVERIFY(keyboard);
        fixture.startPage();
        fixture.closePage();
        // The first key is asked while the keyboard does not answer; every other key gets its answer.
        OpeningProbe probe([&fixture] { return fixture.page(); }, keyboard, [](DDevicePage *) {});
        QVERIFY(probe.isReady());
        DDevicePage *page = fixture.startPage();
        QVERIFY(probe.ran());
        QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
        const QList<keyboardButCustom *> keys = keysWithCodes();
        keyboardButCustom *unanswered = keys.first();
        const int cell = unanswered->getKeyPointX() * p::kColumns + unanswered->getKeyPointY();
        const int held = triggerOf(keyboard, cell).value(1);
        QVERIFY(invoke(page, "onCurIndexChangedMainPage", Q_ARG(int, 4)));
        // Entering the trigger page asks again; until the answer, no figure is shown for the key.
        QVERIFY(!faceOf(unanswered).isEmpty());
        QVERIFY2(!faceOf(unanswered).join(QLatin1Char(' ')).contains(QLatin1String("0.0")),
                 qPrintable(faceOf(unanswered).join(QLatin1Char(' '))));
        QTRY_VERIFY_WITH_TIMEOUT(unanswered->isTravelKnown(), DevicePageFixture::OpenTimeoutMs);
        QCOMPARE(unanswered->getTriggerTravel(), held);
        for (keyboardButCustom *key : keys)
            QVERIFY(key->isTravelKnown());
    }
};

TOVREL_TEST_MAIN(TestDevicePageOpening)
#include "tst_devicepageopening.moc"
