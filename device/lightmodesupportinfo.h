#pragma once

#include <QList>

// The effect ids a keyboard (or its side lights) supports, with its highest speed and brightness positions.
struct lightModeSupportInfo
{
    QList<int> lightModes;
    int speedSteps = 0;
    int brightnessSteps = 0;
};
