#pragma once

#include <QElapsedTimer>
#include <QMetaType>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

// The keyboard's answer to a one-key query names no key: it can only be credited to the question that was
// open when it was read. So one question is open at a time, whoever asks (a read, a key clicked): the next
// one goes out once the open one is answered or its bound has passed, the bound counting from the moment the
// question was written to the keyboard.
//
// A question whose bound passed may still be answered, however late: the keyboard answers in the order it
// was asked. So after a bound passed no other key is asked until that answer can no longer come: it came
// (credited to no key), or the keyboard answered a fence, a query written after it whose answer is no
// one-key answer (the travel query). A keyboard slower than the bound reads slower, not wrong: the bound
// grows with the answer times it shows. While a late answer may still come and the fence goes unanswered,
// the questions that wait are told unanswered instead of being asked. Once a question went unanswered, the
// keyboard is asked again (a question or a fence) after 2 s, then after twice the gap before, at least every
// 16 s, whoever asks; the questions asked in between are told unanswered at once. The gap is back to none as
// soon as the keyboard answers a question.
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
        // Queues the fence, a query answered in order with the one-key queries but by another kind of answer;
        // its ticket, 0 when it could not be queued.
        std::function<quint64()> sendFence;
        // Commands written to the keyboard so far.
        std::function<quint64()> written;
        // Hands on the input already read but not handed on yet: an answer that came in time is credited
        // before the bound is judged passed, however busy the GUI thread was.
        std::function<void()> deliverInput;
        // The next report the keyboard sends is to reach keyboardReported, even an unchanged status report
        // the link would otherwise not hear of.
        std::function<void()> watchNextReport;
    };
    // The protocol's bound for one answer.
    static constexpr int AnswerBoundMs = 250;
    // The bound while the keyboard answers its questions: a busy machine delays an answer past the protocol's
    // bound, and one given up too early leaves its key without a value. Once a question went unanswered this
    // long, the protocol's bound holds again until the keyboard answers, so a silent keyboard costs no more.
    static constexpr int AnsweringBoundMs = 1500;
    // A keyboard that answers slowly stretches the bound to twice its slowest recent answer, up to this.
    static constexpr int LongestBoundMs = 20000;
    // A fence unanswered this long (or four times the slowest recent answer, when longer) is taken as lost.
    static constexpr int FenceLostMs = 10000;
    // After a question went unanswered, the keyboard reporting anything is told as a chance to ask again, at
    // most this often, and only once the gap below passed: the keyboard's status reports come every second.
    static constexpr int ChanceGapMs = 800;
    // While the keyboard leaves its questions unanswered, the gap before it is asked again: the first, doubled
    // with every question or fence it is asked, up to the last.
    static constexpr int SilenceFirstGapMs = 2000;
    static constexpr int SilenceLastGapMs = 16000;
    // The longest a key's question waits for its answer and for its turn: a safety net for a read, whose
    // questions are each told answered or unanswered.
    static constexpr int LongestWaitMs = 2 * LongestBoundMs + 2 * AnsweringBoundMs;

    explicit OneKeyQuestions(const Writer &writer, QObject *parent = nullptr);

    // Asks now when no question is open and no late answer may come, else once that is over. A key clicked
    // replaces a click that waits: only the latest is shown.
    void ask(const Question &question);
    // A one-key answer read when `writtenBeforeAnswer` commands had been written: the question it answers,
    // or none when no question was open then (a late answer, or one nobody asked).
    std::optional<Question> credit(quint64 writtenBeforeAnswer);
    // The fence's kind of answer, read when `writtenBeforeAnswer` commands had been written.
    void fenceAnswered(quint64 writtenBeforeAnswer);
    // The keyboard sent something other than a one-key answer (a status report, any answer).
    void keyboardReported();
    // Questions of reads that wait for their turn are dropped (a read ended).
    void dropWaitingReads();
    // No question open or waiting, no fence awaited.
    bool isIdle() const;
    // A late answer may still come: the next question waits for it.
    bool awaitsLateAnswer() const { return m_lateAnswer.has_value(); }
    // Answers credited to no key so far.
    int uncreditedAnswers() const { return m_uncredited; }
    // The bound the next question gets.
    int boundMs() const;
    // The longest the keyboard took for one of its latest answers (one-key or fence), 0 before any.
    int answerTimeMs() const { return slowestRecentAnswerMs(); }
    // A question went unanswered and the keyboard answered none since.
    bool isSilent() const { return !m_keyboardAnswers; }
    // The next question goes out without waiting for the gap of a silence; the gap after it stays as it was.
    void askNextAtOnce();
    // The gap before the keyboard is asked again, 0 while it answers.
    int silenceGapMs() const { return m_keyboardAnswers ? 0 : m_silenceGapMs; }

signals:
    // The bound of a question passed without an answer, or the question was not asked: the keyboard left
    // one unanswered and answers nothing since.
    void unanswered(const OneKeyQuestions::Question &question);
    // The keyboard answered a question, in time or late, after one went unanswered.
    void answeringAgain();
    // After a question went unanswered the keyboard reported something: it may answer again.
    void chanceToAsk();

private:
    struct Sent
    {
        quint64 ticket = 0;
        qint64 atMs = 0;
        // A fence written as the keyboard's next chance during a silence, not after a question.
        bool askedAlone = false;
    };
    void sendNext();
    void sendFence();
    void boundPassed();
    void fenceBoundPassed();
    void lateAnswerOver(const char *why);
    void tellWaitingUnanswered();
    void keyboardAnswered();
    void noteAnswerTime(qint64 ms);
    int slowestRecentAnswerMs() const;
    void forgetLostFences();
    bool inputHandedOn();
    void watchNextReport();
    // During a silence: whether the gap since the keyboard was last asked has passed; always while it answers.
    bool mayAskNow() const;
    // The keyboard is asked now: during a silence the next gap is twice this one.
    void noteAsked();
    void silenceBegins();

    Writer m_writer;
    QElapsedTimer m_clock;
    std::deque<Question> m_waiting;
    std::optional<Question> m_open;
    Sent m_openSent;
    // The question whose bound passed: its answer may still come.
    std::optional<Sent> m_lateAnswer;
    // Fences written whose answers were not read yet, oldest first.
    std::deque<Sent> m_fences;
    // The bound running is the last fence's.
    bool m_awaitingFence = false;
    bool m_tellingUnanswered = false;
    bool m_silenceTold = false;
    // Bumps on every question sent, so a bound of an earlier one cannot end a later one.
    quint64 m_sent = 0;
    QTimer m_bound;
    // The last question was answered (or none went unanswered yet): the longer bound applies.
    bool m_keyboardAnswers = true;
    qint64 m_lastChanceMs = -1;
    // During a silence: when the keyboard was last asked, the gap before it is asked again, when the silence
    // began and how many questions it left unanswered.
    qint64 m_lastAskedMs = -1;
    int m_silenceGapMs = SilenceFirstGapMs;
    qint64 m_silenceSinceMs = -1;
    int m_unansweredInSilence = 0;
    // How long the latest answers took, newest last.
    std::deque<int> m_answerTimes;
    int m_uncredited = 0;
};

Q_DECLARE_METATYPE(OneKeyQuestions::Question)
