#pragma once

#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"

#include <QList>
#include <array>
#include <cstring>

// The engine as the lighting page sets it up for a TK75HE picture: three key effects, four speed and
// brightness steps for keys and side lights, driving the picture's keys and side-light segments.
inline void setUpPictureEngine(lightDealMain &engine, const std::array<std::array<keyboardButCustom *, 22>, 6> &keys,
                               const QList<sideLightButtonCustom *> &sides)
{
    hidStructInfoAll record{};
    std::strncpy(record.hidName, "TK75HE", sizeof record.hidName - 1);
    lightModeSupportInfo levels;
    levels.lightModes = {0, 1, 2};
    levels.speedSteps = 4;
    levels.brightnessSteps = 4;
    engine.setDeviceInfo(record);
    engine.setLightLevels(levels, levels);
    engine.setKeyWidgets(keys);
    engine.setSideWidgets(sides);
}
