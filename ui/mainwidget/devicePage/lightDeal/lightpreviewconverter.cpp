/*
 * Computes the preview colour of a key or side segment from one engine cell and the run
 * configuration, with no state kept between calls. convertKeyCell() and convertSideCell() pick a
 * converter by config.mode. Keys and side lights number their modes separately: 4 is
 * convertKeyRadar() for a key but convertSideNeon() for a side segment. A converter chooses the
 * RGB part from the cell, the configured colours or the engine's mix, then an alpha that is either
 * a fixed full value or follows the cell's intensity. Brightness plays no part in this, so
 * darken() has to be applied to the result separately.
 */
#include "ui/mainwidget/devicePage/lightDeal/lightpreviewconverter.h"

#include <QtGlobal>

namespace {
// QColor's integer constructor gives an invalid colour for a channel outside 0 to 255, and cells
// and configurations hold plain integers, so values are clamped first: 300 becomes 255 and -5
// becomes 0.
int channel(int value)
{
    return qBound(0, value, 255);
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(channel(alpha));
    return colour;
}

QColor colour1(const lightRunConfig &c)
{
    return QColor(channel(c.red1), channel(c.green1), channel(c.blue1));
}

QColor colour2(const lightRunConfig &c)
{
    return QColor(channel(c.red2), channel(c.green2), channel(c.blue2));
}

int intensityOf(const lightCellInfo &cell)
{
    return channel(cell.values[lightCellIntensity]);
}

// Markers 1 to 9 inclusive keep a cell at full alpha where it would otherwise fade with its
// intensity; 0 and 10 do not. It is asked only in full-colour mode, by convertKeyMarked() and
// convertSideCollision().
bool markerKeepsFull(const lightCellInfo &cell)
{
    return cell.values[lightCellMarker] >= 1 && cell.values[lightCellMarker] <= 9;
}

// Dividing by 256 loses a little even at full intensity: 255 x 255 / 256 gives 254. A weak channel
// can vanish altogether: 1 x 255 / 256 gives 0, which matters to the black tests in the breath
// converters.
QColor scaled(const QColor &c, int intensity)
{
    return QColor(c.red() * intensity / 256, c.green() * intensity / 256, c.blue() * intensity / 256);
}
} // namespace

// Alpha 255 gives nearly all of a and alpha 0 nearly all of b. The weights add up to 255 but are
// divided by 256, so mixing two channels of 255 gives 254 and the result cannot leave the channel
// range as long as alpha is within 0 to 255.
QColor lightPreviewConverter::mix(const QColor &a, const QColor &b, int alpha)
{
    return QColor((a.red() * alpha + (255 - alpha) * b.red()) / 256,
                  (a.green() * alpha + (255 - alpha) * b.green()) / 256,
                  (a.blue() * alpha + (255 - alpha) * b.blue()) / 256);
}

QColor lightPreviewConverter::cellColour(const lightCellInfo &cell)
{
    return QColor(channel(cell.values[lightCellRed]), channel(cell.values[lightCellGreen]),
                  channel(cell.values[lightCellBlue]));
}

QColor lightPreviewConverter::darken(const QColor &colour, int brightness, const QMap<int, int> &levelMap,
                                     int darkenStep)
{
    const int factor = darkenFactor(brightness, levelMap, darkenStep);
    // QColor::darker() leaves its result unspecified for a factor of zero or less, so such a
    // factor returns the colour untouched.
    return factor <= 0 ? colour : colour.darker(factor);
}

// With a map value of 3 and a step of 20 the level is 2 and the factor 140, which divides the
// colour's HSV value by 1.4. A map value of 1 means no darkening.
int lightPreviewConverter::darkenFactor(int brightness, const QMap<int, int> &levelMap, int darkenStep)
{
    // firstKey() and lastKey() need a map with entries, so an empty one has to leave here.
    if (levelMap.isEmpty())
        return 0;
    const int clamped = qBound(levelMap.firstKey(), brightness, levelMap.lastKey());
    // Clamping covers only the two ends. A brightness that falls in a gap between keys makes
    // value() return 0, so the level is -1 and the colour stays as it is.
    const int level = levelMap.value(clamped) - 1;
    return level <= 0 ? 0 : level * darkenStep + 100;
}

// These modes must stay the same as those for which convertKeyCell() passes engineMix on. Mode 5
// belongs here although it uses the mix only while full colour is on.
bool lightPreviewConverter::usesEngineMix(int mode)
{
    switch (mode) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 11:
    case 12:
    case 14:
    case 15:
    case 16: return true;
    default: return false;
    }
}

// Writes *out only when it returns true, so the caller's colour survives an effect without a
// converter, such as 10 or 13.
bool lightPreviewConverter::convertKeyCell(const lightCellInfo &cell, const lightRunConfig &config,
                                           const QColor &engineMix, QColor *out)
{
    switch (config.mode) {
    case 0: *out = convertKeyStatic(cell, config); return true;
    case 1: *out = convertKeyBreath(cell, config); return true;
    case 2: *out = convertKeyWave(cell, config); return true;
    case 3: *out = convertKeyNeon(cell, config); return true;
    case 4: *out = convertKeyRadar(cell, config); return true;
    case 5: *out = convertKeyMarked(cell, config, engineMix, true); return true;
    case 6:
    case 7:
    case 11:
    case 15:
    case 16: *out = convertKeyMarked(cell, config, engineMix, false); return true;
    case 8:
    case 12:
    case 14: *out = convertKeyRipple(cell, config, engineMix); return true;
    case 9: *out = convertKeyTwinkle(cell, config); return true;
    default: return false;
    }
}

bool lightPreviewConverter::convertSideCell(const lightCellInfo &cell, const lightRunConfig &config, QColor *out)
{
    switch (config.mode) {
    case 0: *out = convertSideStatic(cell, config); return true;
    case 1: *out = convertSideBreath(cell, config); return true;
    case 2: *out = convertSideWave(cell, config); return true;
    case 3: *out = convertSideCollision(cell, config); return true;
    case 4: *out = convertSideNeon(cell, config); return true;
    // Side mode 5 counts as converted: it hands back a fully transparent colour and returns true,
    // so the previous colour is replaced instead of being kept.
    case 5: *out = QColor(0, 0, 0, 0); return true;
    default: return false;
    }
}

QColor lightPreviewConverter::convertKeyStatic(const lightCellInfo &cell, const lightRunConfig &config)
{
    return withAlpha(cellColour(cell), config.colour1Black() ? 0 : KeyFullAlpha);
}

// The intensity works twice, dimming the colour and setting its alpha. A red of 200 at intensity
// 128 becomes 100 with alpha 128. With colour 1 black, a cell that scales to black gets alpha 0,
// so it shows nothing instead of a dark patch.
QColor lightPreviewConverter::convertKeyBreath(const lightCellInfo &cell, const lightRunConfig &config)
{
    const int a = intensityOf(cell);
    const QColor c = scaled(cellColour(cell), a);
    return withAlpha(c, !config.colour1Black() || !isBlack(c) ? cap(a) : 0);
}

QColor lightPreviewConverter::convertKeyWave(const lightCellInfo &cell, const lightRunConfig &config)
{
    if (config.fullColorOn)
        return withAlpha(cellColour(cell), KeyFullAlpha);
    const int a = intensityOf(cell);
    // High intensity leans towards colour 1. When colour 1 is black the alpha follows the
    // intensity up to 200, so a bright cell can be more opaque than the fixed 180.
    return withAlpha(mix(colour1(config), colour2(config), a), config.colour1Black() ? cap(a) : KeyFullAlpha);
}

QColor lightPreviewConverter::convertKeyNeon(const lightCellInfo &cell, const lightRunConfig &config)
{
    if (config.fullColorOn)
        return withAlpha(cellColour(cell), KeyFullAlpha);
    const int a = intensityOf(cell);
    return withAlpha(mix(cellColour(cell), colour2(config), a), config.colour1Black() ? cap(a) : KeyFullAlpha);
}

QColor lightPreviewConverter::convertKeyRadar(const lightCellInfo &cell, const lightRunConfig &config)
{
    if (config.fullColorOn)
        return withAlpha(cellColour(cell), KeyFullAlpha);
    const int a = intensityOf(cell);
    return withAlpha(mix(colour1(config), colour2(config), a), config.colour2Black() ? cap(a) : KeyFullAlpha);
}

// Mode 5 passes cellColourWhenOff as true: without full colour it mixes the cell's own colour with
// colour 2 here. The other modes take engineMix in both cases.
QColor lightPreviewConverter::convertKeyMarked(const lightCellInfo &cell, const lightRunConfig &config,
                                               const QColor &engineMix, bool cellColourWhenOff)
{
    const int a = intensityOf(cell);
    if (config.fullColorOn) {
        const bool dim = config.colour2Black() && !markerKeepsFull(cell);
        return withAlpha(engineMix, dim ? cap(a) : KeyFullAlpha);
    }
    const QColor c = cellColourWhenOff ? mix(cellColour(cell), colour2(config), a) : engineMix;
    return withAlpha(c, config.colour2Black() ? cap(a) : KeyFullAlpha);
}

QColor lightPreviewConverter::convertKeyRipple(const lightCellInfo &cell, const lightRunConfig &config,
                                               const QColor &engineMix)
{
    return withAlpha(engineMix, config.colour2Black() ? cap(intensityOf(cell)) : KeyFullAlpha);
}

// With colour 2 black the intensity is capped before it scales the colour, so RGB and alpha share
// one limit: a red of 255 at intensity 255 becomes 199 with alpha 200.
QColor lightPreviewConverter::convertKeyTwinkle(const lightCellInfo &cell, const lightRunConfig &config)
{
    const int intensity = intensityOf(cell);
    if (!config.colour2Black())
        return withAlpha(mix(cellColour(cell), colour2(config), intensity), KeyFullAlpha);
    const int a = cap(intensity);
    return withAlpha(scaled(cellColour(cell), a), a);
}

QColor lightPreviewConverter::convertSideStatic(const lightCellInfo &cell, const lightRunConfig &config)
{
    return withAlpha(cellColour(cell), config.colour1Black() ? 0 : SideFullAlpha);
}

// Works as convertKeyBreath() does, but here colour 2 decides whether a cell scaled to black
// becomes transparent.
QColor lightPreviewConverter::convertSideBreath(const lightCellInfo &cell, const lightRunConfig &config)
{
    const int a = intensityOf(cell);
    const QColor c = scaled(cellColour(cell), a);
    return withAlpha(c, !config.colour2Black() || !isBlack(c) ? cap(a) : 0);
}

QColor lightPreviewConverter::convertSideWave(const lightCellInfo &cell, const lightRunConfig &config)
{
    if (config.fullColorOn)
        return withAlpha(cellColour(cell), SideFullAlpha);
    const int a = intensityOf(cell);
    return withAlpha(mix(colour1(config), colour2(config), a), config.colour2Black() ? cap(a) : SideFullAlpha);
}

// In full-colour mode both ends of the mix come from the cell, its first and its second colour;
// otherwise the configured colour 2 is the second end.
QColor lightPreviewConverter::convertSideCollision(const lightCellInfo &cell, const lightRunConfig &config)
{
    const int a = intensityOf(cell);
    if (config.fullColorOn) {
        const QColor second(channel(cell.values[lightCellRed2]), channel(cell.values[lightCellGreen2]),
                            channel(cell.values[lightCellBlue2]));
        const bool dim = config.colour2Black() && !markerKeepsFull(cell);
        return withAlpha(mix(cellColour(cell), second, a), dim ? cap(a) : SideFullAlpha);
    }
    return withAlpha(mix(cellColour(cell), colour2(config), a), config.colour2Black() ? cap(a) : SideFullAlpha);
}

QColor lightPreviewConverter::convertSideNeon(const lightCellInfo &cell, const lightRunConfig &config)
{
    if (config.fullColorOn)
        return withAlpha(cellColour(cell), SideFullAlpha);
    const int a = intensityOf(cell);
    return withAlpha(mix(cellColour(cell), colour2(config), a), config.colour2Black() ? cap(a) : SideFullAlpha);
}
