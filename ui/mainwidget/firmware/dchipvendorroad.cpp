/*
 * Takes one upgrade through the vendor library in three stages: a single-shot wait, a search of
 * the drive letters, and the blocking upgrade call on a worker thread. Progress and result come
 * back as queued calls, so the signals are emitted on the object's own thread. A write ends in
 * waitForFinish(), which joins the worker and clears the writing state.
 */
#include "ui/mainwidget/firmware/dchipvendorroad.h"

#include <QDebug>

// The library's callback brings a percentage and no context, so the road to notify is looked up
// here. Atomic, because the callback may run on another thread than the one that sets it.
std::atomic<DChipVendorRoad *> DChipVendorRoad::s_writing{nullptr};

namespace {
const char *knownErrorText(int code)
{
    switch (code) {
    case -3: return "Error -3";
    case -5: return "Error -5";
    case -6: return "Error -6";
    case -9: return "Error -9";
    case -18: return "Error -18";
    case -20: return "Error -20";
    case -21: return "Error -21";
    case -22: return "Error -22";
    case -23: return "Error -23";
    case -24: return "Error -24";
    case -25: return "Error -25";
    case -26: return "Error -26";
    default: return nullptr;
    }
}
} // namespace

DChipVendorRoad::DChipVendorRoad(ChipVendorUpgrade::EntryPoints entries, QObject *parent)
    : QObject(parent)
    , m_entries(entries)
{
    m_waitTimer.setSingleShot(true);
    m_waitTimer.setInterval(kRestartWaitMs);
    connect(&m_waitTimer, &QTimer::timeout, this, &DChipVendorRoad::probe);
}

DChipVendorRoad::~DChipVendorRoad()
{
    waitForFinish();
}

const char *DChipVendorRoad::probeErrorText(int code)
{
    const char *text = knownErrorText(code);
    return text ? text : "Error -1";
}

// Code -10 has a text of its own only after an upgrade: here it gives "Error -10", while
// probeErrorText(-10) falls through to "Error -1".
const char *DChipVendorRoad::upgradeErrorText(int code)
{
    if (code == -10)
        return "Error -10";
    const char *text = knownErrorText(code);
    return text ? text : "Error -1";
}

void DChipVendorRoad::start()
{
    if (m_writing)
        return;
    // The keyboard restarts in its upgrade mode meanwhile; the GUI thread stays free.
    m_waitTimer.start();
}

void DChipVendorRoad::probe()
{
    if (!m_entries.queryDevicePidVid || !m_entries.upgradeDevice) {
        qDebug() << "JL m_queryDevicePidVid()  csErrorText:" << "the chip vendor's library is not available";
        emit failed();
        return;
    }
    int result = kNoDevice;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        char first[16] = {};
        char second[8] = {};
        m_drive = letter;
        result = m_entries.queryDevicePidVid(letter, first, sizeof first, second, sizeof second);
        // Only -5 moves on to the next letter. Success or another error ends the search with
        // m_drive at that letter; if all 26 letters answer -5, the test below ends in failed().
        if (result != kNoDevice)
            break;
    }
    if (result != 0) {
        qDebug() << "JL m_queryDevicePidVid()  csErrorText:" << probeErrorText(result);
        emit failed();
        return;
    }
    // Assigning to a std::thread that is still joinable terminates the program, so an earlier
    // worker is joined first.
    if (m_worker.joinable())
        m_worker.join();
    // Both are set before the thread starts, since the first progress call may come at once.
    m_writing = true;
    s_writing = this;
    m_worker = std::thread([this, drive = m_drive, upgrade = m_entries.upgradeDevice] {
        const int code = upgrade(drive, 1, 1, &progressCallback);
        QMetaObject::invokeMethod(this, [this, code] { finished(code); }, Qt::QueuedConnection);
    });
}

void DChipVendorRoad::progressCallback(int percent)
{
    DChipVendorRoad *road = s_writing.load();
    if (road)
        QMetaObject::invokeMethod(road, [road, percent] { emit road->progress(100, percent); },
                                  Qt::QueuedConnection);
}

void DChipVendorRoad::finished(int result)
{
    // The worker queues its result as its last step, so this join is short. The writing state is
    // cleared before the signals go out, so a slot may call start() again.
    waitForFinish();
    if (result == 0) {
        emit succeeded();
        return;
    }
    qDebug() << "JL m_upgradeDevice()  csErrorText:" << upgradeErrorText(result);
    emit failed();
}

void DChipVendorRoad::stop()
{
    if (m_waitTimer.isActive()) {
        m_waitTimer.stop();
        qDebug() << "Chip vendor upgrade: nothing written, the program ends; the keyboard stays in its "
                    "upgrade mode";
    } else if (isWriting()) {
        qDebug() << "Chip vendor upgrade: the program ends; the write under way cannot be stopped and is "
                    "waited for";
    }
    waitForFinish();
}

void DChipVendorRoad::waitForFinish()
{
    // Joined before s_writing is cleared, so that progress reported during the wait still finds
    // its road.
    if (m_worker.joinable())
        m_worker.join();
    s_writing = nullptr;
    m_writing = false;
}
