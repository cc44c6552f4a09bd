#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QMessageBox;
class QWidget;

// The boxes the program shows at start about its updates (why the updater could not install the last
// one, an update that could not be rolled back), and what waits until the user has read them: an
// automatic offer of the same start, opened at once, would cover the box that explains the refusal.
class DStartNotices : public QObject
{
    Q_OBJECT
public:
    explicit DStartNotices(QWidget *window);

    // A warning box over the window, in the theme's colours, until the user closes it.
    void show(const QString &title, const QString &text);
    // Runs `action` now when no box is open, otherwise once the user has closed every one.
    void whenRead(std::function<void()> action);

private:
    bool anyOpen() const;
    void runWaiting();

    QWidget *m_window;
    QList<QPointer<QMessageBox>> m_boxes;
    QList<std::function<void()>> m_waiting;
};
