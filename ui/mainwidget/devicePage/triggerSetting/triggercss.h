#pragma once

#include "app/dthemecolor.h"

#include <QRegularExpression>
#include <QString>
#include <QWidget>

namespace triggercss {

// A theme colour is three numbers, or four while a background image is in use; Qt's style sheets take
// three only in rgb() and four only in rgba(), and read an alpha of 1 as opaque. Each colour of `sheet`
// written in plain numbers becomes the program's one colour term for them, so no theme leaves a rule Qt
// refuses (and warns about) or paints a nearly clear colour solid.
inline bool plainNumbers(const QString &fields)
{
    for (const QString &field : fields.split(QLatin1Char(','))) {
        bool number = false;
        field.trimmed().toInt(&number);
        if (!number)
            return false;
    }
    return true;
}

inline QString fitted(QString sheet)
{
    static const QRegularExpression colour(QStringLiteral("rgba?\\(([^()]*)\\)"));
    QString out;
    int last = 0;
    auto it = colour.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString fields = m.captured(1);
        out += sheet.mid(last, m.capturedStart() - last);
        out += plainNumbers(fields) ? DThemeColor::css(fields) : m.captured(0);
        last = m.capturedEnd();
    }
    out += sheet.mid(last);
    return out;
}

inline void setSheet(QWidget *widget, const QString &sheet)
{
    widget->setStyleSheet(fitted(sheet));
}

} // namespace triggercss
