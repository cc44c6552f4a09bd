#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class DSignatureVerifier;
class PackageTree;

// The release's list of a data package ("package-manifest.txt" in its root, see DUpdatePaths), signed
// with the release key beside it ("package-manifest.txt.sig"): the package's version and each file's
// path, size and SHA-256. A file's own signature covers its bytes only; the list ties them to a place and
// a release, so that neither a released file under another name nor a file of an older release passes.
//
// It is text, one item a line (scripts/sign-release writes it):
//   tovrel-package 1
//   version V_2.06.04
//   file SIZE SHA256 PATH        (SHA256 in lower-case hex, PATH relative with "/" separators)
class PackageManifest
{
public:
    struct File
    {
        QString path;
        qint64 size = 0;
        QByteArray digest;
    };

    // Reads the package's list, checks the release signature on the very bytes it parses, and that the list
    // is for `version`, names at least one file and exactly the files the package holds (the signatures and
    // checksums beside them are no files of the package). False, with a reason, otherwise.
    bool read(const PackageTree &package, const DSignatureVerifier &verifier, const QString &version,
              QString *error);

    // The listed paths, in the list's order.
    QStringList paths() const;
    // The listed file at `path`; an empty path when it is not listed.
    File file(const QString &path) const;

    // "<file>.sig" and "<file>.sha256": what a release lays beside a file, never installed.
    static bool isBesideFile(const QString &relativePath);

private:
    bool parse(const QByteArray &text, QString *error);
    bool parseFile(const QByteArray &line);
    bool matchesPackage(const PackageTree &package, QString *error) const;

    QString m_version;
    QList<File> m_files;
    QHash<QString, int> m_index;
};
