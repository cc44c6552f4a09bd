#pragma once

// The device half of the library: initialisation, HID transport with a pacing timer and the device
// lists. Plain C functions; texts are NUL-terminated 8-bit. The list functions take containers that the
// caller creates and deletes, so the library and the program share one standard library build.
//
// Paths: a real keyboard's path is its hidapi (hidraw) path. When TOVREL_VIRTUAL_KEYBOARD_DIR names a
// folder, every keyboard socket in it is listed as well, with the path "virtual:" followed by the
// socket's path. Socket names are "kbd-VVVV-PPPP-TAG.sock" (vendor and product id as four lower-case
// hex digits); beside each lies "kbd-VVVV-PPPP-TAG.json", the device's descriptor (ids, strings,
// firmware identity), written before the socket appears and removed after it is gone.

#include "tovrelrecords.h"

#ifdef __cplusplus
#include <list>
#include <map>
#include <string>
#endif

#define TOVREL_HID_REPORT_SIZE 64
#define TOVREL_SDK_VERSION_BUFFER_SIZE 1024

#ifdef __cplusplus
extern "C" {
#endif

// Fills `buffer` (1024 bytes) with the library's version text. 0 on success.
int CTovrelSDK_VersionStr(char *buffer);

// Initialisers; 0 = success.
int CTovrelHid_Init(void);
int CTovrelLight_Init(void);

// Opens a keyboard; returns its handle, 0 on failure.
int CTovrelHid_OpenPath(const char *path);
// nonblock 1: a read returns at once when no report waits; 0: a read waits up to one second.
int CTovrelHid_SetNonblocking(int handle, int nonblock);
// Reads one input report into the 64-byte `buffer`: the report's length when one was read, 0 when none
// waits, -1 when the handle is not open or the device is gone. A faulty keyboard's report of another
// length is handed on with its length (at most 64 of its bytes copied), for the caller to count and skip.
int CTovrelHid_HidReadBuff(int handle, unsigned char *buffer);
// Writes one 64-byte report (byte 0 included). 64 on success, -1 on failure. `path` names the device in
// log lines only.
int CTovrelHid_HidWriteBuff(int handle, const unsigned char *report, const char *path);
// Closes a handle; 0 on success, -1 when it was not open.
int CTovrelHid_Close(int handle);
// For a keyboard that no longer takes reports, about to be closed: a write or read of the handle that
// waits for the device in another thread returns at once, failing, and so does every later one. Does
// nothing where the system offers no way to wake such a call (hidraw). 0 on success, -1 when not open.
int CTovrelHid_Interrupt(int handle);
// A descriptor that polls readable (POLLIN) when an input report may be waiting on the handle, so a
// reader can sleep until the keyboard sends something; -1 when the handle is not open or its transport
// has none. The library owns it: poll it only, never read or close it. It stays valid while the handle is
// open.
int CTovrelHid_GetPollDescriptor(int handle);

// Pacing timer on CLOCK_MONOTONIC. Runing waits until `periodUs` microseconds after the end of the
// previous wait of the same timer (at once when that moment has passed), so turns keep a steady pace.
int CTovrelHid_highPrecisionTimerInit(highPrecisionTimerStu *timer);
int CTovrelHid_highPrecisionTimerStart(highPrecisionTimerStu timer);
int CTovrelHid_highPrecisionTimerRuning(int periodUs, highPrecisionTimerStu timer);
int CTovrelHid_highPrecisionTimerStop(highPrecisionTimerStu timer);

#ifdef __cplusplus
} // extern "C"

// These take standard containers and are therefore C++ only, with C linkage for the names.
extern "C" {
// Appends one element per vendor/product pair of every supported model. 0 on success.
int CTovrelHid_GetSupportInfoList(std::list<supportDeviceInfoStu> *list);
// Appends the paths of the attached keyboards of supported models, in enumeration order. 0 on success.
int CTovrelHid_GetHidInfoList(std::list<std::string> *list);
// Inserts one entry per supported model, keyed by model id. 0 on success.
int CTovrelHid_GetHidInfoStuMapList(std::map<std::string, hidSupportInfoStu> *map);
// The identity query: true when the keyboard at `path` is attached and both records were filled.
bool CTovrelHid_GetHidAndFirmwareInfoStu(const char *path, hidInfoStu *info, firmwareInfoStu *firmware);
}
#endif
