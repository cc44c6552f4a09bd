#pragma once

#include <QMetaType>

#include <cstdint>

// One keyboard of the device list: an attached one, or a supported model that is not attached. A plain
// record copied bitwise; texts are NUL-terminated 8-bit texts inside their width (an attached keyboard's
// path and model id are Latin-1).
struct hidStructInfoAll
{
    char deviceKind[64];   // "keyboard" for keyboards
    char hidPath[256];     // device path; empty for a model that is not attached
    char hidName[128];     // model id
    char productName[128]; // may be empty
    char likeName[128];    // device name
    char hidFirmwareVer[64];
    char firmwareIdText1[128];
    char firmwareIdText2[64];
    char firmwareIdText3[64];
    int32_t isOnline;       // 1: usable now
    int32_t is24G;          // non-zero: reached through the 2.4 GHz receiver
    int32_t pictureInfo[4]; // [1] picture width, [2] picture height; 0 and 0: the model's own size
    int32_t layoutNumber;
    char extraText[64];
};

static_assert(sizeof(hidStructInfoAll) == 1116, "the device record keeps its size");

Q_DECLARE_METATYPE(hidStructInfoAll)
