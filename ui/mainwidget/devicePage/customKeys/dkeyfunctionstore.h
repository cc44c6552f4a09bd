#pragma once

#include "tovrelxml.h"

#include <QByteArray>
#include <QString>

// One key's function record in a profile file: the read and the Delete-then-Add write that every
// key-function page uses, and the readings of the record's decimal fields.
class DKeyFunctionStore
{
public:
    DKeyFunctionStore(QByteArray path, int profileIndex);

    // False when the key has no record (the record then keeps keyIndex "-1" and type "-1").
    bool read(int keyCode, keyOperateInfo *record) const;
    // Replaces the key's record. False when the store refused the new record or could not save it.
    bool write(int keyCode, const QString &keyName, int type, const QByteArray &param1, const QByteArray &param2,
               const QByteArray &value) const;
    // Removes the key's record; false when the store could not save the change.
    bool remove(int keyCode, const QByteArray &keyName) const;
    // Number of keys of the profile whose record has the type (and, when given, the value).
    int countType(int type) const;
    int countValue(int type, const QByteArray &value) const;

    // A decimal field as a C-style parse reads it: empty or non-numeric text is 0.
    static int number(const char *field, std::size_t size);
    static QString text(const char *field, std::size_t size);

    const QByteArray &path() const { return m_path; }
    int profileIndex() const { return m_profileIndex; }

private:
    QByteArray m_path;
    QByteArray m_profile;
    int m_profileIndex;
};

#define KEY_FIELD_NUMBER(record, field) DKeyFunctionStore::number((record).field, sizeof((record).field))
#define KEY_FIELD_TEXT(record, field) DKeyFunctionStore::text((record).field, sizeof((record).field))
