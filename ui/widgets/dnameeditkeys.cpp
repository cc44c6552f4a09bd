#include "ui/widgets/dnameeditkeys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
bool isEditKey(const QEvent *event)
{
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
} // namespace

DNameEditKeys::DNameEditKeys(QLineEdit *field, std::function<void()> confirm, std::function<void()> cancel)
    : QObject(field)
    , m_confirm(std::move(confirm))
    , m_cancel(std::move(cancel))
{
    field->installEventFilter(this);
}

bool DNameEditKeys::eventFilter(QObject *watched, QEvent *event)
{
    // A shortcut of the window on one of these keys would take it before the field sees it.
    if (event->type() == QEvent::ShortcutOverride && isEditKey(event)) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress || !isEditKey(event))
        return QObject::eventFilter(watched, event);
    if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        m_cancel();
    else
        m_confirm();
    return true;
}
