#pragma once

#include <string>

namespace tovrel::sdk {

// The folder that holds the program's data files (model table, key layouts, keyboard pictures,
// translations). In a build tree they sit beside the executables; in an installed system the
// executables are in <prefix>/bin and the data in <prefix>/share/tovrel-keyboard. Empty when neither
// holds the model table, so callers can fall back to their own defaults.
std::string programDataFolder();

// The same search for another executable folder, so it can be checked without moving the process.
std::string programDataFolderFor(const std::string &executableFolder);

// The folder of the running executable, from /proc/self/exe; empty when it cannot be read.
std::string executableFolder();

// Whether the running executable sits in a build tree, its data beside it. Variables that exist for the
// tests (a crash on request, another model table) are honoured only there: an installed program keeps
// its data in <prefix>/share, and no setting of the environment changes what it runs on.
bool runsFromBuildTree();

} // namespace tovrel::sdk
