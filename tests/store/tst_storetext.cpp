/*
 * Holds the store's own way of writing XML against pugixml's, byte for byte. The first test calls
 * StoreSerializer directly on a parsed tree and reuses the kept texts of the parts from one write
 * to the next. The other two go through the CTovrelXML functions and compare the files on the
 * disk, either with a tree changed by hand or with a second file that is read anew before each
 * call. The reference is always pugixmlText, and parse gives it the tree with the store's own
 * options.
 */
#include "sdk/store/storedocument.h"
#include "sdk/store/storeserializer.h"
#include "storefixture.h"
#include "testmain.h"

#include <QtTest>
#include <cstdio>
#include <functional>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

using namespace storetest;
using tovrel::store::StoreDocument;
using tovrel::store::StoreSerializer;

// The text a store file is saved as: the same bytes pugixml writes, although only the profile that changed
// is written out again.
class TestStoreText : public QObject
{
    Q_OBJECT

private:
    // The expected text: indented by two spaces and in UTF-8. A change to how the store formats
    // its files has to be made here as well, or the comparisons fail.
    static std::string pugixmlText(const pugi::xml_document &document)
    {
        std::ostringstream out;
        document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
        return out.str();
    }

    // Parses with the options of StoreDocument, so the reference tree keeps the same nodes as the
    // store does. With other options a difference could come from reading instead of writing.
    static bool parse(pugi::xml_document &document, const QByteArray &xml)
    {
        return document.load_buffer(xml.constData(), std::size_t(xml.size()), StoreDocument::parseOptions(),
                                    pugi::encoding_utf8);
    }

    // Another program changes the file the way we do, by renaming its own version over it.
    static bool renameOutside(const char *path, const char *profile, const char *name)
    {
        pugi::xml_document document;
        if (!parse(document, fileBytes(path)))
            return false;
        // If no such profile exists, pugixml hands back empty handles and ignores the assignment.
        // The file is then replaced with its name unchanged, and the function still returns true.
        document.document_element().find_child_by_attribute("profile", "index", profile).attribute("name") =
            name;
        // The new content goes into a neighbouring file that is then renamed over the path, so the
        // store meets a replaced file and not one edited in place.
        const QByteArray other = QByteArray(path) + ".other";
        return writeFile(other, QByteArray::fromStdString(pugixmlText(document))) &&
               std::rename(other.constData(), path) == 0;
    }

    // Zero is left out because the bytes are passed on as a C string and would end there. The
    // counter is an int, since a char could not reach the limit of 256.
    static QByteArray everyByte()
    {
        QByteArray bytes;
        for (int c = 1; c < 256; ++c)
            bytes.append(char(c));
        return bytes;
    }

private slots:
    void textIsWhatPugixmlWrites_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QByteArray>("value"); // given to the root and its first element, when not empty
        // Covers the shapes a store has: attributes only, nested children, and a second profile
        // with no children at all.
        const QByteArray store = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                 "<tovrelStore format=\"1\" currentProfile=\"2\">"
                                 "<profile index=\"1\" name=\"Spiel – 日本語\"><key code=\"4\" value=\"5\"/>"
                                 "<boundMacro index=\"1\"><event mark=\"1\"/><event mark=\"2\"/></boundMacro>"
                                 "</profile><profile index=\"2\"/></tovrelStore>";
        QTest::newRow("profile store") << store << QByteArray();
        QTest::newRow("every byte in a value") << store << everyByte();
        QTest::newRow("markup in a value") << store << QByteArray("a&b<c>d\"e'f&amp;\r\n\tg");
        QTest::newRow("empty store") << QByteArray("<?xml version=\"1.0\"?><tovrelStore format=\"1\"/>")
                                     << QByteArray("&\"<");
        QTest::newRow("hand-edited text in a profile")
            << QByteArray("<tovrelStore format=\"1\"><profile index=\"1\">my <b>notes</b><key code=\"4\"/>"
                          "</profile><profile index=\"2\"/></tovrelStore>")
            << QByteArray("x");
        QTest::newRow("text under the root")
            << QByteArray("<tovrelStore format=\"1\">notes<profile index=\"1\"/><profile "
                          "index=\"2\"/></tovrelStore>")
            << QByteArray("y");
        // pugixml puts a default declaration in front of a document that has none, so the
        // serializer has to do the same.
        QTest::newRow("no declaration")
            << QByteArray("<tovrelStore><macro index=\"1\"/></tovrelStore>") << QByteArray("");
    }

    void textIsWhatPugixmlWrites()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QByteArray, value);
        pugi::xml_document document;
        QVERIFY(parse(document, xml));
        // Where the root has no child, or its first child is text, the second handle cannot take
        // attributes and pugixml ignores the append. Only the root gets the value then.
        for (pugi::xml_node element :
             {document.document_element(), document.document_element().first_child()}) {
            if (!value.isEmpty())
                element.append_attribute("v") = value.constData();
        }

        // Keeps the written text of the parts, the nodes directly under the root, across all the
        // writes below. It belongs to this one document, since its keys are pointers to that
        // document's nodes.
        StoreSerializer::PartTexts parts;
        std::string bytes = "left over from a longer save, to be overwritten and cut";
        StoreSerializer::write(document, parts, bytes);
        QCOMPARE(bytes, pugixmlText(document));
        // Saved again from the kept texts of the parts, and again after one part changed.
        StoreSerializer::write(document, parts, bytes);
        QCOMPARE(bytes, pugixmlText(document));
        // The last part is changed because, in rows with several, the earlier ones can then still
        // come from their kept texts. A store without parts has nothing to change and skips this.
        pugi::xml_node part = document.document_element().last_child();
        if (part) {
            part.append_attribute("changed") = "1";
            // Whoever changes a part must also empty its kept text, found by the node's internal
            // pointer, so that it is written out anew. The texts of the other parts stay valid.
            parts[part.internal_object()].clear();
            StoreSerializer::write(document, parts, bytes);
            QCOMPARE(bytes, pugixmlText(document));
        }
    }

    void handEditedFileKeepsItsContentThroughAChange_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("text under the root")
            << QByteArray("<tovrelStore format=\"1\">my notes<profile index=\"1\"><key "
                          "code=\"4\"/></profile></tovrelStore>");
        QTest::newRow("CDATA under the root")
            << QByteArray("<tovrelStore format=\"1\"><![CDATA[x]]><profile index=\"1\"/></tovrelStore>");
        QTest::newRow("text in a profile") << QByteArray("<tovrelStore format=\"1\"><profile index=\"1\">my "
                                                         "notes<key code=\"4\"/></profile></tovrelStore>");
    }

    void handEditedFileKeepsItsContentThroughAChange()
    {
        QFETCH(QByteArray, xml);
        const QByteArray path = freshPath();
        QVERIFY(writeFile(path, xml));
        QVERIFY(CTovrelXML_ModifyXMLFileProfileIndex(path.constData(), 1));
        pugi::xml_document document;
        QVERIFY(parse(document, xml));
        // The one expected difference: the root had no current profile, so the attribute is added
        // after the existing ones. Notes, CDATA and the order of the nodes must stay as they were.
        document.document_element().append_attribute("currentProfile") = 1;
        QCOMPARE(fileBytes(path).toStdString(), pugixmlText(document));
    }

    // The same calls on two files, the second read back from the disk before every call (so it is always
    // written out whole): the bytes on the disk must be the same after each call.
    void changesSavePartByPartAsWholeFilesWould()
    {
        using Step = std::function<bool(const char *)>;
        // The steps run in this order on the same two files and depend on it: a key needs its
        // profile, and profile 3 must exist before another program can rename it. The text of a
        // step is the message shown when it fails.
        const std::vector<std::pair<const char *, Step>> steps = {
            {"create profile 2",
             [](const char *p) { return CTovrelXML_CreateProFileXmlParentNode(p, "2", "B", 0); }},
            {"key in 1",
             [](const char *p) {
                 return CTovrelXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "0", "1", "1", "5");
             }},
            {"key in 2",
             [](const char *p) {
                 return CTovrelXML_AddProFileMacroWithKeyInfoItem(p, "2", "5", "B", "6", "1", "1",
                                                                  "a&b\n<c>");
             }},
            {"rename 2", [](const char *p) { return CTovrelXML_ModifyProfileNodeInfo(p, "2", "Zwei – 二"); }},
            {"macro copy in 1",
             [](const char *p) {
                 return CTovrelXML_AddProFileBindMacroItem(p, "1", keyStroke(1, 4, "A"), "3", "M3");
             }},
            {"sleep times in 2",
             [](const char *p) { return CTovrelXML_SetProFileIntoSleepTimeInfo(p, "2", 60, 5); }},
            {"current profile", [](const char *p) { return CTovrelXML_ModifyXMLFileProfileIndex(p, 2); }},
            {"delete profile 1", [](const char *p) { return CTovrelXML_DeleteProFileSelectedNode(p, "1"); }},
            {"create profile 3",
             [](const char *p) { return CTovrelXML_CreateProFileXmlParentNode(p, "3", "C", 0); }},
            {"key in 3",
             [](const char *p) {
                 return CTovrelXML_AddProFileMacroWithKeyInfoItem(p, "3", "6", "C", "0", "1", "1", "7");
             }},
            {"scheme in 3",
             [](const char *p) {
                 return CTovrelXML_AddProFileCustomLightNode(p, "3", "0", "S", "Using", 0);
             }},
            {"key deleted in 2",
             [](const char *p) { return CTovrelXML_DeleteProFileMacroWithKeyInfoItem(p, "2", "5", "B"); }},
            {"key in 2 again",
             [](const char *p) {
                 return CTovrelXML_AddProFileMacroWithKeyInfoItem(p, "2", "7", "D", "0", "1", "1", "9");
             }},
            {"another program renames profile 3",
             [](const char *p) { return renameOutside(p, "3", "Drei"); }},
            {"key in 3 after that",
             [](const char *p) {
                 // The store has to start from the file as the other program left it. Going on
                 // from the tree it had before would write the old name C back over Drei.
                 return CTovrelXML_AddProFileMacroWithKeyInfoItem(p, "3", "8", "E", "0", "1", "1", "4");
             }},
        };
        const QByteArray partwise = profileFile();
        const QByteArray whole = profileFile();
        for (const auto &step : steps) {
            // Only this file is made to look changed, so the store reads it again, while the other
            // can be saved from the texts kept since the last call.
            touchLater(whole);
            QVERIFY2(step.second(partwise.constData()), step.first);
            QVERIFY2(step.second(whole.constData()), step.first);
            QVERIFY2(fileBytes(partwise) == fileBytes(whole), step.first);
        }
        // Two equal files could still be wrong in the same way, so the final one is also parsed
        // and written by pugixml, which must give the same bytes.
        pugi::xml_document saved;
        QVERIFY(parse(saved, fileBytes(partwise)));
        QCOMPARE(pugixmlText(saved), fileBytes(partwise).toStdString());
    }
};

TOVREL_TEST_MAIN(TestStoreText)
#include "tst_storetext.moc"
