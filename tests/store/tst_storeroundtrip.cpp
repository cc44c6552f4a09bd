/*
 * Drives the store's CTovrelXML functions against real XML files and checks what they read back,
 * one family of functions per slot. A slot makes its file through profileFile or freshPath,
 * changes it by path, and mostly reads the result through a different function from the one that
 * wrote it, so both sides have to agree on the file. The calls inside a slot build on one another,
 * and their order is part of the test. Beside the successful path, the slots pin down the return
 * values for duplicates, missing targets and refused input, and what such calls leave untouched.
 */
#include "storefixture.h"
#include "testmain.h"

#include <QFile>
#include <QtTest>
#include <cstring>
#include <vector>

using namespace storetest;

// QtTest carries the columns of a data table in QVariant, so std::string must be known as a
// metatype before the first addColumn or QFETCH uses it. The macro has to stand at global scope.
Q_DECLARE_METATYPE(std::string)

// What is stored comes back, per family of the profile store; replacing, counting and misses behave as
// the pages and the onboard download rely on.
class TestStoreRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // The file from profileFile already holds one profile, so the two created here make three.
    // They are listed in the order of creation, not by number: 3 comes before 2.
    void profilesKeepOrderNamesAndCurrentIndex()
    {
        const QByteArray path = profileFile();
        const char *p = path.constData();
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(p), 1);
        QVERIFY(CTovrelXML_CreateProFileXmlParentNode(p, "3", "Spiel – 日本語", 0));
        QVERIFY(CTovrelXML_CreateProFileXmlParentNode(p, "2", "Two", 0));
        // An index that is taken is refused even with a different name, and the count of three
        // below shows that nothing was added.
        QVERIFY(!CTovrelXML_CreateProFileXmlParentNode(p, "2", "Again", 0));
        QVERIFY(CTovrelXML_IsExistenceSelectProfileNode(p, "3"));
        QVERIFY(!CTovrelXML_IsExistenceSelectProfileNode(p, "4"));

        std::vector<profileNodeItem> profiles;
        QVERIFY(CTovrelXML_SelectProFileAllNodes(p, &profiles));
        QCOMPARE(int(profiles.size()), 3);
        QCOMPARE(profiles[1].index, std::string("3"));
        QCOMPARE(profiles[1].name, std::string("Spiel – 日本語"));
        QCOMPARE(profiles[2].index, std::string("2"));

        profileNodeInfo info{};
        QVERIFY(CTovrelXML_ModifyProfileNodeInfo(p, "3", "Renamed ✓"));
        QVERIFY(CTovrelXML_SelectProfileNodeInfo(p, "3", &info));
        QCOMPARE(text(info.name), std::string("Renamed ✓"));
        QVERIFY(!CTovrelXML_ModifyProfileNodeInfo(p, "3", ""));

        // The current index is stored on its own and does not follow the profiles: after profile 3
        // is deleted it still reads 3. Code that deletes the current profile has to choose a new
        // one itself.
        QVERIFY(CTovrelXML_ModifyXMLFileProfileIndex(p, 3));
        QVERIFY(CTovrelXML_DeleteProFileSelectedNode(p, "3"));
        QVERIFY(!CTovrelXML_SelectProfileNodeInfo(p, "3", &info));
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(p), 3);
    }

    // QtTest runs this table before the slot of the same name, which is then called once per row.
    // The columns are text because the record keeps its type, parameters and value as text.
    void keyRecordsComeBackAsStored_data()
    {
        QTest::addColumn<std::string>("type");
        QTest::addColumn<std::string>("param1");
        QTest::addColumn<std::string>("param2");
        QTest::addColumn<std::string>("value");
        QTest::newRow("remap") << std::string("0") << std::string("1") << std::string("1")
                               << std::string("5");
        QTest::newRow("macro repeated")
            << std::string("1") << std::string("7") << std::string("2") << std::string("3");
        QTest::newRow("combination") << std::string("2") << std::string("1") << std::string("1")
                                     << std::string("5,4");
        // Blanks at both ends, a line break and a tab are the hard part here. An XML parser may
        // turn raw breaks and tabs in an attribute into spaces, so they survive only when written
        // as character references.
        QTest::newRow("text with markup and breaks")
            << std::string("6") << std::string("1") << std::string("1")
            << std::string("  <b>\"x\" & 'y'</b>\r\n\tÄ 日本 😀  ");
        // The value must come back byte by byte even where it is no valid UTF-8: E4 followed by a
        // plain letter is a broken sequence. The escape ends before the s because s is no hex
        // digit.
        QTest::newRow("latin-1 and control bytes") << std::string("6") << std::string("1") << std::string("1")
                                                   << std::string("K\xE4se\x01\x1F\x7F end");
        QTest::newRow("launch") << std::string("8") << std::string("1") << std::string("1")
                                << std::string("/opt/spiel/bin/start game");
        QTest::newRow("key config") << std::string("19") << std::string("1") << std::string("11")
                                    << std::string("2,0");
    }

    void keyRecordsComeBackAsStored()
    {
        QFETCH(std::string, type);
        QFETCH(std::string, param1);
        QFETCH(std::string, param2);
        QFETCH(std::string, value);
        const QByteArray path = profileFile();
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "Ä", type.c_str(),
                                                          param1.c_str(), param2.c_str(), value.c_str()));
        // The first pass may be answered from what the store still holds after the write. A value
        // that is right in memory but wrongly escaped in the file would pass there and fail in the
        // second.
        for (int pass = 0; pass < 2; ++pass) {
            const keyOperateInfo info = readKey(path, "1", "4");
            QCOMPARE(text(info.keyIndex), std::string("4"));
            QCOMPARE(text(info.keyName), std::string("Ä"));
            QCOMPARE(text(info.type), type);
            QCOMPARE(text(info.param1), param1);
            QCOMPARE(text(info.param2), param2);
            QCOMPARE(text(info.value), value);
            touchLater(path); // the second pass parses the file again
        }
    }

    // Keys 4, 5, 6 and 7 get type 1, the first three with value 3 and the last with 9, while key 8
    // gets type 40. Counting by type 1 thus gives 4, counting by type 1 and value 3 gives 3.
    void deleteThenAddReplacesAndCountsFollow()
    {
        const QByteArray path = profileFile();
        const char *p = path.constData();
        for (const char *code : {"4", "5", "6"})
            CTovrelXML_AddProFileMacroWithKeyInfoItem(p, "1", code, "k", "1", "1", "1", "3");
        CTovrelXML_AddProFileMacroWithKeyInfoItem(p, "1", "7", "k", "1", "1", "1", "9");
        CTovrelXML_AddProFileMacroWithKeyInfoItem(p, "1", "8", "k", "40", "1", "1", "2");
        QCOMPARE(CTovrelXML_GetProFileBindingEventKeysNum(p, "1", "1"), 4);
        QCOMPARE(CTovrelXML_GetProFileValueNum(p, "1", "1", "3"), 3);
        QCOMPARE(CTovrelXML_GetProFileBindingEventKeysNum(p, "1", "40"), 1);

        QVERIFY(CTovrelXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "5", "k"));
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(p, "1", "5", "k", "0", "1", "1", "44"));
        // Added again without deleting first: the key is replaced, not doubled. The value reads 45
        // instead of 44, type 0 counts one key, and the list below still has five codes.
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(p, "1", "5", "k", "0", "1", "1", "45"));
        QCOMPARE(text(readKey(path, "1", "5").value), std::string("45"));
        // Key 5 has left type 1 for type 0, so only keys 4 and 6 are still counted here.
        QCOMPARE(CTovrelXML_GetProFileValueNum(p, "1", "1", "3"), 2);
        QCOMPARE(CTovrelXML_GetProFileBindingEventKeysNum(p, "1", "0"), 1);

        std::list<std::string> codes;
        QVERIFY(CTovrelXML_ProFileKeyInfoSelectAll(p, "1", &codes));
        QCOMPARE(int(codes.size()), 5);
        // Deleting a key that has no record counts as success, so a caller may delete before
        // adding without asking first whether there is something to delete.
        QVERIFY(CTovrelXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "99", "none"));
    }

    // Each row misses for a different reason, although key 4 of profile 1 does exist. A lookup
    // that read "-4" as 4, or let a number too large for 64 bits wrap to some small one, could
    // wrongly find a record.
    void missLeavesThePresets_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("key without function") << QByteArray("1") << QByteArray("30");
        QTest::newRow("profile not in file") << QByteArray("2") << QByteArray("4");
        QTest::newRow("profile not a number") << QByteArray("one") << QByteArray("4");
        QTest::newRow("negative key") << QByteArray("1") << QByteArray("-4");
        QTest::newRow("huge profile") << QByteArray("99999999999999999999") << QByteArray("4");
    }

    void missLeavesThePresets()
    {
        QFETCH(QByteArray, profile);
        QFETCH(QByteArray, code);
        const QByteArray path = profileFile();
        CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "0", "1", "1", "5");
        // The record starts with "-1" in its six text fields. A miss has to return false and write
        // none of them, so a caller that fills in defaults first can use the record either way.
        keyOperateInfo info = presetKeyRecord();
        QVERIFY(!CTovrelXML_SelectProFileKeyOperateInfo(path.constData(), profile.constData(),
                                                        code.constData(), &info));
        for (const char *field :
             {info.keyIndex, info.keyName, info.type, info.param1, info.param2, info.value})
            QCOMPARE(std::string(field), std::string("-1"));
    }

    // Both records have effect 2 but different targets, 0 and 1, so a lookup that went by the
    // effect alone would return the wrong one.
    void lightsAreKeptPerTargetAndEffect()
    {
        const QByteArray path = profileFile();
        const char *p = path.constData();
        // The initialisers go by position: the first number is the target and the second the
        // effect, the same pair that the lookups below pass. Reordering the fields of
        // colorInfoData would silently change these records.
        colorInfoData wave{0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
        colorInfoData side{1, 2, 4, 5, 1, 2, 3, 4, 5, 6, 7, 0, 17, 0};
        QVERIFY(CTovrelXML_AddProFileLightInfoItem(p, "1", wave));
        QVERIFY(CTovrelXML_AddProFileLightInfoItem(p, "1", side));
        QVERIFY(CTovrelXML_IsProFileAlreadyHaveLightInfo(p, "1", 1, 2));
        QVERIFY(!CTovrelXML_IsProFileAlreadyHaveLightInfo(p, "1", 0, 10));
        wave.brightness = 5;
        QVERIFY(CTovrelXML_ModifyProFileLightInfoItem(p, "1", 0, 2, wave));
        // Modifying does not create: target 0 has no record for effect 10, so the call fails.
        QVERIFY(!CTovrelXML_ModifyProFileLightInfoItem(p, "1", 0, 10, wave));

        colorInfoData read{};
        QVERIFY(CTovrelXML_SelectProfileColorDataInfo(p, "1", 1, 2, &read));
        // Compares the whole record rather than single fields. A field that is not saved shows up
        // where side has a value other than the zero that read starts with.
        QCOMPARE(std::memcmp(&read, &side, sizeof read), 0);
        QVERIFY(CTovrelXML_SelectProfileColorDataInfo(p, "1", 0, 2, &read));
        QCOMPARE(read.brightness, 5);

        QCOMPARE(CTovrelXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 0), 2);
        // The chosen effect is kept apart from the stored records. Target 0 can be set to effect
        // 10 although it has no record for it, as the checks above showed, and setting target 1
        // afterwards leaves that choice alone.
        QVERIFY(CTovrelXML_ModifyProFileMouseLightUsingIndex(p, "1", 0, 10));
        QVERIFY(CTovrelXML_ModifyProFileMouseLightUsingIndex(p, "1", 1, 4));
        QCOMPARE(CTovrelXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 0), 10);
        QCOMPARE(CTovrelXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 1), 4);
        // No running status has been stored here, which reads as -1, while the synchronize status
        // below reads as 0 when it has not been set. The two must not be tested for absence in the
        // same way.
        QCOMPARE(CTovrelXML_SelectProFileLightTypeRuningStatus(p, "1", 0), -1);

        QCOMPARE(CTovrelXML_SelectProFileLightSynchronizeStatus(p, "1"), 0);
        QVERIFY(CTovrelXML_ModifyProFileLightSynchronizeStatus(p, "1", 1));
        QCOMPARE(CTovrelXML_SelectProFileLightSynchronizeStatus(p, "1"), 1);
    }

    // Unlike profiles, macros are listed by ascending index: 2 is created first, yet 1 comes first
    // in the list.
    void macrosListAscendingWithEventsInOrder()
    {
        const QByteArray path = freshPath(QStringLiteral("appMacro.xml"));
        const char *p = path.constData();
        QVERIFY(CTovrelXML_CreateXMLFile(p));
        QVERIFY(CTovrelXML_CreateMacroXmlParentNode(p, "2", "Macro2"));
        QVERIFY(CTovrelXML_CreateMacroXmlParentNode(p, "1", "Macro1"));
        QVERIFY(!CTovrelXML_CreateMacroXmlParentNode(p, "1", "Twice"));
        QVERIFY(CTovrelXML_ModifyMacroNodeName(p, "2", "Fähigkeit"));

        std::vector<macroNodeInfo> macros;
        QVERIFY(CTovrelXML_SelectMacroAllNodes(p, &macros));
        QCOMPARE(int(macros.size()), 2);
        QCOMPARE(macros[0].index, std::string("1"));
        QCOMPARE(macros[1].name, std::string("Fähigkeit"));

        // A stroke is a press followed by a release. Splicing the second stroke in after the first
        // event nests it, giving the marks 1, 2, 2, 1, so a store that sorted or grouped events by
        // mark would fail.
        std::list<keyOrMouseEventItem> events = keyStroke(1, 224, "L_Ctrl");
        events.splice(std::next(events.begin()), keyStroke(2, 6, "C"));
        QVERIFY(CTovrelXML_AddKeyOrMouseEventItem(p, events, "2"));
        std::list<keyOrMouseEventItem> read;
        QVERIFY(CTovrelXML_SelectAllKeyOrMouseEvent(p, "2", &read));
        // With both ends given, std::equal also compares the lengths, so a missing or surplus
        // event fails the test instead of being read past the end.
        QVERIFY(std::equal(read.begin(), read.end(), events.begin(), events.end(), sameEvent));
        QVERIFY(!CTovrelXML_SelectAllKeyOrMouseEvent(p, "7", &read));
    }
    // Schemes are found by their index and not by their position: 0 and 2 exist while 1 is left
    // out.
    void customSchemesKeepKeysPerCell()
    {
        const QByteArray path = profileFile();
        const char *p = path.constData();
        QVERIFY(CTovrelXML_AddProFileCustomLightNode(p, "1", "0", "Alphabets", "Using", 0));
        QVERIFY(CTovrelXML_AddProFileCustomLightNode(p, "1", "2", "Custom 3", "UnUsing", -1));
        // The two numbers after the name are the cell, here 2,1 for the first item and 2,2 for the
        // second. The cell decides whether an added item is new or replaces one.
        customLightItemData q{"20", "Q", 2, 1, 0, 0, 255, 128};
        customLightItemData w{"26", "W", 2, 2, 0, 0, 255, 128};
        QVERIFY(CTovrelXML_AddProFileCustomLightDataInfo(p, "1", "0", q));
        QVERIFY(CTovrelXML_AddProFileCustomLightDataInfo(p, "1", "0", w));
        q.colorR = 9;
        QVERIFY(CTovrelXML_AddProFileCustomLightDataInfo(p, "1", "0", q));  // same cell: replaced
        QVERIFY(!CTovrelXML_AddProFileCustomLightDataInfo(p, "1", "4", q)); // no such scheme

        std::list<customLightItemData> items;
        QVERIFY(CTovrelXML_ProFileCustomLightInfoSelectAll(p, "1", "0", &items));
        QCOMPARE(int(items.size()), 2);
        // The replaced item keeps its place: it is still at the front with its new red value 9,
        // and the other one is still at the back.
        QCOMPARE(items.front().colorR, 9);
        QCOMPARE(text(items.back().codeName), std::string("W"));

        QVERIFY(CTovrelXML_ModifyProFileCustomLightNodeName(p, "1", "2", "Nacht 🌙"));
        QVERIFY(CTovrelXML_ModifyProFileCustomLightNodeUsingStatus(p, "1", "2", "Using", 1));
        std::list<customLightSchemeInfo> schemes;
        QVERIFY(CTovrelXML_SelectProFileCustomLightAllNodes(p, "1", &schemes));
        QCOMPARE(int(schemes.size()), 2);
        QCOMPARE(text(schemes.back().name), std::string("Nacht 🌙"));
        QCOMPARE(text(schemes.back().isUsing), std::string("Using"));
        QCOMPARE(schemes.back().usingFlagIndex, 1);

        // Clearing removes the items but keeps the scheme, so reading it afterwards succeeds with
        // an empty list. Clearing a scheme that does not exist fails.
        QVERIFY(CTovrelXML_ClearProFileCustomLightNode(p, "1", "0"));
        QVERIFY(!CTovrelXML_ClearProFileCustomLightNode(p, "1", "3"));
        // Emptied first, so the check below does not depend on whether the call replaces the
        // content of the list or appends to it.
        items.clear();
        QVERIFY(CTovrelXML_ProFileCustomLightInfoSelectAll(p, "1", "0", &items));
        QVERIFY(items.empty());
    }

    // The keyboard never tells which custom table it shows when asked; the profile keeps the last one.
    void customSlotShownIsKeptPerProfile()
    {
        const QByteArray path = profileFile();
        const char *p = path.constData();
        QVERIFY(CTovrelXML_CreateProFileXmlParentNode(p, "2", "Two", 0));
        QCOMPARE(CTovrelXML_SelectProFileCustomLightSlotShown(p, "1"), 0); // none kept: the first table
        QVERIFY(CTovrelXML_ModifyProFileCustomLightSlotShown(p, "1", 1));
        QCOMPARE(CTovrelXML_SelectProFileCustomLightSlotShown(p, "1"), 1);
        // Storing a slot for profile 1 must not show in profile 2, which still reads as the first
        // table.
        QCOMPARE(CTovrelXML_SelectProFileCustomLightSlotShown(p, "2"), 0);
        // Only 0 and 1 name a table. A slot on either side of that range is refused, as is an
        // unknown profile, and the 1 stored before stays in place.
        for (int slot : {2, -1})
            QVERIFY(!CTovrelXML_ModifyProFileCustomLightSlotShown(p, "1", slot));
        QVERIFY(!CTovrelXML_ModifyProFileCustomLightSlotShown(p, "7", 1));
        QCOMPARE(CTovrelXML_SelectProFileCustomLightSlotShown(p, "1"), 1);
        QVERIFY(CTovrelXML_ModifyProFileCustomLightSlotShown(p, "1", 0));
        QCOMPARE(CTovrelXML_SelectProFileCustomLightSlotShown(p, "1"), 0);
        // Slot 1 and then slot 0 were stored, yet the name occurs once in the file. So the second
        // store overwrote the first, 0 is written out like any other slot, and merely reading
        // profile 2 added nothing.
        QCOMPARE(fileBytes(path).count("customSlotShown"), 1);
    }

    // Reads a file the store did not write: the schemes stand directly under the root, with no
    // profile around them, so the call takes only a path and a scheme index.
    void defaultSchemeFileIsReadByScheme()
    {
        const QByteArray path = freshPath(QStringLiteral("customLightDefaultConfig.xml"));
        QFile file(QString::fromLocal8Bit(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<customLight>\n"
            "<customLed index=\"0\" name=\"Custom 0\" isUsing=\"Using\" usingFlagIndex=\"0\">\n"
            "<item keyCode=\"20\" codeName=\"Q\" indexX=\"2\" indexY=\"1\" colorR=\"0\" colorG=\"0\" "
            "colorB=\"255\" transparentNum=\"128\"/>\n</customLed>\n"
            "<customLed index=\"1\" name=\"Custom 1\" isUsing=\"Using\" usingFlagIndex=\"1\">\n"
            "<item keyCode=\"26\" codeName=\"W\" indexX=\"2\" indexY=\"2\" colorR=\"255\" colorG=\"0\" "
            "colorB=\"0\" transparentNum=\"128\"/>\n"
            "<item keyCode=\"4\" codeName=\"A\" indexX=\"3\" indexY=\"2\" colorR=\"255\" colorG=\"0\" "
            "colorB=\"0\" transparentNum=\"128\"/>\n</customLed>\n</customLight>\n");
        // Closed before reading, because QFile buffers what is written and the store opens the
        // file on its own by path.
        file.close();
        std::list<customLightItemData> items;
        QVERIFY(CTovrelXML_XmlCustomLightInfoSelectAll(path.constData(), "1", &items));
        // Scheme 0 has one item and scheme 1 has two, so the count tells which of them was read.
        QCOMPARE(int(items.size()), 2);
        QCOMPARE(text(items.back().keyCode), std::string("4"));
        QCOMPARE(items.back().indexX, 3);
        QCOMPARE(items.back().colorR, 255);
        QCOMPARE(items.back().transparentNum, 128);
        items.clear();
        QVERIFY(!CTovrelXML_XmlCustomLightInfoSelectAll("", "0", &items));
        QVERIFY(items.empty());
    }

    // The getters report false while nothing is stored and leave the caller's values alone, so 600
    // and 30 survive the first reads and work as defaults.
    void settingsOverwriteOnlyWhatIsStored()
    {
        const QByteArray path = profileFile();
        const char *p = path.constData();
        profileFunctionInfo locks{"0", "0", "0", "0"};
        intoSleepTimeInfo sleep{600, 30};
        QVERIFY(!CTovrelXML_GetProFileFunctionInfo(p, "1", &locks));
        QVERIFY(!CTovrelXML_GetProFileIntoSleepTimeInfo(p, "1", &sleep));
        QCOMPARE(sleep.lightSleepSeconds, 600);
        QCOMPARE(sleep.keyboardSleepSeconds, 30);

        QVERIFY(CTovrelXML_AddProFileFunctionInfo(p, "1", "1", "0", "1", "0"));
        // The second call replaces the first. The third is refused because "yes" is neither 0 nor
        // 1, and it must not change what was stored, just as the negative time below must not.
        QVERIFY(CTovrelXML_AddProFileFunctionInfo(p, "1", "1", "1", "0", "1"));
        QVERIFY(!CTovrelXML_AddProFileFunctionInfo(p, "1", "yes", "1", "0", "1"));
        QVERIFY(CTovrelXML_SetProFileIntoSleepTimeInfo(p, "1", 300, 330));
        QVERIFY(!CTovrelXML_SetProFileIntoSleepTimeInfo(p, "1", -1, 5));
        QVERIFY(CTovrelXML_GetProFileFunctionInfo(p, "1", &locks));
        QVERIFY(CTovrelXML_GetProFileIntoSleepTimeInfo(p, "1", &sleep));
        // The four flags are joined to be compared in one go. The first call stored 1010 and the
        // second 1101, so a flag left over from the first would be seen.
        QCOMPARE(text(locks.altTab) + text(locks.altF4) + text(locks.shiftTab) + text(locks.winKey),
                 std::string("1101"));
        QCOMPARE(sleep.lightSleepSeconds, 300);
        QCOMPARE(sleep.keyboardSleepSeconds, 330);

        // Removed, the profile holds no sleep times again; removing none is no failure.
        QVERIFY(CTovrelXML_DeleteProFileIntoSleepTimeInfo(p, "1"));
        QVERIFY(!CTovrelXML_GetProFileIntoSleepTimeInfo(p, "1", &sleep));
        QVERIFY(CTovrelXML_DeleteProFileIntoSleepTimeInfo(p, "1"));
    }

    // Press and release of a stroke share one mark, so a mark alone names a pair of events. The
    // list starts as 1 down, 1 up, 3 down, 3 up, 5 down, 5 up.
    void macroEventsAreEditedByMark()
    {
        const QByteArray path = freshPath(QStringLiteral("appMacro.xml"));
        const char *p = path.constData();
        CTovrelXML_CreateXMLFile(p);
        CTovrelXML_CreateMacroXmlParentNode(p, "1", "Macro1");
        std::list<keyOrMouseEventItem> events = keyStroke(1, 4, "A");
        events.splice(events.end(), keyStroke(3, 5, "B"));
        events.push_back(macroEvent(5, 20, "mouse", 513, "Left Click", "down"));
        events.push_back(macroEvent(5, 80, "mouse", 514, "Left Click", "up"));
        QVERIFY(CTovrelXML_AddKeyOrMouseEventItem(p, events, "1"));

        // Only the release with mark 3 is changed, to a delay of 999. The press with the same mark
        // keeps its delay of 10, as the final order shows.
        QVERIFY(CTovrelXML_UpdateEventItem(p, "1", "3", 1, macroEvent(3, 999, "key", 6, "C", "up")));
        QVERIFY(CTovrelXML_MacroEventItemUpOrDownOperate(p, "1", "3", 1, 0));  // B down moves before A up
        QVERIFY(!CTovrelXML_MacroEventItemUpOrDownOperate(p, "1", "1", 1, 0)); // already first
        // Removes both events with mark 5, the press and the release, since neither is left in the
        // order below.
        QVERIFY(CTovrelXML_DeleteEventItem(p, "1", "5"));

        std::list<keyOrMouseEventItem> read;
        QVERIFY(CTovrelXML_SelectAllKeyOrMouseEvent(p, "1", &read));
        std::vector<std::string> order;
        for (const keyOrMouseEventItem &e : read)
            order.push_back(text(e.mark) + text(e.operateExplain) + text(e.delay));
        // Each text joins mark, direction and delay. Marks 1 and 3 now interleave, so the sequence
        // is stored as it was edited and is not put back into order by mark.
        QCOMPARE(order, (std::vector<std::string>{"1down10", "3down10", "1up50", "3up999"}));

        QVERIFY(CTovrelXML_DeleteMacroNode(p, "1"));
        // Adding events does not bring a deleted macro back; it has to be created again first.
        QVERIFY(!CTovrelXML_AddKeyOrMouseEventItem(p, events, "1"));
    }

    // A macro bound to a key is copied into the profile, and changing it means deleting the old
    // copy and adding the new one. The second copy has other keys and more events, so anything
    // left of the first would spoil the comparison.
    void boundMacroCopyIsReplacedWhole()
    {
        const QByteArray path = profileFile();
        const char *p = path.constData();
        QVERIFY(CTovrelXML_AddProFileBindMacroItem(p, "1", keyStroke(1, 4, "A"), "3", "Macro3"));
        std::list<keyOrMouseEventItem> copy = keyStroke(1, 5, "B");
        copy.splice(copy.end(), keyStroke(2, 6, "C"));
        QVERIFY(CTovrelXML_DeleteProFileBindMacroNode(p, "1", "3", "Macro3"));
        QVERIFY(CTovrelXML_AddProFileBindMacroItem(p, "1", copy, "3", "Macro3"));
        std::list<keyOrMouseEventItem> read;
        QVERIFY(CTovrelXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "3", "", &read));
        QVERIFY(std::equal(read.begin(), read.end(), copy.begin(), copy.end(), sameEvent));
        QVERIFY(CTovrelXML_DeleteProFileBindMacroNode(p, "1", "3", "Macro3"));
        // Here a deleted copy makes the read fail, whereas a cleared light scheme is still found
        // and merely empty.
        QVERIFY(!CTovrelXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "3", "", &read));
    }

    void advancedKeysKeepEveryField()
    {
        const QByteArray path = freshPath(QStringLiteral("SeniorKeyConfig.xml"));
        const char *p = path.constData();
        QVERIFY(CTovrelXML_SeniorKey_CreateXMLFile(p));
        QVERIFY(CTovrelXML_SeniorKey_CreateProFileXmlParentNode(p));
        seniorKeyInfoItem dks;
        // The comparison at the end covers the whole struct, including any padding and the bytes
        // behind the ends of the names. Zeroing them first keeps stray stack content out of the
        // expected record.
        std::memset(&dks, 0, sizeof dks);
        dks.id = 1;
        std::strcpy(dks.name, "DKS1");
        dks.type = 1;
        std::strcpy(dks.key1, "5,4");
        std::strcpy(dks.key2, "41");
        // The sixteen actions become 0, 1, 2, 3 four times over, so neighbouring entries always
        // differ and a list shifted by one place would be noticed.
        for (int i = 0; i < 16; ++i)
            dks.dksAction[i] = i % 4;
        const int32_t strokes[4] = {15, 30, 30, 15};
        std::memcpy(dks.stroke, strokes, sizeof strokes);
        dks.holdDuration = 150;
        QVERIFY(CTovrelXML_SeniorKey_AddInfoItem(p, 1, dks));
        QVERIFY(!CTovrelXML_SeniorKey_AddInfoItem(p, 1, dks)); // id taken
        seniorKeyInfoItem mt = dks;
        mt.id = 2;
        mt.type = 2;
        mt.holdDuration = 400;
        QVERIFY(CTovrelXML_SeniorKey_AddInfoItem(p, 2, mt));
        // The local record is changed along with the stored one, to strokes 22, 30, 30, 22,
        // because it serves as the expected value at the end.
        dks.stroke[0] = dks.stroke[3] = 22;
        QVERIFY(CTovrelXML_SeniorKey_ModifyInfoItem(p, 1, dks));
        // Nothing matches 2 and 7 together, so the call fails and the second item is still there
        // for the next one to delete.
        QVERIFY(!CTovrelXML_SeniorKey_DeleteInfoItem(p, 2, 7));
        QVERIFY(CTovrelXML_SeniorKey_DeleteInfoItem(p, 2, 2));

        std::list<seniorKeyInfoItem> items;
        QVERIFY(CTovrelXML_SeniorKey_SelectAllInfoItem(p, &items));
        QCOMPARE(int(items.size()), 1);
        QCOMPARE(std::memcmp(&items.front(), &dks, sizeof dks), 0);
    }

    // The pairs are created as 3, 1, 2 and must be listed by ascending id. With 3 deleted, the
    // front is 1 and the back is 2.
    void snapTapPairsListAscendingById()
    {
        const QByteArray path = freshPath(QStringLiteral("SnapTapConfig.xml"));
        const char *p = path.constData();
        QVERIFY(CTovrelXML_SnapTap_CreateXMLFile(p));
        snapTapNodeInfo pair;
        std::memset(&pair, 0, sizeof pair);
        for (int id : {3, 1, 2}) {
            pair.id = id;
            // The names have the same length, so each overwrites the last one completely. A
            // shorter name after a longer one would leave bytes behind its terminator, and the
            // comparison of the whole struct below would see them.
            std::snprintf(pair.name, sizeof pair.name, "PRCS%d", id);
            pair.flag = 1;
            QVERIFY(CTovrelXML_SnapTap_CreateNode(p, pair));
        }
        // The loop ended on 2, so pair still has the name PRCS2 and the flag of that entry. The
        // change therefore sends a full record, and pair doubles as the expected value.
        pair.id = 2;
        pair.mode = 3;
        pair.key1Code = 4;
        std::strcpy(pair.key1Name, "A");
        pair.key2Code = 7;
        std::strcpy(pair.key2Name, "D");
        QVERIFY(CTovrelXML_SnapTap_ModifyNode(p, pair));
        QVERIFY(CTovrelXML_SnapTap_DeleteNode(p, 3));
        QVERIFY(!CTovrelXML_SnapTap_DeleteNode(p, 3));

        std::list<snapTapNodeInfo> pairs;
        QVERIFY(CTovrelXML_SnapTap_SelectAllNodes(p, &pairs));
        QCOMPARE(int(pairs.size()), 2);
        QCOMPARE(pairs.front().id, 1);
        QCOMPARE(std::memcmp(&pairs.back(), &pair, sizeof pair), 0);
    }

    // Ten nodes are created but only node 5 is filled, so the reads below show that data is stored
    // and found by node index.
    void triggerDataPerProfileNode()
    {
        const QByteArray path = freshPath(QStringLiteral("MagneticAxisTriggerData.xml"));
        const char *p = path.constData();
        CTovrelXML_CreateXMLFile(p);
        for (int i = 1; i <= 10; ++i) {
            const std::string index = std::to_string(i);
            QVERIFY(CTovrelXML_AxisTriggerData_CreateXmlParentNode(p, index.c_str(),
                                                                   ("TriggerData" + index).c_str()));
        }
        std::list<axisTriggerKeyData> defaults;
        // Makes keys 4 to 7, with the third number running from 2 to 5. Key 6, for example,
        // becomes 6, 3, 4, 0, 200, 200, 1, 1.
        for (int code = 4; code < 8; ++code)
            defaults.push_back({code, 3, code - 2, 0, 200, 200, 1, 1});
        QVERIFY(CTovrelXML_AxisTriggerData_AddDataInfoItem(p, defaults, "5"));
        // The first three numbers are those key 6 already has; only the settings after them
        // change.
        QVERIFY(CTovrelXML_AxisTriggerData_ModifyNode(p, "5", {6, 3, 4, 13, 120, 80, 3, 5}));

        std::list<axisTriggerKeyData> read;
        QVERIFY(CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(p, "5", &read));
        QCOMPARE(int(read.size()), 4);
        // The third entry is still key 6 in the order 4, 5, 6, 7, so a modified key stays where it
        // was instead of moving to the end.
        const axisTriggerKeyData changed = *std::next(read.begin(), 2);
        QCOMPARE(changed.selMode, 13);
        QCOMPARE(changed.strengthNum_QuickTrigger_R, 5);

        // Cleaning empties the node without removing it: reading it still succeeds, while node 11,
        // which was never created, fails.
        QVERIFY(CTovrelXML_AxisTriggerData_CleanNode(p, "5"));
        read.clear();
        QVERIFY(CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(p, "5", &read));
        QVERIFY(read.empty());
        QVERIFY(!CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(p, "11", &read));
    }
};

TOVREL_TEST_MAIN(TestStoreRoundTrip)
#include "tst_storeroundtrip.moc"
