#pragma once

#include <pugixml.hpp>
#include <set>
#include <string>

namespace tovrel::store {

// Profile export and import. An export file is a store file of ours holding one profile (FORMAT.md). An
// imported profile passes the same checks as a profile the user edits: whatever fails them is left out
// with a log line, the rest arrives as a new profile.
class ProfileExchange
{
public:
    static constexpr int maxProfiles = 10;

    static bool exportProfile(const char *path, const char *exportPath, const char *profileIndex);
    static bool importProfile(const char *path, const char *importPath, const char *sourceIndex);

private:
    static bool sameFile(const char *a, const char *b);
    static bool copyProfile(const char *path, const std::string &index, pugi::xml_document &copy);
    static std::set<long long> profileNumbers(pugi::xml_node root);
    static void clean(pugi::xml_node profile, const std::set<long long> &profiles);
    static void cleanKeys(pugi::xml_node profile, const std::set<long long> &profiles);
    static bool acceptKey(pugi::xml_node key, const std::set<long long> &profiles,
                          std::set<std::string> &seen);
    static void cleanSchemes(pugi::xml_node profile);
    static bool acceptScheme(pugi::xml_node scheme);
    static void cleanBoundMacros(pugi::xml_node profile);
    static void cleanSettings(pugi::xml_node profile);
};

} // namespace tovrel::store
