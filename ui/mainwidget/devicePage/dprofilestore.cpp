/*
 * Carries out the page's profile operations on one profile file and turns the store's results into
 * an Outcome. The object holds nothing but the path, so each operation reads the file afresh and
 * sees what earlier ones changed. Profiles are known by number, while the order in the file is
 * separate and matters: the last entry suggests the next number and is the one imported, and the
 * first takes over after a deletion. Operations of several store calls are not undone when a later
 * call fails.
 */
#include "ui/mainwidget/devicePage/dprofilestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>
#include <cstring>

DProfileStore::DProfileStore(const QByteArray &profilePath)
    : m_path(profilePath)
{
}

std::vector<profileNodeItem> DProfileStore::nodes() const
{
    std::vector<profileNodeItem> profiles;
    // The result of the call is not looked at; callers see a failed read, if it adds nothing, as
    // an empty list.
    CTovrelXML_SelectProFileAllNodes(m_path.constData(), &profiles);
    return profiles;
}

QList<int> DProfileStore::numbers() const
{
    QList<int> list;
    for (const profileNodeItem &node : nodes())
        list.append(QByteArray::fromStdString(node.index).toInt());
    return list;
}

bool DProfileStore::contains(int number) const
{
    // Numbers below 1, such as the 0 that toInt() gives for an index that is no number, are
    // answered without asking the store.
    return number > 0 && CTovrelXML_IsExistenceSelectProfileNode(m_path.constData(), QByteArray::number(number).constData());
}

int DProfileStore::nextNumber(const std::vector<profileNodeItem> &nodes)
{
    // This takes the last entry, not the highest: for 1, 3, 2 it gives 3, which create() then
    // finds taken. An empty list counts as ending with 1 and gives 2.
    const QByteArray last = nodes.empty() ? QByteArrayLiteral("1") : QByteArray::fromStdString(nodes.back().index);
    return last.toInt() + 1;
}

QByteArray DProfileStore::defaultName(int layer, int number)
{
    // The layer shows in the name alone: number 3 becomes "ProfileFN3" on layer 1 and "Profile3"
    // on any other.
    return (layer == 1 ? QByteArrayLiteral("ProfileFN") : QByteArrayLiteral("Profile")) + QByteArray::number(number);
}

QString DProfileStore::exportFileName(const QString &profileName, int number)
{
    // The name may come from an imported file: no separator, no parent step, no control character.
    QString name;
    // For example, "a/../b" loses its separators here and becomes "a..b", then "a.b" below, and is
    // returned as "a.b.xml".
    for (const QChar c : profileName) {
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c.unicode() >= 0x20 && c.unicode() != 0x7F)
            name.append(c);
    }
    // One pass is not enough: "..." becomes ".." first and "." in the second pass. The leading dot
    // is then removed, and the empty name gives way to the default one.
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("."));
    // No hidden file either: the user would not find the export.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.trimmed();
    if (name.isEmpty())
        name = QString::fromLatin1(defaultName(0, number));
    return name + QStringLiteral(".xml");
}

DProfileStore::Outcome DProfileStore::create(int layer, int *created)
{
    const std::vector<profileNodeItem> profiles = nodes();
    if (profiles.size() >= MaxProfiles)
        return Outcome::Full;
    // After profile 1 of 1, 2, 3 was restored, the list reads 2, 3, 1. nextNumber() gives 2, which
    // is taken, and the loop below raises it to 4.
    int number = nextNumber(profiles);
    // A restored profile moves to the end of the list, so the number after the last one can be taken
    // while lower ones are free: the next number above every profile is free then.
    if (contains(number)) {
        for (const profileNodeItem &node : profiles)
            number = qMax(number, QByteArray::fromStdString(node.index).toInt() + 1);
    }
    const QByteArray index = QByteArray::number(number);
    // The number finally chosen is checked once more before a node is created under it. The
    // caller's number is written only on success.
    if (CTovrelXML_IsExistenceSelectProfileNode(m_path.constData(), index.constData()))
        return Outcome::NumberTaken;
    if (!CTovrelXML_CreateProFileXmlParentNode(m_path.constData(), index.constData(),
                                               defaultName(layer, number).constData(), 0)) {
        qWarning() << "[Profile create] the store refused profile" << number;
        return Outcome::StoreFailed;
    }
    *created = number;
    return Outcome::Ok;
}

DProfileStore::Outcome DProfileStore::remove(int current, int *nowCurrent)
{
    // Counting before the deletion keeps the last profile from being removed.
    if (nodes().size() <= 1)
        return Outcome::LastProfile;
    if (!CTovrelXML_DeleteProFileSelectedNode(m_path.constData(), QByteArray::number(current).constData())) {
        qWarning() << "[Profile delete] the store refused to delete profile" << current;
        return Outcome::StoreFailed;
    }
    // The list is read again because the deletion changed it: removing 1 from 1, 3, 2 makes 3 the
    // current profile. If setCurrent() then fails, the profile is already gone and nowCurrent is
    // already set.
    const std::vector<profileNodeItem> rest = nodes();
    if (rest.empty())
        return Outcome::StoreFailed;
    *nowCurrent = QByteArray::fromStdString(rest.front().index).toInt();
    return setCurrent(*nowCurrent);
}

DProfileStore::Outcome DProfileStore::name(int number, QString *name) const
{
    // The length is bounded by the size of the name field, so a name that fills it without a
    // closing zero is not read past its end.
    profileNodeInfo info{};
    if (!CTovrelXML_SelectProfileNodeInfo(m_path.constData(), QByteArray::number(number).constData(), &info))
        return Outcome::NotFound;
    *name = QString::fromUtf8(info.name, static_cast<int>(strnlen(info.name, sizeof info.name)));
    return Outcome::Ok;
}

DProfileStore::Outcome DProfileStore::rename(int number, const QString &name)
{
    if (name.isEmpty())
        return Outcome::EmptyName;
    if (!CTovrelXML_ModifyProfileNodeInfo(m_path.constData(), QByteArray::number(number).constData(),
                                          name.toUtf8().constData())) {
        qWarning() << "[Profile rename] the store refused the name of profile" << number;
        return Outcome::StoreFailed;
    }
    return Outcome::Ok;
}

DProfileStore::Outcome DProfileStore::setCurrent(int number)
{
    if (!CTovrelXML_ModifyXMLFileProfileIndex(m_path.constData(), number)) {
        qWarning() << "[Profile switch] the store refused profile" << number << "as the one in use";
        return Outcome::StoreFailed;
    }
    return Outcome::Ok;
}

DProfileStore::Outcome DProfileStore::exportTo(const QString &folder, int number, QString *file) const
{
    QString profileName;
    if (name(number, &profileName) != Outcome::Ok)
        return Outcome::NotFound;
    const QDir dir(folder);
    const QString path = dir.absoluteFilePath(exportFileName(profileName, number));
    const QByteArray encoded = QFile::encodeName(path);
    // The size counts encoded bytes, not characters, and equality is refused too, which leaves
    // room for the closing zero.
    if (QFileInfo(path).absolutePath() != dir.absolutePath() || encoded.size() >= PathBufferSize) {
        qWarning() << "[Profile export] refused: the export file would not fit or leave the folder" << path;
        return Outcome::Unsafe;
    }
    *file = path;
    const QByteArray index = QByteArray::number(number);
    // A file already there is not created anew; the profile is exported into it. The caller has
    // the path by now, even if a store call below fails.
    if (!QFileInfo(path).isFile() && !CTovrelXML_CreateXMLFile(encoded.constData()))
        return Outcome::StoreFailed;
    if (!CTovrelXML_ProFileExport(m_path.constData(), encoded.constData(), index.constData(), 0))
        return Outcome::StoreFailed;
    return Outcome::Ok;
}

DProfileStore::Outcome DProfileStore::importFrom(const QString &file)
{
    if (nodes().size() >= MaxProfiles)
        return Outcome::Full;
    const QByteArray encoded = QFile::encodeName(file);
    std::vector<profileNodeItem> source;
    CTovrelXML_SelectProFileAllNodes(encoded.constData(), &source);
    // One profile is imported, the last in the source: a file holding 1 and 4 brings in 4. An
    // empty list still tries profile 1 and leaves the verdict to the store.
    const QByteArray sourceIndex = source.empty() ? QByteArrayLiteral("1") : QByteArray::fromStdString(source.back().index);
    if (!CTovrelXML_ProFileImport(m_path.constData(), encoded.constData(), sourceIndex.constData())) {
        qWarning() << "[Profile import] the store refused profile" << sourceIndex << "of" << file;
        return Outcome::StoreFailed;
    }
    return Outcome::Ok;
}

DProfileStore::Outcome DProfileStore::restore(int number)
{
    QString profileName;
    // Without the stored name there is nothing to bring back: a node under a made-up name would be new.
    if (name(number, &profileName) != Outcome::Ok) {
        qWarning() << "[Profile restore] profile" << number << "is not in the store; nothing restored";
        return Outcome::NotFound;
    }
    const QByteArray index = QByteArray::number(number);
    // Restoring means deleting the node and creating it under the same number and name, which is
    // why the name was read first. A failure of the second step leaves the profile deleted.
    if (!CTovrelXML_DeleteProFileSelectedNode(m_path.constData(), index.constData()))
        return Outcome::StoreFailed;
    if (!CTovrelXML_CreateProFileXmlParentNode(m_path.constData(), index.constData(), profileName.toUtf8().constData(), 0)) {
        qWarning() << "[Profile restore] profile" << number << "was emptied but could not be created again";
        return Outcome::StoreFailed;
    }
    return Outcome::Ok;
}
