#include "device/sdkhidtransport.h"

sdkHidTransport::sdkHidTransport() = default;
sdkHidTransport::~sdkHidTransport() = default;
bool sdkHidTransport::open(const QByteArray &path)
{
    m_path = path;
    return false;
}
void sdkHidTransport::setNonblocking() {}
void sdkHidTransport::write(const unsigned char *) {}
int sdkHidTransport::read(unsigned char *) { return 0; }
void sdkHidTransport::close() {}
void sdkHidTransport::startPacing() {}
void sdkHidTransport::pace() {}
void sdkHidTransport::stopPacing() {}
