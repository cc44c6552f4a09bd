#pragma once

// Records of the device half of the library. They cross the interface by pointer or by value as bitwise
// copies, so their layout and sizes are part of the interface and are checked at compile time.

#include <stdint.h>

#ifdef __cplusplus
#define TOVREL_STATIC_ASSERT(cond, text) static_assert(cond, text)
#else
#define TOVREL_STATIC_ASSERT(cond, text) _Static_assert(cond, text)
#endif

// The pacing timer's value. Opaque to the caller; the library keeps the timer's state behind it.
typedef struct highPrecisionTimerStu
{
    uint32_t magic;
    uint32_t timerId;
} highPrecisionTimerStu;

// Identity of one attached keyboard.
typedef struct hidInfoStu
{
    int32_t vendorId;
    int32_t productId;
    char hidPath[256];
    char hidManufacturer[64];
    char hidProduct[64];
    char hidModelId[128];
    char hidFirmwareNUC[128];
    int32_t interfaceNumber;
    int32_t is24G; // non-zero: reached through the 2.4 GHz receiver
} hidInfoStu;

// Firmware identity of one attached keyboard: the six fields of the firmware identity text
// (chip family, number, device class, customer, model id, version) and the build text.
typedef struct firmwareInfoStu
{
    char chipFamily[64];
    char chipNumber[64];
    char deviceClass[64];
    char customer[64];
    char modelId[128];
    char version[64];
    char buildText[64];
    char reserved[320];
} firmwareInfoStu;

// One supported model, the value of the support map keyed by model id.
typedef struct hidSupportInfoStu
{
    char deviceKind[128];
    int32_t pictureInfo[4]; // [1] picture width, [2] picture height
    char modelId[128];
    int32_t layoutNumber;
    char productName[128];
    char deviceName[128];
} hidSupportInfoStu;

// One vendor/product pair the program recognises on hot-plug; a model reached through a receiver has a
// second element with the receiver's product id. The id texts are four lower-case hex digits.
typedef struct supportDeviceInfoStu
{
    char modelId[128];
    char vendorId[16];
    char productId[16];
    char productName[128];
    int32_t is24G;
} supportDeviceInfoStu;

// One cell of an effect frame of the lighting engine.
typedef struct lightCellInfo
{
    int32_t values[11];
} lightCellInfo;

typedef struct rgbColorStu
{
    int32_t red;
    int32_t green;
    int32_t blue;
} rgbColorStu;

typedef struct autoRippleLightConfigStu
{
    int32_t values[5];
} autoRippleLightConfigStu;

typedef struct sideCollisionLightConfigStu
{
    uint8_t values[5];
} sideCollisionLightConfigStu;

// One lighting configuration of the key lights (hidType 0) or the side lights (hidType 1). Shared with
// the profile store, which includes this header instead of declaring its own copy.
#ifndef TOVREL_COLOR_INFO_DATA_DEFINED
#define TOVREL_COLOR_INFO_DATA_DEFINED
typedef struct colorInfoData
{
    int32_t hidType;
    int32_t ledType;
    int32_t brightness;
    int32_t speed;
    int32_t R1;
    int32_t G1;
    int32_t B1;
    int32_t R2;
    int32_t G2;
    int32_t B2;
    int32_t direction;
    int32_t fullColor;
    int32_t reserved1;
    int32_t reserved2;
} colorInfoData;
#endif

TOVREL_STATIC_ASSERT(sizeof(highPrecisionTimerStu) == 8, "highPrecisionTimerStu must be 8 bytes");
TOVREL_STATIC_ASSERT(sizeof(hidInfoStu) == 656, "hidInfoStu must be 656 bytes");
TOVREL_STATIC_ASSERT(sizeof(firmwareInfoStu) == 832, "firmwareInfoStu must be 832 bytes");
TOVREL_STATIC_ASSERT(sizeof(hidSupportInfoStu) == 532, "hidSupportInfoStu must be 532 bytes");
TOVREL_STATIC_ASSERT(sizeof(supportDeviceInfoStu) == 292, "supportDeviceInfoStu must be 292 bytes");
TOVREL_STATIC_ASSERT(sizeof(lightCellInfo) == 44, "lightCellInfo must be 44 bytes");
TOVREL_STATIC_ASSERT(sizeof(rgbColorStu) == 12, "rgbColorStu must be 12 bytes");
TOVREL_STATIC_ASSERT(sizeof(autoRippleLightConfigStu) == 20, "autoRippleLightConfigStu must be 20 bytes");
TOVREL_STATIC_ASSERT(sizeof(sideCollisionLightConfigStu) == 5, "sideCollisionLightConfigStu must be 5 bytes");
TOVREL_STATIC_ASSERT(sizeof(colorInfoData) == 56, "colorInfoData must be 56 bytes");
