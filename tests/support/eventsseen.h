#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QSet>

namespace tovrel::test {

// Counts the events of one type that the watched objects receive, and which of them received one.
class EventsSeen : public QObject
{
public:
    EventsSeen(QEvent::Type type, const QList<QObject *> &watched)
        : m_type(type)
    {
        for (QObject *object : watched)
            object->installEventFilter(this);
    }

    int count = 0;
    QSet<QObject *> receivers;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type) {
            ++count;
            receivers.insert(watched);
        }
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace tovrel::test
