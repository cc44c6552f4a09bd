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
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

QString DThemeColor::opaqueCss(const QString &text)
{
    const QColor c = color(text);
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}
