#pragma once

#include "tovrelxml.h"

#include <QByteArray>
#include <QString>
#include <list>
#include <string>

// Small helpers the store tests share: a fresh file path per case and short ways to build records.
namespace storetest {

// A path in a new scratch folder of the test home; the file does not exist yet.
QByteArray freshPath(const QString &fileName = QStringLiteral("store.xml"));
// A profile file holding profile 1 ("Profile1"), current.
QByteArray profileFile(const QString &fileName = QStringLiteral("appProfile_Default.xml"));

keyOperateInfo presetKeyRecord(); // every text "-1", as the host key action presets it
std::string text(const char *field, std::size_t width);
template <std::size_t N>
std::string text(const char (&field)[N])
{
    return text(field, N);
}

keyOrMouseEventItem macroEvent(int mark, int delay, const char *type, int code, const char *name,
                               const char *action);
std::list<keyOrMouseEventItem> keyStroke(int mark, int code, const char *name);
bool sameEvent(const keyOrMouseEventItem &a, const keyOrMouseEventItem &b);

// Makes the next call read the file from the disk again, as a change by another process would.
void touchLater(const QByteArray &path);
QByteArray fileBytes(const QByteArray &path);
bool writeFile(const QByteArray &path, const QByteArray &bytes);
// The key's record as the pages read it: preset with "-1", then looked up.
keyOperateInfo readKey(const QByteArray &path, const char *profile, const char *code);

} // namespace storetest
