#pragma once

#include "device/hidtransport.h"
#include "device/modelreportcheck.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// Input reports cross to the GUI thread as plain pointers to heap copies.
Q_DECLARE_METATYPE(unsigned char *)

// One opened keyboard's HID handle and its I/O thread. The thread alternates one write turn (at most one
// queued report: commands first, then whole lighting frames) and one read turn (at most one input report,
// put in the bounded input queue that this object empties on the GUI thread, emitting each report as a
// 64-byte heap copy the receiver frees). Reports go out in bursts of at most BurstReports turns; a pacing
// wait as long as the burst's reports need follows a full burst while more reports wait. Once a read turn
// of a burst found nothing, the burst's other read turns do not ask the device again (a colour frame would
// otherwise cost a read call per report); the read turn after the burst does, or, when the thread goes
// on to sleep, the sleep's look at the device stands for it. When nothing is queued, the thread sleeps in
// poll on the device's descriptor and on a wake-up descriptor the queues signal, and asks the device only
// when that poll found it readable: a streamed colour frame costs it one wake-up and no read call, and a
// report at rest one read, never a second one that finds nothing. Commands may be queued from any
// thread; lighting reports and closing happen on the GUI thread, where this object lives. The thread
// writes the 1 s handshake itself, on a deadline of its poll.
class MainHidInterFace : public QThread
{
    Q_OBJECT
public:
    using Report = std::array<unsigned char, hidTransport::ReportSize>;

    // A lighting frame is 8 key packets and 2 side packets, or 3 with a keyboard's side lights; the queue
    // limit is one less than the frame, so the packet that reaches it completes the frame.
    static constexpr int DefaultLightFramePackets = 10;
    // A frame that starts this long after the previous one is late; this many late frames in a row tell
    // the lighting page that the stream falls behind.
    static constexpr int LateFrameGapMs = 60;
    static constexpr int LateFramesToReport = 10;
    static constexpr int HandshakeIntervalMs = 1000;
    // How far a handshake may come before or after its due time: the 5 % a coarse timer allows. Early, it
    // shares the wake-up of the keyboard's status report; late, only when the keyboard sent none.
    static constexpr int HandshakeToleranceMs = 50;
    // A keyboard sends its status every second; one that has sent nothing for this long no longer answers.
    // Looked at on each handshake, so it is told within this bound plus one handshake interval.
    static constexpr int SilentAfterMs = 4000;
    // Input reports waiting for the GUI thread. When full, the oldest report is dropped and counted: a
    // keyboard that floods must not grow the program without bound while the GUI thread is busy.
    static constexpr int InputQueueLimit = 1024;
    // An unchanged status report is handed on this many times in a row, then kept back until it changes:
    // the keyboard repeats it every second, and the GUI thread woken for nothing each time costs more at
    // rest than the handshake. Twice, because a receiver may compare one report with the one before it.
    static constexpr int UnchangedStatusDeliveries = 2;
    // Reports handed on in one delivery without a heap allocation.
    static constexpr int DeliveryBatchOnStack = 8;
    static constexpr int DropLogIntervalMs = 1000;
    // Only for a handle without a descriptor to wait on: how often the idle thread looks for input.
    static constexpr int NoDescriptorPollMs = 10;
    // Reports written back to back in one wake-up: a whole colour frame (at most 11 packets) with a
    // command ahead of it. Keyboards take such a burst: a virtual keyboard's socket buffers it, and a
    // hidraw write returns only once the device has taken the report.
    static constexpr int BurstReports = 16;

    // Opens through the device library.
    MainHidInterFace(int threadIndex, const QString &hidName, QObject *parent = nullptr);
    // Opens through the given transport (tests).
    MainHidInterFace(int threadIndex, const QString &hidName, std::unique_ptr<hidTransport> transport,
                     QObject *parent = nullptr);
    ~MainHidInterFace() override;

    int openHidPath(const QString &path);
    int hidApi_Write(const unsigned char *report);
    // Queues a command like hidApi_Write and returns its ticket: commands are numbered from 1 in the order
    // they are queued, which is the order they are written. 0 when not open.
    quint64 writeCommand(const unsigned char *report);
    // While an input report is handed on: how many commands had been written when it was read. An answer
    // read before a command went out cannot be that command's, however late the receiver gets to it.
    quint64 commandsWrittenBeforeInput() const;
    // Commands written to the keyboard so far (tickets up to this one have gone out).
    quint64 commandsWritten() const { return m_commandsWritten; }
    // Commands the keyboard took so far: tickets up to this one reached it. A keyboard that refused one is
    // gone, and takes none after it; a command still queued when the keyboard is closed never reaches it.
    quint64 commandsTaken() const { return m_commandsTaken; }
    // sigCommandsTaken comes once the keyboard took the command of `ticket` (at once when it has already);
    // a later ticket takes the place of one still watched, whose command goes out before it.
    void watchTaken(quint64 ticket);
    // Hands on at once the input read so far, as its posted delivery would: a receiver that is about to
    // judge an answer missing first sees one that came in time.
    // Does nothing inside a delivery (a receiver running an event loop): reports would be handed on out of order.
    void deliverInputNow();
    int hidApi_WriteLight(const unsigned char *report);
    void setLightOutputEnabled(bool enabled);
    int closeHid();
    bool isHidOpen() const;
    // Waits up to timeoutMs until the thread has written every command queued so far; false when some are
    // left (the thread does not run, the keyboard was closed or did not take them in time).
    bool flushCommands(int timeoutMs);
    // The keyboard takes no reports any more (it hangs) and is about to be closed: a write the thread is
    // waiting in fails at once, and so does every later one, so that closing does not wait for the keyboard.
    void abandonWrites();

    // Asks the keyboard for its serial number (answered on sigHidSnGetOver); -1 when not open.
    int querySerialNumber();
    bool isSerialNumberReceived() const;
    // False from the handshake that found the keyboard silent until its next input report.
    bool isAnswering() const;
    // True once the device could not be read any more (it was unplugged, or it re-enumerated): nothing
    // reaches it through this handle again, whatever comes back at its path.
    bool isDeviceGone() const { return m_deviceGone; }

    // Each keyboard's own frame size sets its limit, so two keyboards of different kinds never share one.
    void setLightFramePackets(int packets);
    int lightQueueLimit() const;

    // One write or read turn, a write that fills a burst followed by the pacing wait while reports wait to be
    // written; true when a report was written or read. The thread body repeats it while open and sleeps
    // when idle.
    bool runTurn();
    // Input reports read but not yet handed on, and those dropped because the queue was full.
    int queuedInputReports() const;
    quint64 droppedInputReports() const;
    // Status reports read but kept back because they repeated the one handed on before.
    quint64 unchangedStatusReportsKept() const;
    // The next report read is handed on even when it repeats the status handed on before: whoever waits for
    // the keyboard to show it is there hears it once. Any thread.
    void handOnNextReport() { m_handOnNext = true; }

    // Milliseconds since the epoch; replaceable so the late-frame rule can be checked without waiting.
    void setClock(std::function<qint64()> clock);

    // Shown each input report as it is read, on the reading thread, before it is queued for the GUI thread:
    // for a thread that waits for the keyboard's answers, which must not wait for a busy window. An empty
    // function removes it; once this returns, the one before is not called again. Any thread.
    using InputTap = std::function<void(const unsigned char *report, int length)>;
    void setInputTap(InputTap tap);

signals:
    void sigOpenHidSuccessful();
    void sigHidDataArrived(unsigned char *data, int length, int threadIndex);
    void sigHidSnGetOver(unsigned char *data, QString strHidName);
    void sigUpdateAllKeysRgbTimeout();
    // The keyboard sent nothing for SilentAfterMs while its device stayed; and the first report after that.
    void sigDeviceSilent();
    void sigDeviceAnswering();
    // Once, from the I/O thread, when isDeviceGone() became true.
    void sigDeviceGone();
    // The keyboard took every command up to `taken`, the watched one among them (watchTaken).
    void sigCommandsTaken(quint64 taken);

public slots:
    void onShakeHandsRuning();

protected:
    void run() override;

private:
    struct InputReport
    {
        Report bytes;
        int count;
        quint64 commandsWritten;
    };

    bool writeTurn();
    bool readTurn();
    bool hasReportToWrite();
    void endBurst();
    bool waitStandsForReadTurn();
    void noteCommandWritten(bool taken);
    void tellTaken(quint64 taken);
    void waitForWork();
    void handshakeIfDue();
    int msUntilHandshake() const;
    void wake();
    bool statusAlreadyDelivered(const Report &buffer, int count);
    void queueInput(const Report &buffer, int count);
    void noteDroppedInput();
    void deliverInput();
    bool takeCommand(Report &report);
    bool takeLight(Report &report);
    bool noteLightFrameStart();
    quint64 queueCommand(const Report &report);
    void checkAnswering();

    std::unique_ptr<hidTransport> m_transport;
    int m_threadIndex;
    QString m_strHidName;
    // What the model's keyboard understands; a command it does not is never queued.
    const ModelReportCheck m_modelReports;
    std::atomic<bool> m_isOpen{false};
    QString m_hidPath;
    // The thread's: when it writes the next handshake (monotonic milliseconds).
    qint64 m_nextHandshakeMs = 0;
    std::atomic<bool> m_lightOutputEnabled{false};
    std::atomic<bool> m_snReceived{false};
    std::atomic<qint64> m_lastInputMs{0};
    // The thread asked the GUI thread to look at the keyboard's silence since its last input report.
    std::atomic<bool> m_silenceTold{false};
    bool m_silent = false;
    bool m_readTurn = false;
    int m_burstWritten = 0;
    // A read in the current burst found nothing: the burst's other read turns do not ask again.
    bool m_burstFoundNoInput = false;
    bool m_lightCollecting = false;
    std::atomic<int> m_lightQueueLimit{DefaultLightFramePackets - 1};
    std::deque<Report> m_cmdQueue;
    quint64 m_commandsQueued = 0; // under m_cmdQueueLock
    QWaitCondition m_commandsDrained;
    std::atomic<quint64> m_commandsWritten{0};
    std::atomic<quint64> m_commandsTaken{0};
    // The ticket whose taking is to be told, 0 when none; under m_cmdQueueLock.
    quint64 m_watchedTicket = 0;
    quint64 m_deliveredInputStamp = 0;
    bool m_delivering = false; // the GUI thread's
    // One frame at a time: gathered while empty, then taken from the front until empty again. A vector
    // keeps its room between frames, so a streamed frame costs no allocation.
    std::vector<Report> m_lightQueue;
    std::size_t m_lightTaken = 0;
    QMutex m_cmdQueueLock;
    QMutex m_lightQueueLock;
    QMutex m_writeTurnLock;
    QMutex m_readTurnLock;
    int m_lastLightFrameTime = 0;
    int m_lateLightFrameCount = 0;
    std::function<qint64()> m_clock;

    int m_wakeFd = -1;
    std::atomic<int> m_deviceFd{-1};
    std::atomic<bool> m_deviceGone{false};
    std::deque<InputReport> m_inputQueue;
    mutable QMutex m_inputQueueLock;
    QMutex m_inputTapLock;
    InputTap m_inputTap;
    bool m_deliveryPosted = false;
    // The thread's (under the read-turn lock): the last status report handed on, and how often in a row.
    Report m_lastStatus{};
    int m_lastStatusDeliveries = 0;
    std::atomic<quint64> m_unchangedStatusKept{0};
    std::atomic<bool> m_handOnNext{false};
    std::atomic<quint64> m_droppedInput{0};
    quint64 m_droppedUnlogged = 0;
    qint64 m_lastDropLogMs = 0;
};
