#pragma once

#include <QByteArray>
#include <cstdint>

// Reads and writes reports through the device library's C interface, the way the program's I/O thread
// does, with bounded waits for an expected answer. Tests that use it link tovrelsdk.
class HidTestClient
{
public:
    // A 64-byte report: report id, command, sub-command and length byte set.
    static QByteArray report(uint8_t reportId, uint8_t command, uint8_t sub = 0, uint8_t length = 0);
    static bool write(int handle, const QByteArray &report);
    // Reads until a report of `kind` arrives (others are skipped) or `timeoutMs` passes; empty on timeout
    // or when a read fails. `lastRead` gets the result of the last read.
    static QByteArray readKind(int handle, uint8_t kind, int timeoutMs = 3000, int *lastRead = nullptr);
    // Reads until a read fails (-1) or `timeoutMs` passes; returns the last result.
    static int readUntilFailure(int handle, int timeoutMs = 3000);
};
