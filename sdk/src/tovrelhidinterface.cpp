// The C interface of the device half: thin wrappers over the transports, the pacing timers and the
// device lister, each checking its arguments so that a bad handle or a null pointer fails cleanly.

#include "hid/devicelister.h"
#include "hid/handletable.h"
#include "hid/pacingtimer.h"
#include "hid/sdklog.h"
#include "models/modeltable.h"
#include "tovrelhid.h"

#include <cstring>
#include <hidapi/hidapi.h>

using namespace tovrel::sdk;

namespace {
constexpr uint32_t kTimerMagic = 0x54565254; // "TVRT"
constexpr int kBlockingReadMs = 1000;        // a blocking read still returns, so no caller hangs

// Looks up a handle and logs the failed operation by name. The shared pointer keeps the device
// object alive until the calling function is done, even if another thread closes the handle
// meanwhile.
std::shared_ptr<OpenDevice> openDevice(int handle, const char *operation)
{
    std::shared_ptr<OpenDevice> device = HandleTable::instance().find(handle);
    if (!device)
        logLine("%s on handle %d, which is not open", operation, handle);
    return device;
}

// Gives 0 for a struct without the magic number, so that an id from uninitialised memory is not
// passed to the timers.
uint32_t timerId(const highPrecisionTimerStu &timer)
{
    return timer.magic == kTimerMagic ? timer.timerId : 0;
}
} // namespace

extern "C" {

// Needs both hidapi and a model table with at least one entry; the log line tells which of the two
// was missing.
int CTovrelHid_Init(void)
{
    if (hid_init() != 0) {
        logLine("hidapi did not start; real keyboards cannot be reached");
        return -1;
    }
    if (ModelTable::instance().isEmpty()) {
        logLine("no keyboard models are known; the model table %s is missing or empty",
                ModelTable::instance().path().c_str());
        return -1;
    }
    return 0;
}

// Has nothing to prepare and reports success.
int CTovrelLight_Init(void)
{
    return 0;
}

// Returns 0 on failure, unlike the other calls here, which use -1. The handle table takes over
// ownership of the opened transport.
int CTovrelHid_OpenPath(const char *path)
{
    if (!path || !*path) {
        logLine("open without a device path");
        return 0;
    }
    std::unique_ptr<HidTransport> transport = HidTransport::open(path);
    return transport ? HandleTable::instance().add(std::move(transport), path) : 0;
}

int CTovrelHid_SetNonblocking(int handle, int nonblock)
{
    const auto device = openDevice(handle, "set non-blocking");
    if (!device)
        return -1;
    // Only the flag is stored here; CTovrelHid_HidReadBuff looks at it on each call, so a change
    // counts from the next read.
    device->nonblocking = nonblock != 0;
    return 0;
}

int CTovrelHid_HidReadBuff(int handle, unsigned char *buffer)
{
    const auto device = openDevice(handle, "read");
    if (!device || !buffer)
        return -1;
    // Non-blocking mode passes a timeout of 0, blocking mode one of 1000 ms.
    return device->transport->read(buffer, device->nonblocking ? 0 : kBlockingReadMs);
}

// The last argument is ignored.
int CTovrelHid_HidWriteBuff(int handle, const unsigned char *report, const char *)
{
    const auto device = openDevice(handle, "write");
    if (!device || !report)
        return -1;
    return device->transport->write(report);
}

int CTovrelHid_GetPollDescriptor(int handle)
{
    const auto device = openDevice(handle, "poll descriptor");
    return device ? device->transport->pollDescriptor() : -1;
}

// A handle the table does not know, such as one already closed, is logged and gives -1.
int CTovrelHid_Close(int handle)
{
    if (HandleTable::instance().remove(handle))
        return 0;
    logLine("close of handle %d, which is not open", handle);
    return -1;
}

int CTovrelHid_Interrupt(int handle)
{
    const auto device = openDevice(handle, "interrupt");
    if (!device)
        return -1;
    device->transport->interrupt();
    return 0;
}

// Sets the magic number together with the id, because timerId() gives 0 for a struct without it.
// This must come before start, wait and stop, which take the struct by value and find the timer by
// its id.
int CTovrelHid_highPrecisionTimerInit(highPrecisionTimerStu *timer)
{
    if (!timer)
        return -1;
    timer->magic = kTimerMagic;
    timer->timerId = PacingTimers::instance().create();
    return 0;
}

int CTovrelHid_highPrecisionTimerStart(highPrecisionTimerStu timer)
{
    PacingTimers::instance().start(timerId(timer));
    return 0;
}

// Waits on the timer with a period in microseconds. Like start and stop, it returns 0 whatever the
// timer did.
int CTovrelHid_highPrecisionTimerRuning(int periodUs, highPrecisionTimerStu timer)
{
    PacingTimers::instance().wait(timerId(timer), periodUs);
    return 0;
}

int CTovrelHid_highPrecisionTimerStop(highPrecisionTimerStu timer)
{
    PacingTimers::instance().stop(timerId(timer));
    return 0;
}

// Appends one entry per product id, so a model with two ids appears twice, with the same name and
// model id.
int CTovrelHid_GetSupportInfoList(std::list<supportDeviceInfoStu> *list)
{
    if (!list)
        return -1;
    for (const ModelInfo &model : ModelTable::instance().models()) {
        for (const uint16_t product : model.productIds()) {
            supportDeviceInfoStu entry{};
            char id[8];
            copyText(entry.modelId, sizeof entry.modelId, model.id);
            // Ids are written as at least four lowercase hex digits with leading zeros: 0x1a
            // becomes 001a.
            std::snprintf(id, sizeof id, "%04x", model.vendorId);
            copyText(entry.vendorId, sizeof entry.vendorId, id);
            std::snprintf(id, sizeof id, "%04x", product);
            copyText(entry.productId, sizeof entry.productId, id);
            copyText(entry.productName, sizeof entry.productName, model.name);
            // Marks the entry whose product id is that of the model's receiver.
            entry.is24G = product == model.receiverProductId ? 1 : 0;
            list->push_back(entry);
        }
    }
    return 0;
}

// Appends to the list without clearing it, so a caller that reuses a list has to empty it first.
int CTovrelHid_GetHidInfoList(std::list<std::string> *list)
{
    if (!list)
        return -1;
    for (const std::string &path : DeviceLister(ModelTable::instance()).attachedPaths())
        list->push_back(path);
    return 0;
}

// Keyed by model id: an entry already there under the same id is replaced, and other entries in
// the map stay.
int CTovrelHid_GetHidInfoStuMapList(std::map<std::string, hidSupportInfoStu> *map)
{
    if (!map)
        return -1;
    for (const ModelInfo &model : ModelTable::instance().models()) {
        hidSupportInfoStu entry{};
        copyText(entry.deviceKind, sizeof entry.deviceKind, model.deviceKind);
        // Element 0 is not set here and keeps the zero from the initialisation above.
        entry.pictureInfo[1] = model.pictureWidth;
        entry.pictureInfo[2] = model.pictureHeight;
        copyText(entry.modelId, sizeof entry.modelId, model.id);
        entry.layoutNumber = model.layoutNumber;
        copyText(entry.productName, sizeof entry.productName, model.name);
        copyText(entry.deviceName, sizeof entry.deviceName, model.deviceName);
        (*map)[model.id] = entry;
    }
    return 0;
}

// A null pointer gives false before the lister is asked; otherwise the result is the lister's own.
bool CTovrelHid_GetHidAndFirmwareInfoStu(const char *path, hidInfoStu *info, firmwareInfoStu *firmware)
{
    if (!path || !info || !firmware)
        return false;
    return DeviceLister(ModelTable::instance()).identify(path, info, firmware);
}

} // extern "C"
