#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

// The per-model rows the keyboard picture needs beyond the model table: where the L-shaped Enter key
// turns, and which model has round keycaps. The picture size comes from the model table itself.
class keyboardModelTraits
{
public:
    // Inner corner of the L-shaped Enter key at zoom 1, in key pixels.
    static QPoint enterNotch(const QString &modelId);
    static bool hasRoundKeycaps(const QString &modelId);

    // Picture size at zoom 1 from the model table text (models.json); 0 x 0 for an unknown model.
    static QSize pictureSize(const QByteArray &modelTable, const QString &modelId);
    // The same from the embedded model table.
    static QSize pictureSize(const QString &modelId);

    // Model ids name resources and files; only these characters may do so.
    static bool isSafeModelId(const QString &modelId);
};
