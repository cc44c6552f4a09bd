#include "photostyle.h"

photoStyle photoStyle::forModel(const QString &modelId)
{
    photoStyle s;
    if (modelId == "TK75HE") {
        // Silver case, white caps, orange accents.
        s = {QColor(226, 228, 232),
             QColor(190, 194, 202),
             QColor(168, 172, 180),
             QColor(246, 246, 244),
             QColor(204, 207, 213),
             QColor(255, 143, 31),
             QColor(58, 61, 68),
             QColor(58, 61, 68),
             QColor(255, 255, 255),
             QColor(255, 170, 60),
             4};
    } else if (modelId == "TK68HE") {
        // Cream case with round, typewriter-like caps.
        s = {QColor(236, 226, 204),
             QColor(214, 200, 172),
             QColor(120, 98, 72),
             QColor(246, 238, 222),
             QColor(139, 111, 78),
             QColor(46, 125, 120),
             QColor(74, 59, 42),
             QColor(246, 238, 222),
             QColor(246, 238, 222),
             QColor(46, 160, 150),
             100};
    } else if (modelId == "TK98BT") {
        // Navy case, light grey caps, blue modifiers, yellow Enter and Esc.
        s = {QColor(40, 54, 86),
             QColor(26, 36, 60),
             QColor(18, 25, 44),
             QColor(224, 228, 236),
             QColor(66, 96, 148),
             QColor(242, 193, 78),
             QColor(36, 44, 62),
             QColor(236, 240, 248),
             QColor(40, 40, 40),
             QColor(110, 200, 255),
             4};
    } else if (modelId == "TK87RGB") {
        // Black case, smoky caps with white legends, a magenta Esc and Enter for the RGB glow.
        s = {QColor(34, 34, 40),
             QColor(16, 16, 20),
             QColor(60, 30, 90),
             QColor(54, 56, 66),
             QColor(40, 42, 50),
             QColor(214, 60, 170),
             QColor(236, 236, 244),
             QColor(190, 200, 230),
             QColor(255, 255, 255),
             QColor(90, 220, 255),
             4};
    } else if (modelId == "TK61GP") {
        // White case, grey caps, green modifiers like a game pad's face buttons.
        s = {QColor(240, 241, 243),
             QColor(214, 216, 221),
             QColor(150, 154, 162),
             QColor(228, 230, 234),
             QColor(70, 150, 96),
             QColor(212, 64, 64),
             QColor(44, 46, 52),
             QColor(244, 246, 244),
             QColor(255, 255, 255),
             QColor(80, 200, 120),
             4};
    } else {
        // Graphite case with dark caps and a red Esc.
        s = {QColor(52, 55, 62),
             QColor(30, 32, 37),
             QColor(20, 21, 25),
             QColor(66, 70, 79),
             QColor(48, 51, 58),
             QColor(200, 70, 60),
             QColor(232, 232, 232),
             QColor(200, 202, 208),
             QColor(255, 255, 255),
             QColor(120, 255, 160),
             4};
    }
    return s;
}

photoStyle::capKind photoStyle::kindOf(int keyCode)
{
    if (keyCode == 41 || keyCode == 40 || keyCode == 88)
        return accent;
    const bool letterOrDigit =
        (keyCode >= 4 && keyCode <= 39) || (keyCode >= 44 && keyCode <= 56) || keyCode == 100;
    return letterOrDigit ? alpha : modifier;
}
