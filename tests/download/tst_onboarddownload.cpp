#include "app/ddatamanager.h"
#include "device/devicemodeltable.h"
#include "devicepagefixture.h"
#include "downloadstorefixture.h"
#include "sim/virtualkeyboard.h"
#include "testenvironment.h"
#include "testmain.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/widgets/cbnotice.h"
#include "wait.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

using tovrel::test::VirtualKeyboardProcess;

namespace {
constexpr int Default = onboardReports::DefaultLayerCode;
constexpr int Fn = onboardReports::FnLayerCode;
constexpr int kRunMs = 30000;

QByteArray bytesOf(const onboardReports::Report &report, int from, int count)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()) + from, count);
}

QByteArray bytesOf(const keyTableEntry &entry)
{
    return QByteArray(reinterpret_cast<const char *>(entry.data()), 4);
}

QString commands(const QList<QByteArray> &reports)
{
    QString text;
    for (const QByteArray &report : reports)
        text += QString::number(static_cast<uint8_t>(report[1]), 16) + QLatin1Char(' ');
    return text.trimmed();
}

// The reports as the keyboard took them in, each macro packet once: a macro packet whose acknowledgement is
// late is sent again, and how often that happens depends on how busy the machine is. A copy is recognised
// by being the same bytes as the macro packet before it, since every packet of a run has its own slot and
// packet number.
QList<QByteArray> withoutResends(const QList<QByteArray> &reports)
{
    QList<QByteArray> taken;
    QByteArray lastMacro;
    for (const QByteArray &report : reports) {
        if (static_cast<uint8_t>(report[1]) == 0x18) {
            if (report == lastMacro)
                continue;
            lastMacro = report;
        }
        taken.append(report);
    }
    return taken;
}

// What a download writes into the keyboard's memory, as dumped by the virtual keyboard.
const QStringList kOnboardMemory = {QStringLiteral("keyTableDefault"), QStringLiteral("keyTableFn"),
                                    QStringLiteral("macroSlots"), QStringLiteral("advancedSlots"),
                                    QStringLiteral("snapTapPairs")};

QJsonObject onboardMemory(const QJsonObject &state)
{
    QJsonObject memory;
    for (const QString &field : kOnboardMemory)
        memory.insert(field, state.value(field));
    return memory;
}

QString toastText(const DDevicePage *page)
{
    const CbNotice *notice = page->findChild<CbNotice *>();
    return notice ? notice->text() : QString();
}
} // namespace

// The onboard download from the device page into a virtual keyboard, read back from the keyboard's state.
class TestOnboardDownload : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fullConfigurationReadBackFromTheKeyboard();
    void silentKeyboardGivesTheResendPatternAndFails();
    void requestsWhileARunGoesWaitTheirTurn();
    void tooLongMacroIsRefusedBeforeAnythingIsSent();
    void keysBeyondTheSlotsFailTheRunOnce();
    void unplugMidRunFailsCleanly();
    void closingThePageMidRunEndsIt();
    void lateAndLostReportsNeverEndInAWrongSuccess_data();
    void lateAndLostReportsNeverEndInAWrongSuccess();

private:
    bool openKeyboard(const QString &tag);
    std::unique_ptr<downloadStoreFixture> storeOfPage() const;
    QList<int> keyCodesOfPicture() const;
    // The picture's keys with their own codes below 255, each once, in list order.
    QList<int> distinctKeys() const;
    QList<QByteArray> reportsSinceStart() const;
    // Ten macro keys, forty advanced keys and three SnapTap pairs, every macro long enough to fill all five
    // packets of its slot.
    downloadPlan storeEveryKind();
    // The onboard memory of a factory-fresh keyboard of the same model that took every report of the plan
    // once, but for the chosen report (command, sub-command, packet) when one is given.
    static QJsonObject memoryAfter(const downloadPlan &plan, const QVector<int> &lost = {});
    // Starts a download from the key-assignment page; what the keyboard receives from here on is the run's.
    void startRun();
    // The result of a download from the key-assignment page; -1 when none came in time.
    int runDownload();

    std::unique_ptr<DevicePageFixture> m_fixture;
    VirtualKeyboardProcess *m_keyboard = nullptr;
    DDevicePage *m_page = nullptr;
    int m_reportsBefore = 0;
};

void TestOnboardDownload::init()
{
    m_fixture = std::make_unique<DevicePageFixture>();
}

void TestOnboardDownload::cleanup()
{
    m_fixture.reset();
    m_keyboard = nullptr;
    m_page = nullptr;
}

bool TestOnboardDownload::openKeyboard(const QString &tag)
{
    // The advanced-key store is the main window's, shared by every keyboard.
    const QByteArray seniorKeys =
        QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("senior-") + tag) + QStringLiteral("/SeniorKeyConfig.xml"));
    if (!CTovrelXML_SeniorKey_CreateXMLFile(seniorKeys.constData()))
        return false;
    DDataManager::instance()->setSeniorKeyXmlPath(seniorKeys.constData());
    m_keyboard = m_fixture->startKeyboard(QStringLiteral("TK75HE"), tag);
    if (!m_keyboard)
        return false;
    m_page = m_fixture->startPage();
    return tovrel::test::waitUntil([this] { return !m_page->currentDeviceFolder().isEmpty(); }, 20000) &&
           DDataManager::instance()->isMagneticKeyboard() && DDataManager::instance()->isSupportSnapTap();
}

std::unique_ptr<downloadStoreFixture> TestOnboardDownload::storeOfPage() const
{
    char senior[256] = {};
    char snapTap[256] = {};
    DDataManager::instance()->getSeniorKeyXmlPath(senior, sizeof senior);
    DDataManager::instance()->getSnapTapXmlPath(snapTap, sizeof snapTap);
    return std::make_unique<downloadStoreFixture>(m_page->currentDeviceFolder(), QByteArray(senior),
                                                  QByteArray(snapTap));
}

QList<int> TestOnboardDownload::keyCodesOfPicture() const
{
    QList<int> codes;
    for (const keyboardButCustom *key : DDataManager::instance()->getKeyButtonList())
        codes.append(key->getKeyCode());
    return codes;
}

QList<int> TestOnboardDownload::distinctKeys() const
{
    QList<int> keys;
    for (int code : keyCodesOfPicture()) {
        if (code > 0 && code < 255 && !keys.contains(code))
            keys.append(code);
    }
    return keys;
}

QList<QByteArray> TestOnboardDownload::reportsSinceStart() const
{
    return DevicePageFixture::receivedReports(m_keyboard).mid(m_reportsBefore);
}

downloadPlan TestOnboardDownload::storeEveryKind()
{
    std::unique_ptr<downloadStoreFixture> store = storeOfPage();
    const QList<int> keys = distinctKeys();
    for (int i = 0; i < 10; ++i)
        store->bindMacro(i < 5 ? Default : Fn, keys[i], 100 + i,
                         downloadStoreFixture::taps(keys[i], 30, 5 + i));
    for (int i = 0; i < 40; ++i) {
        store->addSeniorKey(downloadStoreFixture::modTap(i + 1, keys[i], keys[i + 1], 150 + 10 * i));
        store->setKey(i < 20 ? Default : Fn, keys[10 + i], 40, QByteArray::number(i + 1));
    }
    for (int i = 0; i < 3; ++i)
        store->addSnapTapPair(i + 1, i, keys[2 * i], keys[2 * i + 1]);
    downloadSnapshot snapshot = store->snapshot(keyCodesOfPicture().toVector(), true, true);
    snapshot.modelId = DDataManager::instance()->getCurrentHidName();
    snapshot.capabilities.codeLessMediaKeys = deviceModelTable::hasCodeLessMediaKeys(snapshot.modelId);
    snapshot.capabilities.extendedKeyCodes = deviceModelTable::hasExtendedKeyCodes(snapshot.modelId);
    downloadPlan plan;
    if (!store->ok() || !plan.build(snapshot))
        qWarning() << "the store could not be filled or planned";
    return plan;
}

QJsonObject TestOnboardDownload::memoryAfter(const downloadPlan &plan, const QVector<int> &lost)
{
    SimModel model;
    QString error;
    if (!SimModel::load(QStringLiteral("TK75HE"), &model, &error))
        return {};
    VirtualKeyboard keyboard(model, KeyboardState::factory(model));
    keyboard.setStatusPeriod(0);
    if (lost.size() == 3)
        keyboard.reportLoss().loseFirst(uint8_t(lost[0]), uint8_t(lost[1]), uint8_t(lost[2]));
    const auto take = [&keyboard](const onboardReports::Report &report) {
        keyboard.receive(QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size())));
    };
    for (const downloadPlan::Step &step : plan.layerSteps())
        take(step.report);
    for (const auto *reports : {&plan.macroClearing(), &plan.seniorKeyClearing(), &plan.snapTapPackets()}) {
        for (const onboardReports::Report &report : *reports)
            take(report);
    }
    return keyboard.protocolErrors() == 0 ? onboardMemory(keyboard.dump()) : QJsonObject();
}

void TestOnboardDownload::startRun()
{
    m_reportsBefore = DevicePageFixture::receivedReports(m_keyboard).size();
    m_page->startDownloadThread(0);
}

int TestOnboardDownload::runDownload()
{
    QSignalSpy result(m_page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
    startRun();
    return result.wait(kRunMs) ? result.first().first().toInt() : -1;
}

void TestOnboardDownload::fullConfigurationReadBackFromTheKeyboard()
{
    QVERIFY(openKeyboard(QStringLiteral("full")));
    std::unique_ptr<downloadStoreFixture> store = storeOfPage();
    const QList<int> codes = keyCodesOfPicture();
    QCOMPARE(codes.size(), 132);
    const QList<int> keys = distinctKeys();
    QVERIFY(keys.size() >= 60);

    // Ten macro keys (five per layer), forty advanced keys (twenty per layer), a few other functions and
    // three SnapTap pairs.
    QVector<std::list<keyOrMouseEventItem>> macros;
    for (int i = 0; i < 10; ++i) {
        macros.append(downloadStoreFixture::taps(keys[i], 2 + 6 * i, 10 + i));
        store->bindMacro(i < 5 ? Default : Fn, keys[i], 100 + i, macros[i], 1 + i % 4, 1 + i);
    }
    QVector<seniorKeyInfoItem> advanced;
    for (int i = 0; i < 40; ++i) {
        const int id = i + 1;
        advanced.append(i % 3 == 0   ? downloadStoreFixture::modTap(id, keys[i], keys[i + 1], 150 + 10 * i)
                        : i % 3 == 1 ? downloadStoreFixture::toggle(id, "3,20")
                                     : downloadStoreFixture::dynamicKeystroke(id, "4", "1,5"));
        store->addSeniorKey(advanced.last());
        store->setKey(i < 20 ? Default : Fn, keys[10 + i], 40, QByteArray::number(id));
    }
    store->setKey(Default, keys[55], 2, "5,4");
    store->setKey(Fn, keys[56], 4, "4");
    store->setKey(Fn, keys[57], 3, "2");
    store->addSnapTapPair(1, 0, keys[0], keys[1]);
    store->addSnapTapPair(2, 3, keys[2], keys[3]);
    store->addSnapTapPair(3, 1, keys[4], keys[5]);

    QVERIFY(store->ok());
    QCOMPARE(runDownload(), 1);
    QCOMPARE(toastText(m_page), QStringLiteral("Download config successful"));
    QTRY_VERIFY_WITH_TIMEOUT(commands(reportsSinceStart()).endsWith(QLatin1String("90 90")), 5000);

    const QJsonObject state = m_keyboard->dumpState();
    QCOMPARE(state.value(QStringLiteral("protocolErrors")).toInt(), 0);
    const QByteArray tables[2] = {QByteArray::fromHex(state.value(QStringLiteral("keyTableDefault")).toString().toLatin1()),
                                  QByteArray::fromHex(state.value(QStringLiteral("keyTableFn")).toString().toLatin1())};
    // Every key of both layers: the macro and advanced keys point to their slots in key order, the other
    // functions as stored, every other key its default entry.
    QMap<int, QByteArray> expected[2];
    for (int i = 0; i < 10; ++i)
        expected[i < 5 ? 0 : 1].insert(keys[i], bytesOf(onboardKeyEntry::macroEntry(keys[i], i)));
    for (int i = 0; i < 40; ++i)
        expected[i < 20 ? 0 : 1].insert(keys[10 + i], bytesOf(onboardKeyEntry::seniorKeyEntry(i)));
    expected[0].insert(keys[55], QByteArray::fromHex("13e0e204"));
    expected[1].insert(keys[56], QByteArray::fromHex("1201ff00"));
    expected[1].insert(keys[57], QByteArray::fromHex("07120000"));
    for (int layer = 0; layer < 2; ++layer) {
        for (int position = 0; position < codes.size(); ++position) {
            const int code = codes[position];
            const QByteArray want = code == 0 ? QByteArray(4, '\0')
                                              : expected[layer].value(code, bytesOf(onboardKeyEntry::defaultEntry(
                                                                               onboardKeyEntry::effectiveKeyCode(code, {}))));
            QVERIFY2(tables[layer].mid(4 * position, 4) == want,
                     qPrintable(QStringLiteral("layer %1 position %2 code %3: %4")
                                    .arg(layer)
                                    .arg(position)
                                    .arg(code)
                                    .arg(QString::fromLatin1(tables[layer].mid(4 * position, 4).toHex()))));
        }
    }
    const QJsonArray macroSlots = state.value(QStringLiteral("macroSlots")).toArray();
    QCOMPARE(macroSlots.size(), 10);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(QByteArray::fromHex(macroSlots[i].toString().toLatin1()),
                 onboardReports::macroSlotImage(macros[i], 1 + i % 4, 1 + i));
    const QJsonArray advancedSlots = state.value(QStringLiteral("advancedSlots")).toArray();
    QCOMPARE(advancedSlots.size(), 40);
    for (int i = 0; i < 40; ++i)
        QCOMPARE(QByteArray::fromHex(advancedSlots[i].toString().toLatin1()),
                 bytesOf(onboardReports::advancedKeyReport(i, &advanced[i]), 6, 50));
    const QByteArray pairs = QByteArray::fromHex(state.value(QStringLiteral("snapTapPairs")).toString().toLatin1());
    QCOMPARE(pairs.left(12), QByteArray::fromHex("0100") + QByteArray(1, char(keys[0])) + QByteArray(1, char(keys[1])) +
                                 QByteArray::fromHex("0103") + QByteArray(1, char(keys[2])) + QByteArray(1, char(keys[3])) +
                                 QByteArray::fromHex("0101") + QByteArray(1, char(keys[4])) + QByteArray(1, char(keys[5])));
    QCOMPARE(pairs.mid(12), QByteArray(68, '\0'));
    // One attempt: 20 key tables, 50 macro reports, 40 advanced keys, 2 SnapTap packets.
    const QString sent = commands(withoutResends(reportsSinceStart()));
    QCOMPARE(sent.count(QStringLiteral("17")), 20);
    QCOMPARE(sent.count(QStringLiteral("18")), 50);
    QCOMPARE(sent.count(QStringLiteral("2a")), 40);
    QCOMPARE(sent.count(QStringLiteral("90")), 2);
}

void TestOnboardDownload::silentKeyboardGivesTheResendPatternAndFails()
{
    QVERIFY(openKeyboard(QStringLiteral("silent")));
    QVERIFY(m_keyboard->commandOk(QStringLiteral("ack-drop 19 -1")));
    QCOMPARE(runDownload(), 0);
    QCOMPARE(toastText(m_page), QStringLiteral("Download config failed, Please try again"));
    QTRY_COMPARE_WITH_TIMEOUT(commands(reportsSinceStart()).count(QStringLiteral("90")), 4, 5000);
    // Per attempt: both key tables, then the first macro report (slot 0, packet 0) and its three resends;
    // no further macro report; the forty cleared advanced-key slots and both SnapTap packets still go.
    const QString attempt = QStringLiteral("17 ").repeated(20) + QStringLiteral("18 18 18 18 ") +
                            QStringLiteral("2a ").repeated(40) + QStringLiteral("90 90");
    const QList<QByteArray> sent = reportsSinceStart();
    QCOMPARE(commands(sent), attempt + QLatin1Char(' ') + attempt);
    for (int i : {20, 21, 22, 23})
        QCOMPARE(sent[i].left(6), QByteArray::fromHex("01180000003a"));
    QCOMPARE(m_keyboard->protocolErrors(), 0);
}

void TestOnboardDownload::requestsWhileARunGoesWaitTheirTurn()
{
    QVERIFY(openKeyboard(QStringLiteral("queue")));
    QSignalSpy fromPage(m_page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
    QSignalSpy fromMainWindow(m_page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_PRCS);
    startRun();
    m_page->startDownloadThread(1);
    m_page->startDownloadThread(1); // a second waiting request of the same origin is the same request
    QVERIFY(fromPage.wait(kRunMs));
    QCOMPARE(fromMainWindow.size(), 0);
    QVERIFY(fromMainWindow.wait(kRunMs));
    QCOMPARE(fromPage.first().first().toInt(), 1);
    QCOMPARE(fromMainWindow.first().first().toInt(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(commands(reportsSinceStart()).count(QStringLiteral("90")), 4, 5000);
    // Two whole downloads, one after the other.
    const QString one = QStringLiteral("17 ").repeated(20) + QStringLiteral("18 ").repeated(50) +
                        QStringLiteral("2a ").repeated(40) + QStringLiteral("90 90");
    QCOMPARE(commands(withoutResends(reportsSinceStart())), one + QLatin1Char(' ') + one);
    QVERIFY(!fromMainWindow.wait(300)); // no third run
}

void TestOnboardDownload::tooLongMacroIsRefusedBeforeAnythingIsSent()
{
    QVERIFY(openKeyboard(QStringLiteral("long")));
    std::unique_ptr<downloadStoreFixture> store = storeOfPage();
    const int key = keyCodesOfPicture().value(30);
    QVERIFY(key > 0);
    store->bindMacro(Fn, key, 9, downloadStoreFixture::taps(4, 64));
    QVERIFY(store->ok());
    QCOMPARE(runDownload(), 0);
    QVERIFY2(toastText(m_page).contains(QStringLiteral("has 64 events")), qPrintable(toastText(m_page)));
    const QString sent = commands(reportsSinceStart());
    QVERIFY2(!sent.contains(QLatin1String("17")) && !sent.contains(QLatin1String("18")), qPrintable(sent));
}

void TestOnboardDownload::keysBeyondTheSlotsFailTheRunOnce()
{
    QVERIFY(openKeyboard(QStringLiteral("eleven")));
    std::unique_ptr<downloadStoreFixture> store = storeOfPage();
    const QList<int> keys = distinctKeys();
    for (int i = 0; i < 11; ++i)
        store->bindMacro(Default, keys[i], 1, downloadStoreFixture::taps(4, 2));
    QVERIFY(store->ok());
    QCOMPARE(runDownload(), 0);
    QCOMPARE(toastText(m_page), QStringLiteral("Too many macro or advanced keys: at most 10 and 40 fit the keyboard"));
    // Everything that fits went down once; trying again would change nothing.
    QTRY_COMPARE_WITH_TIMEOUT(commands(reportsSinceStart()).count(QStringLiteral("90")), 2, 5000);
    const QString sent = commands(withoutResends(reportsSinceStart()));
    QCOMPARE(sent.count(QStringLiteral("17")), 20);
    QCOMPARE(sent.count(QStringLiteral("18")), 50);
    const QByteArray table =
        QByteArray::fromHex(m_keyboard->dumpState().value(QStringLiteral("keyTableDefault")).toString().toLatin1());
    const int eleventh = keyCodesOfPicture().indexOf(keys[10]);
    QCOMPARE(table.mid(4 * eleventh, 4), bytesOf(onboardKeyEntry::defaultEntry(keys[10])));
}

void TestOnboardDownload::unplugMidRunFailsCleanly()
{
    QVERIFY(openKeyboard(QStringLiteral("unplug")));
    QVERIFY(m_keyboard->commandOk(QStringLiteral("ack-delay 19 20")));
    QSignalSpy result(m_page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
    startRun();
    QVERIFY(tovrel::test::waitUntil([this] { return commands(reportsSinceStart()).count(QStringLiteral("18")) >= 3; },
                                    kRunMs));
    QVERIFY(m_keyboard->unplug());
    // As the main window passes on the removal: the page closes the keyboard's link under the run.
    m_page->updateHidDeviceList(DDevicePage::DeviceRemoved, QStringLiteral("hidPath"));
    QVERIFY(result.size() == 1 || result.wait(kRunMs));
    QCOMPARE(result.first().first().toInt(), 0);
    QCOMPARE(toastText(m_page), QStringLiteral("Download config failed, Please try again"));
    QVERIFY(commands(reportsSinceStart()).count(QStringLiteral("18")) < 50);
}

void TestOnboardDownload::closingThePageMidRunEndsIt()
{
    QVERIFY(openKeyboard(QStringLiteral("close")));
    QVERIFY(m_keyboard->commandOk(QStringLiteral("ack-delay 19 20")));
    startRun();
    QVERIFY(tovrel::test::waitUntil([this] { return commands(reportsSinceStart()).count(QStringLiteral("18")) >= 2; },
                                    kRunMs));
    m_fixture->closePage();
    m_page = nullptr;
    // The links close with the page; the run is cut off them instead of the page waiting out the whole
    // download, whose last reports are the SnapTap pairs.
    QVERIFY(!tovrel::test::waitUntil([this] { return commands(reportsSinceStart()).contains(QLatin1String("90")); },
                                     3000));
    QVERIFY(commands(withoutResends(reportsSinceStart())).count(QStringLiteral("18")) < 50);
}

void TestOnboardDownload::lateAndLostReportsNeverEndInAWrongSuccess_data()
{
    QTest::addColumn<QStringList>("lateAnswers"); // answer kinds (hex) with how late they come, in ms
    QTest::addColumn<QVector<int>>("lost");       // the report lost on its way: command, sub-command, packet
    QTest::addColumn<bool>("mustSucceed");        // each half alone is handled: the download succeeds

    const QStringList none;
    // 130 ms: the answer to a report's resend comes once the report after it went.
    const QStringList macros = {QStringLiteral("19 130")};
    const QStringList keyTables = {QStringLiteral("18 130")};
    const QStringList snapTap = {QStringLiteral("24 130")};
    const QStringList every = {QStringLiteral("18 120 150"), QStringLiteral("19 120 150"),
                               QStringLiteral("24 120 150")};
    // Each of these leaves the keyboard different when it is lost: slot 0's third packet, the Default
    // layer's third key table, the SnapTap packet holding the pairs.
    const QVector<int> macro = {0x18, 0, 2};
    const QVector<int> keyTable = {0x17, Default, 2};
    const QVector<int> pairs = {0x90, 0, 0};
    QTest::newRow("macro late") << macros << QVector<int>() << true;
    QTest::newRow("macro lost") << none << macro << true;
    QTest::newRow("macro late and lost") << macros << macro << false;
    QTest::newRow("key table late") << keyTables << QVector<int>() << true;
    QTest::newRow("key table lost") << none << keyTable << true;
    QTest::newRow("key table late and lost") << keyTables << keyTable << false;
    QTest::newRow("SnapTap late") << snapTap << QVector<int>() << true;
    QTest::newRow("SnapTap lost") << none << pairs << true;
    QTest::newRow("SnapTap late and lost") << snapTap << pairs << false;
    QTest::newRow("every answer 120 to 150 ms late, a macro lost") << every << macro << false;
}

void TestOnboardDownload::lateAndLostReportsNeverEndInAWrongSuccess()
{
    QFETCH(QStringList, lateAnswers);
    QFETCH(QVector<int>, lost);
    QFETCH(bool, mustSucceed);
    QVERIFY(openKeyboard(QStringLiteral("late-lost")));
    const downloadPlan plan = storeEveryKind();
    const QJsonObject planned = memoryAfter(plan);
    QVERIFY(!planned.isEmpty());
    if (!lost.isEmpty())
        QVERIFY2(memoryAfter(plan, lost) != planned, "the lost report would change nothing");
    for (const QString &late : lateAnswers)
        QVERIFY(m_keyboard->commandOk(QStringLiteral("ack-delay ") + late));
    if (!lost.isEmpty())
        QVERIFY(m_keyboard->commandOk(
            QStringLiteral("lose-report %1 %2 %3").arg(lost[0], 0, 16).arg(lost[1]).arg(lost[2])));

    const int result = runDownload();
    QVERIFY(result == 0 || result == 1);
    QVERIFY(result == 1 || !mustSucceed);
    QTRY_VERIFY_WITH_TIMEOUT(commands(reportsSinceStart()).endsWith(QLatin1String("90 90")), 5000);
    const QJsonObject state = m_keyboard->dumpState();
    QCOMPARE(state.value(QStringLiteral("protocolErrors")).toInt(), 0);
    if (!lost.isEmpty()) {
        const QString kind = QStringLiteral("0x%1").arg(lost[0], 2, 16, QLatin1Char('0'));
        QCOMPARE(state.value(QStringLiteral("lostReports")).toObject().value(kind).toInt(), 1);
    }
    if (result == 1) {
        QCOMPARE(toastText(m_page), QStringLiteral("Download config successful"));
        // A success holds the keyboard to exactly what the program meant to send, byte for byte.
        const QJsonObject held = onboardMemory(state);
        for (const QString &field : kOnboardMemory)
            QVERIFY2(held.value(field) == planned.value(field), qPrintable(field));
    } else {
        QCOMPARE(toastText(m_page), QStringLiteral("Download config failed, Please try again"));
    }
}

TOVREL_TEST_MAIN(TestOnboardDownload)
#include "tst_onboarddownload.moc"
