/*
 * Checks the reports that a download plan makes from store files, many of them byte for byte. Each
 * test fills a scratch folder through downloadStoreFixture, takes a snapshot, builds a plan and
 * reads its separate lists: the ordered layer steps, the clearing of unused slots and the SnapTap
 * packets. The helpers pick steps by kind and cut one key's entry out of its key table. Some tests
 * build the same plan again, so they also show that a build replaces what the one before it left.
 */
#include "downloadstorefixture.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QFile>
#include <QRegularExpression>

namespace {
using Step = downloadPlan::Step;
constexpr int Default = onboardReports::DefaultLayerCode;
constexpr int Fn = onboardReports::FnLayerCode;

// Copies the bytes, so the result does not depend on the report's lifetime. The range from + count
// must stay within the report's 64 bytes.
QByteArray bytesOf(const onboardReports::Report &report, int from = 0, int count = 64)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()) + from, count);
}

// Keeps the sending order. Clearing reports and SnapTap packets are not layer steps and never show
// up here.
QVector<Step> stepsOf(const downloadPlan &plan, Step::Kind kind)
{
    QVector<Step> steps;
    for (const Step &step : plan.layerSteps()) {
        if (step.kind == kind)
            steps.append(step);
    }
    return steps;
}

// The entry of the key at list position `position` in the key-table reports of a layer.
QByteArray entryAt(const downloadPlan &plan, int layerCode, int position)
{
    // Byte 2 of a key table is the layer and byte 4 the packet number; from byte 6 on come up to
    // fourteen entries of four bytes. Position 16 is therefore in packet 16 / 14 = 1, at byte 6 +
    // 4 * 2 = 14.
    for (const Step &step : stepsOf(plan, Step::KeyTable)) {
        if (step.report[2] == layerCode && step.report[4] == position / 14)
            return bytesOf(step.report, 6 + 4 * (position % 14), 4);
    }
    // No expected entry is empty, so a missing table fails the caller's comparison.
    return {};
}
} // namespace

// What a download sends, in which order, read from a keyboard's store files.
class TestDownloadPlan : public QObject
{
    Q_OBJECT
private slots:
    void keyTablesPerLayer_data();
    void keyTablesPerLayer();
    void macrosAndAdvancedKeysTakeSlotsInKeyOrder();
    void slotsNeverPassTheKeyboards();
    void aMacroOverSixtyTwoEventsIsRefusedBeforeAnything();
    void missingAdvancedKeyFillsItsSlotEmpty();
    void keyboardsWithoutMagneticSwitches();
    void layerWithoutCurrentProfileFails();
    void malformedValuesAreSentAsPlainKeys();
    void snapTapPairs();
};

// The lengths are bytes per report and layer, at four bytes a key and at most fourteen keys a
// report. 30 keys give 56, 56 and 2 * 4 = 8; 132 give nine full reports and one of 6 * 4 = 24.
void TestDownloadPlan::keyTablesPerLayer_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<QVector<int>>("lengths");
    QTest::newRow("14 keys") << 14 << QVector<int>{56};
    QTest::newRow("28 keys") << 28 << QVector<int>{56, 56};
    QTest::newRow("30 keys") << 30 << QVector<int>{56, 56, 8};
    QTest::newRow("132 cells") << 132 << QVector<int>{56, 56, 56, 56, 56, 56, 56, 56, 56, 24};
    QTest::newRow("no keys") << 0 << QVector<int>{};
}

void TestDownloadPlan::keyTablesPerLayer()
{
    QFETCH(int, keys);
    QFETCH(QVector<int>, lengths);
    downloadStoreFixture store(tovrel::test::makeScratchDir(QStringLiteral("store")));
    QVERIFY(store.ok());
    downloadPlan plan;
    QVERIFY(plan.build(store.snapshot(downloadStoreFixture::keyCodes(keys), false, false)));
    const QVector<Step> tables = stepsOf(plan, Step::KeyTable);
    // Both layers cover the same keys, hence twice the lengths, with all Default tables before the
    // FN ones.
    QCOMPARE(tables.size(), 2 * lengths.size());
    // Without keys there are no tables, so the body, which divides by the number of lengths, does
    // not run.
    for (int i = 0; i < tables.size(); ++i) {
        const int packet = i % lengths.size();
        QCOMPARE(int(tables[i].report[2]), i < lengths.size() ? Default : Fn);
        QCOMPARE(int(tables[i].report[4]), packet);
        QCOMPARE(int(tables[i].report[5]), lengths[packet]);
    }
    // Without macro keys, all ten slots are cleared; no advanced keys on a keyboard without them.
    QCOMPARE(plan.macroClearing().size(), 50);
    // A macro slot takes five reports, so ten slots make the 50 above, beginning with slot 0.
    QCOMPARE(int(plan.macroClearing().first()[2]), 0);
    QCOMPARE(plan.seniorKeyClearing().size(), 0);
    QCOMPARE(plan.snapTapPackets().size(), 0);
}

void TestDownloadPlan::macrosAndAdvancedKeysTakeSlotsInKeyOrder()
{
    downloadStoreFixture store(tovrel::test::makeScratchDir(QStringLiteral("store")));
    // Macro 3 and advanced key 7 are each used on both layers. Slots go to keys, not to macros, so
    // each use gets a slot of its own.
    store.bindMacro(Default, 6, 3, downloadStoreFixture::taps(9, 2, 50), 2, 5);
    store.bindMacro(Fn, 5, 3, downloadStoreFixture::taps(9, 2, 50));
    store.addSeniorKey(downloadStoreFixture::modTap(7, 4, 5, 200));
    store.setKey(Default, 20, 40, "7");
    store.setKey(Fn, 4, 40, "7");
    store.setKey(Default, 5, 2, "1,6");
    QVERIFY(store.ok());
    downloadPlan plan;
    QVERIFY(plan.build(store.snapshot(downloadStoreFixture::keyCodes(20), true, false)));

    // Default: key table 0 carries keys 4..17 with the macro of key 6 before it; the advanced key of
    // key 20 goes before table 1. FN: the advanced key of key 4 and the macro of key 5 before table 0.
    QVector<int> kinds;
    for (const Step &step : plan.layerSteps())
        kinds.append(step.kind);
    // A macro takes five reports and an advanced key one, sent ahead of the table whose keys refer
    // to them. Each layer has two tables, as its 20 keys are split 14 and 6.
    const QVector<int> expected{Step::Macro,     Step::Macro,    Step::Macro, Step::Macro, Step::Macro,
                                Step::KeyTable,  Step::SeniorKey, Step::KeyTable, Step::SeniorKey, Step::Macro,
                                Step::Macro,     Step::Macro,    Step::Macro, Step::Macro, Step::KeyTable,
                                Step::KeyTable};
    QCOMPARE(kinds, expected);
    // A macro entry is 10, the key's code and its slot; an advanced-key entry is 17 and its slot.
    // The numbers run on from Default to FN, so the FN keys get slot 1 of each sort. The value
    // "1,6" of key 5 goes out as 13 e0 06.
    QCOMPARE(entryAt(plan, Default, 2), QByteArray::fromHex("10060000"));
    QCOMPARE(entryAt(plan, Default, 1), QByteArray::fromHex("13e00600"));
    QCOMPARE(entryAt(plan, Default, 16), QByteArray::fromHex("17000000"));
    QCOMPARE(entryAt(plan, Fn, 0), QByteArray::fromHex("17010000"));
    QCOMPARE(entryAt(plan, Fn, 1), QByteArray::fromHex("10050100"));
    // The macro of slot 0: played N times, five times, one press and release.
    const QVector<Step> macros = stepsOf(plan, Step::Macro);
    // Adjacent literals join before fromHex reads them, so the split inside a byte does no harm.
    // The play count 5 is in the 00 05. The 50 ms that taps() stores with the release go out as 32
    // hex in the press's entry, and the release's entry has 0.
    QCOMPARE(bytesOf(macros[0].report, 0, 22), QByteArray::fromHex("011800000" "03a" "0001000800050000" "09100032" "09000000"));
    // Index 5 is the first report of the second macro, after the five of slot 0.
    QCOMPARE(int(macros[5].report[2]), 1);
    // The advanced keys
    const QVector<Step> advanced = stepsOf(plan, Step::SeniorKey);
    // After the six leading bytes come type 2, hold key 4 and tap key 5; the hold time of 200 ms
    // goes out as 20 (14 hex).
    QCOMPARE(bytesOf(advanced[0].report, 0, 16), QByteArray::fromHex("012a00000032" "02" "00040000" "00050000" "14"));
    QCOMPARE(int(advanced[1].report[2]), 1);
    // Slots 2 to 9 and 2 to 39 cleared
    QCOMPARE(plan.macroClearing().size(), 40);
    // Slots 0 and 1 are taken, which leaves 8 * 5 = 40 macro reports and 38 advanced-key reports,
    // one for each of the slots 2 to 39.
    QCOMPARE(int(plan.macroClearing().first()[2]), 2);
    QCOMPARE(plan.seniorKeyClearing().size(), 38);
    QCOMPARE(bytesOf(plan.seniorKeyClearing().first()), QByteArray::fromHex("012a02000032") + QByteArray(58, '\0'));
    QCOMPARE(plan.keysWithoutSlot(), 0);
}

void TestDownloadPlan::slotsNeverPassTheKeyboards()
{
    downloadStoreFixture store(tovrel::test::makeScratchDir(QStringLiteral("store")));
    store.addSeniorKey(downloadStoreFixture::toggle(1, "4"));
    // Eleven macro keys and forty-one advanced keys over both layers.
    for (int i = 0; i < 11; ++i)
        store.bindMacro(i < 6 ? Default : Fn, 4 + i, 1, downloadStoreFixture::taps(4, 2));
    // Default gets the keys 20 to 40 and FN the keys 41 to 60. The picture's 70 keys, codes 4 to
    // 73, cover them all.
    for (int i = 0; i < 41; ++i)
        store.setKey(i < 21 ? Default : Fn, 20 + i, 40, "1");
    QVERIFY(store.ok());
    downloadPlan plan;
    QVERIFY(plan.build(store.snapshot(downloadStoreFixture::keyCodes(70), true, false)));
    // One macro key and one advanced key are left over. With every slot taken there is nothing to
    // clear.
    QCOMPARE(plan.keysWithoutSlot(), 2);
    QCOMPARE(plan.macroClearing().size(), 0);
    QCOMPARE(plan.seniorKeyClearing().size(), 0);
    int maxMacroSlot = 0;
    int maxSeniorSlot = 0;
    for (const Step &step : plan.layerSteps()) {
        if (step.kind == Step::Macro)
            maxMacroSlot = qMax(maxMacroSlot, int(step.report[2]));
        if (step.kind == Step::SeniorKey)
            maxSeniorSlot = qMax(maxSeniorSlot, int(step.report[2]));
    }
    // Checked besides the report counts below, since 50 and 40 reports alone would not show a slot
    // number beyond the last.
    QCOMPARE(maxMacroSlot, 9);
    QCOMPARE(maxSeniorSlot, 39);
    QCOMPARE(stepsOf(plan, Step::Macro).size(), 50);
    QCOMPARE(stepsOf(plan, Step::SeniorKey).size(), 40);
    // The eleventh macro key (FN, key 14 at position 10) and the 41st advanced key keep their defaults.
    QCOMPARE(entryAt(plan, Fn, 10), QByteArray::fromHex("000e0000"));
    // Key 60 (3c hex) is at position 60 - 4 = 56. Its entry is the plain one: 00, the code and two
    // zeros.
    QCOMPARE(entryAt(plan, Fn, 56), QByteArray::fromHex("003c0000"));
}

void TestDownloadPlan::aMacroOverSixtyTwoEventsIsRefusedBeforeAnything()
{
    downloadStoreFixture store(tovrel::test::makeScratchDir(QStringLiteral("store")));
    // 62 events are the most that fit, so this build must still succeed.
    store.bindMacro(Default, 4, 1, downloadStoreFixture::taps(4, 62));
    QVERIFY(store.ok());
    downloadPlan plan;
    QVERIFY(plan.build(store.snapshot(downloadStoreFixture::keyCodes(14), false, false)));
    // 64 is the next even count but one, so the macro still ends with a release. It is on FN, so
    // Default alone would have given a valid set of reports.
    store.bindMacro(Fn, 7, 2, downloadStoreFixture::taps(4, 64));
    QVERIFY(!plan.build(store.snapshot(downloadStoreFixture::keyCodes(14), false, false)));
    // "Key7" is the name setKey() stores with the key.
    QCOMPARE(plan.refusal(), QStringLiteral("The macro on key Key7 has 64 events; at most 62 fit the keyboard"));
    // The plan was built successfully before, so this also shows that a refused build keeps no
    // reports from the earlier one.
    QCOMPARE(plan.reportCount(), 0);
}

void TestDownloadPlan::missingAdvancedKeyFillsItsSlotEmpty()
{
    downloadStoreFixture store(tovrel::test::makeScratchDir(QStringLiteral("store")));
    // No advanced key was added to the store, so id 99 leads nowhere.
    store.setKey(Default, 4, 40, "99");
    QVERIFY(store.ok());
    downloadPlan plan;
    QVERIFY(plan.build(store.snapshot(downloadStoreFixture::keyCodes(14), true, false)));
    const QVector<Step> advanced = stepsOf(plan, Step::SeniorKey);
    QCOMPARE(advanced.size(), 1);
    // The slot's report is the same as a clearing report for slot 0. The key still points to that
    // slot and counts as having one, so what the keyboard held there before cannot answer for it.
    QCOMPARE(bytesOf(advanced[0].report), QByteArray::fromHex("012a00000032") + QByteArray(58, '\0'));
    QCOMPARE(entryAt(plan, Default, 0), QByteArray::fromHex("17000000"));
    QCOMPARE(plan.keysWithoutSlot(), 0);
}

void TestDownloadPlan::keyboardsWithoutMagneticSwitches()
{
    downloadStoreFixture store(tovrel::test::makeScratchDir(QStringLiteral("store")));
    store.addSeniorKey(downloadStoreFixture::toggle(1, "4"));
    store.addSnapTapPair(1, 0, 4, 7);
    store.setKey(Default, 4, 40, "1");
    QVERIFY(store.ok());
    downloadPlan plan;
    // The snapshot asks for SnapTap, but without magnetic switches that is not enough: the stored
    // pair stays out as well.
    QVERIFY(plan.build(store.snapshot(downloadStoreFixture::keyCodes(14), false, true)));
    // No advanced key reports, slots or SnapTap packets; the key keeps its own function.
    QCOMPARE(stepsOf(plan, Step::SeniorKey).size(), 0);
    QCOMPARE(plan.seniorKeyClearing().size(), 0);
    QCOMPARE(plan.snapTapPackets().size(), 0);
    QCOMPARE(entryAt(plan, Default, 0), QByteArray::fromHex("00040000"));
}

void TestDownloadPlan::layerWithoutCurrentProfileFails()
{
    const QString folder = tovrel::test::makeScratchDir(QStringLiteral("store"));
    downloadStoreFixture store(folder);
    // Creates the FN file again without the steps that add a profile and choose it, which the
    // fixture's constructor does after creating it.
    QVERIFY(CTovrelXML_CreateXMLFile(store.layerPath(Fn).constData()));
    downloadPlan plan;
    QVERIFY(!plan.build(store.snapshot(downloadStoreFixture::keyCodes(14), false, false)));
    // A store that gives no profile is reported through failure(), which names the file; refusal()
    // stays empty, unlike for a macro that is too long.
    QVERIFY(plan.refusal().isEmpty());
    QVERIFY(plan.failure().contains(QLatin1String("appProfile_FN.xml")));
    QCOMPARE(plan.reportCount(), 0);
}

void TestDownloadPlan::malformedValuesAreSentAsPlainKeys()
{
    downloadStoreFixture store(tovrel::test::makeScratchDir(QStringLiteral("store")));
    // Type 2 takes two numbers, as in "1,6" above; a single one is malformed.
    store.setKey(Default, 4, 2, "17");
    store.setKey(Default, 5, 19, "2", "0", "11");
    store.setKey(Default, 6, 3, "9");
    downloadPlan plan;
    // The expected warnings must be announced before build() logs them, and Qt Test fails the test
    // if one does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("key 4 has the malformed value")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("key 5 has the malformed value")));
    QVERIFY(plan.build(store.snapshot(downloadStoreFixture::keyCodes(14), false, false)));
    QCOMPARE(entryAt(plan, Default, 0), QByteArray::fromHex("00040000"));
    QCOMPARE(entryAt(plan, Default, 1), QByteArray::fromHex("00050000"));
    // Key 6 does not fall back to its plain entry, which would be 00 06 00 00; its type 3 still
    // decides what is sent.
    QCOMPARE(entryAt(plan, Default, 2), QByteArray::fromHex("07320000"));
}

void TestDownloadPlan::snapTapPairs()
{
    downloadStoreFixture store(tovrel::test::makeScratchDir(QStringLiteral("store")));
    store.addSnapTapPair(1, 0, 4, 7);
    // The codes differ from the ids and the mode is not zero, so a mix-up of the fields would show
    // in the bytes.
    store.addSnapTapPair(2, 3, 26, 22);
    QVERIFY(store.ok());
    downloadPlan plan;
    QVERIFY(plan.build(store.snapshot(downloadStoreFixture::keyCodes(14), true, true)));
    QCOMPARE(plan.snapTapPackets().size(), 2);
    // Each pair takes four bytes: 01, the mode and the two key codes. Pair 2 becomes 01 03 1a 16,
    // as 26 is 1a and 22 is 16 hex; its id is not sent.
    QCOMPARE(bytesOf(plan.snapTapPackets()[0], 0, 14), QByteArray::fromHex("019000000028" "01000407" "01031a16"));
    QCOMPARE(bytesOf(plan.snapTapPackets()[0], 14, 50), QByteArray(50, '\0'));
    // The second packet goes out although both pairs fit the first. Twenty pairs over two packets
    // are ten each, or 40 bytes, the 28 hex in byte 5.
    QCOMPARE(bytesOf(plan.snapTapPackets()[1], 0, 6), QByteArray::fromHex("019000000128"));
    // A magnetic keyboard without SnapTap gets no pairs.
    QVERIFY(plan.build(store.snapshot(downloadStoreFixture::keyCodes(14), true, false)));
    QCOMPARE(plan.snapTapPackets().size(), 0);
    // A store that cannot be read sends nothing rather than twenty empty pairs over the keyboard's own.
    const QString broken = tovrel::test::makeScratchDir(QStringLiteral("broken")) + QStringLiteral("/SnapTapConfig.xml");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<not xml");
    // Closing writes out what QFile still buffers, so that build() finds the broken text in the
    // file.
    file.close();
    downloadSnapshot unreadable = store.snapshot(downloadStoreFixture::keyCodes(14), true, true);
    unreadable.snapTapXmlPath = QFile::encodeName(broken);
    // The build itself succeeds: an unreadable SnapTap store drops the pairs but not the rest of
    // the download, unlike a layer file without a profile.
    QVERIFY(plan.build(unreadable));
    QCOMPARE(plan.snapTapPackets().size(), 0);
}

TOVREL_TEST_MAIN(TestDownloadPlan)
#include "tst_downloadplan.moc"
