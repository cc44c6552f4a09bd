#pragma once

#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/download/downloadplan.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <list>

// Layer files, advanced keys and SnapTap pairs of one keyboard's data folder, filled the way the editors
// store them, for download tests and benchmarks. ok() tells whether every store call succeeded.
class downloadStoreFixture
{
public:
    // Creates the two layer files (profile 1 in use), the advanced-key store and the SnapTap store.
    explicit downloadStoreFixture(const QString &folder);
    // Uses files that exist already (a keyboard the page opened).
    downloadStoreFixture(const QString &folder, const QByteArray &seniorKeyPath, const QByteArray &snapTapPath);

    bool ok() const { return m_ok; }
    QByteArray layerPath(int layerCode) const;
    QByteArray profile(int layerCode) const;
    void setKey(int layerCode, int keyCode, int type, const QByteArray &value, const QByteArray &param1 = "0",
                const QByteArray &param2 = "0");
    // Binds a macro (a copy of its events kept in the profile) to the key.
    void bindMacro(int layerCode, int keyCode, int macroId, const std::list<keyOrMouseEventItem> &events,
                   int playMode = 1, int repeat = 1);
    void addSeniorKey(const seniorKeyInfoItem &item);
    void addSnapTapPair(int id, int mode, int key1, int key2);

    downloadSnapshot snapshot(const QVector<int> &keyCodes, bool magnetic, bool snapTap) const;

    static std::list<keyOrMouseEventItem> taps(int keyCode, int count, int delayMs = 20);
    static seniorKeyInfoItem modTap(int id, int holdKey, int tapKey, int holdMs);
    static seniorKeyInfoItem toggle(int id, const char *key);
    static seniorKeyInfoItem dynamicKeystroke(int id, const char *key1, const char *key2);
    // The key codes 4, 5, ... of a picture of `count` keys.
    static QVector<int> keyCodes(int count);

private:
    void check(bool done, const char *call);

    bool m_ok = true;
    QString m_folder;
    QByteArray m_seniorKeyPath;
    QByteArray m_snapTapPath;
};
