#include "app/dsingleinstance.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
int g_next = 0;

// Names of their own for every case, so the cases never meet each other's lock or socket.
QString uniqueName(const char *stem)
{
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++g_next);
}

// A socket file with nobody listening, as a killed instance leaves it.
bool leaveDeadSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    if (fd < 0 || static_cast<size_t>(encoded.size()) >= sizeof address.sun_path)
        return false;
    qstrncpy(address.sun_path, encoded.constData(), sizeof address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}
} // namespace

class TestDSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void lockIsHeldOnce()
    {
        const QString key = uniqueName("key");
        DSingleInstance first(key, uniqueName("server"));
        DSingleInstance second(key, uniqueName("server"));
        QCOMPARE(first.tryLock(), DSingleInstance::Acquired);
        QCOMPARE(second.tryLock(), DSingleInstance::HeldElsewhere);
        // A later start names the copy that runs, for the user to stop it: its process and its program.
        QCOMPARE(second.holder(), QStringLiteral("process %1, %2")
                                      .arg(QCoreApplication::applicationPid())
                                      .arg(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()));
    }

    void lockThatCannotBeMadeIsReportedApart()
    {
        DSingleInstance nowhere(QStringLiteral("no-such-folder/") + uniqueName("key"), uniqueName("server"));
        QCOMPARE(nowhere.tryLock(), DSingleInstance::Unavailable);
    }

    // Without XDG_RUNTIME_DIR, when Qt's fallback folder (runtime-<user> in the temporary folder) is not one
    // it may use (here a file stands there; elsewhere someone else made it) Qt gives no runtime folder. Then
    // there is no lock and no socket: nothing is made at the root of the file system, where their names alone
    // would stand, and nobody is waited for.
    void withoutARuntimeFolderNothingIsMade()
    {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray temporary = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", runtime);
            temporary.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", temporary);
        });
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("temporary"));
        QFile taken(folder + QStringLiteral("/runtime-") + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(folder));
        const QString key = uniqueName("key");
        const QString server = uniqueName("server");
        DSingleInstance instance(key, server);
        QCOMPARE(instance.tryLock(), DSingleInstance::Unavailable);
        QVERIFY(!instance.listen());
        QDeadlineTimer limit(1000);
        QVERIFY(!instance.sendToRunningInstance(QString(), 5000));
        QVERIFY(!limit.hasExpired());
        QVERIFY(!QFileInfo::exists(QLatin1Char('/') + key + QStringLiteral(".lock")));
        QVERIFY(!QFileInfo::exists(QLatin1Char('/') + server));
    }

    void laterStartReachesTheInstance()
    {
        const QString server = uniqueName("server");
        DSingleInstance running(uniqueName("key"), server);
        QVERIFY(running.listen());
        QSignalSpy activated(&running, &DSingleInstance::activationRequested);
        DSingleInstance later(uniqueName("key"), server);
        QVERIFY(later.sendToRunningInstance(QStringLiteral("anything"), 5000));
        QVERIFY(activated.count() == 1 || activated.wait(5000));
        QCOMPARE(QFileInfo(running.serverPath()).permissions() & (QFile::ReadOther | QFile::WriteOther),
                 QFileDevice::Permissions());
    }

    void nobodyAnsweringGivesUpInTime()
    {
        DSingleInstance alone(uniqueName("key"), uniqueName("server"));
        QDeadlineTimer limit(5000);
        QVERIFY(!alone.sendToRunningInstance(QString(), 300));
        QVERIFY(!limit.hasExpired());
    }

    void socketOfADeadRunIsReplaced()
    {
        DSingleInstance instance(uniqueName("key"), uniqueName("server"));
        QVERIFY(leaveDeadSocket(instance.serverPath()));
        QVERIFY(instance.listen());
        QSignalSpy activated(&instance, &DSingleInstance::activationRequested);
        DSingleInstance later(uniqueName("key"), QFileInfo(instance.serverPath()).fileName());
        QVERIFY(later.sendToRunningInstance(QString(), 5000));
        QVERIFY(activated.count() == 1 || activated.wait(5000));
    }
};

TOVREL_TEST_MAIN(TestDSingleInstance)
#include "tst_dsingleinstance.moc"
