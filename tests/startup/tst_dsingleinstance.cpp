#include "app/dsingleinstance.h"
#include "testenvironment.h"
#include "testmain.h"
#include "timefactor.h"
#include "wait.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <future>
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

// A socket bound at `path`: listening, as the socket of an instance that is stopped (SIGSTOP, a debugger):
// the kernel takes connections and what they write, and nobody reads or answers; or not listening, as a
// killed instance leaves it. The descriptor is returned (-1 on failure); close it to end the listening.
int bindSocket(const QString &path, bool listening)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    if (fd < 0 || static_cast<size_t>(encoded.size()) >= sizeof address.sun_path)
        return -1;
    qstrncpy(address.sun_path, encoded.constData(), sizeof address.sun_path);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        (listening && ::listen(fd, 8) != 0) || !QFileInfo::exists(path)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A socket file with nobody listening, as a killed instance leaves it.
bool leaveDeadSocket(const QString &path)
{
    const int fd = bindSocket(path, false);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Hands a start over from another thread while this one runs the event loop, where the running instance
// answers; how long it took is put in `elapsedMs`.
DSingleInstance::Handover handOver(DSingleInstance &later, int reachMs, int answerMs, qint64 *elapsedMs)
{
    QElapsedTimer timer;
    timer.start();
    auto result = std::async(std::launch::async, [&] {
        return later.sendToRunningInstance(QStringLiteral("anything"), reachMs, answerMs);
    });
    // The call is bounded itself: the wait only keeps the event loop running until it returns.
    tovrel::test::waitUntil(
        [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        reachMs + answerMs);
    *elapsedMs = timer.elapsed();
    return result.get();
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
        QCOMPARE(instance.sendToRunningInstance(QString(), 5000, 5000), DSingleInstance::Unreached);
        QVERIFY(!limit.hasExpired());
        QVERIFY(!QFileInfo::exists(QLatin1Char('/') + key + QStringLiteral(".lock")));
        QVERIFY(!QFileInfo::exists(QLatin1Char('/') + server));
    }

    // What a later start meets at the socket: the running instance, which answers; a stopped one, whose
    // socket the kernel still connects and fills; the socket file a killed one left; nothing at all.
    void laterStartIsAnsweredOnlyByARunningInstance_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<int>("handover");
        QTest::newRow("running") << "running" << int(DSingleInstance::Answered);
        QTest::newRow("stopped") << "stopped" << int(DSingleInstance::Unanswered);
        QTest::newRow("killed") << "killed" << int(DSingleInstance::Unreached);
        QTest::newRow("none") << "none" << int(DSingleInstance::Unreached);
    }

    void laterStartIsAnsweredOnlyByARunningInstance()
    {
        QFETCH(QString, peer);
        QFETCH(int, handover);
        constexpr int kReachMs = 300;
        constexpr int kAnswerMs = 1500;
        const QString server = uniqueName("server");
        DSingleInstance running(uniqueName("key"), server);
        QSignalSpy activated(&running, &DSingleInstance::activationRequested);
        int stopped = -1;
        const auto closeStopped = qScopeGuard([&stopped] {
            if (stopped >= 0)
                ::close(stopped);
        });
        if (peer == QLatin1String("running"))
            QVERIFY(running.listen());
        else if (peer == QLatin1String("stopped"))
            QVERIFY((stopped = bindSocket(running.serverPath(), true)) >= 0);
        else if (peer == QLatin1String("killed"))
            QVERIFY(leaveDeadSocket(running.serverPath()));

        DSingleInstance later(uniqueName("key"), server);
        qint64 elapsedMs = 0;
        QCOMPARE(int(handOver(later, kReachMs, kAnswerMs, &elapsedMs)), handover);
        QCOMPARE(activated.count(), handover == DSingleInstance::Answered ? 1 : 0);
        // A peer that does not answer is waited for to the end of the bound, and no longer.
        if (handover == DSingleInstance::Unanswered)
            QVERIFY2(elapsedMs >= kAnswerMs, qPrintable(QString::number(elapsedMs)));
        QVERIFY2(elapsedMs < tovrel::test::scaledMs(5000), qPrintable(QString::number(elapsedMs)));
        if (peer == QLatin1String("running"))
            QCOMPARE(QFileInfo(running.serverPath()).permissions() & (QFile::ReadOther | QFile::WriteOther),
                     QFileDevice::Permissions());
    }

    void socketOfADeadRunIsReplaced()
    {
        DSingleInstance instance(uniqueName("key"), uniqueName("server"));
        QVERIFY(leaveDeadSocket(instance.serverPath()));
        QVERIFY(instance.listen());
        QSignalSpy activated(&instance, &DSingleInstance::activationRequested);
        DSingleInstance later(uniqueName("key"), QFileInfo(instance.serverPath()).fileName());
        qint64 elapsedMs = 0;
        QCOMPARE(handOver(later, 5000, 5000, &elapsedMs), DSingleInstance::Answered);
        QCOMPARE(activated.count(), 1);
    }
};

TOVREL_TEST_MAIN(TestDSingleInstance)
#include "tst_dsingleinstance.moc"
