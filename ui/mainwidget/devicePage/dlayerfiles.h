#pragma once

#include <QString>

// The profile files of a keyboard's data folder, one per layer. A file that is missing or unusable is made
// with its first profile; the Default layer's first profile also gets the light content every profile
// starts with. Opening a keyboard makes its files, and so does a keyboard not shown that tells something
// its profile keeps before it was ever opened.
class DLayerFiles
{
public:
    enum Layer { Default = 0, Fn = 1, Magnetic = 2 };

    static QString path(const QString &folder, Layer layer);
    // Makes the layer's file in `folder` when it needs it (DProfileFileCheck); true when it was made.
    static bool seed(const QString &folder, Layer layer, int layoutNumber, const QString &modelId,
                     bool lightSynchronize);
};
