/*
 * Imitates a desktop input source with plain flags, without a display, thread or timer. start()
 * stores the options and resets the idle state, the test then changes the state by hand, and
 * injected events pass only if that state lets them. While it runs with withholdKeys, exactly one
 * of withholding, waiting and idle holds, idle taking precedence over waiting.
 */
#include "platform/input/fakeinputsource.h"

FakeInputSource::FakeInputSource(QObject *parent)
    : GlobalInputSource(parent)
{}

bool FakeInputSource::start(const Options &options)
{
    // Refused starts count too, and their options are also kept.
    ++m_startCount;
    m_options = options;
    m_idle = options.startsIdle();
    m_userActs = 0;
    if (m_nextError != NoError) {
        setError(m_nextError, QStringLiteral("start refused by the test"));
        // The error serves one start only; the next succeeds unless failNextStart() is called
        // again.
        m_nextError = NoError;
        m_running = false;
        return false;
    }
    setError(NoError, QString());
    m_running = true;
    return true;
}

void FakeInputSource::stop()
{
    m_running = false;
    m_idle = false;
}

bool FakeInputSource::isRunning() const
{
    return m_running;
}

bool FakeInputSource::isWithholdingKeys() const
{
    return m_running && m_options.withholdKeys && !m_heldElsewhere && !m_idle;
}

bool FakeInputSource::isWaitingForKeyboard() const
{
    return isWaiting();
}

bool FakeInputSource::isWaiting() const
{
    return m_running && m_options.withholdKeys && m_heldElsewhere && !m_idle;
}

bool FakeInputSource::isIdle() const
{
    return m_idle;
}

void FakeInputSource::userActed()
{
    ++m_userActs;
    if (!m_idle)
        return;
    m_idle = false;
    emit idleChanged(false);
}

void FakeInputSource::passBound()
{
    // The length of the bound is not waited for: with letGoAfterMs at 30000 the source turns idle
    // at once.
    if (!m_running || !m_options.withholdKeys || m_options.letGoAfterMs <= 0 || m_idle)
        return;
    m_idle = true;
    emit idleChanged(true);
}

int FakeInputSource::userActs() const
{
    return m_userActs;
}

void FakeInputSource::setKeyboardHeldElsewhere(bool held)
{
    // Comparing before and after keeps the signal to real changes; while stopped or idle only the
    // flag changes.
    const bool waited = isWaiting();
    m_heldElsewhere = held;
    if (isWaiting() != waited)
        emit keyboardWaitChanged(isWaiting());
}

void FakeInputSource::failNextStart(Error error)
{
    m_nextError = error;
}

GlobalInputSource::Options FakeInputSource::lastOptions() const
{
    return m_options;
}

int FakeInputSource::startCount() const
{
    return m_startCount;
}

void FakeInputSource::injectKey(const HostKeyEvent &event)
{
    if (m_running && !isWaiting() && !m_idle)
        emit keyEvent(event);
}

void FakeInputSource::injectMouse(const HostMouseEvent &event)
{
    if (m_running && m_options.watchMouse && !isWaiting() && !m_idle)
        emit mouseEvent(event);
}
