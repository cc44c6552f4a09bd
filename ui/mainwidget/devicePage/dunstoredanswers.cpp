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
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_waiting && m_storeAgain)
            m_storeAgain();
    });
}

void DUnstoredAnswers::keep(const Answers &answers)
{
    if (m_waiting && (m_answers.store != answers.store || m_answers.profile != answers.profile))
        drop("the keyboard told another profile's values since");
    if (!m_waiting) {
        m_answers = answers;
    } else {
        // Keyed by position: a later answer of a key replaces the earlier one.
        QMap<int, axisTriggerKeyData> merged;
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
    if (stale)
        *stale = m_answers.forget.contains({row, column});
    return std::nullopt;
}

DUnstoredAnswers::Answers DUnstoredAnswers::take()
{
    m_waiting = false;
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
    if (m_timer.isActive())
        return;
    m_delayMs = m_delayMs == 0 ? FirstTryMs : qMin(2 * m_delayMs, LastTryMs);
    if (m_delayMs == FirstTryMs)
        qDebug().noquote() << QStringLiteral(
                                  "Trigger: the keyboard's values of profile %1 the store refused are "
                                  "stored again after %2 ms, then less often, at least every %3 ms")
                                  .arg(m_answers.profile)
                                  .arg(FirstTryMs)
                                  .arg(LastTryMs);
    m_timer.start(m_delayMs);
}
