#pragma once

#include <QString>

// Where a QSettings of an ini file of the user's data folder (TovrelConfig.ini, the downloaded version
// file) reads and writes. QSettings opens its file by name and would wait on a pipe put in its place; so the
// file is looked at first (tovrel::sdk::DataFile): a regular file, or a link the user made to one of the
// user's (QSettings then replaces the link's target), is used; anything else is refused, left as it is and
// told. The settings then start from their defaults and are not saved: they go to a name below /dev/null,
// where nothing can be read or created.
class DSettingsFile
{
public:
    // `file` when it may be used; otherwise a name where QSettings finds nothing and saves nothing, and errno
    // tells why (tovrel::sdk::DataFile::errorOf).
    static QString pathFor(const QString &file);
    // The name that stands for a refused file.
    static QString refusedPath();
};
