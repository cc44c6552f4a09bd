#pragma once

// Firmware upgrade through the device library: a keyboard in bootloader mode is opened with
// CTovrelHid_OpenPath and written with CTovrelHid_FirmwareUpgrade. The image is checked (size, header,
// CRC-32, identity of the keyboard's model) before anything is sent.

#include "tovrelrecords.h"

#ifdef __cplusplus
#include <list>
#include <string>
#endif

// Result codes of CTovrelHid_FirmwareUpgrade.
#define TOVREL_FW_OK 0
#define TOVREL_FW_BAD_ARGUMENT -1
#define TOVREL_FW_NO_IMAGE -2    // the image file cannot be read
#define TOVREL_FW_WRONG_SIZE -3  // not the size the caller gave, or a size no layout has
#define TOVREL_FW_BAD_IMAGE -4   // no image of ours, or damaged (CRC)
#define TOVREL_FW_WRONG_MODEL -5 // made for another keyboard than the one in bootloader mode
#define TOVREL_FW_NO_ANSWER -6   // the keyboard did not answer in time
#define TOVREL_FW_GONE -7        // the keyboard went away
#define TOVREL_FW_REFUSED -8     // the keyboard refused the image or its flash failed
#define TOVREL_FW_STOPPED -9     // stopped by the caller; the keyboard stays in bootloader mode

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*CTovrelHid_FirmwareProgress)(int total, int done);

// Writes the image at `imagePath` (local 8-bit encoding) into the keyboard in bootloader mode behind
// `handle`. `imageSize` is the size the caller expects the image to have; `reserved` is 0; `receiver` is
// 1 when the keyboard is reached through its receiver. Blocks until done; progress reports total and done
// bytes. 0 on success, a negative TOVREL_FW_ code otherwise. The handle stays the caller's.
int CTovrelHid_FirmwareUpgrade(int handle, const char *imagePath, int imageSize, int reserved, int receiver,
                               CTovrelHid_FirmwareProgress progress);

// The same with the image given as bytes: what the caller checked is what is written, whatever happens to
// any file it came from. `imageLength` is the number of bytes at `image`.
int CTovrelHid_FirmwareUpgradeImage(int handle, const unsigned char *image, int imageLength, int imageSize,
                                    int reserved, int receiver, CTovrelHid_FirmwareProgress progress);

// Stops the write under way on `handle` before its next packet: it returns TOVREL_FW_STOPPED and the keyboard
// stays in bootloader mode, where the image can be written again from the start. Any thread may call it.
void CTovrelHid_StopFirmwareUpgrade(int handle);

// Asks the keyboard in bootloader mode behind `handle` who it is. 0 on success.
int CTovrelHid_QueryBootloaderIdentity(int handle, firmwareInfoStu *firmware);

#ifdef __cplusplus
} // extern "C"

extern "C" {
// Appends the paths of the attached devices in bootloader mode (real ones, then virtual ones). 0 on success.
int CTovrelHid_GetBootloaderList(std::list<std::string> *list);
}
#endif
