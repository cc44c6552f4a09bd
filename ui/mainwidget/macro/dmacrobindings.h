#pragma once

#include <QString>
#include <QStringList>

// Finds the keys bound to a macro in the profile stores of every keyboard folder under the user
// configuration folder. Macro indexes are reused, so a macro must not vanish while a key still names it.
class DMacroBindings
{
public:
    // The profile store files (appProfile_*.xml) under the folder, at any depth.
    static QStringList profileFiles(const QString &userConfigPath);
    // Number of keys, over every profile of every store file, bound to the macro with that index.
    static int boundKeyCount(const QString &userConfigPath, const QString &macroIndex);
    // Number of keys, over every profile of every store file, whose function has that operate type and value.
    static int boundKeyCount(const QString &userConfigPath, const char *operateType, const QString &value);
};
