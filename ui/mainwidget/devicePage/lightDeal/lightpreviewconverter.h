#pragma once

#include "tovrellight.h"
#include "ui/mainwidget/devicePage/lightDeal/lightrunconfig.h"

#include <QColor>
#include <QMap>

// Turns one engine cell into the preview colour of its key or side segment, per effect, from the cell,
// the working copy's two colours and full-colour flag. Darkening by brightness is a separate step.
class lightPreviewConverter
{
public:
    static constexpr int KeyFullAlpha = 180;
    static constexpr int SideFullAlpha = 250;
    static constexpr int AlphaCap = 200;

    // False when the effect has no key converter (its preview stays as it was).
    static bool convertKeyCell(const lightCellInfo &cell, const lightRunConfig &config, const QColor &engineMix,
                               QColor *out);
    static bool convertSideCell(const lightCellInfo &cell, const lightRunConfig &config, QColor *out);
    // level = map[brightness] - 1 and QColor::darker(level x step + 100). A brightness outside the map is
    // clamped to its nearest entry.
    static QColor darken(const QColor &colour, int brightness, const QMap<int, int> &levelMap, int darkenStep);
    // The factor darken() gives QColor::darker() for a brightness; 0 when colours are kept as they are.
    static int darkenFactor(int brightness, const QMap<int, int> &levelMap, int darkenStep);
    // Whether the key effect's converter uses the engine's mixed colour of the cell.
    static bool usesEngineMix(int mode);

    static QColor convertKeyStatic(const lightCellInfo &cell, const lightRunConfig &config);
    static QColor convertKeyBreath(const lightCellInfo &cell, const lightRunConfig &config);
    static QColor convertKeyWave(const lightCellInfo &cell, const lightRunConfig &config);
    static QColor convertKeyNeon(const lightCellInfo &cell, const lightRunConfig &config);
    static QColor convertKeyRadar(const lightCellInfo &cell, const lightRunConfig &config);
    // Snake, Reactive, Aurora, Cross, Striation and Fireworks.
    static QColor convertKeyMarked(const lightCellInfo &cell, const lightRunConfig &config, const QColor &engineMix,
                                   bool cellColourWhenOff);
    // Ripple, Speed Respond and Auto Ripple.
    static QColor convertKeyRipple(const lightCellInfo &cell, const lightRunConfig &config, const QColor &engineMix);
    static QColor convertKeyTwinkle(const lightCellInfo &cell, const lightRunConfig &config);

    static QColor convertSideStatic(const lightCellInfo &cell, const lightRunConfig &config);
    static QColor convertSideBreath(const lightCellInfo &cell, const lightRunConfig &config);
    static QColor convertSideWave(const lightCellInfo &cell, const lightRunConfig &config);
    static QColor convertSideCollision(const lightCellInfo &cell, const lightRunConfig &config);
    static QColor convertSideNeon(const lightCellInfo &cell, const lightRunConfig &config);

    // Per channel (a x alpha + (255 - alpha) x b) / 256.
    static QColor mix(const QColor &a, const QColor &b, int alpha);
    static int cap(int intensity) { return intensity > AlphaCap ? AlphaCap : intensity; }
    static bool isBlack(const QColor &c) { return c.red() == 0 && c.green() == 0 && c.blue() == 0; }
    static QColor cellColour(const lightCellInfo &cell);
};
