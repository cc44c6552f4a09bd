#pragma once

#include <QString>
#include <QStringList>

// Start with the desktop session: an XDG autostart entry ($XDG_CONFIG_HOME/autostart/<name>.desktop).
// The entry's Exec line quotes every argument that needs it, so a program path with blanks or shell
// characters starts exactly that program.
class SessionAutostart
{
public:
    explicit SessionAutostart(const QString &entryName = QStringLiteral("tovrel-keyboard"));

    QString entryPath() const;
    bool isEnabled() const;

    // Writes the entry atomically; false when the folder or the file cannot be written.
    bool enable(const QString &program, const QStringList &arguments, const QString &displayName);
    // Removes the entry; true when there is none afterwards.
    bool disable();

    // One Exec argument as the desktop-entry format wants it: quoted when it holds a reserved character,
    // with the characters that stay special inside quotes escaped, and the string-level escaping of the
    // key file applied on top.
    static QString execArgument(const QString &argument, bool alwaysQuote = false);
    static QString execLine(const QString &program, const QStringList &arguments);

private:
    QString m_entryName;
};
