#pragma once

#include "sim/simmodel.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <functional>

// The keyboard in bootloader mode: it speaks the bootloader exchange (tovrelbootloader.h) instead of the
// report protocol. It takes an image from offset 0 in order, checks size, CRC-32 and that the image is
// made for this model, and "flashes" it: the new version is the image's. Test knobs make the flash fail
// or the keyboard leave in the middle of a transfer.
class BootloaderSession
{
public:
    struct Hooks
    {
        std::function<void(const QByteArray &)> answer;
        std::function<void(const QString &, const QByteArray &)> refuse;
        // The image was flashed; the keyboard now restarts with `version`.
        std::function<void(const QString &version)> flashed;
        // The cable was pulled (the unplug knob); the keyboard stays in bootloader mode.
        std::function<void()> unplug;
    };

    BootloaderSession(const SimModel &model, std::function<QString()> currentVersion, Hooks hooks);

    // A new connection in bootloader mode or the cable pulled: whatever was half sent is forgotten;
    // counters stay.
    void restart();
    void receive(const QByteArray &report);

    // The next `count` flashes fail; -1: every flash fails.
    void setFailures(int count) { m_failures = count; }
    // Once this many image bytes are taken, the keyboard is unplugged (once); -1: never.
    void setUnplugAt(int bytes) { m_unplugAt = bytes; }
    QJsonObject stats() const;

private:
    void identify();
    void begin(const QByteArray &report);
    void data(const QByteArray &report);
    void finish();
    void reply(uint8_t command, uint8_t status, uint32_t taken = 0);
    uint8_t checkImage(QString *version) const;

    const SimModel &m_model;
    std::function<QString()> m_currentVersion;
    Hooks m_hooks;
    QByteArray m_image;
    uint32_t m_size = 0;
    uint32_t m_crc = 0;
    bool m_begun = false;
    int m_failures = 0;
    int m_unplugAt = -1;
    int m_identifies = 0;
    int m_begins = 0;
    int m_dataPackets = 0;
    int m_finishes = 0;
    int m_flashes = 0;
};
