/*
 * Shows warning boxes without blocking the caller and holds actions back until the last visible
 * box is closed, then runs them in the order they came.
 */
#include "ui/mainwidget/dstartnotices.h"

#include "ui/widgets/dthemedmessagebox.h"

#include <QMessageBox>

DStartNotices::DStartNotices(QWidget *window)
    : QObject(window)
    , m_window(window)
{}

void DStartNotices::show(const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, m_window);
    box->setObjectName(QStringLiteral("updateNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    DThemedMessageBox::applyTheme(box);
    // Queued: by then the closed box is hidden, and counts as read.
    connect(box, &QDialog::finished, this, &DStartNotices::runWaiting, Qt::QueuedConnection);
    m_boxes.append(box);
    box->show();
}

void DStartNotices::whenRead(std::function<void()> action)
{
    if (!anyOpen()) {
        action();
        return;
    }
    m_waiting.append(std::move(action));
}

bool DStartNotices::anyOpen() const
{
    // A deleted box leaves a null QPointer and a closed one is hidden before its deletion, so
    // neither counts as open.
    for (const QPointer<QMessageBox> &box : m_boxes) {
        if (box && box->isVisible())
            return true;
    }
    return false;
}

void DStartNotices::runWaiting()
{
    if (anyOpen())
        return;
    // The list is copied and emptied first, so an action that calls whenRead() again changes
    // m_waiting and not the list being walked.
    const QList<std::function<void()>> waiting = m_waiting;
    m_waiting.clear();
    for (const std::function<void()> &action : waiting)
        action();
}
