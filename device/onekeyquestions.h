#pragma once

#include <QMetaType>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

// The keyboard's answer to a one-key query names no key: it can only be credited to the question that was
// open when it was read. So one question is open at a time, whoever asks (a read of every key, a key
// clicked): the next one goes out once the open one is answered or its bound has passed, the bound counting
// from the moment the question was written to the keyboard. An answer that still comes after its bound is
// credited to no key: the next question waits up to one more bound for it, so that it cannot take that
// answer for its own.
class OneKeyQuestions : public QObject
{
    Q_OBJECT
public:
    struct Question
    {
        int keyCode = 0;
        int row = 0;
        int column = 0;
        // Asked to show a clicked key's values, not for a read.
        bool forDisplay = false;
        // The read the question belongs to (the link numbers its reads).
        int read = 0;
    };
    struct Writer
    {
        // Queues the query; its ticket (commands are numbered in the order they are written), 0 when it
        // could not be queued.
        std::function<quint64(int row, int column)> send;
        // Commands written to the keyboard so far.
        std::function<quint64()> written;
        // Hands on the input already read but not handed on yet: an answer that came in time is credited
        // before the bound is judged passed, however busy the GUI thread was.
        std::function<void()> deliverInput;
    };
    // The protocol's bound for one answer.
    static constexpr int AnswerBoundMs = 250;
    // The bound while the keyboard answers its questions: a busy machine delays an answer past the protocol's
    // bound, and one given up too early leaves its key without a value. Once a question went unanswered this
    // long, the protocol's bound holds again until the keyboard answers, so a silent keyboard costs no more.
    static constexpr int AnsweringBoundMs = 1500;
    // The longest a question waits for its answer and for its turn: one question open before it, each with
    // its bound and the wait for a late answer.
    static constexpr int LongestWaitMs = 2 * AnsweringBoundMs + 2 * AnswerBoundMs;

    explicit OneKeyQuestions(const Writer &writer, QObject *parent = nullptr);

    // Asks now when no question is open, else once the open one is over. A key clicked replaces a click that
    // waits: only the latest is shown.
    void ask(const Question &question);
    // An answer read when `writtenBeforeAnswer` commands had been written: the question it answers, or none
    // when no question was open then (a late answer, or one nobody asked).
    std::optional<Question> credit(quint64 writtenBeforeAnswer);
    // Questions of reads that wait for their turn are dropped (a read ended).
    void dropWaitingReads();
    bool isIdle() const;
    // Answers credited to no key so far.
    int uncreditedAnswers() const { return m_uncredited; }

signals:
    // The bound of a question passed without an answer.
    void unanswered(const OneKeyQuestions::Question &question);
    // The keyboard answered a question, in time or late, after one went unanswered.
    void answeringAgain();

private:
    void sendNext();
    void boundPassed();
    void endLateWait();
    void keyboardAnswered();

    Writer m_writer;
    std::deque<Question> m_waiting;
    std::optional<Question> m_open;
    quint64 m_openTicket = 0;
    // After a bound passed: the next question waits for the late answer, up to one more bound.
    bool m_waitingForLateAnswer = false;
    quint64 m_lateTicket = 0;
    // Bumps on every question sent, so a bound of an earlier one cannot end a later one.
    quint64 m_sent = 0;
    QTimer m_bound;
    // The last question was answered (or none went unanswered yet): the longer bound applies.
    bool m_keyboardAnswers = true;
    int m_uncredited = 0;
};

Q_DECLARE_METATYPE(OneKeyQuestions::Question)
