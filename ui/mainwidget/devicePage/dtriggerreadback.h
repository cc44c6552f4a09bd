#pragma once

#include "device/onekeytriggerrecord.h"
#include "ui/mainwidget/devicePage/dboundedwait.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

class DDeviceKeyboardLink;
class DKeyChangeClock;

// Reads the trigger values of keys back from a keyboard, one key at a time: the keyboard's link asks one
// question at a time under the protocol's bound (OneKeyQuestions) and tells when a key's question is over,
// answered or not; the event loop runs meanwhile. The read's own bound is only a safety net for a link that
// never tells. The link collects the answers. One read per link at a time: the link keeps one list of
// answers, so a read started while another runs drops that one. Each key's question is stamped on the
// change clock, so that whoever keeps the answers can tell the user's later changes from them.
class DTriggerReadBack : public QObject
{
    Q_OBJECT
public:
    struct Key
    {
        int keyCode;
        int row;
        int column;
        // On the change clock, once the key was asked.
        quint64 askedAt = 0;
    };
    struct Result
    {
        // Dropped by a read started after it, or cancelled: the answers are not all there.
        bool dropped = false;
        QList<oneKeyTriggerRecord> answers;
        QList<Key> unanswered;
        // Every key asked, with the time of its question.
        QList<Key> asked;

        // When the key at (row, column) was asked; 0 for a key this read did not ask.
        quint64 askedAt(int row, int column) const;
    };
    using Done = std::function<void(const Result &result)>;

    explicit DTriggerReadBack(const DKeyChangeClock *clock, QObject *parent = nullptr);

    // `done` runs once: when every key was asked and its answer came or the bound passed, or with `dropped`
    // set when another read starts or this one is cancelled first.
    void start(DDeviceKeyboardLink *link, const QList<Key> &keys, int perKeyMs, const Done &done);
    void cancel();
    // Ends the read now with the answers told so far, as a silence does.
    void endNow();
    bool isRunning() const { return static_cast<bool>(m_done); }
    // While on, the first question of this read that goes unanswered ends it at once, with the answers told
    // so far; the keys not asked yet are among its unanswered keys. For a read that something waits for: a
    // keyboard that stops answering holds it up for one question's bound, not for every key's. A silence
    // tells only of the keyboard since the wait began: the question open when it is turned on counts only
    // with `openQuestionCounts` (asked for what waits), else the keyboard gets the next one.
    void setEndAtFirstSilence(bool on, bool openQuestionCounts = false);
    // The link reported that the latest key's question is over.
    void answerArrived();
    // `keys` are asked next, in the order given: those this read asked without an answer, those still waiting
    // for their turn and those it does not ask. A read asks a key again once at most: a keyboard that never
    // answers for one key costs one more question, not one after every answer to another.
    void askNext(const QList<Key> &keys);
    // When this read asked the key at (row, column); 0 while it has not.
    quint64 askedAt(int row, int column) const;

signals:
    // The keyboard told the values of a key this read asked.
    void keyTold();

private:
    void askNextKey();
    void finish();
    void drop();

    const DKeyChangeClock *m_clock;
    QPointer<DDeviceKeyboardLink> m_link;
    QList<Key> m_keys;
    int m_next = 0;
    // Cells this read asked a second time.
    QSet<int> m_askedAgain;
    int m_perKeyMs = 0;
    bool m_answered = false;
    bool m_endAtFirstSilence = false;
    // Questions this read asked so far; the latest is open or over.
    int m_asked = 0;
    // The first question whose silence ends the read.
    int m_silenceCountsFrom = 1;
    // The answers collected when the latest question was over: one more tells that it was answered.
    int m_answersSeen = 0;
    DBoundedWait m_wait;
    Done m_done;
};
