#pragma once

#include "platform/chipvendor/chipvendorupgrade.h"

// Our own build of the chip vendor's upgrade library for this system, with the vendor's five entry points.
// It takes our ".ufw" images; a "drive" is a keyboard in upgrade mode that reports the model the loaded
// image is for (A: the first such keyboard, B: the second, ...), and the image goes in through the device
// library's bootloader exchange, which checks it again before anything is written.
class OwnChipVendorLibrary
{
public:
    static ChipVendorUpgrade::EntryPoints entryPoints();

    static int loadUfwData(const void *image, int size);
    static int getUfwCrc(unsigned short *first, unsigned int *second);
    static int getUfwPidVid(char *name, int nameSize, char *version, int versionSize);
    static int queryDevicePidVid(char drive, char *first, int firstSize, char *second, int secondSize);
    static int upgradeDevice(char drive, int first, int second, ChipVendorUpgrade::UpgradeProgress progress);

    // Result codes, the vendor's: no device on that drive, no image loaded, a bad image, the write failed.
    static constexpr int kNoDevice = -5;
    static constexpr int kNoImage = -3;
    static constexpr int kBadImage = -6;
    static constexpr int kWriteFailed = -9;
};
