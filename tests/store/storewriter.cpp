// A writer for the interrupted-write test: stores one key function after another into profile 1 of a
// profile file, prints one line per finished write, and runs until it has written `count` times or is killed.

#include "tovrelxml.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const char *path = argv[1];
    const long count = std::atol(argv[2]);
    const std::string filler(4000, 'x');
    for (long i = 1; i <= count; ++i) {
        const std::string code = std::to_string(4 + i % 132);
        const std::string value = "v" + std::to_string(i) + ":" + filler + ":end";
        if (!CTovrelXML_AddProFileMacroWithKeyInfoItem(path, "1", code.c_str(), "K", "6", "1", "1",
                                                       value.c_str()))
            return 1;
        std::printf("%ld\n", i);
        std::fflush(stdout);
    }
    return 0;
}
