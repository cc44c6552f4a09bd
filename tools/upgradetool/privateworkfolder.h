#pragma once

#include <QByteArray>
#include <QString>

// The folder where the installer road keeps its private copy of the package: made by root in a folder that
// only root can change (a sticky one such as /tmp counts: nobody else may rename or remove root's entries
// there), written by root alone, and removed with what it holds when the step ends. While the step runs it
// holds a lock on the folder; a step that was killed leaves it unlocked behind, and the next step removes it.
class PrivateWorkFolder
{
public:
    explicit PrivateWorkFolder(QString parent);
    ~PrivateWorkFolder();
    PrivateWorkFolder(const PrivateWorkFolder &) = delete;
    PrivateWorkFolder &operator=(const PrivateWorkFolder &) = delete;

    // Makes the folder (0700) and locks it; false, with a reason, when that fails or when it could be changed
    // by a user.
    bool create(QString *error);
    QString path() const { return m_path; }
    // Lets the package tool's unprivileged download step read the copy (0755); still written by root alone.
    bool openForReading();

    // Removes the folders a killed step left in `parent`: only folders named as this class names them, that
    // are root's, written by root alone (0700 or 0755), hold nothing but files, and are locked by no running
    // step. No link is followed; anything else stays.
    static void removeLeftovers(const QString &parent);

    static QString namePrefix(); // "tovrel-package."

private:
    QString m_parent;
    QString m_path;
    QByteArray m_name;
    int m_parentFd = -1;
    int m_fd = -1;
};
