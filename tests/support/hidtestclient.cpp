/*
 * Builds fixed-size reports and passes them to the device library by handle. Both reading methods
 * poll inside waitUntil() and keep nothing between calls, so a report that one call skips is gone
 * for the next.
 */
#include "hidtestclient.h"

#include "sdk/include/tovrelsdk.h"
#include "wait.h"

QByteArray HidTestClient::report(uint8_t reportId, uint8_t command, uint8_t sub, uint8_t length)
{
    QByteArray bytes(TOVREL_HID_REPORT_SIZE, '\0');
    bytes[0] = static_cast<char>(reportId);
    bytes[1] = static_cast<char>(command);
    bytes[2] = static_cast<char>(sub);
    bytes[5] = static_cast<char>(length);
    return bytes;
}

bool HidTestClient::write(int handle, const QByteArray &report)
{
    return CTovrelHid_HidWriteBuff(handle, reinterpret_cast<const unsigned char *>(report.constData()),
                                   "test") == TOVREL_HID_REPORT_SIZE;
}

QByteArray HidTestClient::readKind(int handle, uint8_t kind, int timeoutMs, int *lastRead)
{
    QByteArray found;
    int result = 0;
    tovrel::test::waitUntil(
        [&] {
            unsigned char buffer[TOVREL_HID_REPORT_SIZE];
            result = CTovrelHid_HidReadBuff(handle, buffer);
            // The kind byte is looked at only after a full-sized read, since the buffer starts
            // uninitialised.
            if (result == TOVREL_HID_REPORT_SIZE && buffer[1] == kind)
                found = QByteArray(reinterpret_cast<const char *>(buffer), TOVREL_HID_REPORT_SIZE);
            // A negative result ends the wait at once; a report of another kind lets it go on.
            return !found.isEmpty() || result < 0;
        },
        timeoutMs);
    // With an empty answer, a negative value here tells a failed read from a timeout.
    if (lastRead)
        *lastRead = result;
    return found;
}

int HidTestClient::readUntilFailure(int handle, int timeoutMs)
{
    int result = 0;
    tovrel::test::waitUntil(
        [&] {
            unsigned char buffer[TOVREL_HID_REPORT_SIZE];
            result = CTovrelHid_HidReadBuff(handle, buffer);
            return result < 0;
        },
        timeoutMs);
    return result;
}
