/*
 * Holds back one change of profile while the keyboard's values are read, and times the keyboard's
 * silence meanwhile. wait() stores the change and starts a single-shot timer, keyboardAnswered()
 * restarts it, and when it runs out the listener of silenceBoundPassed chooses between
 * waitAnotherBound() and setOverdue(). take() and giveUp() end the wait. A set m_waiting.run is
 * what counts as waiting, so a change passed to wait() must carry a function.
 */
#include "ui/mainwidget/devicePage/dprofileinuse.h"

#include "device/onekeyquestions.h"

#include <QCoreApplication>
#include <QtGlobal>

DProfileInUse::DProfileInUse(QObject *parent)
    : QObject(parent)
{
    m_silence.setSingleShot(true);
    // A coarse timer may end up to 5 % early, and the user was promised a wait of the whole bound.
    m_silence.setTimerType(Qt::PreciseTimer);
    connect(&m_silence, &QTimer::timeout, this, &DProfileInUse::silenceBoundPassed);
}

DProfileInUse::Pick DProfileInUse::pick(int picked) const
{
    if (picked != m_profile)
        return Pick::Change;
    return isWaiting() ? Pick::GiveUp : Pick::Nothing;
}

bool DProfileInUse::isHeldUp(bool opening, bool readingOwnValues, bool resetting) const
{
    // An opening and a reset each end within their own bounds; only a read can be held up by a keyboard that
    // answers something else but never the question.
    return opening || resetting || (readingOwnValues && !m_overdue);
}

void DProfileInUse::wait(const Change &change, int silenceBoundMs)
{
    const bool waitedBefore = isWaiting();
    m_waiting = change;
    // When a change is replaced, the timer already running keeps its old end; the new bound
    // applies from the next restart.
    m_silenceBoundMs = silenceBoundMs;
    // A change in place of one that waited keeps its wait: the keyboard has been silent for as long.
    if (!waitedBefore) {
        m_overdue = false;
        m_waitingSince.start();
        m_silentSince.start();
        m_silentMs = 0;
        m_silence.start(silenceBoundMs);
    }
}

void DProfileInUse::keyboardAnswered()
{
    // Once the change is overdue, a late answer neither restarts the timer nor alters the recorded
    // silence.
    if (!isWaiting() || m_overdue)
        return;
    m_silentSince.start();
    m_silence.start(m_silenceBoundMs);
}

void DProfileInUse::waitAnotherBound()
{
    // m_silentSince is left alone here, so silentMs() later counts the extra bounds as well.
    if (isWaiting() && !m_overdue)
        m_silence.start(m_silenceBoundMs);
}

void DProfileInUse::setOverdue()
{
    // A repeated call keeps the silence measured by the first one.
    if (!m_overdue && m_silentSince.isValid())
        m_silentMs = m_silentSince.elapsed();
    m_overdue = true;
}

std::function<void()> DProfileInUse::take()
{
    // The function is moved out before giveUp() clears the state and is run by the caller
    // afterwards, so it may start a new wait without having it wiped.
    std::function<void()> run = std::move(m_waiting.run);
    giveUp();
    return run;
}

bool DProfileInUse::giveUp()
{
    const bool waited = isWaiting();
    m_waiting = {};
    m_silence.stop();
    m_overdue = false;
    m_waitingSince.invalidate();
    m_silentSince.invalidate();
    m_silentMs = 0;
    return waited;
}

int DProfileInUse::silenceBoundMs(int answerTimeMs)
{
    // A slowest answer of 100 ms makes the middle value 200 ms plus AnswerBoundMs, which is then
    // held between the two outer bounds.
    const int question =
        qBound(OneKeyQuestions::AnsweringBoundMs, 2 * answerTimeMs + OneKeyQuestions::AnswerBoundMs,
               OneKeyQuestions::LongestBoundMs);
    return 2 * question;
}

QString DProfileInUse::waitsText(const QString &inUse) const
{
    return m_waiting.kind == Kind::Delete
               ? QCoreApplication::translate("DDevicePage",
                                             "Reading the keyboard's values into %1: it is deleted once they are stored")
                     .arg(inUse)
               : QCoreApplication::translate(
                     "DDevicePage",
                     "Reading the keyboard's values into %1: the page switches to %2 once they are stored")
                     .arg(inUse, m_waiting.name);
}

QString DProfileInUse::givenUpText() const
{
    if (!isWaiting())
        return {};
    return m_waiting.kind == Kind::Delete
               ? QCoreApplication::translate("DDevicePage", "The deletion of %1 was given up").arg(m_waiting.name)
               : QCoreApplication::translate("DDevicePage", "The choice of %1 was given up").arg(m_waiting.name);
}

QString DProfileInUse::wentAheadText(const Change &change)
{
    return change.kind == Kind::Delete
               ? QCoreApplication::translate("DDevicePage", "The keyboard does not answer: %1 is deleted now")
                     .arg(change.name)
               : QCoreApplication::translate(
                     "DDevicePage",
                     "The keyboard does not answer: the page switches to %1 without the values it did not tell")
                     .arg(change.name);
}
