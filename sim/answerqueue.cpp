#include "sim/answerqueue.h"

#include <QTextStream>

AnswerQueue::AnswerQueue(Deliver deliver, QObject *parent)
    : QObject(parent)
    , m_deliver(std::move(deliver))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnswerQueue::release);
    m_clock.start();
}

void AnswerQueue::push(const QByteArray &answer, int delayMs)
{
    if (m_queue.empty() && delayMs <= 0) {
        m_deliver(answer);
        return;
    }
    if (m_queue.size() >= MaxQueued) {
        QTextStream(stderr) << "tovrel-virtual-keyboard: answer queue full; an answer was dropped\n";
        return;
    }
    // Due no sooner than the answer before it: the queue stays in the order the answers were made.
    const qint64 due = m_clock.elapsed() + qMax(0, delayMs);
    m_queue.push_back({answer, m_queue.empty() ? due : qMax(due, m_queue.back().dueMs)});
    release();
}

void AnswerQueue::clear()
{
    m_queue.clear();
    m_timer.stop();
}

void AnswerQueue::release()
{
    // Delivering may clear the queue (the keyboard unplugged by what the answer led to).
    while (!m_queue.empty() && m_queue.front().dueMs <= m_clock.elapsed()) {
        const QByteArray answer = m_queue.front().answer;
        m_queue.pop_front();
        m_deliver(answer);
    }
    if (m_queue.empty())
        m_timer.stop();
    else
        m_timer.start(static_cast<int>(qMax<qint64>(0, m_queue.front().dueMs - m_clock.elapsed())));
}
