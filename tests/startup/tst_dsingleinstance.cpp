#include "app/dsingleinstance.h"
#include "testmain.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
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
    }

    void lockThatCannotBeMadeIsReportedApart()
    {
        DSingleInstance nowhere(QStringLiteral("no-such-folder/") + uniqueName("key"), uniqueName("server"));
        QCOMPARE(nowhere.tryLock(), DSingleInstance::Unavailable);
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
