#include "ui/mainwidget/devicePage/dtriggerreadback.h"

#include "device/ddevicekeyboardlink.h"
#include "ui/mainwidget/devicePage/dkeychangeclock.h"

#include <QSet>

quint64 DTriggerReadBack::Result::askedAt(int row, int column) const
{
    for (const Key &key : asked) {
        if (key.row == row && key.column == column)
            return key.askedAt;
    }
    return 0;
}

DTriggerReadBack::DTriggerReadBack(const DKeyChangeClock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_wait(this)
{
}

void DTriggerReadBack::start(DDeviceKeyboardLink *link, const QList<Key> &keys, int perKeyMs, const Done &done)
{
    drop();
    if (!link) {
        Result none;
        none.dropped = true;
        done(none);
        return;
    }
    m_link = link;
    m_keys = keys;
    m_next = 0;
    m_perKeyMs = perKeyMs;
    m_endAtFirstSilence = false;
    m_answersSeen = 0;
    m_done = done;
    // The first key is asked at once.
    m_answered = true;
    link->setOneKeyQueryArmed(true);
    askNext();
}

void DTriggerReadBack::cancel()
{
    drop();
}

void DTriggerReadBack::setEndAtFirstSilence(bool on)
{
    m_endAtFirstSilence = on;
}

void DTriggerReadBack::answerArrived()
{
    if (m_done && m_link) {
        const int answers = m_link->getOneKeyQueryResults().size();
        const bool unanswered = answers == m_answersSeen;
        m_answersSeen = answers;
        if (unanswered && m_endAtFirstSilence) {
            m_wait.cancel();
            finish();
            return;
        }
    }
    m_answered = true;
    m_wait.poke();
}

void DTriggerReadBack::askNext()
{
    m_wait.start(m_perKeyMs, [this] { return m_answered; }, [this](bool) {
        if (!m_link) {
            drop();
            return;
        }
        if (m_next >= m_keys.size()) {
            finish();
            return;
        }
        Key &key = m_keys[m_next++];
        m_answered = false;
        key.askedAt = m_clock->now();
        m_link->askOneKey(key.keyCode, key.row, key.column);
        askNext();
    });
}

void DTriggerReadBack::finish()
{
    Result result;
    result.asked = m_keys;
    result.answers = m_link->getOneKeyQueryResults();
    m_link->setOneKeyQueryArmed(false);
    QSet<int> answeredCells;
    for (const oneKeyTriggerRecord &answer : qAsConst(result.answers))
        answeredCells.insert(answer.row * 32 + answer.column);
    for (const Key &key : qAsConst(m_keys)) {
        if (!answeredCells.contains(key.row * 32 + key.column))
            result.unanswered.append(key);
    }
    const Done done = std::move(m_done);
    m_done = nullptr;
    m_link = nullptr;
    done(result);
}

void DTriggerReadBack::drop()
{
    m_wait.cancel();
    if (!m_done)
        return;
    if (m_link)
        m_link->setOneKeyQueryArmed(false);
    m_link = nullptr;
    const Done done = std::move(m_done);
    m_done = nullptr;
    Result result;
    result.dropped = true;
    done(result);
}
