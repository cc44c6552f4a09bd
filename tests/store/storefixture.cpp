/*
 * Builds the files and records the store tests start from and reads results back for comparison.
 * Each path comes from a scratch folder, and profileFile fills such a path through the store's own
 * calls. Records are fixed-width character fields, zeroed before they are filled and compared as
 * text. The byte helpers go around the store, straight to the disk.
 */
#include "storefixture.h"

#include "testenvironment.h"

#include <QFile>
#include <cstring>
#include <sys/stat.h>
#include <utime.h>

namespace storetest {

QByteArray freshPath(const QString &fileName)
{
    return (tovrel::test::makeScratchDir(QStringLiteral("store")) + QLatin1Char('/') + fileName)
        .toLocal8Bit();
}

QByteArray profileFile(const QString &fileName)
{
    const QByteArray path = freshPath(fileName);
    // The order matters: the file comes first, then profile 1 inside it, and only then is index 1
    // made current.
    CTovrelXML_CreateXMLFile(path.constData());
    CTovrelXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
    CTovrelXML_ModifyXMLFileProfileIndex(path.constData(), 1);
    return path;
}

keyOperateInfo presetKeyRecord()
{
    keyOperateInfo info;
    std::memset(&info, 0, sizeof info);
    for (char *field : {info.keyIndex, info.keyName, info.type, info.param1, info.param2, info.value})
        std::strcpy(field, "-1");
    return info;
}

// Stops at the terminator or at width, so a field filled to its last byte is still read within
// bounds.
std::string text(const char *field, std::size_t width)
{
    return std::string(field, strnlen(field, width));
}

// Numbers are stored as decimal text; text longer than its field is cut and still terminated.
keyOrMouseEventItem macroEvent(int mark, int delay, const char *type, int code, const char *name,
                               const char *action)
{
    keyOrMouseEventItem item;
    std::memset(&item, 0, sizeof item);
    std::snprintf(item.mark, sizeof item.mark, "%d", mark);
    std::snprintf(item.delay, sizeof item.delay, "%d", delay);
    std::snprintf(item.type, sizeof item.type, "%s", type);
    std::snprintf(item.keyCode, sizeof item.keyCode, "%d", code);
    std::snprintf(item.codeName, sizeof item.codeName, "%s", name);
    std::snprintf(item.operateExplain, sizeof item.operateExplain, "%s", action);
    return item;
}

// Press and release share one mark: mark 3 gives "3" with delay "10" down, then "3" with delay
// "50" up.
std::list<keyOrMouseEventItem> keyStroke(int mark, int code, const char *name)
{
    return {macroEvent(mark, 10, "key", code, name, "down"), macroEvent(mark, 50, "key", code, name, "up")};
}

bool sameEvent(const keyOrMouseEventItem &a, const keyOrMouseEventItem &b)
{
    return text(a.mark) == text(b.mark) && text(a.delay) == text(b.delay) && text(a.type) == text(b.type) &&
           text(a.keyCode) == text(b.keyCode) && text(a.codeName) == text(b.codeName) &&
           text(a.operateExplain) == text(b.operateExplain);
}

void touchLater(const QByteArray &path)
{
    struct stat info
    {
    };
    ::stat(path.constData(), &info);
    struct utimbuf times
    {
        // Times here are whole seconds, so 100.9 becomes 102: later than before even with the
        // fraction dropped.
        info.st_atime, info.st_mtime + 2
    };
    ::utime(path.constData(), &times);
}

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray fileBytes(const QByteArray &path)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QByteArray &path, const QByteArray &bytes)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

keyOperateInfo readKey(const QByteArray &path, const char *profile, const char *code)
{
    keyOperateInfo info = presetKeyRecord();
    // The call's result is dropped; a field it leaves alone still reads "-1".
    CTovrelXML_SelectProFileKeyOperateInfo(path.constData(), profile, code, &info);
    return info;
}

} // namespace storetest
