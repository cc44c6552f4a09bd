#pragma once

#include <QString>

// Where the key-function descriptions find the names that live in the stores: macros by index, profiles
// by index and advanced keys by id. A name that is not found is reported as absent.
class DKeyOperateNameSource
{
public:
    virtual ~DKeyOperateNameSource() = default;

    virtual bool macroName(const QString &macroStorePath, int macroIndex, QString *name) = 0;
    // The profile's name, or an empty text when the profile does not exist.
    virtual QString profileName(const QString &profileFilePath, const QString &profileIndex) = 0;
    virtual bool seniorKeyName(const QString &seniorKeyStorePath, int seniorKeyId, QString *name) = 0;
};
