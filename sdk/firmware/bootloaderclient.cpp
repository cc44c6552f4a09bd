/*
 * Talks to a keyboard's bootloader in fixed 64-byte reports over a HidTransport. Everything passes
 * through exchange(), which sends one report and waits for the answer to the same command;
 * identify() and write() then judge the status byte themselves. write() sends Begin, the Data
 * packets and Finish strictly in turn, each only after the one before was answered with Ok. The
 * calls take no lock, and the atomic stop flag is what another thread may use to end a write.
 */
#include "firmware/bootloaderclient.h"

#include "hid/hidtransport.h"
#include "hid/sdklog.h"
#include "tovrelbootloader.h"
#include "tovrelfirmware.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace tovrel::sdk {

namespace bl = tovrel::bootloader;

namespace {
constexpr int kReportSize = 64;

// Stores the value little endian, byte by byte, so neither alignment nor the host's byte order
// matters: 0x00080000 becomes 00 00 08 00. The caller must leave four bytes of room at `at`.
void putWord(uint8_t *report, std::size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        report[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t word(const uint8_t *report, std::size_t at)
{
    // Each byte is widened before the shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(report[at + i]) << (8 * i);
    return value;
}

int codeOfStatus(uint8_t status)
{
    return status == bl::status::Ok ? TOVREL_FW_OK : TOVREL_FW_REFUSED;
}
} // namespace

BootloaderClient::BootloaderClient(HidTransport &transport)
    : m_transport(transport)
{}

// TOVREL_FW_OK only means that an answer to this command arrived, not that the keyboard agreed.
// After a failure `answer` may hold a report that was skipped.
int BootloaderClient::exchange(const uint8_t *report, uint8_t *answer)
{
    if (m_transport.write(report) != kReportSize)
        return TOVREL_FW_GONE;
    using Clock = std::chrono::steady_clock;
    // The deadline is set once, so a stream of unrelated reports cannot stretch the wait.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
    int wrongLength = 0;
    for (;;) {
        // The cast drops fractions: with 0.9 ms left this is 0 and counts as timed out.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            if (wrongLength > 0)
                logLine("firmware: %d answers of the wrong length were ignored", wrongLength);
            return TOVREL_FW_NO_ANSWER;
        }
        const int n = m_transport.read(answer, static_cast<int>(left));
        if (n < 0)
            return TOVREL_FW_GONE;
        wrongLength += n > 0 && n != kReportSize ? 1 : 0;
        // Only the command is compared, so answers to two Data packets look alike here; write()
        // tells them apart by the offset they carry.
        if (n == kReportSize && answer[0] == bl::kReportId && answer[bl::kCommandByte] == report[bl::kCommandByte])
            return TOVREL_FW_OK;
    }
}

int BootloaderClient::identify(firmware::Identity *identity)
{
    uint8_t report[kReportSize] = {bl::kReportId, bl::command::Identify};
    uint8_t answer[kReportSize] = {};
    const int result = exchange(report, answer);
    if (result != TOVREL_FW_OK)
        return result;
    if (answer[bl::kStatusByte] != bl::status::Ok)
        return TOVREL_FW_REFUSED;
    // The text may fill the report to its end without a NUL, so its length is bounded by the bytes
    // that remain.
    const char *text = reinterpret_cast<const char *>(answer + bl::kIdentityStart);
    *identity = firmware::Identity::parse(std::string(text, strnlen(text, kReportSize - bl::kIdentityStart)));
    return TOVREL_FW_OK;
}

int BootloaderClient::write(const std::vector<uint8_t> &image, const Progress &progress, const std::atomic<bool> &stop)
{
    const uint32_t total = static_cast<uint32_t>(image.size());
    // Zeroed so that the log line after a failed Begin prints a defined status even if nothing was
    // read.
    uint8_t answer[kReportSize] = {};
    uint8_t begin[kReportSize] = {bl::kReportId, bl::command::Begin};
    putWord(begin, bl::kWordByte, total);
    // This CRC covers the whole image including its header, unlike the one stored inside the
    // header.
    putWord(begin, bl::kCrcByte, firmware::crc32(image.data(), image.size()));
    int result = exchange(begin, answer);
    if (result != TOVREL_FW_OK || answer[bl::kStatusByte] != bl::status::Ok) {
        logLine("firmware: the keyboard did not take the start of the image (%d, status %d)", result,
                answer[bl::kStatusByte]);
        return result != TOVREL_FW_OK ? result : codeOfStatus(answer[bl::kStatusByte]);
    }
    if (progress)
        progress(static_cast<int>(total), 0);
    uint32_t reported = 0;
    for (uint32_t offset = 0; offset < total;) {
        // Checked before each Data packet only. Once the last one is out, Finish is sent even if
        // `stop` is set by then.
        if (stop) {
            logLine("firmware: the write was stopped at offset %u of %u", offset, total);
            return TOVREL_FW_STOPPED;
        }
        const uint32_t length = std::min<uint32_t>(bl::kChunk, total - offset);
        uint8_t data[kReportSize] = {bl::kReportId, bl::command::Data};
        putWord(data, bl::kWordByte, offset);
        data[bl::kLengthByte] = static_cast<uint8_t>(length);
        std::memcpy(data + bl::kDataStart, image.data() + offset, length);
        result = exchange(data, answer);
        if (result != TOVREL_FW_OK)
            return result;
        // The answer has to name the offset just sent. An answer that belongs to another packet
        // therefore ends the write instead of being taken as consent to this one.
        if (answer[bl::kStatusByte] != bl::status::Ok || word(answer, bl::kTakenByte) != offset) {
            logLine("firmware: the keyboard refused the data at offset %u (status %d)", offset,
                    answer[bl::kStatusByte]);
            return TOVREL_FW_REFUSED;
        }
        offset += length;
        // Reports come at least 4096 bytes apart, except that the last packet is always reported
        // so the display reaches the total. A 512 KB image gives at most 128 of them after the
        // initial 0.
        if (progress && (offset - reported >= kProgressStep || offset == total)) {
            reported = offset;
            progress(static_cast<int>(total), static_cast<int>(offset));
        }
    }
    uint8_t finish[kReportSize] = {bl::kReportId, bl::command::Finish};
    result = exchange(finish, answer);
    if (result != TOVREL_FW_OK)
        return result;
    if (answer[bl::kStatusByte] != bl::status::Ok)
        logLine("firmware: the keyboard refused the image at the end (status %d)", answer[bl::kStatusByte]);
    return codeOfStatus(answer[bl::kStatusByte]);
}

} // namespace tovrel::sdk
