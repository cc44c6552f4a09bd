#pragma once

#include <QByteArray>

// What the I/O thread needs of a keyboard's HID handle and of the pacing wait between its turns. The
// program uses the device library's transport; tests put a scripted one in its place so the queue rules
// can be checked without a keyboard.
class hidTransport
{
public:
    static constexpr int ReportSize = 64;

    virtual ~hidTransport() = default;

    // Opens the device path (Latin-1 bytes); false when the device cannot be opened.
    virtual bool open(const QByteArray &path) = 0;
    // After this a read returns at once when no input report is pending.
    virtual void setNonblocking() = 0;
    // Writes one 64-byte report, byte 0 included; true when the device took it. A lost report stays lost: a
    // device that refused one is gone, and refuses every later one too.
    virtual bool write(const unsigned char *report) = 0;
    // Reads at most one input report into a 64-byte buffer; the byte count, 0 or less when none came.
    virtual int read(unsigned char *buffer) = 0;
    virtual void close() = 0;
    // For a device that no longer takes reports, about to be closed: a write or read waiting for it in
    // another thread returns at once, and every later one fails. Nothing where it cannot be woken.
    virtual void interrupt() {}
    // Polls readable when an input report may be waiting; -1 when the handle offers none.
    virtual int pollDescriptor() = 0;

    virtual void startPacing() = 0;
    // The gap that `reports` reports written back to back need before the next one, while reports are
    // queued for writing.
    virtual void pace(int reports) = 0;
    virtual void stopPacing() = 0;
};
