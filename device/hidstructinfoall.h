#pragma once

#include <cstdint>

// The record of one keyboard, attached or only supported, as the device page lists it; copied bitwise.
// Texts are NUL-terminated 8-bit; an attached keyboard's path and model id are Latin-1.
struct hidStructInfoAll
{
    char deviceKind[64];
    char hidPath[256];
    char hidName[128];
    char productName[128];
    char likeName[128];
    char hidFirmwareVer[64];
    char firmwareIdText1[128];
    char firmwareIdText2[64];
    char firmwareIdText3[64];
    int32_t isOnline;
    int32_t is24G;
    int32_t pictureInfo[4];
    int32_t layoutNumber;
    char extraText[64];
};
static_assert(sizeof(hidStructInfoAll) == 1116, "the device record keeps its size");
