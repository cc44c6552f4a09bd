/*
 * Builds small layout texts in memory, writes them to scratch files and loads them with
 * FactoryKeyTable::fromLayoutFile, then checks the resulting four-byte key entries. One group of
 * rows breaks the text in a single way and expects a warning plus the generic table. The other
 * group bends the JSON rules and expects the file to be used. The two tables are told apart by
 * their Fn cell: row 5, column 10 in the generic one, row 5, column 3 in the test layout. The
 * mapping from key code to entry is also checked directly, without a file.
 */
#include "sim/factorykeytable.h"
#include "sim/keylayoutreader.h"
#include "testmain.h"
#include "tovrelprotocol.h"

#include <QFile>
#include <QRegularExpression>

namespace p = tovrel::protocol;

namespace {
// Cells are numbered row by row, so with 22 columns row 5, column 10 is cell 5 * 22 + 10 = 120,
// and its entry starts at byte 480 of the table.
int cellOf(int row, int column)
{
    return row * p::kColumns + column;
}

// A complete layout text: every cell a placeholder except Esc at row 0, column 0 and Fn at row 5, column 3.
// `row3Items` shortens or lengthens file row 3, `rows` leaves out the last file rows, and `codeMember`
// names the key-code member of every item.
QByteArray layoutText(int rows = p::kRows, int row3Items = p::kColumns, const QByteArray &codeMember = "Dec")
{
    QByteArray text = "{\"Keyboard\":{\"sideLightHave\":0,\"specialEnterKey\":0,\"hidDeviceType\":4}";
    for (int fileRow = 1; fileRow <= rows; ++fileRow) {
        QByteArrayList items;
        for (int column = 0; column < (fileRow == 3 ? row3Items : p::kColumns); ++column) {
            // File rows count from 1 and table rows from 0, so file row 6 is table row 5. Code 41
            // is 0x29 and becomes entry 00290000; code -10 becomes the Fn entry 01000000.
            const int code = fileRow == 1 && column == 0 ? 41 : fileRow == 6 && column == 3 ? -10 : 0;
            items.append("{\"PosX\":-1,\"PosY\":-1,\"Width\":0,\"Height\":0,\"" + codeMember +
                         "\":" + QByteArray::number(code) + ",\"qtDec\":0,\"Character\":\"-\"}");
        }
        text += ",\"EveryKeyInfo_Row0" + QByteArray::number(fileRow) + "\":[" + items.join(',') + "]";
    }
    return text + "}";
}

QString writeLayout(const QByteArray &text)
{
    const QString path =
        tovrel::test::makeScratchDir(QStringLiteral("layout")) + QStringLiteral("/KeyInfo_TEST.config");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}
} // namespace

// Reading the key layout files into factory key tables: the lenient text form, the default entry of each key
// code, and the generic full-size table when a file cannot be used.
class TestFactoryKeyTable : public QObject
{
    Q_OBJECT
private slots:
    void layoutFilesTravelBesideTheBinaries()
    {
        QCOMPARE(KeyLayoutReader::folder(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/keylayouts"));
        for (const char *model : {"TK104", "TK75HE", "TK68HE", "TK98BT", "TK87RGB", "TK61GP"})
            QVERIFY2(QFile::exists(KeyLayoutReader::pathFor(QLatin1String(model))), model);
    }

    void unusableLayoutFallsBackToTheGenericTable_data()
    {
        QTest::addColumn<QByteArray>("text"); // empty: no file at all
        QTest::addColumn<QString>("why");
        QTest::newRow("missing file") << QByteArray() << "No such file";
        QTest::newRow("not JSON") << QByteArray("{\"Keyboard\": [") << "not a JSON object";
        QTest::newRow("JSON but no object") << QByteArray("[1, 2]") << "not a JSON object";
        QTest::newRow("key row missing") << layoutText(5) << "EveryKeyInfo_Row06 is missing";
        QTest::newRow("short key row") << layoutText(6, 21) << "EveryKeyInfo_Row03 has 21 items";
        QTest::newRow("long key row") << layoutText(6, 23) << "EveryKeyInfo_Row03 has 23 items";
        QTest::newRow("item without key code")
            << layoutText(6, 22, "Code") << "EveryKeyInfo_Row01 item 0 has no numeric key code";
        // Only the quotes around 41 are new, so the value would be right but its JSON type is not;
        // the reader must not convert it.
        QTest::newRow("key code as text") << QByteArray(layoutText()).replace("\"Dec\":41", "\"Dec\":\"41\"")
                                          << "EveryKeyInfo_Row01 item 0 has no numeric key code";
    }

    void unusableLayoutFallsBackToTheGenericTable()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        QString path = writeLayout(text);
        // writeLayout leaves an empty file behind for an empty text, so it has to be deleted to
        // make the "No such file" case real.
        if (text.isEmpty())
            QVERIFY(QFile::remove(path));
        // Must be set up before the load, because the warning comes during it; the test also fails
        // if no such warning appears. Path and reason are escaped since they contain characters
        // such as dots that a pattern would interpret.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QRegularExpression::escape(path) + QStringLiteral(" \\(.*") +
                                             QRegularExpression::escape(why) + QStringLiteral(".*generic")));
        const FactoryKeyTable table = FactoryKeyTable::fromLayoutFile(path);
        QVERIFY(!table.isFromLayout());
        QCOMPARE(table.entries(), FactoryKeyTable().entries());
        // The test layout has its Fn key at column 3, so Fn at column 10 shows that nothing of a
        // half-read file was kept.
        QVERIFY(table.isFnCell(cellOf(5, 10)));
        QCOMPARE(table.entries().mid(cellOf(0, 0) * 4, 4).toHex(), QByteArray("00290000"));
    }

    void layoutIsReadTheLenientWay_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("plain") << layoutText();
        // Strict JSON forbids the leading zero. The number must still be read as decimal 41, not
        // as octal 33.
        QTest::newRow("leading zeros") << QByteArray(layoutText()).replace("\"Dec\":41", "\"Dec\":041");
        QTest::newRow("member names in other case") << layoutText(6, 22, "DEC");
        QTest::newRow("text after the object") << layoutText() + "\r\n}} trailing";
    }

    void layoutIsReadTheLenientWay()
    {
        QFETCH(QByteArray, text);
        const FactoryKeyTable table = FactoryKeyTable::fromLayoutFile(writeLayout(text));
        QVERIFY(table.isFromLayout());
        QCOMPARE(table.entries().mid(cellOf(0, 0) * 4, 4).toHex(), QByteArray("00290000"));
        QVERIFY(table.isFnCell(cellOf(5, 3)));
        // This cell is Fn in the generic table, so an empty cell here proves that the file's own
        // content was used and not merged with the fallback.
        QVERIFY(!table.isKey(cellOf(5, 10)));
        QByteArray reserved(static_cast<int>(p::kBitmapSize), '\0');
        // The bitmap has one byte per column and one bit per row: Fn at row 5, column 3 sets bit 5
        // of byte 3, which is 0x20.
        reserved[3] = 1 << 5;
        QCOMPARE(table.fnReservedBitmap().toHex(), reserved.toHex());
    }

    void programCodesGetTheirDefaultEntries_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("letter") << 0x04 << QByteArray("00040000");
        QTest::newRow("no key") << 0 << QByteArray("00000000");
        QTest::newRow("Fn") << -10 << QByteArray("01000000");
        QTest::newRow("mute") << 127 << QByteArray("07120000");
        QTest::newRow("volume up") << 128 << QByteArray("07100000");
        QTest::newRow("volume down") << 129 << QByteArray("07110000");
        QTest::newRow("calculator") << 215 << QByteArray("07320000");
        // A code that does not fit the entry's byte becomes 0xff. Cutting 601 down to its low byte
        // would give 0x59, the code of a different key.
        QTest::newRow("code beyond a byte") << 601 << QByteArray("00ff0000");
        QTest::newRow("unknown negative code") << -3 << QByteArray("00000000");
    }

    void programCodesGetTheirDefaultEntries()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, entry);
        QCOMPARE(FactoryKeyTable::defaultEntry(code).toHex(), entry);
    }
};

TOVREL_TEST_MAIN(TestFactoryKeyTable)
#include "tst_factorykeytable.moc"
