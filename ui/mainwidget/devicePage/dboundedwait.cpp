#include "ui/mainwidget/devicePage/dboundedwait.h"

DBoundedWait::DBoundedWait(QObject *parent)
    : QObject(parent)
{
    m_look.setInterval(LookEveryMs);
    m_bound.setSingleShot(true);
    // A coarse timer may end a bound up to 5 % early: a keyboard answering inside its bound would be given
    // up before it.
    m_bound.setTimerType(Qt::PreciseTimer);
    connect(&m_look, &QTimer::timeout, this, &DBoundedWait::look);
    connect(&m_bound, &QTimer::timeout, this, &DBoundedWait::boundPassed);
}

void DBoundedWait::start(int timeoutMs, const Condition &condition, const Then &then)
{
    cancel();
    if (condition()) {
        then(true);
        return;
    }
    m_condition = condition;
    m_then = then;
    m_look.start();
    m_bound.start(timeoutMs);
}

void DBoundedWait::pause(int ms, const Then &then)
{
    cancel();
    m_then = then;
    m_bound.start(ms);
}

void DBoundedWait::cancel()
{
    m_look.stop();
    m_bound.stop();
    m_condition = nullptr;
    m_then = nullptr;
}

bool DBoundedWait::isWaiting() const
{
    return static_cast<bool>(m_then);
}

void DBoundedWait::poke()
{
    look();
}

void DBoundedWait::look()
{
    if (m_condition && m_condition())
        finish(true);
}

void DBoundedWait::boundPassed()
{
    if (isWaiting())
        finish(!m_condition || m_condition());
}

void DBoundedWait::finish(bool met)
{
    // Taken first: `then` may start the next wait on this object.
    const Then then = std::move(m_then);
    cancel();
    then(met);
}
