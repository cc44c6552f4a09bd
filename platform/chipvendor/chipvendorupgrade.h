#pragma once

// The chip vendor's firmware-upgrade library, used for keyboards of the chip-vendor firmware family. Its
// five entry points are looked up once at start-up; each stays null when the library or the entry is
// missing, and callers then skip that road. No Linux build of the vendor's library exists, so load()
// gives our own (OwnChipVendorLibrary).
class ChipVendorUpgrade
{
public:
    using LoadUfwData = int (*)(const void *image, int size);
    using GetUfwCrc = int (*)(unsigned short *first, unsigned int *second);
    using GetUfwPidVid = int (*)(char *name, int nameSize, char *version, int versionSize);
    using UpgradeProgress = void (*)(int percent);
    using UpgradeDevice = int (*)(char drive, int first, int second, UpgradeProgress progress);
    using QueryDevicePidVid = int (*)(char drive, char *first, int firstSize, char *second, int secondSize);

    struct EntryPoints
    {
        LoadUfwData loadUfwData = nullptr;
        GetUfwCrc getUfwCrc = nullptr;
        GetUfwPidVid getUfwPidVid = nullptr;
        UpgradeDevice upgradeDevice = nullptr;
        QueryDevicePidVid queryDevicePidVid = nullptr;

        bool isComplete() const;
    };

    // Looks the library up and resolves what it offers; logs one line when it or any entry is missing.
    static EntryPoints load();
};
