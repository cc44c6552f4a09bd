/*
 * Counts bound keys by listing the profile files, asking each file for its profiles and adding up
 * the matches in each profile. Nothing is cached, so each call reads the stores again.
 */
#include "dmacrobindings.h"

#include "sdk/include/tovrelxml.h"

#include <QDirIterator>
#include <QFile>

#include <vector>

QStringList DMacroBindings::profileFiles(const QString &userConfigPath)
{
    QStringList files;
    if (userConfigPath.isEmpty())
        return files;
    QDirIterator it(userConfigPath, {QStringLiteral("appProfile_*.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // Directory order depends on the file system; sorting makes the result repeatable.
    files.sort();
    return files;
}

int DMacroBindings::boundKeyCount(const QString &userConfigPath, const QString &macroIndex)
{
    // "1" is the operate type under which a key's value is a macro index.
    return boundKeyCount(userConfigPath, "1", macroIndex);
}

int DMacroBindings::boundKeyCount(const QString &userConfigPath, const char *operateType, const QString &value)
{
    int count = 0;
    const QByteArray index = value.toLatin1();
    for (const QString &file : profileFiles(userConfigPath)) {
        const QByteArray path = QFile::encodeName(file);
        std::vector<profileNodeItem> profiles;
        CTovrelXML_SelectProFileAllNodes(path.constData(), &profiles);
        for (const profileNodeItem &profile : profiles) {
            const int keys = CTovrelXML_GetProFileValueNum(path.constData(), profile.index.c_str(), operateType,
                                                           index.constData());
            // A result of zero or below adds nothing, so a negative return cannot lower the total.
            if (keys > 0)
                count += keys;
        }
    }
    return count;
}
