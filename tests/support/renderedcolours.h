#pragma once

#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <cmath>

// Colours measured on what a widget draws: its rendering, never its style sheet text.
namespace tovrel::test {

inline double relativeLuminance(const QColor &c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast ratio of two colours, 1 to 21.
inline double contrast(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The widget as it paints itself, without anything done to it first.
inline QImage rendered(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour most pixels of the area have: a surface's fill.
inline QColor dominantColour(const QImage &image, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

// The pixel of the area that stands out most from `background`: the ink of text drawn on it.
inline QColor inkOn(const QImage &image, const QColor &background, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    QColor ink = background;
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            const double ratio = contrast(c, background);
            if (ratio > best) {
                best = ratio;
                ink = c;
            }
        }
    }
    return ink;
}

// True when the two colours differ by at most `tolerance` in every channel.
inline bool sameColour(const QColor &a, const QColor &b, int tolerance = 8)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// True when `c` lies on the blend from `a` to `b` (within `tolerance` per channel): a pixel of one of
// the two colours or of their antialiased edge, and of nothing else.
inline bool onBlend(const QColor &c, const QColor &a, const QColor &b, int tolerance)
{
    for (int step = 0; step <= 64; ++step) {
        const double t = step / 64.0;
        const QColor mix(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                         int(a.blue() + (b.blue() - a.blue()) * t));
        if (sameColour(c, mix, tolerance))
            return true;
    }
    return false;
}

// A drop-down's open list as it draws itself: its rows on an opaque `surface` with readable text, the
// highlighted row in the selection colour red (255, 35, 76) with readable text. The box needs three items.
inline void checkDropDownList(QComboBox *box, const QColor &surface)
{
    QVERIFY(box->count() >= 3);
    // Rows other than the box's choice, which stays as it is.
    const int lit = (box->currentIndex() + 1) % box->count();
    const int plain = (lit + 1) % box->count();
    box->showPopup();
    QAbstractItemView *list = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    list->setCurrentIndex(list->model()->index(lit, box->modelColumn()));
    list->selectionModel()->select(list->currentIndex(), QItemSelectionModel::ClearAndSelect);
    // The list's window as it draws itself, the rows placed in it.
    QWidget *popup = list->window();
    const QPoint origin = list->viewport()->mapTo(popup, QPoint(0, 0));
    const QRect viewport(origin, list->viewport()->size());
    const QImage image = rendered(popup);
    box->hidePopup();
    const QRect litShown = list->visualRect(list->currentIndex()).translated(origin).intersected(viewport);
    const QRect plainShown = list->visualRect(list->model()->index(plain, box->modelColumn()))
                                 .translated(origin)
                                 .intersected(viewport);
    QVERIFY(plainShown.height() > 4 && litShown.height() > 4);
    const QColor rowColour = dominantColour(image, plainShown);
    QVERIFY2(sameColour(rowColour, surface, 2),
             qPrintable(rowColour.name() + QLatin1Char('/') + surface.name()));
    QVERIFY(contrast(inkOn(image, rowColour, plainShown), rowColour) >= 3.0);
    const QColor highlight = dominantColour(image, litShown);
    QVERIFY2(sameColour(highlight, QColor(255, 35, 76), 2), qPrintable(highlight.name()));
    QVERIFY(contrast(inkOn(image, highlight, litShown), highlight) >= 3.0);
}

} // namespace tovrel::test
