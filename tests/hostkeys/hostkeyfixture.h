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
// Sets the four key locks of profile 1.
void setKeyLocks(const QString &storePath, bool altTab, bool altF4, bool shiftTab, bool win);

QByteArray hostKeyReport(int keyCode, bool pressed);
QByteArray keyRelayReport(const QByteArray &keyReport);

// The launch probe copied to a folder whose name a shell would misread; returns its path.
QString launchProbeCopy();

} // namespace hostkeytest
