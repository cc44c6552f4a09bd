#pragma once

#include <QJsonObject>
#include <QString>
#include <cstdint>

// The values the periodic status report carries. They come from the model and from test controls;
// they are not kept across restarts.
struct StatusValues
{
    uint8_t relayMode = 0;
    uint8_t charging = 0;
    uint8_t battery = 100;
    uint8_t connection = 0;
    uint8_t receiverOutOfReach = 0;
    uint8_t downloadStatus = 0;
    uint8_t workingMode = 0;
    uint8_t snapTap = 0;
    uint8_t features = 0;

    // Sets one value by name (the names of toJson); false for an unknown name or a value outside 0 ... 255.
    bool set(const QString &name, int value);
    QJsonObject toJson() const;
};
