/*
 * Finds the folder that holds models/models.json, starting from where the running program lies.
 * The program's own folder wins when the table is there, as in a build tree; otherwise the share
 * folder beside it is tried. An empty string means that neither has a readable table.
 */
#include "tovreldatafolder.h"

#include <climits>
#include <unistd.h>

namespace tovrel::sdk {

namespace {
bool holdsModelTable(const std::string &folder)
{
    return !folder.empty() && access((folder + "/models/models.json").c_str(), R_OK) == 0;
}
} // namespace

std::string executableFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink adds no terminating zero, so the path is built from the returned length.
    if (n <= 0)
        return {};
    const std::string path(buffer, static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string programDataFolderFor(const std::string &folder)
{
    if (holdsModelTable(folder))
        return folder;
    const auto slash = folder.rfind('/');
    if (slash == std::string::npos)
        return {};
    // A program in /usr/bin looks in /usr/share/tovrel-keyboard.
    const std::string installed = folder.substr(0, slash) + "/share/tovrel-keyboard";
    return holdsModelTable(installed) ? installed : std::string();
}

bool runsFromBuildTree()
{
    static const bool buildTree = holdsModelTable(executableFolder());
    return buildTree;
}

std::string programDataFolder()
{
    // Worked out on the first call and kept for the life of the process.
    static const std::string folder = programDataFolderFor(executableFolder());
    return folder;
}

} // namespace tovrel::sdk
