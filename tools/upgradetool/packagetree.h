#pragma once

#include <QString>
#include <QStringList>

// The files of a downloaded data package, read without following a link anywhere: the root is reached from
// "/" without a link, each folder is opened below its parent with O_NOFOLLOW, files without waiting (a pipe
// is refused, not read), so neither a link in the package or above it nor a folder swapped for one while
// the updater runs (perhaps with raised rights) leads outside the package. Only folders and regular files
// with plain names and a single name (no hard link) are accepted; anything else refuses the whole package.
class PackageTree
{
public:
    // False, with a reason, when the root is no folder or the tree holds anything unsafe or unreadable.
    bool read(const QString &root, QString *error);

    QString root() const { return m_root; }
    // Relative paths with "/" separators, in the order they were found.
    QStringList files() const { return m_files; }
    // Opens one of the files for reading, walking from the root without following links; -1 on failure
    // (also when it has become a hard link since).
    int openFile(const QString &relativePath) const;

    // A name a package may use for a file ("a.qm") or a folder ("hidImages"): letters, digits, blanks and
    // "._-+()", never starting with "." and never holding "..".
    static bool isPlainName(const QString &name);

private:
    bool readFolder(int folderFd, const QString &prefix, int depth, QString *error);

    QString m_root;
    QStringList m_files;
};
