/*
 * Walks a list of keys and asks the link for one at a time. `askNextKey()` waits until
 * `answerArrived()` reports the open question over or the bound passes, then asks the key at
 * `m_next` and waits again. Keys before `m_next` have been asked and the rest wait, a split that
 * `askNext()` keeps while it reorders the list. `finish()` and `drop()` both hand over the result
 * through `m_done`, whose presence marks a running read.
 */
#include "ui/mainwidget/devicePage/dtriggerreadback.h"

#include "device/ddevicekeyboardlink.h"
#include "tovrelprotocol.h"
#include "ui/mainwidget/devicePage/dkeychangeclock.h"

namespace {
int indexOf(const QList<DTriggerReadBack::Key> &keys, int row, int column)
{
    for (int i = 0; i < keys.size(); ++i) {
        if (keys[i].row == row && keys[i].column == column)
            return i;
    }
    return -1;
}

// Unique for each position as long as the column stays below `kColumns`.
int cellOf(int row, int column)
{
    return row * tovrel::protocol::kColumns + column;
}
} // namespace

quint64 DTriggerReadBack::Result::askedAt(int row, int column) const
{
    const int i = indexOf(asked, row, column);
    return i < 0 ? 0 : asked[i].askedAt;
}

DTriggerReadBack::DTriggerReadBack(const DKeyChangeClock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_wait(this)
{
}

void DTriggerReadBack::start(DDeviceKeyboardLink *link, const QList<Key> &keys, int perKeyMs, const Done &done)
{
    // The previous read's `done` runs inside this call, before any field is set for the new read.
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
    m_askedAgain.clear();
    m_perKeyMs = perKeyMs;
    m_endAtFirstSilence = false;
    m_asked = 0;
    m_silenceCountsFrom = 1;
    m_answersSeen = 0;
    m_done = done;
    // The first key is asked at once.
    m_answered = true;
    link->setOneKeyQueryArmed(true);
    askNextKey();
}

void DTriggerReadBack::cancel()
{
    drop();
}

void DTriggerReadBack::endNow()
{
    if (!m_done || !m_link)
        return;
    m_wait.cancel();
    finish();
}

void DTriggerReadBack::setEndAtFirstSilence(bool on, bool openQuestionCounts)
{
    // With question 3 still open, silence counts from question 4, or from 3 when
    // `openQuestionCounts` is set. Turning it on again while it is on leaves the starting point
    // alone.
    if (on && !m_endAtFirstSilence)
        m_silenceCountsFrom = openQuestionCounts || m_answered ? m_asked : m_asked + 1;
    m_endAtFirstSilence = on;
}

void DTriggerReadBack::answerArrived()
{
    if (m_done && m_link) {
        const int answers = m_link->getOneKeyQueryResults().size();
        // The link reports the end of a question either way; only a grown list of answers shows
        // that the keyboard replied.
        const bool unanswered = answers == m_answersSeen;
        m_answersSeen = answers;
        if (!unanswered)
            emit keyTold();
        if (unanswered && m_endAtFirstSilence && m_asked >= m_silenceCountsFrom) {
            m_wait.cancel();
            finish();
            return;
        }
    }
    // Set before the poke, because the wait's condition reads this flag.
    m_answered = true;
    m_wait.poke();
}

void DTriggerReadBack::askNext(const QList<Key> &keys)
{
    if (!isRunning() || !m_link)
        return;
    QSet<int> answered;
    for (const oneKeyTriggerRecord &answer : m_link->getOneKeyQueryResults())
        answered.insert(cellOf(answer.row, answer.column));
    // The keys before `over` were asked and their questions are over; the one still open is not.
    int over = m_answered ? m_next : m_next - 1;
    QList<Key> next;
    for (const Key &key : keys) {
        const int i = indexOf(m_keys, key.row, key.column);
        const int cell = cellOf(key.row, key.column);
        // Open now, answered, or asked again already.
        if ((i >= over && i < m_next) || answered.contains(cell) || (i >= 0 && i < over && m_askedAgain.contains(cell)))
            continue;
        if (i >= 0 && i < over)
            m_askedAgain.insert(cell);
        if (i >= 0) {
            // Moved up: a key still waiting for its turn goes before the others too.
            const bool asked = i < m_next;
            m_keys.removeAt(i);
            if (asked) {
                // Removing an asked key shifts the later ones down, so both bounds follow: 4 and 3
                // become 3 and 2, and the open key is still the one at `over`.
                --m_next;
                --over;
            }
        }
        // The old `askedAt` is not carried over; a key moved up counts as not asked until its new
        // turn.
        next.append({key.keyCode, key.row, key.column});
    }
    for (int i = 0; i < next.size(); ++i)
        m_keys.insert(m_next + i, next[i]);
}

quint64 DTriggerReadBack::askedAt(int row, int column) const
{
    const int i = indexOf(m_keys, row, column);
    return i < 0 || i >= m_next ? 0 : m_keys[i].askedAt;
}

void DTriggerReadBack::askNextKey()
{
    // Both ways the wait can end lead to the next key, so the argument is ignored. The wait after
    // the last question finds no key left and finishes the read.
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
        // Stamped before the question goes out, so a change with a later stamp was made after this
        // point.
        key.askedAt = m_clock->now();
        ++m_asked;
        m_link->askOneKey(key.keyCode, key.row, key.column);
        askNextKey();
    });
}

void DTriggerReadBack::finish()
{
    Result result;
    // After an early end this list also holds keys that were never asked; their `askedAt` is 0.
    result.asked = m_keys;
    result.answers = m_link->getOneKeyQueryResults();
    m_link->setOneKeyQueryArmed(false);
    QSet<int> answeredCells;
    for (const oneKeyTriggerRecord &answer : qAsConst(result.answers))
        answeredCells.insert(cellOf(answer.row, answer.column));
    for (const Key &key : qAsConst(m_keys)) {
        if (!answeredCells.contains(cellOf(key.row, key.column)))
            result.unanswered.append(key);
    }
    // Cleared before the call, so `isRunning()` is already false inside `done` and the callback
    // may start another read.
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
    // Cleared first here too, so a `drop()` reached from within `done` finds nothing left to
    // report.
    m_done = nullptr;
    Result result;
    result.dropped = true;
    done(result);
}
