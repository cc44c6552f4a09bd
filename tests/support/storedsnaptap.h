#pragma once

#include "app/ddatamanager.h"
#include "tovrelxml.h"

#include <list>

namespace tovrel::test {

// The SnapTap pairs the store holds for the keyboard in use: what a save must have left behind.
inline std::list<snapTapNodeInfo> storedSnapTapPairs()
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getSnapTapXmlPath(path, sizeof path);
    std::list<snapTapNodeInfo> pairs;
    if (!CTovrelXML_SnapTap_SelectAllNodes(path, &pairs))
        pairs.clear();
    return pairs;
}

} // namespace tovrel::test
