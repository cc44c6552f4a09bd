// Stands in for the program in the updater's tests: appends its arguments, as one line, to the file that
// TOVREL_TEST_RECORD names; with TOVREL_TEST_HOLD set it then runs until its standard input closes, so
// the test decides when "the program" ends.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char *argv[])
{
    const char *record = std::getenv("TOVREL_TEST_RECORD");
    if (FILE *file = record ? std::fopen(record, "a") : nullptr) {
        for (int i = 1; i < argc; ++i)
            std::fprintf(file, "%s%s", i > 1 ? " " : "", argv[i]);
        std::fprintf(file, "\n");
        std::fclose(file);
    }
    if (std::getenv("TOVREL_TEST_HOLD")) {
        char c = 0;
        while (read(STDIN_FILENO, &c, 1) > 0) {
        }
    }
    return 0;
}
