#pragma once

#include <QString>

// Where a keyboard's stores live: <user config>/<model id>/<serial>[/<game-pad mode folder>]. The serial
// number and model id come from the keyboard, so they become folder names only when they are plain names
// (no separators, no "..", nothing a path could be steered with).
class DDeviceDataFolder
{
public:
    static bool isValidSerial(const QString &serial);
    static bool isValidModelId(const QString &modelId);

    // The folder of the keyboard's serial number, or an empty text when a name is refused.
    static QString serialFolder(const QString &userConfigPath, const QString &modelId, const QString &serial);
    // The serial folder, or its sub-folder of game-pad mode 0, 1 or 2 (-1: no game pad).
    static QString layerFolder(const QString &serialFolder, int gamePadMode);
    // Creates the folder and its parents when missing; false when it could not be made.
    static bool ensure(const QString &folder);
};
