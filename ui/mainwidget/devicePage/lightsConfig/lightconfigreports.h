#pragma once

#include "tovrelrecords.h"

#include <QList>
#include <QVector>
#include <array>
#include <cstdint>

// The lighting page's reports: the key and side light effect (0x06, 0x07) and the per-key colours of a
// custom scheme (0x08), built byte for byte from a light record or a colour list.
namespace lightConfigReports {

using Report = std::array<uint8_t, 64>;

enum class EffectReportKind {
    Key,            // 0x06, stamped, full-colour flag cleared for Static
    Side,           // 0x07, likewise
    CustomClosing,  // the 0x06 that closes a custom upload: no stamp, the flag as recorded
};

// The low 16 bits of the current Unix time in milliseconds.
uint16_t currentStamp();

Report effectReport(const colorInfoData &record, EffectReportKind kind, uint16_t stamp);

// One 0x08 packet of the scheme slot: `colourBytes` red, green, blue of up to 18 keys.
Report customColourPacket(int slot, int packet, const QList<int> &colourBytes);

// The eight 0x08 packets of a 132-key colour table given as 396 red, green, blue bytes in matrix order;
// empty when the table does not hold exactly 132 keys.
QVector<Report> customColourPackets(int slot, const QList<int> &colourBytes);

} // namespace lightConfigReports
