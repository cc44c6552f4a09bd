/*
 * Looks up the names of macros, profiles and senior keys in store files through the CTovrelXML
 * calls. macroName() and seniorKeyName() return true and write to *name only on a match, whereas
 * profileName() can show a missing name only as an empty string. Without TOVREL_XML_API, the same
 * methods are built as versions that find nothing.
 */
#include "app/dstorekeyoperatenames.h"

#include "tovrelxml.h"

#include <QFile>
#include <cstring>
#include <list>
#include <vector>

// The store's calls come with the device library's store; until it is linked in, every name is absent.
#ifdef TOVREL_XML_API

bool DStoreKeyOperateNames::macroName(const QString &macroStorePath, int macroIndex, QString *name)
{
    std::vector<macroNodeInfo> macros;
    if (!name || !CTovrelXML_SelectMacroAllNodes(QFile::encodeName(macroStorePath).constData(), &macros))
        return false;
    // The store keeps the index as text, so the comparison is on strings: 7 matches "7" but not
    // "07".
    const std::string wanted = std::to_string(macroIndex);
    for (const macroNodeInfo &m : macros) {
        if (m.index == wanted) {
            *name = QString::fromStdString(m.name);
            return true;
        }
    }
    return false;
}

QString DStoreKeyOperateNames::profileName(const QString &profileFilePath, const QString &profileIndex)
{
    profileNodeInfo info;
    // Zeroed first so that the name reads as empty if the call below fills nothing in.
    std::memset(&info, 0, sizeof info);
    CTovrelXML_SelectProfileNodeInfo(QFile::encodeName(profileFilePath).constData(),
                                     profileIndex.toUtf8().constData(), &info);
    // The length is capped at the array size, so a name that fills the array without a terminator
    // is not read past its end.
    return QString::fromUtf8(info.name, static_cast<int>(strnlen(info.name, sizeof info.name)));
}

bool DStoreKeyOperateNames::seniorKeyName(const QString &seniorKeyStorePath, int seniorKeyId, QString *name)
{
    std::list<seniorKeyInfoItem> items;
    if (!name ||
        !CTovrelXML_SeniorKey_SelectAllInfoItem(QFile::encodeName(seniorKeyStorePath).constData(), &items))
        return false;
    for (const seniorKeyInfoItem &item : items) {
        if (item.id == seniorKeyId) {
            *name = QString::fromUtf8(item.name, static_cast<int>(strnlen(item.name, sizeof item.name)));
            return true;
        }
    }
    return false;
}

#else

bool DStoreKeyOperateNames::macroName(const QString &, int, QString *)
{
    return false;
}

QString DStoreKeyOperateNames::profileName(const QString &, const QString &)
{
    return QString();
}

bool DStoreKeyOperateNames::seniorKeyName(const QString &, int, QString *)
{
    return false;
}

#endif
