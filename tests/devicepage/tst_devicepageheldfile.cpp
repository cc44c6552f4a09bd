#include "devicepagefixture.h"
#include "fulldisk.h"
#include "keyvaluesacts.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/ddevicedatafolder.h"
#include "ui/mainwidget/devicePage/dunstoredanswers.h"
#include "wait.h"

#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The keyboard's file of held changes as the user may leave it: a named pipe, a link to one, a link to a
// file elsewhere, a folder, a link to a device, or entries that no user could have made. The keyboard opens
// as ever (the read never waits), nothing of it reaches page, store or keyboard, nothing is written through
// a link, the thing is left as it was, and the user is told.
using namespace keyvalues;

namespace {
// A read that waits on the pipe is freed after this, by a writer that comes and goes, and fails the case.
constexpr int kBlockedAfterMs = 5000;

// The user nobody: a file given to it belongs to another user.
constexpr uid_t kAnotherUser = 65534;

enum class Thing { Pipe, LinkToPipe, LinkToAnotherUsersFile, Folder, DeviceLink, OutOfRange, UnknownSwitchType };

mode_t typeAt(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

QByteArray contents(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Frees a reader that waits on `pipe` once the bound has passed, and tells whether it had to.
class PipeWatch
{
public:
    explicit PipeWatch(const QString &pipe)
        : m_pipe(QFile::encodeName(pipe))
    {
        if (m_pipe.isEmpty())
            return;
        m_thread = std::thread([this] {
            QDeadlineTimer bound(kBlockedAfterMs);
            while (!m_stop && !bound.hasExpired())
                QThread::msleep(5);
            while (!m_stop) {
                const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_freed = true;
                    ::close(fd);
                }
                QThread::msleep(5);
            }
        });
    }
    ~PipeWatch() { stop(); }
    // Whether a reader waited on the pipe past the bound.
    bool stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_freed;
    }

private:
    QByteArray m_pipe;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_freed{false};
    std::thread m_thread;
};

// An entry of the file for `keyCode` with `fields` beside its place and code.
QByteArray entry(int keyCode, const QByteArray &fields)
{
    const int cell = cellOf(keyCode);
    return QStringLiteral("{\"row\": %1, \"column\": %2, \"keyCode\": %3, %4}")
        .arg(cell / p::kColumns)
        .arg(cell % p::kColumns)
        .arg(keyCode)
        .arg(QString::fromLatin1(fields))
        .toLatin1();
}

QByteArray heldFile(const QList<QByteArray> &entries)
{
    QByteArray keys;
    for (const QByteArray &e : entries)
        keys += (keys.isEmpty() ? "" : ", ") + e;
    return "{\"format\": 1, \"keys\": [" + keys + "]}";
}
} // namespace

class TestDevicePageHeldFile : public QObject
{
    Q_OBJECT
private slots:
    void theFileOfHeldChangesIsReadSafely_data()
    {
        QTest::addColumn<int>("thing");
        QTest::newRow("a named pipe") << int(Thing::Pipe);
        QTest::newRow("a link to a named pipe") << int(Thing::LinkToPipe);
        QTest::newRow("a link to a file of another user") << int(Thing::LinkToAnotherUsersFile);
        QTest::newRow("a folder") << int(Thing::Folder);
        QTest::newRow("a link to a device") << int(Thing::DeviceLink);
        QTest::newRow("entries out of range") << int(Thing::OutOfRange);
        QTest::newRow("a switch type the model does not have") << int(Thing::UnknownSwitchType);
    }

    void theFileOfHeldChangesIsReadSafely()
    {
        QFETCH(int, thing);
        const Thing what = Thing(thing);
        const QString tag = QStringLiteral("HeldFile%1").arg(thing);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, tag);
        QVERIFY(keyboard);
        fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        const QString held = DDeviceDataFolder::serialFolder(DDataManager::instance()->getUserConfigPath(),
                                                             QStringLiteral("TK75HE"),
                                                             DevicePageFixture::serialFor(tag)) +
                             QStringLiteral("/HeldKeyChanges.json");
        // What a user could have held: Esc's travel raised, F1's switch type changed.
        const QByteArray valid = heldFile({entry(kEsc, "\"trigger\": [{\"press\": 200, \"release\": 200}]"),
                                           entry(kF1, "\"switchType\": 2")});
        // Entries no user could have made, and a switch type TK75HE does not have.
        const QByteArray outOfRange =
            heldFile({"{\"row\": 99, \"column\": 0, \"keyCode\": 41, \"switchType\": 2}",
                      entry(kEsc, "\"switchType\": 999"), entry(kF1, "\"deadZoneTop\": 100000"),
                      entry(kQ, "\"trigger\": [{\"press\": -4}]")});
        const QByteArray unknownType = heldFile({entry(kEsc, "\"switchType\": 200")});
        fixture.closePage();

        const QString outside = tovrel::test::makeScratchDir(QStringLiteral("outside") + tag);
        QString target = held;
        QString pipe;
        switch (what) {
        case Thing::Pipe:
            pipe = held;
            QVERIFY(::mkfifo(QFile::encodeName(held).constData(), 0600) == 0);
            break;
        case Thing::LinkToPipe:
            pipe = target = outside + QStringLiteral("/pipe");
            QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
            QVERIFY(QFile::link(pipe, held));
            break;
        case Thing::LinkToAnotherUsersFile: {
            // A link the user made is followed only to what the user owns.
            target = outside + QStringLiteral("/HeldKeyChanges.json");
            QFile out(target);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(valid) == valid.size());
            out.close();
            if (::chown(QFile::encodeName(target).constData(), kAnotherUser, kAnotherUser) != 0)
                QSKIP("files cannot be given to another user here");
            QVERIFY(QFile::link(target, held));
            break;
        }
        case Thing::Folder:
            QVERIFY(QDir().mkpath(held));
            break;
        case Thing::DeviceLink:
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), held));
            break;
        case Thing::OutOfRange:
        case Thing::UnknownSwitchType: {
            const QByteArray bytes = what == Thing::OutOfRange ? outOfRange : unknownType;
            QFile file(held);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
            break;
        }
        }
        const mode_t before = typeAt(held);
        const QByteArray outsideBefore = contents(target);
        const QJsonObject stateBefore = keyboard->dumpState();
        if (what == Thing::OutOfRange)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("Held key changes: 4 entries of .*HeldKeyChanges\\.json "
                                                                   "name no key of the keyboard or values out of range")));
        if (what == Thing::UnknownSwitchType)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("Held key changes: the switch types kept for 1 keys "
                                                                   "are not types this keyboard has \\(cell \\d+ type 200\\)")));

        PipeWatch watch(pipe);
        DDevicePage *page = fixture.startPage();
        const bool opened = openedSlowly(fixture, keyboard);
        QVERIFY2(!watch.stop(), "the page waited on the pipe");
        QVERIFY(opened);

        // Page, store and keyboard agree key by key, and the keyboard holds what it held.
        const QStringList lines = settledDisagreements(keyboard, 1);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
        const QJsonObject stateAfter = keyboard->dumpState();
        for (const char *table : {"triggers", "switchTypes", "deadZones"})
            QVERIFY2(stateAfter.value(QLatin1String(table)) == stateBefore.value(QLatin1String(table)),
                     qPrintable(QStringLiteral("the keyboard's %1 changed").arg(QLatin1String(table))));
        QCOMPARE(keyboard->protocolErrors(), 0);

        switch (what) {
        case Thing::OutOfRange:
            // Nothing of it is held: the file is gone.
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(held), kReadMs);
            break;
        case Thing::UnknownSwitchType:
            QTRY_COMPARE_WITH_TIMEOUT(page->lastNoticeText(),
                                      QStringLiteral("A switch type kept for a key is not one this keyboard has: "
                                                     "the key keeps its own"),
                                      kReadMs);
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(held), kReadMs);
            break;
        default:
            // Left as it was, nothing written through, and told.
            QCOMPARE(typeAt(held), before);
            QCOMPARE(contents(target), outsideBefore);
            QTRY_VERIFY_WITH_TIMEOUT(page->lastNoticeText().contains(held), kReadMs);
            QVERIFY2(page->lastNoticeText().contains(what == Thing::LinkToAnotherUsersFile
                                                         ? QStringLiteral("belongs to another user")
                                                         : QStringLiteral("is not an ordinary file")),
                     qPrintable(page->lastNoticeText()));
            break;
        }
    }

    // The keyboard's values told while the store refused every write (a full disk here; a read-only data
    // folder alike) are stored once it takes them again. The store held the old values for good before.
    void answersTheStoreRefusedAreStoredOnceItTakesThem()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("Unstored"));
        QVERIFY(keyboard);
        fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(settledDisagreements(keyboard, 1).isEmpty());
        const QByteArray store = relaytest::triggerStore();
        fixture.closePage();
        // Since then the store lost the keyboard's values of the profile.
        QVERIFY(CTovrelXML_AxisTriggerData_CleanNode(store.constData(), "1"));
        const auto storedKeys = [&store] {
            std::list<axisTriggerKeyData> records;
            CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(store.constData(), "1", &records);
            return int(records.size());
        };
        QCOMPARE(storedKeys(), 0);
        {
            tovrel::test::FullDisk full;
            QVERIFY(full.limited());
            fixture.startPage();
            QVERIFY(openedSlowly(fixture, keyboard));
            // Every key shows what the keyboard told; the store took none of it.
            QStringList lines;
            QVERIFY2(tovrel::test::waitUntil(
                         [&] {
                             int unknown = 0;
                             lines = disagreements(keyboard, 1, &unknown);
                             return unknown == 0 && !lines.isEmpty() &&
                                    lines.filter(QStringLiteral(": store ")).size() == lines.size();
                         },
                         kReadMs),
                     qPrintable(lines.mid(0, 8).join(QStringLiteral("; "))));
            QCOMPARE(storedKeys(), 0);
        }
        const QStringList lines = settledDisagreements(keyboard, 1, 2 * DUnstoredAnswers::LastTryMs + kReadMs);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 8).join(QStringLiteral("; "))));
        QVERIFY(storedKeys() > 0);
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageHeldFile)
#include "tst_devicepageheldfile.moc"
