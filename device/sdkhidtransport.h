/*
 * Passes reports and pacing calls to the device library. One handle ties the calls together:
 * open() sets it and close(), which the destructor also calls, resets it to 0, so a second close
 * does nothing.
 */
#pragma once

#include "device/hidtransport.h"
#include "tovrelrecords.h"

// The device library's HID transport and its high-precision pacing timer.
class sdkHidTransport : public hidTransport
{
public:
    sdkHidTransport();
    ~sdkHidTransport() override;

    bool open(const QByteArray &path) override;
    void setNonblocking() override;
    bool write(const unsigned char *report) override;
    int read(unsigned char *buffer) override;
    void close() override;
    void interrupt() override;
    int pollDescriptor() override;
    void startPacing() override;
    void pace(int reports) override;
    void stopPacing() override;

private:
    QByteArray m_path;
    int m_handle = 0;
    highPrecisionTimerStu m_pacingTimer{};
};
