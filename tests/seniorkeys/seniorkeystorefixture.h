#pragma once

#include "tovrelxml.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// An advanced-key store of its own for one test case, handed to the data hub as the main window does,
// and profile files in a keyboard folder under the user configuration folder for key bindings.
class SeniorKeyStoreFixture
{
public:
    explicit SeniorKeyStoreFixture(const QString &tag);
    ~SeniorKeyStoreFixture();

    QByteArray path() const { return m_path; }
    QMap<int, seniorKeyInfoItem> records() const;
    seniorKeyInfoItem record(int id) const { return records().value(id); }
    bool add(const seniorKeyInfoItem &record) const;
    // Binds key `keyCode` of profile 1 of a keyboard folder's Default layer to the advanced key `id`, as
    // the binding page stores it.
    bool bindKey(int keyCode, int id) const;
    bool unbindKey(int keyCode) const;

private:
    QByteArray profileFile() const;

    QByteArray m_path;
    QString m_keyboardFolder;
};
