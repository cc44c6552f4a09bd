// Profile store speed on a full keyboard: every key of the 6 x 22 matrix bound on both layers in all ten
// profiles (ten keys of each profile with a bound 40-event macro copy, lights and custom schemes too), and
// a macro store of 20 macros with 40 events each. The files lie where the program keeps them, below a data
// folder (UserConfig/<model>/<serial>/...), so every call pays the data folder's file rule. With
// LINKED_SERIAL=1 the keyboard's folder is a link to a folder elsewhere, as a user who syncs it keeps it.
// Run from build/bin: ./bench_store; file opens per call: strace -f -c -e trace=open,openat ./bench_store
// --benchmark_filter=<name>, divided by the iterations.

#include "tovreldatafile.h"
#include "tovrelxml.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// These sizes shape the whole store, but the benchmarks name profile 5, key 70 and macro 17
// outright. Smaller values must still cover those, or the calls would ask for entries that were
// never filled.
constexpr int rows = 6;
constexpr int columns = 22;
constexpr int profiles = 10;
constexpr int macros = 20;
constexpr int eventsPerMacro = 40;

// Numbers the grid row by row from 4, so each position has a code of its own: row 0, column 0
// gives "4", row 3, column 0 gives "70", and the last key, row 5, column 21, gives "135".
std::string keyCode(int row, int column)
{
    return std::to_string(4 + row * columns + column);
}

// Builds 20 key strokes of two events each: an even i is the press, the odd one after it the
// release, and i / 2 gives both the same mark and key. For macro 17, i = 6 and i = 7 share mark 4
// and key code 7, with delays of 33 and 34. The macro number only shifts the delays, so the lists
// differ in content but not in length.
std::list<keyOrMouseEventItem> macroEvents(int macro)
{
    std::list<keyOrMouseEventItem> events;
    for (int i = 0; i < eventsPerMacro; ++i) {
        keyOrMouseEventItem e;
        // Clears the whole record first, since each snprintf below writes only as far as its own
        // terminator.
        std::memset(&e, 0, sizeof e);
        std::snprintf(e.mark, sizeof e.mark, "%d", i / 2 + 1);
        std::snprintf(e.delay, sizeof e.delay, "%d", 10 + macro + i);
        std::snprintf(e.type, sizeof e.type, "key");
        std::snprintf(e.keyCode, sizeof e.keyCode, "%d", 4 + i / 2);
        std::snprintf(e.codeName, sizeof e.codeName, "K%d", i / 2);
        std::snprintf(e.operateExplain, sizeof e.operateExplain, i % 2 ? "up" : "down");
        events.push_back(e);
    }
    return events;
}

// Adds one complete profile to a file that must already exist. The profile's node comes first,
// because every later call addresses it by this index.
void fillProfile(const char *path, int profile)
{
    const std::string index = std::to_string(profile);
    CTovrelXML_CreateProFileXmlParentNode(path, index.c_str(), ("Profile" + index).c_str(), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::string code = keyCode(r, c);
            const int n = r * columns + c;
            // The first ten keys refer to macros 1 to 10, and each macro's events are then stored
            // in the profile under the same number. The events come from macroEvents(n), so key 0
            // is bound to macro 1 with delays that start at 10.
            if (n < 10) {
                const std::string macro = std::to_string(n + 1);
                CTovrelXML_AddProFileMacroWithKeyInfoItem(path, index.c_str(), code.c_str(), "Key", "1", "1",
                                                          "1", macro.c_str());
                CTovrelXML_AddProFileBindMacroItem(path, index.c_str(), macroEvents(n), macro.c_str(),
                                                   ("Macro" + macro).c_str());
            } else if (n % 7 == 0) {
                // Every seventh key from n = 14 to n = 126 carries a text instead of a number, 17
                // keys in all.
                CTovrelXML_AddProFileMacroWithKeyInfoItem(path, index.c_str(), code.c_str(), "Key", "6", "1",
                                                          "1", "gg wp, see you next round");
            } else {
                // The remaining 105 keys get values from 4 to 99. Key 70 has n = 66, so it starts
                // with 4 + 330 % 100 = 34.
                CTovrelXML_AddProFileMacroWithKeyInfoItem(path, index.c_str(), code.c_str(), "Key", "0", "1",
                                                          "1", std::to_string(4 + (n * 5) % 100).c_str());
            }
        }
    }
    for (int target = 0; target < 3; ++target)
        CTovrelXML_AddProFileLightInfoItem(path, index.c_str(),
                                           {target, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    // Five schemes, of which the first two are marked in use with their own number; the other
    // three get -1.
    for (int s = 0; s < 5; ++s) {
        const std::string scheme = std::to_string(s);
        CTovrelXML_AddProFileCustomLightNode(path, index.c_str(), scheme.c_str(), "Scheme",
                                             s < 2 ? "Using" : "UnUsing", s < 2 ? s : -1);
    }
    // Fills scheme 0 only, created just above, with 34 lights in rows of 13: k = 33 lands at
    // indexX 4, indexY 7.
    for (int k = 0; k < 34; ++k) {
        customLightItemData item{};
        std::snprintf(item.keyCode, sizeof item.keyCode, "%d", 20 + k);
        std::snprintf(item.codeName, sizeof item.codeName, "K");
        item.indexX = 2 + k / 13;
        item.indexY = k % 13;
        item.colorB = 255;
        item.transparentNum = 128;
        CTovrelXML_AddProFileCustomLightDataInfo(path, index.c_str(), "0", item);
    }
    CTovrelXML_AddProFileFunctionInfo(path, index.c_str(), "0", "0", "0", "1");
    CTovrelXML_SetProFileIntoSleepTimeInfo(path, index.c_str(), 600, 30);
}

// Owns the files on disk that the benchmarks share: the constructor makes and fills them, the
// destructor removes them.
struct FullStore
{
    std::string folder;
    std::string serialFolder;
    std::string syncedFolder;
    std::string defaultFile;
    std::string fnFile;
    std::string macroFile;

    FullStore()
    {
        char pattern[] = "/tmp/tovrel-bench-store-XXXXXX";
        folder = mkdtemp(pattern);
        // The data folder is set before the first store call, as the files created below are to
        // lie inside it.
        tovrel::sdk::DataFile::setFolders({folder});
        const std::string model = folder + "/UserConfig/TK75HE";
        serialFolder = model + "/" + std::string(32, '0');
        ::mkdir((folder + "/UserConfig").c_str(), 0700);
        ::mkdir(model.c_str(), 0700);
        // Only the first character is looked at. The link's target lies beside the data folder,
        // not inside it, and must exist before GamePadDisable is made through the link.
        const char *linked = std::getenv("LINKED_SERIAL");
        if (linked && *linked == '1') {
            syncedFolder = folder + "-synced";
            ::mkdir(syncedFolder.c_str(), 0700);
            if (::symlink(syncedFolder.c_str(), serialFolder.c_str()) != 0)
                std::perror("symlink");
        } else {
            ::mkdir(serialFolder.c_str(), 0700);
        }
        ::mkdir((serialFolder + "/GamePadDisable").c_str(), 0700);
        defaultFile = serialFolder + "/GamePadDisable/appProfile_Default.xml";
        fnFile = serialFolder + "/GamePadDisable/appProfile_FN.xml";
        macroFile = folder + "/UserConfig/appMacro.xml";
        // Both files get the same ten profiles, and profile 1 is made the current one once all of
        // them exist.
        for (const std::string *file : {&defaultFile, &fnFile}) {
            CTovrelXML_CreateXMLFile(file->c_str());
            for (int p = 1; p <= profiles; ++p)
                fillProfile(file->c_str(), p);
            CTovrelXML_ModifyXMLFileProfileIndex(file->c_str(), 1);
        }
        CTovrelXML_CreateXMLFile(macroFile.c_str());
        // Macros count from 1, and each needs its parent node before its events can be added under
        // that index.
        for (int m = 1; m <= macros; ++m) {
            const std::string index = std::to_string(m);
            CTovrelXML_CreateMacroXmlParentNode(macroFile.c_str(), index.c_str(), ("Macro" + index).c_str());
            CTovrelXML_AddKeyOrMouseEventItem(macroFile.c_str(), macroEvents(m), index.c_str());
        }
    }
    // Gives -1 when the file cannot be read. main asks before any benchmark runs, so the figure is
    // the size as filled.
    long long profileFileBytes() const
    {
        struct stat info
        {
        };
        return ::stat(defaultFile.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
    }
    ~FullStore()
    {
        // KEEP counts as soon as it is set, even to nothing. Removing the data folder deletes only
        // the link itself, so the synced folder has to be named separately.
        if (std::getenv("KEEP"))
            return;
        // Everything the run made, the link's target too.
        const int removed =
            std::system(("rm -rf '" + folder + "'" + (syncedFolder.empty() ? "" : " '" + syncedFolder + "'")).c_str());
        static_cast<void>(removed);
    }
};

// Built at the first call and destroyed when the program exits. The benchmarks share this one
// store, so what one of them writes is still there for the next.
FullStore &store()
{
    static FullStore full;
    return full;
}

void readOneKeyWarm(benchmark::State &state)
{
    const char *path = store().defaultFile.c_str();
    keyOperateInfo info;
    for (auto _ : state) {
        // Puts the marker back each round, so that no round starts with the answer of the one
        // before; the copy is part of the measured time.
        std::strcpy(info.keyIndex, "-1");
        benchmark::DoNotOptimize(CTovrelXML_SelectProFileKeyOperateInfo(path, "5", "70", &info));
    }
}

// One iteration is 132 lookups, including the making of each key code: divide by 132 to compare
// with readOneKeyWarm.
void readAllKeysOfProfile(benchmark::State &state)
{
    const char *path = store().defaultFile.c_str();
    keyOperateInfo info;
    for (auto _ : state) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                std::strcpy(info.type, "-1");
                benchmark::DoNotOptimize(
                    CTovrelXML_SelectProFileKeyOperateInfo(path, "5", keyCode(r, c).c_str(), &info));
            }
        }
    }
}

void writeOneKey(benchmark::State &state)
{
    const char *path = store().defaultFile.c_str();
    int n = 0;
    for (auto _ : state) {
        // The value runs from 4 to 103 and starts over, so within a run no round writes what the
        // previous one wrote.
        const std::string value = std::to_string(4 + n++ % 100);
        benchmark::DoNotOptimize(
            CTovrelXML_AddProFileMacroWithKeyInfoItem(path, "5", "70", "Key", "0", "1", "1", value.c_str()));
    }
}

// Both calls are timed. Each round ends with the key present again, so the next delete has
// something to remove.
void deleteThenAddOneKey(benchmark::State &state)
{
    const char *path = store().defaultFile.c_str();
    int n = 0;
    for (auto _ : state) {
        const std::string value = std::to_string(4 + n++ % 100);
        CTovrelXML_DeleteProFileMacroWithKeyInfoItem(path, "5", "70", "Key");
        benchmark::DoNotOptimize(
            CTovrelXML_AddProFileMacroWithKeyInfoItem(path, "5", "70", "Key", "0", "1", "1", value.c_str()));
    }
}

// A change of the root (the profile in use) writes every profile out again, unlike a change inside one.
void switchCurrentProfile(benchmark::State &state)
{
    const char *path = store().defaultFile.c_str();
    int n = 0;
    // Cycles through 1 to 10, all of them filled profiles, so each round of a run switches to a
    // different one than the round before.
    for (auto _ : state)
        benchmark::DoNotOptimize(CTovrelXML_ModifyXMLFileProfileIndex(path, 1 + n++ % profiles));
}

void readMacroEvents(benchmark::State &state)
{
    const char *path = store().macroFile.c_str();
    for (auto _ : state) {
        // A new list each round keeps the result at one macro's events; making and freeing it is
        // timed too.
        std::list<keyOrMouseEventItem> events;
        benchmark::DoNotOptimize(CTovrelXML_SelectAllKeyOrMouseEvent(path, "17", &events));
    }
}

} // namespace

// Benchmarks run in the order registered here by default, so both key reads see the profile file
// as it was filled, before the writing ones change it.
BENCHMARK(readOneKeyWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(readAllKeysOfProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(writeOneKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(deleteThenAddOneKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(switchCurrentProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(readMacroEvents)->Unit(benchmark::kMicrosecond);

// The store is filled before the first benchmark, and its size goes into the report's context: printed
// in the middle of the run, it broke the JSON output (--benchmark_format=json).
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the options it knows, so what remains is a mistake. Leaving here,
    // before the first store() call, means no files have been made yet.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("full_profile_file_bytes", std::to_string(store().profileFileBytes()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
