#include "caseshare.h"
#include "comparelists.h"
#include "linkmap.h"
#include "mainwindowfixture.h"
#include "testenvironment.h"
#include "testmain.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include "sim/factorykeytable.h"
#include "tovrelprotocol.h"

#include "app/ddatamanager.h"
#include "app/dlogfile.h"
#include "app/qtlinguist.h"
#include "tovrellogsink.h"
#include "device/ddevicekeyboardlink.h"
#include "device/mainhidinterface.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyboardimageframeitem.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/lightsConfig/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"
#include "ui/widgets/batteryitem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>

using tovrel::test::LogCapture;
using tovrel::test::MainWindowUnderTest;
using tovrel::test::VirtualKeyboardProcess;
namespace p = tovrel::protocol;

// Fails the test, telling what the window showed, unless it shows the keyboard opened (notShownOpened).
#define VERIFY_SHOWN_OPENED(window, log, path, opened)                                                    \
    do {                                                                                                  \
        const QString seen = notShownOpened(window, log, path, opened);                                   \
        QVERIFY2(seen.isEmpty(), qPrintable(seen));                                                       \
    } while (false)

namespace {
constexpr int kSettledMs = 30000;

// How often a keyboard has been opened, as the log tells: first at the start, then at each switch.
int opens(const LogCapture &log)
{
    return log.count(QStringLiteral("Over open first device")) + log.count(QStringLiteral("Over chang device"));
}

DDeviceKeyboardLink *linkOf(DDevicePage *page, const QString &path)
{
    return page->getKeyboardLinkMap().value(path);
}

// A keyboard's link has taken in its first answers and two status reports (the working mode comes with
// the second).
bool hasSettled(DDevicePage *page, const QString &path)
{
    const DDeviceKeyboardLink *link = linkOf(page, path);
    return link && link->getOpenReplyFlag() && link->getFeatureBits() >= 0 &&
           (link->getKeyboardMode() >= 0 || link->getModelId() != QLatin1String("TK75HE"));
}

// What the window shows of the keyboard in use, one "name=value" line per item.
QStringList shownKeyboard(DMainWidget &window)
{
    DDevicePage *page = window.devicePage();
    DDataManager *hub = DDataManager::instance();
    const auto *picture = window.findChild<hidDeviceJoinFrame *>();
    QStringList switchTypes;
    for (const keyboardButCustom *key : hub->getKeyButtonList())
        switchTypes << QString::number(key->getAxialType());
    QStringList typeIds;
    for (int id : hub->getAxialTypeIdList())
        typeIds << QString::number(id);
    return {QStringLiteral("path=") + page->currentHidPath(),
            QStringLiteral("photo=") + (picture ? picture->photoLayer()->photoPath() : QString()),
            QStringLiteral("keys=") + QString::number(hub->getKeyButtonList().size()),
            QStringLiteral("side lights=") + QString::number(hub->isHaveSideLight()),
            QStringLiteral("switch types=") + switchTypes.join(QLatin1Char(',')),
            QStringLiteral("switch type ids=") + typeIds.join(QLatin1Char(',')),
            QStringLiteral("report rate=") + QString::number(hub->getKeyRateOfReturnNum()),
            QStringLiteral("anti-shake=") + QString::number(hub->getKeyAntiShakeNum()),
            QStringLiteral("battery=") + window.findChild<BatteryItem *>()->percentText(),
            QStringLiteral("connection=") + window.findChild<QLabel *>(QStringLiteral("label_Mode"))->text(),
            QStringLiteral("charging=") +
                QString::number(window.findChild<QLabel *>(QStringLiteral("label_Charging"))->isVisibleTo(page))};
}

// The warnings of the log but those of the update check, which finds no server here.
QStringList unexpectedWarnings(const LogCapture &log)
{
    QStringList warnings = log.warnings();
    warnings.erase(
        std::remove_if(warnings.begin(), warnings.end(),
                       [](const QString &line) { return line.contains(QLatin1String("ftp Server")); }),
        warnings.end());
    return warnings;
}

// A setting the keyboard keeps and can change on its own (light keys, its sleep-time setting).
enum OwnSetting { KeyLights, SideLights, CustomLights, SleepTimes };

QString lightsText(int effect, int brightness, OwnSetting setting)
{
    return setting == KeyLights ? QStringLiteral("effect %1, brightness %2").arg(effect).arg(brightness)
                                : QStringLiteral("effect %1").arg(effect);
}

QString sleepText(int lightSeconds, const QString &keyboardMinutes)
{
    return QStringLiteral("light %1 s, keyboard %2 min").arg(lightSeconds).arg(keyboardMinutes);
}

// What the virtual keyboard holds of the setting, in the words of shownSetting.
QString heldSetting(const QJsonObject &state, OwnSetting setting)
{
    if (setting == SleepTimes) {
        const QJsonArray sleep = state.value(QStringLiteral("sleep")).toArray();
        return sleepText(sleep.at(0).toInt(), QString::number(sleep.at(1).toInt() / 60));
    }
    const QJsonObject light = state.value(setting == SideLights ? QStringLiteral("sideLight") : QStringLiteral("keyLight")).toObject();
    const int effect = light.value(QStringLiteral("current")).toInt();
    const QByteArray block = QByteArray::fromHex(
        light.value(QStringLiteral("blocks")).toObject().value(QString::number(effect)).toString().toLatin1());
    // The keyboard counts brightness from 0, the program from 1.
    return lightsText(effect, block.size() > 1 ? uchar(block.at(1)) + 1 : 0, setting);
}

// What the page of the keyboard in use shows of the setting.
QString shownSetting(DDevicePage *page, OwnSetting setting)
{
    if (setting == SleepTimes) {
        QMetaObject::invokeMethod(page, "onCurIndexChangedMainPage", Q_ARG(int, 2));
        const auto edit = [page](const char *name) { return page->findChild<QLineEdit *>(QLatin1String(name))->text(); };
        return sleepText(edit("lineEdit_LightSleep").toInt(), edit("lineEdit_KeyboardSleep"));
    }
    QMetaObject::invokeMethod(page, "onCurIndexChangedMainPage", Q_ARG(int, 1));
    DLightsConfigPage *lights = page->lightsConfigPage();
    if (setting == SideLights) {
        if (lights->isKeyboardView())
            lights->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightSelectTypeChanged"))->click();
        return lightsText(lights->sideEffectId(), 0, setting);
    }
    return lightsText(lights->keyboardEffectId(), lights->currentLightRecord().brightness, setting);
}

// Answers the next modal message box with its button `caption`; gives up with the test's bound.
class BoxAnswer : public QObject
{
public:
    explicit BoxAnswer(const QString &caption)
    {
        connect(&m_look, &QTimer::timeout, this, [this, caption] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            for (QAbstractButton *button : box ? box->buttons() : QList<QAbstractButton *>()) {
                if (button->text() == caption) {
                    m_look.stop();
                    button->click();
                }
            }
        });
        m_look.start(10);
    }

private:
    QTimer m_look;
};

// Clicks a row of the device list, as the user picks a keyboard.
void clickRowOf(DDevicePage *page, const QString &path)
{
    for (DDeviceListItem *row : page->deviceListItems()) {
        if (QString::fromLatin1(row->getHidInfo().hidPath) == path)
            QTest::mouseClick(row, Qt::LeftButton);
    }
}

void clickTab(DDevicePage *page, const char *tab)
{
    QTest::mouseClick(page->findChild<QAbstractButton *>(QLatin1String(tab)), Qt::LeftButton);
}

// What a keyboard keeps of itself that its first answers do not tell: the custom slot it shows and its
// sleep times, told only when they change on the keyboard.
enum KeptSetting { CustomSlot, SleepTimesKept };

QString heldKeptSetting(const QJsonObject &state, KeptSetting setting)
{
    if (setting == SleepTimesKept)
        return heldSetting(state, SleepTimes);
    const int effect =
        state.value(QStringLiteral("keyLight")).toObject().value(QStringLiteral("current")).toInt();
    return QStringLiteral("effect %1, slot %2")
        .arg(effect)
        .arg(state.value(QStringLiteral("customSlot")).toInt());
}

// The tab of the page of the keyboard in use that shows the setting, clicked as the user does.
void showTabOf(DDevicePage *page, KeptSetting setting)
{
    clickTab(page, setting == SleepTimesKept ? "toolButton_Performance" : "toolButton_LightConfig");
}

// What that tab shows of the setting.
QString shownKeptSetting(DDevicePage *page, KeptSetting setting)
{
    if (setting == SleepTimesKept) {
        const auto edit = [page](const char *name) {
            return page->findChild<QLineEdit *>(QLatin1String(name))->text();
        };
        return sleepText(edit("lineEdit_LightSleep").toInt(), edit("lineEdit_KeyboardSleep"));
    }
    DLightsConfigPage *lights = page->lightsConfigPage();
    int selectedSlot = -1;
    for (const DCustomLightListItem *row : lights->findChildren<DCustomLightListItem *>()) {
        if (!row->isHidden() && row->isItemSelected())
            selectedSlot = row->getUsingFlagIndex();
    }
    // The row marked and the slot the page uploads to must agree.
    const int slot = selectedSlot == lights->customSlotInUse() ? selectedSlot : -1;
    return QStringLiteral("effect %1, slot %2").arg(lights->keyboardEffectId()).arg(slot);
}

// Returns once the program has read everything `keyboard` sent before: a link reads its keyboard's reports
// in order, and a status report with a changed feature bit (bit 1, which nothing uses) comes after them.
bool heardAllOf(DDevicePage *page, VirtualKeyboardProcess &keyboard)
{
    const DDeviceKeyboardLink *link = linkOf(page, keyboard.devicePath());
    if (!link)
        return false;
    const int bits = link->getFeatureBits() ^ 0x02;
    return keyboard.setStatus(QStringLiteral("features"), bits) &&
           tovrel::test::waitUntil(
               [&] {
                   const DDeviceKeyboardLink *now = linkOf(page, keyboard.devicePath());
                   return now && now->getFeatureBits() == bits;
               },
               kSettledMs);
}

// How the user goes elsewhere around a press of Download.
enum PressRoad { ThenKeyboardPicked, DuringKeyboardSwitch, ThenTabsChanged, ThenWindowBusy };

// The key tables of a keyboard's own memory (Default and FN layer), as it dumps them.
QStringList keyTablesOf(VirtualKeyboardProcess &keyboard)
{
    const QJsonObject state = keyboard.dumpState();
    return {state.value(QStringLiteral("keyTableDefault")).toString(),
            state.value(QStringLiteral("keyTableFn")).toString()};
}

// Key tables no download writes: every entry zero.
QStringList blankKeyTables()
{
    const QString zeros = QString::fromLatin1(QByteArray(FactoryKeyTable().entries().size(), '\0').toHex());
    return {zeros, zeros};
}

// What a download of a profile nobody changed writes: the tables the model leaves the factory with.
QStringList factoryKeyTables(const QJsonObject &state)
{
    const QString table = QString::fromLatin1(
        FactoryKeyTable::forModel(state.value(QStringLiteral("model")).toString()).entries().toHex());
    return {table, table};
}

// A keyboard's saved state holding blank key tables: whatever a download writes shows.
QString blankKeyTablesFile(const QString &name)
{
    const QString path = QDir(tovrel::test::makeScratchDir(name)).filePath(QStringLiteral("state.json"));
    const QStringList tables = blankKeyTables();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("keyTableDefault"), tables[0]},
                                         {QStringLiteral("keyTableFn"), tables[1]}})
                   .toJson());
    return path;
}
} // namespace

// Two virtual keyboards on the main window's own hot-plug road: what one keyboard does reaches the page of
// the other one never, and the keyboard the program restarts comes back to the screen.
class TestMainWidgetOtherKeyboards : public QObject
{
    Q_OBJECT
private:
    tovrel::test::KeyboardFolder m_keyboards;
    tovrel::test::CaseShare m_share;

    bool startKeyboard(VirtualKeyboardProcess &keyboard, const QString &model, const QString &stateFile = {})
    {
        return m_keyboards.start(keyboard, model, stateFile);
    }

    // Waits for the window with the keyboard at `path` open in it, after `opened` openings; what the window
    // showed when it did not.
    static QString notShownOpened(MainWindowUnderTest &window, const LogCapture &log, const QString &path, int opened)
    {
        DDevicePage *page = window.devicePage();
        const auto shown = [&] {
            return page->currentHidPath() == path && !page->isOpeningKeyboard() && opens(log) >= opened &&
                   hasSettled(page, path);
        };
        if (tovrel::test::waitUntil(shown, kSettledMs))
            return {};
        return QStringLiteral("%1 not shown opened after %2 openings (%3 seen, its link %4settled):\n%5")
            .arg(path)
            .arg(opened)
            .arg(opens(log))
            .arg(hasSettled(page, path) ? QString() : QStringLiteral("not "))
            .arg(tovrel::test::linkMap(page));
    }

private slots:
    void initTestCase()
    {
        m_keyboards.create();
        // The store's own lines reach the log as the program's do.
        tovrel::setLogSink(&DLogFile::forwardLibraryLine);
    }

    void init()
    {
        if (!m_share.takeNext())
            QSKIP("a case of another part of this test's run");
    }

    void anotherKeyboardComingAndGoingLeavesTheShownOneAsItWas_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("wired keyboard shown") << "TK104";
        QTest::newRow("magnetic keyboard shown") << "TK68HE";
    }
    void anotherKeyboardComingAndGoingLeavesTheShownOneAsItWas()
    {
        QFETCH(QString, shown);
        LogCapture log;
        VirtualKeyboardProcess first;
        QVERIFY(startKeyboard(first, shown));
        MainWindowUnderTest window;
        window.show();
        VERIFY_SHOWN_OPENED(window, log, first.devicePath(), 1);
        DDevicePage *page = window.devicePage();
        // The gauge has taken the shown keyboard's own level.
        QVERIFY(first.setStatus(QStringLiteral("battery"), 50));
        QTRY_COMPARE_WITH_TIMEOUT(window.findChild<BatteryItem *>()->percentText(), QStringLiteral("50%"), kSettledMs);
        const QStringList before = shownKeyboard(window);
        QVERIFY(!before.contains(QStringLiteral("photo=")));

        // The other keyboard differs in everything the page shows: side lights, switch types, working
        // mode, battery, report rate and anti-shake.
        const QString otherState = QDir(tovrel::test::makeScratchDir(QStringLiteral("other"))).filePath("state.json");
        QFile state(otherState);
        QVERIFY(state.open(QIODevice::WriteOnly));
        state.write(R"({"reportRate": 3, "antiShake": 6})");
        state.close();
        VirtualKeyboardProcess other;
        QVERIFY(startKeyboard(other, QStringLiteral("TK75HE"), otherState));
        QVERIFY(other.setStatus(QStringLiteral("battery"), 37));
        QTRY_VERIFY_WITH_TIMEOUT(hasSettled(page, other.devicePath()), kSettledMs);
        QCOMPARE(shownKeyboard(window), before);

        QVERIFY(other.unplug());
        QTRY_VERIFY_WITH_TIMEOUT(!linkOf(page, other.devicePath()), kSettledMs);
        QCOMPARE(shownKeyboard(window), before);

        QVERIFY(other.plug());
        QTRY_VERIFY_WITH_TIMEOUT(hasSettled(page, other.devicePath()), kSettledMs);
        QCOMPARE(shownKeyboard(window), before);

        // Its list of switch types, as it answers a query for them, is its own.
        QByteArray typeList(int(p::kReportSize), '\0');
        const auto put = [&typeList](std::size_t at, int value) { typeList[int(at)] = char(value); };
        put(p::kReportIdByte, p::kReportId);
        put(p::kCommandByte, p::in::SwitchTypeAnswer);
        put(p::kSubCommandByte, p::tables::Query);
        put(p::tables::TypeCount, 2);
        put(p::tables::TypeList, 2);
        put(p::tables::TypeList + 1, 3);
        QVERIFY(other.commandOk(QStringLiteral("send ") + QString::fromLatin1(typeList.toHex())));
        QTRY_COMPARE_WITH_TIMEOUT(linkOf(page, other.devicePath())->getSwitchTypeIds(), (QList<int>{2, 3}), kSettledMs);
        QCOMPARE(shownKeyboard(window), before);

        const QPointer<DDeviceKeyboardLink> beforeRestart = linkOf(page, other.devicePath());
        QVERIFY(other.commandOk(QStringLiteral("restart")));
        QTRY_VERIFY_WITH_TIMEOUT(!beforeRestart && hasSettled(page, other.devicePath()), kSettledMs);
        QCOMPARE(shownKeyboard(window), before);

        QCOMPARE(log.count(QStringLiteral("keyboard photo missing")), 0);
        QCOMPARE(log.count(QStringLiteral("values it does not support")), 0);
        QCOMPARE(first.protocolErrors(), 0);
        QCOMPARE(other.protocolErrors(), 0);
    }

    // A keyboard changed on itself while another one is shown: its reports go to its own profile quietly,
    // and the page shows the keyboard's settings once it is opened.
    void aKeyboardNotShownKeepsWhatItChangesOnItself_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("setting");
        // Light keys: the next key effect, then brighter (0x07); the next side effect (0x08); the second
        // custom table (0x09). The sleep times set on the keyboard, which tells them (0x14).
        QTest::newRow("key lights") << "TK75HE" << QStringList{"light-key 2 0", "light-key 3 0"} << int(KeyLights);
        QTest::newRow("side lights") << "TK75HE" << QStringList{"light-key 10 0"} << int(SideLights);
        QTest::newRow("custom lights") << "TK75HE" << QStringList{"light-key 8 1"} << int(CustomLights);
        QTest::newRow("sleep times") << "TK98BT" << QStringList{"sleep-times 900 2400 0"} << int(SleepTimes);
    }
    void aKeyboardNotShownKeepsWhatItChangesOnItself()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, changes);
        QFETCH(int, setting);
        LogCapture log;
        VirtualKeyboardProcess first;
        QVERIFY(startKeyboard(first, QStringLiteral("TK104")));
        MainWindowUnderTest window;
        window.show();
        VERIFY_SHOWN_OPENED(window, log, first.devicePath(), 1);
        DDevicePage *page = window.devicePage();
        VirtualKeyboardProcess other;
        QVERIFY(startKeyboard(other, model));
        QTRY_VERIFY_WITH_TIMEOUT(hasSettled(page, other.devicePath()), kSettledMs);
        const QString factory = heldSetting(other.dumpState(), OwnSetting(setting));

        for (const QString &change : changes)
            QVERIFY2(other.commandOk(change), qPrintable(change));
        const QString changed = heldSetting(other.dumpState(), OwnSetting(setting));
        QVERIFY(changed != factory);

        for (DDeviceListItem *row : page->deviceListItems()) {
            if (QString::fromLatin1(row->getHidInfo().hidPath) == other.devicePath())
                QTest::mouseClick(row, Qt::LeftButton);
        }
        VERIFY_SHOWN_OPENED(window, log, other.devicePath(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(shownSetting(page, OwnSetting(setting)), changed, kSettledMs);
        TOVREL_COMPARE_LISTS(unexpectedWarnings(log), QStringList());
        QCOMPARE(first.protocolErrors(), 0);
        QCOMPARE(other.protocolErrors(), 0);
    }

    // What a keyboard not shown changes on itself and tells only then (the custom slot it shows, its sleep
    // times) is what its page shows when the user opens it: in the same run, and after the program was
    // closed before the keyboard was ever opened and started again on the same data folder.
    void aKeyboardNotShownKeepsItsSlotAndSleepTimes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("restart");
        // The second custom table (0x09 with slot 1); sleep times set on a keyboard that is not asked for
        // them when it is opened (0x14).
        QTest::newRow("custom slot") << "TK75HE"
                                     << "light-key 8 1" << int(CustomSlot) << false;
        QTest::newRow("custom slot, program started again") << "TK75HE"
                                                            << "light-key 8 1" << int(CustomSlot) << true;
        QTest::newRow("sleep times") << "TK87RGB"
                                     << "sleep-times 420 900 0" << int(SleepTimesKept) << false;
        QTest::newRow("sleep times, program started again")
            << "TK87RGB"
            << "sleep-times 420 900 0" << int(SleepTimesKept) << true;
    }
    void aKeyboardNotShownKeepsItsSlotAndSleepTimes()
    {
        QFETCH(QString, model);
        QFETCH(QString, change);
        QFETCH(int, setting);
        QFETCH(bool, restart);
        LogCapture log;
        VirtualKeyboardProcess first;
        QVERIFY(startKeyboard(first, QStringLiteral("TK104")));
        auto window = std::make_unique<MainWindowUnderTest>();
        window->show();
        VERIFY_SHOWN_OPENED(*window, log, first.devicePath(), 1);
        VirtualKeyboardProcess other;
        QVERIFY(startKeyboard(other, model));
        QTRY_VERIFY_WITH_TIMEOUT(hasSettled(window->devicePage(), other.devicePath()), kSettledMs);
        const QString factory = heldKeptSetting(other.dumpState(), KeptSetting(setting));

        QVERIFY2(other.commandOk(change), qPrintable(change));
        const QString changed = heldKeptSetting(other.dumpState(), KeptSetting(setting));
        QVERIFY(changed != factory);
        QVERIFY(heardAllOf(window->devicePage(), other));
        if (restart) {
            const int openedBefore = opens(log);
            window.reset();
            window = std::make_unique<MainWindowUnderTest>();
            window->show();
            // One of the two is opened at the start; which one follows the order the keyboards are listed in.
            QTRY_VERIFY_WITH_TIMEOUT(opens(log) > openedBefore &&
                                         hasSettled(window->devicePage(), first.devicePath()) &&
                                         hasSettled(window->devicePage(), other.devicePath()),
                                     kSettledMs);
        }
        DDevicePage *page = window->devicePage();
        const bool shownAlready = page->currentHidPath() == other.devicePath();
        const int opened = opens(log);
        if (!shownAlready)
            clickRowOf(page, other.devicePath());
        VERIFY_SHOWN_OPENED(*window, log, other.devicePath(), shownAlready ? opened : opened + 1);
        showTabOf(page, KeptSetting(setting));
        QTRY_COMPARE_WITH_TIMEOUT(shownKeptSetting(page, KeptSetting(setting)), changed, kSettledMs);
        QCOMPARE(heldKeptSetting(other.dumpState(), KeptSetting(setting)), changed);
        TOVREL_COMPARE_LISTS(unexpectedWarnings(log), QStringList());
        QCOMPARE(first.protocolErrors(), 0);
        QCOMPARE(other.protocolErrors(), 0);
    }

    // A keyboard's unchanged status reaches the program's window only twice; the battery gauge still shows
    // the level of the keyboard the user picks, and of the first one when they pick it again.
    void theGaugeShowsTheBatteryOfTheKeyboardPicked()
    {
        LogCapture log;
        VirtualKeyboardProcess first;
        QVERIFY(startKeyboard(first, QStringLiteral("TK75HE")));
        QVERIFY(first.setStatus(QStringLiteral("battery"), 50));
        MainWindowUnderTest window;
        window.show();
        VERIFY_SHOWN_OPENED(window, log, first.devicePath(), 1);
        BatteryItem *gauge = window.findChild<BatteryItem *>();
        QTRY_COMPARE_WITH_TIMEOUT(gauge->percentText(), QStringLiteral("50%"), kSettledMs);
        VirtualKeyboardProcess other;
        QVERIFY(startKeyboard(other, QStringLiteral("TK75HE")));
        QVERIFY(other.setStatus(QStringLiteral("battery"), 37));
        DDevicePage *page = window.devicePage();
        QTRY_VERIFY_WITH_TIMEOUT(hasSettled(page, other.devicePath()), kSettledMs);
        // Both keyboards have sent their level more often than it is handed on.
        const auto keptBack = [&](const QString &path) {
            DDeviceKeyboardLink *link = linkOf(page, path);
            return link && link->getHidInterface()->unchangedStatusReportsKept() > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(keptBack(first.devicePath()) && keptBack(other.devicePath()), kSettledMs);
        QCOMPARE(gauge->percentText(), QStringLiteral("50%"));

        clickRowOf(page, other.devicePath());
        VERIFY_SHOWN_OPENED(window, log, other.devicePath(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(gauge->percentText(), QStringLiteral("37%"), kSettledMs);
        clickRowOf(page, first.devicePath());
        VERIFY_SHOWN_OPENED(window, log, first.devicePath(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(gauge->percentText(), QStringLiteral("50%"), kSettledMs);
        TOVREL_COMPARE_LISTS(unexpectedWarnings(log), QStringList());
        QCOMPARE(first.protocolErrors(), 0);
        QCOMPARE(other.protocolErrors(), 0);
    }

    // The user starts a download and picks another keyboard while it runs: the download goes on into its own
    // keyboard, and its result, told on the other keyboard's page, names the keyboard it was for.
    void aDownloadFinishedOnAnotherKeyboardsPageNamesItsKeyboard_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(QtLinguist::English);
        QTest::newRow("German") << int(QtLinguist::German);
    }
    void aDownloadFinishedOnAnotherKeyboardsPageNamesItsKeyboard()
    {
        QFETCH(int, language);
        QtLinguist linguist(tovrel::test::binDir() + QStringLiteral("/translation"));
        QVERIFY(linguist.setLanguage(language));
        LogCapture log;
        VirtualKeyboardProcess first;
        QVERIFY(startKeyboard(first, QStringLiteral("TK104")));
        MainWindowUnderTest window;
        window.resize(1366, 768);
        window.show();
        VERIFY_SHOWN_OPENED(window, log, first.devicePath(), 1);
        DDevicePage *page = window.devicePage();
        VirtualKeyboardProcess other;
        QVERIFY(startKeyboard(other, QStringLiteral("TK87RGB")));
        QTRY_VERIFY_WITH_TIMEOUT(hasSettled(page, other.devicePath()), kSettledMs);
        // Each macro acknowledgement comes late: the fifty macro reports of the download take seconds.
        QVERIFY(first.commandOk(QStringLiteral("ack-delay 19 40")));

        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButton_Download")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("[Download start]")), 1, kSettledMs);
        clickRowOf(page, other.devicePath());
        VERIFY_SHOWN_OPENED(window, log, other.devicePath(), 2);
        const QString told = QCoreApplication::translate("DDevicePage", "Download config to %1 successful")
                                 .arg(QStringLiteral("Tovrel TK104 RGB"));
        if (language != QtLinguist::English)
            QVERIFY(!told.startsWith(QLatin1String("Download config")));
        QTRY_COMPARE_WITH_TIMEOUT(page->lastNoticeText(), told, kSettledMs);
        QCOMPARE(log.count(QStringLiteral("[Download over] status -> Successful")), 1);
        QCOMPARE(page->currentHidPath(), other.devicePath());
        const QString shots = qEnvironmentVariable("TOVREL_SHOT_DIR");
        if (!shots.isEmpty()) {
            QCoreApplication::processEvents();
            QVERIFY(window.grab().save(QStringLiteral("%1/download-named-%2-1366x768.png")
                                           .arg(shots, QString::fromLatin1(QTest::currentDataTag()))));
        }
        QCOMPARE(first.protocolErrors(), 0);
        QCOMPARE(other.protocolErrors(), 0);
    }

    // The user presses Download and, before the download has begun, picks another keyboard or goes to another
    // tab and back; or presses it while another keyboard is being opened. The download reaches the keyboard
    // it was pressed for and no other, its result is told, and the busy mark shows until it ends.
    void aDownloadPressedAroundASwitchReachesItsKeyboard_data()
    {
        QTest::addColumn<int>("road");
        QTest::newRow("pressed, then another keyboard picked") << int(ThenKeyboardPicked);
        QTest::newRow("pressed while another keyboard is being opened") << int(DuringKeyboardSwitch);
        QTest::newRow("pressed, then another tab and back") << int(ThenTabsChanged);
        // The window's thread busy for the whole download (opening another keyboard on a loaded machine):
        // the keyboard's acknowledgements must not wait for it.
        QTest::newRow("pressed, then the window busy until the download ends") << int(ThenWindowBusy);
    }
    void aDownloadPressedAroundASwitchReachesItsKeyboard()
    {
        QFETCH(int, road);
        LogCapture log;
        VirtualKeyboardProcess first;
        QVERIFY(startKeyboard(first, QStringLiteral("TK104"), blankKeyTablesFile(QStringLiteral("first"))));
        MainWindowUnderTest window;
        window.show();
        VERIFY_SHOWN_OPENED(window, log, first.devicePath(), 1);
        DDevicePage *page = window.devicePage();
        VirtualKeyboardProcess other;
        QVERIFY(startKeyboard(other, QStringLiteral("TK87RGB"), blankKeyTablesFile(QStringLiteral("other"))));
        QTRY_VERIFY_WITH_TIMEOUT(hasSettled(page, other.devicePath()), kSettledMs);
        auto *download = page->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
        const auto *busy = page->findChild<QLabel *>(QStringLiteral("label_Loading"));

        // A press during the switch comes in while the page opens the keyboard picked.
        bool pressedDuringSwitch = false;
        if (road != DuringKeyboardSwitch)
            QTest::mouseClick(download, Qt::LeftButton);
        if (road == ThenWindowBusy) {
            QTRY_VERIFY_WITH_TIMEOUT(log.count(QStringLiteral("[Download start]")) > 0, kSettledMs);
            // Busy without an event loop: the download thread's log line is the only thing that can end it.
            const QDeadlineTimer deadline(kSettledMs);
            while (log.count(QStringLiteral("[Download over]")) == 0 && !deadline.hasExpired())
                QThread::msleep(5);
        } else if (road == ThenTabsChanged) {
            clickTab(page, "toolButton_LightConfig");
            clickTab(page, "toolButton_CustomKey");
        } else {
            clickRowOf(page, other.devicePath());
            if (road == DuringKeyboardSwitch) {
                pressedDuringSwitch = page->isOpeningKeyboard() && opens(log) == 1;
                QTest::mouseClick(download, Qt::LeftButton);
            }
            VERIFY_SHOWN_OPENED(window, log, other.devicePath(), 2);
        }
        QCOMPARE(pressedDuringSwitch, road == DuringKeyboardSwitch);
        // The mark stops only through the run's result, which the event loop has not taken in before this.
        QVERIFY(log.count(QStringLiteral("[Download over]")) > 0 || !busy->isHidden());

        VirtualKeyboardProcess &target = road == DuringKeyboardSwitch ? other : first;
        VirtualKeyboardProcess &bystander = road == DuringKeyboardSwitch ? first : other;
        const QString told =
            road == ThenKeyboardPicked
                ? QCoreApplication::translate("DDevicePage", "Download config to %1 successful")
                      .arg(QStringLiteral("Tovrel TK104 RGB"))
                : QCoreApplication::translate("DDevicePage", "Download config successful");
        QTRY_COMPARE_WITH_TIMEOUT(page->lastNoticeText(), told, kSettledMs);
        QVERIFY(busy->isHidden());
        QCOMPARE(log.count(QStringLiteral("[Download over]")), 1);
        QCOMPARE(keyTablesOf(target), factoryKeyTables(target.dumpState()));
        QCOMPARE(keyTablesOf(bystander), blankKeyTables());
        QCOMPARE(first.protocolErrors(), 0);
        QCOMPARE(other.protocolErrors(), 0);
    }

    // A download asked for while another one runs (the SnapTap pairs saved a moment before) waits for its
    // turn: it goes to the keyboard it was pressed for, also when the user has picked another one by then.
    void aDownloadWaitingForItsTurnKeepsItsKeyboard()
    {
        LogCapture log;
        VirtualKeyboardProcess first;
        QVERIFY(startKeyboard(first, QStringLiteral("TK68HE"), blankKeyTablesFile(QStringLiteral("first"))));
        MainWindowUnderTest window;
        window.show();
        VERIFY_SHOWN_OPENED(window, log, first.devicePath(), 1);
        DDevicePage *page = window.devicePage();
        VirtualKeyboardProcess other;
        QVERIFY(startKeyboard(other, QStringLiteral("TK87RGB"), blankKeyTablesFile(QStringLiteral("other"))));
        QTRY_VERIFY_WITH_TIMEOUT(hasSettled(page, other.devicePath()), kSettledMs);
        // Each macro acknowledgement comes late: each download lasts seconds.
        QVERIFY(first.commandOk(QStringLiteral("ack-delay 19 100")));

        // The SnapTap editor (a stand-in here) saves its pairs to the keyboard and is closed while that runs.
        clickTab(page, "toolButton_SnapTap");
        QPointer<tovrel::test::StandInEditor> snapTap = window.lastEditor;
        QVERIFY(snapTap);
        emit snapTap->sigPrcsDataSaveToDevice();
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("[Download start] signalFrom: 1")), 1, kSettledMs);
        snapTap->pressCloseButton("sigSnapTapPageClose");
        QTRY_VERIFY_WITH_TIMEOUT(!snapTap, kSettledMs);

        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButton_Download")),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("waits for its end")), 1, kSettledMs);
        QCOMPARE(log.count(QStringLiteral("[Download over]")), 0);
        clickRowOf(page, other.devicePath());
        VERIFY_SHOWN_OPENED(window, log, other.devicePath(), 2);

        QTRY_COMPARE_WITH_TIMEOUT(
            page->lastNoticeText(),
            QCoreApplication::translate("DDevicePage", "Download config to %1 successful")
                .arg(QStringLiteral("Tovrel TK68 HE")),
            kSettledMs);
        QCOMPARE(log.count(QStringLiteral("[Download over] status -> Successful")), 2);
        QVERIFY(page->findChild<QLabel *>(QStringLiteral("label_Loading"))->isHidden());
        QCOMPARE(keyTablesOf(first), factoryKeyTables(first.dumpState()));
        QCOMPARE(keyTablesOf(other), blankKeyTables());
        QCOMPARE(first.protocolErrors(), 0);
        QCOMPARE(other.protocolErrors(), 0);
    }

    void aKeyboardRestartedAtTheProgramsRequestIsShownAgain()
    {
        LogCapture log;
        VirtualKeyboardProcess gamePad;
        VirtualKeyboardProcess other;
        QVERIFY(startKeyboard(gamePad, QStringLiteral("TK61GP")));
        QVERIFY(startKeyboard(other, QStringLiteral("TK104")));
        MainWindowUnderTest window;
        window.show();
        DDevicePage *page = window.devicePage();
        QTRY_COMPARE_WITH_TIMEOUT(page->deviceListItems().size(), 2, kSettledMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->currentHidPath().isEmpty(), kSettledMs);
        const bool shownFirst = page->currentHidPath() == gamePad.devicePath();
        if (!shownFirst) {
            VERIFY_SHOWN_OPENED(window, log, other.devicePath(), 1);
            for (DDeviceListItem *row : page->deviceListItems()) {
                if (QString::fromLatin1(row->getHidInfo().hidPath) == gamePad.devicePath())
                    QTest::mouseClick(row, Qt::LeftButton);
            }
        }
        VERIFY_SHOWN_OPENED(window, log, gamePad.devicePath(), shownFirst ? 1 : 2);
        const int opened = opens(log);

        BoxAnswer yes(QStringLiteral("Yes"));
        QVERIFY(QMetaObject::invokeMethod(page, "onSetCurrentGamePadModeIndex", Qt::QueuedConnection, Q_ARG(int, 1)));
        QTRY_COMPARE_WITH_TIMEOUT(gamePad.dumpState().value(QStringLiteral("gamePadMode")).toInt(), 1, kSettledMs);
        // Back under the product id of its new mode, so under a path of its own.
        const auto gamePadShownAgain = [&] {
            const DDeviceKeyboardLink *link = linkOf(page, page->currentHidPath());
            return page->currentHidPath() != gamePad.devicePath() && link && !page->isOpeningKeyboard() &&
                   link->getModelId() == QLatin1String("TK61GP") &&
                   opens(log) > opened;
        };
        QVERIFY(tovrel::test::waitUntil(gamePadShownAgain, 2 * kSettledMs));
        QTRY_COMPARE_WITH_TIMEOUT(window.findChild<QLabel *>(QStringLiteral("label_GamePadMode"))->text(),
                                  QStringLiteral("GamePad Xbox360"), kSettledMs);
        QCOMPARE(gamePad.protocolErrors(), 0);
        QCOMPARE(other.protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestMainWidgetOtherKeyboards)
#include "tst_mainwidgetotherkeyboards.moc"
