/*
 * Reads the signed list of a package's files and gives the installer their paths, sizes and
 * digests. read() loads the text, checks its signature before parsing it, compares the version
 * with the one asked for, and last compares the list with the files the package holds. Entries
 * stand in m_files in the order of the list, and m_index maps a path to its position there. Use
 * them only after read() returned true, as a failed read can leave some behind.
 */
#include "packagemanifest.h"

#include "packagetree.h"
#include "plainfile.h"
#include "update/dsignatureverifier.h"
#include "update/dupdatepaths.h"

#include <QRegularExpression>
#include <QSet>

namespace {
// One line per file of a package that holds at most PackageTree's bound of files.
constexpr qint64 kLargestList = 8 * 1024 * 1024;
const QByteArray kFirstLine = "tovrel-package 1";

bool isListablePath(const QString &path)
{
    if (path == DUpdatePaths::packageManifest() || PackageManifest::isBesideFile(path))
        return false;
    // The split keeps empty parts, so "a//b" is put to isPlainName() as "a", "" and "b".
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (!PackageTree::isPlainName(part))
            return false;
    }
    return true;
}
} // namespace

bool PackageManifest::isBesideFile(const QString &relativePath)
{
    return relativePath.endsWith(QLatin1String(".sig")) || relativePath.endsWith(QLatin1String(".sha256"));
}

bool PackageManifest::read(const PackageTree &package, const DSignatureVerifier &verifier, const QString &version,
                           QString *error)
{
    m_version.clear();
    m_files.clear();
    m_index.clear();
    const QString name = DUpdatePaths::packageManifest();
    // Read once into memory: the bytes whose signature holds are the bytes that are parsed.
    bool tooLarge = false;
    const QByteArray text = PlainFile::readAll(package.openFile(name), kLargestList, &tooLarge);
    if (tooLarge) {
        *error = QStringLiteral("the package's list of its files (%1) is larger than %2 bytes")
                     .arg(name)
                     .arg(kLargestList);
        return false;
    }
    if (text.isNull()) {
        *error = QStringLiteral("the package has no readable list of its files (%1)").arg(name);
        return false;
    }
    if (!verifier.verify(text, PlainFile::readSignature(package.openFile(name + QStringLiteral(".sig"))))) {
        *error = QStringLiteral("%1: its release signature does not hold").arg(name);
        return false;
    }
    if (!parse(text, error))
        return false;
    // A signature that holds does not say which version was asked for, so a signed package of
    // another version is refused here.
    if (m_version != version) {
        *error = QStringLiteral("the package's list is for version %1, not for %2").arg(m_version, version);
        return false;
    }
    if (m_files.isEmpty()) {
        *error = QStringLiteral("the package's list names no file: there is nothing to install");
        return false;
    }
    return matchesPackage(package, error);
}

bool PackageManifest::parse(const QByteArray &text, QString *error)
{
    // Empty text splits into one empty piece, so last() is valid, and the list then fails for want
    // of its first line. One final newline is allowed; a blank line elsewhere makes the list
    // damaged.
    QList<QByteArray> lines = text.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    bool ok = !lines.isEmpty() && lines.first() == kFirstLine;
    for (int i = 1; ok && i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        // Once m_version is set, a second version line goes to the other branch and fails there,
        // as it does not start with "file ".
        if (line.startsWith("version ") && m_version.isEmpty()) {
            m_version = QString::fromUtf8(line.mid(8));
            ok = DUpdatePaths::isVersionText(m_version);
        } else {
            ok = line.startsWith("file ") && parseFile(line.mid(5));
        }
    }
    if (!ok || m_version.isEmpty()) {
        *error = QStringLiteral("the package's list %1 is damaged").arg(DUpdatePaths::packageManifest());
        return false;
    }
    return true;
}

bool PackageManifest::parseFile(const QByteArray &line)
{
    // Size, digest and path are parted by single spaces, and the path runs to the end of the line.
    // Fifteen digits stay below 10^15, so toLongLong() cannot overflow. A path listed twice is
    // refused.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,15}) ([0-9a-f]{64}) (.+)$"));
    const QRegularExpressionMatch match = form.match(QString::fromUtf8(line));
    if (!match.hasMatch() || !isListablePath(match.captured(3)) || m_index.contains(match.captured(3)))
        return false;
    const File file{match.captured(3), match.captured(1).toLongLong(), match.captured(2).toLatin1()};
    // The size before the append is the position the new entry gets.
    m_index.insert(file.path, m_files.size());
    m_files.append(file);
    return true;
}

bool PackageManifest::matchesPackage(const PackageTree &package, QString *error) const
{
    QSet<QString> held;
    // The comparison runs both ways: with "a" and "b" listed and "a" and "c" held, "c" is reported
    // here; without "c", the loop below reports "b". The list itself and the files beside others
    // are passed over, as isListablePath() keeps them out of the list.
    for (const QString &path : package.files()) {
        if (path == DUpdatePaths::packageManifest() || isBesideFile(path))
            continue;
        if (!m_index.contains(path)) {
            *error = QStringLiteral("%1 is in the package but not in its list").arg(path);
            return false;
        }
        held.insert(path);
    }
    for (const File &file : m_files) {
        if (!held.contains(file.path)) {
            *error = QStringLiteral("%1 is in the package's list but not in the package").arg(file.path);
            return false;
        }
    }
    return true;
}

QStringList PackageManifest::paths() const
{
    QStringList paths;
    for (const File &file : m_files)
        paths.append(file.path);
    return paths;
}

PackageManifest::File PackageManifest::file(const QString &path) const
{
    // An unknown path gives index -1, for which value() returns a default-made File instead of
    // failing.
    return m_files.value(m_index.value(path, -1));
}
