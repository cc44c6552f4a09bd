#include "device/mainhidinterface.h"

#include "device/sdkhidtransport.h"
#include "platform/crash/crashreporter.h"
#include "tovrelprotocol.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPointer>
#include <QScopeGuard>
#include <QVarLengthArray>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace p = tovrel::protocol;

namespace {

MainHidInterFace::Report unnumberedReport(unsigned char command, unsigned char length)
{
    // The handshake and the serial query are the only reports with report id 0.
    MainHidInterFace::Report report{};
    report[p::kReportIdByte] = p::kOpeningReportId;
    report[p::kCommandByte] = command;
    report[p::kLengthByte] = length;
    return report;
}

// The late-frame rule compares the last eight decimal digits of the epoch time in milliseconds.
int frameClockValue(qint64 epochMs)
{
    return static_cast<int>(epochMs % 100000000);
}

qint64 monotonicMs()
{
    static QElapsedTimer clock;
    static const bool started = (clock.start(), true);
    Q_UNUSED(started)
    return clock.elapsed();
}

} // namespace

MainHidInterFace::MainHidInterFace(int threadIndex, const QString &hidName, QObject *parent)
    : MainHidInterFace(threadIndex, hidName, std::make_unique<sdkHidTransport>(), parent)
{}

MainHidInterFace::MainHidInterFace(int threadIndex, const QString &hidName,
                                   std::unique_ptr<hidTransport> transport, QObject *parent)
    : QThread(parent)
    , m_transport(std::move(transport))
    , m_threadIndex(threadIndex)
    , m_strHidName(hidName)
    , m_modelReports(hidName)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    qRegisterMetaType<unsigned char *>("unsigned char*");
    m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0)
        qWarning() << "HID I/O: no wake-up descriptor:" << std::strerror(errno)
                   << "; the idle thread will look for work every" << NoDescriptorPollMs << "ms";
    m_transport->startPacing();
}

MainHidInterFace::~MainHidInterFace()
{
    qDebug() << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    closeHid();
    // Whoever deletes this object lets the thread finish first; waiting here only guards a late quit.
    wait();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

int MainHidInterFace::openHidPath(const QString &path)
{
    m_hidPath = path;
    if (!m_transport->open(path.toLatin1())) {
        qDebug() << "Unable to open device [Error]";
        return -1;
    }
    qDebug() << "Open device success; HidName:" << m_strHidName;
    {
        QMutexLocker readTurn(&m_readTurnLock);
        m_lastStatusDeliveries = 0;
    }
    m_isOpen = true;
    m_lastInputMs = monotonicMs();
    m_silent = false;
    m_silenceTold = false;
    onShakeHandsRuning();
    if (querySerialNumber() < 0)
        qDebug() << "---------- *** Inquire [Device SN] Failed *** ----------";
    // The thread writes the next one when it is due; it starts after this.
    m_nextHandshakeMs = monotonicMs() + HandshakeIntervalMs;
    m_transport->setNonblocking();
    m_deviceFd = m_transport->pollDescriptor();
    if (m_deviceFd < 0)
        qWarning() << "HID I/O:" << m_strHidName << "offers no descriptor to wait on; looking for input every"
                   << NoDescriptorPollMs << "ms while idle";
    emit sigOpenHidSuccessful();
    return 0;
}

void MainHidInterFace::onShakeHandsRuning()
{
    if (!m_isOpen)
        return;
    if (queueCommand(unnumberedReport(p::out::Handshake, p::len::Handshake)) == 0)
        qDebug() << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
                 << m_strHidName;
    checkAnswering();
}

void MainHidInterFace::checkAnswering()
{
    if (m_silent)
        return;
    const qint64 quietMs = monotonicMs() - m_lastInputMs;
    if (quietMs <= SilentAfterMs)
        return;
    m_silent = true;
    qWarning() << "HID I/O:" << m_strHidName << "sent nothing for" << quietMs << "ms; it no longer answers";
    emit sigDeviceSilent();
}

bool MainHidInterFace::isAnswering() const
{
    return !m_silent;
}

int MainHidInterFace::querySerialNumber()
{
    return queueCommand(unnumberedReport(p::out::SerialQuery, 0)) == 0 ? -1 : 0;
}

bool MainHidInterFace::isSerialNumberReceived() const
{
    return m_snReceived;
}

int MainHidInterFace::hidApi_Write(const unsigned char *report)
{
    return writeCommand(report) == 0 ? -1 : 0;
}

quint64 MainHidInterFace::writeCommand(const unsigned char *report)
{
    Report copy;
    std::copy(report, report + copy.size(), copy.begin());
    return queueCommand(copy);
}

quint64 MainHidInterFace::commandsWrittenBeforeInput() const
{
    return m_deliveredInputStamp;
}

quint64 MainHidInterFace::queueCommand(const Report &report)
{
    if (!m_isOpen)
        return 0;
    const QString refusal = m_modelReports.refusal(report.data());
    if (!refusal.isEmpty()) {
        qWarning().noquote() << QStringLiteral("HID I/O: the %1 has %2; its command %3 is not sent")
                                    .arg(m_strHidName, refusal,
                                         QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(report.data()), 8).toHex(' ')));
        return 0;
    }
    quint64 ticket = 0;
    {
        QMutexLocker lock(&m_cmdQueueLock);
        m_cmdQueue.push_back(report);
        ticket = ++m_commandsQueued;
    }
    wake();
    return ticket;
}

int MainHidInterFace::hidApi_WriteLight(const unsigned char *report)
{
    if (!m_isOpen)
        return -1;
    bool late = false;
    bool frameComplete = false;
    int result = 0;
    {
        QMutexLocker lock(&m_lightQueueLock);
        if (m_lightQueue.empty())
            late = noteLightFrameStart();
        if (!m_lightOutputEnabled) {
            result = 0;
        } else if (!m_lightCollecting) {
            result = 1;
        } else {
            // At or past the limit: the limit may have dropped while this frame was gathered, and a frame
            // that never completes would stop the stream and grow the queue for good.
            if (static_cast<int>(m_lightQueue.size()) >= m_lightQueueLimit) {
                m_lightCollecting = false;
                frameComplete = true;
            }
            Report copy;
            std::copy(report, report + copy.size(), copy.begin());
            m_lightQueue.push_back(copy);
        }
    }
    if (frameComplete)
        wake();
    if (late)
        emit sigUpdateAllKeysRgbTimeout();
    return result;
}

// Called with the light-queue lock held when a new frame begins; true when the stream is reported late.
bool MainHidInterFace::noteLightFrameStart()
{
    m_lightCollecting = true;
    const int now = frameClockValue(m_clock());
    if (now < m_lastLightFrameTime)
        m_lastLightFrameTime = now;
    bool late = false;
    if (m_lastLightFrameTime != 0) {
        if (now - m_lastLightFrameTime < LateFrameGapMs) {
            m_lateLightFrameCount = 0;
        } else if (++m_lateLightFrameCount >= LateFramesToReport) {
            qDebug() << "[hidApi_WriteLight] timeout num == 10  sig_Send";
            late = true;
        }
    }
    m_lastLightFrameTime = now;
    return late;
}

void MainHidInterFace::setLightOutputEnabled(bool enabled)
{
    m_lightOutputEnabled = enabled;
    if (enabled)
        wake();
}

void MainHidInterFace::setLightFramePackets(int packets)
{
    m_lightQueueLimit = packets - 1;
}

int MainHidInterFace::lightQueueLimit() const
{
    return m_lightQueueLimit;
}

void MainHidInterFace::setClock(std::function<qint64()> clock)
{
    QMutexLocker lock(&m_lightQueueLock);
    m_clock = std::move(clock);
}

int MainHidInterFace::closeHid()
{
    if (!m_isOpen)
        return 0;
    {
        // Holding both turns means no library call of the loop is under way while the handle goes.
        QMutexLocker writeTurn(&m_writeTurnLock);
        QMutexLocker readTurn(&m_readTurnLock);
        m_isOpen = false;
        m_transport->close();
        m_deviceFd = -1;
        m_snReceived = false;
    }
    {
        QMutexLocker lock(&m_inputQueueLock);
        m_inputQueue.clear();
        if (m_droppedUnlogged > 0)
            qWarning() << "HID I/O:" << m_strHidName << "dropped" << m_droppedUnlogged
                       << "input reports (queue full) before closing";
        m_droppedUnlogged = 0;
    }
    // The thread may sleep in poll; it sees the handle closed as soon as it wakes.
    wake();
    m_transport->stopPacing();
    return 0;
}

bool MainHidInterFace::isHidOpen() const
{
    return m_isOpen;
}

void MainHidInterFace::run()
{
    CrashReporter::prepareCurrentThread();
    bool moved = false;
    while (m_isOpen) {
        handshakeIfDue();
        moved = runTurn() || moved;
        const bool waitForRead = m_readTurn && waitStandsForReadTurn();
        if (m_readTurn && !waitForRead)
            continue; // a write turn; its read turn follows
        if (waitForRead)
            endBurst(); // the queue is empty: the burst ends with the wait
        if (waitForRead || (!moved && !hasReportToWrite()))
            waitForWork();
        moved = false;
    }
}

// After a write turn nothing waits to be written: the thread waits at once, and its wait looks at the device
// as the read turn would have (it returns at once when a report is there). The read turn follows the
// wake-up and asks the device only when the wait found it readable. A streamed frame thus costs no read
// call of its own, and a report at rest one read: the read that would find the device empty after it, or
// after the handshake written in the same wake-up, is never made.
bool MainHidInterFace::waitStandsForReadTurn()
{
    return m_wakeFd >= 0 && m_deviceFd >= 0 && !hasReportToWrite();
}

// The 1 s handshake is the thread's own deadline: a timer on the GUI thread would wake that thread every
// second per keyboard for nothing but queueing it, and this thread a second time to write it. The silence
// check needs the GUI thread only once the keyboard has been quiet too long.
void MainHidInterFace::handshakeIfDue()
{
    const qint64 now = monotonicMs();
    // Any wake-up within the tolerance before the due time writes it: the keyboard's own status comes
    // every second too, so the handshake settles into the wake-up that reads it and costs none of its own.
    if (now < m_nextHandshakeMs - HandshakeToleranceMs)
        return;
    // After a late wake-up (a busy machine) the next handshake is one interval away: they never bunch up.
    m_nextHandshakeMs = now + HandshakeIntervalMs;
    {
        QMutexLocker lock(&m_cmdQueueLock);
        m_cmdQueue.push_back(unnumberedReport(p::out::Handshake, p::len::Handshake));
        ++m_commandsQueued;
    }
    // Told once per quiet spell: a keyboard that stays silent does not wake the GUI thread every second.
    if (now - m_lastInputMs > SilentAfterMs && !m_silenceTold.exchange(true))
        QMetaObject::invokeMethod(this, &MainHidInterFace::checkAnswering, Qt::QueuedConnection);
}

int MainHidInterFace::msUntilHandshake() const
{
    // Only a keyboard that sends nothing waits this long; its handshakes come one tolerance late.
    return static_cast<int>(qBound<qint64>(0, m_nextHandshakeMs + HandshakeToleranceMs - monotonicMs(),
                                           HandshakeIntervalMs + HandshakeToleranceMs));
}

bool MainHidInterFace::runTurn()
{
    const bool writing = !m_readTurn;
    const bool wrote = writing && writeTurn();
    const bool moved = writing ? wrote : readTurn();
    m_readTurn = !m_readTurn;
    if (writing && !wrote)
        endBurst(); // a write turn with nothing to write ends a burst
    else if (wrote)
        ++m_burstWritten;
    // The pacing gap lies between two bursts: after a full one that another report waits behind. A
    // colour frame fits in one burst, so the thread sleeps only when the queue is empty.
    if (wrote && m_burstWritten >= BurstReports && hasReportToWrite()) {
        m_transport->pace(m_burstWritten);
        endBurst();
    }
    return moved;
}

void MainHidInterFace::endBurst()
{
    m_burstWritten = 0;
    m_burstFoundNoInput = false;
}

bool MainHidInterFace::hasReportToWrite()
{
    {
        QMutexLocker lock(&m_cmdQueueLock);
        if (!m_cmdQueue.empty())
            return true;
    }
    QMutexLocker lock(&m_lightQueueLock);
    return !m_lightQueue.empty() && m_lightOutputEnabled && !m_lightCollecting;
}

void MainHidInterFace::waitForWork()
{
    const int deviceFd = m_deviceFd;
    pollfd watched[2] = {{m_wakeFd, POLLIN, 0}, {deviceFd, POLLIN, 0}};
    const nfds_t count = deviceFd >= 0 ? 2 : 1;
    // A keyboard that is gone sends nothing more: only the queues or the closing can bring work.
    const bool sleepUntilWoken = m_wakeFd >= 0 && (deviceFd >= 0 || m_deviceGone);
    const int timeoutMs = sleepUntilWoken ? msUntilHandshake() : qMin(NoDescriptorPollMs, msUntilHandshake());
    const int ready = ::poll(watched, count, timeoutMs);
    if (ready < 0 && errno != EINTR) {
        qWarning() << "HID I/O: waiting failed:" << std::strerror(errno);
        m_deviceFd = -1;
        // A wait that fails at once would otherwise turn the loop into a spin.
        QThread::msleep(NoDescriptorPollMs);
        return;
    }
    // The device had nothing when the thread woke: this look stands for the burst's read, as one that
    // found nothing would.
    if (ready >= 0 && count == 2 && watched[1].revents == 0)
        m_burstFoundNoInput = true;
    if (watched[0].revents & POLLIN) {
        uint64_t wakes = 0;
        if (::read(m_wakeFd, &wakes, sizeof wakes) < 0 && errno != EAGAIN)
            qWarning() << "HID I/O: wake-up descriptor unreadable:" << std::strerror(errno);
    }
    // A descriptor that reports an error or a hang-up stays ready; polling it again would spin. The read
    // turn that follows tells whether the keyboard is gone.
    if (count == 2 && (watched[1].revents & (POLLERR | POLLHUP | POLLNVAL))) {
        if (m_isOpen)
            qDebug() << "HID I/O:" << m_strHidName << "descriptor reports an error or hang-up; no longer waited on";
        m_deviceFd = -1;
    }
}

void MainHidInterFace::wake()
{
    if (m_wakeFd < 0)
        return;
    const uint64_t one = 1;
    if (::write(m_wakeFd, &one, sizeof one) < 0 && errno != EAGAIN)
        qWarning() << "HID I/O: wake-up failed:" << std::strerror(errno);
}

bool MainHidInterFace::writeTurn()
{
    QMutexLocker turn(&m_writeTurnLock);
    Report report;
    const bool command = takeCommand(report);
    if ((command || takeLight(report)) && m_isOpen) {
        const bool taken = m_transport->write(report.data());
        if (command)
            noteCommandWritten(taken);
        return true;
    }
    return false;
}

void MainHidInterFace::noteCommandWritten(bool taken)
{
    quint64 tell = 0;
    {
        QMutexLocker lock(&m_cmdQueueLock);
        ++m_commandsWritten;
        // Only an unbroken run counts: past a command the keyboard refused, none reached it.
        if (taken && m_commandsTaken + 1 == m_commandsWritten)
            m_commandsTaken = m_commandsWritten.load();
        if (m_watchedTicket != 0 && m_commandsTaken >= m_watchedTicket) {
            m_watchedTicket = 0;
            tell = m_commandsTaken;
        }
        if (m_cmdQueue.empty())
            m_commandsDrained.wakeAll();
    }
    if (tell != 0)
        tellTaken(tell);
}

void MainHidInterFace::watchTaken(quint64 ticket)
{
    if (ticket == 0)
        return;
    quint64 tell = 0;
    {
        QMutexLocker lock(&m_cmdQueueLock);
        if (m_commandsTaken >= ticket)
            tell = m_commandsTaken;
        else
            m_watchedTicket = qMax(m_watchedTicket, ticket);
    }
    if (tell != 0)
        tellTaken(tell);
}

void MainHidInterFace::tellTaken(quint64 taken)
{
    // Told on the thread this object lives on, never from within the caller's own call.
    QMetaObject::invokeMethod(
        this, [this, taken] { emit sigCommandsTaken(taken); }, Qt::QueuedConnection);
}

bool MainHidInterFace::flushCommands(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_cmdQueueLock);
    while (m_commandsWritten < m_commandsQueued) {
        if (!m_isOpen || !isRunning() || !m_commandsDrained.wait(&m_cmdQueueLock, deadline))
            return m_commandsWritten >= m_commandsQueued;
    }
    return true;
}

void MainHidInterFace::abandonWrites()
{
    if (!m_isOpen)
        return;
    qWarning() << "HID I/O:" << m_strHidName << "takes no reports; what is still queued for it is dropped";
    m_transport->interrupt();
}

bool MainHidInterFace::takeCommand(Report &report)
{
    QMutexLocker lock(&m_cmdQueueLock);
    if (m_cmdQueue.empty())
        return false;
    report = m_cmdQueue.front();
    m_cmdQueue.pop_front();
    return true;
}

bool MainHidInterFace::takeLight(Report &report)
{
    QMutexLocker lock(&m_lightQueueLock);
    // A frame still being gathered is never started on.
    if (m_lightQueue.empty() || !m_lightOutputEnabled || m_lightCollecting)
        return false;
    report = m_lightQueue[m_lightTaken++];
    if (m_lightTaken == m_lightQueue.size()) {
        m_lightQueue.clear();
        m_lightTaken = 0;
    }
    return true;
}

bool MainHidInterFace::readTurn()
{
    // Within a burst, once a read found nothing the device is asked again only when the burst has ended:
    // a report that comes meanwhile waits in the device's buffer for a burst's length at most.
    if (m_burstFoundNoInput)
        return false;
    QMutexLocker turn(&m_readTurnLock);
    if (!m_isOpen)
        return false;
    Report buffer{};
    const int count = m_transport->read(buffer.data());
    m_burstFoundNoInput = count <= 0 && m_burstWritten > 0;
    if (count < 0 && !m_deviceGone) {
        // The device is gone: its descriptor would stay ready and keep the thread awake.
        qWarning() << "HID I/O:" << m_strHidName << "cannot be read any more; waiting for it to be closed";
        m_deviceFd = -1;
        m_deviceGone = true;
        emit sigDeviceGone();
    }
    if (count <= 0)
        return false;
    if (count == hidTransport::ReportSize && buffer[p::kCommandByte] == p::in::Serial)
        m_snReceived = true;
    m_lastInputMs = monotonicMs();
    // The first report after a silence the GUI thread was told of goes on whatever it holds: it tells
    // that the keyboard answers again. So does the first one after somebody asked for it.
    const bool wanted = m_handOnNext.exchange(false);
    if (!m_silenceTold.exchange(false) && !wanted && statusAlreadyDelivered(buffer, count)) {
        ++m_unchangedStatusKept;
        return true;
    }
    queueInput(buffer, count);
    return true;
}

bool MainHidInterFace::statusAlreadyDelivered(const Report &buffer, int count)
{
    if (count != hidTransport::ReportSize || buffer[p::kCommandByte] != p::in::Status)
        return false;
    if (m_lastStatusDeliveries > 0 && buffer == m_lastStatus) {
        if (m_lastStatusDeliveries >= UnchangedStatusDeliveries)
            return true;
        ++m_lastStatusDeliveries;
        return false;
    }
    m_lastStatus = buffer;
    m_lastStatusDeliveries = 1;
    return false;
}

void MainHidInterFace::setInputTap(InputTap tap)
{
    QMutexLocker lock(&m_inputTapLock);
    m_inputTap = std::move(tap);
}

void MainHidInterFace::queueInput(const Report &buffer, int count)
{
    {
        QMutexLocker lock(&m_inputTapLock);
        if (m_inputTap)
            m_inputTap(buffer.data(), count);
    }
    bool post = false;
    {
        QMutexLocker lock(&m_inputQueueLock);
        if (static_cast<int>(m_inputQueue.size()) >= InputQueueLimit) {
            m_inputQueue.pop_front();
            noteDroppedInput();
        }
        m_inputQueue.push_back(InputReport{buffer, count, m_commandsWritten.load()});
        post = !m_deliveryPosted;
        m_deliveryPosted = true;
    }
    // Posted once the lock is free: the GUI thread it wakes takes that lock first, and would otherwise
    // go back to sleep on it at once, a second wake-up for one report.
    if (post)
        QMetaObject::invokeMethod(this, &MainHidInterFace::deliverInput, Qt::QueuedConnection);
}

// Called with the input-queue lock held.
void MainHidInterFace::noteDroppedInput()
{
    ++m_droppedInput;
    ++m_droppedUnlogged;
    const qint64 now = monotonicMs();
    if (m_lastDropLogMs != 0 && now - m_lastDropLogMs < DropLogIntervalMs)
        return;
    qWarning() << "HID I/O:" << m_strHidName << "input queue full; dropped" << m_droppedUnlogged
               << "oldest reports (" << m_droppedInput.load() << "in all)";
    m_droppedUnlogged = 0;
    m_lastDropLogMs = now;
}

void MainHidInterFace::deliverInputNow()
{
    if (!m_delivering)
        deliverInput();
}

void MainHidInterFace::deliverInput()
{
    // Copied out rather than swapped: the queue keeps its storage, and a batch of a few reports (each
    // keyboard's status once a second) lives on the stack, so a delivery at rest allocates nothing.
    QVarLengthArray<InputReport, DeliveryBatchOnStack> batch;
    {
        QMutexLocker lock(&m_inputQueueLock);
        for (const InputReport &input : m_inputQueue)
            batch.append(input);
        m_inputQueue.clear();
        m_deliveryPosted = false;
    }
    // A receiver may close or even delete this object while it handles a report; what is left of the
    // batch is freed with it.
    const QPointer<MainHidInterFace> self(this);
    m_delivering = true;
    const auto delivered = qScopeGuard([self] {
        if (self)
            self->m_delivering = false;
    });
    if (m_silent && m_isOpen && !batch.empty()) {
        m_silent = false;
        qDebug() << "HID I/O:" << m_strHidName << "answers again";
        emit sigDeviceAnswering();
    }
    for (const InputReport &input : batch) {
        if (!self || !m_isOpen)
            return;
        m_deliveredInputStamp = input.commandsWritten;
        auto *copy = new unsigned char[hidTransport::ReportSize];
        std::copy(input.bytes.begin(), input.bytes.end(), copy);
        // A truncated serial answer goes the ordinary way, where the parser refuses short reports.
        if (input.count == hidTransport::ReportSize && input.bytes[p::kCommandByte] == p::in::Serial)
            emit sigHidSnGetOver(copy, m_strHidName);
        else
            emit sigHidDataArrived(copy, input.count, m_threadIndex);
    }
}

int MainHidInterFace::queuedInputReports() const
{
    QMutexLocker lock(&m_inputQueueLock);
    return static_cast<int>(m_inputQueue.size());
}

quint64 MainHidInterFace::droppedInputReports() const
{
    return m_droppedInput;
}

quint64 MainHidInterFace::unchangedStatusReportsKept() const
{
    return m_unchangedStatusKept;
}
