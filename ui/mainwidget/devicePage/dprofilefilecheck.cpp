#include "ui/mainwidget/devicePage/dprofilefilecheck.h"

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
    const int current = CTovrelXML_GetCreateXMLFileProfileIndex(encoded.constData());
    if (current >= 1 && CTovrelXML_IsExistenceSelectProfileNode(encoded.constData(), QByteArray::number(current).constData()))
        return false;
    std::vector<profileNodeItem> profiles;
    CTovrelXML_SelectProFileAllNodes(encoded.constData(), &profiles);
    if (profiles.empty()) {
        // The store moves the old file aside when it is created again; its bytes stay recoverable.
        qWarning() << "profile file" << path << "holds no readable profile: it is kept aside and created again";
        return true;
    }
    const int first = QByteArray::fromStdString(profiles.front().index).toInt();
    qWarning() << "profile file" << path << "names no existing current profile (" << current << "): profile"
               << first << "becomes the current one";
    CTovrelXML_ModifyXMLFileProfileIndex(encoded.constData(), first);
    return false;
}
