#include "app/ddatafileopen.h"
#include "app/ddatamanager.h"
#include "app/dlogfile.h"
#include "app/dsettingsfile.h"
#include "testenvironment.h"
#include "testmain.h"
#include "tovreldatafile.h"
#include "tovrellogsink.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/dheldchoicefile.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "update/dverifieddownload.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSettings>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Every file the program keeps in the user's data folder, read and written by the program's own code, with
// something else than a regular file of the folder in its place: a named pipe, a link to one, a link to a
// file outside the folder, a folder, a link to a device, a folder on the way that is a link out. No read or
// write waits, none goes through a link, the thing is left as it was, and the refusal is logged and handed
// to the page that tells the user.
namespace {
// A read that waits on a pipe is freed after this (by opening the pipe for writing) and fails the case.
constexpr int kBlockedAfterMs = 3000;

enum class Thing { Pipe, LinkToPipe, LinkOut, Folder, DeviceLink, LinkedFolderOnTheWay };

QStringList &logLines()
{
    static QStringList lines;
    return lines;
}

QMutex &logLock()
{
    static QMutex lock;
    return lock;
}

void keepLine(const char *origin, const char *line)
{
    QMutexLocker locker(&logLock());
    logLines() << QStringLiteral("%1: %2").arg(QLatin1String(origin), QString::fromUtf8(line));
}

mode_t typeAt(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// The bytes of a regular file (a pipe is not opened: the test itself would wait on it).
QByteArray contents(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One stored file of the program: where it lies, what a valid one holds (made by its own write where this
// is empty), and the program's own read and write of it (true when the read found what the write stores /
// the write was done).
struct StoredFile
{
    QString path;
    QByteArray valid;
    std::function<bool(const QString &)> read;
    std::function<bool(const QString &)> write;
};

QString serialFolder(const QString &tag)
{
    return DDataManager::instance()->getUserConfigPath() + QStringLiteral("/TK75HE/") +
           QStringLiteral("%1").arg(tag, 32, QLatin1Char('0'));
}

StoredFile storedFile(const QString &name, const QString &serial)
{
    DDataManager *hub = DDataManager::instance();
    const QString keyboard = serialFolder(serial);
    const auto path = [](const QString &p) { return QFile::encodeName(p); };
    if (name == QLatin1String("settings"))
        return {hub->getUserConfigFile(), "[Settings]\nLanguage=3\n",
                [](const QString &p) {
                    return QSettings(DSettingsFile::pathFor(p), QSettings::IniFormat).contains(
                        QStringLiteral("Settings/Language"));
                },
                [](const QString &p) {
                    QSettings settings(DSettingsFile::pathFor(p), QSettings::IniFormat);
                    settings.setValue(QStringLiteral("Settings/Language"), 5);
                    settings.sync();
                    return settings.status() == QSettings::NoError;
                }};
    if (name == QLatin1String("macro store"))
        return {hub->getUserConfigPath() + QStringLiteral("/appMacro.xml"), {},
                [path](const QString &p) {
                    std::vector<macroNodeInfo> macros;
                    return CTovrelXML_SelectMacroAllNodes(path(p).constData(), &macros) && !macros.empty();
                },
                [path](const QString &p) {
                    return CTovrelXML_CreateMacroXmlParentNode(path(p).constData(), "1", "Macro");
                }};
    if (name == QLatin1String("advanced-key store"))
        return {hub->getUserConfigPath() + QStringLiteral("/SeniorKeyConfig.xml"), {},
                [path](const QString &p) {
                    std::list<seniorKeyInfoItem> items;
                    return CTovrelXML_SeniorKey_SelectAllInfoItem(path(p).constData(), &items) && !items.empty();
                },
                [path](const QString &p) {
                    seniorKeyInfoItem item{};
                    item.id = 1;
                    item.type = 3;
                    return CTovrelXML_SeniorKey_AddInfoItem(path(p).constData(), 3, item);
                }};
    if (name == QLatin1String("profiles"))
        return {keyboard + QStringLiteral("/GamePadDisable/appProfile_Default.xml"), {},
                [path](const QString &p) { return CTovrelXML_GetCreateXMLFileProfileIndex(path(p).constData()) == 4; },
                [path](const QString &p) { return CTovrelXML_ModifyXMLFileProfileIndex(path(p).constData(), 4); }};
    if (name == QLatin1String("trigger store"))
        return {keyboard + QStringLiteral("/MagneticAxisTriggerData.xml"), {},
                [path](const QString &p) {
                    std::list<axisTriggerKeyData> keys;
                    return CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(path(p).constData(), "1", &keys);
                },
                [path](const QString &p) {
                    return CTovrelXML_AxisTriggerData_CreateXmlParentNode(path(p).constData(), "1", "Profile1");
                }};
    if (name == QLatin1String("SnapTap store"))
        return {keyboard + QStringLiteral("/SnapTapConfig.xml"), {},
                [path](const QString &p) {
                    std::list<snapTapNodeInfo> pairs;
                    return CTovrelXML_SnapTap_SelectAllNodes(path(p).constData(), &pairs) && !pairs.empty();
                },
                [path](const QString &p) {
                    snapTapNodeInfo pair{};
                    pair.id = 1;
                    pair.key1Code = 4;
                    pair.key2Code = 7;
                    return CTovrelXML_SnapTap_CreateNode(path(p).constData(), pair);
                }};
    if (name == QLatin1String("held changes")) {
        DHeldKeyChanges::KeyCodes codes{};
        codes[1] = 41; // Esc at row 0, column 1
        return {keyboard + QStringLiteral("/HeldKeyChanges.json"),
                "{\"format\": 1, \"keys\": [{\"row\": 0, \"column\": 1, \"keyCode\": 41, \"switchType\": 2}]}",
                [codes](const QString &p) { return bool(DHeldChoiceFile::read(p, codes, 1).tables[1].switchType); },
                [codes](const QString &p) {
                    DHeldKeyChanges::Kept kept;
                    kept.tables[1].switchType = 3;
                    return DHeldChoiceFile::write(p, kept, codes);
                }};
    }
    if (name == QLatin1String("log"))
        return {DLogFile::logFilePath(DLogFile::now().date()), "an old line\r\n",
                [](const QString &p) {
                    QFile file;
                    return DDataFileOpen::forReading(file, p) && file.size() > 0;
                },
                [](const QString &p) {
                    const qint64 before = QFileInfo(p).size();
                    DLogFile::messageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("a new line"));
                    return QFileInfo(p).isFile() && QFileInfo(p).size() > before;
                }};
    // A downloaded firmware image, read as the signature check reads it and written as a transfer writes it.
    return {hub->getDownloadDirPath() + QStringLiteral("/TK75HE.bin"), QByteArray(64, 'F'),
            [](const QString &p) { return !DVerifiedDownload::fileDigest(p).isEmpty(); },
            [](const QString &p) {
                QFile file;
                return DDataFileOpen::forWriting(file, p) && file.write("image") == 5;
            }};
}

const char *const kFiles[] = {"settings",      "macro store",  "advanced-key store", "profiles", "trigger store",
                              "SnapTap store", "held changes", "log",                "download"};

// Runs `act` on a thread of its own; one that waits on a pipe is freed after a bound, and reported.
bool endsByItself(const std::function<void()> &act, const QStringList &pipes)
{
    std::atomic<bool> done{false};
    std::thread worker([&] {
        act();
        done = true;
    });
    QDeadlineTimer bound(kBlockedAfterMs);
    while (!done && !bound.hasExpired())
        QThread::msleep(5);
    const bool byItself = done;
    while (!done) {
        // A writer that comes and goes ends the open and the read that wait.
        for (const QString &pipe : pipes) {
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        QThread::msleep(5);
    }
    worker.join();
    return byItself;
}
} // namespace

class TestDataFolderFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DDataManager::instance();
        tovrel::setLogSink(&keepLine);
    }

    void somethingElseInAFilesPlaceIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("thing");
        const struct
        {
            const char *name;
            Thing thing;
        } things[] = {{"a named pipe", Thing::Pipe},
                      {"a link to a named pipe", Thing::LinkToPipe},
                      {"a link out of the folder", Thing::LinkOut},
                      {"a folder", Thing::Folder},
                      {"a link to a device", Thing::DeviceLink},
                      {"its folder a link out", Thing::LinkedFolderOnTheWay}};
        for (const char *file : kFiles) {
            for (const auto &t : things) {
                // The downloads folder is a data folder itself, which may be reached through a link.
                if (t.thing == Thing::LinkedFolderOnTheWay && qstrcmp(file, "download") == 0)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(file), QLatin1String(t.name))))
                    << QString::fromLatin1(file) << int(t.thing);
            }
        }
    }

    void somethingElseInAFilesPlaceIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(int, thing);
        const Thing what = Thing(thing);
        static int round = 0;
        const QString tag = QString::number(++round);
        StoredFile stored = storedFile(file, tag);
        const QString place = stored.path;
        if (stored.valid.isEmpty()) {
            // What the program stores, made by its own write in a file outside the data folder.
            const QString premise = tovrel::test::makeScratchDir(QStringLiteral("premise") + tag) +
                                    QLatin1Char('/') + QFileInfo(place).fileName();
            QVERIFY(stored.write(premise));
            QVERIFY2(stored.read(premise), "the read does not find what the write stored");
            stored.valid = contents(premise);
        }
        const QString outside = tovrel::test::makeScratchDir(QStringLiteral("outside") + tag);
        // The file's own folder, or the folder on the way that is a link to `outside`.
        const QString folder = QFileInfo(place).path();
        // A case that failed may have left a link for a folder.
        for (const QString &way : {QFileInfo(folder).path(), folder}) {
            if (typeAt(way) == S_IFLNK)
                QFile::remove(way);
        }
        QString target = place;
        QString linkedFolder;
        if (what == Thing::LinkedFolderOnTheWay) {
            linkedFolder = folder;
            QDir().mkpath(QFileInfo(folder).path());
            QFile::remove(folder);
            QDir(folder).removeRecursively();
            QVERIFY(QFile::link(outside, folder));
            target = outside + QLatin1Char('/') + QFileInfo(place).fileName();
        } else {
            QDir().mkpath(folder);
            QFile::remove(place);
            QDir(place).removeRecursively();
        }
        QStringList pipes;
        switch (what) {
        case Thing::Pipe:
            QVERIFY(::mkfifo(QFile::encodeName(place).constData(), 0600) == 0);
            pipes << place;
            break;
        case Thing::LinkToPipe:
            target = outside + QStringLiteral("/pipe");
            QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
            QVERIFY(QFile::link(target, place));
            pipes << target;
            break;
        case Thing::LinkOut:
        case Thing::LinkedFolderOnTheWay: {
            if (what == Thing::LinkOut)
                target = outside + QStringLiteral("/elsewhere");
            QFile out(target);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(stored.valid) == stored.valid.size());
            out.close();
            if (what == Thing::LinkOut)
                QVERIFY(QFile::link(target, place));
            break;
        }
        case Thing::Folder:
            QVERIFY(QDir().mkpath(place));
            break;
        case Thing::DeviceLink:
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), place));
            break;
        }
        const mode_t before = typeAt(place);
        const QByteArray outsideBefore = contents(target);
        DDataManager::instance()->takeRefusedDataFiles();
        {
            QMutexLocker locker(&logLock());
            logLines().clear();
        }

        bool found = true;
        bool written = true;
        QString saveMessage;
        QVERIFY2(endsByItself([&] { found = stored.read(place); }, pipes), "the read waited on the pipe");
        QVERIFY2(endsByItself(
                     [&] {
                         written = stored.write(place);
                         // The store's error belongs to the thread that wrote.
                         saveMessage = DStoreSaveFailure::lastMessage();
                     },
                     pipes),
                 "the write waited on the pipe");
        QVERIFY2(!found, "the read went through to what is in the file's place");
        QVERIFY2(!written, "the write was done");

        // Left as it was, and nothing written through a link.
        QCOMPARE(typeAt(place), before);
        if (what == Thing::LinkedFolderOnTheWay)
            QCOMPARE(typeAt(linkedFolder), mode_t(S_IFLNK));
        QCOMPARE(contents(target), outsideBefore);
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
                 what == Thing::Pipe || what == Thing::Folder || what == Thing::DeviceLink ? 0 : 1);
        const QString refused = what == Thing::LinkedFolderOnTheWay ? linkedFolder : place;
        // Told: in the log (the log file's own refusal goes to the standard error) and to the page.
        if (file != QLatin1String("log")) {
            QMutexLocker locker(&logLock());
            QVERIFY2(logLines().filter(refused + QStringLiteral(" is ")).size() == 1,
                     qPrintable(logLines().join(QLatin1Char('\n'))));
            QVERIFY2(DDataManager::instance()->takeRefusedDataFiles().contains(refused),
                     "the user was not told of the file");
        }
        // A store whose file was refused says why a setting was not saved.
        if (file.endsWith(QLatin1String("store")) || file == QLatin1String("profiles"))
            QCOMPARE(saveMessage, QStringLiteral("The setting was not saved: its file is not an ordinary file"));

        // Once a regular file is back in its place, it is read as ever.
        if (what == Thing::LinkedFolderOnTheWay) {
            QVERIFY(QFile::remove(linkedFolder));
            QVERIFY(QDir().mkpath(linkedFolder));
        } else if (what == Thing::Folder) {
            QVERIFY(QDir(place).removeRecursively());
        } else {
            QVERIFY(QFile::remove(place));
        }
        QFile back(place);
        QVERIFY(back.open(QIODevice::WriteOnly) && back.write(stored.valid) == stored.valid.size());
        back.close();
        QVERIFY(stored.read(place));
    }
};

TOVREL_TEST_MAIN(TestDataFolderFiles)
#include "tst_datafolderfiles.moc"
