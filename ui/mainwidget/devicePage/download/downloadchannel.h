#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

// The road between a download thread and one keyboard: reports out through the keyboard's queue, the
// keyboard's acknowledgements in from the GUI thread. Detaching (the keyboard's link is about to go, or
// the program closes) cuts the road for good: no write reaches the writer after detach() returns, and
// every wait ends at once.
class downloadChannel
{
public:
    // Returns what MainHidInterFace::hidApi_Write returns: 0 queued, negative not queued.
    using Writer = std::function<int(const unsigned char *report)>;

    enum Acknowledgement { MacroAck, SnapTapAck, AckKinds };

    explicit downloadChannel(Writer writer);

    // Any thread. -1 once detached.
    int write(const unsigned char *report);
    void detach();
    bool isDetached() const;

    // GUI thread: the keyboard acknowledged.
    void acknowledge(Acknowledgement kind);
    // The flag as a wait sees it.
    void setAcknowledged(Acknowledgement kind, bool on);
    // Waits until the flag is set, the channel is detached or `ms` passed; true when the flag is set.
    bool waitForAcknowledgement(Acknowledgement kind, int ms);
    // Acknowledgements of a kind counted since the last reset; a late one still counts.
    void resetAcknowledgementCount(Acknowledgement kind);
    // Waits until `count` acknowledgements of the kind came in, the channel is detached or `ms` passed.
    bool waitForAcknowledgementCount(Acknowledgement kind, int count, int ms);
    // A pause that ends early when the channel is detached; false then.
    bool pause(int ms);

private:
    Writer m_writer;
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_detached = false;
    bool m_acknowledged[AckKinds] = {true, true};
    int m_acknowledgements[AckKinds] = {0, 0};
};
