#include "device/onekeyquestions.h"

#include <QPointer>
#include <QtDebug>
#include <algorithm>

namespace {
// The answer times the bound is judged by: a keyboard that was slow once is given its time for a while,
// and the bound comes back down once it answers quickly again.
constexpr std::size_t RecentAnswers = 8;
} // namespace

OneKeyQuestions::OneKeyQuestions(const Writer &writer, QObject *parent)
    : QObject(parent)
    , m_writer(writer)
{
    m_clock.start();
    m_bound.setSingleShot(true);
    // A coarse timer may fire up to 5% early: an answer inside its bound would then be dropped.
    m_bound.setTimerType(Qt::PreciseTimer);
    connect(&m_bound, &QTimer::timeout, this, [this] {
        if (m_awaitingFence)
            fenceBoundPassed();
        else
            boundPassed();
    });
}

void OneKeyQuestions::ask(const Question &question)
{
    if (question.forDisplay) {
        for (Question &waiting : m_waiting) {
            if (waiting.forDisplay) {
                waiting = question;
                return;
            }
        }
    }
    m_waiting.push_back(question);
    sendNext();
}

std::optional<OneKeyQuestions::Question> OneKeyQuestions::credit(quint64 writtenBeforeAnswer)
{
    // A ticket of 0 is a question that could not be written (no keyboard, tests feeding answers): the one
    // open takes the answer.
    if (m_open && (m_openSent.ticket == 0 || writtenBeforeAnswer >= m_openSent.ticket)) {
        const Question answered = *m_open;
        noteAnswerTime(m_clock.elapsed() - m_openSent.atMs);
        m_open.reset();
        m_bound.stop();
        keyboardAnswered();
        sendNext();
        return answered;
    }
    ++m_uncredited;
    if (m_lateAnswer && writtenBeforeAnswer >= m_lateAnswer->ticket) {
        // No other key was asked since: this is the late one's answer, and none other can come after it.
        const qint64 took = m_clock.elapsed() - m_lateAnswer->atMs;
        qDebug() << "Trigger: an answer came" << took << "ms after its question, past its bound; credited to no key";
        noteAnswerTime(took);
        keyboardAnswered();
        lateAnswerOver(nullptr);
    } else {
        qDebug() << "Trigger: a one-key answer while no question of it was open; credited to no key";
    }
    return std::nullopt;
}

void OneKeyQuestions::fenceAnswered(quint64 writtenBeforeAnswer)
{
    forgetLostFences();
    // Read before the oldest fence went out: the answer to another travel query.
    if (m_fences.empty() || writtenBeforeAnswer < m_fences.front().ticket)
        return;
    // Taken for the oldest fence awaited: when that one was lost this is a later one's, and then the late
    // answer is over all the more. Taken the other way round, an old fence's answer could end the wait for
    // a question asked after it.
    const Sent fence = m_fences.front();
    m_fences.pop_front();
    // Its time tells the keyboard's pace only when no other fence was awaited.
    if (m_fences.empty())
        noteAnswerTime(m_clock.elapsed() - fence.atMs);
    // A keyboard that answered nothing answers again: the question that waits for it goes at once.
    if (fence.askedAlone)
        m_lastAskedMs = -1;
    if (m_lateAnswer && fence.ticket > m_lateAnswer->ticket)
        lateAnswerOver("the keyboard answered a query written after it");
    keyboardReported();
}

void OneKeyQuestions::keyboardReported()
{
    if (m_keyboardAnswers)
        return;
    const qint64 now = m_clock.elapsed();
    // A question out, one a moment ago, or the gap of the silence not over: the next report is the chance.
    if (m_open || m_awaitingFence || !m_waiting.empty() || !mayAskNow() ||
        (m_lastChanceMs >= 0 && now - m_lastChanceMs < ChanceGapMs)) {
        watchNextReport();
        return;
    }
    m_lastChanceMs = now;
    // Whoever hears it asks what it needs; a question that goes unanswered again watches for the next one.
    emit chanceToAsk();
}

void OneKeyQuestions::watchNextReport()
{
    if (m_writer.watchNextReport)
        m_writer.watchNextReport();
}

void OneKeyQuestions::dropWaitingReads()
{
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                   [](const Question &question) { return !question.forDisplay; }),
                    m_waiting.end());
}

bool OneKeyQuestions::isIdle() const
{
    return !m_open && !m_awaitingFence && m_waiting.empty();
}

int OneKeyQuestions::boundMs() const
{
    const int base = m_keyboardAnswers ? AnsweringBoundMs : AnswerBoundMs;
    return qBound(base, 2 * slowestRecentAnswerMs() + AnswerBoundMs, LongestBoundMs);
}

void OneKeyQuestions::sendNext()
{
    if (m_open || m_waiting.empty())
        return;
    // The fence's answer lets the question go.
    if (m_lateAnswer && m_awaitingFence)
        return;
    // A keyboard that leaves its questions unanswered is not asked again before the gap passed.
    if (!mayAskNow()) {
        tellWaitingUnanswered();
        return;
    }
    noteAsked();
    // Without a fence awaited, one is written now.
    if (m_lateAnswer) {
        sendFence();
        if (!m_fences.empty())
            m_fences.back().askedAlone = true;
        return;
    }
    const Question next = m_waiting.front();
    m_waiting.pop_front();
    const quint64 ticket = m_writer.send ? m_writer.send(next.row, next.column) : 0;
    // Without a keyboard to write to, the question stays open for an answer fed to the link (tests),
    // under the same bound.
    m_open = next;
    m_openSent = {ticket, m_clock.elapsed()};
    m_lastChanceMs = m_openSent.atMs;
    ++m_sent;
    m_bound.start(boundMs());
}

void OneKeyQuestions::sendFence()
{
    forgetLostFences();
    const quint64 ticket = m_writer.sendFence ? m_writer.sendFence() : 0;
    // Without a keyboard no fence can be written: the late answer is awaited for one bound.
    if (ticket != 0)
        m_fences.push_back({ticket, m_clock.elapsed()});
    m_awaitingFence = true;
    m_bound.start(boundMs());
}

void OneKeyQuestions::boundPassed()
{
    if (!m_open)
        return;
    // The bound counts from the moment the question went out: one still queued behind other commands gets
    // its whole bound once written.
    if (m_openSent.ticket != 0 && m_writer.written && m_writer.written() < m_openSent.ticket) {
        m_bound.start(boundMs());
        return;
    }
    const quint64 sent = m_sent;
    // What was handed on may have ended the link; or the answer was read in time and has just been
    // credited (and perhaps the next question sent).
    if (!inputHandedOn() || !m_open || m_sent != sent)
        return;
    const Question missed = *m_open;
    m_open.reset();
    m_lateAnswer = m_openSent;
    if (m_keyboardAnswers)
        silenceBegins();
    ++m_unansweredInSilence;
    sendFence();
    watchNextReport();
    emit unanswered(missed);
}

void OneKeyQuestions::fenceBoundPassed()
{
    m_awaitingFence = false;
    if (!m_lateAnswer) {
        sendNext();
        return;
    }
    if (!m_fences.empty() && m_writer.written && m_writer.written() < m_fences.back().ticket) {
        m_awaitingFence = true;
        m_bound.start(boundMs());
        return;
    }
    if (!inputHandedOn() || !m_lateAnswer)
        return;
    if (m_fences.empty()) {
        lateAnswerOver("no fence could be written and its bound passed");
        return;
    }
    // The keyboard answers neither the question nor the fence: the questions that wait would each risk
    // taking the late answer. They are told unanswered; they are asked again once the keyboard answers.
    watchNextReport();
    tellWaitingUnanswered();
}

void OneKeyQuestions::tellWaitingUnanswered()
{
    // Told from the event loop: whoever hears it may ask again at once, and is told again then.
    if (m_tellingUnanswered)
        return;
    m_tellingUnanswered = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_tellingUnanswered = false;
            if ((m_lateAnswer && m_awaitingFence) || m_open || m_waiting.empty())
                return;
            if (mayAskNow()) {
                sendNext();
                return;
            }
            std::deque<Question> notAsked;
            notAsked.swap(m_waiting);
            m_unansweredInSilence += int(notAsked.size());
            // Told once a silence: a read asks its keys one after the other.
            if (!m_silenceTold)
                qDebug() << "Trigger: the questions asked while the keyboard is silent are not sent until it "
                            "is asked again";
            m_silenceTold = true;
            watchNextReport();
            const QPointer<OneKeyQuestions> self(this);
            for (const Question &question : notAsked) {
                emit unanswered(question);
                if (!self)
                    return;
            }
        },
        Qt::QueuedConnection);
}

void OneKeyQuestions::lateAnswerOver(const char *why)
{
    // During a silence told once: every question asked in it ends so.
    if (why && (m_keyboardAnswers || m_unansweredInSilence <= 1))
        qDebug() << "Trigger: the answer of the question past its bound can no longer come:" << why;
    m_lateAnswer.reset();
    if (m_awaitingFence) {
        m_awaitingFence = false;
        m_bound.stop();
    }
    sendNext();
}

bool OneKeyQuestions::inputHandedOn()
{
    const QPointer<OneKeyQuestions> self(this);
    if (m_writer.deliverInput)
        m_writer.deliverInput();
    return static_cast<bool>(self);
}

void OneKeyQuestions::keyboardAnswered()
{
    if (m_keyboardAnswers)
        return;
    m_keyboardAnswers = true;
    m_silenceTold = false;
    qInfo().noquote() << QStringLiteral("Trigger: the keyboard answers its key questions again after %1 s of "
                                        "silence; %2 questions went unanswered")
                             .arg(double(m_clock.elapsed() - m_silenceSinceMs) / 1000.0, 0, 'f', 1)
                             .arg(m_unansweredInSilence);
    // Told once the answer is handled: the questions it leads to follow the answer, not precede it.
    QMetaObject::invokeMethod(this, &OneKeyQuestions::answeringAgain, Qt::QueuedConnection);
}

void OneKeyQuestions::askNextAtOnce()
{
    if (!m_keyboardAnswers)
        m_lastAskedMs = -1;
}

bool OneKeyQuestions::mayAskNow() const
{
    return m_keyboardAnswers || m_lastAskedMs < 0 || m_clock.elapsed() - m_lastAskedMs >= m_silenceGapMs;
}

void OneKeyQuestions::noteAsked()
{
    if (m_keyboardAnswers)
        return;
    // The first question after the one left unanswered goes at once: a single answer lost ends no read.
    if (m_lastAskedMs >= 0)
        m_silenceGapMs = qMin(2 * m_silenceGapMs, int(SilenceLastGapMs));
    m_lastAskedMs = m_clock.elapsed();
}

void OneKeyQuestions::silenceBegins()
{
    m_keyboardAnswers = false;
    m_silenceSinceMs = m_clock.elapsed();
    m_lastAskedMs = -1;
    m_silenceGapMs = SilenceFirstGapMs;
    m_unansweredInSilence = 0;
    // Told once, with its end: the questions asked meanwhile go out ever more rarely and are not logged.
    qWarning().noquote() << QStringLiteral("Trigger: the keyboard left a key question unanswered; until it answers "
                                           "one it is asked again after %1 s, then less often, at least every %2 s")
                                .arg(SilenceFirstGapMs / 1000)
                                .arg(SilenceLastGapMs / 1000);
}

void OneKeyQuestions::noteAnswerTime(qint64 ms)
{
    m_answerTimes.push_back(static_cast<int>(qBound<qint64>(0, ms, LongestBoundMs)));
    while (m_answerTimes.size() > RecentAnswers)
        m_answerTimes.pop_front();
}

int OneKeyQuestions::slowestRecentAnswerMs() const
{
    return m_answerTimes.empty() ? 0 : *std::max_element(m_answerTimes.begin(), m_answerTimes.end());
}

void OneKeyQuestions::forgetLostFences()
{
    const qint64 lostAfter = qMax<qint64>(FenceLostMs, 4 * slowestRecentAnswerMs());
    const qint64 now = m_clock.elapsed();
    while (!m_fences.empty() && now - m_fences.front().atMs > lostAfter)
        m_fences.pop_front();
}
