#pragma once

#include "platform/input/globalinputsource.h"

// A desktop input source for tests: it reports what the test injects and remembers how it was started.
class FakeInputSource : public GlobalInputSource
{
    Q_OBJECT

public:
    explicit FakeInputSource(QObject *parent = nullptr);

    bool start(const Options &options) override;
    void stop() override;
    bool isRunning() const override;
    bool isWithholdingKeys() const override;
    bool isWaitingForKeyboard() const override;
    bool isIdle() const override;
    void userActed() override;

    // The next start fails with this error (NoError lets it succeed).
    void failNextStart(Error error);
    Options lastOptions() const;
    int startCount() const;

    // Another program holds the keyboard (true) or lets it go: a withholding source waits meanwhile and
    // reports no event; a running one is told of the change as a real source would tell it.
    void setKeyboardHeldElsewhere(bool held);

    // The bound of a withholding start with one passed: the source lets the keyboard go and is told idle,
    // as a real source would be.
    void passBound();
    // How often userActed() was called since the last start.
    int userActs() const;

    // Reports an event as if the desktop produced it; ignored while stopped, waiting or idle, as a real
    // source would.
    void injectKey(const HostKeyEvent &event);
    void injectMouse(const HostMouseEvent &event);

private:
    bool isWaiting() const;

    bool m_running = false;
    bool m_heldElsewhere = false;
    bool m_idle = false;
    int m_userActs = 0;
    Options m_options;
    Error m_nextError = NoError;
    int m_startCount = 0;
};
