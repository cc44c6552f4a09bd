#pragma once

#include "platform/chipvendor/chipvendorupgrade.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <thread>

// The chip vendor's upgrade road: after the start request the keyboard restarts in an upgrade mode that
// the vendor library reaches by drive letter; the road waits, asks the library letter by letter, and runs
// its upgrade on a worker thread. It writes the image the library holds, so the caller loads the
// keyboard's own image again just before start(). The destructor waits for the worker.
// The road can be cut only before its write: the library's upgrade call runs to its own end, and neither
// its arguments nor its progress callback (which returns nothing) can ask it to stop.
class DChipVendorRoad : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRestartWaitMs = 2000;
    static constexpr int kNoDevice = -5;

    DChipVendorRoad(ChipVendorUpgrade::EntryPoints entries, QObject *parent = nullptr);
    ~DChipVendorRoad() override;

    void start();
    bool isWriting() const { return m_writing.load(); }
    // Waiting for the keyboard's restart or writing: a keyboard in upgrade mode now is this road's.
    bool isBusy() const { return m_waitTimer.isActive() || isWriting(); }
    void waitForFinish();
    // The program ends: a road still waiting for the keyboard's restart ends there (the keyboard stays in
    // its upgrade mode, where the next start finds it); a write under way is waited for.
    void stop();

    // The log texts of the library's result codes, after a probe and after an upgrade.
    static const char *probeErrorText(int code);
    static const char *upgradeErrorText(int code);

signals:
    void progress(int total, int done);
    void succeeded();
    void failed();

private:
    void probe();
    void finished(int result);
    static void progressCallback(int percent);
    static std::atomic<DChipVendorRoad *> s_writing;

    ChipVendorUpgrade::EntryPoints m_entries;
    QTimer m_waitTimer;
    char m_drive = 'A';
    std::atomic<bool> m_writing{false};
    std::thread m_worker;
};
