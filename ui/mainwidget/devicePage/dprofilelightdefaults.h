#pragma once

#include "tovrelstorelimits.h"

#include <QByteArray>
#include <QString>

// The light content every new profile starts with: the three light records (keys, side, receiver), five
// custom schemes and the default keys of the first two schemes from the keyboard's resource file.
class DProfileLightDefaults
{
public:
    // The custom light schemes of a new profile, the first two in use.
    static constexpr int SchemeCount = 5;
    static_assert(SchemeCount <= tovrel::storelimits::schemesPerProfile,
                  "the store's read bound counts fewer custom light schemes");

    DProfileLightDefaults(const QByteArray &profilePath, int layoutNumber, const QString &modelId);

    // The default scheme file of the model when it has one of its own, else that of its layout size.
    static QString schemeFileName(int layoutNumber, const QString &modelId);

    void addDefaultLightInfo(int profileIndex, bool lightSynchronize) const;
    void addDefaultCustomLightSchemes(int profileIndex) const;
    void addDefaultCustomLightItems(int profileIndex, int schemeIndex) const;
    // Gives the key effect in use the record the lighting page starts it with when the profile holds none
    // (a keyboard that switched to a custom table while another one was shown told no settings for it).
    void addMissingKeyEffectRecord(int profileIndex) const;

private:
    QByteArray m_profilePath;
    int m_layoutNumber;
    QString m_modelId;
};
