#include "storefixture.h"
#include "testmain.h"

#include <QtTest>

#include <cstring>
#include <vector>

using namespace storetest;

Q_DECLARE_METATYPE(std::string)

// What is stored comes back, per family of the profile store; replacing, counting and misses behave as
// the pages and the onboard download rely on.
class TestStoreRoundTrip : public QObject
{
    Q_OBJECT

private:
    static keyOperateInfo readKey(const QByteArray &path, const char *profile, const char *code)
    {
        keyOperateInfo info = presetKeyRecord();
        CTovrelXML_SelectProFileKeyOperateInfo(path.constData(), profile, code, &info);
        return info;
    }

private slots:
    void profilesKeepOrderNamesAndCurrentIndex()
    {
        const QByteArray path = profileFile();
        const char *p = path.constData();
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(p), 1);
        QVERIFY(CTovrelXML_CreateProFileXmlParentNode(p, "3", "Spiel – 日本語", 0));
        QVERIFY(CTovrelXML_CreateProFileXmlParentNode(p, "2", "Two", 0));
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

        QVERIFY(CTovrelXML_ModifyXMLFileProfileIndex(p, 3));
        QVERIFY(CTovrelXML_DeleteProFileSelectedNode(p, "3"));
        QVERIFY(!CTovrelXML_SelectProfileNodeInfo(p, "3", &info));
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(p), 3);
    }

    void keyRecordsComeBackAsStored_data()
    {
        QTest::addColumn<std::string>("type");
        QTest::addColumn<std::string>("param1");
        QTest::addColumn<std::string>("param2");
        QTest::addColumn<std::string>("value");
        QTest::newRow("remap") << std::string("0") << std::string("1") << std::string("1") << std::string("5");
        QTest::newRow("macro repeated") << std::string("1") << std::string("7") << std::string("2") << std::string("3");
        QTest::newRow("combination") << std::string("2") << std::string("1") << std::string("1") << std::string("5,4");
        QTest::newRow("text with markup and breaks")
            << std::string("6") << std::string("1") << std::string("1")
            << std::string("  <b>\"x\" & 'y'</b>\r\n\tÄ 日本 😀  ");
        QTest::newRow("launch") << std::string("8") << std::string("1") << std::string("1")
                                << std::string("/opt/spiel/bin/start game");
        QTest::newRow("key config") << std::string("19") << std::string("1") << std::string("11") << std::string("2,0");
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
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(p, "1", "5", "k", "0", "1", "1", "45"));
        QCOMPARE(text(readKey(path, "1", "5").value), std::string("45"));
        QCOMPARE(CTovrelXML_GetProFileValueNum(p, "1", "1", "3"), 2);
        QCOMPARE(CTovrelXML_GetProFileBindingEventKeysNum(p, "1", "0"), 1);

        std::list<std::string> codes;
        QVERIFY(CTovrelXML_ProFileKeyInfoSelectAll(p, "1", &codes));
        QCOMPARE(int(codes.size()), 5);
        QVERIFY(CTovrelXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "99", "none"));
    }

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
        keyOperateInfo info = presetKeyRecord();
        QVERIFY(!CTovrelXML_SelectProFileKeyOperateInfo(path.constData(), profile.constData(), code.constData(), &info));
        for (const char *field : {info.keyIndex, info.keyName, info.type, info.param1, info.param2, info.value})
            QCOMPARE(std::string(field), std::string("-1"));
    }

    void lightsAreKeptPerTargetAndEffect()
    {
        const QByteArray path = profileFile();
        const char *p = path.constData();
        colorInfoData wave{0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
        colorInfoData side{1, 2, 4, 5, 1, 2, 3, 4, 5, 6, 7, 0, 17, 0};
        QVERIFY(CTovrelXML_AddProFileLightInfoItem(p, "1", wave));
        QVERIFY(CTovrelXML_AddProFileLightInfoItem(p, "1", side));
        QVERIFY(CTovrelXML_IsProFileAlreadyHaveLightInfo(p, "1", 1, 2));
        QVERIFY(!CTovrelXML_IsProFileAlreadyHaveLightInfo(p, "1", 0, 10));
        wave.brightness = 5;
        QVERIFY(CTovrelXML_ModifyProFileLightInfoItem(p, "1", 0, 2, wave));
        QVERIFY(!CTovrelXML_ModifyProFileLightInfoItem(p, "1", 0, 10, wave));

        colorInfoData read{};
        QVERIFY(CTovrelXML_SelectProfileColorDataInfo(p, "1", 1, 2, &read));
        QCOMPARE(std::memcmp(&read, &side, sizeof read), 0);
        QVERIFY(CTovrelXML_SelectProfileColorDataInfo(p, "1", 0, 2, &read));
        QCOMPARE(read.brightness, 5);

        QCOMPARE(CTovrelXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 0), 2);
        QVERIFY(CTovrelXML_ModifyProFileMouseLightUsingIndex(p, "1", 0, 10));
        QVERIFY(CTovrelXML_ModifyProFileMouseLightUsingIndex(p, "1", 1, 4));
        QCOMPARE(CTovrelXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 0), 10);
        QCOMPARE(CTovrelXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 1), 4);
        QCOMPARE(CTovrelXML_SelectProFileLightTypeRuningStatus(p, "1", 0), -1);

        QCOMPARE(CTovrelXML_SelectProFileLightSynchronizeStatus(p, "1"), 0);
        QVERIFY(CTovrelXML_ModifyProFileLightSynchronizeStatus(p, "1", 1));
        QCOMPARE(CTovrelXML_SelectProFileLightSynchronizeStatus(p, "1"), 1);
    }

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

        std::list<keyOrMouseEventItem> events = keyStroke(1, 224, "L_Ctrl");
        events.splice(std::next(events.begin()), keyStroke(2, 6, "C"));
        QVERIFY(CTovrelXML_AddKeyOrMouseEventItem(p, events, "2"));
        std::list<keyOrMouseEventItem> read;
        QVERIFY(CTovrelXML_SelectAllKeyOrMouseEvent(p, "2", &read));
        QVERIFY(std::equal(read.begin(), read.end(), events.begin(), events.end(), sameEvent));
        QVERIFY(!CTovrelXML_SelectAllKeyOrMouseEvent(p, "7", &read));
    }
};

TOVREL_TEST_MAIN(TestStoreRoundTrip)
#include "tst_storeroundtrip.moc"
