#pragma once

#include "device/onekeytriggerrecord.h"
#include "ui/mainwidget/devicePage/dboundedwait.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class DDeviceKeyboardLink;
class DKeyChangeClock;

// Reads the trigger values of keys back from a keyboard, one key at a time, as the keyboard answers one
// query at a time: each answer is awaited up to a bound before the next key is asked, and the event loop
// runs meanwhile. The answers name no key: one that comes after the next key was asked is taken for that
// key's, and so is every later one. A keyboard that answers is therefore given LateAnswerWaitMs for each key
// (a busy machine delays its answers); only once a key went unanswered that long are the others awaited the
// read's own bound, until the keyboard answers again. The keyboard's link collects the answers. One read per
// link at a time: the link keeps one list of answers, so a read started while another runs drops that one.
// Each key's question is stamped on the change clock, so that whoever keeps the answers can tell the user's
// later changes from them.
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

    static constexpr int LateAnswerWaitMs = 1500;

    explicit DTriggerReadBack(const DKeyChangeClock *clock, QObject *parent = nullptr);

    // `done` runs once: when every key was asked and its answer came or the bound passed, or with `dropped`
    // set when another read starts or this one is cancelled first.
    void start(DDeviceKeyboardLink *link, const QList<Key> &keys, int perKeyMs, const Done &done);
    void cancel();
    bool isRunning() const { return static_cast<bool>(m_done); }
    // The link reported the answer to the latest query.
    void answerArrived();

private:
    void askNext();
    void finish();
    void drop();

    const DKeyChangeClock *m_clock;
    QPointer<DDeviceKeyboardLink> m_link;
    QList<Key> m_keys;
    int m_next = 0;
    int m_perKeyMs = 0;
    bool m_answered = false;
    // The keyboard answered the last key asked (or none was asked yet).
    bool m_keyboardAnswers = true;
    DBoundedWait m_wait;
    Done m_done;
};
