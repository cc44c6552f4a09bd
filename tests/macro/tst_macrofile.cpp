/*
 * Checks the exchange file for one macro from both sides: what DMacroFile writes, down to the
 * byte, and what it takes or refuses on reading. Most cases are data-driven, with a _data method
 * that fills the rows its partner fetches. Small helpers build the input files as raw text, so
 * that malformed values reach the reader as they are. The last tests leave the file format and
 * check the numbering of macros and the field widths of a stored event.
 */
#include "fulldisk.h"
#include "testmain.h"
#include "ui/mainwidget/macro/dmacrofile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

// The local QFile is closed on return, so the content is on disk before the caller reads the path.
QString writeText(const QString &name, const QByteArray &content)
{
    const QString path = tovrel::test::makeScratchDir(name) + QStringLiteral("/in.xml");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

// The values go in without escaping, which lets a test pass any junk it likes. Text with markup
// characters has to be escaped by the caller.
QByteArray item(const QByteArray &mark, const QByteArray &delay, const QByteArray &type, const QByteArray &code,
                const QByteArray &name, const QByteArray &op)
{
    return "<item mark=\"" + mark + "\" delay=\"" + delay + "\" type=\"" + type + "\" keyCode=\"" + code +
           "\" codeName=\"" + name + "\" operateExplain=\"" + op + "\"/>\n";
}

QByteArray wrap(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\"><macro index=\"1\" "
           "name=\"x\">\n" + items + "</macro></Parameters>\n";
}

} // namespace

// The single-macro exchange file, its name and the numbering and width rules of stored events.
class TestMacroFile : public QObject
{
    Q_OBJECT
private slots:
    void exportIsTheExactDocument()
    {
        const QString path = tovrel::test::makeScratchDir(QStringLiteral("golden")) + QStringLiteral("/m.xml");
        // The events are nested: key 224 is held while key 52 is pressed and released. Marks 1 and
        // 2 tie each release to its press, since the order alone does not.
        const std::list<DMacroEvent> events = {
            {"1", "0", "key", "224", "L-Ctrl", "down"},
            {"2", "15", "key", "52", "\"<&>'", "down"},
            {"2", "30", "key", "52", "\"<&>'", "up"},
            {"1", "7", "key", "224", "L-Ctrl", "up"},
        };
        QString error;
        QVERIFY(DMacroFile::write(path, QStringLiteral("3"), QStringLiteral("Fläche & <宏>"), events, &error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The literal is split after \xa4 because the c of "che" is a hex digit and would be read
        // as part of the escape. In attribute values the quote, both angle brackets and the
        // ampersand are escaped, while the apostrophe stays as it is.
        const QByteArray expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Parameters profileIndex=\"1\">\n"
            "    <macro index=\"3\" name=\"Fl\xc3\xa4" "che &amp; &lt;\xe5\xae\x8f&gt;\">\n"
            "        <item mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"224\" codeName=\"L-Ctrl\" operateExplain=\"down\"/>\n"
            "        <item mark=\"2\" delay=\"15\" type=\"key\" keyCode=\"52\" codeName=\"&quot;&lt;&amp;&gt;'\" operateExplain=\"down\"/>\n"
            "        <item mark=\"2\" delay=\"30\" type=\"key\" keyCode=\"52\" codeName=\"&quot;&lt;&amp;&gt;'\" operateExplain=\"up\"/>\n"
            "        <item mark=\"1\" delay=\"7\" type=\"key\" keyCode=\"224\" codeName=\"L-Ctrl\" operateExplain=\"up\"/>\n"
            "    </macro>\n"
            "</Parameters>\n";
        // The comparison is byte for byte, so a change of indentation, attribute order or line
        // ends fails here.
        QCOMPARE(file.readAll(), expected);

        std::list<DMacroEvent> back;
        QVERIFY2(DMacroFile::read(path, &back, &error), qPrintable(error));
        QCOMPARE(back.size(), events.size());
        auto it = events.begin();
        // Names, delays and marks are enough here, with the names showing that the escapes are
        // undone. The round-trip test below compares all six fields.
        for (const DMacroEvent &event : back) {
            QCOMPARE(event.codeName, it->codeName);
            QCOMPARE(event.delay, it->delay);
            QCOMPARE(event.mark, it->mark);
            ++it;
        }
    }

    // Whatever the editor can hold, the file gives back field for field: also a recording stopped while a
    // key was held, which leaves that key's press without a release.
    void writtenFilesReadBackEqual_data()
    {
        // Each event is a list of six strings in the order of the event's fields: mark, delay,
        // type, key code, code name and operation.
        QTest::addColumn<QList<QStringList>>("events");
        const QStringList ctrlDown{"1", "0", "key", "224", "L-Ctrl", "down"};
        const QStringList cDown{"2", "40", "key", "6", "C", "down"};
        const QStringList cUp{"2", "25", "key", "6", "C", "up"};
        const QStringList ctrlUp{"1", "9", "key", "224", "L-Ctrl", "up"};
        QTest::newRow("every press released") << QList<QStringList>{ctrlDown, cDown, cUp, ctrlUp};
        // The open press comes last here, after a finished pair. In the next row it comes first,
        // so its missing release shows only at the end of the file.
        QTest::newRow("held at the end") << QList<QStringList>{cDown, cUp, ctrlDown};
        QTest::newRow("held under other keys") << QList<QStringList>{ctrlDown, cDown, cUp};
        QTest::newRow("two held") << QList<QStringList>{ctrlDown, cDown};
        QTest::newRow("only a press") << QList<QStringList>{ctrlDown};
    }

    void writtenFilesReadBackEqual()
    {
        QFETCH(QList<QStringList>, events);
        std::list<DMacroEvent> written;
        for (const QStringList &e : events)
            written.push_back({e[0], e[1], e[2], e[3], e[4], e[5]});
        const QString path = tovrel::test::makeScratchDir(QStringLiteral("roundtrip")) + QStringLiteral("/m.xml");
        QString error;
        QVERIFY2(DMacroFile::write(path, QStringLiteral("4"), QStringLiteral("Held"), written, &error), qPrintable(error));
        std::list<DMacroEvent> back;
        QVERIFY2(DMacroFile::read(path, &back, &error), qPrintable(error));
        QList<QStringList> read;
        // The events are turned back into string lists, so that one comparison covers the number
        // of events, their order and every field.
        for (const DMacroEvent &e : back)
            read << QStringList{e.mark, e.delay, e.type, e.keyCode, e.codeName, e.operateExplain};
        QCOMPARE(read, events);
    }

    void namesWithControlCharactersAreExported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        // XML 1.0 does not allow \x01 and \x1f, so they are dropped. It does allow \x7f, which
        // therefore stays.
        QTest::newRow("control characters") << QStringLiteral("Ma\x01kro\x1f\x7f") << QStringLiteral("Makro\x7f");
        // Nothing is left of this name, and the export must still succeed, with an empty name
        // attribute.
        QTest::newRow("only control characters") << QStringLiteral("\x02\x03") << QString();
        // A lone surrogate and U+FFFF are no valid XML characters either. Only these two go, and
        // the letters around them stay.
        QTest::newRow("unpaired surrogate and non-character")
            << (QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y") + QChar(0xFFFF))
            << QStringLiteral("xy");
        // U+1F600 takes two UTF-16 units, so a filter that judged each unit by itself would lose
        // it.
        QTest::newRow("paired surrogates stay") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600");
    }
    void namesWithControlCharactersAreExported()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        // The file is named from the raw name, so the test also shows that such a name yields a
        // file that can be created.
        const QString path = tovrel::test::makeScratchDir(QStringLiteral("control")) + QLatin1Char('/') +
                             DMacroFile::fileNameFor(name);
        // The code names carry a control character too. It is dropped on writing, so "A\x01" comes
        // back as "A".
        const std::list<DMacroEvent> events = {{"1", "0", "key", "4", "A\x01", "down"}, {"1", "5", "key", "4", "A\x01", "up"}};
        QString error;
        QVERIFY2(DMacroFile::write(path, QStringLiteral("1"), name, events, &error), qPrintable(error));
        std::list<DMacroEvent> back;
        QVERIFY2(DMacroFile::read(path, &back, &error), qPrintable(error));
        QCOMPARE(back.size(), events.size());
        QCOMPARE(back.front().codeName, QStringLiteral("A"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // The file is parsed by Qt's own reader, independent of DMacroFile::read, which returns
        // only the events. The loop also ends on a parse error, because atEnd is then true, and
        // the check below tells the two cases apart.
        while (!xml.atEnd() && !(xml.isStartElement() && xml.name() == QLatin1String("macro")))
            xml.readNext();
        QVERIFY(!xml.hasError());
        QCOMPARE(xml.attributes().value(QStringLiteral("name")).toString(), written);
    }

    void aWriteFailureHasAReason()
    {
        // A folder that is not there: the reason is the file's, never empty.
        QString error;
        QVERIFY(!DMacroFile::write(QStringLiteral("/nonexistent-folder-of-this-test/m.xml"), QStringLiteral("1"),
                                   QStringLiteral("m"), {}, &error));
        QVERIFY(!error.isEmpty());
        // This is the text a QFile gives when no error was set, so getting it would mean the
        // message was taken from the wrong object or at the wrong time.
        QVERIFY(error != QLatin1String("Unknown error"));
    }

    // A full disk cuts the export short: the write says so and the file there before stays whole.
    void aWriteCutShortByAFullDiskFailsAndKeepsTheFileBefore()
    {
        const QString path = tovrel::test::makeScratchDir(QStringLiteral("fulldisk")) + QStringLiteral("/m.xml");
        // The marks run from 1 to 20 without a repeat, so these events form no pairs. That does
        // not matter here, as the file is compared as bytes and never read back as events.
        std::list<DMacroEvent> events;
        for (int i = 1; i <= 20; ++i)
            events.push_back({QString::number(i), QStringLiteral("10"), QStringLiteral("key"), QStringLiteral("4"),
                              QStringLiteral("A"), i % 2 ? QStringLiteral("down") : QStringLiteral("up")});
        QString error;
        QVERIFY2(DMacroFile::write(path, QStringLiteral("1"), QStringLiteral("Before"), events, &error),
                 qPrintable(error));
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray whole = before.readAll();
        before.close();
        // It starts as true, so that only the write itself can make the check after the block
        // pass.
        bool written = true;
        {
            // The object lives for this one write, and the checks after the block run once it is
            // gone.
            tovrel::test::FullDisk full;
            QVERIFY(full.limited());
            written = DMacroFile::write(path, QStringLiteral("1"), QStringLiteral("After"), events, &error);
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), whole);
        // The folder must hold nothing but the old file, so a failed write may not leave a partial
        // or temporary file beside it.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{QStringLiteral("m.xml")});
    }

    void hostileFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray pair = item("1", "0", "key", "4", "A", "down") + item("1", "0", "key", "4", "A", "up");
        QByteArray many;
        // Twenty-one pairs make 42 items. Each pair has a mark of its own, so nothing but their
        // number is wrong.
        for (int i = 1; i <= 21; ++i) {
            const QByteArray m = QByteArray::number(i);
            many += item(m, "0", "key", "4", "A", "down") + item(m, "0", "key", "4", "A", "up");
        }
        // These items repeat one mark and have no release, and they sit under a plain root
        // element. The refusal must not depend on a macro element being there.
        QByteArray flood = "<r>";
        for (int i = 0; i < 10000; ++i)
            flood += item("1", "0", "key", "4", "A", "down");
        flood += "</r>";
        QTest::newRow("41 events") << wrap(many);
        QTest::newRow("10 000 items") << flood;
        // A name of 64 bytes is one too many, since the stored field has to keep its text under 64
        // bytes. A file with such a name is refused and not cut, unlike an event converted by
        // toItem.
        QTest::newRow("long name") << wrap(item("1", "0", "key", "4", QByteArray(64, 'n'), "down") +
                                           item("1", "0", "key", "4", QByteArray(64, 'n'), "up"));
        // A press without a release is allowed, so the length of the mark is what gets this file
        // refused.
        QTest::newRow("long mark") << wrap(item(QByteArray(70, '1'), "0", "key", "4", "A", "down"));
        QTest::newRow("long attribute") << wrap(item("1", QByteArray(100000, '9'), "key", "4", "A", "down"));
        // 65536 is the first value past the range, so this row pins the exact limit.
        QTest::newRow("delay over 65535") << wrap(item("1", "65536", "key", "4", "A", "down") +
                                                 item("1", "0", "key", "4", "A", "up"));
        QTest::newRow("negative delay") << wrap(item("1", "-1", "key", "4", "A", "down") +
                                               item("1", "0", "key", "4", "A", "up"));
        // Read as a floating-point number this would be 1000, but a delay has to be written in
        // plain digits.
        QTest::newRow("junk delay") << wrap(item("1", "1e3", "key", "4", "A", "down") +
                                           item("1", "0", "key", "4", "A", "up"));
        // Types are compared with their case: "mouse" is accepted in the lenient test below,
        // "Mouse" is not.
        QTest::newRow("junk type") << wrap(item("1", "0", "Mouse", "513", "Left Click", "down") +
                                          item("1", "0", "Mouse", "514", "Left Click", "up"));
        QTest::newRow("junk key code") << wrap(item("1", "0", "key", "A", "A", "down") +
                                              item("1", "0", "key", "A", "A", "up"));
        QTest::newRow("release first") << wrap(item("1", "0", "key", "4", "A", "up") +
                                              item("1", "0", "key", "4", "A", "down"));
        // The first pair is complete when its mark comes again, and the file is still refused: a
        // mark may serve one pair only.
        QTest::newRow("duplicate mark") << wrap(pair + pair);
        // Both items carry mark 1, but the press is for key code 4 and the release for 5, so they
        // do not belong together.
        QTest::newRow("pair of two keys") << wrap(item("1", "0", "key", "4", "A", "down") +
                                                 item("1", "0", "key", "5", "B", "up"));
        // Thirty bytes of the pair end right after "type=", so the input stops in the middle of a
        // tag.
        QTest::newRow("broken xml") << QByteArray("<Parameters><macro>") + pair.left(30);
    }

    void hostileFilesAreRefused()
    {
        QFETCH(QByteArray, content);
        std::list<DMacroEvent> events;
        QString error;
        QVERIFY(!DMacroFile::read(writeText(QStringLiteral("hostile"), content), &events, &error));
        QVERIFY(!error.isEmpty());
        // Several rows begin with items that are valid in themselves. None of them may reach the
        // caller when the file as a whole is refused.
        QVERIFY(events.empty());
    }

    void lenientPartsStillRead()
    {
        // Element names and the macro element's attributes are not used; items of two macro elements join.
        const QByteArray content = "<A><macro>" + item("1", "0", "key", "4", "A", "down") + "</macro><b>" +
                                   item("1", "5", "key", "4", "A", "up") +
                                   "<x mark=\"2\" type=\"mouse\" delay=\"0\" keyCode=\"513\" codeName=\"Left Click\" "
                                   "operateExplain=\"down\"/><x mark=\"2\" type=\"mouse\" delay=\"0\" keyCode=\"514\" "
                                   "codeName=\"Left Click\" operateExplain=\"up\"/><note mark=\"7\"/></b></A>";
        std::list<DMacroEvent> events;
        QString error;
        QVERIFY2(DMacroFile::read(writeText(QStringLiteral("lenient"), content), &events, &error), qPrintable(error));
        // Two key and two mouse events count. The note element has a mark but no other event
        // attribute, and it is passed over without making the file invalid.
        QCOMPARE(int(events.size()), 4);
        QCOMPARE(events.back().keyCode, QStringLiteral("514"));
    }

    void fileNameLosesPathParts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Macro3" << "Macro3.xml";
        // The slashes are removed, which leaves four dots in front of "etcpasswd", and these
        // shrink to one.
        QTest::newRow("separators") << "../../etc/passwd" << ".etcpasswd.xml";
        QTest::newRow("backslash") << "a\\b" << "ab.xml";
        // With only dots in the name nothing usable is left, so it gets the same fallback as the
        // empty name in the next row.
        QTest::newRow("dots only") << ".." << "Macro.xml";
        QTest::newRow("empty") << "" << "Macro.xml";
        // Spaces and letters outside ASCII are kept as they are.
        QTest::newRow("utf-8") << "宏 1" << "宏 1.xml";
    }

    void fileNameLosesPathParts()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(DMacroFile::fileNameFor(name), file);
        QVERIFY(!DMacroFile::fileNameFor(name).contains(QLatin1Char('/')));
    }

    void lowestFreeIndex_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << QList<int>{} << 1;
        // The gap at 3 is used before 5, the number after the highest.
        QTest::newRow("gap") << QList<int>{1, 2, 4} << 3;
        QTest::newRow("first free") << QList<int>{2, 3} << 1;
        // Without a gap the result is one past the end of the run.
        QTest::newRow("full run") << QList<int>{1, 2, 3} << 4;
    }

    void lowestFreeIndex()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(int, expected);
        std::vector<macroNodeInfo> macros;
        // The store keeps the index as text, so the numbers are converted before they go in.
        for (int index : indexes)
            macros.push_back({std::to_string(index), "m"});
        QCOMPARE(DMacroEvent::lowestFreeIndex(macros), expected);
    }

    void recordFieldsKeepTheirWidths()
    {
        keyOrMouseEventItem item;
        // Each of the 40 characters takes three bytes in UTF-8, 120 in all. At most 21 of them, 63
        // bytes, fit under the limit of 64.
        DMacroEvent event{"1", "0", "key", "4", QString(40, QChar(0x5b8f)), "down"};
        QVERIFY(event.toItem(&item));
        const QByteArray name(item.codeName);
        QVERIFY(name.size() < 64);
        QCOMPARE(name.size() % 3, 0); // cut between characters, never inside one
        // A mark that is too long is refused and not shortened as the name is. The item still
        // holds the mark of the conversion before, so the empty first character shows that it was
        // reset.
        event.mark = QString(64, QLatin1Char('1'));
        QVERIFY(!event.toItem(&item));
        QCOMPARE(item.mark[0], '\0');
    }
};

TOVREL_TEST_MAIN(TestMacroFile)
#include "tst_macrofile.moc"
