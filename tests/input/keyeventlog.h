#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

// The events of one key that a window received, as "press" and "release" in order: what reached an
// application, releases included, which typed text does not show.
class KeyEventLog : public QObject
{
public:
    KeyEventLog(QWidget *window, int key)
        : m_key(key)
    {
        window->installEventFilter(this);
    }

    QStringList events() const { return m_events; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool press = event->type() == QEvent::KeyPress;
        if ((press || event->type() == QEvent::KeyRelease) && static_cast<QKeyEvent *>(event)->key() == m_key)
            m_events << (press ? QStringLiteral("press") : QStringLiteral("release"));
        return QObject::eventFilter(watched, event);
    }

private:
    int m_key;
    QStringList m_events;
};
