#include "device/onekeyquestions.h"

#include <QPointer>
#include <QtDebug>
#include <algorithm>

OneKeyQuestions::OneKeyQuestions(const Writer &writer, QObject *parent)
    : QObject(parent)
    , m_writer(writer)
{
    m_bound.setSingleShot(true);
    // A coarse timer may fire up to 5% early: an answer inside its bound would then be dropped.
    m_bound.setTimerType(Qt::PreciseTimer);
    connect(&m_bound, &QTimer::timeout, this, &OneKeyQuestions::boundPassed);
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
    if (m_open && (m_openTicket == 0 || writtenBeforeAnswer >= m_openTicket)) {
        const Question answered = *m_open;
        m_open.reset();
        m_bound.stop();
        keyboardAnswered();
        sendNext();
        return answered;
    }
    ++m_uncredited;
    if (m_waitingForLateAnswer && writtenBeforeAnswer >= m_lateTicket) {
        qDebug() << "Trigger: an answer came after its bound; credited to no key";
        // A late answer is an answer: the keyboard is given the longer bound again.
        keyboardAnswered();
        endLateWait();
    } else {
        qDebug() << "Trigger: a one-key answer while no question of it was open; credited to no key";
    }
    return std::nullopt;
}

void OneKeyQuestions::dropWaitingReads()
{
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                   [](const Question &question) { return !question.forDisplay; }),
                    m_waiting.end());
}

bool OneKeyQuestions::isIdle() const
{
    return !m_open && !m_waitingForLateAnswer && m_waiting.empty();
}

void OneKeyQuestions::sendNext()
{
    while (!m_open && !m_waitingForLateAnswer && !m_waiting.empty()) {
        const Question next = m_waiting.front();
        m_waiting.pop_front();
        const quint64 ticket = m_writer.send ? m_writer.send(next.row, next.column) : 0;
        // Without a keyboard to write to, the question stays open for an answer fed to the link (tests),
        // under the same bound.
        m_open = next;
        m_openTicket = ticket;
        ++m_sent;
        m_bound.start(m_keyboardAnswers ? AnsweringBoundMs : AnswerBoundMs);
    }
}

void OneKeyQuestions::boundPassed()
{
    if (m_waitingForLateAnswer) {
        endLateWait();
        return;
    }
    if (!m_open)
        return;
    // The bound counts from the moment the question went out: one still queued behind other commands gets
    // its whole bound once written.
    if (m_openTicket != 0 && m_writer.written && m_writer.written() < m_openTicket) {
        m_bound.start(m_keyboardAnswers ? AnsweringBoundMs : AnswerBoundMs);
        return;
    }
    const quint64 sent = m_sent;
    const QPointer<OneKeyQuestions> self(this);
    if (m_writer.deliverInput)
        m_writer.deliverInput();
    // What was handed on may have ended the link; or the answer was read in time and has just been
    // credited (and perhaps the next question sent).
    if (!self || !m_open || m_sent != sent)
        return;
    const Question missed = *m_open;
    m_open.reset();
    m_waitingForLateAnswer = true;
    m_keyboardAnswers = false;
    m_lateTicket = m_openTicket;
    m_bound.start(AnswerBoundMs);
    emit unanswered(missed);
}

void OneKeyQuestions::keyboardAnswered()
{
    if (m_keyboardAnswers)
        return;
    m_keyboardAnswers = true;
    // Told once the answer is handled: the questions it leads to follow the answer, not precede it.
    QMetaObject::invokeMethod(this, &OneKeyQuestions::answeringAgain, Qt::QueuedConnection);
}

void OneKeyQuestions::endLateWait()
{
    m_waitingForLateAnswer = false;
    m_bound.stop();
    sendNext();
}
