/*
 * Wraps the CTovrelXML calls for one profile of one file. An object keeps just the path and the
 * profile number, with no record cached, so pages can make a new one for each operation. Numbers
 * go out as decimal text in local byte arrays that live until the call returns, and record fields
 * come back through the two static readers.
 */
#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionstore.h"

#include <QtDebug>
#include <cstdlib>
#include <cstring>

DKeyFunctionStore::DKeyFunctionStore(QByteArray path, int profileIndex)
    : m_path(std::move(path))
    , m_profile(QByteArray::number(profileIndex))
    , m_profileIndex(profileIndex)
{
}

bool DKeyFunctionStore::read(int keyCode, keyOperateInfo *record) const
{
    // The record is prepared before the lookup so that a key that is not found leaves "-1" in
    // keyIndex, which the return line tests. The caller must pass a valid record, since it is
    // overwritten even when nothing is found.
    std::memset(record, 0, sizeof(*record));
    qstrncpy(record->keyIndex, "-1", sizeof(record->keyIndex));
    qstrncpy(record->type, "-1", sizeof(record->type));
    const QByteArray key = QByteArray::number(keyCode);
    CTovrelXML_SelectProFileKeyOperateInfo(m_path.constData(), m_profile.constData(), key.constData(), record);
    return KEY_FIELD_NUMBER(*record, keyIndex) != -1;
}

bool DKeyFunctionStore::write(int keyCode, const QString &keyName, int type, const QByteArray &param1,
                              const QByteArray &param2, const QByteArray &value) const
{
    const QByteArray key = QByteArray::number(keyCode);
    const QByteArray name = keyName.toUtf8();
    const QByteArray typeText = QByteArray::number(type);
    // The old record is deleted first, and the new one is added even if that failed. Success needs
    // both calls; after a false result the old record may already be gone, so the caller should
    // read the store again.
    const bool removed =
        CTovrelXML_DeleteProFileMacroWithKeyInfoItem(m_path.constData(), m_profile.constData(), key.constData(),
                                                     name.constData());
    const bool added = CTovrelXML_AddProFileMacroWithKeyInfoItem(
        m_path.constData(), m_profile.constData(), key.constData(), name.constData(), typeText.constData(),
        param1.constData(), param2.constData(), value.constData());
    if (!removed || !added)
        qWarning() << "[CustomKeys] storing the function of key" << keyCode << "type" << type << "failed in"
                   << m_path << "profile" << m_profileIndex;
    return removed && added;
}

// Takes the name as bytes, unlike write(), which converts it to UTF-8 itself; the caller does that
// conversion here.
bool DKeyFunctionStore::remove(int keyCode, const QByteArray &keyName) const
{
    const QByteArray key = QByteArray::number(keyCode);
    const bool removed = CTovrelXML_DeleteProFileMacroWithKeyInfoItem(m_path.constData(), m_profile.constData(),
                                                                      key.constData(), keyName.constData());
    if (!removed)
        qWarning() << "[CustomKeys] removing the function of key" << keyCode << "failed in" << m_path;
    return removed;
}

int DKeyFunctionStore::countType(int type) const
{
    const QByteArray typeText = QByteArray::number(type);
    return CTovrelXML_GetProFileBindingEventKeysNum(m_path.constData(), m_profile.constData(), typeText.constData());
}

int DKeyFunctionStore::countValue(int type, const QByteArray &value) const
{
    const QByteArray typeText = QByteArray::number(type);
    return CTovrelXML_GetProFileValueNum(m_path.constData(), m_profile.constData(), typeText.constData(),
                                         value.constData());
}

int DKeyFunctionStore::number(const char *field, std::size_t size)
{
    // strnlen stops at the end of the array, so a field filled to its last byte without a
    // terminator is not read past. The copy adds the terminator strtol needs: "12x" reads as 12.
    const QByteArray text(field, static_cast<int>(strnlen(field, size)));
    return static_cast<int>(std::strtol(text.constData(), nullptr, 10));
}

QString DKeyFunctionStore::text(const char *field, std::size_t size)
{
    // The length is passed explicitly, so no terminated copy is needed here.
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, size)));
}
