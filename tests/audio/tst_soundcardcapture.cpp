#include "platform/audio/dsoundcardaudiocapture.h"
#include "platform/audio/fakeaudiocapturesource.h"
#include "platform/audio/modulecapturesource.h"
#include "testenvironment.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/dmusicrhythm.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

struct FakeCapture
{
    FakeAudioCaptureSource *source;
    std::unique_ptr<DSoundCardAudioCapture> capture;
};

FakeCapture fakeCapture()
{
    auto source = std::make_unique<FakeAudioCaptureSource>();
    FakeAudioCaptureSource *raw = source.get();
    return {raw, std::make_unique<DSoundCardAudioCapture>(std::move(source))};
}

// True when a library whose file name starts with `name` is mapped into this process.
bool libraryMapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray wanted = QByteArray("/") + name;
    return maps.readAll().contains(wanted);
}

} // namespace

class tst_SoundCardCapture : public QObject
{
    Q_OBJECT
private slots:
    void packetsArriveInOrderOnTheGuiThread()
    {
        FakeCapture fake = fakeCapture();
        QList<QByteArray> received;
        QList<bool> onGuiThread;
        connect(fake.capture.get(), &DSoundCardAudioCapture::sigSendCaptureAudioData, this,
                [&](const QByteArray &data) {
                    received << data;
                    onGuiThread << (QThread::currentThread() == thread());
                });
        QCOMPARE(fake.capture->startCapture(), 0);
        QVERIFY(fake.capture->isCapturing());
        QList<QByteArray> sent;
        for (int i = 0; i < 20; ++i) {
            sent << QByteArray(1764, char(i));
            fake.source->pushPacket(sent.last());
        }
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 20, 5000);
        QCOMPARE(received, sent);
        QVERIFY(!onGuiThread.contains(false));
        QCOMPARE(fake.capture->stopCapture(), 0);
        QVERIFY(!fake.capture->isCapturing());
        QCOMPARE(fake.capture->stopCapture(), 0); // stopping twice is harmless
    }

    void failedStartIsReportedOnceAndRetried()
    {
        FakeCapture fake = fakeCapture();
        fake.source->failNextRuns(2, QStringLiteral("no sound server"));
        QSignalSpy problems(fake.capture.get(), &DSoundCardAudioCapture::captureProblem);
        QSignalSpy recovered(fake.capture.get(), &DSoundCardAudioCapture::captureRecovered);
        QSignalSpy packets(fake.capture.get(), &DSoundCardAudioCapture::sigSendCaptureAudioData);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("recording the sound output failed"));
        fake.capture->startCapture();
        QTRY_VERIFY_WITH_TIMEOUT(fake.source->runCount() >= 3, 10000);
        fake.source->pushPacket(QByteArray(4, 'x'));
        QVERIFY(packets.wait(5000) || packets.count() == 1);
        QTRY_COMPARE_WITH_TIMEOUT(recovered.count(), 1, 5000);
        QCOMPARE(problems.count(), 1);
        QVERIFY(problems.at(0).at(0).toString().contains(QLatin1String("no sound server")));
    }

    void brokenStreamIsRestarted()
    {
        FakeCapture fake = fakeCapture();
        QSignalSpy packets(fake.capture.get(), &DSoundCardAudioCapture::sigSendCaptureAudioData);
        fake.capture->startCapture();
        fake.source->pushPacket(QByteArray(4, 'a'));
        QVERIFY(packets.wait(5000));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("recording the sound output failed"));
        fake.source->breakStream(QStringLiteral("the server went away"));
        QTRY_COMPARE_WITH_TIMEOUT(fake.source->runCount(), 2, 5000);
        fake.source->pushPacket(QByteArray(4, 'b'));
        QTRY_COMPARE_WITH_TIMEOUT(packets.count(), 2, 5000);
    }

    // Stopping while the capture waits to retry ends at once, not after the pause.
    void stopDuringTheRetryPause()
    {
        FakeCapture fake = fakeCapture();
        fake.source->failNextRuns(100, QStringLiteral("no sound server"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("recording the sound output failed"));
        QSignalSpy told(fake.capture.get(), &DSoundCardAudioCapture::captureProblem);
        fake.capture->startCapture();
        // The failure is told just before the pause: its log line, written on the capture's thread before the
        // signal, reaches the test's log at this thread's next turn of events.
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 5000);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        fake.capture->stopCapture();
        QVERIFY2(timer.elapsed() < DSoundCardAudioCapture::RestartDelayMs / 2, qPrintable(QString::number(timer.elapsed())));
    }

    // Also shows that the sound server's client library is loaded by the first recording, not before.
    void missingSoundServerIsAClearMessage()
    {
        // A runtime folder without any server in it.
        qputenv("XDG_RUNTIME_DIR", tovrel::test::makeScratchDir(QStringLiteral("no-server")).toLocal8Bit());
        qunsetenv("PULSE_SERVER");
        DSoundCardAudioCapture capture;
        QVERIFY(!libraryMapped("libpulse"));
        QSignalSpy problems(&capture, &DSoundCardAudioCapture::captureProblem);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("recording the sound output failed.*sound server"));
        capture.startCapture();
        QVERIFY(problems.wait(10000));
        QVERIFY(libraryMapped("libpulse"));
        QVERIFY2(problems.at(0).at(0).toString().contains(QLatin1String("sound server")),
                 qPrintable(problems.at(0).at(0).toString()));
        QVERIFY(capture.isCapturing());
        capture.stopCapture();
        QVERIFY(!capture.isCapturing());
    }

    // The music mode with a sound module that cannot be loaded starts, says why in the log and to the
    // user, keeps trying, and ends cleanly when switched off.
    void musicModeReportsASoundModuleThatCannotLoad_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("reason");
        const QString libraries = QFileInfo(ModuleCaptureSource::defaultModulePath()).absolutePath();
        QTest::newRow("missing") << libraries + QStringLiteral("/libtovrelaudiomissing.so")
                                 << QStringLiteral("libtovrelaudiomissing.so");
        QTest::newRow("not a sound module") << libraries + QStringLiteral("/libtovrelsdk.so")
                                            << QStringLiteral("tovrelCreateAudioCaptureSource");
    }

    void musicModeReportsASoundModuleThatCannotLoad()
    {
        QFETCH(QString, module);
        QFETCH(QString, reason);
        DMusicRhythm rhythm(std::make_unique<DSoundCardAudioCapture>(std::make_unique<ModuleCaptureSource>(module)));
        rhythm.setupRhythmBars(104, 11, 30.0, 930.0);
        QSignalSpy problems(&rhythm, &DMusicRhythm::captureProblem);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("recording the sound output failed: the sound module cannot be loaded"));
        rhythm.setRhythmMode(true, true, Qt::white);
        QVERIFY(rhythm.isRhythmOn());
        QVERIFY(problems.wait(10000));
        const QString message = problems.at(0).at(0).toString();
        QVERIFY2(message.startsWith(QLatin1String("Music lighting cannot hear the sound output: the sound module")),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY(rhythm.capture()->isCapturing());
        rhythm.setRhythmMode(false, true, Qt::white);
        QVERIFY(!rhythm.capture()->isCapturing());
        QCOMPARE(problems.count(), 1);
    }

    // Packets of the music mode: analysed on every tenth packet that finds more than a block waiting,
    // ignored while the mode is off.
    void musicModeAnalysesEveryTenthFullPacket()
    {
        FakeCapture fake = fakeCapture();
        FakeAudioCaptureSource *source = fake.source;
        DMusicRhythm rhythm(std::move(fake.capture));
        rhythm.setupRhythmBars(104, 11, 30.0, 930.0);
        QSignalSpy bars(&rhythm, &DMusicRhythm::barsChanged);
        rhythm.onSendCaptureAudioData(QByteArray(20000, '\0'));
        QCOMPARE(bars.count(), 0);

        rhythm.setRhythmMode(true, true, Qt::white);
        QVERIFY(rhythm.capture()->isCapturing());
        for (int i = 0; i < 48; ++i)
            source->pushPacket(QByteArray(1764, '\0'));
        // Packet 10 is the first to find a full block (17640 bytes) and is analysed; after that the
        // buffer fills again (packet 20) and every tenth packet that finds it full is analysed: 29, 48.
        QTRY_COMPARE_WITH_TIMEOUT(bars.count(), 3, 5000);
        rhythm.setRhythmMode(false, true, Qt::white);
        QVERIFY(!rhythm.capture()->isCapturing());
        rhythm.onSendCaptureAudioData(QByteArray(20000, '\0'));
        QCOMPARE(bars.count(), 3);
    }
};

TOVREL_TEST_MAIN(tst_SoundCardCapture)
#include "tst_soundcardcapture.moc"
