/*
 * Turns each request to the keyboard into one zero-filled report and hands it to the I/O object
 * given to setHidInterFace. A small helper type fills the header bytes, chained setters add the
 * payload, and send() logs the given line when the write returns a negative value. The travel
 * query and the one-key query use writeCommand instead, because the link needs their tickets to
 * match answers with questions. No method waits for an answer, and until an I/O object is set each
 * request fails with -1 or ticket 0.
 */
#include "device/ddevicehidcmdsend.h"

#include "device/mainhidinterface.h"
#include "tovrelprotocol.h"

#include <QDebug>
#include <QUuid>
#include <array>

namespace p = tovrel::protocol;

namespace {

// Queries carry no length.
constexpr unsigned char NoLength = 0;
// Report rate and anti-shake use one byte to tell asking from setting; zero asks.
constexpr unsigned char TriggerQueryFlag = 0;

const char *const SensitivityQueryFailed = "USB serial port [Query Keyboard Sensitivity] Failed ...";
const char *const KeyRelayFailed = "USB serial port [Write Key] Failed ...";

// One command report: 64 zero bytes with the report id, command, sub-command and length byte set.
struct commandReport
{
    std::array<unsigned char, p::kReportSize> bytes{};

    commandReport(unsigned char command, unsigned char subCommand, unsigned char length)
    {
        bytes[p::kReportIdByte] = p::kReportId;
        bytes[p::kCommandByte] = command;
        bytes[p::kSubCommandByte] = subCommand;
        bytes[p::kLengthByte] = length;
    }

    // Keeps the low eight bits, so 300 is sent as 44 and -1 as 255. The position must lie within
    // the report, as the array access does not check it.
    commandReport &set(std::size_t position, int value)
    {
        bytes[position] = static_cast<unsigned char>(value & 0xFF);
        return *this;
    }

    // High byte first, in two adjacent bytes.
    commandReport &setWord(std::size_t position, int value)
    {
        // 300 is 0x012C and becomes 0x01, then 0x2C. Bits above the sixteenth are lost, so 65535
        // is the largest value that arrives whole.
        return set(position, value >> 8).set(position + 1, value);
    }

    commandReport &copy(std::size_t position, const unsigned char *from, std::size_t count)
    {
        // The caller keeps position + count within the report and provides count readable bytes.
        std::copy(from, from + count, bytes.begin() + position);
        return *this;
    }
};

// The sub-command stays 0; the selector in the payload says what is asked. The result is returned
// by value because set() refers to a temporary that ends with this expression.
commandReport triggerQuery(unsigned char selector)
{
    return commandReport(p::out::Trigger, 0, p::len::Trigger).set(p::trigger::Selector, selector);
}

} // namespace

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent)
    : QObject(parent)
{}

void DDeviceHidCmdSend::setHidInterFace(MainHidInterFace *writer)
{
    // Borrowed, not owned: it must stay alive as long as reports are sent through this object.
    m_hidWriter = writer;
}

// Callers mostly pass the bytes of a temporary, so the pointer is valid only during the call.
int DDeviceHidCmdSend::send(const unsigned char *report, const char *failureLine)
{
    const int result = m_hidWriter ? m_hidWriter->hidApi_Write(report) : -1;
    if (result < 0)
        qDebug() << failureLine;
    return result;
}

QString DDeviceHidCmdSend::makeSerialNumber()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

QString DDeviceHidCmdSend::writeSerialNumber(const QString &serial)
{
    const QString used = serial.isEmpty() ? makeSerialNumber() : serial;
    // The cut counts bytes after the conversion, not characters. The serial returned below is the
    // uncut one, so a caller that compares it with the keyboard's answer must pass one that fits.
    const QByteArray text = used.toLocal8Bit().left(static_cast<int>(p::serial::Length));
    commandReport report(p::out::SerialWrite, 0, p::len::SerialWrite);
    // A shorter serial is followed by the zeros the report was filled with.
    report.copy(p::serial::Start, reinterpret_cast<const unsigned char *>(text.constData()),
                static_cast<std::size_t>(text.size()));
    send(report.bytes.data(), "USB serial port [Write SN] Failed ...");
    return used;
}

void DDeviceHidCmdSend::relayKeyReport(const unsigned char *keyReport)
{
    commandReport report(p::out::RelayBootReport, 0, p::len::RelayBootReport);
    send(report.copy(p::kPayloadStart, keyReport, p::keys::BootReportSize).bytes.data(), KeyRelayFailed);
}

void DDeviceHidCmdSend::relayFullKeyReport(const unsigned char *inputReport)
{
    commandReport report(p::out::RelayFullReport, 0, p::len::RelayFullReport);
    // Whatever stands before FullReportStart in the input report is left behind; the boot report
    // above is taken from its first byte instead.
    report.copy(p::kPayloadStart, inputReport + p::keys::FullReportStart, p::keys::FullReportSize);
    send(report.bytes.data(), KeyRelayFailed);
}

void DDeviceHidCmdSend::querySideLightMode()
{
    send(commandReport(p::out::SideModeQuery, 0, NoLength).bytes.data(),
         "---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::queryKeyboardLightConfig()
{
    send(commandReport(p::out::KeyLight, p::kLightQuery, NoLength).bytes.data(),
         "---------- *** Inquire [Keyboard Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::querySideLightConfig()
{
    send(commandReport(p::out::SideLight, p::kLightQuery, NoLength).bytes.data(),
         "---------- *** Inquire [Side Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::queryLightMode()
{
    send(commandReport(p::out::KeyModeQuery, 0, NoLength).bytes.data(),
         "---------- *** Inquire [Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::checkLayoutSupportCustom()
{
    send(commandReport(p::out::LayoutQuery, 0, NoLength).bytes.data(),
         "USB serial port [Check keyboard layout is support custom] Failed ...");
}

void DDeviceHidCmdSend::resetKeyboard()
{
    // setLockWin uses the same sub-command; the flag is what makes this report a reset.
    send(commandReport(p::out::Device, p::device::ResetOrLocks, p::len::Device)
             .set(p::device::ResetFlag, 1)
             .bytes.data(),
         "---------- *** [Reset] Failed *** ----------");
}

int DDeviceHidCmdSend::setLockWin(int feature1, int feature2, int feature3, int feature4)
{
    // The keyboard keeps the options in the order Win, Shift+Tab, Alt+F4, Alt+Tab.
    commandReport report(p::out::Device, p::device::ResetOrLocks, p::len::Device);
    // The last two arguments trade places: (1, 0, 1, 0) locks Win and Alt+Tab, not Alt+F4. All
    // four options travel each time, so the caller must also pass those it does not change.
    report.set(p::device::WinLock, feature1)
        .set(p::device::ShiftTabLock, feature2)
        .set(p::device::AltF4Lock, feature4)
        .set(p::device::AltTabLock, feature3);
    return send(report.bytes.data(), "---------- *** [Lock Win] Failed *** ----------");
}

void DDeviceHidCmdSend::setSleepTime(int lightSeconds, int keyboardSeconds, int prohibitSleep)
{
    commandReport report(p::out::Device, p::device::SleepSet, p::len::Device);
    // Both times and the flag go out together; 600 seconds travel as 0x02, 0x58.
    report.setWord(p::device::LightSleepHigh, lightSeconds)
        .setWord(p::device::KeyboardSleepHigh, keyboardSeconds)
        .set(p::device::NoSleep, prohibitSleep);
    send(report.bytes.data(), "---------- *** [Set Sleep time] Failed *** ----------");
}

void DDeviceHidCmdSend::checkSleepTime()
{
    send(commandReport(p::out::Device, p::device::SleepQuery, p::len::Device).bytes.data(),
         "---------- *** [Check Sleep time] Failed *** ----------");
}

int DDeviceHidCmdSend::setGamePadMode(int mode)
{
    return send(commandReport(p::out::Device, p::device::GamePad, p::len::Device)
                    .set(p::device::GamePadMode, mode)
                    .bytes.data(),
                "---------- *** [Set GamePad Mode] Failed *** ----------");
}

quint64 DDeviceHidCmdSend::queryMagneticAxisTravel()
{
    const commandReport query = triggerQuery(p::trigger::TravelQuery);
    // Ticket 0 covers both a missing I/O object and a query that was not queued.
    const quint64 ticket = m_hidWriter ? m_hidWriter->writeCommand(query.bytes.data()) : 0;
    if (ticket == 0)
        qDebug() << SensitivityQueryFailed;
    return ticket;
}

void DDeviceHidCmdSend::queryRateOfReturn()
{
    send(triggerQuery(p::trigger::ReportRate).set(p::trigger::QueryOrSet, TriggerQueryFlag).bytes.data(),
         SensitivityQueryFailed);
}

void DDeviceHidCmdSend::queryKeyAntiShake()
{
    send(triggerQuery(p::trigger::AntiShake).set(p::trigger::QueryOrSet, TriggerQueryFlag).bytes.data(),
         SensitivityQueryFailed);
}

quint64 DDeviceHidCmdSend::queryOneKeyTrigger(int row, int column)
{
    // The answer names no key, so the link finds the key again by the order of tickets.
    const commandReport query =
        triggerQuery(p::trigger::KeyQuery).set(p::trigger::Row, row).set(p::trigger::Column, column);
    const quint64 ticket = m_hidWriter ? m_hidWriter->writeCommand(query.bytes.data()) : 0;
    if (ticket == 0)
        qDebug() << SensitivityQueryFailed;
    return ticket;
}

void DDeviceHidCmdSend::queryMixKeys(int part)
{
    // The part travels as the sub-command, cut to one byte.
    send(
        commandReport(p::out::SwitchTypes, static_cast<unsigned char>(part), p::len::TableQuery).bytes.data(),
        SensitivityQueryFailed);
}

void DDeviceHidCmdSend::queryDeadZone(int part)
{
    send(commandReport(p::out::DeadZones, static_cast<unsigned char>(part), p::len::TableQuery).bytes.data(),
         SensitivityQueryFailed);
}
