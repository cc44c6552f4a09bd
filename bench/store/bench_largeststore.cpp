// The largest store the program's pages can make (tests/store/largeststore.h: ten profiles, every key of the
// 6 x 22 grid with the longest value, every count at its limit, every text of quotation marks), below a
// data folder: what a first read of it costs, a change written into it, and a file past the read bound
// refused. Run from build/bin: ./bench_largeststore (the file's size goes into the report's context).

#include "../../tests/store/largeststore.h"
#include "tovreldatafile.h"
#include "tovrellogsink.h"
#include "tovrelstorelimits.h"
#include "tovrelxml.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

struct LargestStore
{
    std::string folder;
    std::string profileFile;
    std::string hugeFile;

    LargestStore()
    {
        char pattern[] = "/tmp/tovrel-bench-largest-XXXXXX";
        folder = mkdtemp(pattern);
        tovrel::sdk::DataFile::setFolders({folder});
        profileFile = folder + "/appProfile_Default.xml";
        largeststore::make(largeststore::Kind::ProfileFile, QByteArray::fromStdString(profileFile));
        // A 2 GB file that takes no room on the disk.
        hugeFile = folder + "/appProfile_FN.xml";
        const int fd = ::open(hugeFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            static_cast<void>(::ftruncate(fd, off_t(2) * 1024 * 1024 * 1024));
            ::close(fd);
        }
    }
    long long bytes() const
    {
        struct stat info
        {
        };
        return ::stat(profileFile.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
    }
    ~LargestStore()
    {
        if (std::getenv("KEEP"))
            return;
        static_cast<void>(std::system(("rm -rf '" + folder + "'").c_str()));
    }
};

LargestStore &store()
{
    static LargestStore largest;
    return largest;
}

void changeTimeOf(const std::string &path, int step)
{
    struct timeval times[2] = {{step, 0}, {step, 0}};
    ::utimes(path.c_str(), times);
}

// Each round the file's time changes, so the store looks at the disk again, as its first call after a start.
void readFromTheDisk(benchmark::State &state, const std::string &file)
{
    const char *path = file.c_str();
    int step = 1000;
    for (auto _ : state) {
        changeTimeOf(path, ++step);
        std::vector<profileNodeItem> profiles;
        benchmark::DoNotOptimize(CTovrelXML_SelectProFileAllNodes(path, &profiles));
    }
}

void readWholeFromTheDisk(benchmark::State &state)
{
    readFromTheDisk(state, store().profileFile);
}

void writeOneKey(benchmark::State &state)
{
    const char *path = store().profileFile.c_str();
    int n = 0;
    for (auto _ : state) {
        const std::string value = std::to_string(4 + n++ % 100);
        benchmark::DoNotOptimize(
            CTovrelXML_AddProFileMacroWithKeyInfoItem(path, "5", "70", "Key", "0", "1", "1", value.c_str()));
    }
}

void refuseAFilePastTheBound(benchmark::State &state)
{
    readFromTheDisk(state, store().hugeFile);
}

} // namespace

BENCHMARK(readWholeFromTheDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(writeOneKey)->Unit(benchmark::kMillisecond);
BENCHMARK(refuseAFilePastTheBound)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The refused file is told at each look (its time changes): the lines would bury the figures.
    tovrel::setLogSink([](const char *, const char *) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("largest_profile_file_bytes", std::to_string(store().bytes()));
    benchmark::AddCustomContext("most_bytes_read", std::to_string(tovrel::storelimits::mostBytesRead));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
