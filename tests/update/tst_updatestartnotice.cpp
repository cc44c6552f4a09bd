#include "testenvironment.h"
#include "testmain.h"
#include "update/dupdatedownloads.h"
#include "update/dupdatejournal.h"
#include "update/dupdatestartnotice.h"
#include "update/dupgradeoutcome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool exists(const QString &path)
{
    // A dangling link exists too.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

// A download folder with two attempts at V_2.07.01 (a package folder holding a file the server never
// listed, and an installer with everything a download leaves beside it, down to the partial files of a
// run cut off in a transfer) beside downloads the notice must leave alone; the package reaches outside
// through links, which are removed, never followed.
struct Downloads
{
    QString root;
    QString folder;
    QString outside;

    bool create()
    {
        root = tovrel::test::makeScratchDir(QStringLiteral("downloads"));
        folder = root + QStringLiteral("/OnlineDownload/tovrel-keyboard");
        outside = root + QStringLiteral("/outside");
        const QString package = folder + QStringLiteral("/AppDataUpdate_V_2.07.01");
        return writeFile(package + QStringLiteral("/images/planted.png"), "left by an earlier run") &&
               writeFile(package + QStringLiteral("/a.png.sig"), "sig") &&
               writeFile(folder + QStringLiteral("/V_2.07.01.deb"), "installer") &&
               writeFile(folder + QStringLiteral("/V_2.07.01.deb.sig"), "sig") &&
               writeFile(folder + QStringLiteral("/V_2.07.01.deb.sha256"), "digest") &&
               writeFile(folder + QStringLiteral("/V_2.07.01.deb.part"), "half an installer") &&
               writeFile(folder + QStringLiteral("/V_2.07.01.deb.unverified.part"), "half an installer") &&
               writeFile(folder + QStringLiteral("/AppDataUpdate_V_2.07.01.part"), "a stray file") &&
               writeFile(folder + QStringLiteral("/AppDataUpdate_V_2.07.02/a.png"), "another version") &&
               writeFile(outside + QStringLiteral("/keep/secret.txt"), "outside") &&
               QFile::link(outside + QStringLiteral("/keep"), package + QStringLiteral("/translation")) &&
               QFile::link(outside + QStringLiteral("/keep/secret.txt"),
                           package + QStringLiteral("/secret.txt"));
    }

    bool untouchedAround() const
    {
        QFile secret(outside + QStringLiteral("/keep/secret.txt"));
        return secret.open(QIODevice::ReadOnly) && secret.readAll() == "outside" &&
               QFileInfo::exists(folder + QStringLiteral("/AppDataUpdate_V_2.07.02/a.png"));
    }
};
} // namespace

// What the program tells at start about updates: the updater's failure hand-off, with the refused
// download removed so the next attempt starts afresh, and a journal that could not be rolled back, told
// once.
class TestUpdateStartNotice : public QObject
{
    Q_OBJECT
private slots:
    void aFailedInstallIsToldAndItsDownloadRemoved_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unverified") << "unverified"
                                    << "security check";
        QTest::newRow("failed") << "failed"
                                << "could not be written";
        QTest::newRow("not authorised") << "not-authorised"
                                        << "authorisation";
        QTest::newRow("damaged") << "damaged"
                                 << "Reinstall the program";
        QTest::newRow("not ended") << "not-ended"
                                   << "still running a minute after";
    }
    void aFailedInstallIsToldAndItsDownloadRemoved()
    {
        QFETCH(QString, token);
        QFETCH(QString, reason);
        Downloads downloads;
        QVERIFY(downloads.create());
        const DUpdateStartNotice notice(downloads.folder, downloads.root + QStringLiteral("/user.ini"));
        const QString text =
            notice.takeFailedInstall({DUpgradeOutcome::failedArgument(), QStringLiteral("V_2.07.01"), token});
        QVERIFY2(text.contains(QLatin1String("V_2.07.01")) && text.contains(reason), qPrintable(text));
        // The download goes with every companion, nothing of it is left to vouch for the next one.
        QCOMPARE(QDir(downloads.folder)
                     .entryList({QStringLiteral("*V_2.07.01*")}, QDir::AllEntries | QDir::System | QDir::Hidden),
                 QStringList());
        QVERIFY(downloads.untouchedAround());
    }

    // Only the updater's fixed words pass: nothing else is shown, and nothing is removed by it.
    void otherArgumentsTellNothingAndRemoveNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList();
        QTest::newRow("success") << QStringList{"UpgradeAppOK", "V_2.07.01"};
        QTest::newRow("free text as the reason")
            << QStringList{"UpgradeAppFailed", "V_2.07.01", "<b>Your PC is at risk</b>"};
        QTest::newRow("no reason") << QStringList{"UpgradeAppFailed", "V_2.07.01"};
        QTest::newRow("a path as the version") << QStringList{"UpgradeAppFailed", "../../outside", "failed"};
        QTest::newRow("a version with a line feed")
            << QStringList{"UpgradeAppFailed", "V_2.07.01\n", "failed"};
        QTest::newRow("one argument more") << QStringList{"UpgradeAppFailed", "V_2.07.01", "failed", "x"};
    }
    void otherArgumentsTellNothingAndRemoveNothing()
    {
        QFETCH(QStringList, arguments);
        Downloads downloads;
        QVERIFY(downloads.create());
        const DUpdateStartNotice notice(downloads.folder, downloads.root + QStringLiteral("/user.ini"));
        QCOMPARE(notice.takeFailedInstall(arguments), QString());
        QVERIFY(QFileInfo::exists(downloads.folder +
                                  QStringLiteral("/AppDataUpdate_V_2.07.01/images/planted.png")));
        QVERIFY(QFileInfo::exists(downloads.folder + QStringLiteral("/V_2.07.01.deb")));
        QVERIFY(downloads.untouchedAround());
    }

    // A package folder that is itself a link goes as a link; where it points stays.
    void aLinkedPackageFolderIsRemovedAsALink()
    {
        Downloads downloads;
        QVERIFY(downloads.create());
        const QString package = downloads.folder + QStringLiteral("/AppDataUpdate_V_2.07.03");
        QVERIFY(QFile::link(downloads.outside + QStringLiteral("/keep"), package));
        QVERIFY(DUpdateDownloads::discardPackage(downloads.folder, QStringLiteral("V_2.07.03")));
        QVERIFY(!exists(package));
        QVERIFY(downloads.untouchedAround());
    }

    // The user can do nothing about it from inside the program: told once per damaged journal, and again
    // only for another one after a repair.
    void aJournalThatCannotBeRolledBackIsToldOnce()
    {
        const QString root = tovrel::test::makeScratchDir(QStringLiteral("journal"));
        const QString data = root + QStringLiteral("/data");
        const QString journal = data + QLatin1Char('/') + DUpdateJournal::fileName();
        QVERIFY(writeFile(journal, "R ../outside/secret.txt\n"));
        const DUpdateStartNotice notice(root + QStringLiteral("/downloads"),
                                        root + QStringLiteral("/user.ini"));
        const auto start = [&] {
            return notice.takeDamagedJournal(data, DUpdateJournal::repairAtStart(data));
        };

        QCOMPARE(start(), DUpdateStartNotice::damagedJournalText());
        QCOMPARE(start(), QString());
        QCOMPARE(start(), QString());
        // Another damage is another journal.
        QVERIFY(writeFile(journal, "X a.qm\n"));
        QCOMPARE(start(), DUpdateStartNotice::damagedJournalText());
        QCOMPARE(start(), QString());
        // Repaired (the program reinstalled), then damaged the same way again: told again.
        QVERIFY(QFile::remove(journal));
        QCOMPARE(start(), QString());
        QVERIFY(writeFile(journal, "X a.qm\n"));
        QCOMPARE(start(), DUpdateStartNotice::damagedJournalText());
    }
};

TOVREL_TEST_MAIN(TestUpdateStartNotice)
#include "tst_updatestartnotice.moc"
