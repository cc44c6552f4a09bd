#pragma once

#include "device/toldvalue.h"
#include "tovrelxml.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <tuple>

// What the keyboard told of itself that its store refused (a data folder that was read-only or full, a file
// that may not change): the page shows it, so it is kept and stored again, 2 s later, then less often, at
// least every 16 s, until the store takes it or someone else changes what it would overwrite there (the
// user, a reset, a profile switch or deletion). Each value waits as the write that stores it (ToldValue); the
// trigger values are kept as records besides, merged key by key, since the keys show them. What is still
// refused when the program ends is named to the user (storeBeforeEnd). The timer runs only while a value
// waits.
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

    // Keeps the write of a value the keyboard told that the store refused, over the one of the same kind,
    // store and profile kept before (the keyboard's last word stands), and tries it again later.
    void keepTold(const ToldValue &value);
    // The store took a later word of the keyboard of the same kind, store and profile: the one kept before
    // is no longer the keyboard's and is not written.
    void forgetTold(const ToldValue &value);
    // The program ends: everything that waits is tried once more. Returns the kinds the store still refused
    // (each once), with the error number of the last refusal in `error`.
    QList<ToldValue::Kind> storeBeforeEnd(int *error = nullptr);

    // Keeps `answers`, over the ones of the same store and profile kept before (those of another are
    // dropped: the keyboard's answers belong to one profile at a time), and tries again later.
    void keep(const Answers &answers);
    // No trigger values wait.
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
    // A kept write is found by its kind, store and profile.
    using Key = std::tuple<int, QString, int>;
    static Key keyOf(const ToldValue &value) { return {value.kind, value.store, value.profile}; }
    // Tries every kept write once; returns the last error number of those still refused (0 when none). A
    // value whose place in the store changed since it was refused is dropped instead: what is there now is
    // newer than the keyboard's word.
    int writeAgain();
    static bool changedSince(const ToldValue &value);
    void tryLater();

    StoreAgain m_storeAgain;
    QTimer m_timer;
    int m_delayMs = 0;
    bool m_waiting = false;
    Answers m_answers;
    QList<Answers> m_inBatch;
    QMap<Key, ToldValue> m_told;
};
