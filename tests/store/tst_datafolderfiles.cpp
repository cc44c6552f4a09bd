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
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <cstring>
#include <QScopeGuard>
#include <thread>
#include <unistd.h>

// Every file the program keeps in the user's data folder, read and written by the program's own code.
// With something else than a regular file of the user's in its place (a named pipe, a link to one, a
// folder, a link to a device, a socket, a link to a file or a folder of another user, a file far larger
// than any the program writes): no read or write waits, nothing is written through, the thing is left as it
// was, and the refusal is logged and handed to the page that tells the user with its reason. Kept as
// careful users keep them (the file, its keyboard's folder or all of UserConfig linked from a dotfiles or
// synced folder, relative or absolute links): read and written through the link, which stays a link.
namespace {
// A read that waits on a pipe is freed after this (by opening the pipe for writing) and fails the case.
constexpr int kBlockedAfterMs = 3000;

enum class Thing {
    Pipe,
    LinkToPipe,
    Folder,
    DeviceLink,
    Socket,
    LinkToAnotherUsersFile,
    AnotherUsersFolderOnTheWay,
    Oversized
};

// The user nobody: a file given to it belongs to another user.
constexpr uid_t kAnotherUser = 65534;
// A store far larger than any real one, made sparse: it takes no room on the disk.
constexpr off_t kHugeBytes = off_t(2) * 1024 * 1024 * 1024;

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

// The bytes of a regular file (a pipe is not opened: the test itself would wait on it; a huge file is
// told by its size).
QByteArray contents(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QByteArray();
    if (QFileInfo(path).size() > 64 * 1024 * 1024)
        return "a file of " + QByteArray::number(QFileInfo(path).size()) + " bytes";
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
// Makes a socket at `path`; bound from within its folder, as a whole path may be too long for a socket.
bool makeSocket(const QString &path)
{
    const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
    const bool made = fd >= 0 && here >= 0 && ::chdir(QFile::encodeName(QFileInfo(path).path()).constData()) == 0 &&
                      ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (here >= 0) {
        const int back = ::fchdir(here);
        Q_UNUSED(back)
        ::close(here);
    }
    if (fd >= 0)
        ::close(fd);
    return made;
}

bool giveToAnotherUser(const QString &path)
{
    return ::chown(QFile::encodeName(path).constData(), kAnotherUser, kAnotherUser) == 0;
}

// Removes what a case before may have left for a folder or a file.
void clear(const QString &path)
{
    if (typeAt(path) == S_IFDIR)
        QDir(path).removeRecursively();
    else if (typeAt(path) != 0)
        QFile::remove(path);
}

// What the link at `path` says, as it was made.
QString linkText(const QString &path)
{
    char text[4096];
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return size > 0 ? QFile::decodeName(QByteArray(text, int(size))) : QString();
}

// The way a user keeps a file of the data folder elsewhere.
enum class Linked { FileRelative, FileAbsolute, KeyboardFolder, UserConfig };

// The path of `name` in `from`'s folder written relative to it, as GNU Stow writes its links.
QString relativeTo(const QString &from, const QString &target)
{
    return QDir(QFileInfo(from).path()).relativeFilePath(target);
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
                      {"a folder", Thing::Folder},
                      {"a link to a device", Thing::DeviceLink},
                      {"a socket", Thing::Socket},
                      {"a link to a file of another user", Thing::LinkToAnotherUsersFile},
                      {"its folder a link to a folder of another user", Thing::AnotherUsersFolderOnTheWay},
                      {"a 2 GB sparse file", Thing::Oversized}};
        for (const char *file : kFiles) {
            for (const auto &t : things) {
                // The downloads folder is a data folder itself, which may be reached through any link.
                if (t.thing == Thing::AnotherUsersFolderOnTheWay && qstrcmp(file, "download") == 0)
                    continue;
                // The log is appended to and a download written from its start, never read whole.
                if (t.thing == Thing::Oversized && (qstrcmp(file, "log") == 0 || qstrcmp(file, "download") == 0))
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
        if (what == Thing::AnotherUsersFolderOnTheWay) {
            linkedFolder = folder;
            QDir().mkpath(QFileInfo(folder).path());
            clear(folder);
            QVERIFY(QFile::link(outside, folder));
            target = outside + QLatin1Char('/') + QFileInfo(place).fileName();
        } else {
            QDir().mkpath(folder);
            clear(place);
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
        case Thing::LinkToAnotherUsersFile:
        case Thing::AnotherUsersFolderOnTheWay: {
            if (what == Thing::LinkToAnotherUsersFile)
                target = outside + QStringLiteral("/elsewhere");
            QFile out(target);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(stored.valid) == stored.valid.size());
            out.close();
            if (!giveToAnotherUser(what == Thing::LinkToAnotherUsersFile ? target : outside))
                QSKIP("files cannot be given to another user here");
            if (what == Thing::LinkToAnotherUsersFile)
                QVERIFY(QFile::link(target, place));
            break;
        }
        case Thing::Folder:
            QVERIFY(QDir().mkpath(place));
            break;
        case Thing::DeviceLink:
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), place));
            break;
        case Thing::Socket:
            QVERIFY(makeSocket(place));
            break;
        case Thing::Oversized: {
            QFile huge(place);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.write(stored.valid) == stored.valid.size());
            huge.close();
            QVERIFY(::truncate(QFile::encodeName(place).constData(), kHugeBytes) == 0);
            break;
        }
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

        // Left as it was, not set aside, and nothing written through a link.
        QCOMPARE(typeAt(place), before);
        if (what == Thing::AnotherUsersFolderOnTheWay)
            QCOMPARE(typeAt(linkedFolder), mode_t(S_IFLNK));
        QCOMPARE(contents(target), outsideBefore);
        QCOMPARE(QDir(QFileInfo(target).path()).entryList({QFileInfo(target).fileName() + QStringLiteral(".*")},
                                                          QDir::AllEntries | QDir::System),
                 QStringList());
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
                 what == Thing::LinkToPipe || what == Thing::LinkToAnotherUsersFile ||
                         what == Thing::AnotherUsersFolderOnTheWay
                     ? 1
                     : 0);
        const QString refused = what == Thing::AnotherUsersFolderOnTheWay ? linkedFolder : place;
        const QString reason = what == Thing::Oversized ? QStringLiteral("a file larger than any the program writes")
                               : what == Thing::LinkToAnotherUsersFile || what == Thing::AnotherUsersFolderOnTheWay
                                   ? QStringLiteral("a file of another user")
                                   : QString();
        // Told: in the log (the log file's own refusal goes to the standard error) and to the page, with the
        // reason.
        if (file != QLatin1String("log")) {
            QMutexLocker locker(&logLock());
            QVERIFY2(logLines().filter(refused + QStringLiteral(" is ")).size() == 1,
                     qPrintable(logLines().join(QLatin1Char('\n'))));
            QVERIFY2(logLines().filter(refused + QStringLiteral(" is ")).constFirst().contains(reason),
                     qPrintable(logLines().join(QLatin1Char('\n'))));
            QList<int> kinds;
            const QStringList told = DDataManager::instance()->takeRefusedDataFiles(&kinds);
            QVERIFY2(told.contains(refused), "the user was not told of the file");
            using Kind = tovrel::sdk::DataFile::Kind;
            const Kind kind = Kind(kinds.value(told.indexOf(refused)));
            QCOMPARE(kind == Kind::Oversized, what == Thing::Oversized);
            QCOMPARE(kind == Kind::Foreign,
                     what == Thing::LinkToAnotherUsersFile || what == Thing::AnotherUsersFolderOnTheWay);
        }
        // A store whose file was refused says why a setting was not saved.
        if (file.endsWith(QLatin1String("store")) || file == QLatin1String("profiles"))
            QCOMPARE(saveMessage,
                     what == Thing::Oversized
                         ? QStringLiteral("The setting was not saved: its file is far larger than any the program "
                                          "writes")
                     : what == Thing::LinkToAnotherUsersFile || what == Thing::AnotherUsersFolderOnTheWay
                         ? QStringLiteral("The setting was not saved: its file belongs to another user")
                         : QStringLiteral("The setting was not saved: its file is not an ordinary file"));

        // Once a regular file is back in its place, it is read as ever.
        if (what == Thing::AnotherUsersFolderOnTheWay) {
            QVERIFY(QFile::remove(linkedFolder));
            QVERIFY(QDir().mkpath(linkedFolder));
        } else {
            clear(place);
        }
        QFile back(place);
        QVERIFY(back.open(QIODevice::WriteOnly) && back.write(stored.valid) == stored.valid.size());
        back.close();
        QVERIFY(stored.read(place));
    }

    // Each file of the data folder kept elsewhere by the user and linked back: read through the link,
    // written into the link's target (which the user removed: a new one is made there) and read back; the
    // link stays a link and nothing is left beside the target.
    void aLinkTheUserMadeIsFollowed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("linked");
        const struct
        {
            const char *name;
            Linked linked;
        } ways[] = {{"a relative link (GNU Stow)", Linked::FileRelative},
                    {"an absolute link", Linked::FileAbsolute},
                    {"the keyboard's folder linked", Linked::KeyboardFolder},
                    {"UserConfig linked", Linked::UserConfig}};
        for (const char *file : kFiles) {
            const StoredFile stored = storedFile(QString::fromLatin1(file), QStringLiteral("0"));
            const QString userConfig = DDataManager::instance()->getUserConfigPath() + QLatin1Char('/');
            for (const auto &way : ways) {
                if (way.linked == Linked::KeyboardFolder && !stored.path.startsWith(serialFolder(QStringLiteral("0"))))
                    continue;
                if (way.linked == Linked::UserConfig && !stored.path.startsWith(userConfig))
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(file), QLatin1String(way.name))))
                    << QString::fromLatin1(file) << int(way.linked);
            }
        }
    }

    void aLinkTheUserMadeIsFollowed()
    {
        QFETCH(QString, file);
        QFETCH(int, linked);
        const Linked way = Linked(linked);
        static int round = 0;
        const QString tag = QStringLiteral("L%1").arg(++round);
        StoredFile stored = storedFile(file, tag);
        const QString place = stored.path;
        if (stored.valid.isEmpty()) {
            const QString premise = tovrel::test::makeScratchDir(QStringLiteral("premise") + tag) +
                                    QLatin1Char('/') + QFileInfo(place).fileName();
            QVERIFY(stored.write(premise));
            stored.valid = contents(premise);
        }
        const QString dotfiles = tovrel::test::makeScratchDir(QStringLiteral("dotfiles") + tag);
        // The link, and the folder it leads to in the user's dotfiles or synced folder.
        QString link = place;
        QString target;
        if (way == Linked::FileRelative || way == Linked::FileAbsolute) {
            QDir().mkpath(QFileInfo(place).path());
            clear(place);
            target = dotfiles + QLatin1Char('/') + QFileInfo(place).fileName();
        } else {
            link = way == Linked::UserConfig ? DDataManager::instance()->getUserConfigPath() : serialFolder(tag);
            QDir().mkpath(QFileInfo(link).path());
            clear(link);
            target = dotfiles + place.mid(link.size());
            QDir().mkpath(QFileInfo(target).path());
        }
        {
            QFile out(target);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(stored.valid) == stored.valid.size());
        }
        const QString linkTarget = way == Linked::FileRelative ? relativeTo(link, target)
                                   : link == place              ? target
                                                                : dotfiles;
        QVERIFY(QFile::link(linkTarget, link));
        const auto restore = qScopeGuard([&] {
            // UserConfig is every case's: it is a folder again for the next one.
            if (way == Linked::UserConfig) {
                QFile::remove(link);
                QDir().mkpath(link);
            }
        });
        DDataManager::instance()->takeRefusedDataFiles();
        {
            QMutexLocker locker(&logLock());
            logLines().clear();
        }

        QVERIFY2(stored.read(place), "the file was not read through the link");
        // The user removed the file from the dotfiles folder: the program's change makes it there anew.
        QVERIFY(QFile::remove(target));
        QVERIFY2(stored.write(place), "the file was not written through the link");
        QCOMPARE(typeAt(link), mode_t(S_IFLNK));
        QCOMPARE(linkText(link), linkTarget);
        QCOMPARE(typeAt(target), mode_t(S_IFREG));
        QVERIFY2(stored.read(place), "what was written is not read back");
        // Nothing left beside the target (the settings object keeps its lock file beside the name it was given).
        QStringList beside = QDir(QFileInfo(target).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        beside.removeAll(QFileInfo(target).fileName() + QStringLiteral(".lock"));
        QVERIFY2(beside.contains(QFileInfo(target).fileName()), qPrintable(beside.join(QLatin1Char(' '))));
        for (const QString &name : beside)
            QVERIFY2(!name.startsWith(QFileInfo(target).fileName() + QLatin1Char('.')), qPrintable(name));
        // The user's own change in the dotfiles folder is what the program reads next.
        {
            QFile out(target);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(stored.valid) == stored.valid.size());
        }
        QVERIFY(stored.read(place));
        QCOMPARE(typeAt(link), mode_t(S_IFLNK));
        // A store that does not parse is set aside beside the target, and a fresh one takes the target's place.
        if (file.endsWith(QLatin1String("store")) || file == QLatin1String("profiles")) {
            {
                QFile out(target);
                QVERIFY(out.open(QIODevice::WriteOnly) && out.write("<not a store") > 0);
            }
            QVERIFY(!stored.read(place));
            QVERIFY(stored.write(place));
            QCOMPARE(typeAt(link), mode_t(S_IFLNK));
            QCOMPARE(typeAt(target + QStringLiteral(".corrupt")), mode_t(S_IFREG));
            QVERIFY(stored.read(place));
            QMutexLocker locker(&logLock());
            QVERIFY2(!logLines().filter(target + QStringLiteral(".corrupt")).isEmpty(),
                     qPrintable(logLines().join(QLatin1Char('\n'))));
            logLines().clear();
        }
        QVERIFY2(DDataManager::instance()->takeRefusedDataFiles().isEmpty(), "a file was refused");
        QMutexLocker locker(&logLock());
        QVERIFY2(logLines().filter(QStringLiteral("tovrel data")).isEmpty(), qPrintable(logLines().join(QLatin1Char('\n'))));
    }
};

TOVREL_TEST_MAIN(TestDataFolderFiles)
#include "tst_datafolderfiles.moc"
