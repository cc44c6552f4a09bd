/*
 * Turns raw keyboard input reports into Qt values and plain numbers. The functions keep no state
 * between calls and only read the report, so they can be called in any order. A key bitmap takes
 * two steps: columnBits() lifts the column bytes out of the report, and cellsOf() expands them
 * into cells. Where a function takes a start position, the caller must choose one whose bytes lie
 * inside the report.
 */
#include "device/hidinputdecoder.h"

#include "tovrelprotocol.h"

#include <QRegularExpression>

namespace p = tovrel::protocol;

namespace {

constexpr int PayloadStart = p::kPayloadStart;

bool isMarker(unsigned char value)
{
    return value == p::modes::Marker || value == p::modes::AltMarker;
}

int byteAt(const unsigned char *report, int position)
{
    // A position past the report's end reads as 0, so a step count cut off by the end becomes 0.
    return position < hidInputDecoder::ReportSize ? report[position] : 0;
}

} // namespace

lightModeSupportInfo hidInputDecoder::modeList(const unsigned char *report)
{
    lightModeSupportInfo info;
    int position = PayloadStart;
    while (position < ReportSize && !isMarker(report[position]))
        info.lightModes << report[position++];
    // Without a marker the rest of the report was taken as effect ids and no step counts follow.
    if (position == ReportSize)
        return info;
    // Several markers in a row count as one separator; the first byte after them is the speed step
    // count.
    while (position < ReportSize && isMarker(report[position]))
        ++position;
    info.speedSteps = byteAt(report, position);
    info.brightnessSteps = byteAt(report, position + 1);
    return info;
}

std::array<int32_t, 14> hidInputDecoder::lightConfig(const unsigned char *report, int target)
{
    // The keyboard counts brightness and speed from 0, the program from 1.
    namespace l = p::light;
    return {target,
            report[l::Effect],
            report[l::Brightness] + 1,
            report[l::Speed] + 1,
            report[l::Colour1],
            report[l::Colour1 + 1],
            report[l::Colour1 + 2],
            report[l::Colour2],
            report[l::Colour2 + 1],
            report[l::Colour2 + 2],
            report[l::Direction],
            report[l::FullColour],
            report[l::KeyboardByte],
            0};
}

QString hidInputDecoder::serialText(const unsigned char *report)
{
    const char *text = reinterpret_cast<const char *>(report + p::serial::Start);
    // The bounded length lets a serial fill its whole field without a closing zero byte.
    return QString::fromLatin1(text, static_cast<int>(qstrnlen(text, p::serial::Length)));
}

bool hidInputDecoder::isAcceptableSerial(const QString &serial)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Za-z]{32}$"));
    return pattern.match(serial).hasMatch();
}

QString hidInputDecoder::identityField(const unsigned char *report, int index)
{
    const char *text = reinterpret_cast<const char *>(report + PayloadStart);
    const QString identity =
        QString::fromUtf8(text, static_cast<int>(qstrnlen(text, ReportSize - PayloadStart)));
    // value() returns an empty text for an index outside the list, where at() would assert.
    return identity.split(QLatin1Char(',')).value(index);
}

QMap<int, int> hidInputDecoder::columnBits(const unsigned char *report, int first)
{
    QMap<int, int> columns;
    for (int column = 0; column < p::kColumns; ++column)
        columns.insert(column, report[first + column]);
    return columns;
}

QList<QPair<int, int>> hidInputDecoder::cellsOf(const QMap<int, int> &columns)
{
    QList<QPair<int, int>> cells;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        for (int row = 0; row < p::kRows; ++row)
            if (it.value() & (1 << row))
                cells << qMakePair(row, it.key());
    return cells;
}

int hidInputDecoder::word(const unsigned char *report, int highPosition)
{
    // The bytes 0x01 and 0x2C give 1 * 256 + 44 = 300.
    return report[highPosition] * 256 + report[highPosition + 1];
}

int hidInputDecoder::splitWord(const unsigned char *report, int lowPosition, int highPosition)
{
    return report[highPosition] * 256 + report[lowPosition];
}
