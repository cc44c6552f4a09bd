#pragma once

#include "tovrelxml.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

// The keyboard's trigger values its store refused (a data folder that was read-only or full while the
// keyboard's answers came in): the keys show them, so they are kept and stored again, 2 s later, then less
// often, at least every 16 s, until the store takes them. The timer runs only while answers wait.
class DUnstoredAnswers : public QObject
{
    Q_OBJECT
public:
    static constexpr int FirstTryMs = 2000;
    static constexpr int LastTryMs = 16000;

    struct Answers
    {
        QString store;
        int profile = 0;
        QList<axisTriggerKeyData> records;
        QList<QPair<int, int>> forget;
        // The key-change clock when they were answered: a key the user changed after it keeps the user's.
        quint64 answeredAt = 0;
    };
    using StoreAgain = std::function<void()>;

    explicit DUnstoredAnswers(const StoreAgain &storeAgain, QObject *parent = nullptr);

    // Keeps `answers`, over the ones of the same store and profile kept before (those of another are
    // dropped: the keyboard's answers belong to one profile at a time), and tries again later.
    void keep(const Answers &answers);
    bool isEmpty() const { return !m_waiting; }
    // What the keyboard told of the key at `row` and `column` under `profile` that `store` has not taken yet:
    // its record, or that the record the store holds is no longer the keyboard's (`stale`). None otherwise.
    std::optional<axisTriggerKeyData> told(const QString &store, int profile, int row, int column,
                                           bool *stale = nullptr) const;
    // The answers kept, which are no longer waiting.
    Answers take();
    // Answers the store took into a batch it writes later (an opening's): kept until batchEnded() tells
    // whether the batch was written.
    void heldInBatch(const Answers &answers);
    void batchEnded(bool written);
    // The answers taken were stored: the next ones refused are tried again soon.
    void stored() { m_delayMs = 0; }
    // Forgets the answers kept, saying why in the log.
    void drop(const char *why);

private:
    void tryLater();

    StoreAgain m_storeAgain;
    QTimer m_timer;
    int m_delayMs = 0;
    bool m_waiting = false;
    Answers m_answers;
    QList<Answers> m_inBatch;
};
