#pragma once

#include <QRegularExpression>
#include <QString>
#include <QWidget>

namespace triggercss {

// A theme colour is three numbers, or four while a background image is in use; Qt's style sheets take
// three only in rgb() and four only in rgba(). Each colour of `sheet` gets the function its numbers need,
// so no theme leaves a rule Qt refuses (and warns about).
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
        out += (fields.count(QLatin1Char(',')) >= 3 ? QStringLiteral("rgba(") : QStringLiteral("rgb(")) + fields +
               QStringLiteral(")");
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
