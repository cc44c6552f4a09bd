/*
 * Drives the store functions against scratch files and follows a profile from one store to an
 * exported file and into another store. One test sends a filled profile down that whole path and
 * reads much of it back from the copy; the others feed in a full store, foreign files,
 * hand-written export XML, oversized values and null pointers. For the full store and the foreign
 * files the target's bytes are compared before and after, so a refusal that still wrote something
 * fails. The tests share no state, since they make their own files. The imported copy is read at
 * index 2 because a fresh target already holds profile 1.
 */
#include "storefixture.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <cstring>
#include <vector>

using namespace storetest;

// The data columns of the add test carry std::string, and QTest's addColumn and QFETCH need the
// type known to Qt's meta-type system.
Q_DECLARE_METATYPE(std::string)

// Profile export and import, and the refusals and cuts of bad input on the way in.
class TestStoreExchange : public QObject
{
    Q_OBJECT

private:
    // Wraps ready-made key elements in a hand-written export file of format 1 with a single
    // profile at index 4. Writing the XML directly brings entries to the importer that the add
    // functions would turn down. An empty path marks a failed write.
    static QByteArray exportFileWithKeys(const QByteArray &keys)
    {
        const QByteArray path = freshPath(QStringLiteral("Shared.xml"));
        const bool written = writeFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<tovrelStore format=\"1\" kind=\"profileExport\">\n"
                                             "<profile index=\"4\" name=\"Shared\">\n" +
                                                 keys + "</profile>\n</tovrelStore>\n");
        return written ? path : QByteArray();
    }

    // Pastes its arguments into the XML without escaping, so they must not hold quotes, ampersands
    // or angle brackets. Both parameters are fixed at 1, which leaves code, name, type and value
    // as the places where an entry can be wrong.
    static QByteArray keyElement(const QByteArray &code, const QByteArray &type, const QByteArray &value,
                                 const QByteArray &name = "k")
    {
        return "<key code=\"" + code + "\" name=\"" + name + "\" type=\"" + type +
               "\" param1=\"1\" param2=\"1\" value=\"" + value + "\"/>\n";
    }

private slots:
    // Fills profile 1 of the source, exports it, imports it into a second store and checks the
    // copy through the read functions. The values are chosen to differ from one another, so a
    // mixed-up field shows.
    void exportedProfileImportsAsNewProfileWithItsContent()
    {
        const QByteArray source = profileFile();
        const char *s = source.constData();
        const QByteArray program =
            QDir(tovrel::test::makeScratchDir(QStringLiteral("bin"))).filePath("spiel").toLocal8Bit();
        // The launch target has to exist on the disk: the import drops a launch key whose program
        // is missing, and key 5 would then be absent from the copy.
        QVERIFY(writeFile(program, "#!/bin/sh\n"));
        CTovrelXML_ModifyProfileNodeInfo(s, "1", "Rennen – 赛车");
        // The line break is a real test of the writer, as values are kept in XML attributes: a
        // parser turns a raw newline there into a space, so only an escaped one comes back as a
        // newline.
        CTovrelXML_AddProFileMacroWithKeyInfoItem(s, "1", "4", "A", "6", "1", "1", "gg\nwp 🙂");
        CTovrelXML_AddProFileMacroWithKeyInfoItem(s, "1", "5", "B", "8", "1", "1", program.constData());
        CTovrelXML_AddProFileMacroWithKeyInfoItem(s, "1", "6", "C", "7", "1", "1", "1");
        CTovrelXML_AddProFileMacroWithKeyInfoItem(s, "1", "7", "D", "1", "1", "1", "3");
        CTovrelXML_AddProFileBindMacroItem(s, "1", keyStroke(1, 4, "A"), "3", "Macro3");
        CTovrelXML_AddProFileLightInfoItem(s, "1", {1, 4, 2, 2, 9, 8, 7, 6, 5, 4, 3, 0, 17, 0});
        CTovrelXML_AddProFileCustomLightNode(s, "1", "0", "Alphabets", "Using", 0);
        CTovrelXML_AddProFileCustomLightDataInfo(s, "1", "0", {"20", "Q", 2, 1, 0, 0, 255, 128});
        CTovrelXML_AddProFileFunctionInfo(s, "1", "1", "0", "0", "1");
        CTovrelXML_SetProFileIntoSleepTimeInfo(s, "1", 300, 10);
        CTovrelXML_ModifyProFileCustomLightSlotShown(s, "1", 1);

        const QByteArray exported = freshPath(QStringLiteral("Rennen.xml"));
        QVERIFY(CTovrelXML_CreateXMLFile(exported.constData()));
        QVERIFY(CTovrelXML_ProFileExport(s, exported.constData(), "1", 0));
        QVERIFY(CTovrelXML_ProFileExport(s, exported.constData(), "1", 0)); // again: still one profile
        std::vector<profileNodeItem> listed;
        // The index is taken from this listing and handed to the import below, so the test does
        // not depend on which index the export gives the profile.
        QVERIFY(CTovrelXML_SelectProFileAllNodes(exported.constData(), &listed));
        QCOMPARE(int(listed.size()), 1);

        const QByteArray target = profileFile(QStringLiteral("appProfile_FN.xml"));
        const char *t = target.constData();
        QVERIFY(CTovrelXML_ProFileImport(t, exported.constData(), listed.back().index.c_str()));
        profileNodeInfo info{};
        QVERIFY(CTovrelXML_SelectProfileNodeInfo(t, "2", &info));
        QCOMPARE(text(info.name), std::string("Rennen – 赛车"));
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(t), 1);
        QCOMPARE(text(readKey(target, "2", "4").value), std::string("gg\nwp 🙂"));
        QCOMPARE(text(readKey(target, "2", "5").value), std::string(program.constData()));
        QCOMPARE(text(readKey(target, "2", "6").type), std::string("7"));
        // Exactly one key matches type 1 with value 3, namely key 7. The macro bound above also
        // carries a 3 but must not be counted here.
        QCOMPARE(CTovrelXML_GetProFileValueNum(t, "2", "1", "3"), 1);
        std::list<keyOrMouseEventItem> copy;
        QVERIFY(CTovrelXML_ProFileMacroWithKeyInfoSelectAll(t, "2", "3", "", &copy));
        // The single bound keystroke is expected back as two list entries.
        QCOMPARE(int(copy.size()), 2);
        colorInfoData light{};
        QVERIFY(CTovrelXML_SelectProfileColorDataInfo(t, "2", 1, 4, &light));
        // The 17 stands near the end of the colour record written above, so this shows that the
        // late fields travel too, not just the colours.
        QCOMPARE(light.reserved1, 17);
        std::list<customLightItemData> items;
        QVERIFY(CTovrelXML_ProFileCustomLightInfoSelectAll(t, "2", "0", &items));
        QCOMPARE(int(items.size()), 1);
        // Starts with other numbers than the 300 and 10 stored above: the 10 checked below can
        // then only come from the file, not from what the caller passed in.
        intoSleepTimeInfo sleep{600, 30};
        QVERIFY(CTovrelXML_GetProFileIntoSleepTimeInfo(t, "2", &sleep));
        QCOMPARE(sleep.keyboardSleepSeconds, 10);
        QCOMPARE(CTovrelXML_SelectProFileCustomLightSlotShown(t, "2"), 1);
    }

    // Covers refusals that depend on the state of the stores rather than on bad content: no room,
    // the same file on both sides, and an index the file does not have.
    void importIsRefusedWhenTheStoreIsFull()
    {
        const QByteArray source = profileFile();
        const QByteArray exported = freshPath(QStringLiteral("One.xml"));
        QVERIFY(CTovrelXML_ProFileExport(source.constData(), exported.constData(), "1", 0));
        const QByteArray target = profileFile();
        // Profile 1 is there from the start, so indexes 2 to 10 bring the store to ten profiles.
        // The results are not checked here; if an addition failed, the import below would find
        // room and the test would fail there.
        for (int i = 2; i <= 10; ++i)
            CTovrelXML_CreateProFileXmlParentNode(target.constData(), std::to_string(i).c_str(), "P", 0);
        const QByteArray before = fileBytes(target);
        QVERIFY(!CTovrelXML_ProFileImport(target.constData(), exported.constData(), "1"));
        QCOMPARE(fileBytes(target), before);
        QVERIFY(!CTovrelXML_ProFileExport(target.constData(), target.constData(), "1", 0));
        // The source still has a single profile and so has room; what stops this import is the
        // missing index 2 in the exported file.
        QVERIFY(!CTovrelXML_ProFileImport(source.constData(), exported.constData(), "2")); // no such profile
    }

    void fileThatIsNotOursIsRefusedAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("other xml") << QByteArray(
            "<?xml version=\"1.0\"?><Parameters profileIndex=\"1\"><macro index=\"1\"/></Parameters>");
        // The length is given because the bytes hold two NULs; without it QByteArray would stop at
        // the first one and keep 8 of the 16 bytes.
        QTest::newRow("not xml") << QByteArray("\x89PNG\r\n\x1a\n\0\0binary", 16);
        // Right root element and a well-formed profile, but format 9 where the accepted files say
        // 1: the number alone must be enough for a refusal.
        QTest::newRow("newer format")
            << QByteArray("<tovrelStore format=\"9\"><profile index=\"1\" name=\"x\"/></tovrelStore>");
        QTest::newRow("empty") << QByteArray();
    }

    // Both ways into a file, listing its profiles and importing from it, must fail for each row.
    // Neither may fill the list, touch the target, change the foreign file or leave a .corrupt
    // file beside it.
    void fileThatIsNotOursIsRefusedAndLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        const QByteArray foreign = freshPath(QStringLiteral("Downloaded.xml"));
        QVERIFY(writeFile(foreign, bytes));
        std::vector<profileNodeItem> listed;
        QVERIFY(!CTovrelXML_SelectProFileAllNodes(foreign.constData(), &listed));
        QVERIFY(listed.empty());
        const QByteArray target = profileFile();
        const QByteArray before = fileBytes(target);
        QVERIFY(!CTovrelXML_ProFileImport(target.constData(), foreign.constData(), "1"));
        QCOMPARE(fileBytes(target), before);
        QCOMPARE(fileBytes(foreign), bytes);
        QVERIFY(!QFile::exists(QString::fromLocal8Bit(foreign + ".corrupt")));
    }

    // Mixes good and bad entries in one profile: the import as a whole succeeds and bad entries
    // are dropped one by one, so a single bad key does not cost the user the rest.
    void importLeavesOutWhatTheEditorsWouldRefuse()
    {
        const QByteArray program =
            QDir(tovrel::test::makeScratchDir(QStringLiteral("bin"))).filePath("tool").toLocal8Bit();
        QVERIFY(writeFile(program, "x"));
        const QByteArray longName = QByteArray(40, 'x') + QByteArray("äöüäöüäöüäöüäöü"); // 70 bytes
        // Key 4 comes twice and the first one wins. Dropped are the empty text (5), the text of
        // 5001 letters (6), the relative and the missing program (7, 8), value 6 for type 7 (11),
        // the 6000-byte value (12), and a code or type that is no number (abc, 13). That leaves 4,
        // 9, 10 and 14.
        const QByteArray keys = keyElement("4", "6", "hello") + keyElement("4", "6", "second of key 4") +
                                keyElement("5", "6", "") + keyElement("6", "6", QByteArray(5001, 'a')) +
                                keyElement("7", "8", "relative/tool") +
                                keyElement("8", "8", "/no/such/program") + keyElement("9", "8", program) +
                                keyElement("10", "7", "1") + keyElement("11", "7", "6") +
                                keyElement("12", "0", QByteArray(6000, '1')) + keyElement("abc", "0", "5") +
                                keyElement("13", "x", "5") + keyElement("14", "0", "5", longName) +
                                "<customScheme index=\"0\" name=\"S\" status=\"Using\" slot=\"0\">"
                                "<schemeKey keyCode=\"20\" codeName=\"Q\" row=\"2\" column=\"1\" red=\"1\" "
                                "green=\"2\" blue=\"3\" transparency=\"128\"/>"
                                "<schemeKey keyCode=\"21\" codeName=\"R\" row=\"9\" column=\"1\" red=\"1\" "
                                "green=\"2\" blue=\"3\" transparency=\"128\"/>"
                                "</customScheme><customSlotShown slot=\"5\"/><script>rm -rf ~</script>\n";
        const QByteArray exported = exportFileWithKeys(keys);
        const QByteArray target = profileFile();
        // The index 4 only selects the profile inside the file; the copy still lands at 2, the
        // next one in the target.
        QVERIFY(CTovrelXML_ProFileImport(target.constData(), exported.constData(), "4"));

        std::list<std::string> codes;
        QVERIFY(CTovrelXML_ProFileKeyInfoSelectAll(target.constData(), "2", &codes));
        QCOMPARE(codes, (std::list<std::string>{"4", "9", "10", "14"}));
        QCOMPARE(text(readKey(target, "2", "4").value), std::string("hello"));
        // The name is cut, not refused: 62 bytes are the 40 letters x and 11 two-byte umlauts. A
        // cut at 63 would split the twelfth umlaut and leave invalid UTF-8.
        QCOMPARE(text(readKey(target, "2", "14").keyName), std::string(longName.constData(), 62));
        std::list<customLightItemData> items;
        QVERIFY(CTovrelXML_ProFileCustomLightInfoSelectAll(target.constData(), "2", "0", &items));
        // Of the two light keys the one in row 9 is left out, while its neighbour and the scheme
        // around them stay.
        QCOMPARE(int(items.size()), 1);
        QVERIFY(!fileBytes(target).contains("script"));
        QVERIFY(!fileBytes(target).contains("customSlotShown"));
        // The shown slot 5 from the file is not taken over, so the profile reads as slot 0.
        QCOMPARE(CTovrelXML_SelectProFileCustomLightSlotShown(target.constData(), "2"), 0);
    }

    // Rows for what an add does with each kind of misfit: names and type 6 text are shortened at a
    // character boundary, anything else that does not fit is refused. A refused row leaves the
    // stored name empty and the size 0, which the test then does not look at.
    void addCutsOrRefusesWhatDoesNotFit_data()
    {
        QTest::addColumn<std::string>("name");
        QTest::addColumn<std::string>("type");
        QTest::addColumn<std::string>("param");
        QTest::addColumn<std::string>("value");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<std::string>("storedName");
        QTest::addColumn<std::size_t>("storedValueBytes");
        std::string umlauts;
        for (int i = 0; i < 50; ++i)
            umlauts += "ä";
        std::string longText;
        for (int i = 0; i < 2000; ++i)
            longText += "日"; // 6000 bytes
        // The strings are wrapped in std::string because QTest takes a bare literal as a QString,
        // which would not match the column type. Fifty umlauts are 100 bytes; 62 bytes keep 31 of
        // them whole.
        QTest::newRow("name cut at a character")
            << umlauts << std::string("0") << std::string("1") << std::string("5") << true
            << umlauts.substr(0, 62) << std::size_t(1);
        // 5119 bytes would fit, but 5119 is not a multiple of three: 1706 characters make 5118
        // bytes, and the one byte left over cannot hold part of the next.
        QTest::newRow("text cut at a character") << std::string("T") << std::string("6") << std::string("1")
                                                 << longText << true << std::string("T") << std::size_t(5118);
        // Together with the next row this pins the limit: 5120 bytes are refused and 5119 stored.
        // Shortening is no option here, as a cut number would be a different number.
        QTest::newRow("other long value refused")
            << std::string("T") << std::string("0") << std::string("1") << std::string(5120, '7') << false
            << std::string() << std::size_t(0);
        QTest::newRow("value that just fits")
            << std::string("T") << std::string("2") << std::string("1") << std::string(5119, '7') << true
            << std::string("T") << std::size_t(5119);
        QTest::newRow("type not a number") << std::string("T") << std::string("six") << std::string("1")
                                           << std::string("x") << false << std::string() << std::size_t(0);
        QTest::newRow("parameter too wide")
            << std::string("T") << std::string("1") << std::string("123456789") << std::string("3") << false
            << std::string() << std::size_t(0);
        QTest::newRow("launch without path") << std::string("T") << std::string("8") << std::string("1")
                                             << std::string() << false << std::string() << std::size_t(0);
        QTest::newRow("launch relative path")
            << std::string("T") << std::string("8") << std::string("1") << std::string("bin/game") << false
            << std::string() << std::size_t(0);
    }

    // Adds key 4 to a fresh profile and reads it back, so the return value and the file must
    // agree. After a refusal the key reads as index -1.
    void addCutsOrRefusesWhatDoesNotFit()
    {
        QFETCH(std::string, name);
        QFETCH(std::string, type);
        QFETCH(std::string, param);
        QFETCH(std::string, value);
        QFETCH(bool, stored);
        QFETCH(std::string, storedName);
        QFETCH(std::size_t, storedValueBytes);
        const QByteArray path = profileFile();
        QCOMPARE(CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", name.c_str(),
                                                           type.c_str(), param.c_str(), "1", value.c_str()),
                 stored);
        const keyOperateInfo info = readKey(path, "1", "4");
        QCOMPARE(text(info.keyIndex), std::string(stored ? "4" : "-1"));
        if (stored) {
            QCOMPARE(text(info.keyName), storedName);
            QCOMPARE(text(info.value).size(), storedValueBytes);
            // The last byte of the array must be the terminator even when the value fills it, as
            // the 5119-byte row does.
            QCOMPARE(info.value[sizeof info.value - 1], '\0');
        }
    }

    // Null or empty arguments must give each function's own failure value: false, -1 for an index,
    // 0 for a count. The add call is otherwise valid, so the null name is what refuses it.
    void nullArgumentsAreRefused()
    {
        const QByteArray path = profileFile();
        QVERIFY(!CTovrelXML_SelectProFileKeyOperateInfo(path.constData(), "1", "4", nullptr));
        QVERIFY(!CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", nullptr, "0", "1", "1",
                                                           "5"));
        QVERIFY(!CTovrelXML_SelectProFileAllNodes(nullptr, nullptr));
        QVERIFY(!CTovrelXML_CreateXMLFile(nullptr));
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(""), -1);
        QCOMPARE(CTovrelXML_GetProFileValueNum(path.constData(), "1", nullptr, nullptr), 0);
    }
};

TOVREL_TEST_MAIN(TestStoreExchange)
#include "tst_storeexchange.moc"
