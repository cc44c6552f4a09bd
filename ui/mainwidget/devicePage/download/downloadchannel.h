#pragma once

#include "acknowledgementtally.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

// The road between a download thread and one keyboard: reports out through the keyboard's queue, the
// keyboard's acknowledgements in from the thread that reads the keyboard, so a busy window does not hold
// them back. Detaching (the keyboard's link is about to go, or
// the program closes) cuts the road for good: no write reaches the writer after detach() returns, and
// every wait ends at once.
class downloadChannel
{
public:
    // Returns what MainHidInterFace::hidApi_Write returns: 0 queued, negative not queued.
    using Writer = std::function<int(const unsigned char *report)>;
    using Condition = std::function<bool(const acknowledgementTally &)>;

    enum Acknowledgement { KeyTableAck, MacroAck, SnapTapAck, AckKinds };

    explicit downloadChannel(Writer writer);

    // Any thread. -1 once detached.
    int write(const unsigned char *report);
    void detach();
    bool isDetached() const;

    // Any thread: the keyboard acknowledged, naming the sub-command and packet bytes of its answer.
    void acknowledge(Acknowledgement kind, int sub, int packet);
    // Any thread: an input report read from the keyboard; its acknowledgements are taken, the rest ignored.
    void takeReport(const unsigned char *report, int length);
    // Forgets the answers of a kind that came so far (what the keyboard showed of itself stays known).
    void clearAcknowledgements(Acknowledgement kind);
    acknowledgementTally acknowledgements(Acknowledgement kind) const;
    // Waits until `done` holds for the kind's answers, the channel is detached or `ms` passed; true when
    // it holds.
    bool waitForAcknowledgements(Acknowledgement kind, const Condition &done, int ms);
    // A pause that ends early when the channel is detached; false then.
    bool pause(int ms);

private:
    Writer m_writer;
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_detached = false;
    acknowledgementTally m_acknowledgements[AckKinds];
};
