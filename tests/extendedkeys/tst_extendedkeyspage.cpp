#include "../customkeys/customkeysfixture.h"
#include "app/ddatamanager.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspageform.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadview.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dseniorkeysbindingpage.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <list>

namespace {
constexpr int KeyA = 4;
constexpr int KeyB = 5;
constexpr int KeyC = 6;
const QString Success = QStringLiteral("Operate successful");
const QString LimitReached = QStringLiteral("The number of keys bound to this event type has reached the maximum limit");

using Id = DCustomKeysPage::FunctionId;

// One option as the user picks it and the record it must leave.
struct OptionCase
{
    Id function;
    const char *button; // object name; for the game pad "Xbox360_<n>" or "Classical_<n>"
    int type;
    const char *param2;
    const char *value;
};

// Every option the five pages show, with the record its Part gives.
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

// An advanced key as the advanced-keys dialog stores it.
seniorKeyInfoItem seniorKey(int id, const char *name)
{
    seniorKeyInfoItem item;
    std::memset(&item, 0, sizeof item);
    item.id = id;
    item.type = 3;
    qstrncpy(item.name, name, sizeof item.name);
    qstrncpy(item.key1, "4", sizeof item.key1);
    return item;
}

// The key-assignment page of a keyboard with every extended function, with an advanced-key store.
class ExtendedFixture : public CustomKeysFixture
{
public:
    explicit ExtendedFixture(const QString &tag, int gamePadMode = 1)
        : CustomKeysFixture(tag)
        , m_seniorKeyPath(QFile::encodeName(folder() + QStringLiteral("/SeniorKeyConfig.xml")))
    {
        CTovrelXML_SeniorKey_CreateXMLFile(m_seniorKeyPath.constData());
        CTovrelXML_SeniorKey_CreateProFileXmlParentNode(m_seniorKeyPath.constData());
        DDataManager *hub = DDataManager::instance();
        hub->setSeniorKeyXmlPath(m_seniorKeyPath.constData());
        hub->setGamePadMode(gamePadMode);
        hub->setHidDeviceType(1);
        hub->setHaveSideLight(true);
        hub->setMagneticKeyboard(true);
        hub->setCurrentHidName(QStringLiteral("TK87RGB"));
        page()->applyDeviceFeatures();
        page()->enterPage(0);
    }

    void addSeniorKey(int id, const char *name) const
    {
        QVERIFY(CTovrelXML_SeniorKey_AddInfoItem(m_seniorKeyPath.constData(), 3, seniorKey(id, name)));
    }

    // Shows the function's page for the key, as a click on its button does.
    void showFunction(int key, Id function)
    {
        clickKey(key, QStringLiteral("K%1").arg(key));
        page()->onCurIndexChanged_Key(function);
    }

    QWidget *subPage(Id function) const { return page()->subPage(function); }
    DGamePadView *gamePad() const { return qobject_cast<DGamePadView *>(subPage(DCustomKeysPage::FunctionGamePad)); }
    DSeniorKeysBindingPage *seniorKeys() const
    {
        return qobject_cast<DSeniorKeysBindingPage *>(subPage(DCustomKeysPage::FunctionSeniorKeys));
    }

    QAbstractButton *optionButton(Id function, const QByteArray &name) const
    {
        if (function == DCustomKeysPage::FunctionGamePad) {
            const QList<QByteArray> parts = name.split('_');
            const int pad = parts.at(0) == "Xbox360" ? DGamePadView::Xbox360Pad : DGamePadView::ClassicalPad;
            return gamePad()->controlButton(pad, parts.at(1).toInt() - 1);
        }
        return subPage(function)->findChild<QRadioButton *>(QString::fromLatin1(name));
    }

    // The checkable controls of the page that are on.
    QStringList checkedOptions(Id function) const
    {
        QStringList names;
        for (QAbstractButton *button : subPage(function)->findChildren<QAbstractButton *>()) {
            if (button->isCheckable() && button->isChecked())
                names << button->objectName();
        }
        return names;
    }

    int recordCount() const
    {
        std::list<std::string> keys;
        CTovrelXML_ProFileKeyInfoSelectAll(profilePath().constData(), "1", &keys);
        return int(keys.size());
    }

private:
    QByteArray m_seniorKeyPath;
};

// Every control of both pads: control id k is button k + 1, stored as its id.
QList<OptionCase> gamePadCases()
{
    static const QList<QByteArray> texts = [] {
        QList<QByteArray> list;
        for (int id = 0; id < 25; ++id)
            list << "Xbox360_" + QByteArray::number(id + 1) << QByteArray::number(id);
        for (int id = 0; id < 33; ++id)
            list << "Classical_" + QByteArray::number(id + 1) << QByteArray::number(id);
        return list;
    }();
    QList<OptionCase> cases;
    for (int i = 0; i < texts.size(); i += 2) {
        const bool xbox = texts[i].startsWith("Xbox360");
        cases.append({DCustomKeysPage::FunctionGamePad, texts[i].constData(), xbox ? 46 : 45, "1",
                      texts[i + 1].constData()});
    }
    return cases;
}

QList<OptionCase> allOptionCases()
{
    QList<OptionCase> cases(std::begin(kOptionCases), std::end(kOptionCases));
    return cases + gamePadCases();
}
} // namespace

class TestExtendedKeysPage : public QObject
{
    Q_OBJECT

private slots:
    void everyOptionStoresItsRecordAndIsShownAgain_data()
    {
        QTest::addColumn<int>("row");
        const QList<OptionCase> cases = allOptionCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::addRow("%d %s", cases[i].function, cases[i].button) << i;
    }

    void everyOptionStoresItsRecordAndIsShownAgain()
    {
        QFETCH(int, row);
        const OptionCase c = allOptionCases().at(row);
        // The Xbox 360 pad is the one shown in mode 1, the classical one in mode 2.
        ExtendedFixture f(QStringLiteral("option-%1").arg(row), c.type == 45 ? 2 : 1);
        f.showFunction(KeyA, c.function);
        QAbstractButton *button = f.optionButton(c.function, c.button);
        QVERIFY(button);
        QVERIFY(button->isVisibleTo(f.subPage(c.function)));
        button->click();

        keyOperateInfo stored;
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.type).toInt(), c.type);
        QCOMPARE(QByteArray(stored.param1), QByteArray("1"));
        QCOMPARE(QByteArray(stored.param2), QByteArray(c.param2));
        QCOMPARE(QByteArray(stored.value), QByteArray(c.value));
        QCOMPARE(QString::fromUtf8(stored.keyName), QStringLiteral("K4"));
        QCOMPARE(f.messageTexts(), QStringList{Success});
        // The same choice again stores the same record once more.
        button->click();
        QCOMPARE(f.recordCount(), 1);
        QCOMPARE(f.messageTexts(), (QStringList{Success, Success}));

        // A click on the key in the picture brings its page back with the option on.
        f.clickKey(KeyB, QStringLiteral("K5"));
        QCOMPARE(f.page()->currentFunctionId(), int(DCustomKeysPage::FunctionDefault));
        f.clickKey(KeyA, QStringLiteral("K4"));
        QCOMPARE(f.page()->currentFunctionId(), int(c.function));
        QCOMPARE(f.checkedOptions(c.function), QStringList{button->objectName()});

        // A key without a record shows nothing chosen on the same page.
        f.showFunction(KeyC, c.function);
        QCOMPARE(f.checkedOptions(c.function), QStringList());
    }

    void storedRecordsSelectTheirOption_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("hidDeviceType");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("param2");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("checked"); // empty: nothing
        QTest::addColumn<bool>("checkedVisible");
        const int kb = DCustomKeysPage::FunctionKeyboardLight;
        const int side = DCustomKeysPage::FunctionSideLight;
        const int config = DCustomKeysPage::FunctionKeyConfig;
        const QString none;
        QTest::newRow("stop back light, any value") << kb << 1 << 26 << QByteArray("1") << QByteArray("1")
                                                    << "radioButton_StopBackLight" << true;
        QTest::newRow("type 26 unknown value") << kb << 1 << 26 << QByteArray("0") << QByteArray("2") << none << false;
        QTest::newRow("light recording, any value") << kb << 1 << 27 << QByteArray("7") << QByteArray("5")
                                                    << "radioButton_LightRecording" << true;
        QTest::newRow("type 20 unknown value") << kb << 1 << 20 << QByteArray("1") << QByteArray("4") << none << false;
        QTest::newRow("side-light record on keyboard page") << kb << 1 << 31 << QByteArray("1") << QByteArray("0")
                                                            << none << false;
        QTest::newRow("hidden side-light list") << side << 1 << 30 << QByteArray("1") << QByteArray("1")
                                                << "radioButton_InteractionLightList" << false;
        QTest::newRow("close side light, any value") << side << 1 << 34 << QByteArray("0") << QByteArray("0")
                                                     << "radioButton_CloseSideLight" << true;
        QTest::newRow("stop side light, any value") << side << 1 << 34 << QByteArray("1") << QByteArray("2")
                                                    << "radioButton_StopSideLight" << true;
        QTest::newRow("keyboard-light record on side page") << side << 1 << 26 << QByteArray("0") << QByteArray("0")
                                                            << none << false;
        QTest::newRow("hidden lock win") << config << 1 << 19 << QByteArray("2") << QByteArray("1")
                                         << "radioButton_LockWin" << false;
        QTest::newRow("hidden FN layer") << config << 1 << 19 << QByteArray("8") << QByteArray("1")
                                         << "radioButton_FNLayer" << false;
        QTest::newRow("lock keyboard, any value") << config << 1 << 19 << QByteArray("0") << QByteArray("9")
                                                  << "radioButton_LockKeyboard" << true;
        QTest::newRow("USB, channel not looked at") << config << 1 << 19 << QByteArray("11") << QByteArray("2,1")
                                                    << "radioButton_USB" << true;
        QTest::newRow("Bluetooth 2") << config << 1 << 19 << QByteArray("11") << QByteArray("0,1")
                                     << "radioButton_Pattern2" << true;
        QTest::newRow("connection without comma") << config << 1 << 19 << QByteArray("11") << QByteArray("0")
                                                  << none << false;
        QTest::newRow("connection mode 3") << config << 1 << 19 << QByteArray("11") << QByteArray("3,0") << none
                                           << false;
        QTest::newRow("unknown function") << config << 1 << 19 << QByteArray("12") << QByteArray("0") << none << false;
        QTest::newRow("magnetic keyboard, Bluetooth hidden") << config << 4 << 19 << QByteArray("11")
                                                             << QByteArray("0,2") << "radioButton_Pattern3" << false;
    }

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
        DDataManager::instance()->setHidDeviceType(hidDeviceType);
        // A chosen option first, so that the load has something to clear.
        f.showFunction(KeyB, Id(function));
        f.subPage(Id(function))->findChildren<QRadioButton *>().first()->click();
        f.storeRecord(KeyA, type, "1", param2.constData(), value.constData());
        f.showFunction(KeyA, Id(function));
        QCOMPARE(f.checkedOptions(Id(function)), checked.isEmpty() ? QStringList() : QStringList{checked});
        if (!checked.isEmpty()) {
            auto *button = f.subPage(Id(function))->findChild<QRadioButton *>(checked);
            QCOMPARE(button->isVisibleTo(f.subPage(Id(function))), checkedVisible);
        }
        // Loading never writes.
        keyOperateInfo stored;
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.value), value);
    }

    void keyConfigOffersConnectionsOnlyToWirelessKeyboards_data()
    {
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
        QTest::newRow("wireless after magnetic") << 4 << 1 << all;
    }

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
            if (button->isVisibleTo(page))
                shown << button->objectName();
        }
        shown.sort();
        visible.sort();
        QCOMPARE(shown, visible);
    }

    void aStoreThatCannotBeWrittenSaysSo_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("keyboard light") << int(DCustomKeysPage::FunctionKeyboardLight)
                                        << QByteArray("radioButton_SpeedAdd");
        QTest::newRow("side light") << int(DCustomKeysPage::FunctionSideLight) << QByteArray("radioButton_SpeedAdd");
        QTest::newRow("key config") << int(DCustomKeysPage::FunctionKeyConfig) << QByteArray("radioButton_LockKeyboard");
        QTest::newRow("game pad") << int(DCustomKeysPage::FunctionGamePad) << QByteArray("Xbox360_11");
        QTest::newRow("advanced key") << int(DCustomKeysPage::FunctionSeniorKeys) << QByteArray("pushButton_OK");
    }

    void aStoreThatCannotBeWrittenSaysSo()
    {
        QFETCH(int, function);
        QFETCH(QByteArray, button);
        ExtendedFixture f(QStringLiteral("store-failure"));
        f.addSeniorKey(1, "Dash");
        f.useProfilePath(QFile::encodeName(f.folder() + QStringLiteral("/missing/appProfile_Default.xml")));
        f.showFunction(KeyA, Id(function));
        QAbstractButton *control = function == DCustomKeysPage::FunctionSeniorKeys
                                       ? f.seniorKeys()->okButton()
                                       : f.optionButton(Id(function), button);
        control->click();
        QCOMPARE(f.messageTexts(), QStringList{QStringLiteral("Operate failed")});
    }

    void advancedKeysAreListedByIdAndBoundByOk()
    {
        ExtendedFixture f(QStringLiteral("senior-list"));
        f.addSeniorKey(5, "Dash");
        f.addSeniorKey(2, "Tap");
        f.addSeniorKey(9, "Flip");
        f.storeRecord(KeyB, 0, "1", "1", "7"); // a remap: not this page's
        f.showFunction(KeyB, DCustomKeysPage::FunctionSeniorKeys);
        QComboBox *box = f.seniorKeys()->seniorKeyBox();
        QCOMPARE(box->count(), 3);
        QCOMPARE((QStringList{box->itemText(0), box->itemText(1), box->itemText(2)}),
                 (QStringList{"Tap", "Dash", "Flip"}));
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(f.seniorKeys()->chosenSeniorKeyId(), 2);

        f.showFunction(KeyA, DCustomKeysPage::FunctionSeniorKeys);
        box->setCurrentIndex(2);
        emit box->activated(2);
        f.seniorKeys()->okButton()->click();
        keyOperateInfo stored;
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.type), QByteArray("40"));
        QCOMPARE(QByteArray(stored.param2), QByteArray("1"));
        QCOMPARE(QByteArray(stored.value), QByteArray("9"));
        QCOMPARE(f.messageTexts().last(), Success);

        f.clickKey(KeyC, QStringLiteral("C"));
        f.clickKey(KeyA, QStringLiteral("A"));
        QCOMPARE(f.page()->currentFunctionId(), int(DCustomKeysPage::FunctionSeniorKeys));
        QCOMPARE(box->currentText(), QStringLiteral("Flip"));

        // The advanced key is deleted: the first one is offered, the record stays until OK.
        CTovrelXML_SeniorKey_DeleteInfoItem(QFile::encodeName(f.folder() + QStringLiteral("/SeniorKeyConfig.xml")), 3, 9);
        emit DDataManager::instance()->sigSeniorKeysListItemHaveChanged();
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->currentText(), QStringLiteral("Tap"));
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.value), QByteArray("9"));
    }

    void advancedKeysOfOneNameAreToldApart()
    {
        ExtendedFixture f(QStringLiteral("senior-names"));
        f.addSeniorKey(3, "Dash");
        f.addSeniorKey(7, "Dash");
        f.storeRecord(KeyA, 40, "1", "1", "7");
        f.clickKey(KeyA, QStringLiteral("A"));
        QCOMPARE(f.page()->currentFunctionId(), int(DCustomKeysPage::FunctionSeniorKeys));
        QComboBox *box = f.seniorKeys()->seniorKeyBox();
        QCOMPARE(box->currentData().toInt(), 7);
        QCOMPARE(f.seniorKeys()->chosenSeniorKeyId(), 7);
        QVERIFY(box->itemText(0) != box->itemText(1));
        // OK stores what is shown, not the first advanced key of that name.
        f.seniorKeys()->okButton()->click();
        keyOperateInfo stored;
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.value), QByteArray("7"));
    }

    void withoutAdvancedKeysThereIsNothingToBind()
    {
        ExtendedFixture f(QStringLiteral("senior-empty"));
        f.showFunction(KeyA, DCustomKeysPage::FunctionSeniorKeys);
        QCOMPARE(f.seniorKeys()->seniorKeyBox()->count(), 0);
        QVERIFY(!f.seniorKeys()->seniorKeyBox()->isEnabled());
        QVERIFY(!f.seniorKeys()->okButton()->isEnabled());
        f.seniorKeys()->okButton()->click();
        keyOperateInfo stored;
        QVERIFY(!f.record(KeyA, &stored));
        QVERIFY(f.messageTexts().isEmpty());
        // An advanced key made while the page is shown is offered at once.
        f.addSeniorKey(1, "Dash");
        emit DDataManager::instance()->sigSeniorKeysListItemHaveChanged();
        QCOMPARE(f.seniorKeys()->seniorKeyBox()->count(), 1);
        QVERIFY(f.seniorKeys()->okButton()->isEnabled());
    }

    void fortyKeysHoldAdvancedKeysAtMost_data()
    {
        QTest::addColumn<int>("others");
        QTest::addColumn<bool>("keyHoldsOne");
        QTest::addColumn<bool>("stored");
        QTest::newRow("a 41st key") << 40 << false << false;
        QTest::newRow("one of the 40 re-bound") << 39 << true << true;
        QTest::newRow("a 40th key") << 39 << false << true;
    }

    void fortyKeysHoldAdvancedKeysAtMost()
    {
        QFETCH(int, others);
        QFETCH(bool, keyHoldsOne);
        QFETCH(bool, stored);
        ExtendedFixture f(QStringLiteral("senior-limit"));
        f.addSeniorKey(1, "Dash");
        f.addSeniorKey(2, "Tap");
        for (int i = 0; i < others; ++i)
            f.storeRecord(100 + i, 40, "1", "1", "1");
        if (keyHoldsOne)
            f.storeRecord(KeyA, 40, "1", "1", "1");
        f.showFunction(KeyA, DCustomKeysPage::FunctionSeniorKeys);
        QComboBox *box = f.seniorKeys()->seniorKeyBox();
        box->setCurrentIndex(1);
        emit box->activated(1);
        f.seniorKeys()->okButton()->click();
        keyOperateInfo record;
        QCOMPARE(f.record(KeyA, &record) && QByteArray(record.value) == "2", stored);
        QCOMPARE(f.messageTexts().last(), stored ? Success : LimitReached);
    }

    void theGamePadShowsThePadOfItsModeAndTitle_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("type"); // -1: no record
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("pad");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("checked");
        const int xbox = DGamePadView::Xbox360Pad;
        const int classical = DGamePadView::ClassicalPad;
        const QString xboxTitle = QStringLiteral("GamePad Xbox360");
        const QString classicalTitle = QStringLiteral("GamePad Classical");
        QTest::newRow("Xbox 360 mode") << 1 << -1 << 0 << xbox << xboxTitle << QString();
        QTest::newRow("classical mode") << 2 << -1 << 0 << classical << classicalTitle << QString();
        QTest::newRow("Xbox control in classical mode") << 2 << 46 << 3 << classical << classicalTitle
                                                        << "toolButton_Xbox360_4";
        QTest::newRow("disabled mode, Xbox control") << 0 << 46 << 3 << xbox << xboxTitle << "toolButton_Xbox360_4";
        QTest::newRow("no game pad, classical control") << -1 << 45 << 28 << classical << classicalTitle
                                                        << "toolButton_Classical_29";
        QTest::newRow("classical id out of range") << 2 << 45 << 33 << classical << classicalTitle << QString();
        QTest::newRow("Xbox id out of range") << 1 << 46 << 25 << xbox << xboxTitle << QString();
    }

    void theGamePadShowsThePadOfItsModeAndTitle()
    {
        QFETCH(int, mode);
        QFETCH(int, type);
        QFETCH(int, value);
        QFETCH(int, pad);
        QFETCH(QString, title);
        QFETCH(QString, checked);
        // The page shown before had the other pad and a mark.
        ExtendedFixture f(QStringLiteral("pad"), pad == DGamePadView::Xbox360Pad ? 2 : 1);
        f.showFunction(KeyB, DCustomKeysPage::FunctionGamePad);
        f.gamePad()->controlButton(1 - pad, 0)->click();
        DDataManager::instance()->setGamePadMode(mode);
        if (type != -1)
            f.storeRecord(KeyA, type, "1", "1", QByteArray::number(value).constData());
        f.showFunction(KeyA, DCustomKeysPage::FunctionGamePad);
        QCOMPARE(f.gamePad()->shownPad(), pad);
        QCOMPARE(f.gamePad()->title()->text(), title);
        QCOMPARE(f.checkedOptions(DCustomKeysPage::FunctionGamePad),
                 checked.isEmpty() ? QStringList() : QStringList{checked});
        f.page()->retranslate();
        QCOMPARE(f.gamePad()->title()->text(), title);
    }

    void aControlOfTheOtherPadReplacesTheBindingAndItsMark()
    {
        ExtendedFixture f(QStringLiteral("pad-replace"));
        f.showFunction(KeyA, DCustomKeysPage::FunctionGamePad);
        f.gamePad()->controlButton(DGamePadView::Xbox360Pad, 10)->click();
        f.gamePad()->controlButton(DGamePadView::ClassicalPad, 28)->click();
        keyOperateInfo stored;
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.type), QByteArray("45"));
        QCOMPARE(QByteArray(stored.value), QByteArray("28"));
        QCOMPARE(f.checkedOptions(DCustomKeysPage::FunctionGamePad), QStringList{"toolButton_Classical_29"});
    }

    void hoveringAControlNamesIt()
    {
        ExtendedFixture f(QStringLiteral("pad-tip"));
        f.page()->resize(1366, 343);
        f.page()->show();
        f.showFunction(KeyA, DCustomKeysPage::FunctionGamePad);
        for (int id : {10, 24}) {
            QToolButton *button = f.gamePad()->controlButton(DGamePadView::Xbox360Pad, id);
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(button, &enter);
            QVERIFY(f.gamePad()->tip()->isVisible());
            QCOMPARE(f.gamePad()->tip()->findChild<QLabel *>()->text(),
                     id == 10 ? QStringLiteral("Button A") : QStringLiteral("Right Bumper"));
            // The arrow points at the control from just above it.
            const QPoint top = button->mapToGlobal(QPoint(button->width() / 2, 0));
            QCOMPARE(f.gamePad()->tip()->geometry().bottom() + 1, top.y() - 4);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
            QVERIFY(!f.gamePad()->tip()->isVisible());
        }
        QCOMPARE(f.gamePad()->findChildren<ArrowWidget *>().size(), 1);
    }

    void functionButtonsFollowTheKeyboard_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("sideLight");
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<int>("gamePadMode");
        QTest::addColumn<QList<int>>("shown");
        using P = DCustomKeysPage;
        QTest::newRow("everything") << "TK87RGB" << true << true << 1
                                    << QList<int>{P::FunctionKeyConfig, P::FunctionKeyboardLight, P::FunctionSideLight,
                                                  P::FunctionSeniorKeys, P::FunctionGamePad};
        QTest::newRow("classical pad, rgb in lower case") << "tk60rgb" << false << false << 2
                                                          << QList<int>{P::FunctionKeyConfig, P::FunctionKeyboardLight,
                                                                        P::FunctionGamePad};
        QTest::newRow("model without light events") << "TK87RGB-S" << false << false << 0
                                                    << QList<int>{P::FunctionKeyConfig};
        QTest::newRow("no game pad") << "TK75HE" << true << true << -1
                                     << QList<int>{P::FunctionKeyConfig, P::FunctionSideLight, P::FunctionSeniorKeys};
    }

    void functionButtonsFollowTheKeyboard()
    {
        QFETCH(QString, model);
        QFETCH(bool, sideLight);
        QFETCH(bool, magnetic);
        QFETCH(int, gamePadMode);
        QFETCH(QList<int>, shown);
        ExtendedFixture f(QStringLiteral("buttons"));
        DDataManager *hub = DDataManager::instance();
        hub->setCurrentHidName(model);
        hub->setHaveSideLight(sideLight);
        hub->setMagneticKeyboard(magnetic);
        hub->setGamePadMode(gamePadMode);
        f.page()->applyDeviceFeatures();
        f.page()->enterPage(0);
        for (int id : {DCustomKeysPage::FunctionKeyConfig, DCustomKeysPage::FunctionKeyboardLight,
                       DCustomKeysPage::FunctionSideLight, DCustomKeysPage::FunctionSeniorKeys,
                       DCustomKeysPage::FunctionGamePad})
            QVERIFY2(f.page()->functionButton(id)->isVisibleTo(f.page()) == shown.contains(id),
                     qPrintable(QString::number(id)));
    }
};

TOVREL_TEST_MAIN(TestExtendedKeysPage)
#include "tst_extendedkeyspage.moc"
