#pragma once

#include "app/dkeyoperatenamesource.h"

// Looks macro, profile and advanced-key names up in the profile store files of the open keyboard.
class DStoreKeyOperateNames : public DKeyOperateNameSource
{
public:
    bool macroName(const QString &macroStorePath, int macroIndex, QString *name) override;
    QString profileName(const QString &profileFilePath, const QString &profileIndex) override;
    bool seniorKeyName(const QString &seniorKeyStorePath, int seniorKeyId, QString *name) override;
};
