/*
 * Writes the version text; the buffer must hold TOVREL_SDK_VERSION_BUFFER_SIZE bytes.
 */
#include "tovrelsdk.h"

#include <cstdio>

extern "C" int CTovrelSDK_VersionStr(char *buffer)
{
    if (!buffer)
        return -1;
    std::snprintf(buffer, TOVREL_SDK_VERSION_BUFFER_SIZE, "Tovrel device library 2.0.0");
    return 0;
}
