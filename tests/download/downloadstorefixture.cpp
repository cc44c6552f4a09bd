/*
 * Fills a keyboard's data folder through the CTovrelXML functions, so that a download plan can be
 * built from real store files. The first constructor lays down the layer, advanced-key and SnapTap
 * files, the setters add to them, and snapshot() hands on their paths. Calls that create or add
 * something report through check() into one flag, so a test can make all its changes and ask ok()
 * once before it builds a plan. The static helpers only build values in memory and touch no file.
 */
#include "downloadstorefixture.h"

#include <QFile>
#include <QDebug>
#include <cstring>

// Only clears the flag: after one failed call ok() stays false, however many succeed later. The
// warning names the call, which ok() alone cannot tell.
void downloadStoreFixture::check(bool done, const char *call)
{
    if (done)
        return;
    qWarning() << "download store fixture:" << call << "failed";
    m_ok = false;
}

downloadStoreFixture::downloadStoreFixture(const QString &folder)
    : m_folder(folder)
    , m_seniorKeyPath(QFile::encodeName(folder + QStringLiteral("/SeniorKeyConfig.xml")))
    , m_snapTapPath(QFile::encodeName(folder + QStringLiteral("/SnapTapConfig.xml")))
{
    // The order matters: the profile goes into the file just created, and index 1 then names that
    // profile as the one in use. setKey() and bindMacro() read the index back to find the profile
    // they write to.
    for (int layer : {onboardReports::DefaultLayerCode, onboardReports::FnLayerCode}) {
        const QByteArray path = layerPath(layer);
        check(CTovrelXML_CreateXMLFile(path.constData()), "CTovrelXML_CreateXMLFile");
        check(CTovrelXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0), "CTovrelXML_CreateProFileXmlParentNode");
        check(CTovrelXML_ModifyXMLFileProfileIndex(path.constData(), 1), "CTovrelXML_ModifyXMLFileProfileIndex");
    }
    check(CTovrelXML_SeniorKey_CreateXMLFile(m_seniorKeyPath.constData()), "CTovrelXML_SeniorKey_CreateXMLFile");
    check(CTovrelXML_SnapTap_CreateXMLFile(m_snapTapPath.constData()), "CTovrelXML_SnapTap_CreateXMLFile");
}

// Creates and checks nothing, so ok() starts out true even for a wrong path and turns false only
// when a later store call fails.
downloadStoreFixture::downloadStoreFixture(const QString &folder, const QByteArray &seniorKeyPath,
                                           const QByteArray &snapTapPath)
    : m_folder(folder)
    , m_seniorKeyPath(seniorKeyPath)
    , m_snapTapPath(snapTapPath)
{}

QByteArray downloadStoreFixture::layerPath(int layerCode) const
{
    // Any code other than FnLayerCode gives the default layer's file.
    return QFile::encodeName(m_folder + (layerCode == onboardReports::FnLayerCode ? QStringLiteral("/appProfile_FN.xml")
                                                                                  : QStringLiteral("/appProfile_Default.xml")));
}

QByteArray downloadStoreFixture::profile(int layerCode) const
{
    // Read from the file at each call, so later writes follow a change of the profile in use.
    return QByteArray::number(CTovrelXML_GetCreateXMLFileProfileIndex(layerPath(layerCode).constData()));
}

void downloadStoreFixture::setKey(int layerCode, int keyCode, int type, const QByteArray &value,
                                  const QByteArray &param1, const QByteArray &param2)
{
    const QByteArray code = QByteArray::number(keyCode);
    const QByteArray path = layerPath(layerCode);
    // The key's old entry goes before the new one is added, so a second call replaces the
    // assignment. The result is not checked, as a key set for the first time has no entry to
    // delete.
    CTovrelXML_DeleteProFileMacroWithKeyInfoItem(path.constData(), profile(layerCode).constData(), code.constData(), "");
    // The store takes the value last, after both parameters, while setKey() takes it before them.
    check(CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), profile(layerCode).constData(), code.constData(),
                                                    ("Key" + code).constData(), QByteArray::number(type).constData(),
                                                    param1.constData(),
                                                    param2.constData(), value.constData()),
          "CTovrelXML_AddProFileMacroWithKeyInfoItem");
}

void downloadStoreFixture::bindMacro(int layerCode, int keyCode, int macroId,
                                     const std::list<keyOrMouseEventItem> &events, int playMode, int repeat)
{
    const QByteArray id = QByteArray::number(macroId);
    check(CTovrelXML_AddProFileBindMacroItem(layerPath(layerCode).constData(), profile(layerCode).constData(), events,
                                             id.constData(), ("Macro" + id).constData()),
          "CTovrelXML_AddProFileBindMacroItem");
    // Type 1 is a macro key, with the macro's id as its value. The repeat count goes into the
    // first parameter and the play mode into the second, the reverse of this method's arguments:
    // playMode 2 and repeat 5 are stored as "5" and "2".
    setKey(layerCode, keyCode, 1, id, QByteArray::number(repeat), QByteArray::number(playMode));
}

void downloadStoreFixture::addSeniorKey(const seniorKeyInfoItem &item)
{
    check(CTovrelXML_SeniorKey_AddInfoItem(m_seniorKeyPath.constData(), item.type, item), "CTovrelXML_SeniorKey_AddInfoItem");
}

void downloadStoreFixture::addSnapTapPair(int id, int mode, int key1, int key2)
{
    snapTapNodeInfo pair;
    // Fields not set below would otherwise reach the store with indeterminate values.
    std::memset(&pair, 0, sizeof pair);
    pair.id = id;
    pair.mode = mode;
    pair.key1Code = key1;
    pair.key2Code = key2;
    check(CTovrelXML_SnapTap_CreateNode(m_snapTapPath.constData(), pair), "CTovrelXML_SnapTap_CreateNode");
}

downloadSnapshot downloadStoreFixture::snapshot(const QVector<int> &keyCodes, bool magnetic, bool snapTap) const
{
    // Carries paths, not contents, so a change stored after this call still reaches a plan built
    // from the snapshot later.
    downloadSnapshot snapshot;
    snapshot.deviceFolder = m_folder;
    snapshot.keyCodes = keyCodes;
    snapshot.magnetic = magnetic;
    snapshot.snapTap = snapTap;
    snapshot.seniorKeyXmlPath = m_seniorKeyPath;
    snapshot.snapTapXmlPath = m_snapTapPath;
    return snapshot;
}

// The count is of events, not of taps: even indexes press, odd ones release, so an odd count
// leaves the key down. The mark numbers the pair. taps(9, 2, 50) gives a press with mark 1 and
// delay 0, then a release with mark 1 and delay 50.
std::list<keyOrMouseEventItem> downloadStoreFixture::taps(int keyCode, int count, int delayMs)
{
    std::list<keyOrMouseEventItem> events;
    for (int i = 0; i < count; ++i) {
        keyOrMouseEventItem item;
        std::memset(&item, 0, sizeof item);
        std::snprintf(item.mark, sizeof item.mark, "%d", i / 2 + 1);
        std::snprintf(item.delay, sizeof item.delay, "%d", i == 0 ? 0 : delayMs);
        std::snprintf(item.type, sizeof item.type, "key");
        std::snprintf(item.keyCode, sizeof item.keyCode, "%d", keyCode);
        std::snprintf(item.operateExplain, sizeof item.operateExplain, "%s", i % 2 ? "up" : "down");
        events.push_back(item);
    }
    return events;
}

namespace {
// Everything but id, type and name is zero, so the helpers below set just what their type uses and
// the other text fields read as empty.
seniorKeyInfoItem blankSeniorKey(int id, int type)
{
    seniorKeyInfoItem item;
    std::memset(&item, 0, sizeof item);
    item.id = id;
    item.type = type;
    std::snprintf(item.name, sizeof item.name, "key %d", id);
    return item;
}
} // namespace

seniorKeyInfoItem downloadStoreFixture::modTap(int id, int holdKey, int tapKey, int holdMs)
{
    seniorKeyInfoItem item = blankSeniorKey(id, 2);
    // Key codes are kept as decimal text: hold key 4 is stored as "4".
    std::snprintf(item.key1, sizeof item.key1, "%d", holdKey);
    std::snprintf(item.key2, sizeof item.key2, "%d", tapKey);
    item.holdDuration = holdMs;
    return item;
}

seniorKeyInfoItem downloadStoreFixture::toggle(int id, const char *key)
{
    seniorKeyInfoItem item = blankSeniorKey(id, 3);
    std::snprintf(item.key1, sizeof item.key1, "%s", key);
    return item;
}

seniorKeyInfoItem downloadStoreFixture::dynamicKeystroke(int id, const char *key1, const char *key2)
{
    seniorKeyInfoItem item = blankSeniorKey(id, 1);
    std::snprintf(item.key1, sizeof item.key1, "%s", key1);
    std::snprintf(item.key2, sizeof item.key2, "%s", key2);
    const int strokes[] = {8, 16, 24, 30};
    std::memcpy(item.stroke, strokes, sizeof strokes);
    // The eight actions cycle through 1 to 3: 1, 2, 3, 1, 2, 3, 1, 2.
    for (int i = 0; i < 8; ++i)
        item.dksAction[i] = 1 + i % 3;
    return item;
}

// The key at position p has the code 4 + p, which the plan tests rely on: keyCodes(14) gives 4 to
// 17. A count of zero gives an empty list.
QVector<int> downloadStoreFixture::keyCodes(int count)
{
    QVector<int> codes;
    for (int i = 0; i < count; ++i)
        codes.append(4 + i);
    return codes;
}
