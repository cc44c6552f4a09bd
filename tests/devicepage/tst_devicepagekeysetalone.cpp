#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "testmain.h"
#include "wait.h"

#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"

#include <QLabel>
#include <QtTest>
#include <memory>

// A key without values of its own under the profile in use (the keyboard never told them, or they were lost
// when another profile's went over them) is selected alone and set with "+": the value the trigger page
// shows for it goes to the keyboard and the store whole, and the key holds it from then as its own, also
// under the profile after another one was in use. The TK75HE's keys hold values of their own in every field.
using namespace keyvalues;

namespace {
constexpr int kSpace = 44;
// What a new profile holds for every key.
const QList<int> kNewProfile{0, 200, 200, 1, 1};

QList<int> storedRecord(int profile, int keyCode)
{
    std::list<axisTriggerKeyData> records;
    CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(triggerStore().constData(),
                                                     QByteArray::number(profile).constData(), &records);
    for (const axisTriggerKeyData &r : records) {
        if (r.keyCode == keyCode)
            return {r.selMode, r.strengthNum_L, r.strengthNum_R, r.strengthNum_QuickTrigger_L,
                    r.strengthNum_QuickTrigger_R};
    }
    return {};
}

QList<int> shownOn(int keyCode)
{
    const keyboardButCustom *key = keyOf(keyCode);
    return {key->getTravelKind(), key->getTriggerTravel(), key->getReleaseTravel(), key->getQuickPress(),
            key->getQuickRelease()};
}

QString travelEntryText(DDevicePage *page)
{
    auto *widget = page->findChild<QWidget *>(QStringLiteral("widget_TriggerTravel"));
    auto *entry = widget ? widget->findChild<DTriggerSettingCustomControl *>() : nullptr;
    return entry ? entry->text() : QString();
}

QString travelNote(DDevicePage *page)
{
    auto *note = page->findChild<QLabel *>(QStringLiteral("label_TravelUnknown"));
    return note && note->isVisibleTo(page) ? note->text() : QString();
}

const QString kDash(QChar(0x2013));
} // namespace

class TestDevicePageKeySetAlone : public QObject
{
    Q_OBJECT
private slots:
    void aKeyWithoutValuesOfItsOwnIsSetAlone_data()
    {
        QTest::addColumn<bool>("lost");
        QTest::newRow("a key the keyboard has not told") << false;
        QTest::newRow("a key whose values were lost") << true;
    }

    void aKeyWithoutValuesOfItsOwnIsSetAlone()
    {
        QFETCH(bool, lost);
        DevicePageFixture fixture;
        const QString tag = lost ? QStringLiteral("AloneLost") : QStringLiteral("AloneUntold");
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), tag, false, everyFieldState());
        QVERIFY(keyboard);
        std::unique_ptr<WhenProbe> silence;
        if (lost) {
            // The keyboard stops answering key questions partway through the opening's read.
            QVERIFY(keyboard->setAnswerDelay(120));
            actDuringTheOpening(silence, fixture, keyboard, 10, [&] {
                QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers off")));
            });
        } else {
            QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers off")));
        }
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard, kSilentReadMs));
        QVERIFY(!keyOf(kSpace)->isTravelKnown());
        if (lost) {
            QVERIFY(silence && silence->ran());
            // Another profile's values go over the keys not told; back on Profile1 they hold none of their own.
            createProfileFromMenu(page);
            chooseProfile(page, 2);
            QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 2, kReadMs);
            QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kSpace)), kNewProfile, kReadMs);
            QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));
            chooseProfile(page, 1);
            QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 1, kReadMs);
            QVERIFY(storedRecord(1, kSpace).isEmpty());
        }

        QVERIFY(showTriggerTab(page, "toolButton_Travel"));
        pictureOf(page)->selectKeysInArea(0, 0, 0, 0);
        clickKey(page, kSpace);
        QTRY_VERIFY_WITH_TIMEOUT(keyOf(kSpace)->isDragSelected(), kReadMs);
        QCOMPARE(pictureOf(page)->getSelectedKeys().size(), 1);
        QCOMPARE(keyOf(kSpace)->isTravelKnown(), false);
        QCOMPARE(travelEntryText(page), kDash);
        const QString note = travelNote(page);
        if (lost)
            QVERIFY2(note.contains(QLatin1String("A value set here gives it values of its own again")),
                     qPrintable(note));
        else
            QVERIFY2(!note.isEmpty(), "the note that the key's values are not known");
        QPushButton *plus = plusOf(page, "widget_TriggerTravel");
        QVERIFY(plus && plus->isEnabled());
        saveScreenshots(page, lost ? "trigger-lost-key-alone" : "trigger-untold-key-alone");
        // "+" steps from the page's starting values: the key takes them whole, with the travel one step up.
        const int start = DDataManager::instance()->getMaxTravel() / 2;
        const QList<int> set{0, start + 1, start + 1, 5, 5};
        QTest::mouseClick(plus, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kSpace)), set, kReadMs);
        QCOMPARE(storedRecord(1, kSpace), set);
        QCOMPARE(shownOn(kSpace), set);
        QVERIFY(keyOf(kSpace)->isTravelKnown());
        QVERIFY(travelEntryText(page) != kDash);
        QVERIFY(travelNote(page).isEmpty());

        if (!lost) {
            // The keyboard answers again: what it tells of Space was asked before the change, and the key
            // keeps the user's value; page, store and keyboard agree on every key.
            QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));
            const QStringList lines = settledDisagreements(keyboard, 1);
            QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
        } else {
            // The value is the profile's own: it comes back with Profile1 after Profile2 was in use.
            chooseProfile(page, 2);
            QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kSpace)), kNewProfile, kReadMs);
            chooseProfile(page, 1);
            QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 1, kReadMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kSpace)), set, kReadMs);
        QCOMPARE(storedRecord(1, kSpace), set);
        QCOMPARE(shownOn(kSpace), set);
        // And after a restart.
        QVERIFY(startedAgain(fixture, keyboard));
        QTRY_COMPARE_WITH_TIMEOUT(shownOn(kSpace), set, kReadMs);
        QCOMPARE(triggerOf(keyboard, cellOf(kSpace)), set);
        QCOMPARE(storedRecord(1, kSpace), set);
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageKeySetAlone)
#include "tst_devicepagekeysetalone.moc"
