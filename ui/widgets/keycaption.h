#pragma once

#include <QString>
#include <QWidget>

// Key captions on buttons and labels. A button takes "&" as the mark of its shortcut letter and hides it, so
// the caption "7&" would show as "7", beside the keypad's "7". And a caption is left-to-right text in every
// language: laid out right to left, "9(" would read ")9" and "Num.+" "+.Num".
namespace keycaption {

// The button text that shows `caption` as written.
inline QString buttonText(QString caption)
{
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// For a widget that shows a key caption: it writes (and its painter draws) left to right whatever the
// language. Set once; the language's later changes of direction leave it alone.
inline void showLeftToRight(QWidget *widget)
{
    widget->setLayoutDirection(Qt::LeftToRight);
}

} // namespace keycaption
