#include "ui/mainwidget/devicePage/dprofilefilecheck.h"

#include "tovreldatafile.h"
#include "tovrelstoreflush.h"
#include "tovrelxml.h"

#include <QFile>
#include <QtDebug>
#include <vector>

bool DProfileFileCheck::needsSeeding(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (!tovrel::storeFileExists(encoded.constData()))
        return true;
    // A file the store may not read is not replaced either: the keyboard goes without its profiles of the
    // layer, and the page tells the user so each time it is opened.
    if (const int unreadable = CTovrelXML_GetReadError(encoded.constData())) {
        qWarning().noquote() << "profile file" << path
                             << "cannot be read:" << tovrel::sdk::DataFile::reasonOf(unreadable)
                             << "- it is left as it is, and no profile is read from it or saved in it";
        return false;
    }
    const int current = CTovrelXML_GetCreateXMLFileProfileIndex(encoded.constData());
    if (current >= 1 && CTovrelXML_IsExistenceSelectProfileNode(encoded.constData(), QByteArray::number(current).constData()))
        return false;
    std::vector<profileNodeItem> profiles;
    CTovrelXML_SelectProFileAllNodes(encoded.constData(), &profiles);
    if (profiles.empty()) {
        // The store moves the old file aside when it is made again; its bytes stay recoverable.
        qWarning() << "profile file" << path << "holds no readable profile: it is made again";
        return true;
    }
    const int first = QByteArray::fromStdString(profiles.front().index).toInt();
    qWarning() << "profile file" << path << "names no existing current profile (" << current << "): profile"
               << first << "becomes the current one";
    CTovrelXML_ModifyXMLFileProfileIndex(encoded.constData(), first);
    return false;
}
