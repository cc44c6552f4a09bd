#pragma once

#include "storechecks.h"
#include "tovrelxml.h"

#include <list>
#include <pugixml.hpp>

namespace tovrel::store {

// Each record of the interface as the attributes of one element (FORMAT.md names them). Reading fills a
// record field by field, cut to each field's width, whatever the file holds.
class StoreRecords
{
public:
    static void writeKey(pugi::xml_node node, const KeyRecord &record);
    static KeyRecord readKey(pugi::xml_node node);
    static void fill(const KeyRecord &record, keyOperateInfo &info);

    static void writeEvent(pugi::xml_node node, const keyOrMouseEventItem &event);
    static keyOrMouseEventItem readEvent(pugi::xml_node node);
    static void appendEvents(pugi::xml_node parent, const std::list<keyOrMouseEventItem> &events);
    static void readEvents(pugi::xml_node parent, std::list<keyOrMouseEventItem> &events);

    static void writeLight(pugi::xml_node node, const colorInfoData &light);
    static colorInfoData readLight(pugi::xml_node node);

    // The attribute names of a custom light key: ours, or those of the default scheme files.
    struct SchemeKeyNames
    {
        const char *keyCode, *codeName, *row, *column, *red, *green, *blue, *transparency;
    };
    static const SchemeKeyNames storeSchemeKeyNames;
    static const SchemeKeyNames defaultFileSchemeKeyNames;
    static void writeSchemeKey(pugi::xml_node node, const customLightItemData &item);
    static customLightItemData readSchemeKey(pugi::xml_node node,
                                             const SchemeKeyNames &names = storeSchemeKeyNames);

    static void writeTrigger(pugi::xml_node node, const axisTriggerKeyData &trigger);
    static axisTriggerKeyData readTrigger(pugi::xml_node node);

    static void writeSeniorKey(pugi::xml_node node, const seniorKeyInfoItem &item);
    static seniorKeyInfoItem readSeniorKey(pugi::xml_node node);

    static void writeSnapTap(pugi::xml_node node, const snapTapNodeInfo &pair);
    static snapTapNodeInfo readSnapTap(pugi::xml_node node);

private:
    static std::string joinNumbers(const int32_t *values, int count);
    static void splitNumbers(const char *text, int32_t *values, int count);
};

} // namespace tovrel::store
