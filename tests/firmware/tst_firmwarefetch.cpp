#include "testmain.h"
#include "ui/mainwidget/firmware/dfirmwarefetch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace {
// Bounds of failures only.
constexpr int kAnswerMs = 30000;
constexpr std::chrono::seconds kHeldAtMost{20};

// A server that holds each image until the test lets it go, as a silent one does until curl notices a
// cancel (about once a second, much later on a busy machine).
class HeldServer
{
public:
    DFirmwareCheck::Downloader downloader()
    {
        return [this](const QString &fileName, QByteArray *) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_asked.append(fileName);
            m_mostInside = std::max(m_mostInside, ++m_inside);
            m_changed.notify_all();
            m_changed.wait_for(lock, kHeldAtMost, [this] { return m_released; });
            --m_inside;
            m_changed.notify_all();
            return m_released;
        };
    }
    bool waitUntilAsked(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, kHeldAtMost, [&] { return m_asked.size() >= count; });
    }
    int inside() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_inside;
    }
    int mostInside() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mostInside;
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QStringList m_asked;
    int m_inside = 0;
    int m_mostInside = 0;
    bool m_released = false;
};
} // namespace

// A fetch cancelled while the server holds its transfer lets the window go on at once: the transfer ends
// on the fetch's thread, unwaited for, and never answers. The fetch started next waits for it there, not on
// the window's thread, so two transfers never write into the download folder at once.
class TestFirmwareFetch : public QObject
{
    Q_OBJECT
private slots:
    void aCancelWaitsForNoTransfer()
    {
        QTemporaryDir folder;
        HeldServer server;
        DFirmwareFetch fetch(folder.path());
        fetch.setDownloader(server.downloader());
        int answers = 0;
        fetch.start({QStringLiteral("TK68HE.bin")}, [&](const DFirmwareFetch::Results &) { ++answers; });
        QVERIFY(server.waitUntilAsked(1));

        fetch.cancel();
        // Back while the server still holds the transfer: the window did not wait for it.
        QCOMPARE(server.inside(), 1);
        QVERIFY(!fetch.isRunning());

        DFirmwareFetch::Results second;
        fetch.start({QStringLiteral("TK75HE.bin")},
                    [&](const DFirmwareFetch::Results &results) { ++answers, second = results; });
        QVERIFY(fetch.isRunning());
        server.release();
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, kAnswerMs);
        QCOMPARE(second.keys(), QStringList{QStringLiteral("TK75HE.bin")});
        QVERIFY(second.value(QStringLiteral("TK75HE.bin")).fetched);
        QCOMPARE(server.mostInside(), 1);
        // Whatever the cancelled one still posted is dropped.
        QCoreApplication::processEvents();
        QCOMPARE(answers, 1);
    }

    // Destroying a fetch ends its transfers first: nothing runs on in a thread that reports to it.
    void destroyingEndsTheTransfers()
    {
        QTemporaryDir folder;
        HeldServer server;
        auto fetch = std::make_unique<DFirmwareFetch>(folder.path());
        fetch->setDownloader(server.downloader());
        fetch->start({QStringLiteral("TK68HE.bin")}, [](const DFirmwareFetch::Results &) {});
        QVERIFY(server.waitUntilAsked(1));
        fetch->cancel();
        fetch->start({QStringLiteral("TK75HE.bin")}, [](const DFirmwareFetch::Results &) {});
        server.release();
        fetch.reset();
        QCOMPARE(server.inside(), 0);
    }
};

TOVREL_TEST_MAIN(TestFirmwareFetch)
#include "tst_firmwarefetch.moc"
