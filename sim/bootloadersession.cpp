/*
 * Plays the device side of a firmware transfer, one 64-byte report at a time. receive() sorts
 * reports by command: Begin sets the announced size and CRC, Data appends chunks to m_image, and
 * Finish checks the collected bytes and reports the flash. Data and Finish are answered OutOfOrder
 * unless a Begin was accepted first, which m_begun records. Answers, refusals and outcomes leave
 * through the hooks.
 */
#include "sim/bootloadersession.h"

#include "sdk/firmware/firmwareimage.h"
#include "tovrelbootloader.h"

#include <cstring>
#include <vector>

namespace bl = tovrel::bootloader;
namespace fw = tovrel::sdk::firmware;

namespace {
constexpr int kReportSize = 64;
// QByteArray takes int positions.
constexpr int kCommand = static_cast<int>(bl::kCommandByte);
constexpr int kStatus = static_cast<int>(bl::kStatusByte);
constexpr int kLength = static_cast<int>(bl::kLengthByte);

// Reads four bytes, lowest first: 00 10 00 00 gives 4096. The cast to uint8_t keeps a byte of 0x80
// or more from being sign-extended into the higher bits.
uint32_t word(const QByteArray &report, int at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(report[at + i])) << (8 * i);
    return value;
}
} // namespace

// Keeps a reference to the model, which must outlive the session. The version is asked for anew at
// each Identify.
BootloaderSession::BootloaderSession(const SimModel &model, std::function<QString()> currentVersion, Hooks hooks)
    : m_model(model)
    , m_currentVersion(std::move(currentVersion))
    , m_hooks(std::move(hooks))
{}

void BootloaderSession::restart()
{
    m_image.clear();
    m_size = 0;
    m_crc = 0;
    m_begun = false;
}

void BootloaderSession::receive(const QByteArray &report)
{
    if (report.size() != kReportSize || static_cast<uint8_t>(report[0]) != bl::kReportId) {
        m_hooks.refuse(QStringLiteral("not a bootloader report"), report);
        return;
    }
    switch (static_cast<uint8_t>(report[kCommand])) {
    case bl::command::Identify:
        identify();
        return;
    case bl::command::Begin:
        begin(report);
        return;
    case bl::command::Data:
        data(report);
        return;
    case bl::command::Finish:
        finish();
        return;
    default:
        m_hooks.refuse(QStringLiteral("a report in bootloader mode, which speaks no report protocol"), report);
    }
}

void BootloaderSession::reply(uint8_t command, uint8_t status, uint32_t taken)
{
    QByteArray answer(kReportSize, '\0');
    answer[0] = static_cast<char>(bl::kReportId);
    answer[kCommand] = static_cast<char>(command);
    answer[kStatus] = static_cast<char>(status);
    for (int i = 0; i < 4; ++i)
        answer[static_cast<int>(bl::kTakenByte) + i] = static_cast<char>(taken >> (8 * i));
    m_hooks.answer(answer);
}

void BootloaderSession::identify()
{
    ++m_identifies;
    const QByteArray text =
        (m_model.identityFields + QStringList{m_model.id, m_currentVersion()}).join(QLatin1Char(',')).toUtf8();
    QByteArray answer(kReportSize, '\0');
    answer[0] = static_cast<char>(bl::kReportId);
    answer[kCommand] = static_cast<char>(bl::command::Identify);
    answer[kStatus] = static_cast<char>(bl::status::Ok);
    const int room = kReportSize - static_cast<int>(bl::kIdentityStart) - 1;
    // Replaces exactly as many bytes as it inserts, so the answer stays 64 bytes long; room leaves
    // at least one zero byte after the text.
    answer.replace(static_cast<int>(bl::kIdentityStart), qMin(room, text.size()), text.left(room));
    m_hooks.answer(answer);
}

void BootloaderSession::begin(const QByteArray &report)
{
    ++m_begins;
    // Drops an earlier transfer even when the new size is then refused, so Data after a refused
    // Begin is out of order.
    restart();
    const uint32_t size = word(report, bl::kWordByte);
    if (!fw::layoutOfSize(size)) {
        reply(bl::command::Begin, bl::status::BadSize);
        return;
    }
    m_size = size;
    m_crc = word(report, bl::kCrcByte);
    m_image.reserve(static_cast<int>(size));
    m_begun = true;
    reply(bl::command::Begin, bl::status::Ok);
}

void BootloaderSession::data(const QByteArray &report)
{
    ++m_dataPackets;
    const uint32_t offset = word(report, bl::kWordByte);
    const uint32_t length = static_cast<uint8_t>(report[kLength]);
    // The offset must equal the number of bytes held: after 100 bytes only offset 100 fits, so a
    // repeated or skipped chunk is refused and the image stays as it was.
    if (!m_begun || offset != static_cast<uint32_t>(m_image.size()) || length == 0 || length > bl::kChunk ||
        offset + length > m_size) {
        reply(bl::command::Data, bl::status::OutOfOrder, offset);
        return;
    }
    m_image.append(report.mid(static_cast<int>(bl::kDataStart), static_cast<int>(length)));
    reply(bl::command::Data, bl::status::Ok, offset);
    // The chunk is answered before the cable is pulled. Clearing the knob makes it fire once, and
    // the half-sent image is lost.
    if (m_unplugAt >= 0 && m_image.size() >= m_unplugAt) {
        m_unplugAt = -1;
        restart();
        m_hooks.unplug();
    }
}

// Returns the first failure among size, CRC over the whole image, and identity compared with this
// model. The version is written only on Ok.
uint8_t BootloaderSession::checkImage(QString *version) const
{
    if (static_cast<uint32_t>(m_image.size()) != m_size)
        return bl::status::BadSize;
    const std::vector<uint8_t> bytes(m_image.begin(), m_image.end());
    if (fw::crc32(bytes.data(), bytes.size()) != m_crc)
        return bl::status::BadCrc;
    fw::Identity own;
    own.chipFamily = m_model.identityFields.value(0).toStdString();
    own.number = m_model.identityFields.value(1).toStdString();
    own.deviceClass = m_model.identityFields.value(2).toStdString();
    own.customer = m_model.identityFields.value(3).toStdString();
    own.modelId = m_model.id.toStdString();
    fw::Identity image;
    const fw::Verdict verdict = fw::checkImage(bytes, bytes.size(), own, &image);
    if (verdict == fw::Verdict::BadCrc)
        return bl::status::BadCrc;
    if (verdict != fw::Verdict::Ok)
        return bl::status::WrongImage;
    *version = QString::fromStdString(image.version);
    return bl::status::Ok;
}

void BootloaderSession::finish()
{
    ++m_finishes;
    if (!m_begun) {
        reply(bl::command::Finish, bl::status::OutOfOrder);
        return;
    }
    QString version;
    uint8_t status = checkImage(&version);
    // A set failure is used up only by an image that passed the checks; -1 is not counted down and
    // keeps failing.
    if (status == bl::status::Ok && m_failures != 0) {
        if (m_failures > 0)
            --m_failures;
        status = bl::status::FlashFailed;
    }
    // Must come after checkImage(), which reads the image. It makes a second Finish without a new
    // Begin out of order, after a failed flash too.
    restart();
    reply(bl::command::Finish, status);
    if (status != bl::status::Ok)
        return;
    ++m_flashes;
    m_hooks.flashed(version);
}

QJsonObject BootloaderSession::stats() const
{
    return QJsonObject{{QStringLiteral("identifies"), m_identifies}, {QStringLiteral("begins"), m_begins},
                       {QStringLiteral("dataPackets"), m_dataPackets}, {QStringLiteral("finishes"), m_finishes},
                       {QStringLiteral("flashes"), m_flashes}};
}
