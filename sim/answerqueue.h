#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

// The answers of a keyboard that takes its time: each goes out once its delay passed, and never before an
// answer made earlier, as firmware answers its queries one after the other. A delay lowered while answers
// wait (a keyboard that answers quickly again) lets the next answers follow those, not overtake them. The
// timer runs only while answers wait. At most MaxQueued answers wait; beyond that the newest is dropped with
// a warning, as a device whose buffer overflows loses it.
class AnswerQueue : public QObject
{
    Q_OBJECT
public:
    using Deliver = std::function<void(const QByteArray &answer)>;
    static constexpr std::size_t MaxQueued = 4096;

    explicit AnswerQueue(Deliver deliver, QObject *parent = nullptr);

    // Sends `answer` `delayMs` from now, or once the answers made before it went out when that is later.
    void push(const QByteArray &answer, int delayMs);
    // Forgets the waiting answers (the keyboard lost its power).
    void clear();
    bool isEmpty() const { return m_queue.empty(); }

private:
    struct Waiting
    {
        QByteArray answer;
        qint64 dueMs = 0;
    };
    void release();

    Deliver m_deliver;
    std::deque<Waiting> m_queue;
    QTimer m_timer;
    QElapsedTimer m_clock;
};
