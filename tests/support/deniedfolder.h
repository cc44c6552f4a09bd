#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <sys/types.h>

namespace tovrel::test {

// While one lives, the calling thread may not write below `folder`: every folder there loses its write
// permission, and a thread that could pass over permissions (root, or the owner of a user namespace) gives
// that right up meanwhile, so a new file fails with EACCES as for a user whose data folder is not theirs to
// write. The other threads and processes (the virtual keyboards) write as before where they have the right.
class DeniedFolder
{
public:
    explicit DeniedFolder(const QString &folder);
    ~DeniedFolder();
    DeniedFolder(const DeniedFolder &) = delete;
    DeniedFolder &operator=(const DeniedFolder &) = delete;

    bool made() const { return m_made; }

private:
    QList<QPair<QByteArray, mode_t>> m_modes;
    bool m_overrideGivenUp = false;
    bool m_made = false;
};

} // namespace tovrel::test
