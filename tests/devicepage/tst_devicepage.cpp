/*
 * Runs the device page against virtual keyboard processes and checks three sides of it: the
 * widgets shown, the reports the keyboards received and the XML stores in the data folder. A case
 * makes its own DevicePageFixture, starts and prepares its keyboards and then opens the page, so
 * the listing finds them attached. The helpers in front of the class read the stores back;
 * ownTriggerState() and recordsNotTheKeysOwn() belong together, as both derive a key's values from
 * its cell. Reports and status changes cross a process border, so arrivals are waited for, and an
 * absence is checked only after a later marker query has arrived. Message handlers, the flush
 * observer and DDataManager's instance are shared by the cases.
 */
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "comparelists.h"
#include "device/ddevicekeyboardlink.h"
#include "device/mainhidinterface.h"
#include "devicepagefixture.h"
#include "relaysupport.h"
#include "testmain.h"
#include "tovrelprotocol.h"
#include "tovrelstoreflush.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"
#include "ui/mainwidget/devicePage/performance/dperformancepage.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"
#include "ui/widgets/batteryitem.h"
#include "ui/widgets/custombutton.h"
#include "wait.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutex>
#include <QSet>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <atomic>
#include <cstring>
#include <list>
#include <thread>
#include <vector>

using tovrel::test::VirtualKeyboardProcess;
namespace p = tovrel::protocol;

namespace {
// Upper bound in milliseconds for a change made with setStatus() to show on the page. The waits
// end as soon as the awaited state is there, so the full time passes only when a case fails.
constexpr int kStatusMs = 10000;
// Models of the model table: the list keeps one row per model, attached or offline.
constexpr int kModels = 6;

QString modelOf(const DDeviceListItem *row)
{
    return QString::fromLatin1(row->getHidInfo().hidName);
}

// The label must exist on the page, since the result of the lookup is used without a check. The
// text is read afresh on each call, which lets the QTRY macros poll through it.
QString labelText(const DDevicePage *page, const char *name)
{
    return page->findChild<QLabel *>(QLatin1String(name))->text();
}

// A keyboard's files lie under the user configuration path in a folder of its model and, below
// that, one of its serial. The tag has to be the one given to startKeyboard(), because serialFor()
// derives the serial from it.
QString folderOf(const QString &model, const QString &tag)
{
    return DDataManager::instance()->getUserConfigPath() + QLatin1Char('/') + model + QLatin1Char('/') +
           DevicePageFixture::serialFor(tag);
}

// Index and name are joined by a colon, as in "1:Profile1", so that one comparison covers the
// numbers, the names and their order. The result of the read is not looked at; callers compare
// with a list that is not empty, which a read that yields nothing cannot match.
QStringList profileNodes(const QString &file)
{
    std::vector<profileNodeItem> nodes;
    CTovrelXML_SelectProFileAllNodes(QFile::encodeName(file).constData(), &nodes);
    QStringList names;
    for (const profileNodeItem &node : nodes)
        names << QString::fromStdString(node.index + ":" + node.name);
    return names;
}

// An empty list means either a failed read or a profile node without records. Callers that need
// records therefore check the size first, and the case that must tell a missing node from an empty
// one calls the store function itself.
QList<axisTriggerKeyData> triggerRecords(const QString &file, int profile)
{
    std::list<axisTriggerKeyData> records;
    if (!CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(QFile::encodeName(file).constData(),
                                                          QByteArray::number(profile).constData(), &records))
        return {};
    return QList<axisTriggerKeyData>(records.begin(), records.end());
}

// Trigger values of a keyboard that differ per key and from the program's defaults.
QString ownTriggerState()
{
    // The 132 cells are 6 rows of 22 columns, numbered row * 22 + column. The five values are
    // mode, press, release, rapid press and rapid release. Cell 45 (row 2, column 1) gets press
    // 145 and release 60 + 45 % 40 = 65. The press value is unique to a cell, so a value stored
    // for the wrong key shows up.
    QJsonArray cells;
    for (int cell = 0; cell < 132; ++cell)
        cells.append(QJsonArray{1, 100 + cell, 60 + cell % 40, 3, 4});
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("triggers"), cells}}).toJson());
}

// Compares the whole memory of the two records, so each field counts without being named here.
// This relies on axisTriggerKeyData being a flat struct: a pointer in it or unset padding bytes
// would make equal records differ.
bool sameRecord(const axisTriggerKeyData &a, const axisTriggerKeyData &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The stored records of keys that do not hold their own values of ownTriggerState(), one line each.
QStringList recordsNotTheKeysOwn(const QList<axisTriggerKeyData> &records)
{
    // The list also stays empty when there are no records at all, so a caller has to check the
    // number of records before it takes an empty result as a pass.
    QStringList wrong;
    for (const axisTriggerKeyData &record : records) {
        // The same numbering as in ownTriggerState(): row 1, column 3 is cell 25, whose own values
        // are press 125 and release 85.
        const int cell = record.row * 22 + record.column;
        // Key code, row and column are taken over from the record itself, so a difference can come
        // only from the five trigger values. The values are listed in the order of the struct's
        // fields, which must stay in step with its declaration.
        const axisTriggerKeyData own{record.keyCode, record.row, record.column, 1, 100 + cell, 60 + cell % 40, 3, 4};
        if (!sameRecord(record, own))
            wrong << QStringLiteral("key %1 (cell %2): press %3, release %4 - its own: %5, %6")
                         .arg(record.keyCode)
                         .arg(cell)
                         .arg(record.strengthNum_L)
                         .arg(record.strengthNum_R)
                         .arg(own.strengthNum_L)
                         .arg(own.strengthNum_R);
    }
    return wrong;
}

// Leaves the file with its first 60 bytes, so that its XML breaks off. The bytes are returned for
// comparison with the copy the program keeps aside; an empty result means that the file could not
// be opened or held nothing.
QByteArray cutShort(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite))
        return {};
    // The head has to be read before resize(0) discards the contents; it is then written back from
    // the start of the file.
    const QByteArray head = f.read(60);
    f.resize(0);
    f.seek(0);
    f.write(head);
    return head;
}

// A file that cannot be opened gives the same empty array as an empty file. Callers are covered:
// they compare with bytes known not to be empty, or parse the result as XML, which fails on empty
// input.
QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The tabs marked as the page shown.
QStringList markedTabs(const DDevicePage *page)
{
    // The hosted pages have buttons of their own; only the page's tabs count.
    const auto *hosted = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QStringList marked;
    for (const CustomButton *tab : page->findChildren<CustomButton *>()) {
        if (tab->isSelected() && !hosted->isAncestorOf(tab))
            marked << tab->objectName();
    }
    return marked;
}

// Device-list rows a user can see that the list layout does not hold.
int strayRows(const DDevicePage *page)
{
    int stray = 0;
    const QList<DDeviceListItem *> listed = page->allDeviceListItems();
    for (DDeviceListItem *row : page->findChildren<DDeviceListItem *>()) {
        // A row still parented to the page but dropped from the list layout is found by
        // findChildren() and missing in allDeviceListItems(). If it was hidden as well it does no
        // harm and is not counted. isHidden() asks for the row's own state, not whether it is on
        // the screen.
        if (!row->isHidden() && !listed.contains(row))
            ++stray;
    }
    return stray;
}

} // namespace

// The device page against virtual keyboards: listing, opening, the data folder, hot-plug and status.
class TestDevicePage : public QObject
{
    Q_OBJECT
private slots:
    void withoutKeyboardsTheModelsAreListedOffline()
    {
        DevicePageFixture fixture;
        // Both maps live in DDataManager and not in the page, so an earlier page may have filled
        // them. They are emptied here to make sure that the 112 entries checked below come from
        // the page built in this case.
        DDataManager::instance()->setDecKeyNameMap({});
        DDataManager::instance()->setQtDecKeyMap({});
        // The page is built here and not by startPage(), because the spies must be connected
        // before the event loop runs the listing. Signals sent during the listing would otherwise
        // be missed.
        auto page = std::make_unique<DDevicePage>();
        QSignalSpy names(page.get(), &DDevicePage::sigReturnHidLikeName);
        QSignalSpy firmwareCheck(page.get(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        // The listing waits for the event loop.
        QVERIFY(page->allDeviceListItems().isEmpty());
        // The wait turns the event loop in which the listing runs. The signal serves as the mark
        // that the listing is done, after which the rows can be read.
        QVERIFY(firmwareCheck.wait(DevicePageFixture::OpenTimeoutMs));
        QStringList models;
        for (const DDeviceListItem *row : page->allDeviceListItems()) {
            models << modelOf(row);
            QCOMPARE(row->getHidInfo().isOnline, 0);
        }
        QCOMPARE(models, (QStringList{"TK104", "TK61GP", "TK68HE", "TK75HE", "TK87RGB", "TK98BT"}));
        // allDeviceListItems() includes the offline rows of the models, while deviceListItems()
        // holds the attached keyboards, of which there are none here.
        QVERIFY(page->deviceListItems().isEmpty());
        QCOMPARE(DevicePageFixture::shownPage(page.get()), QStringLiteral("page_TipShow"));
        // Nothing of the keyboard's page shows through the tip page.
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("page_HaveDevice"))->isVisibleTo(page.get()));
        // No tab page is built before a keyboard is open; the key tables that key capture and the macro
        // editor read are filled all the same.
        QVERIFY(!page->findChild<DCustomKeysPage *>());
        QVERIFY(!page->findChild<DLightsConfigPage *>());
        QVERIFY(!page->findChild<DTriggerSettingPage *>());
        QVERIFY(!page->findChild<DPerformancePage *>());
        QCOMPARE(DDataManager::instance()->getDecKeyNameMap().size(), 112);
        QCOMPARE(DDataManager::instance()->getQtDecKeyMap().size(), 112);
        page->resize(1400, 860);
        QVERIFY(page->grab().save(qEnvironmentVariable("TOVREL_SCREENSHOT_DIR", QDir::tempPath()) +
                                  QStringLiteral("/devicepage-none.png")));
        // With no keyboard in use the page announces the neutral pair "HID" and "RGB", and does so
        // once for the whole listing.
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.first(), (QVariantList{"HID", "RGB"}));

        // The macro editor works without a keyboard; the advanced keys and SnapTap need one.
        QSignalSpy macro(page.get(), &DDevicePage::sigShowMacroPage);
        QSignalSpy seniorKeys(page.get(), &DDevicePage::sigShowSeniorKeysPage);
        QSignalSpy snapTap(page.get(), &DDevicePage::sigShowSnapTapPage);
        // The clicks are delivered directly and not queued, so the three spies can be compared
        // right after the loop.
        for (const char *name : {"toolButton_MacroDialog", "toolButton_SeniorKey", "toolButton_SnapTap"})
            QTest::mouseClick(page->findChild<QAbstractButton *>(QLatin1String(name)), Qt::LeftButton);
        QCOMPARE(macro.count(), 1);
        QCOMPARE(seniorKeys.count(), 0);
        QCOMPARE(snapTap.count(), 0);
    }

    void loadingTheProfileLogsEachStep()
    {
        DevicePageFixture fixture;
        QVERIFY(fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Steps")));
        // The message handler is a plain function pointer, so the lambda cannot capture anything
        // and writes to a static list. Being static, the list is cleared before use.
        static QStringList steps;
        steps.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            // The blanks are part of the pattern: two after the function name and two after the
            // step group. The letter may follow the number with or without a blank, so both
            // "Step6B  001 A" and "Step6B  002A" are caught whole.
            static const QRegularExpression step(QStringLiteral("openTheUsingDevice  (Step6[AB]  \\d+(?: ?[A-C])?)"));
            const QRegularExpressionMatch m = step.match(text);
            if (m.hasMatch())
                steps << m.captured(1);
        });
        fixture.startPage();
        // The previous handler is put back before the comparison. A failing QCOMPARE returns from
        // the function at once and would leave this case's handler installed for the cases after
        // it.
        qInstallMessageHandler(previous);
        // The Step6B lines lie between Step6A 010 and 011. The comparison takes as many logged
        // steps as are listed here, 20, so further loads may log more, while a load that stops
        // early gives a shorter list and fails.
        const QStringList expected{
            "Step6A  001", "Step6A  002", "Step6A  003", "Step6A  004", "Step6A  005", "Step6A  006", "Step6A  007",
            "Step6A  008", "Step6A  009", "Step6A  010", "Step6B  001", "Step6B  001 A", "Step6B  001 B",
            "Step6B  001 C", "Step6B  002", "Step6B  002A", "Step6B  003", "Step6B  004", "Step6B  005", "Step6A  011"};
        // The first loading of the profile, in this order.
        QCOMPARE(steps.mid(0, expected.size()), expected);
    }

    void firstOpenCreatesTheDataFolder_data()
    {
        QTest::addColumn<QString>("model");
        // The names stand in the order in which QDir lists them, sorted without regard to case,
        // hence appProfile_ before MagneticAxisTriggerData. The list is compared as a whole, so an
        // additional file in the folder fails the case as much as a missing one.
        QTest::addColumn<QStringList>("files");
        QTest::newRow("wired, no magnetic switches")
            << "TK104" << QStringList{"appProfile_Default.xml", "appProfile_FN.xml"};
        QTest::newRow("magnetic switches")
            << "TK68HE"
            << QStringList{"appProfile_Default.xml", "appProfile_FN.xml", "appProfile_Magnetic.xml",
                           "MagneticAxisTriggerData.xml", "SnapTapConfig.xml"};
    }

    // Goes through two openings of the same keyboard. The first must create the stores and their
    // default contents; then two key functions are added to the profile file, and the second
    // opening must leave the folder exactly as it finds it.
    void firstOpenCreatesTheDataFolder()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, files);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(model, QStringLiteral("First"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        QCOMPARE(DevicePageFixture::shownPage(page), QStringLiteral("page_HaveDevice"));
        QCOMPARE(page->deviceListItems().size(), 1);
        // The attached keyboard first, then the other models offline.
        QCOMPARE(page->allDeviceListItems().size(), kModels);
        QCOMPARE(page->allDeviceListItems().first()->getHidInfo().isOnline, 1);
        QVERIFY(page->allDeviceListItems().first()->isSelected());
        // Clicking the row in use or an offline row changes nothing.
        QSignalSpy names(page, &DDevicePage::sigReturnHidLikeName);
        QTest::mouseClick(page->allDeviceListItems().first(), Qt::LeftButton);
        QTest::mouseClick(page->allDeviceListItems().last(), Qt::LeftButton);
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        QVERIFY(page->allDeviceListItems().first()->isSelected());
        QVERIFY(!page->allDeviceListItems().last()->isSelected());
        // A change of the keyboard in use emits sigReturnHidLikeName, so a count of 0 shows that
        // neither click started another opening, not even one that ended at the same keyboard.
        QCOMPARE(names.count(), 0);

        const QString modelFolder = DDataManager::instance()->getUserConfigPath() + QLatin1Char('/') + model;
        const QString folder = folderOf(model, QStringLiteral("First"));
        QVERIFY(QDir(modelFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                    .contains(DevicePageFixture::serialFor(QStringLiteral("First"))));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
        QCOMPARE(page->currentDeviceFolder(), folder);
        QCOMPARE(profileNodes(folder + "/appProfile_Default.xml"), QStringList{"1:Profile1"});
        QCOMPARE(profileNodes(folder + "/appProfile_FN.xml"), QStringList{"1:ProfileFN1"});
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(QFile::encodeName(folder + "/appProfile_FN.xml")), 1);
        std::list<customLightSchemeInfo> schemes;
        CTovrelXML_SelectProFileCustomLightAllNodes(QFile::encodeName(folder + "/appProfile_Default.xml"), "1",
                                                   &schemes);
        QStringList schemeNames;
        // Name and usage mark are joined by a slash, so the comparison below checks the names,
        // their order and which schemes are switched on in one go.
        for (const customLightSchemeInfo &scheme : schemes)
            schemeNames << QString::fromUtf8(scheme.name) + QLatin1Char('/') + QLatin1String(scheme.isUsing);
        QCOMPARE(schemeNames, (QStringList{"Alphabets/Using", "WASD+Arrows/Using", "Custom 3/UnUsing",
                                           "Custom 4/UnUsing", "Custom 5/UnUsing"}));
        std::list<customLightItemData> blueKeys;
        CTovrelXML_ProFileCustomLightInfoSelectAll(QFile::encodeName(folder + "/appProfile_Default.xml"), "1", "0",
                                                  &blueKeys);
        QVERIFY(blueKeys.size() >= 26);
        if (files.contains("appProfile_Magnetic.xml")) {
            QCOMPARE(profileNodes(folder + "/appProfile_Magnetic.xml"), QStringList{"1:Magnetic1"});
            // Nodes for all ten profiles must exist although only profile 1 has a profile file.
            // The store function is called directly because its result tells a missing node from
            // an empty one, which triggerRecords() does not.
            for (int profile = 1; profile <= 10; ++profile) {
                std::list<axisTriggerKeyData> records;
                QVERIFY2(CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(
                             QFile::encodeName(folder + "/MagneticAxisTriggerData.xml").constData(),
                             QByteArray::number(profile).constData(), &records),
                         qPrintable(QStringLiteral("node of profile %1").arg(profile)));
            }
        }

        // A stored function of a key this picture has no button for (999) is passed over when keys are marked.
        const QByteArray defaultFile = QFile::encodeName(folder + "/appProfile_Default.xml");
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(defaultFile, "1", "4", "A", "1", "0", "0", "5"));
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(defaultFile, "1", "999", "?", "1", "0", "0", "5"));

        // A second open reads what is there and changes nothing: not a file is written again.
        const QMap<QString, QByteArray> before = DevicePageFixture::snapshot(modelFolder);
        // Equal contents would not reveal a file rewritten with the same bytes, so the identities
        // are compared as well. Both are taken before closePage(), so a write made while the page
        // closes would show too.
        const QMap<QString, QString> written = DevicePageFixture::identities(modelFolder);
        fixture.closePage();
        page = fixture.startPage();
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        QCOMPARE(DevicePageFixture::snapshot(modelFolder), before);
        QCOMPARE(DevicePageFixture::identities(modelFolder), written);
    }

    void aSerialThatIsNoFolderNameIsReplacedForTheSession()
    {
        DevicePageFixture fixture;
        // Used as a folder name, this serial would climb out of the user's data folder and end in
        // /tmp/evil, which is the path the last check of the case looks for.
        const QString serial = QStringLiteral("../../../../../../../../tmp/evil");
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(
            QStringLiteral("TK104"), QStringLiteral("Odd"), false,
            QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("serial"), serial}}).toJson()));
        QVERIFY(keyboard);
        // It keeps its serial whatever the program writes.
        QVERIFY(keyboard->commandOk(QStringLiteral("serial-writable off")));
        const QString userConfig = DDataManager::instance()->getUserConfigPath();
        // Taken before the page starts, so that the files added by the opening can be told from
        // those that were already there.
        const QMap<QString, QByteArray> before = DevicePageFixture::snapshot(userConfig);
        DDevicePage *page = fixture.startPage();
        // The keyboard is used under the serial written to it; its own never names a folder.
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        // The link reports the serial in use for the session and not the one the keyboard sent. A
        // replacement has 32 lowercase hexadecimal digits, which leaves no path separator or dot
        // in it.
        const QString used = page->getKeyboardLinkMap().value(keyboard->devicePath())->getCurrentSN();
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(used).hasMatch(), qPrintable(used));
        const QMap<QString, QByteArray> after = DevicePageFixture::snapshot(userConfig);
        // A file known from before passes by its path; a new one passes only if its path contains
        // the serial in use. On failure the message names the file found elsewhere.
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(before.contains(it.key()) || it.key().contains(used), qPrintable(it.key()));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/evil")));
    }

    void magneticAnswersFillTheTriggerStore()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK68HE"), QStringLiteral("Magnet"), false, ownTriggerState());
        QVERIFY(keyboard);
        fixture.startPage();
        const QString store = folderOf(QStringLiteral("TK68HE"), QStringLiteral("Magnet")) +
                              QStringLiteral("/MagneticAxisTriggerData.xml");
        const QList<axisTriggerKeyData> records = triggerRecords(store, 1);
        // recordsNotTheKeysOwn() finds nothing wrong in an empty list, so the number of records is
        // secured before the values are compared.
        QVERIFY(records.size() > 60);
        const QList<QByteArray> received = DevicePageFixture::receivedReports(keyboard);
        for (const axisTriggerKeyData &record : records) {
            // Rebuilds the query the page must have sent for this key: seven fixed bytes, the row
            // at byte 7, the column at byte 8 and zeros up to 64 bytes. Row 2, column 1 gives 01
            // 29 00 00 00 18 05 02 01. The whole report is compared, so a stray byte further on
            // counts as a different one.
            QByteArray query(64, '\0');
            query.replace(0, 7, QByteArray::fromHex("01290000001805"));
            query[7] = static_cast<char>(record.row);
            query[8] = static_cast<char>(record.column);
            QVERIFY2(received.contains(query), qPrintable(QStringLiteral("query of key %1").arg(record.keyCode)));
        }
        TOVREL_COMPARE_LISTS(recordsNotTheKeysOwn(records), QStringList());
        // Profiles without a profile file keep empty nodes.
        QVERIFY(triggerRecords(store, 2).isEmpty());
        QCOMPARE(keyboard->protocolErrors(), 0);

        // Leaving the trigger page stops the live travel reports, once; entering it sends nothing.
        const auto travelOff = [keyboard] {
            // Differs from the key query in byte 6, which is 03 instead of 05, and carries zeros
            // after it. Only reports equal in all 64 bytes are counted.
            QByteArray off(64, '\0');
            off.replace(0, 7, QByteArray::fromHex("01290000001803"));
            return DevicePageFixture::receivedReports(keyboard).count(off);
        };
        // Index 4 is the trigger page. It is entered twice and left once, so the single report
        // expected below also shows that the repeated entry did not count as leaving.
        QVERIFY(QMetaObject::invokeMethod(fixture.page(), "onCurIndexChangedMainPage", Q_ARG(int, 4)));
        QVERIFY(QMetaObject::invokeMethod(fixture.page(), "onCurIndexChangedMainPage", Q_ARG(int, 4)));
        QVERIFY(QMetaObject::invokeMethod(fixture.page(), "onCurIndexChangedMainPage", Q_ARG(int, 0)));
        QTRY_COMPARE(travelOff(), 1);
        QByteArray marker(64, '\0');
        // The last two bytes, 05 and 15 hexadecimal, are row 5 and column 21, the pair passed to
        // the query slot below.
        marker.replace(0, 9, QByteArray::fromHex("012900000018050515"));
        // Opening the keyboard asks its keys one by one and may have sent this very query already,
        // so the marker is recognised by the count going up by one and not by its mere presence.
        const int markersBefore = DevicePageFixture::receivedReports(keyboard).count(marker);
        QVERIFY(QMetaObject::invokeMethod(fixture.page(), "onCurIndexChangedMainPage", Q_ARG(int, 2)));
        // A query queued after the switch marks the point by which any report of the switch has arrived.
        QVERIFY(QMetaObject::invokeMethod(fixture.page(), "onQueryDynamicDisplaySensitivityNum", Q_ARG(int, 5),
                                          Q_ARG(int, 21)));
        QTRY_COMPARE(DevicePageFixture::receivedReports(keyboard).count(marker), markersBefore + 1);
        QCOMPARE(travelOff(), 1);
    }

    // A keyboard whose answer to the first key comes late (a busy machine) has each key's own values stored:
    // the late answer is not taken for the next key's, nor is any answer after it.
    void aLateAnswerIsKeptForItsOwnKey()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK68HE"), QStringLiteral("Late"), false, ownTriggerState());
        QVERIFY(keyboard);
        // Tells key queries from the other trigger reports by the selector byte, so the count
        // stays 0 until the read of the keys has begun.
        const auto keyQueries = [keyboard] {
            return relaytest::countReceived(keyboard, p::out::Trigger, p::trigger::Selector, p::trigger::KeyQuery);
        };
        // Later than the read's own bound for a key; the answers after it come at once again.
        QVERIFY(keyboard->commandOk(QStringLiteral("ack-delay %1 400").arg(p::in::TriggerAnswer, 0, 16)));
        // The timer fires inside startPage(), whose waits turn the event loop. As soon as the
        // first key query has reached the keyboard it takes the delay away, so the lateness is
        // limited to the beginning of the read.
        QTimer firstAsked;
        QObject::connect(&firstAsked, &QTimer::timeout, [&] {
            if (keyQueries() == 0)
                return;
            // The stopped timer is the proof that a key was asked while the delay was in force;
            // the check after the opening relies on it. Without that proof the case could pass
            // although no answer was ever late.
            firstAsked.stop();
            // A failure here leaves the lambda only. The case is marked as failed but runs on.
            QVERIFY(keyboard->commandOk(QStringLiteral("ack-delay %1 0").arg(p::in::TriggerAnswer, 0, 16)));
        });
        firstAsked.start(10);
        DDevicePage *page = fixture.startPage();
        QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
        QVERIFY(!firstAsked.isActive());
        const QList<axisTriggerKeyData> records = triggerRecords(
            folderOf(QStringLiteral("TK68HE"), QStringLiteral("Late")) + QStringLiteral("/MagneticAxisTriggerData.xml"), 1);
        QVERIFY(records.size() > 60);
        TOVREL_COMPARE_LISTS(recordsNotTheKeysOwn(records), QStringList());
        // Besides the store, the buttons of the picture must have received their travel. Null
        // entries and buttons with key code 0 are passed over, because the read does not ask for
        // them.
        for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList())
            QVERIFY2(!key || key->getKeyCode() == 0 || key->isTravelKnown(), qPrintable(QString::number(key->getKeyCode())));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // The side-light function is offered for the keyboard shown only, whichever keyboard answered last.
    void theSideLightFunctionFollowsTheKeyboardShown()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *lit = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Sides"));
        VirtualKeyboardProcess *plain = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Plain"));
        QVERIFY(lit && plain);
        DDevicePage *page = fixture.startPage();
        QTRY_COMPARE(page->getKeyboardLinkMap().size(), 2);
        const auto sideLightOffered = [page] {
            return !page->customKeysPage()->functionButton(DCustomKeysPage::FunctionSideLight)->isHidden();
        };
        // Which of the two keyboards the start opens is left open, so the first click may hit the
        // row already in use. The three rounds after it change the keyboard in any case and cover
        // both directions.
        for (VirtualKeyboardProcess *shown : {plain, lit, plain, lit}) {
            QTest::mouseClick(DevicePageFixture::rowOf(page, shown), Qt::LeftButton);
            QVERIFY(DevicePageFixture::waitUntilOpened(page, shown->devicePath()));
            QCOMPARE(sideLightOffered(), shown == lit);
        }
        QCOMPARE(lit->protocolErrors(), 0);
        QCOMPARE(plain->protocolErrors(), 0);
    }

    void leavingTheTriggerPageByASwitchStopsTheLiveTravelOfItsOwnKeyboard()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *magnetic = fixture.startKeyboard(QStringLiteral("TK68HE"), QStringLiteral("Hall"));
        VirtualKeyboardProcess *plain = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Plain"));
        QVERIFY(magnetic && plain);
        DDevicePage *page = fixture.startPage();
        // The start may have opened either keyboard. The case has to begin on the magnetic one,
        // since leaving the trigger page is to be observed there.
        if (page->currentHidPath() != magnetic->devicePath())
            QTest::mouseClick(DevicePageFixture::rowOf(page, magnetic), Qt::LeftButton);
        QVERIFY(DevicePageFixture::waitUntilOpened(page, magnetic->devicePath()));
        const auto travelOff = [](VirtualKeyboardProcess *keyboard) {
            QByteArray off(64, '\0');
            off.replace(0, 7, QByteArray::fromHex("01290000001803"));
            return DevicePageFixture::receivedReports(keyboard).count(off);
        };
        // Wider than travelOff(): each report with command byte 0x29 counts, whatever its other
        // bytes say. This way the plain keyboard is shown to get no trigger report of any kind and
        // not just no stop report.
        const auto triggerReports = [](VirtualKeyboardProcess *keyboard) {
            int count = 0;
            for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard))
                count += uchar(report.at(1)) == 0x29 ? 1 : 0;
            return count;
        };
        // The openings so far may have sent such reports already, so the checks below count from
        // these two values and not from zero.
        const int offBefore = travelOff(magnetic);
        const int plainTriggersBefore = triggerReports(plain);
        QVERIFY(QMetaObject::invokeMethod(page, "onCurIndexChangedMainPage", Q_ARG(int, 4)));
        // The switch leaves the trigger page: the keyboard it was shown for is told, the new one is not.
        QTest::mouseClick(DevicePageFixture::rowOf(page, plain), Qt::LeftButton);
        QVERIFY(DevicePageFixture::waitUntilOpened(page, plain->devicePath()));
        QTRY_COMPARE(travelOff(magnetic), offBefore + 1);
        // Anything the switch sent the new keyboard has arrived once a serial query queued after it has.
        QByteArray serialQuery(64, '\0');
        // The serial query has just the command byte 0x14 at byte 1 and zeros elsewhere. It works
        // as a marker because it is not a trigger report and so leaves triggerReports() unchanged.
        serialQuery[1] = char(0x14);
        const int queriesBefore = DevicePageFixture::receivedReports(plain).count(serialQuery);
        QCOMPARE(page->getKeyboardLinkMap().value(plain->devicePath())->getHidInterface()->querySerialNumber(), 0);
        QTRY_COMPARE(DevicePageFixture::receivedReports(plain).count(serialQuery), queriesBefore + 1);
        QCOMPARE(triggerReports(plain), plainTriggersBefore);
        QCOMPARE(plain->protocolErrors(), 0);

        // Back on the magnetic keyboard: leaving the trigger page tells it once more.
        QTest::mouseClick(DevicePageFixture::rowOf(page, magnetic), Qt::LeftButton);
        QVERIFY(DevicePageFixture::waitUntilOpened(page, magnetic->devicePath()));
        QVERIFY(QMetaObject::invokeMethod(page, "onCurIndexChangedMainPage", Q_ARG(int, 4)));
        QVERIFY(QMetaObject::invokeMethod(page, "onCurIndexChangedMainPage", Q_ARG(int, 0)));
        QTRY_COMPARE(travelOff(magnetic), offBefore + 2);
        QCOMPARE(triggerReports(plain), plainTriggersBefore);
    }

    void aSilentKeyboardDelaysNoOtherRow()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *silent = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Mute"));
        VirtualKeyboardProcess *answering = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Talk"));
        QVERIFY(silent && answering);
        // Has to be in force before the page starts, so that the keyboard is silent from the first
        // query of the opening on.
        QVERIFY(silent->commandOk(QStringLiteral("drop -1")));
        // Looks at the list on every turn of the event loop, also inside the page's bounded waits. The
        // clock starts once the page is built (the listing runs on a later turn): building the widgets is
        // not what this case times, and under a sanitizer it alone can take longer than the bound.
        QElapsedTimer sinceBuilt;
        // -1 stands for "not listed yet". The probe writes the value once, at the first tick that
        // sees both rows, and later ticks leave it alone; a value still negative after the start
        // means that the two rows were never seen together.
        qint64 listedAfterMs = -1;
        QTimer probe;
        probe.setInterval(5);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            // fixture.page() is null until startPage() has built the page, and the timer may fire
            // before that.
            if (!fixture.page())
                return;
            if (!sinceBuilt.isValid())
                sinceBuilt.start();
            if (listedAfterMs < 0 && fixture.page()->deviceListItems().size() == 2)
                listedAfterMs = sinceBuilt.elapsed();
        });
        probe.start();
        DDevicePage *page = fixture.startPage();
        probe.stop();
        QVERIFY(listedAfterMs >= 0);
        // If the list waited for the silent keyboard to answer, a row behind it could not appear
        // before this bound had run out. Listing both rows in less time shows that the rows do not
        // depend on the answers.
        QVERIFY2(listedAfterMs < DDevicePage::LinkAnswerWaitMs, QByteArray::number(listedAfterMs));
        // Whichever of the two comes first in the list, the one that answers is the one in use.
        QCOMPARE(page->currentHidPath(), answering->devicePath());
        // Confirms that the keyboard was in fact silent; had it answered, the checks above would
        // prove nothing.
        QVERIFY(!page->getKeyboardLinkMap().value(silent->devicePath())->getOpenReplyFlag());
    }

    // The first opening fills the store from a keyboard that answers. The second one finds the
    // same keyboard no longer answering key queries, and the records must come out of it byte for
    // byte as they were.
    void aSilentKeyboardLeavesTheStoredTriggersAlone()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK68HE"), QStringLiteral("Quiet"), false, ownTriggerState());
        QVERIFY(keyboard);
        fixture.startPage();
        fixture.closePage();
        const QString store = folderOf(QStringLiteral("TK68HE"), QStringLiteral("Quiet")) +
                              QStringLiteral("/MagneticAxisTriggerData.xml");
        const QList<axisTriggerKeyData> stored = triggerRecords(store, 1);
        QVERIFY(!stored.isEmpty());

        // Unlike the mute keyboard of the case before, this one still answers the opening and
        // becomes the keyboard in use. Only the answers about its keys stay out.
        QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers off")));
        DDevicePage *page = fixture.startPage();
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        const QList<axisTriggerKeyData> after = triggerRecords(store, 1);
        // The sizes are compared first because the loop indexes both lists with the same counter.
        QCOMPARE(after.size(), stored.size());
        for (int i = 0; i < after.size(); ++i)
            QVERIFY(sameRecord(after[i], stored[i]));
    }

    // A new keyboard's many default files do not hold the window for a flush each: written whole, they reach
    // the disk on another thread. A change to a file that exists is flushed before it returns, as always.
    void newFilesAreFlushedOffTheWindowThread()
    {
        // The observer captures nothing and also runs on other threads, so what it shares with the
        // case is static. The values are set anew below, since statics would keep those of an
        // earlier run.
        static std::thread::id windowThread;
        static std::atomic<int> onWindowThread{0};
        static QMutex lock;
        static QSet<QString> flushedElsewhere;
        windowThread = std::this_thread::get_id();
        onWindowThread = 0;
        flushedElsewhere.clear();
        // Installed before the keyboard and the page exist, so that no flush of the opening goes
        // unnoticed.
        tovrel::setStoreFlushObserver([](const char *path) {
            if (std::this_thread::get_id() == windowThread) {
                ++onWindowThread;
                return;
            }
            // The set is filled on the flushing thread and read by the case, so both sides take
            // the lock. The counter is atomic and needs none.
            QMutexLocker guard(&lock);
            flushedElsewhere.insert(QFile::decodeName(path));
        });
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Flush"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        // Flushes handed to the other thread may still be running when startPage() returns.
        // Without this wait a file could be missing from the set although its flush is on the way.
        tovrel::waitForStoreFlushes();
        QCOMPARE(onWindowThread.load(), 0);
        const QString folder = folderOf(QStringLiteral("TK75HE"), QStringLiteral("Flush"));
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files);
        QVERIFY(files.size() >= 4);
        {
            QMutexLocker guard(&lock);
            // The folder itself must be flushed along with the files: on POSIX systems a new
            // file's directory entry is secured by flushing its directory, not by flushing the
            // file.
            QVERIFY(flushedElsewhere.contains(folder));
            for (const QString &file : files) {
                QVERIFY2(flushedElsewhere.contains(folder + QLatin1Char('/') + file), qPrintable(file));
                // Reads the file to its end because the parser notices a document that breaks off
                // only there. A file that is empty or cannot be opened ends in an error as well.
                QXmlStreamReader whole(contents(folder + QLatin1Char('/') + file));
                while (!whole.atEnd())
                    whole.readNext();
                QVERIFY2(!whole.hasError(), qPrintable(file + QLatin1String(": ") + whole.errorString()));
            }
        }
        // With the page closed, the two flushes counted below can be attributed to the one change
        // that follows.
        fixture.closePage();
        QVERIFY(CTovrelXML_ModifyXMLFileProfileIndex(QFile::encodeName(folder + QStringLiteral("/appProfile_FN.xml")), 2));
        QCOMPARE(onWindowThread.load(), 2); // the file, then its folder
        tovrel::setStoreFlushObserver(nullptr);
    }

    void storedTriggersOutOfRangeAreLoggedAndReplaced_data()
    {
        // In each data row one of the three values is out of range and the other two are
        // acceptable, so each limit is tested alone. The travel of 99999 exceeds 65535, the
        // largest value 16 bits hold.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("press");
        QTest::newRow("outside the key matrix") << 99 << 0 << 200;
        QTest::newRow("a mode that is another command") << 1 << 8 << 200;
        QTest::newRow("travel beyond 16 bits") << 1 << 0 << 99999;
    }

    void storedTriggersOutOfRangeAreLoggedAndReplaced()
    {
        QFETCH(int, row);
        QFETCH(int, mode);
        QFETCH(int, press);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK68HE"), QStringLiteral("Range"), false, ownTriggerState());
        QVERIFY(keyboard);
        fixture.startPage();
        fixture.closePage();
        const QString store = folderOf(QStringLiteral("TK68HE"), QStringLiteral("Range")) +
                              QStringLiteral("/MagneticAxisTriggerData.xml");
        std::list<axisTriggerKeyData> damaged;
        // Works on copies, so key code, column and the remaining values stay as stored, while row,
        // mode and press are replaced in all records alike.
        for (axisTriggerKeyData record : triggerRecords(store, 1)) {
            record.row = row;
            record.selMode = mode;
            record.strengthNum_L = press;
            damaged.push_back(record);
        }
        QVERIFY(!damaged.empty());
        const QByteArray path = QFile::encodeName(store);
        // The good records are removed first, so that profile 1 consists of the damaged ones when
        // the page reads it.
        QVERIFY(CTovrelXML_AxisTriggerData_CleanNode(path.constData(), "1"));
        QVERIFY(CTovrelXML_AxisTriggerData_AddDataInfoItem(path.constData(), damaged, "1"));

        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg && text.contains(QLatin1String("out of range")))
                warnings << text;
        });
        DDevicePage *page = fixture.startPage();
        qInstallMessageHandler(previous);
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        // One line is expected for the whole store, giving the number of records, and not one line
        // per damaged record.
        QVERIFY2(warnings.size() == 1, qPrintable(warnings.join('\n')));
        QVERIFY(warnings.first().contains(QString::number(damaged.size()) + QLatin1String(" records")));
        // The keyboard's own values take the place of every damaged record.
        const QList<axisTriggerKeyData> after = triggerRecords(store, 1);
        QCOMPARE(after.size(), int(damaged.size()));
        // The damaged records carry mode 0 or 8, so mode 1 can only have come from the keyboard.
        // Its rows run from 0 to 5 and its largest press value is 100 + 131 = 231, well below the
        // limit used here.
        for (const axisTriggerKeyData &record : after)
            QVERIFY2(record.selMode == 1 && record.row < 6 && record.strengthNum_L < 400,
                     qPrintable(QStringLiteral("key %1").arg(record.keyCode)));
    }

    void aReceiverKeyboardWaitsUntilItIsReachable()
    {
        DevicePageFixture fixture;
        // The last argument puts the keyboard behind a receiver; its row then carries is24G = 1,
        // as checked below. The receiver itself stays attached throughout, only the keyboard's
        // reachability changes.
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Air"), true);
        QVERIFY(keyboard);
        QVERIFY(keyboard->setStatus(QStringLiteral("receiverOutOfReach"), 1));
        DDevicePage *page = fixture.startPage();
        QVERIFY(page->currentHidPath().isEmpty());
        QCOMPARE(DevicePageFixture::shownPage(page), QStringLiteral("page_TipShow"));
        QCOMPARE(page->deviceListItems().size(), 1);
        // The row counts among the attached ones because the receiver is there, yet it is marked
        // offline because the keyboard behind it cannot be reached.
        QCOMPARE(page->deviceListItems().first()->getHidInfo().isOnline, 0);

        QVERIFY(keyboard->setStatus(QStringLiteral("receiverOutOfReach"), 0));
        QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
        QCOMPARE(DevicePageFixture::shownPage(page), QStringLiteral("page_HaveDevice"));
        QCOMPARE(page->deviceListItems().first()->getHidInfo().isOnline, 1);
        QCOMPARE(page->deviceListItems().first()->getHidInfo().is24G, 1);

        // Out of reach again: nothing else to use.
        QSignalSpy names(page, &DDevicePage::sigReturnHidLikeName);
        QVERIFY(keyboard->setStatus(QStringLiteral("receiverOutOfReach"), 1));
        QTRY_VERIFY_WITH_TIMEOUT(page->currentHidPath().isEmpty(), kStatusMs);
        QCOMPARE(DevicePageFixture::shownPage(page), QStringLiteral("page_TipShow"));
        QTRY_VERIFY(names.contains(QVariantList{"HID", "RGB"}));

        // Nothing is sent to the unreachable keyboard as the one in use: a trigger query goes nowhere. A
        // query of another key, queued on the link after it, marks when anything the first one sent is in.
        const auto keyQuery = [](int row, int column) {
            QByteArray query(64, '\0');
            query.replace(0, 7, QByteArray::fromHex("01290000001805"));
            query[7] = char(row);
            query[8] = char(column);
            return query;
        };
        const int queriesBefore = DevicePageFixture::receivedReports(keyboard).count(keyQuery(5, 21));
        QVERIFY(QMetaObject::invokeMethod(page, "onQueryDynamicDisplaySensitivityNum", Q_ARG(int, 5), Q_ARG(int, 21)));
        const QByteArray marker = keyQuery(0, 0);
        const int markersBefore = DevicePageFixture::receivedReports(keyboard).count(marker);
        // Written through the keyboard's own link, past the page, because the page has no keyboard
        // in use now. The link is still in the map, and 0 is its result for a write that went
        // through.
        QVERIFY(page->getKeyboardLinkMap().value(keyboard->devicePath())->getHidInterface()->hidApi_Write(
                    reinterpret_cast<const unsigned char *>(marker.constData())) == 0);
        QTRY_COMPARE(DevicePageFixture::receivedReports(keyboard).count(marker), markersBefore + 1);
        QCOMPARE(DevicePageFixture::receivedReports(keyboard).count(keyQuery(5, 21)), queriesBefore);
    }

    // A cabled keyboard whose status once said 2.4 GHz and then out of reach is listed offline; once its
    // status says USB again it is reachable, listed online and used again.
    void aCabledKeyboardWhoseStatusSaysReachableAgainIsOnlineAgain()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Cable"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        // The keyboard's row as listed now (the list is rebuilt on every status change): its record's
        // online and 2.4G fields, or nothing while it is not listed.
        const auto listed = [&] {
            for (const DDeviceListItem *row : page->allDeviceListItems()) {
                const hidStructInfoAll record = row->getHidInfo();
                if (QString::fromLatin1(record.hidPath) == keyboard->devicePath())
                    return QList<int>{record.isOnline, record.is24G};
            }
            // An empty list equals none of the expected pairs, so the waits below simply go on
            // while the row is missing during a rebuild.
            return QList<int>();
        };
        QCOMPARE(listed(), (QList<int>{1, 0}));

        QVERIFY(keyboard->setStatus(QStringLiteral("connection"), 1));
        QVERIFY(keyboard->setStatus(QStringLiteral("receiverOutOfReach"), 1));
        // The pair changes from {1, 0} to {0, 0}: the online field drops, while the 2.4G field
        // stays 0 for this cabled keyboard in spite of the status it reports.
        QTRY_COMPARE_WITH_TIMEOUT(listed(), (QList<int>{0, 0}), kStatusMs);

        QVERIFY(keyboard->setStatus(QStringLiteral("connection"), 0));
        QVERIFY(keyboard->setStatus(QStringLiteral("receiverOutOfReach"), 0));
        QTRY_COMPARE_WITH_TIMEOUT(listed(), (QList<int>{1, 0}), kStatusMs);
        // Being listed online comes before being in use: the page has to open the keyboard again,
        // so this wait has the bound of an opening and not that of a status change.
        QTRY_COMPARE_WITH_TIMEOUT(page->currentHidPath(), keyboard->devicePath(),
                                  DevicePageFixture::OpenTimeoutMs);
        QCOMPARE(DevicePageFixture::shownPage(page), QStringLiteral("page_HaveDevice"));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    void aDepartedReceiverKeyboardStaysOfflineWhenTheListIsRebuilt()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *gone = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("AirOne"), true);
        VirtualKeyboardProcess *stays = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("AirTwo"), true);
        QVERIFY(gone && stays);
        DDevicePage *page = fixture.startPage();
        QTRY_VERIFY_WITH_TIMEOUT(!page->currentHidPath().isEmpty(), DevicePageFixture::OpenTimeoutMs);
        QVERIFY(gone->unplug());
        QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceRemoved));
        QCOMPARE(page->getAttachedHidInfoMap().keys(), QStringList{stays->devicePath()});

        // The remaining keyboard's receiver reports a change: every row is rebuilt from its record.
        const QList<DDeviceListItem *> before = page->allDeviceListItems();
        QVERIFY(stays->setStatus(QStringLiteral("receiverOutOfReach"), 2));
        // Compares row pointers: once the first of the old rows has left the list, the rebuild has
        // taken place. Checks made earlier would look at the old rows and pass without testing
        // anything.
        QTRY_VERIFY_WITH_TIMEOUT(!page->allDeviceListItems().contains(before.first()), kStatusMs);
        QCOMPARE(page->deviceListItems().size(), 1);
        QCOMPARE(page->getAttachedHidInfoMap().keys(), QStringList{stays->devicePath()});
        int offlineRows = 0;
        for (const DDeviceListItem *row : page->allDeviceListItems())
            offlineRows += row->getHidInfo().isOnline == 0 ? 1 : 0;
        QCOMPARE(offlineRows, kModels);
    }

    void unpluggingTheKeyboardInUseOpensTheNextOne()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *first = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("One"));
        VirtualKeyboardProcess *second = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Two"));
        QVERIFY(first && second);
        DDevicePage *page = fixture.startPage();
        // Two keyboards of one model: both listed, no offline row of the model.
        QCOMPARE(page->deviceListItems().size(), 2);
        // The two TK104 keyboards have a row each and the five other models one offline row each,
        // which makes 7.
        QCOMPARE(page->allDeviceListItems().size(), kModels + 1);
        QVERIFY(!page->currentHidPath().isEmpty());
        // A click on the other keyboard's row makes it the keyboard in use.
        DDeviceListItem *other = page->deviceListItems().last();
        const QString otherPath = QString::fromLatin1(other->getHidInfo().hidPath);
        QSignalSpy names(page, &DDevicePage::sigReturnHidLikeName);
        QTest::mouseClick(other, Qt::LeftButton);
        QVERIFY(DevicePageFixture::waitUntilOpened(page, otherPath));
        QVERIFY(other->isSelected());
        QCOMPARE(names.count(), 1);
        const QString inUse = page->currentHidPath();
        // The keyboard to unplug is found by the path in use, because the order in which the two
        // are listed, and so which one the click opened, is not fixed.
        VirtualKeyboardProcess *gone = inUse == first->devicePath() ? first : second;
        VirtualKeyboardProcess *stays = gone == first ? second : first;

        QSignalSpy removed(page, &DDevicePage::sigRemoveCurrentOpenHid);
        QVERIFY(gone->unplug());
        QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceRemoved));
        QCOMPARE(removed.count(), 1);
        QVERIFY(DevicePageFixture::waitUntilOpened(page, stays->devicePath()));
        // The opening that follows the loss ends on the custom-key page. The comparison with a
        // list of one also shows that no second tab stayed marked from before.
        QCOMPARE(markedTabs(page), QStringList{"toolButton_CustomKey"});
        QCOMPARE(page->deviceListItems().size(), 1);
        // The departed keyboard's row stays as an offline row of its model.
        QCOMPARE(page->allDeviceListItems().size(), kModels + 1);

        // Another keyboard of the model in use stays listed after a list change.
        QVERIFY(gone->plug());
        QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceArrived));
        QCOMPARE(page->currentHidPath(), stays->devicePath());
        QStringList attached;
        for (const DDeviceListItem *row : page->deviceListItems())
            attached << QString::fromLatin1(row->getHidInfo().hidPath);
        // The order is part of the check: the keyboard in use keeps its place at the top, and the
        // returning one is added behind it without being opened instead.
        QCOMPARE(attached, (QStringList{stays->devicePath(), gone->devicePath()}));
    }

    void keyboardsOfOneModelLeavingOneAfterAnotherLeaveNoStrayRow()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *first = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("LeaveOne"));
        VirtualKeyboardProcess *second = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("LeaveTwo"));
        QVERIFY(first && second);
        DDevicePage *page = fixture.startPage();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(page->allDeviceListItems().size(), kModels + 1);
        for (VirtualKeyboardProcess *keyboard : {first, second}) {
            QVERIFY(keyboard->unplug());
            QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceRemoved));
            // Checked after each departure. The second is the harder one: the first keyboard's row
            // already stands as the offline row of the model, so the two rows of TK104 have to
            // become one.
            QCOMPARE(strayRows(page), 0);
        }
        // One offline row per model, as a start without keyboards shows.
        QStringList models;
        for (const DDeviceListItem *row : page->allDeviceListItems()) {
            models << modelOf(row);
            QCOMPARE(row->getHidInfo().isOnline, 0);
        }
        // The place of the departed keyboards' row is not what this case is about, so the names
        // are sorted. A model listed twice would still make the lists differ.
        models.sort();
        QCOMPARE(models, (QStringList{"TK104", "TK61GP", "TK68HE", "TK75HE", "TK87RGB", "TK98BT"}));
        QCOMPARE(DevicePageFixture::shownPage(page), QStringLiteral("page_TipShow"));

        // A keyboard of the model coming back takes the model's offline row.
        QVERIFY(second->plug());
        QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceArrived));
        QVERIFY(DevicePageFixture::waitUntilOpened(page, second->devicePath()));
        QCOMPARE(page->allDeviceListItems().size(), kModels);
        QCOMPARE(strayRows(page), 0);
    }

    // Covers two kinds of damage. Files that cannot be parsed are set aside as .corrupt and
    // created anew; a file that can be parsed but names a profile it does not hold is corrected in
    // place, with its profiles kept.
    void unreadableStoresAreKeptAsideAndSeededAgain()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK68HE"), QStringLiteral("Broken"), false, ownTriggerState());
        QVERIFY(keyboard);
        fixture.startPage();
        fixture.closePage();
        const QString folder = folderOf(QStringLiteral("TK68HE"), QStringLiteral("Broken"));
        const QString profiles = folder + QStringLiteral("/appProfile_Default.xml");
        const QString triggers = folder + QStringLiteral("/MagneticAxisTriggerData.xml");
        const QByteArray brokenProfiles = cutShort(profiles);
        const QByteArray brokenTriggers = cutShort(triggers);
        QVERIFY(!brokenProfiles.isEmpty() && !brokenTriggers.isEmpty());
        // Makes sure that the cut has its effect before the page runs: -1 is what the index query
        // gives for the shortened file, while a working one gives a profile number.
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(QFile::encodeName(profiles)), -1);

        DDevicePage *page = fixture.startPage();
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        // The broken files are kept aside as they were, and the keyboard works on profile 1 again.
        QCOMPARE(contents(profiles + QStringLiteral(".corrupt")), brokenProfiles);
        QCOMPARE(contents(triggers + QStringLiteral(".corrupt")), brokenTriggers);
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(QFile::encodeName(profiles)), 1);
        QCOMPARE(profileNodes(profiles), QStringList{"1:Profile1"});
        QCOMPARE(page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"))->currentText(),
                 QStringLiteral("Profile1"));
        std::list<customLightSchemeInfo> schemes;
        QVERIFY(CTovrelXML_SelectProFileCustomLightAllNodes(QFile::encodeName(profiles), "1", &schemes));
        QCOMPARE(schemes.size(), std::size_t(5));
        // The store made anew must again have a node for each of the ten profiles, including those
        // that hold no records.
        for (int profile = 1; profile <= 10; ++profile) {
            std::list<axisTriggerKeyData> records;
            QVERIFY2(CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(QFile::encodeName(triggers).constData(),
                                                                      QByteArray::number(profile).constData(), &records),
                     qPrintable(QStringLiteral("TriggerData%1").arg(profile)));
        }
        // Profile 1 holds the keyboard's own values again.
        QVERIFY(triggerRecords(triggers, 1).size() > 60);
        fixture.closePage();

        // A readable file whose current profile names no profile keeps its profiles; nothing is kept aside.
        QVERIFY(CTovrelXML_ModifyXMLFileProfileIndex(QFile::encodeName(profiles), 7));
        // The names of all files are recorded, since a copy kept aside would turn up in the folder
        // as a further name.
        const QByteArray beforeFiles = QDir(folder).entryList(QDir::Files).join(' ').toUtf8();
        page = fixture.startPage();
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(QFile::encodeName(profiles)), 1);
        QCOMPARE(profileNodes(profiles), QStringList{"1:Profile1"});
        QCOMPARE(QDir(folder).entryList(QDir::Files).join(' ').toUtf8(), beforeFiles);
    }

    void batteryAndConnectionFollowTheStatusReports()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK98BT"), QStringLiteral("Power"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        QWidget *charging = page->findChild<QWidget *>(QStringLiteral("label_Charging"));
        auto *gauge = page->findChild<BatteryItem *>(QStringLiteral("label_ElectricityNum"));
        QVERIFY(gauge);
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("frame_Battery"))->isHidden());

        // The level of 37 stays set for the rest of the case. The later steps change charging and
        // connection alone, so the gauge has to come back to this value by itself at the end.
        QVERIFY(keyboard->setStatus(QStringLiteral("battery"), 37));
        QTRY_COMPARE_WITH_TIMEOUT(gauge->percentText(), QStringLiteral("37%"), kStatusMs);
        QVERIFY(keyboard->setStatus(QStringLiteral("charging"), 1));
        QTRY_VERIFY_WITH_TIMEOUT(!charging->isHidden(), kStatusMs);
        // The animation fills the gauge, but its counter is never written as a percentage.
        QSignalSpy ticks(page->findChild<QTimer *>(QStringLiteral("timer_ChargingAnimation")), &QTimer::timeout);
        // Two ticks are awaited so that the animation has moved the gauge at least once before its
        // text is read. An empty text is right while charging, as the filling is then not a
        // measured level.
        QVERIFY(ticks.wait(kStatusMs));
        QVERIFY(ticks.wait(kStatusMs));
        QCOMPARE(gauge->percentText(), QString());
        QVERIFY(keyboard->setStatus(QStringLiteral("connection"), 2));
        QTRY_COMPARE_WITH_TIMEOUT(labelText(page, "label_Mode"), QStringLiteral("2.4G"), kStatusMs);
        // A change of connection arrives during charging. It must not bring a percentage back as
        // long as the charging state lasts.
        QCOMPARE(gauge->percentText(), QString());
        // Charging state 2 shows 100% although the battery level reported is still 37, so the
        // state takes precedence over the level.
        QVERIFY(keyboard->setStatus(QStringLiteral("charging"), 2));
        QTRY_COMPARE_WITH_TIMEOUT(gauge->percentText(), QStringLiteral("100%"), kStatusMs);
        QVERIFY(keyboard->setStatus(QStringLiteral("charging"), 0));
        QTRY_VERIFY_WITH_TIMEOUT(charging->isHidden(), kStatusMs);
        // Compared without a wait, as the charging label has just gone: the last reported level
        // must be back by the time the label is hidden.
        QCOMPARE(gauge->percentText(), QStringLiteral("37%"));
        QVERIFY(keyboard->setStatus(QStringLiteral("connection"), 0));
        QTRY_COMPARE_WITH_TIMEOUT(labelText(page, "label_Mode"), QStringLiteral("USB"), kStatusMs);
    }

    // While a wired keyboard's link is awaited its row is listed already: the page must not meanwhile say
    // that no device is connected. Once open it shows no battery gauge: the keyboard has no battery and
    // its reports carry level 0, which read as "0%".
    void aWiredKeyboardAtStart()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Wired"));
        QVERIFY(keyboard);
        int contradictions = 0;
        QTimer watch;
        // The state looked for may last for a few turns of the event loop only, so it is polled at
        // a short interval. The timer fires during the waits inside startPage().
        watch.setInterval(1);
        connect(&watch, &QTimer::timeout, [&fixture, &contradictions] {
            const DDevicePage *page = fixture.page();
            if (page && !page->findChildren<DDeviceListItem *>().isEmpty() &&
                DevicePageFixture::shownPage(page) == QLatin1String("page_TipShow") &&
                page->findChild<QLabel *>(QStringLiteral("label_Tip"))->isVisibleTo(page))
                ++contradictions;
        });
        watch.start();
        DDevicePage *page = fixture.startPage();
        watch.stop();
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        QCOMPARE(contradictions, 0);

        QVERIFY(keyboard->setStatus(QStringLiteral("battery"), 0));
        // The mode label is waited for before the frames are examined, because they are set from
        // the keyboard's status as well.
        QTRY_COMPARE_WITH_TIMEOUT(labelText(page, "label_Mode"), QStringLiteral("USB"), kStatusMs);
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("frame_Battery"))->isHidden());
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("frame_6"))->isHidden());
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("frame_8"))->isHidden());
    }

    void screenshotOfAMagneticKeyboard()
    {
        DevicePageFixture fixture;
        QVERIFY(fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Shot")));
        DDevicePage *page = fixture.startPage();
        // The keys show trigger values in the theme's colours and font (the black theme's travel colour
        // differs from the keys' own).
        DDataManager::instance()->loadTheme(0);
        // Guards the comparisons below: if the theme had not been loaded, empty colour texts could
        // agree with keys that never received a colour.
        QVERIFY(!DDataManager::instance()->getThemeColorInfo().MagneticAxisTravelValueColor.isEmpty());
        const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
        page->applyTheme();
        const QList<keyboardButCustom *> keys = DDataManager::instance()->getKeyButtonList();
        QVERIFY(!keys.isEmpty());
        for (const keyboardButCustom *key : keys) {
            const keyTriggerTheme colours = key->triggerThemeColors();
            QCOMPARE(colours.travelValue, DThemeColor::color(theme.MagneticAxisTravelValueColor));
            QCOMPARE(colours.press, DThemeColor::color(theme.QuickTriggerPressColor));
            QCOMPARE(colours.release, DThemeColor::color(theme.QuickTriggerReleaseColor));
            QCOMPARE(colours.pressAndRelease, DThemeColor::color(theme.QuickTriggerPressAndReleaseColor));
            QCOMPARE(colours.pressAndReleaseBackground,
                     DThemeColor::color(theme.QuickTriggerPressAndReleaseBgColor));
            QCOMPARE(colours.fontFamily, theme.TextFont);
        }
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTRY_COMPARE(DevicePageFixture::shownPage(page), QStringLiteral("page_HaveDevice"));
        // The keyboard's page fills the room of the tip page it replaced.
        const auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_3"));
        QCOMPARE(stack->currentWidget()->geometry(), stack->contentsRect());
        // Unlike saveScreenshots(), which does nothing without the variable, this case saves its
        // picture in any case and falls back to the temporary folder.
        const QString file = qEnvironmentVariable("TOVREL_SCREENSHOT_DIR", QDir::tempPath()) +
                             QStringLiteral("/devicepage-TK75HE.png");
        QVERIFY(page->grab().save(file));
        qInfo() << "screenshot:" << file;
        // isVisibleTo() also takes the ancestors up to the page into account, so the tab must be
        // within the user's reach and not merely unhidden itself.
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("toolButton_TriggerSetting"))->isVisibleTo(page));
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("frame_Battery"))->isHidden());
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file needs
// its generated code compiled where the definition is in view.
TOVREL_TEST_MAIN(TestDevicePage)
#include "tst_devicepage.moc"
