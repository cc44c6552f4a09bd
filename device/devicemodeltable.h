#pragma once

#include <QJsonObject>
#include <QString>

// The per-model capability rows the device link needs, read once from the embedded model table. A model
// that is not in the table has none of the capabilities.
class deviceModelTable
{
public:
    static bool isMagnetic(const QString &modelId);
    // Side lights make the colour frame one packet longer.
    static bool hasSideLights(const QString &modelId);
    // The one kind of keyboard whose status report carries its working mode.
    static bool reportsWorkingMode(const QString &modelId);

private:
    static QJsonObject row(const QString &modelId);
};
