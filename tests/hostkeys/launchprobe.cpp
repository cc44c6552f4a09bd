// A harmless program for the Launch Application tests: it writes its arguments, one per line, into the
// file named by TOVREL_LAUNCH_PROBE_MARKER and ends.
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const char *marker = std::getenv("TOVREL_LAUNCH_PROBE_MARKER");
    if (!marker)
        return 2;
    FILE *file = std::fopen(marker, "w");
    if (!file)
        return 3;
    for (int i = 1; i < argc; ++i)
        std::fprintf(file, "%s\n", argv[i]);
    std::fprintf(file, "done\n");
    std::fclose(file);
    return 0;
}
