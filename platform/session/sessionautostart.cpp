/*
 * Turns starting with the desktop session on and off by writing or deleting a single desktop entry
 * file. The file's existence is the whole state: isEnabled() looks for it without reading its
 * content, and the path is worked out anew on each call. enable() builds the Exec line with
 * execLine(), which passes each word through execArgument(), and then hands the finished text to
 * DataFile::replace().
 */
#include "sessionautostart.h"

#include "tovreldatafile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

SessionAutostart::SessionAutostart(const QString &entryName)
    : m_entryName(entryName)
{
}

QString SessionAutostart::entryPath() const
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + QStringLiteral("/autostart/") + m_entryName + QStringLiteral(".desktop");
}

bool SessionAutostart::isEnabled() const
{
    return QFileInfo::exists(entryPath());
}

QString SessionAutostart::execArgument(const QString &argument, bool alwaysQuote)
{
    // A percent sign is missing from this list because it needs doubling, not quotes. An empty
    // argument is quoted, since it would otherwise vanish between two blanks.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = alwaysQuote || argument.isEmpty();
    for (const QChar c : argument) {
        if (reserved.contains(c)) {
            quote = true;
            break;
        }
    }
    // Two levels of escaping, in this order. The loop escapes for the quoted Exec argument, and
    // the replacement after it doubles every backslash, including those the loop added. So a$b
    // becomes "a\$b" and then "a\\$b", and one literal backslash ends up as four.
    QString text;
    for (const QChar c : argument) {
        if (c == QLatin1Char('%'))
            text += QStringLiteral("%%");
        else if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
                           || c == QLatin1Char('\\')))
            text += QLatin1Char('\\') + c;
        else
            text += c;
    }
    if (quote)
        text = QLatin1Char('"') + text + QLatin1Char('"');
    // The key file itself reads "\\" as one backslash.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return text;
}

QString SessionAutostart::execLine(const QString &program, const QStringList &arguments)
{
    QStringList parts{execArgument(program, true)};
    for (const QString &argument : arguments)
        parts << execArgument(argument);
    return parts.join(QLatin1Char(' '));
}

bool SessionAutostart::enable(const QString &program, const QStringList &arguments, const QString &displayName)
{
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qDebug() << "Autostart folder cannot be created:" << QFileInfo(path).absolutePath();
        return false;
    }
    // A line break in the name would end the Name line and let the rest be read as further keys.
    QString name = displayName;
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Both values go into a single arg() call, so a "%2" inside the display name is not taken for
    // a placeholder.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(name, execLine(program, arguments));
    // Whole or not at all: a full disk can cut a write short without a word, and a session would then find a
    // broken entry.
    errno = 0;
    // errno was cleared so that an old error is not reported here; if it is still 0 after a
    // failure, the log says EIO.
    if (!tovrel::sdk::DataFile::replace(QFile::encodeName(path).toStdString(), entry.toUtf8().toStdString())) {
        qWarning() << "Autostart entry cannot be written:" << path << std::strerror(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

bool SessionAutostart::disable()
{
    const QString path = entryPath();
    if (!QFileInfo::exists(path))
        return true;
    if (!QFile::remove(path)) {
        qDebug() << "Autostart entry cannot be removed:" << path;
        return false;
    }
    return true;
}
