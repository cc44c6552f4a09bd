#pragma once

#include <QString>

struct stat;

// Opens a folder below an already open one a name at a time (openat with O_NOFOLLOW), so that a link in any
// part of the path is never followed: a step into a link, or into something that is no folder, refuses the
// path. With raised rights (the process runs as root) every folder on the way, and every entry examined in
// it, must also be root's and writable by nobody else: a user who could rename inside could otherwise lead
// root's renames and deletions wherever the user likes. A walk that only reads from the user's own folders
// (the downloads) asks for no owner, only for no link.
class DFolderWalk
{
public:
    enum class Result { Open, Absent, Refused };
    enum class Entry { Absent, File, Folder, Refused };
    enum class Trust { RootsOwnWhenElevated, AnyOwner };

    // `relativeFolder` ("images/hidImages"; empty for `baseFd`'s own folder) below the open folder `baseFd`.
    DFolderWalk(int baseFd, const QString &relativeFolder, Trust trust = Trust::RootsOwnWhenElevated);
    ~DFolderWalk();
    DFolderWalk(const DFolderWalk &) = delete;
    DFolderWalk &operator=(const DFolderWalk &) = delete;

    // Absent when a folder on the way does not exist; Refused, with error(), when one may not be walked.
    Result result() const { return m_result; }
    QString error() const { return m_error; }
    // The opened folder while result() is Open.
    int fd() const { return m_fd; }
    // Hands the opened folder over to the caller, who closes it; -1 unless result() is Open.
    int takeFd();

    // The entry `name` of the opened folder, not followed: a link, a special file, or (with raised rights)
    // an entry a user could change is Refused, with a reason in `error`.
    Entry entry(const QString &name, QString *error) const;

    // Whether this process works with raised rights, where only root's own files and folders are trusted.
    static bool rootOnly();

private:
    QString pathOf(const QString &name) const;
    bool trusted(const struct stat &info) const;

    Trust m_trust;
    QString m_folder;
    int m_fd = -1;
    Result m_result = Result::Refused;
    QString m_error;
};
