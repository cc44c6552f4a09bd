#include "device/sdkhidtransport.h"

#include "tovrelhid.h"

namespace {
// Microseconds a report takes of the keyboard's time: two of the library's pacing periods of 100 us, the
// gap the keyboard has always had between two writes. A burst waits as long as its reports would have
// waited one by one; the library's deadlines follow one another, so the mean rate stays the same.
constexpr int PacingPeriodUs = 200;
} // namespace

sdkHidTransport::sdkHidTransport()
{
    CTovrelHid_highPrecisionTimerInit(&m_pacingTimer);
}

sdkHidTransport::~sdkHidTransport()
{
    close();
}

bool sdkHidTransport::open(const QByteArray &path)
{
    m_path = path;
    m_handle = CTovrelHid_OpenPath(m_path.constData());
    return m_handle != 0;
}

void sdkHidTransport::setNonblocking()
{
    CTovrelHid_SetNonblocking(m_handle, 1);
}

bool sdkHidTransport::write(const unsigned char *report)
{
    return CTovrelHid_HidWriteBuff(m_handle, report, m_path.constData()) == ReportSize;
}

int sdkHidTransport::read(unsigned char *buffer)
{
    return CTovrelHid_HidReadBuff(m_handle, buffer);
}

int sdkHidTransport::pollDescriptor()
{
    return m_handle == 0 ? -1 : CTovrelHid_GetPollDescriptor(m_handle);
}

void sdkHidTransport::close()
{
    if (m_handle == 0)
        return;
    CTovrelHid_Close(m_handle);
    m_handle = 0;
}

void sdkHidTransport::interrupt()
{
    if (m_handle != 0)
        CTovrelHid_Interrupt(m_handle);
}

void sdkHidTransport::startPacing()
{
    CTovrelHid_highPrecisionTimerStart(m_pacingTimer);
}

void sdkHidTransport::pace(int reports)
{
    CTovrelHid_highPrecisionTimerRuning(PacingPeriodUs * qMax(1, reports), m_pacingTimer);
}

void sdkHidTransport::stopPacing()
{
    CTovrelHid_highPrecisionTimerStop(m_pacingTimer);
}
