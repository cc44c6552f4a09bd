/*
 * Drives DProfileStore over real XML files in scratch folders. Tests build their input with
 * profileFile(), change it through a store, and read it back with listing(), which opens a second
 * store on the same path, or with the CTovrelXML functions, so the checks see what reached the
 * file. The numbering test replays short scripts of steps; the rest cover limits, reported
 * failures, restoring, and the trip of a profile through an exported file. The tests share no
 * file, so each can run alone once initTestCase() has run.
 */
#include "testmain.h"
#include "ui/mainwidget/devicePage/dprofilestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using Outcome = DProfileStore::Outcome;

namespace {
// A profile file in a folder of its own holding the given profiles, the first one in use.
QByteArray profileFile(const QList<int> &numbers, const QString &layerFile = QStringLiteral("appProfile_Default.xml"))
{
    // limits() calls this twice with the same file name and still counts on two independent files,
    // so the folder has to differ from call to call.
    const QByteArray path = QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("device")) + QLatin1Char('/') + layerFile);
    CTovrelXML_CreateXMLFile(path.constData());
    // The names follow the pattern create(0) uses, Profile<n>, so expected lists read alike for
    // given and created profiles.
    for (int n : numbers)
        CTovrelXML_CreateProFileXmlParentNode(path.constData(), QByteArray::number(n).constData(),
                                              ("Profile" + QByteArray::number(n)).constData(), 0);
    // first() needs a non-empty list. An empty file therefore gets no profile in use, which reads
    // back as -1.
    if (!numbers.isEmpty())
        CTovrelXML_ModifyXMLFileProfileIndex(path.constData(), numbers.first());
    return path;
}

// Gives "number:name" entries in the order of the store's list, unsorted, because the restore row
// of numbering_data() checks the order too.
QStringList listing(const QByteArray &path)
{
    QStringList nodes;
    for (const profileNodeItem &node : DProfileStore(path).nodes())
        nodes << QString::fromStdString(node.index + ":" + node.name);
    return nodes;
}
} // namespace

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included at the end, after the
// class is complete.
class TestProfileStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CTovrelXML_Init(); }

    // Each step: "c" creates, "d<n>" deletes profile n (then in use), "r<n>" restores profile n.
    void numbering_data()
    {
        QTest::addColumn<QList<int>>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("inUse");
        QTest::newRow("create after 1, 2, 3 gives 4")
            << QList<int>{1, 2, 3} << QStringList{"c"} << QStringList{"1:Profile1", "2:Profile2", "3:Profile3", "4:Profile4"} << 1;
        // With 4 gone the highest number left is 3, so the next is 4 again. Profile 4 was in use
        // when deleted, and the use falls back to 1.
        QTest::newRow("the last one deleted is given again")
            << QList<int>{1, 2, 3, 4} << QStringList{"d4", "c"}
            << QStringList{"1:Profile1", "2:Profile2", "3:Profile3", "4:Profile4"} << 1;
        // The highest number left is still 3, so the new profile gets 4 and the gap at 2 stays
        // open.
        QTest::newRow("a middle one deleted is not given again")
            << QList<int>{1, 2, 3} << QStringList{"d2", "c"} << QStringList{"1:Profile1", "3:Profile3", "4:Profile4"} << 1;
        QTest::newRow("deleting the first one puts the next first in use")
            << QList<int>{1, 2, 3} << QStringList{"d1"} << QStringList{"2:Profile2", "3:Profile3"} << 2;
        // Creating does not put the new profile in use: the index still reads -1 afterwards.
        QTest::newRow("an empty file starts at 2") << QList<int>{} << QStringList{"c"} << QStringList{"2:Profile2"} << -1;
        // The limit counts profiles, not numbers: deleting 5 leaves nine, so 11 may be given.
        // Numbers must also compare as integers, since as text "9" sorts after "10" and the next
        // would be 10, a duplicate.
        QTest::newRow("numbers keep growing past 10")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QStringList{"d5", "c"}
            << QStringList{"1:Profile1", "2:Profile2", "3:Profile3", "4:Profile4", "6:Profile6", "7:Profile7",
                           "8:Profile8", "9:Profile9", "10:Profile10", "11:Profile11"}
            << 1;
        // A restored profile moves to the end of the list; the next number after it is taken.
        QTest::newRow("create after a restore takes a free number")
            << QList<int>{1, 2, 3} << QStringList{"r2", "c"} << QStringList{"1:Profile1", "3:Profile3", "2:Profile2", "4:Profile4"} << 1;
    }

    void numbering()
    {
        QFETCH(QList<int>, start);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        QFETCH(int, inUse);
        const QByteArray path = profileFile(start);
        // One store lives through all steps of a row, so each step has to build on what the one
        // before it left.
        DProfileStore store(path);
        for (const QString &step : steps) {
            // For "c" nothing follows the letter and n is 0, which the create branch does not use.
            const int n = step.mid(1).toInt();
            int result = 0;
            if (step == QLatin1String("c")) {
                QCOMPARE(store.create(0, &result), Outcome::Ok);
            } else if (step.startsWith(QLatin1Char('d'))) {
                // Putting profile n in use first makes remove() find a successor, which the inUse
                // column then checks.
                QCOMPARE(store.setCurrent(n), Outcome::Ok);
                QCOMPARE(store.remove(n, &result), Outcome::Ok);
            } else {
                QCOMPARE(store.restore(n), Outcome::Ok);
            }
        }
        QCOMPARE(listing(path), expected);
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(path.constData()), inUse);
    }

    // Compared with the other tests both the file name and the first argument of create() change,
    // and the new name becomes ProfileFN2 instead of Profile2.
    void theFnLayerNamesItsProfilesApart()
    {
        const QByteArray path = profileFile({1}, QStringLiteral("appProfile_FN.xml"));
        int created = 0;
        QCOMPARE(DProfileStore(path).create(1, &created), Outcome::Ok);
        QCOMPARE(created, 2);
        QCOMPARE(listing(path).last(), QStringLiteral("2:ProfileFN2"));
    }

    void limits()
    {
        const QByteArray path = profileFile({1});
        DProfileStore store(path);
        int created = 0;
        // The file starts with profile 1, so the first number created is 2 and the last equals
        // MaxProfiles.
        for (int n = 2; n <= DProfileStore::MaxProfiles; ++n) {
            QCOMPARE(store.create(0, &created), Outcome::Ok);
            QCOMPARE(created, n);
        }
        QCOMPARE(store.create(0, &created), Outcome::Full);
        // The literal 10 pins the limit itself; a changed MaxProfiles fails here and in the checks
        // on profile 10 below.
        QCOMPARE(listing(path).size(), 10);

        // The import needs a good file from another store, so that the full list is the one reason
        // left to refuse it.
        const QByteArray other = profileFile({1});
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("export-full"));
        QString file;
        QCOMPARE(DProfileStore(other).exportTo(folder, 1, &file), Outcome::Ok);
        QCOMPARE(store.importFrom(file), Outcome::Full);
        QCOMPARE(listing(path).size(), 10);

        // Down to one profile; the last one stays.
        int inUse = 0;
        // Removes 1 to 9. Each time the profile in use is the one removed, so the use moves on
        // from 1 to 2 and finally to 10.
        for (int n = 1; n < DProfileStore::MaxProfiles; ++n)
            QCOMPARE(store.remove(n, &inUse), Outcome::Ok);
        QCOMPARE(inUse, 10);
        QCOMPARE(store.remove(10, &inUse), Outcome::LastProfile);
        QCOMPARE(listing(path), QStringList{"10:Profile10"});
    }

    void failuresAreReportedAsSuch()
    {
        const QByteArray path = profileFile({1, 2});
        DProfileStore store(path);
        int inUse = 0;
        // Two profiles exist, so the missing number 7 is the reason for the failure and not the
        // rule about the last profile.
        QCOMPARE(store.remove(7, &inUse), Outcome::StoreFailed);
        QCOMPARE(store.rename(7, QStringLiteral("x")), Outcome::StoreFailed);
        // Profile 1 exists, so only the empty name can be refused here.
        QCOMPARE(store.rename(1, QString()), Outcome::EmptyName);
        QCOMPARE(store.setCurrent(0), Outcome::StoreFailed);
        QString file;
        QCOMPARE(store.exportTo(tovrel::test::makeScratchDir(QStringLiteral("x")), 7, &file), Outcome::NotFound);
        // Restoring a profile the store does not have creates nothing.
        QCOMPARE(store.restore(7), Outcome::NotFound);
        QCOMPARE(listing(path), (QStringList{"1:Profile1", "2:Profile2"}));
        QCOMPARE(store.importFrom(tovrel::test::makeScratchDir(QStringLiteral("y")) + "/missing.xml"), Outcome::StoreFailed);
    }

    void restoreKeepsNumberAndNameOnly()
    {
        const QByteArray path = profileFile({1, 2});
        QCOMPARE(DProfileStore(path).rename(2, QStringLiteral("Rennen – 赛车")), Outcome::Ok);
        // A setting for restore() to drop. The number and name of profile 2 have to outlive it.
        QVERIFY(CTovrelXML_SetProFileIntoSleepTimeInfo(path.constData(), "2", 30, 10));
        QCOMPARE(DProfileStore(path).restore(2), Outcome::Ok);
        QString name;
        QCOMPARE(DProfileStore(path).name(2, &name), Outcome::Ok);
        QCOMPARE(name, QStringLiteral("Rennen – 赛车"));
        intoSleepTimeInfo sleep{-1, -1};
        // The read itself must fail: the setting is gone, not merely set back to other values.
        QVERIFY(!CTovrelXML_GetProFileIntoSleepTimeInfo(path.constData(), "2", &sleep));
    }

    void exportThenImportIntoAnotherKeyboard()
    {
        const QByteArray source = profileFile({1, 2});
        DProfileStore from(source);
        QCOMPARE(from.rename(2, QStringLiteral("Rennen – 赛车")), Outcome::Ok);
        QVERIFY(CTovrelXML_SetProFileIntoSleepTimeInfo(source.constData(), "2", 45, 12));
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("exports"));
        QString file;
        QCOMPARE(from.exportTo(folder, 2, &file), Outcome::Ok);
        // The file is named after the profile, with the characters outside ASCII kept.
        QCOMPARE(file, folder + QStringLiteral("/Rennen – 赛车.xml"));
        // Exporting again into the same file keeps one profile in it.
        QCOMPARE(from.exportTo(folder, 2, &file), Outcome::Ok);
        QCOMPARE(DProfileStore(QFile::encodeName(file)).nodes().size(), std::size_t(1));

        // Numbers 1 to 3 are taken here, so the imported profile, number 2 in its source, has to
        // become 4.
        const QByteArray target = profileFile({1, 2, 3});
        QCOMPARE(DProfileStore(target).importFrom(file), Outcome::Ok);
        QCOMPARE(listing(target).last(), QStringLiteral("4:Rennen – 赛车"));
        // Importing leaves the profile in use as it was.
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(target.constData()), 1);
        intoSleepTimeInfo sleep{-1, -1};
        // Unlike a restore, an export carries the settings along: the 45 and 12 seconds written to
        // the source arrive under the new number.
        QVERIFY(CTovrelXML_GetProFileIntoSleepTimeInfo(target.constData(), "4", &sleep));
        QCOMPARE(sleep.lightSleepSeconds, 45);
        QCOMPARE(sleep.keyboardSleepSeconds, 12);
    }

    void importingAFileWithoutProfilesAsksForProfileOne()
    {
        const QString empty = tovrel::test::makeScratchDir(QStringLiteral("empty")) + QStringLiteral("/empty.xml");
        QVERIFY(CTovrelXML_CreateXMLFile(QFile::encodeName(empty).constData()));
        // The target has a profile 1 of its own, so a wrongly added copy would show up as a second
        // entry in the listing.
        const QByteArray target = profileFile({1});
        // The store has no profile 1 to give: the import fails and changes nothing.
        QCOMPARE(DProfileStore(target).importFrom(empty), Outcome::StoreFailed);
        QCOMPARE(listing(target), QStringList{"1:Profile1"});
    }

    void hostileNamesStayInTheChosenFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("parent steps") << "../../../evil" << "evil.xml";
        QTest::newRow("backslashes") << "..\\..\\evil" << "evil.xml";
        // Separators are dropped and the parts joined, so the result is "etcpasswd" and not just
        // the last part.
        QTest::newRow("absolute") << "/etc/passwd" << "etcpasswd.xml";
        // Nothing usable is left of the name, so the file is named after the profile's number.
        QTest::newRow("only dots") << ".." << "Profile2.xml";
        QTest::newRow("dots and separators") << "./../" << "Profile2.xml";
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc") << "abc.xml";
        QTest::newRow("plain") << "Game 1" << "Game 1.xml";
    }

    void hostileNamesStayInTheChosenFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        const QByteArray path = profileFile({1, 2});
        // Writes the name straight into the XML, past DProfileStore::rename(), so that exportTo()
        // alone has to deal with it.
        QVERIFY(CTovrelXML_ModifyProfileNodeInfo(path.constData(), "2", name.toUtf8().constData()));
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("chosen"));
        // The export goes one level below the scratch folder, so a file that climbed one step up
        // would appear beside "inner" and be seen.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inner")));
        QString file;
        QCOMPARE(DProfileStore(path).exportTo(folder + QStringLiteral("/inner"), 2, &file), Outcome::Ok);
        QCOMPARE(file, folder + QStringLiteral("/inner/") + fileName);
        QVERIFY(QFileInfo(file).isFile());
        // Nothing else was written anywhere around the folder.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"inner"});
        // Hidden entries are listed as well, since a name beginning with a dot would otherwise go
        // unnoticed.
        QCOMPARE(QDir(folder + "/inner").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{fileName});
    }

    void anExportPathTooLongForTheStoreIsRefused()
    {
        const QByteArray path = profileFile({1});
        // The folder name and the file name are each short enough for common file systems. Only
        // the sum is long: 1 + 200 + 1 + 100 + 4 = 306 characters after the scratch folder.
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("long")) + QLatin1Char('/') + QString(200, QLatin1Char('d'));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(CTovrelXML_ModifyProfileNodeInfo(path.constData(), "1", QByteArray(100, 'n').constData()));
        QString file;
        QCOMPARE(DProfileStore(path).exportTo(folder, 1, &file), Outcome::Unsafe);
        // The refusal has to come before anything is written, so not even an empty file may
        // remain.
        QVERIFY(QDir(folder).isEmpty());
    }
};

TOVREL_TEST_MAIN(TestProfileStore)
#include "tst_profilestore.moc"
