/*
 * Calls the naming helpers and the small store classes directly and compares the results with
 * fixed values, with the model table and layout files built in as resources, or with XML read back
 * from disk. A function ending in _data fills a table of rows, and QtTest runs the function of the
 * same name once for each row, which fetches its values by column name. Tests that write do so in
 * scratch directories, so they need no order among themselves, but the XML library is initialised
 * before all of them.
 */
#include "testenvironment.h"
#include "testmain.h"

#include "device/devicemodeltable.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/ddevicedatafolder.h"
#include "ui/mainwidget/devicePage/dprofilelightdefaults.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keylayoutfile.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QTest>
#include <cstring>
#include <list>
#include <sys/stat.h>

// The device page's pieces that decide names and stored data without a keyboard.
class TestDevicePageStore : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test, so the later calls of the XML functions find
    // the library set up.
    void initTestCase() { CTovrelXML_Init(); }

    void keyboardTextsBecomeFolderNamesOnlyWhenPlain_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("accepted");
        // 26 letters and 6 digits make 32 characters, the length an accepted serial has here.
        const QString serial = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        QTest::newRow("plain") << "TK75HE" << serial << true;
        QTest::newRow("model with dash and underscore") << "TK-75_HE" << serial << true;
        QTest::newRow("serial climbing up") << "TK75HE" << QStringLiteral("../../../../../../../../../etc/x") << false;
        // Still 32 characters long, so the separator alone can be the reason for refusing it; the
        // next row has plain characters but is one short.
        QTest::newRow("serial with separator") << "TK75HE" << serial.left(31) + QLatin1Char('/') << false;
        QTest::newRow("serial too short") << "TK75HE" << serial.left(31) << false;
        QTest::newRow("empty serial") << "TK75HE" << QString() << false;
        QTest::newRow("model climbing up") << ".." << serial << false;
        QTest::newRow("model with separator") << "TK/75" << serial << false;
        // 33 characters, so a length of 33 is already refused for a model even though each
        // character is plain.
        QTest::newRow("model too long") << QString(33, QLatin1Char('K')) << serial << false;
        QTest::newRow("empty model") << QString() << serial << false;
    }

    void keyboardTextsBecomeFolderNamesOnlyWhenPlain()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(bool, accepted);
        const QString folder = DDeviceDataFolder::serialFolder(QStringLiteral("/u"), model, serial);
        // An empty result is how serialFolder refuses. The path itself is compared for accepted
        // rows only, and is root, model and serial joined by slashes.
        QCOMPARE(!folder.isEmpty(), accepted);
        if (accepted)
            QCOMPARE(folder, QStringLiteral("/u/") + model + QLatin1Char('/') + serial);
    }

    void gamePadModesHaveFoldersOfTheirOwn()
    {
        // -1 means no game-pad mode and adds no folder, while 0, game pad off, is a mode with a
        // folder of its own. The two must not be treated alike.
        QCOMPARE(DDeviceDataFolder::layerFolder(QStringLiteral("/s"), -1), QStringLiteral("/s"));
        QCOMPARE(DDeviceDataFolder::layerFolder(QStringLiteral("/s"), 0), QStringLiteral("/s/GamePadDisable"));
        QCOMPARE(DDeviceDataFolder::layerFolder(QStringLiteral("/s"), 1), QStringLiteral("/s/GamePadXbox360"));
        QCOMPARE(DDeviceDataFolder::layerFolder(QStringLiteral("/s"), 2), QStringLiteral("/s/GamePadClassical"));
    }

    void lightingTabComesFromTheModelTable_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("lighting");
        QTest::newRow("keys with effects, no \"rgb\" in the id") << "TK68HE" << true;
        QTest::newRow("model of the table") << "TK104" << true;
        QTest::newRow("RGB model") << "TK87RGB" << true;
        // The name alone must not decide: this id contains "RGB" but is not in the table, while
        // TK68HE has no such text and does have lighting.
        QTest::newRow("unknown model with \"RGB\" in the id") << "XRGB1" << false;
    }

    void lightingTabComesFromTheModelTable()
    {
        QFETCH(QString, model);
        QFETCH(bool, lighting);
        QCOMPARE(deviceModelTable::hasLighting(model), lighting);
    }

    // A game-pad keyboard tells its mode by the product id it announces; every other id, and every other
    // model, has none.
    void gamePadModeComesFromTheProductId_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("productId");
        QTest::addColumn<int>("mode");
        QTest::newRow("game pad off") << "TK61GP" << 0x0007 << 0;
        QTest::newRow("Xbox 360") << "TK61GP" << 0x0008 << 1;
        QTest::newRow("classical") << "TK61GP" << 0x0009 << 2;
        QTest::newRow("id of another model") << "TK61GP" << 0x0006 << -1;
        // The same id that means mode 1 on TK61GP gives -1 here, so model and id have to be looked
        // up together.
        QTest::newRow("model without game pad") << "TK87RGB" << 0x0008 << -1;
        QTest::newRow("unknown model") << "XK1" << 0x0008 << -1;
    }

    void gamePadModeComesFromTheProductId()
    {
        QFETCH(QString, model);
        QFETCH(int, productId);
        QFETCH(int, mode);
        // The column holds an int because the rows are written as plain numbers; the lookup takes
        // 16 bits, which all the ids used here fit.
        QCOMPARE(deviceModelTable::gamePadMode(model, static_cast<quint16>(productId)), mode);
    }

    void schemeFileByLayoutSize_data()
    {
        QTest::addColumn<int>("layoutNumber");
        QTest::addColumn<QString>("file");
        QTest::newRow("97 uses the 98 positions") << 97 << "customLightDefaultConfig_98.xml";
        // 97 and 100 share one file, so the number in a file name is not always the layout number.
        QTest::newRow("100 uses the 98 positions") << 100 << "customLightDefaultConfig_98.xml";
        QTest::newRow("68") << 68 << "customLightDefaultConfig_68.xml";
        QTest::newRow("75 has no file of its own") << 75 << "customLightDefaultConfig.xml";
        QTest::newRow("104") << 104 << "customLightDefaultConfig.xml";
    }

    void schemeFileByLayoutSize()
    {
        QFETCH(int, layoutNumber);
        QFETCH(QString, file);
        // A model without a file of its own, and a model id no file name may be made of.
        QCOMPARE(DProfileLightDefaults::schemeFileName(layoutNumber, QStringLiteral("XK1")), file);
        // The id names a real model behind a path step. It must end at the same file as an unknown
        // model, chosen by layout number alone.
        QCOMPARE(DProfileLightDefaults::schemeFileName(layoutNumber, QStringLiteral("../TK75HE")), file);
    }

    void everyDefaultSchemeItemIsAKeyOfItsModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("layoutFile");
        QTest::addColumn<int>("layoutNumber");
        // The rows come from the application's own model table, so a model added there is tested
        // without a change here.
        QFile table(QStringLiteral(":/models/models.json"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QJsonArray models = QJsonDocument::fromJson(table.readAll()).object().value("models").toArray();
        // An empty list would give no rows, and the test would then check no model at all.
        QVERIFY(!models.isEmpty());
        for (const QJsonValue &model : models) {
            const QString id = model["id"].toString();
            QTest::newRow(qPrintable(id)) << id << model["layout"].toString() << model["layoutNumber"].toInt();
        }
    }

    // What a new profile of the model gets must light the keys the schemes are named after, on that
    // model's own layout: every item a key of the layout at its cell, with that key's code and caption.
    void everyDefaultSchemeItemIsAKeyOfItsModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, layoutFile);
        QFETCH(int, layoutNumber);
        bool ok = false;
        keyLayoutFile layout;
        QVERIFY(layout.parse(keyLayoutFile::readFile(QStringLiteral(":/images/configDir/") + layoutFile, &ok).constData()));
        // Set by the read inside the call above, so it can be looked at only afterwards.
        QVERIFY(ok);
        QMap<int, keyLayoutItem> cells; // row * 32 + column
        for (int row = 0; row < keyLayoutFile::rowCount; ++row) {
            // Row 2, column 3 becomes 2 * 32 + 3 = 67. The number is unique as long as columns
            // stay below 32.
            for (const keyLayoutItem &item : layout.row(row))
                cells.insert(row * 32 + item.column, item);
        }

        const QString path = tovrel::test::makeScratchDir(QStringLiteral("schemes-") + model) + "/profile.xml";
        const QByteArray profile = QFile::encodeName(path);
        QVERIFY(CTovrelXML_CreateXMLFile(profile));
        // The file and the node of profile "1" must exist before the default schemes can be put
        // under that profile.
        QVERIFY(CTovrelXML_CreateProFileXmlParentNode(profile, "1", "Profile1", 0));
        DProfileLightDefaults(profile, layoutNumber, model).addDefaultCustomLightSchemes(1);

        // What each scheme should light is given as key codes and not as cells, because the same
        // key may sit in another cell on another model.
        const QList<int> letterBlock{4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 49,
                                     21, 22, 23, 24, 25, 26, 27, 28, 29, 47, 48, 51, 52, 54, 55, 56};
        const QList<int> wasdArrows{26, 4, 22, 7, 82, 80, 81, 79};
        for (const auto &scheme : {qMakePair(QByteArray("0"), letterBlock), qMakePair(QByteArray("1"), wasdArrows)}) {
            std::list<customLightItemData> items;
            QVERIFY(CTovrelXML_ProFileCustomLightInfoSelectAll(profile, "1", scheme.first, &items));
            QSet<int> codes;
            for (const customLightItemData &item : items) {
                // Built before the checks so that a failure names scheme, key and cell. The two
                // texts are filled in by one arg call, so a percent sign in them is not taken for
                // a later place marker.
                const QString where = QStringLiteral("scheme %1 key %2 at (%3, %4)")
                                          .arg(QString::fromLatin1(scheme.first), QString::fromLatin1(item.keyCode))
                                          .arg(item.indexX)
                                          .arg(item.indexY);
                // indexX is the row and indexY the column, the same reckoning as for the map. The
                // cell is tested first because value() would hand back an empty item for a missing
                // one.
                QVERIFY2(cells.contains(item.indexX * 32 + item.indexY), qPrintable(where + " is no key"));
                const keyLayoutItem key = cells.value(item.indexX * 32 + item.indexY);
                QVERIFY2(QByteArray(item.keyCode).toInt() == key.dec, qPrintable(where + " is another key"));
                QCOMPARE(QString::fromLatin1(item.codeName), key.caption);
                codes.insert(key.dec);
            }
            // Every key the scheme is named after that the model has is lit.
            for (int code : scheme.second) {
                // The loop above found no item without a key; this one looks for keys without an
                // item. A code the model does not have is passed over, so a small layout without
                // arrow keys does not fail on scheme "1".
                bool present = false;
                for (const keyLayoutItem &key : qAsConst(cells))
                    present = present || key.dec == code;
                QVERIFY2(!present || codes.contains(code), qPrintable(QStringLiteral("key %1 left out").arg(code)));
            }
        }
    }

    void answersReplaceOnlyTheKeysThatAnswered_data()
    {
        QTest::addColumn<int>("answered");
        QTest::newRow("no answer") << 0;
        QTest::newRow("one key answered") << 1;
        QTest::newRow("every key answered") << 3;
    }

    void answersReplaceOnlyTheKeysThatAnswered()
    {
        QFETCH(int, answered);
        const QString path = tovrel::test::makeScratchDir(QStringLiteral("trigger")) + QStringLiteral("/t.xml");
        DTriggerStore store(path);
        // Each record starts with the key code and its two matrix indexes, followed by the mode
        // and the strengths. The three keys differ, so a mix-up would show.
        const QList<axisTriggerKeyData> stored{{41, 0, 0, 0, 200, 200, 1, 1},
                                               {20, 2, 1, 0, 200, 200, 1, 1},
                                               {26, 2, 2, 0, 200, 200, 1, 1}};
        store.create({1, 2}, 2, stored);
        QCOMPARE(store.records(1).size(), 3);
        // Creating for 1 and 2 puts the records under profile 1, while profile 2 starts without
        // any.
        QVERIFY(store.records(2).isEmpty());
        QList<axisTriggerKeyData> answers;
        for (int i = 0; i < answered; ++i) {
            axisTriggerKeyData answer = stored[i];
            answer.selMode = 13;
            // A different strength for each key, 50, 51 and 52, reveals an answer that was written
            // to the wrong record.
            answer.strengthNum_L = 50 + i;
            answers.append(answer);
        }
        store.replaceWithAnswers(1, answers);
        const QList<axisTriggerKeyData> after = store.records(1);
        QCOMPARE(after.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // With one answer, record 0 must be the answer and records 1 and 2 the stored ones;
            // the position in the list must not change either.
            const axisTriggerKeyData &expected = i < answered ? answers[i] : stored[i];
            // Compares whole records byte by byte, so fields this test never touches have to
            // survive as well.
            QVERIFY2(std::memcmp(&after[i], &expected, sizeof expected) == 0, qPrintable(QString::number(i)));
        }
        for (int profile = DTriggerStore::FirstProfile; profile <= DTriggerStore::LastProfile; ++profile) {
            std::list<axisTriggerKeyData> records;
            // Success of the read is what counts here; a profile without records may give an empty
            // list.
            QVERIFY(CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(QFile::encodeName(path).constData(),
                                                                     QByteArray::number(profile).constData(),
                                                                     &records));
        }
    }

    // Every start asks the keyboard again, which usually answers what the store holds: the file is then
    // left alone, not emptied and filled again.
    void answersEqualToTheStoreLeaveTheFileAlone()
    {
        const QString path =
            tovrel::test::makeScratchDir(QStringLiteral("trigger")) + QStringLiteral("/t.xml");
        DTriggerStore store(path);
        // The second record differs from the first in mode and strengths too, so equality has to
        // be judged over more than the key.
        const QList<axisTriggerKeyData> stored{{41, 0, 0, 0, 200, 200, 1, 1}, {20, 2, 1, 13, 50, 60, 1, 1}};
        store.create({1}, 2, stored);
        // The word struct is needed because a function of the same name hides the type.
        struct stat before
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
        // The same records in reverse order: they must be matched by key, since a comparison by
        // position would see a change and write the file.
        store.replaceWithAnswers(1, {stored[1], stored[0]});
        struct stat after
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
        // A new inode would mean that the file was replaced by another one; a new modification
        // time would mean that it was written in place. Both have to stay the same.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(store.records(1).size(), 2);
    }

    void defaultRecordsUseHalfTheTravel()
    {
        keyboardButCustom letter;
        letter.setKeyInfo(4, QStringLiteral("A"));
        letter.setMatrixIndex(3, 2);
        keyboardButCustom gap;
        // The button without key information and the null pointer are passed over, so three
        // entries give one record.
        const QList<axisTriggerKeyData> records = DTriggerStore::defaultRecords({&gap, &letter, nullptr}, 401);
        QCOMPARE(records.size(), 1);
        // Code 4 and matrix index 3, 2 come from the button. Both strengths are half the travel in
        // whole numbers: 401 / 2 gives 200, the remainder being dropped.
        const axisTriggerKeyData expected{4, 3, 2, 0, 200, 200, 1, 1};
        QVERIFY(std::memcmp(&records.first(), &expected, sizeof expected) == 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageStore)
#include "tst_devicepagestore.moc"
