#pragma once

#include "device/lightmodesupportinfo.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <array>
#include <cstdint>

// Reads the fixed byte positions of the keyboard's input reports. Every function takes a whole 64-byte
// report and never reads past its end.
class hidInputDecoder
{
public:
    static constexpr int ReportSize = 64;

    // Effect ids up to the first marker, then the speed and brightness step counts.
    static lightModeSupportInfo modeList(const unsigned char *report);
    // The 14 values of a light configuration for target 0 (keys) or 1 (side lights).
    static std::array<int32_t, 14> lightConfig(const unsigned char *report, int target);
    // The serial text of bytes 6 to 37, up to the first zero byte.
    static QString serialText(const unsigned char *report);
    // Only such serials may name a keyboard's data folder.
    static bool isAcceptableSerial(const QString &serial);
    // One comma-separated field of the identity text; empty when the text has fewer fields.
    static QString identityField(const unsigned char *report, int index);
    // The 22 column bytes of a key bitmap starting at `first`, keyed by column.
    static QMap<int, int> columnBits(const unsigned char *report, int first);
    // The (row, column) cells set in a column bitmap, column by column.
    static QList<QPair<int, int>> cellsOf(const QMap<int, int> &columns);
    // A 16-bit value sent high byte first in two adjacent bytes.
    static int word(const unsigned char *report, int highPosition);
    // A 16-bit value whose low and high bytes sit in separate groups.
    static int splitWord(const unsigned char *report, int lowPosition, int highPosition);
};
