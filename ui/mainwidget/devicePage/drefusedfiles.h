#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// What the user is told of the files of the data folder the program leaves as they are: one line per file,
// naming it and why. A file refused when it is first looked at is told once; a keyboard's store that cannot
// be read is told again each time the keyboard is opened, since the keyboard is then shown without what
// the store would hold.
class DRefusedFiles
{
    // The texts belong to the device page, which shows them.
    Q_DECLARE_TR_FUNCTIONS(DDevicePage)
public:
    // The line for a file refused as `kind` (tovrel::sdk::DataFile::Kind).
    static QString refusedLine(const QString &path, int kind);
    // The line for a store file the store cannot read, with the store's error number.
    static QString unreadableLine(const QString &path, int error);

    // One line for each of `stores` that cannot be read and each refused file not told yet (the files the
    // data-folder rule refused since it was last asked), each file once.
    static QStringList lines(const QStringList &stores, const QStringList &refused, const QList<int> &kinds);
};
