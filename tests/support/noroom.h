#pragma once

#include "app/ddatamanager.h"
#include "deniedfolder.h"
#include "fulldisk.h"
#include "readonlyfolder.h"
#include "testenvironment.h"
#include "tovreldatafile.h"

#include <QFile>
#include <QString>
#include <memory>

namespace tovrel::test {

// Why the data the program writes finds no room.
enum class Cause { FullDisk, ReadOnly, PermissionDenied };

// While one lives, every file the test's own thread writes below its home fails for the cause: a full disk,
// a read-only mount of the home, a home the thread may not write.
class NoRoom
{
public:
    explicit NoRoom(Cause cause)
    {
        switch (cause) {
        case Cause::FullDisk:
            m_full = std::make_unique<FullDisk>();
            m_made = m_full->limited();
            break;
        case Cause::ReadOnly:
            m_readOnly = std::make_unique<ReadOnlyFolder>(tovrel::test::testHome());
            m_made = m_readOnly->made();
            m_why = m_readOnly->error();
            walkToDataFoldersAgain();
            break;
        case Cause::PermissionDenied:
            m_denied = std::make_unique<DeniedFolder>(tovrel::test::testHome());
            m_made = m_denied->made();
            break;
        }
    }
    ~NoRoom()
    {
        if (!m_readOnly)
            return;
        m_readOnly.reset();
        walkToDataFoldersAgain();
    }
    bool made() const { return m_made; }
    QString why() const { return m_why; }

private:
    // The folders of the data folder the store keeps open were opened before the mount (or on it): they are
    // walked to again through what the thread sees now.
    static void walkToDataFoldersAgain()
    {
        DDataManager *hub = DDataManager::instance();
        tovrel::sdk::DataFile::setFolders({QFile::encodeName(hub->getAppDataPath()).toStdString(),
                                           QFile::encodeName(hub->getDownloadDirPath()).toStdString()});
    }

    std::unique_ptr<FullDisk> m_full;
    std::unique_ptr<ReadOnlyFolder> m_readOnly;
    std::unique_ptr<DeniedFolder> m_denied;
    bool m_made = false;
    QString m_why;
};

} // namespace tovrel::test
