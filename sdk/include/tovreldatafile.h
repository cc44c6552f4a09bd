#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tovrel::sdk {

// Every file the program keeps in the user's data folders (settings, profile stores, held changes, the log,
// downloads) is opened here, and only as a regular file. Below a data folder each folder on the way is
// opened a name at a time. A link there is the user's choice (a dotfiles folder linked back, a synced
// folder): it is followed when it leads to a folder or a regular file the user owns, and a file reached
// through one is replaced by writing a whole new file beside the link's target, which leaves the link a
// link. A named pipe, a device, a socket or a folder in a file's place, a file or folder of another user
// reached through a link, and a link that leads nowhere are refused (never waited on, never written
// through, never removed), logged once with what they are and handed to the refusal listener so that the
// user hears of it. A file elsewhere (one the user picked for an export or an import) may be reached
// through links, but it too must be a regular file and is never waited on. A folder once walked to is
// kept open and only looked at again when its path leads elsewhere.
//
// Refusals set errno: ELOOP for a link that leads nowhere, EISDIR for a folder, ENODEV for a pipe, a device
// or a socket, EPERM for another user's file, EOVERFLOW for a file too large to be read; ENOENT for
// nothing there. A write of new content larger than any file read is refused with `tooLarge`. A change the
// system does not permit (EPERM) is told by its cause: EPERM only for a file of another user, `unchangeable`
// for a file or folder marked immutable or append-only, EACCES otherwise.
class DataFile
{
public:
    enum class Kind { Missing, Regular, Link, Folder, Pipe, Device, Socket, Foreign, Oversized };

    // The errno of a write refused for its size (isWithinReadBound).
    static constexpr int tooLarge = E2BIG;
    // The errno of a change refused because the file (or its folder) may not change: immutable or
    // append-only (chattr +i, +a). Never an error of the calls that write a data file otherwise.
    static constexpr int unchangeable = ETXTBSY;

    // The user's data folders. A data folder itself may be reached through links (the user's home may live
    // elsewhere); below it only through links to what the user owns.
    static void setFolders(const std::vector<std::string> &folders);
    // Whether `path` lies below one of the data folders.
    static bool isInDataFolder(const std::string &path);

    // What stands at `path`, without opening it; `info` gets its status when it is there.
    static Kind examine(const std::string &path, struct stat *info = nullptr);
    // Examines `path` and refuses (logs and tells) anything but a regular file or nothing; true when the
    // path may be read and replaced.
    static bool isUsable(const std::string &path);

    // A descriptor of the regular file at `path`, open for reading (blocking reads: a regular file never
    // waits), or -1 with errno.
    static int openForReading(const std::string &path);
    // The whole of the regular file at `path`; a file larger than any the program writes
    // (tovrel::storelimits::mostBytesRead) is refused unread.
    static bool readAll(const std::string &path, std::string &bytes);
    // Whether new content of `bytes` bytes for `path` stays within what a read takes. A larger one is not
    // written (logged, errno `tooLarge`): the program never writes a file it would refuse to read again.
    static bool isWithinReadBound(const std::string &path, std::size_t bytes);
    // A descriptor for appending to the regular file at `path`, created with `mode` when missing. `quiet`:
    // a refusal sets errno only (for the log file itself, whose refusal cannot be logged to it).
    static int openForAppending(const std::string &path, mode_t mode, bool quiet = false);
    // A descriptor for writing the regular file at `path` from its start (emptied), created with `mode`
    // when missing.
    static int openForWriting(const std::string &path, mode_t mode);

    // The folder `path` is in (the target's folder when the file is a link the user made), or -1 with
    // errno; `name` gets the file's name in it.
    static int openFolderOf(const std::string &path, std::string &name);
    // Makes a new file in the open folder `folder`, named `prefix` and six random characters (`name` gets
    // the name), for writing with `mode`; -1 with errno when it cannot.
    static int createTemporary(int folder, const std::string &prefix, std::string &name, mode_t mode);
    // The mode a new version of the file gets: the mode of the regular file it replaces, or 0666 less the
    // process's umask for a file written the first time.
    static mode_t modeFor(const std::string &path);
    // Replaces the file at `path` by `bytes`: a temporary file made in the same folder with modeFor(path),
    // flushed, renamed over the path, the folder flushed. Refused when anything but a regular file or
    // nothing is there, and when the bytes are more than a read takes.
    static bool replace(const std::string &path, const std::string &bytes);
    // Writes all of `bytes` to `fd`, again after an interrupted call; false with errno when the system
    // refused the rest (a full disk, a read-only file system).
    static bool writeFully(int fd, const std::string &bytes);
    // Removes the regular file at `path`; true when nothing is there afterwards. Anything else is left.
    static bool remove(const std::string &path);
    // Renames the regular file at `path` to path + ".corrupt" (".corrupt.2", ... when taken); returns the
    // new name, or an empty one when it could not (anything but a regular file is left as it is).
    static std::string keepAside(const std::string &path);

    // For a handler of a fatal signal, which may not allocate or lock: `name` in `folder` (neither reached
    // through a link at its end) opened for writing from its start, created with `mode` when missing, or
    // -1 when anything but a regular file is there. Nothing is logged.
    static int openInSignalHandler(const char *folder, const char *name, mode_t mode);

    // "a named pipe", "a link", ...
    static const char *describe(Kind kind);
    // The errno of a refusal of `kind`.
    static int errorOf(Kind kind);
    // Why the system did not permit (EPERM) making or replacing `name` in the open folder `folder`: EPERM
    // when the file there belongs to another user, `unchangeable` when it or the folder is immutable or
    // append-only, EACCES otherwise. The second form is the decision alone, from the owner and the flags
    // (FS_IOC_GETFLAGS) found.
    static int notPermittedCause(int folder, const std::string &name);
    static int notPermittedCause(bool foreignOwner, unsigned int flags);
    // Whether `error` is the errno of a refusal.
    static bool isRefusal(int error);
    // What a log line says of a failure with `error`: a refusal's own reason ("it belongs to another user"),
    // or the system's text.
    static const char *reasonOf(int error);

    // Called (on the refusing thread) the first time each thing in a file's place is refused.
    using RefusalListener = void (*)(const char *path, Kind kind);
    static void setRefusalListener(RefusalListener listener);
    // Logs and tells the refusal of `path` (once for each thing found there), sets errno and returns false.
    static bool refuse(const std::string &path, Kind kind);
};

} // namespace tovrel::sdk
