#pragma once

#include <pugixml.hpp>
#include <string>

namespace tovrel::store {

// Element and attribute names of our store files (FORMAT.md) and the lookups every family shares.
class StoreNodes
{
public:
    static constexpr const char *profile = "profile";
    static constexpr const char *key = "key";
    static constexpr const char *light = "light";
    static constexpr const char *lightInUse = "lightInUse";
    static constexpr const char *lightSynchronize = "lightSynchronize";
    static constexpr const char *customScheme = "customScheme";
    static constexpr const char *schemeKey = "schemeKey";
    static constexpr const char *customSlotShown = "customSlotShown";
    static constexpr const char *keyLocks = "keyLocks";
    static constexpr const char *sleepTimes = "sleepTimes";
    static constexpr const char *boundMacro = "boundMacro";
    static constexpr const char *macro = "macro";
    static constexpr const char *event = "event";
    static constexpr const char *seniorKeys = "seniorKeys";
    static constexpr const char *seniorKey = "seniorKey";
    static constexpr const char *snapTapPair = "snapTapPair";
    static constexpr const char *triggerData = "triggerData";
    static constexpr const char *trigger = "trigger";

    // The first child `element` whose attribute `attribute` equals `value`; a null node when none.
    static pugi::xml_node find(pugi::xml_node parent, const char *element, const char *attribute,
                               const std::string &value);
    static pugi::xml_node findProfile(pugi::xml_node root, const std::string &index);
    // The first child `element`, appended when there is none.
    static pugi::xml_node ensure(pugi::xml_node parent, const char *element);
    // Removes every child `element` of the parent.
    static void removeAll(pugi::xml_node parent, const char *element);
    static std::size_t count(pugi::xml_node parent, const char *element);

    static void set(pugi::xml_node node, const char *attribute, const std::string &value);
    static void set(pugi::xml_node node, const char *attribute, long long value);
    static std::string text(pugi::xml_node node, const char *attribute);
    static int number(pugi::xml_node node, const char *attribute, int fallback = 0);
};

} // namespace tovrel::store
