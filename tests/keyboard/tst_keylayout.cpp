/*
 * Feeds key layout texts, built in memory or taken from the shipped models, to a keySelectFrame
 * and checks the keys, captions and side-light segments that come out. Small helpers assemble the
 * JSON, and load() parses it into a fresh layer that replaces the previous one. Each layer also
 * registers its keys in the DDataManager singleton, which outlives the tests, so several of them
 * check what the hub holds after a good load, a failed load or the deletion of a layer.
 */
#include "app/ddatamanager.h"
#include "testmain.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keylayoutfile.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/keyboard/sidelightbuttoncustom.h"

#include <QFile>
#include <QRect>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <memory>

namespace {

// The caption goes in as raw JSON, so callers bring their own quotes, as in "\"K\"". It is also
// filled in last, which keeps a percent sign in it from being taken for a placeholder of a later
// arg().
QByteArray keyItem(int x, int y, int w, int h, int dec, const char *caption)
{
    return QStringLiteral(
               "{\"PosX\":%1,\"PosY\":%2,\"Width\":%3,\"Height\":%4,\"Dec\":%5,\"qtDec\":0,\"Character\":%6}")
        .arg(x)
        .arg(y)
        .arg(w)
        .arg(h)
        .arg(dec)
        .arg(QString::fromUtf8(caption))
        .toUtf8();
}

// Fills a matrix cell that has no key. Its position of -1 ends up at 9 once the picture's offset
// of 10 is added.
const QByteArray placeholder =
    "{\"PosX\":-1,\"PosY\":-1,\"Width\":0,\"Height\":0,\"Dec\":0,\"qtDec\":0,\"Character\":\"-\"}";

// A row of `keys` real keys (codes from `firstCode`) padded with placeholders to `length` items.
QByteArray row(int fileRow, int keys, int firstCode, int length = 22)
{
    // Key i sits at x = 40 * i with the code firstCode + i, so row(3, 5, 130) gives codes 130 to
    // 134 at y = 80. The loop stops at `length`, so a length below `keys` cuts off real keys as
    // well.
    QByteArrayList items;
    for (int i = 0; i < length; ++i)
        items << (i < keys ? keyItem(40 * i, 40 * (fileRow - 1), 36, 36, firstCode + i, "\"K\"")
                           : placeholder);
    return "\"EveryKeyInfo_Row0" + QByteArray::number(fileRow) + "\":[" + items.join(',') + "]";
}

QByteArray layoutText(const QByteArray &header, const QByteArrayList &rows)
{
    // An empty header leaves out the "Keyboard" member entirely instead of writing an empty one.
    // The entries in `rows` are complete members, and one entry may hold several joined by commas,
    // as the result of fullRows() does.
    QByteArrayList members;
    if (!header.isEmpty())
        members << "\"Keyboard\":" + header;
    members << rows;
    return "{" + members.join(',') + "}";
}

QByteArray fullRows(int sixthRowLength = 22)
{
    // Row r starts at code 100 + 10 * r, which gives 110 to 114 up to 160 to 164, 30 different
    // codes in all. Just the sixth row changes its length.
    QByteArrayList rows;
    for (int r = 1; r <= 6; ++r)
        rows << row(r, 5, 100 + r * 10, r == 6 ? sixthRowLength : 22);
    return rows.join(',');
}

const QByteArray plainHeader = "{\"sideLightHave\":0,\"specialEnterKey\":0,\"hidDeviceType\":4}";

} // namespace

// Reading key layout files into the key layer and registering the keys in the data hub.
class TestKeyLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<keySelectFrame> layer;

    keySelectFrame *load(const QByteArray &text)
    {
        // The new layer is constructed before reset() deletes the old one, and parsing comes last.
        // The returned pointer stays owned by `layer` and is valid until the next load() or
        // cleanup().
        layer.reset(new keySelectFrame);
        layer->parseKeyboardInfo(text.constData());
        return layer.get();
    }

private slots:
    // QTest calls this after each test function and data row, also when a check failed and
    // returned early, so no layer is carried over into the next one.
    void cleanup() { layer.reset(); }

    void lenientJson_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expectedDec");
        QTest::addColumn<int>("expectedPosX");
        QTest::addColumn<int>("expectedDeviceType");
        const QByteArray tail = "," + row(2, 1, 60) + "}";
        // Leading zeros are dropped and the number is read as decimal: 041 gives 41, not the octal
        // 33. The text also ends in a stray quote after the closing brace, which must not matter.
        QTest::newRow("leading zeros")
            << QByteArray("{\"Keyboard\":{\"sideLightHave\":00,\"specialEnterKey\":00,\"hidDeviceType\":04},"
                          "\"EveryKeyInfo_Row01\":[{\"PosX\":007,\"PosY\":00,\"Width\":036,\"Height\":036,"
                          "\"Dec\":041,\"Character\":\"Esc\"}]}\"")
            << 41 << 7 << 4;
        QTest::newRow("names in any case")
            << QByteArray("{\"KEYBOARD\":{\"SIDELIGHTHAVE\":0,\"specialenterkey\":0,\"HidDeviceType\":3},"
                          "\"everykeyinfo_row01\":[{\"posx\":12,\"POSY\":0,\"width\":36,\"HEIGHT\":36,"
                          "\"dec\":41,\"character\":\"Esc\"}]}\"")
            << 41 << 12 << 3;
        // The second values, 99 for PosX, 42 for Dec and 2 for the device type, must all be
        // ignored.
        QTest::newRow("first duplicate wins")
            << QByteArray("{\"Keyboard\":{\"sideLightHave\":0,\"specialEnterKey\":0,\"hidDeviceType\":5,"
                          "\"hidDeviceType\":2},"
                          "\"EveryKeyInfo_Row01\":[{\"PosX\":3,\"PosX\":99,\"PosY\":0,\"Width\":36,"
                          "\"Height\":36,\"Dec\":41,\"Dec\":42,\"Character\":\"Esc\"}]}\"")
            << 41 << 3 << 5;
        // Reading stops after the first complete value. What follows is not even valid JSON by
        // itself.
        QTest::newRow("text after the first value")
            << QByteArray("{\"Keyboard\":{\"sideLightHave\":0,\"specialEnterKey\":0,\"hidDeviceType\":4},"
                          "\"EveryKeyInfo_Row01\":[{\"PosX\":5,\"PosY\":0,\"Width\":36,\"Height\":36,\"Dec\":"
                          "41,\"Character\":\"Esc\"}]} trailing {\"x\":")
            << 41 << 5 << 4;
    }
    void lenientJson()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, expectedDec);
        QFETCH(int, expectedPosX);
        QFETCH(int, expectedDeviceType);
        keySelectFrame *l = load(text);
        QCOMPARE(l->getKeyRectList().size(), 1);
        QCOMPARE(l->getKeyRectList().first().keyDec, expectedDec);
        QCOMPARE(l->getKeyRectList().first().posX, expectedPosX);
        QCOMPARE(l->deviceType(), expectedDeviceType);
        QCOMPARE(DDataManager::instance()->getHidDeviceType(), expectedDeviceType);
        // The picture shifts keys by 10 px in both directions, so PosX 7 lands at x = 17 and PosY
        // 0 at y = 10.
        QCOMPARE(l->getDecKeyMap().value(expectedDec)->geometry(), QRect(expectedPosX + 10, 10, 36, 36));
    }

    void hostileGeometryIsHeld_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<QRect>("expected");
        const int limit = keyLayoutFile::coordinateLimit;
        // Positions are held to -limit..limit and sizes to 0..limit, with the offset of 10 added
        // afterwards. The order matters, since 2147483647 + 10 would overflow an int.
        QTest::newRow("at the ends of int")
            << QByteArray("\"PosX\":2147483647,\"PosY\":-2147483648,\"Width\":2147483647,\"Height\":-2147483648")
            << QRect(limit + 10, -limit + 10, limit, 0);
        QTest::newRow("beyond int") << QByteArray("\"PosX\":-1e300,\"PosY\":1e300,\"Width\":1e12,\"Height\":1e12")
                                    << QRect(-limit + 10, limit + 10, limit, limit);
        // PosX -40 moves to -30 and the height of 99999 passes unchanged, so negative positions
        // and large sizes inside the range are kept as written.
        QTest::newRow("within the limits") << QByteArray("\"PosX\":-40,\"PosY\":100000,\"Width\":0,\"Height\":99999")
                                           << QRect(-30, limit + 10, 0, 99999);
    }
    void hostileGeometryIsHeld()
    {
        QFETCH(QByteArray, members);
        QFETCH(QRect, expected);
        const QByteArray key = "{" + members + ",\"Dec\":41,\"Character\":\"Esc\"}";
        // A side-light segment gets the same members; the picture adds its own offsets to them.
        const QByteArray header = "{\"sideLightHave\":1,\"specialEnterKey\":0,\"hidDeviceType\":4}";
        const QByteArray segment = "{" + members + ",\"Index\":1,\"validStatus\":1,\"SidePosition\":1}";
        keySelectFrame *l = load(layoutText(header, {"\"EveryKeyInfo_Row00\":[" + segment + "]",
                                                     "\"EveryKeyInfo_Row01\":[" + key + "]"}));
        QCOMPARE(l->getDecKeyMap().value(41)->geometry(), expected);
        QCOMPARE(l->getSideLightList().size(), 1);
        // The segments are read through keyLayoutFile directly to see the held values before the
        // picture places them. Adding 10 by hand makes them comparable with the rectangle expected
        // for the key.
        keyLayoutFile file;
        QVERIFY(file.parse(layoutText(header, {"\"EveryKeyInfo_Row00\":[" + segment + "]"}).constData()));
        const keyLayoutItem read = file.segments().value(0);
        QCOMPARE(QRect(read.posX + 10, read.posY + 10, read.width, read.height), expected);
    }

    void captions_data()
    {
        QTest::addColumn<int>("dec");
        QTest::addColumn<QByteArray>("character");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << 41 << QByteArray("\"Esc\"") << "Esc";
        // The file's caption is a quote and a bar; the quote is turned into a backslash, so the
        // key reads \|.
        QTest::newRow("backslash key: quote and bar") << 49 << QByteArray("\"\\\"|\"") << "\\|";
        QTest::newRow("lone quote gives a backslash") << 50 << QByteArray("\"\\\"\"") << "\\";
        // The JSON text decodes to a, one backslash, b. The caption keeps the escaped form with
        // two backslashes, and the tab in the next row likewise shows as a backslash and a t.
        QTest::newRow("backslash doubles") << 53 << QByteArray("\"a\\\\b\"") << "a\\\\b";
        QTest::newRow("control character escaped") << 54 << QByteArray("\"a\\tb\"") << "a\\tb";
        QTest::newRow("apostrophe key fixed") << 52 << QByteArray("\"\\\"\"") << "' \"";
        // The caption "x" is thrown away here, so the fixed text depends on the code and not on
        // what was read.
        QTest::newRow("code 504 fixed too") << 504 << QByteArray("\"x\"") << "' \"";
        QTest::newRow("missing caption") << 55 << QByteArray() << "";
        QTest::newRow("number instead of text") << 56 << QByteArray("7") << "7";
    }
    void captions()
    {
        QFETCH(int, dec);
        QFETCH(QByteArray, character);
        QFETCH(QString, expected);
        QByteArray item =
            "{\"PosX\":0,\"PosY\":0,\"Width\":36,\"Height\":36,\"Dec\":" + QByteArray::number(dec);
        // An empty `character` means the member is left out altogether, which must give an empty
        // caption.
        if (!character.isEmpty())
            item += ",\"Character\":" + character;
        item += "}";
        keySelectFrame *l = load(layoutText(plainHeader, {"\"EveryKeyInfo_Row01\":[" + item + "]"}));
        QCOMPARE(l->getDecKeyMap().value(dec)->getKeyChar(), expected);
    }

    void placeholdersAndMatrix()
    {
        keySelectFrame *l = load(layoutText(plainHeader, {fullRows()}));
        // 6 rows of 22 cells make 132. The 30 real keys and the 102 placeholders all count as keys
        // in both lists.
        QCOMPARE(l->getKeyList().size(), 132);
        QCOMPARE(l->getKeyRectList().size(), 132);
        // Every placeholder is a 0 x 0 button at (9, 9); only the last one stays in the code map.
        keyboardButCustom *last = l->keyAt(5, 21);
        QCOMPARE(last->getKeyCode(), 0);
        QCOMPARE(last->geometry(), QRect(9, 9, 0, 0));
        QCOMPARE(l->getDecKeyMap().value(0), last);
        // The 30 real keys have a code each, and the placeholders share code 0, which adds a
        // single entry: 31.
        QCOMPARE(l->getDecKeyMap().size(), 6 * 5 + 1);
        // keyAt() counts from zero, so (2, 3) is the fourth key of the third row: 130 + 3 = 133.
        // Its point X is the row and its point Y the column, not a position in pixels.
        QCOMPARE(l->keyAt(2, 3)->getKeyCode(), 133);
        QCOMPARE(l->keyAt(2, 3)->getKeyPointX(), 2);
        QCOMPARE(l->keyAt(2, 3)->getKeyPointY(), 3);
        // The flat list runs row by row, so row 2, column 3 is found at 22 * 2 + 3 = 47.
        QCOMPARE(l->getKeyRectList().at(22 * 2 + 3).rectKind, keyRectInfo::kindKey);
        DDataManager *hub = DDataManager::instance();
        QCOMPARE(hub->getKeyButtonList(), l->getKeyList());
        QCOMPARE(hub->getDecKeyButtonMap(), l->getDecKeyMap());
        QCOMPARE(hub->getKeySelectFrame(), l);
    }

    void rowWithMoreThan22ItemsIsRefused()
    {
        keySelectFrame *l = load(layoutText(plainHeader, {fullRows(23)}));
        // The row with 23 items is dropped as a whole rather than cut to 22, which leaves 5 * 22 =
        // 110 keys. The rows before it stay loaded.
        QCOMPARE(l->getKeyList().size(), 110);
        for (int c = 0; c < 22; ++c)
            QVERIFY(!l->keyAt(5, c));
        QVERIFY(l->keyAt(4, 0));
    }

    void shortRowLeavesCellsEmpty()
    {
        keySelectFrame *l = load(layoutText(plainHeader, {fullRows(3)}));
        // 110 keys from the five full rows plus the 3 of the short one. Cells past its end hold no
        // button at all, unlike cells filled by a placeholder.
        QCOMPARE(l->getKeyList().size(), 113);
        QVERIFY(l->keyAt(5, 2));
        QVERIFY(!l->keyAt(5, 3));
    }

    void failedLoadLeavesRegistriesEmpty_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("model");
        // An empty model sends the text through parseKeyboardInfo(); a row with a model goes
        // through setHidInfo() instead.
        QTest::newRow("not JSON") << QByteArray("{ this is not json") << QString();
        QTest::newRow("unknown model") << QByteArray() << QStringLiteral("NOPE99");
        QTest::newRow("model id with a path") << QByteArray() << QStringLiteral("../TK104");
    }
    void failedLoadLeavesRegistriesEmpty()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, model);
        DDataManager *hub = DDataManager::instance();
        // A good picture first, then it goes away the way the device page deletes it.
        load(layoutText(plainHeader, {fullRows()}));
        QCOMPARE(hub->getKeyButtonList().size(), 132);
        // Deleting the layer must take its keys out of the hub, which would otherwise keep
        // pointers to deleted buttons.
        layer.reset();
        QVERIFY(hub->getKeyButtonList().isEmpty());

        load(layoutText(plainHeader, {fullRows()}));
        // The second layer is created while the first is still alive and registered, so the two
        // overlap in time.
        std::unique_ptr<keySelectFrame> next(new keySelectFrame);
        // A spy records signals from its creation on, so it has to exist before the load starts.
        QSignalSpy loaded(next.get(), &keySelectFrame::sigKeyboardAlreadyLoad);
        if (model.isEmpty())
            next->parseKeyboardInfo(text.constData());
        else
            next->setHidInfo(model);
        QCOMPARE(loaded.count(), 0);
        QVERIFY(next->getKeyList().isEmpty());
        // The older layer still exists here, yet the failed load has already cleared its keys from
        // the hub.
        QVERIFY(hub->getKeyButtonList().isEmpty());
        QVERIFY(hub->getDecKeyButtonMap().isEmpty());
        layer.reset(); // the older layer's end must not disturb the newer one's registration
        QCOMPARE(hub->getKeySelectFrame(), next.get());
    }

    void headerFlags()
    {
        DDataManager *hub = DDataManager::instance();
        // The first segment is valid; the second has validStatus 0 and no size, and serves to
        // check that it is listed but not shown.
        const QByteArray segmentRow = "\"EveryKeyInfo_Row00\":[{\"PosX\":-10,\"PosY\":0,\"Width\":10,"
                                      "\"Height\":50,\"Index\":1,\"validStatus\":1,\"SidePosition\":1},"
                                      "{\"PosX\":0,\"PosY\":0,\"Width\":0,\"Height\":0,\"Index\":2,"
                                      "\"validStatus\":0,\"SidePosition\":0}]";
        // Side lights off: row 0 is present but not read.
        keySelectFrame *l = load(layoutText(
            "{\"sideLightHave\":0,\"specialEnterKey\":1,\"specialEnterKeyShape\":1,\"hidDeviceType\":2}",
            {segmentRow, row(1, 2, 40)}));
        QVERIFY(l->getSideLightList().isEmpty());
        QVERIFY(l->getSideLightMap().isEmpty());
        QVERIFY(hub->isSpecialEnterKey());
        // row(1, 2, 40) gives the codes 40 and 41, and the key with code 40 receives the notch of
        // the special Enter.
        QVERIFY(l->getDecKeyMap().value(40)->enterNotch() == QPoint(10, 30));

        l = load(layoutText("{\"sideLightHave\":1,\"specialEnterKey\":0,\"hidDeviceType\":4}",
                            {segmentRow, row(1, 2, 40)}));
        // The flag from the first layout must be reset by a header that says 0, since the hub is
        // shared by both loads.
        QVERIFY(!hub->isSpecialEnterKey());
        QCOMPARE(l->getSideLightList().size(), 2);
        QCOMPARE(l->getSideRectList().at(0).rectKind, keyRectInfo::kindSideLight);
        QCOMPARE(l->getSideRectList().at(0).sidePosition, 1);
        // PosX -10 plus the offset of 10 gives x = 0, and PosY 0 gives y = 10.
        QCOMPARE(l->getSideLightMap().value(1)->geometry(), QRect(0, 10, 10, 50));
        QVERIFY(l->getSideLightMap().value(1)->isHidden());
        // isVisible() is true just when the parents are shown too, so the layer has to be shown
        // before the segments can be checked this way.
        l->show();
        l->setSideLightsVisible(true);
        QVERIFY(l->getSideLightMap().value(1)->isVisible());
        QVERIFY(!l->getSideLightMap().value(2)->isVisible());
        l->setSideLightsVisible(false);
        QVERIFY(!l->getSideLightMap().value(1)->isVisible());
    }

    void noHeaderKeepsTheHubUntold()
    {
        DDataManager *hub = DDataManager::instance();
        // This first load puts known values into the hub, a special Enter and device type 3, for
        // the second load to leave alone.
        load(layoutText(
            "{\"sideLightHave\":0,\"specialEnterKey\":1,\"specialEnterKeyShape\":1,\"hidDeviceType\":3}",
            {row(1, 2, 40)}));
        // Without a header the hub keeps what it was told before, while the new layer itself
        // reports no special Enter. The two may therefore differ.
        keySelectFrame *l = load(layoutText(QByteArray(), {row(1, 2, 40)}));
        QVERIFY(hub->isSpecialEnterKey());
        QCOMPARE(hub->getHidDeviceType(), 3);
        QCOMPARE(l->getKeyList().size(), 22);
        QVERIFY(!l->hasSpecialEnter());
    }

    void everyShippedModelHas132Keys_data()
    {
        QTest::addColumn<QString>("model");
        QFile table(":/models/models.json");
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QJsonArray models = QJsonDocument::fromJson(table.readAll()).object().value("models").toArray();
        // Guards against a table that was read as empty, which would otherwise leave too few rows
        // without a clear failure.
        QVERIFY(models.size() >= 4);
        for (const QJsonValue &m : models)
            QTest::newRow(qPrintable(m.toObject().value("id").toString()))
                << m.toObject().value("id").toString();
    }
    void everyShippedModelHas132Keys()
    {
        QFETCH(QString, model);
        layer.reset(new keySelectFrame);
        QSignalSpy loaded(layer.get(), &keySelectFrame::sigKeyboardAlreadyLoad);
        layer->setHidInfo(model);
        // The signal must come exactly once for a good load, as the counterpart to the count of 0
        // after a failed one.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(layer->getKeyList().size(), 132);
        QCOMPARE(DDataManager::instance()->getKeyButtonList().size(), 132);
        QSet<int> codes;
        for (keyboardButCustom *key : layer->getKeyList()) {
            // Placeholders all have code 0 and no size, so they are left out of the checks for
            // unique codes and real dimensions.
            if (key->getKeyCode() == 0)
                continue;
            QVERIFY2(!codes.contains(key->getKeyCode()), qPrintable(QString::number(key->getKeyCode())));
            codes.insert(key->getKeyCode());
            QVERIFY(key->width() > 0 && key->height() > 0);
        }
        QVERIFY(codes.contains(-10)); // every model has an Fn key
        QVERIFY(codes.contains(40));
    }
};

TOVREL_TEST_MAIN(TestKeyLayout)
#include "tst_keylayout.moc"
