/*
 * Swallows presses of three keys before a widget sees them, unless that widget is editable. The
 * event filter joins the two static tests: the kind of event and key first, then the receiver's
 * type and read-only state.
 */
#include "app/dtypedkeyfilter.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

bool DTypedKeyFilter::isFilteredKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast is valid only after the type check above.
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool DTypedKeyFilter::takesTypedKeys(const QObject *receiver)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(receiver))
        return !edit->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(receiver))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(receiver))
        return !plain->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(receiver))
        return !spin->isReadOnly();
    // Buttons, lists and other widgets count as not taking text, so the filter drops the key.
    return false;
}

bool DTypedKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Windows hand the key on to their focus widget, so only widgets are judged.
    if (isFilteredKey(event) && watched->isWidgetType() && !takesTypedKeys(watched))
        return true;
    return QObject::eventFilter(watched, event);
}
