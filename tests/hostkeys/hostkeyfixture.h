#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// A profile store with one profile, and the keyboard's input reports, for the host key action tests.
namespace hostkeytest {

struct StoredFunction
{
    int keyCode;
    int operateType;
    QByteArray value;
};

// A fresh profile file holding profile 1 with the given key functions; returns its path.
QString profileStoreWith(const QVector<StoredFunction> &functions);
// Adds a profile with the given key functions to a store.
void addProfile(const QString &storePath, int profileIndex, const QVector<StoredFunction> &functions);
// Writes a key function straight into a profile that holds functions already, past the store's checks, as
// an older or another program may have left it. False when the file or profile is not there.
bool writeFunctionByHand(const QString &storePath, int profileIndex, const StoredFunction &function);
// Sets the four key locks of a profile.
void setKeyLocks(const QString &storePath, bool altTab, bool altF4, bool shiftTab, bool win,
                 int profileIndex = 1);

QByteArray hostKeyReport(int keyCode, bool pressed);
QByteArray keyRelayReport(const QByteArray &keyReport);

// The launch probe copied to a folder whose name a shell would misread; returns its path.
QString launchProbeCopy();

} // namespace hostkeytest
