#include "device/ddevicehidcmdsend.h"

#include "device/mainhidinterface.h"

#include <QDebug>
#include <QUuid>

#include <array>

namespace {

constexpr unsigned char CommandReportId = 0x01;
constexpr int PayloadStart = 6;

const char *const SensitivityQueryFailed = "USB serial port [Query Keyboard Sensitivity] Failed ...";
const char *const KeyRelayFailed = "USB serial port [Write Key] Failed ...";

// One command report: 64 zero bytes with the report id, command, sub-command and length byte set.
struct commandReport
{
    std::array<unsigned char, 64> bytes{};

    commandReport(unsigned char command, unsigned char subCommand, unsigned char length)
    {
        bytes[0] = CommandReportId;
        bytes[1] = command;
        bytes[2] = subCommand;
        bytes[5] = length;
    }

    commandReport &set(int position, int value)
    {
        bytes[position] = static_cast<unsigned char>(value & 0xFF);
        return *this;
    }

    // High byte first, in two adjacent bytes.
    commandReport &setWord(int position, int value)
    {
        return set(position, value >> 8).set(position + 1, value);
    }

    commandReport &copy(int position, const unsigned char *from, int count)
    {
        std::copy(from, from + count, bytes.begin() + position);
        return *this;
    }
};

} // namespace

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent)
    : QObject(parent)
{
}

void DDeviceHidCmdSend::setHidInterFace(MainHidInterFace *writer)
{
    m_hidWriter = writer;
}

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
    constexpr int serialBytes = 32;
    const QByteArray text = used.toLocal8Bit().left(serialBytes);
    commandReport report(0x15, 0, 0x20);
    report.copy(PayloadStart, reinterpret_cast<const unsigned char *>(text.constData()), text.size());
    send(report.bytes.data(), "USB serial port [Write SN] Failed ...");
    return used;
}

void DDeviceHidCmdSend::relayKeyReport(const unsigned char *keyReport)
{
    commandReport report(0x03, 0, 0x09);
    send(report.copy(PayloadStart, keyReport, 8).bytes.data(), KeyRelayFailed);
}

void DDeviceHidCmdSend::relayFullKeyReport(const unsigned char *inputReport)
{
    constexpr int relayedBytes = 13;
    commandReport report(0x04, 0, 0x15);
    send(report.copy(PayloadStart, inputReport + PayloadStart, relayedBytes).bytes.data(), KeyRelayFailed);
}

void DDeviceHidCmdSend::querySideLightMode()
{
    send(commandReport(0x01, 0, 0).bytes.data(),
         "---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::queryKeyboardLightConfig()
{
    send(commandReport(0x06, 1, 0).bytes.data(),
         "---------- *** Inquire [Keyboard Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::querySideLightConfig()
{
    send(commandReport(0x07, 1, 0).bytes.data(),
         "---------- *** Inquire [Side Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::queryLightMode()
{
    send(commandReport(0x09, 0, 0).bytes.data(), "---------- *** Inquire [Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::checkLayoutSupportCustom()
{
    send(commandReport(0x0D, 0, 0).bytes.data(),
         "USB serial port [Check keyboard layout is support custom] Failed ...");
}

void DDeviceHidCmdSend::resetKeyboard()
{
    send(commandReport(0x13, 0, 1).set(6, 1).bytes.data(), "---------- *** [Reset] Failed *** ----------");
}

int DDeviceHidCmdSend::setLockWin(int feature1, int feature2, int feature3, int feature4)
{
    // The keyboard keeps the options in the order Win, Shift+Tab, Alt+F4, Alt+Tab.
    commandReport report(0x13, 0, 1);
    report.set(13, feature1).set(14, feature2).set(15, feature4).set(16, feature3);
    return send(report.bytes.data(), "---------- *** [Lock Win] Failed *** ----------");
}

void DDeviceHidCmdSend::setSleepTime(int lightSeconds, int keyboardSeconds, int prohibitSleep)
{
    commandReport report(0x13, 1, 1);
    report.setWord(9, lightSeconds).setWord(11, keyboardSeconds).set(13, prohibitSleep);
    send(report.bytes.data(), "---------- *** [Set Sleep time] Failed *** ----------");
}

void DDeviceHidCmdSend::checkSleepTime()
{
    send(commandReport(0x13, 2, 1).bytes.data(), "---------- *** [Check Sleep time] Failed *** ----------");
}

int DDeviceHidCmdSend::setGamePadMode(int mode)
{
    return send(commandReport(0x13, 3, 1).set(6, mode).bytes.data(),
                "---------- *** [Set GamePad Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::queryMagneticAxisTravel()
{
    send(commandReport(0x29, 0, 0x18).set(6, 4).bytes.data(), SensitivityQueryFailed);
}

void DDeviceHidCmdSend::queryRateOfReturn()
{
    send(commandReport(0x29, 0, 0x18).set(6, 9).set(7, 0).bytes.data(), SensitivityQueryFailed);
}

void DDeviceHidCmdSend::queryKeyAntiShake()
{
    send(commandReport(0x29, 0, 0x18).set(6, 0x0A).set(7, 0).bytes.data(), SensitivityQueryFailed);
}

void DDeviceHidCmdSend::queryMixKeys(int part)
{
    send(commandReport(0x91, static_cast<unsigned char>(part), 1).bytes.data(), SensitivityQueryFailed);
}

void DDeviceHidCmdSend::queryDeadZone(int part)
{
    send(commandReport(0x92, static_cast<unsigned char>(part), 1).bytes.data(), SensitivityQueryFailed);
}
