/*
 * Holds values the keyboard told and its store refused, and writes them again on a timer whose
 * delay grows. A waiting write sits in m_told under its kind, store and profile; trigger records
 * lie besides in m_answers, merged key by key, and have one entry in m_told whose write calls back
 * to the page. A round of writeAgain() removes what was stored or overtaken and sets the timer
 * again while something waits. The page's callback may call take() and keep() during such a round,
 * so both the map and m_waiting can change under it.
 */
#include "ui/mainwidget/devicePage/dunstoredanswers.h"

#include <QFile>
#include <QMap>
#include <QtDebug>
#include <utility>

DUnstoredAnswers::DUnstoredAnswers(const StoreAgain &storeAgain, QObject *parent)
    : QObject(parent)
    , m_storeAgain(storeAgain)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { writeAgain(); });
}

void DUnstoredAnswers::keepTold(const ToldValue &value)
{
    m_told.insert(keyOf(value), value);
    tryLater();
}

void DUnstoredAnswers::forgetTold(const ToldValue &value)
{
    // Trigger values are left alone here: their entry goes together with m_answers in take(), and
    // removing only the entry would leave m_waiting set with nothing to write it.
    if (value.kind == ToldValue::TriggerValues || !m_told.remove(keyOf(value)))
        return;
    qDebug().noquote() << QStringLiteral("Told values: the keyboard's later word (kind %1) of profile %2 in %3 was "
                                         "stored; the one the store refused before is not written")
                              .arg(value.kind)
                              .arg(value.profile)
                              .arg(value.store);
    if (m_told.isEmpty()) {
        m_timer.stop();
        m_delayMs = 0;
    }
}

int DUnstoredAnswers::writeAgain()
{
    int lastError = 0;
    // keys() is a copy, so entries can be removed and added while the loop runs.
    for (const Key &key : m_told.keys()) {
        // A write may take or keep others (the trigger values' take and keep them again).
        const auto kept = m_told.constFind(key);
        if (kept == m_told.constEnd())
            continue;
        // Copied because the trigger write can reach take(), which removes this very entry while
        // its function still runs.
        const ToldValue value = kept.value();
        if (changedSince(value)) {
            m_told.remove(key);
            continue;
        }
        // A value without a write counts as stored and is removed.
        const int error = value.write ? value.write() : 0;
        if (error == 0) {
            m_told.remove(key);
            if (value.kind != ToldValue::TriggerValues)
                qDebug().noquote() << QStringLiteral("Told values: what the keyboard told (kind %1) the store refused "
                                                     "before is stored now in %2, profile %3")
                                          .arg(value.kind)
                                          .arg(value.store)
                                          .arg(value.profile);
        } else {
            lastError = error;
        }
    }
    // If a write already kept something again, the timer runs and this tryLater() does nothing, so
    // the delay grows once a round.
    if (m_told.isEmpty())
        m_delayMs = 0;
    else
        tryLater();
    return lastError;
}

bool DUnstoredAnswers::changedSince(const ToldValue &value)
{
    if (!value.read)
        return false;
    const QByteArray now = value.read();
    if (now == value.heldAtRefusal)
        return false;
    qDebug().noquote() << QStringLiteral(
                              "Told values: what the keyboard told (kind %1) the store refused is not "
                              "stored: %2, profile %3 changed since (\"%4\" then, \"%5\" now)")
                              .arg(value.kind)
                              .arg(value.store)
                              .arg(value.profile)
                              .arg(QString::fromUtf8(value.heldAtRefusal.trimmed()),
                                   QString::fromUtf8(now.trimmed()));
    return true;
}

QList<ToldValue::Kind> DUnstoredAnswers::storeBeforeEnd(int *error)
{
    m_timer.stop();
    const int lastError = m_told.isEmpty() ? 0 : writeAgain();
    // A refusal in writeAgain() has set the timer again; no further try may follow here.
    m_timer.stop();
    if (error)
        *error = lastError;
    QList<ToldValue::Kind> refused;
    for (const ToldValue &value : m_told) {
        if (!refused.contains(value.kind))
            refused.append(value.kind);
    }
    if (!refused.isEmpty())
        qWarning().noquote() << QStringLiteral("Told values: the program ends with %1 values the keyboard told that "
                                               "the store refused; they are not stored")
                                    .arg(m_told.size());
    return refused;
}

void DUnstoredAnswers::keep(const Answers &answers)
{
    // Dropped before merging, since positions alone would mix the records of two profiles.
    if (m_waiting && (m_answers.store != answers.store || m_answers.profile != answers.profile))
        drop("the keyboard told another profile's values since");
    if (!m_waiting) {
        m_answers = answers;
    } else {
        // Keyed by position: a later answer of a key replaces the earlier one.
        QMap<int, axisTriggerKeyData> merged;
        // The new records come last in the joined list, so they win. The number is unique while
        // columns stay below 32: row 2, column 5 gives 69.
        for (const axisTriggerKeyData &record : m_answers.records + answers.records)
            merged.insert(record.row * 32 + record.column, record);
        m_answers.records = merged.values();
        for (const QPair<int, int> &key : answers.forget) {
            if (!m_answers.forget.contains(key))
                m_answers.forget.append(key);
        }
        m_answers.answeredAt = answers.answeredAt;
    }
    m_waiting = true;
    // The trigger values wait as one write: the page's, which stores the records kept, or keeps them again.
    m_told.insert(keyOf({ToldValue::TriggerValues, m_answers.store, m_answers.profile, {}}),
                  {ToldValue::TriggerValues, m_answers.store, m_answers.profile, [this] {
                       // The page is expected to take() the answers, which clears m_waiting, and
                       // to keep() them again on a refusal, which sets it. So the flag afterwards
                       // is the result: 0 for stored, -1 for still waiting.
                       if (m_waiting && m_storeAgain)
                           m_storeAgain();
                       return m_waiting ? -1 : 0;
                   }});
    tryLater();
}

void DUnstoredAnswers::heldInBatch(const Answers &answers)
{
    m_inBatch.append(answers);
}

void DUnstoredAnswers::batchEnded(bool written)
{
    const QList<Answers> held = std::exchange(m_inBatch, QList<Answers>());
    if (written)
        return;
    // In the order they came, so keep() lets the later answer of a key win.
    for (const Answers &answers : held)
        keep(answers);
}

std::optional<axisTriggerKeyData> DUnstoredAnswers::told(const QString &store, int profile, int row,
                                                         int column, bool *stale) const
{
    if (stale)
        *stale = false;
    if (!m_waiting || m_answers.store != store || m_answers.profile != profile)
        return std::nullopt;
    for (const axisTriggerKeyData &record : m_answers.records) {
        if (record.row == row && record.column == column)
            return record;
    }
    // Reached only when no record matched: a kept record outweighs a forget mark for the same key.
    if (stale)
        *stale = m_answers.forget.contains({row, column});
    return std::nullopt;
}

DUnstoredAnswers::Answers DUnstoredAnswers::take()
{
    // The entry's key is built from m_answers, so it must go before the exchange below empties
    // them.
    if (m_waiting)
        m_told.remove(keyOf({ToldValue::TriggerValues, m_answers.store, m_answers.profile, {}}));
    m_waiting = false;
    if (m_told.isEmpty())
        m_timer.stop();
    return std::exchange(m_answers, Answers());
}

void DUnstoredAnswers::drop(const char *why)
{
    if (!m_waiting)
        return;
    qWarning().noquote() << QStringLiteral(
                                "Trigger: the keyboard's values of profile %1 the store %2 refused are "
                                "not stored: %3")
                                .arg(m_answers.profile)
                                .arg(m_answers.store, QLatin1String(why));
    take();
    m_delayMs = 0;
}

void DUnstoredAnswers::tryLater()
{
    // A running timer is not restarted, or a steady flow of refusals would put the try off again
    // and again.
    if (m_timer.isActive())
        return;
    // The delays run 2000, 4000, 8000, 16000 and then stay at 16000.
    m_delayMs = m_delayMs == 0 ? FirstTryMs : qMin(2 * m_delayMs, LastTryMs);
    if (m_delayMs == FirstTryMs)
        qDebug().noquote() << QStringLiteral(
                                  "Told values: what the keyboard told that the store refused is stored again "
                                  "after %1 ms, then less often, at least every %2 ms")
                                  .arg(FirstTryMs)
                                  .arg(LastTryMs);
    else
        qDebug().noquote() << QStringLiteral(
                                  "Told values: the store still refuses what the keyboard told; tried "
                                  "again after %1 ms")
                                  .arg(m_delayMs);
    m_timer.start(m_delayMs);
}
