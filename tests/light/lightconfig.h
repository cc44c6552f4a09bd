#pragma once

#include "tovrelrecords.h"

// A light configuration as the lighting page would store it: colour 1 a red-orange, colour 2 a dark blue.
inline colorInfoData lightConfig(int target, int effect, int fullColour, int direction = 0)
{
    colorInfoData c{};
    c.hidType = target;
    c.ledType = effect;
    c.brightness = 3;
    c.speed = 3;
    c.colorR1 = 200;
    c.colorG1 = 40;
    c.colorB1 = 10;
    c.colorB2 = 80;
    c.direction = direction;
    c.fullColor = fullColour;
    return c;
}
