/*
 * Makes a folder tree unwritable for the calling thread and puts it back afterwards. The
 * constructor takes the write bits from the folders, remembers their old modes and then gives up
 * the thread's CAP_DAC_OVERRIDE; the destructor undoes both. Capabilities belong to a thread, so
 * both must run on the same one.
 */
#include "deniedfolder.h"

#include <QDirIterator>
#include <QFile>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tovrel::test {

namespace {

// Takes the right to write past a file's permissions out of (or back into) the calling thread's effective
// capabilities; true when the thread had it.
bool setDacOverride(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const __u32 bit = 1u << CAP_DAC_OVERRIDE;
    if (!(data[0].permitted & bit))
        return false;
    const bool had = data[0].effective & bit;
    // Only the effective set changes; the bit stays permitted, which is what lets a later call
    // raise it again.
    data[0].effective = on ? (data[0].effective | bit) : (data[0].effective & ~bit);
    return ::syscall(SYS_capset, &header, data) == 0 && had;
}

} // namespace

DeniedFolder::DeniedFolder(const QString &folder)
{
    QStringList folders{folder};
    QDirIterator below(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (below.hasNext())
        folders << below.next();
    for (const QString &path : folders) {
        const QByteArray encoded = QFile::encodeName(path);
        struct stat info
        {
        };
        // lstat does not follow links, so a link to a folder is skipped and its target keeps its
        // mode.
        if (::lstat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
            continue;
        const mode_t mode = info.st_mode & 07777;
        // For example 0755 becomes 0555. Only folders that were really changed are remembered for
        // the destructor.
        if (::chmod(encoded.constData(), mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            m_modes.append({encoded, mode});
    }
    m_overrideGivenUp = setDacOverride(false);
    m_made = !m_modes.isEmpty();
}

DeniedFolder::~DeniedFolder()
{
    if (m_overrideGivenUp)
        setDacOverride(true);
    for (const auto &folder : qAsConst(m_modes))
        ::chmod(folder.first.constData(), folder.second);
}

} // namespace tovrel::test
