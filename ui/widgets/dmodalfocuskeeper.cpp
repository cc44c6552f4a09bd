/*
 * A change of focus window queues a check, which raises and activates the active modal dialog if
 * the active window belongs to the watched tree but not to that dialog.
 */
#include "dmodalfocuskeeper.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

DModalFocusKeeper::DModalFocusKeeper(QWidget *root)
    : QObject(root)
    , m_root(root)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &DModalFocusKeeper::onFocusWindowChanged);
}

void DModalFocusKeeper::onFocusWindowChanged(QWindow *window)
{
    // Null means that no window of the program has the focus, so there is nothing to hand back.
    if (!window || window->type() == Qt::Popup || window->type() == Qt::ToolTip)
        return;
    // Queued: the focus events of one change arrive together, and only where they end counts.
    QMetaObject::invokeMethod(this, &DModalFocusKeeper::restoreFocus, Qt::QueuedConnection);
}

void DModalFocusKeeper::restoreFocus()
{
    QWidget *dialog = QApplication::activeModalWidget();
    QWidget *active = QApplication::activeWindow();
    if (!dialog || !active || !dialog->isVisible() || !isInTree(dialog) || !isInTree(active) ||
        isUnder(active, dialog))
        return;
    dialog->raise();
    dialog->activateWindow();
}

bool DModalFocusKeeper::isInTree(const QWidget *window) const
{
    return isUnder(window, m_root);
}

bool DModalFocusKeeper::isUnder(const QWidget *window, const QWidget *dialog)
{
    // The walk starts at the window itself, so a dialog counts as under itself and activating it
    // does not set off another restore.
    for (const QWidget *w = window; w; w = w->parentWidget()) {
        if (w == dialog)
            return true;
    }
    return false;
}
