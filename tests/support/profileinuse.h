#pragma once

#include "app/ddatamanager.h"

#include <QByteArray>

namespace tovrel::test {

// The profile file of the keyboard the page shows, as the store's calls take it.
inline QByteArray profilePath()
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getXmlProfilePath(path);
    return QByteArray(path);
}

// The profile in use in that file, as the store's calls name it.
inline QByteArray profileText()
{
    return QByteArray::number(DDataManager::instance()->getProfileIndex());
}

} // namespace tovrel::test
