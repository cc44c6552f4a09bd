#include "app/dthemecolor.h"

#include <QStringList>

namespace {
int component(const QStringList &parts, int i)
{
    return qBound(0, parts.value(i).trimmed().toInt(), 255);
}
} // namespace

QColor DThemeColor::color(const QString &text, int alpha)
{
    const QStringList parts = text.split(QLatin1Char(','));
    return QColor(component(parts, 0), component(parts, 1), component(parts, 2), qBound(0, alpha, 255));
}

QString DThemeColor::css(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() >= 4)
        return css(text, component(parts, 3));
    return opaqueCss(text);
}

QString DThemeColor::css(const QString &text, int alpha)
{
    const QColor c = color(text, alpha);
    // Qt reads an rgba() alpha of 0 or 1 as a fraction of one, so a plain 1 would make the colour opaque;
    // the one step of 255 is written as the fraction Qt turns back into it.
    const QString alphaTerm = c.alpha() == 1 ? QStringLiteral("0.004") : QString::number(c.alpha());
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(alphaTerm);
}

QString DThemeColor::opaqueCss(const QString &text)
{
    const QColor c = color(text);
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}
