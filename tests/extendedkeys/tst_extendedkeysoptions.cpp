/*
 * Drives the option pages for customised keys through a fixture and checks both directions: a
 * clicked option must leave a given record for the key, and a given record must switch its option
 * on again. The first test walks a table of options, extended by computed game pad rows. The
 * second writes records by hand, among them ones that match no option of the page. The third
 * checks which connection options are offered per keyboard type. Keyboard state goes through the
 * DDataManager singleton and has to be set before the page is shown for a key.
 */
#include "comparelists.h"
#include "extendedkeysfixture.h"
#include "app/ddatamanager.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadview.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QTest>

namespace {
// Key A is the one under test, key B the one shown before it or in between, and key C stays
// without a record.
constexpr int KeyA = 4;
constexpr int KeyB = 5;
constexpr int KeyC = 6;
const QString Success = QStringLiteral("Operate successful");

using Id = DCustomKeysPage::FunctionId;

// One option as the user picks it and the record it must leave.
struct OptionCase
{
    Id function;
    const char *button; // object name; for the game pad "Xbox360_<n>" or "Classical_<n>"
    // Compared as a number, while param2 and value are compared as text.
    int type;
    // Separates options that share type and value: CloseAll and StopBackLight are both type 26
    // with value 0, and only param2, 0 against 1, tells them apart.
    const char *param2;
    // A pair for the connection options, which is why it is text: USB is stored as 2,0 and the
    // third pattern as 0,2.
    const char *value;
};

// Every option the five pages show, with the record it must leave.
const OptionCase kOptionCases[] = {
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_OverallLightList", 20, "1", "0"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_InteractionLightList", 20, "1", "1"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_AllLightList", 20, "1", "2"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_StaticMode", 20, "1", "3"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_BrightnessUp", 21, "1", "0"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_BrightnessDown", 21, "1", "1"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_SpeedAdd", 22, "1", "0"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_SpeedLessen", 22, "1", "1"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_DirectionAddOne", 23, "1", "0"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_DirectionLessenOne", 23, "1", "1"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_DirectionLoop", 23, "1", "2"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_FullColor", 24, "1", "0"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_TopColor", 24, "1", "1"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_BottomColor", 24, "1", "2"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_CloseAll", 26, "0", "0"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_CloseBackLight", 26, "0", "1"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_StopBackLight", 26, "1", "0"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_LightRecording", 27, "1", "0"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_IntoCustomLight01", 25, "1", "0"},
    {DCustomKeysPage::FunctionKeyboardLight, "radioButton_IntoCustomLight02", 25, "1", "1"},
    {DCustomKeysPage::FunctionSideLight, "radioButton_AllLightList", 30, "1", "2"},
    {DCustomKeysPage::FunctionSideLight, "radioButton_BrightnessUp", 31, "1", "0"},
    {DCustomKeysPage::FunctionSideLight, "radioButton_BrightnessDown", 31, "1", "1"},
    {DCustomKeysPage::FunctionSideLight, "radioButton_SpeedAdd", 32, "1", "0"},
    {DCustomKeysPage::FunctionSideLight, "radioButton_SpeedLessen", 32, "1", "1"},
    {DCustomKeysPage::FunctionSideLight, "radioButton_FullColor", 33, "1", "0"},
    {DCustomKeysPage::FunctionSideLight, "radioButton_TopColor", 33, "1", "1"},
    {DCustomKeysPage::FunctionSideLight, "radioButton_BottomColor", 33, "1", "2"},
    {DCustomKeysPage::FunctionSideLight, "radioButton_CloseSideLight", 34, "0", "2"},
    {DCustomKeysPage::FunctionSideLight, "radioButton_StopSideLight", 34, "1", "0"},
    {DCustomKeysPage::FunctionKeyConfig, "radioButton_SwitchLoopWin", 19, "2", "0"},
    {DCustomKeysPage::FunctionKeyConfig, "radioButton_LockKeyboard", 19, "0", "0"},
    {DCustomKeysPage::FunctionKeyConfig, "radioButton_PowerQuery", 19, "10", "0"},
    {DCustomKeysPage::FunctionKeyConfig, "radioButton_USB", 19, "11", "2,0"},
    {DCustomKeysPage::FunctionKeyConfig, "radioButton_24G", 19, "11", "1,0"},
    {DCustomKeysPage::FunctionKeyConfig, "radioButton_Pattern1", 19, "11", "0,0"},
    {DCustomKeysPage::FunctionKeyConfig, "radioButton_Pattern2", 19, "11", "0,1"},
    {DCustomKeysPage::FunctionKeyConfig, "radioButton_Pattern3", 19, "11", "0,2"},
};

// Every control of both pads: control id k is button k + 1, stored as its id.
QList<OptionCase> gamePadCases()
{
    // Static because the cases keep bare pointers into these byte arrays. With a local list the
    // pointers would dangle as soon as the function returned.
    static const QList<QByteArray> texts = [] {
        QList<QByteArray> list;
        for (int id = 0; id < 25; ++id)
            list << "Xbox360_" + QByteArray::number(id + 1) << QByteArray::number(id);
        for (int id = 0; id < 33; ++id)
            list << "Classical_" + QByteArray::number(id + 1) << QByteArray::number(id);
        return list;
    }();
    QList<OptionCase> cases;
    // Names and values alternate in the list, hence the step of two: i = 0 gives Xbox360_1 with
    // value 0, and i = 50, after 25 pairs, gives Classical_1 with value 0.
    for (int i = 0; i < texts.size(); i += 2) {
        const bool xbox = texts[i].startsWith("Xbox360");
        cases.append({DCustomKeysPage::FunctionGamePad, texts[i].constData(), xbox ? 46 : 45, "1",
                      texts[i + 1].constData()});
    }
    return cases;
}

// The test rows carry only an index into this list, so two calls must build it in the same order.
// The 38 table entries come first; index 38 is then Xbox360_1 and index 63 is Classical_1.
QList<OptionCase> allOptionCases()
{
    QList<OptionCase> cases(std::begin(kOptionCases), std::end(kOptionCases));
    return cases + gamePadCases();
}
} // namespace

// Every option of the five pages: the record it stores and how a stored record is shown again.
class TestExtendedKeysOptions : public QObject
{
    Q_OBJECT

private slots:
    void everyOptionStoresItsRecordAndIsShownAgain_data()
    {
        // The index is enough because the test function builds the same list again and picks its
        // case from it. That spares registering OptionCase as a meta type.
        QTest::addColumn<int>("row");
        const QList<OptionCase> cases = allOptionCases();
        // The function number is part of the row name because pages share button names:
        // radioButton_SpeedAdd is on both the keyboard-light and the side-light page.
        for (int i = 0; i < cases.size(); ++i)
            QTest::addRow("%d %s", cases[i].function, cases[i].button) << i;
    }

    // Follows one option through a full round: click, check the record, click again, leave the
    // key, come back, and at last look at a key that has no record.
    void everyOptionStoresItsRecordAndIsShownAgain()
    {
        QFETCH(int, row);
        const OptionCase c = allOptionCases().at(row);
        // The Xbox 360 pad is the one shown in mode 1, the classical one in mode 2.
        ExtendedFixture f(QStringLiteral("option-%1").arg(row), c.type == 45 ? 2 : 1);
        f.showFunction(KeyA, c.function);
        QAbstractButton *button = f.optionButton(c.function, c.button);
        // Returns from the test when the name finds no button, before the pointer is used below.
        QVERIFY(button);
        // Asks whether the button would show if its page did, so no window has to be on the
        // screen.
        QVERIFY(button->isVisibleTo(f.subPage(c.function)));
        button->click();

        keyOperateInfo stored;
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.type).toInt(), c.type);
        QCOMPARE(QByteArray(stored.param1), QByteArray("1"));
        QCOMPARE(QByteArray(stored.param2), QByteArray(c.param2));
        QCOMPARE(QByteArray(stored.value), QByteArray(c.value));
        // No name was passed to showFunction, yet the record must carry the one that key 4 has in
        // the picture.
        QCOMPARE(QString::fromUtf8(stored.keyName), QStringLiteral("K4"));
        QCOMPARE(f.messageTexts(), QStringList{Success});
        // The same choice again stores the same record once more.
        button->click();
        // The record is replaced and not appended, while the message list keeps growing: one
        // Success after the first click, two after the second.
        QCOMPARE(f.recordCount(), 1);
        QCOMPARE(f.messageTexts(), (QStringList{Success, Success}));

        // A click on the key in the picture brings its page back with the option on.
        f.clickKey(KeyB, QStringLiteral("K5"));
        // Key B has no record and so leads to the default page. Without this step the page found
        // for key A could simply be the one left over from before.
        QCOMPARE(f.page()->currentFunctionId(), int(DCustomKeysPage::FunctionDefault));
        f.clickKey(KeyA, QStringLiteral("K4"));
        QCOMPARE(f.page()->currentFunctionId(), int(c.function));
        // Compared with the object name and not with c.button, which for the game pad is only a
        // short form such as Xbox360_4.
        QCOMPARE(f.checkedOptions(c.function), QStringList{button->objectName()});

        // A key without a record shows nothing chosen on the same page.
        f.showFunction(KeyC, c.function);
        // The page showed key A's option just before, so an empty list proves that the mark was
        // taken away.
        TOVREL_COMPARE_LISTS(f.checkedOptions(c.function), QStringList());
    }

    // Rows for loading alone, with records that a click on the shown options would not always
    // produce: odd values, unknown values, records of another page and options that are hidden.
    void storedRecordsSelectTheirOption_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("hidDeviceType");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("param2");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("checked"); // empty: nothing
        // Looked at only when an option is expected; the rows that expect none carry false as a
        // filler.
        QTest::addColumn<bool>("checkedVisible");
        const int kb = DCustomKeysPage::FunctionKeyboardLight;
        const int side = DCustomKeysPage::FunctionSideLight;
        const int config = DCustomKeysPage::FunctionKeyConfig;
        const QString none;
        // With param2 1 the value does not count: a click stores 0, and a stored 1 must select the
        // same option.
        QTest::newRow("stop back light, any value") << kb << 1 << 26 << QByteArray("1") << QByteArray("1")
                                                    << "radioButton_StopBackLight" << true;
        // With param2 0 the value does count: 0 and 1 have an option, 2 has none.
        QTest::newRow("type 26 unknown value") << kb << 1 << 26 << QByteArray("0") << QByteArray("2") << none << false;
        QTest::newRow("light recording, any value") << kb << 1 << 27 << QByteArray("7") << QByteArray("5")
                                                    << "radioButton_LightRecording" << true;
        // Type 20 has options for the values 0 to 3, so 4 is the first one beyond them.
        QTest::newRow("type 20 unknown value") << kb << 1 << 20 << QByteArray("1") << QByteArray("4") << none << false;
        // Each page answers only to its own types. Type 31 with value 0 is the side light's
        // brightness up, and the keyboard page must not take it for its own button of that name.
        QTest::newRow("side-light record on keyboard page") << kb << 1 << 31 << QByteArray("1") << QByteArray("0")
                                                            << none << false;
        // The option is switched on although the user cannot see it, so a record of this kind is
        // still recognised.
        QTest::newRow("hidden side-light list") << side << 1 << 30 << QByteArray("1") << QByteArray("1")
                                                << "radioButton_InteractionLightList" << false;
        QTest::newRow("close side light, any value") << side << 1 << 34 << QByteArray("0") << QByteArray("0")
                                                     << "radioButton_CloseSideLight" << true;
        QTest::newRow("stop side light, any value") << side << 1 << 34 << QByteArray("1") << QByteArray("2")
                                                    << "radioButton_StopSideLight" << true;
        QTest::newRow("keyboard-light record on side page") << side << 1 << 26 << QByteArray("0") << QByteArray("0")
                                                            << none << false;
        // Shares param2 2 with SwitchLoopWin, which has value 0; here the value decides between
        // the two.
        QTest::newRow("hidden lock win") << config << 1 << 19 << QByteArray("2") << QByteArray("1")
                                         << "radioButton_LockWin" << false;
        QTest::newRow("hidden FN layer") << config << 1 << 19 << QByteArray("8") << QByteArray("1")
                                         << "radioButton_FNLayer" << false;
        QTest::newRow("lock keyboard, any value") << config << 1 << 19 << QByteArray("0") << QByteArray("9")
                                                  << "radioButton_LockKeyboard" << true;
        // For mode 2 only the number before the comma counts, so 2,1 selects the same option as
        // the 2,0 that a click stores.
        QTest::newRow("USB, channel not looked at") << config << 1 << 19 << QByteArray("11") << QByteArray("2,1")
                                                    << "radioButton_USB" << true;
        // For mode 0 the second number picks the pattern, counted from 0: 0,1 is Pattern2.
        QTest::newRow("Bluetooth 2") << config << 1 << 19 << QByteArray("11") << QByteArray("0,1")
                                     << "radioButton_Pattern2" << true;
        // Without a comma there is no second number to pick a pattern by, so nothing may be
        // selected, not even the first pattern.
        QTest::newRow("connection without comma") << config << 1 << 19 << QByteArray("11") << QByteArray("0")
                                                  << none << false;
        QTest::newRow("connection mode 3") << config << 1 << 19 << QByteArray("11") << QByteArray("3,0") << none
                                           << false;
        QTest::newRow("unknown function") << config << 1 << 19 << QByteArray("12") << QByteArray("0") << none << false;
        // The keyboard type hides the option but does not stop it from being selected.
        QTest::newRow("magnetic keyboard, Bluetooth hidden") << config << 4 << 19 << QByteArray("11")
                                                             << QByteArray("0,2") << "radioButton_Pattern3" << false;
    }

    // Writes a record straight into the store, shows the key and checks which option is on and
    // whether it can be seen.
    void storedRecordsSelectTheirOption()
    {
        QFETCH(int, function);
        QFETCH(int, hidDeviceType);
        QFETCH(int, type);
        QFETCH(QByteArray, param2);
        QFETCH(QByteArray, value);
        QFETCH(QString, checked);
        QFETCH(bool, checkedVisible);
        ExtendedFixture f(QStringLiteral("load"));
        // Has to come before the page is shown, because the options on offer depend on it.
        DDataManager::instance()->setHidDeviceType(hidDeviceType);
        // A chosen option first, so that the load has something to clear.
        f.showFunction(KeyB, Id(function));
        // Which button comes first does not matter, since click() works on an enabled button even
        // when it is hidden. The click leaves its record with key B, not with key A.
        f.subPage(Id(function))->findChildren<QRadioButton *>().first()->click();
        f.storeRecord(KeyA, type, "1", param2.constData(), value.constData());
        f.showFunction(KeyA, Id(function));
        // The whole list is compared, so an option left on from key B would fail the row as well.
        QCOMPARE(f.checkedOptions(Id(function)), checked.isEmpty() ? QStringList() : QStringList{checked});
        if (!checked.isEmpty()) {
            auto *button = f.subPage(Id(function))->findChild<QRadioButton *>(checked);
            QCOMPARE(button->isVisibleTo(f.subPage(Id(function))), checkedVisible);
        }
        // Loading never writes.
        keyOperateInfo stored;
        // Read back after the page was shown: an odd value such as 9 for the keyboard lock must
        // not have been turned into the 0 that a click would store.
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.value), value);
    }

    void keyConfigOffersConnectionsOnlyToWirelessKeyboards_data()
    {
        // Needed for the last row, where options hidden for one keyboard have to come back for the
        // next.
        QTest::addColumn<int>("previousType"); // the keyboard the page was shown for before
        QTest::addColumn<int>("hidDeviceType");
        QTest::addColumn<QStringList>("visible");
        const QStringList both = {"radioButton_SwitchLoopWin", "radioButton_LockKeyboard"};
        const QStringList all = both + QStringList{"radioButton_PowerQuery", "radioButton_USB", "radioButton_24G",
                                                   "radioButton_Pattern1", "radioButton_Pattern2",
                                                   "radioButton_Pattern3"};
        QTest::newRow("wireless") << 1 << 1 << all;
        QTest::newRow("magnetic") << 1 << 4 << both;
        QTest::newRow("wired") << 1 << 5 << both;
        // Fails if the page only ever hides options and does not show them again.
        QTest::newRow("wireless after magnetic") << 4 << 1 << all;
    }

    // Shows the page twice, first for the earlier keyboard type and then for the one under test,
    // so that the offer must be worked out at each showing and not once for good.
    void keyConfigOffersConnectionsOnlyToWirelessKeyboards()
    {
        QFETCH(int, previousType);
        QFETCH(int, hidDeviceType);
        QFETCH(QStringList, visible);
        ExtendedFixture f(QStringLiteral("config-visible"));
        DDataManager::instance()->setHidDeviceType(previousType);
        f.showFunction(KeyA, DCustomKeysPage::FunctionKeyConfig);
        DDataManager::instance()->setHidDeviceType(hidDeviceType);
        f.showFunction(KeyA, DCustomKeysPage::FunctionKeyConfig);
        QWidget *page = f.subPage(DCustomKeysPage::FunctionKeyConfig);
        QStringList shown;
        for (QRadioButton *button : page->findChildren<QRadioButton *>()) {
            // Tested against the page, so the answer does not depend on the page being on the
            // screen.
            if (button->isVisibleTo(page))
                shown << button->objectName();
        }
        // Both lists are sorted because findChildren follows the object tree and not the order in
        // which the row names the buttons.
        shown.sort();
        visible.sort();
        QCOMPARE(shown, visible);
    }

};

// The class with Q_OBJECT sits in a .cpp file, so its moc output is included below the class;
// through it Qt Test finds the private slots and their _data partners.
TOVREL_TEST_MAIN(TestExtendedKeysOptions)
#include "tst_extendedkeysoptions.moc"
