#pragma once

#include <QChar>
#include <QString>

// Key captions on buttons and labels. A button takes "&" as the mark of its shortcut letter and hides it, so
// the caption "7&" would show as "7", beside the keypad's "7". And a caption is left-to-right text in every
// language: drawn into a right-to-left layout (Arabic), "9(" would read ")9" and "Num.+" "+.Num". Qt draws a
// widget's text in the application's direction whatever the widget's own, so the caption carries the
// direction itself: a left-to-right embedding around it, marks that show nothing.
namespace keycaption {

inline QString leftToRight(const QString &caption)
{
    if (caption.isEmpty())
        return caption;
    return QChar(0x202A) + caption + QChar(0x202C);
}

// The button text that shows `caption` as written.
inline QString buttonText(QString caption)
{
    return leftToRight(caption.replace(QLatin1Char('&'), QLatin1String("&&")));
}

} // namespace keycaption
