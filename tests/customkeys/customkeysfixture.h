#pragma once

#include "tovrelxml.h"

#include <QByteArray>
#include <QSignalSpy>
#include <QString>
#include <memory>

class DCustomKeysPage;

// A key-assignment page on temporary store files: a profile file with two profiles, a macro store with
// two recorded macros, and the data hub pointing at them as the device page would set it.
class CustomKeysFixture
{
public:
    explicit CustomKeysFixture(const QString &tag);
    ~CustomKeysFixture();

    DCustomKeysPage *page() const { return m_page.get(); }
    QSignalSpy &messages() { return *m_messages; }
    QStringList messageTexts() const;
    const QByteArray &profilePath() const { return m_profilePath; }
    const QByteArray &macroPath() const { return m_macroPath; }
    QString folder() const { return m_folder; }

    // A click on a key of the keyboard picture.
    void clickKey(int keyCode, const QString &caption);
    // The key's record in profile 1; false when it has none.
    bool record(int keyCode, keyOperateInfo *info) const;
    // Writes a record straight into profile 1.
    void storeRecord(int keyCode, int type, const char *param1, const char *param2, const char *value) const;
    void useProfilePath(const QByteArray &path);

private:
    QString m_folder;
    QByteArray m_profilePath;
    QByteArray m_macroPath;
    std::unique_ptr<DCustomKeysPage> m_page;
    std::unique_ptr<QSignalSpy> m_messages;
};
