#include "app/dthemecolor.h"

#include <QStringList>
#include <QtMath>

namespace {
int component(const QStringList &parts, int i)
{
    return qBound(0, parts.value(i).trimmed().toInt(), 255);
}
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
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

double DThemeColor::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor DThemeColor::readableOn(const QColor &text, const QColor &background, double ratio)
{
    if (contrast(text, background) >= ratio)
        return text;
    const QColor hsl = text.toHsl();
    // Steps of one lightness unit, outwards in both directions: the nearest readable shade wins.
    for (int step = 1; step <= 255; ++step) {
        for (const int lightness : {hsl.lightness() - step, hsl.lightness() + step}) {
            if (lightness < 0 || lightness > 255)
                continue;
            const QColor shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, text.alpha()).toRgb();
            if (contrast(shade, background) >= ratio)
                return shade;
        }
    }
    return text;
}
