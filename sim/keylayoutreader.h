#pragma once

#include <QString>
#include <QVector>

// Reads the key codes out of a model's key layout file ("KeyInfo_<model>.config", the file the program
// draws the keyboard picture from), without the program's resources: the build puts a copy of every
// layout file into "keylayouts" beside the executables.
class KeyLayoutReader
{
public:
    // "keylayouts" beside the executable when it holds layout files, else the source tree's folder.
    static QString folder();
    static QString pathFor(const QString &modelId);

    // The "Dec" value of every cell of the 6 x 22 key matrix in cell order (row * 22 + column): a HID
    // usage, -10 for the Fn key, 0 for a cell without a key. False, with `error` saying why, when the
    // file cannot be read, is not JSON, or a key row is missing, is not 22 items long or holds an item
    // without a numeric key code. The text is read as leniently as the program reads it: member names in
    // any letter case, leading zeros in numbers, anything after the first JSON value ignored.
    static bool read(const QString &path, QVector<int> *codes, QString *error);
};
