#include "ui/mainwidget/devicePage/dtriggerreadback.h"

#include "device/ddevicekeyboardlink.h"

#include <QSet>

DTriggerReadBack::DTriggerReadBack(QObject *parent)
    : QObject(parent)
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

void DTriggerReadBack::answerArrived()
{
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
        const Key key = m_keys.at(m_next++);
        m_answered = false;
        m_link->askOneKey(key.keyCode, key.row, key.column);
        askNext();
    });
}

void DTriggerReadBack::finish()
{
    Result result;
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
