#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class QTimer;

// The keyboards whose connection could not be opened while they were attached (one that left between the
// scan and the opening, or came back at once): each is looked for again after growing gaps, a bounded
// number of times, until it opens or is gone. Only keyboards being looked for hold a timer.
class DReopenSchedule : public QObject
{
    Q_OBJECT
public:
    // The gap before each new look, in order; after the last one the keyboard is given up until it is
    // plugged in again. About three seconds in all.
    static constexpr std::array<int, 5> GapsMs{100, 200, 400, 800, 1600};

    explicit DReopenSchedule(QObject *parent = nullptr);

    // The keyboard at `path` failed to open: the next look is due after the next gap. False when it has
    // been looked for as often as the gaps allow.
    bool lookAgainFor(const QString &path);
    // It opened: a later failure starts from the first gap again.
    void forget(const QString &path);
    // The keyboards no longer attached are no longer looked for; plugged in again, they start afresh.
    void keepOnly(const QStringList &attachedPaths);
    void clear();
    // A next look is due.
    bool isLookingFor(const QString &path) const;
    // Looked for as often as the gaps allow, and still attached as far as is known.
    bool hasGivenUp(const QString &path) const;

signals:
    void due(const QString &path);

private:
    struct Series
    {
        int looks = 0;
        QTimer *timer = nullptr;
    };
    QMap<QString, Series> m_series;
};
