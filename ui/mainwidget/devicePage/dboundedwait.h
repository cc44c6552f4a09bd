#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// A bounded wait of the device page for a keyboard's answer that returns to the event loop instead of
// running one of its own: whatever runs meanwhile (a dialog, another keyboard arriving, the user's clicks)
// neither holds it up nor is held up by it. The condition is looked at when the wait starts, when poke() is
// called (a slot that received an answer), on a short timer that runs only while the wait does, and when
// the bound passes; `then` runs once, with whether the condition held. A new start() or cancel() drops the
// wait under way without running its `then`.
class DBoundedWait : public QObject
{
    Q_OBJECT
public:
    using Condition = std::function<bool()>;
    using Then = std::function<void(bool met)>;

    explicit DBoundedWait(QObject *parent = nullptr);

    // A condition that already holds runs `then` before start() returns.
    void start(int timeoutMs, const Condition &condition, const Then &then);
    // Waits `ms` whatever happens, then runs `then` with true.
    void pause(int ms, const Then &then);
    void cancel();
    bool isWaiting() const;
    void poke();

    // How often the condition is looked at while nothing pokes the wait.
    static constexpr int LookEveryMs = 10;

private:
    void look();
    void boundPassed();
    void finish(bool met);

    QTimer m_look;
    QTimer m_bound;
    Condition m_condition;
    Then m_then;
};
