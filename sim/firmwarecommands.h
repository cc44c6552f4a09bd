#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class Report;
class VirtualKeyboard;

// The keyboard's command table: one entry per command byte the program sends, each with the report id it
// must carry and the handler that checks the report against the protocol, applies it and answers. A
// handler returns an empty text when it accepted the report, otherwise why it refused it; refused
// reports are counted as protocol errors. A new command is one table row and one handler.
class FirmwareCommands
{
public:
    explicit FirmwareCommands(VirtualKeyboard &keyboard);

    QString handle(const Report &report);

private:
    using Handler = QString (FirmwareCommands::*)(const Report &);
    struct Command
    {
        uint8_t code;
        uint8_t reportId;
        const char *name;
        Handler handler;
    };
    static const std::vector<Command> &table();

    QString handshake(const Report &r);
    QString serialQuery(const Report &r);
    QString serialWrite(const Report &r);
    QString keyLight(const Report &r);
    QString sideLight(const Report &r);
    QString customColours(const Report &r);
    QString keyModeQuery(const Report &r);
    QString sideModeQuery(const Report &r);
    QString layoutQuery(const Report &r);
    QString colourPacket(const Report &r);
    QString lightSync(const Report &r);
    QString receiverLight(const Report &r);
    QString device(const Report &r);
    QString keyTable(const Report &r);
    QString macroPacket(const Report &r);
    QString advancedKey(const Report &r);
    QString snapTap(const Report &r);
    QString switchTypes(const Report &r);
    QString deadZones(const Report &r);
    QString trigger(const Report &r);
    QString relayReport(const Report &r);
    QString enterBootloader(const Report &r);

    void acknowledge(uint8_t kind, uint8_t sub, uint8_t packet);
    // Copies the packet's payload into part of a stored table.
    void storePacket(QByteArray &target, int offset, const Report &r, int bytes);
    // Answers a whole table in packets of 58 bytes, each with its packet number and length.
    void answerTable(uint8_t kind, uint8_t sub, const QByteArray &table);

    QString lightCommand(const Report &r, bool side);
    QString deviceResetOrLocks(const Report &r);
    QString deviceSleepSet(const Report &r);
    QString triggerApply(const Report &r);
    QString triggerRateOrAntiShake(const Report &r);
    QString triggerCalibration(const Report &r);

    VirtualKeyboard &m_keyboard;
};
