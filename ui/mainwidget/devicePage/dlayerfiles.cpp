/*
 * Builds a layer's profile file path and, where the check asks for it, creates that file with a
 * first profile in it. One table gives both names, and the Default layer alone also gets light
 * settings.
 */
#include "ui/mainwidget/devicePage/dlayerfiles.h"

#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/dprofilefilecheck.h"
#include "ui/mainwidget/devicePage/dprofilelightdefaults.h"

#include <QFile>

namespace {
// Indexed by the Layer value, so the rows must stand in that enum's order.
const struct
{
    const char *file;
    const char *firstProfile;
} kLayers[] = {{"/appProfile_Default.xml", "Profile1"},
               {"/appProfile_FN.xml", "ProfileFN1"},
               {"/appProfile_Magnetic.xml", "Magnetic1"}};
} // namespace

QString DLayerFiles::path(const QString &folder, Layer layer)
{
    return folder + QLatin1String(kLayers[layer].file);
}

bool DLayerFiles::seed(const QString &folder, Layer layer, int layoutNumber, const QString &modelId,
                       bool lightSynchronize)
{
    const QString file = path(folder, layer);
    if (!DProfileFileCheck::needsSeeding(file))
        return false;
    const QByteArray encoded = QFile::encodeName(file);
    CTovrelXML_CreateXMLFile(encoded.constData());
    CTovrelXML_CreateProFileXmlParentNode(encoded.constData(), "1", kLayers[layer].firstProfile, 0);
    CTovrelXML_ModifyXMLFileProfileIndex(encoded.constData(), 1);
    // These defaults are added for profile 1, so the calls creating the file and its profile come
    // first.
    if (layer == Default) {
        const DProfileLightDefaults defaults(encoded, layoutNumber, modelId);
        defaults.addDefaultLightInfo(1, lightSynchronize);
        defaults.addDefaultCustomLightSchemes(1);
    }
    return true;
}
