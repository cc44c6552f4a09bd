#include "device/mainhidinterface.h"

#include "device/sdkhidtransport.h"
#include "platform/crash/crashreporter.h"
#include "tovrelprotocol.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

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
    , m_shakeHandsTimer(new QTimer(this))
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    qRegisterMetaType<unsigned char *>("unsigned char*");
    connect(m_shakeHandsTimer, SIGNAL(timeout()), this, SLOT(onShakeHandsRuning()));
    m_transport->startPacing();
}

MainHidInterFace::~MainHidInterFace()
{
    qDebug() << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    closeHid();
    // Whoever deletes this object lets the thread finish first; waiting here only guards a late quit.
    wait();
}

int MainHidInterFace::openHidPath(const QString &path)
{
    m_hidPath = path;
    if (!m_transport->open(path.toLatin1())) {
        qDebug() << "Unable to open device [Error]";
        return -1;
    }
    qDebug() << "Open device success; HidName:" << m_strHidName;
    m_isOpen = true;
    onShakeHandsRuning();
    if (querySerialNumber() < 0)
        qDebug() << "---------- *** Inquire [Device SN] Failed *** ----------";
    m_ShakeHandsRunNum = 0;
    m_shakeHandsTimer->start(HandshakeIntervalMs);
    m_transport->setNonblocking();
    emit sigOpenHidSuccessful();
    return 0;
}

void MainHidInterFace::onShakeHandsRuning()
{
    if (!m_isOpen)
        return;
    if (queueCommand(unnumberedReport(p::out::Handshake, p::len::Handshake)) < 0)
        qDebug() << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
                 << m_strHidName << "  Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum;
}

int MainHidInterFace::querySerialNumber()
{
    return queueCommand(unnumberedReport(p::out::SerialQuery, 0));
}

bool MainHidInterFace::isSerialNumberReceived() const
{
    return m_snReceived;
}

int MainHidInterFace::hidApi_Write(const unsigned char *report)
{
    Report copy;
    std::copy(report, report + copy.size(), copy.begin());
    return queueCommand(copy);
}

int MainHidInterFace::queueCommand(const Report &report)
{
    if (!m_isOpen)
        return -1;
    QMutexLocker lock(&m_cmdQueueLock);
    m_cmdQueue.push_back(report);
    return 0;
}

int MainHidInterFace::hidApi_WriteLight(const unsigned char *report)
{
    if (!m_isOpen)
        return -1;
    bool late = false;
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
            if (static_cast<int>(m_lightQueue.size()) == m_lightQueueLimit)
                m_lightCollecting = false;
            Report copy;
            std::copy(report, report + copy.size(), copy.begin());
            m_lightQueue.push_back(copy);
        }
    }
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
        m_snReceived = false;
    }
    if (m_shakeHandsTimer->isActive()) {
        m_shakeHandsTimer->stop();
        m_ShakeHandsRunNum = 0;
    }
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
    while (m_isOpen)
        runTurn();
}

void MainHidInterFace::runTurn()
{
    if (m_readTurn)
        readTurn();
    else
        writeTurn();
    m_readTurn = !m_readTurn;
    m_transport->pace();
}

void MainHidInterFace::writeTurn()
{
    QMutexLocker turn(&m_writeTurnLock);
    Report report;
    if ((takeCommand(report) || takeLight(report)) && m_isOpen)
        m_transport->write(report.data());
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
    report = m_lightQueue.front();
    m_lightQueue.pop_front();
    return true;
}

void MainHidInterFace::readTurn()
{
    QMutexLocker turn(&m_readTurnLock);
    if (!m_isOpen)
        return;
    Report buffer{};
    const int count = m_transport->read(buffer.data());
    if (count <= 0)
        return;
    auto *copy = new unsigned char[buffer.size()];
    std::copy(buffer.begin(), buffer.end(), copy);
    // A truncated serial answer goes the ordinary way, where the parser refuses short reports.
    if (count == hidTransport::ReportSize && buffer[p::kCommandByte] == p::in::Serial) {
        m_snReceived = true;
        emit sigHidSnGetOver(copy, m_strHidName);
    } else {
        emit sigHidDataArrived(copy, count, m_threadIndex);
    }
}
