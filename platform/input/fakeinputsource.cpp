#include "platform/input/fakeinputsource.h"

FakeInputSource::FakeInputSource(QObject *parent)
    : GlobalInputSource(parent)
{}

bool FakeInputSource::start(const Options &options)
{
    ++m_startCount;
    m_options = options;
    if (m_nextError != NoError) {
        setError(m_nextError, QStringLiteral("start refused by the test"));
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
}

bool FakeInputSource::isRunning() const
{
    return m_running;
}

bool FakeInputSource::isWithholdingKeys() const
{
    return m_running && m_options.withholdKeys && !m_heldElsewhere;
}

bool FakeInputSource::isWaitingForKeyboard() const
{
    return isWaiting();
}

bool FakeInputSource::isWaiting() const
{
    return m_running && m_options.withholdKeys && m_heldElsewhere;
}

void FakeInputSource::setKeyboardHeldElsewhere(bool held)
{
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
    if (m_running && !isWaiting())
        emit keyEvent(event);
}

void FakeInputSource::injectMouse(const HostMouseEvent &event)
{
    if (m_running && m_options.watchMouse && !isWaiting())
        emit mouseEvent(event);
}
