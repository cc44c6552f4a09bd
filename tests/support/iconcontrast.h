#pragma once

#include "renderedcolours.h"

#include <QAbstractButton>
#include <QImage>
#include <QStringList>
#include <QWidget>

// Icon buttons as the window draws them: each one's marks measured on the window's pixels against what
// lies around it, never on its style sheet or picture file.
namespace tovrel::test {

// Marks that are not text need 3:1 to be seen; a disabled one stays visible, and clearly dimmer.
constexpr double kIconContrast = 3.0;
constexpr double kDisabledIconContrast = 1.8;
constexpr double kDisabledDimming = 1.3;
// Larger buttons without a caption are pictures of their own (a colour swatch, a keyboard image, a logo).
constexpr int kIconButtonSide = 48;

// A button that shows a picture and no caption: the (?) buttons, a dialog's close cross, an editor's icons,
// the lighting page's switches and directions. (The keys of the keyboard picture and the program's tab
// buttons paint their own captions.)
inline bool isIconButton(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    if (!button || widget->inherits("keyboardButCustom") || widget->inherits("CustomButton"))
        return false;
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    if (!caption.trimmed().isEmpty() || button->width() > kIconButtonSide ||
        button->height() > kIconButtonSide)
        return false;
    return !button->icon().isNull() || button->styleSheet().contains(QLatin1String("image"));
}

// An icon as `shot` (the grab of `window`) shows it: the colour most pixels in and around it have, and the
// pixel of the icon that differs from it most.
struct IconLook
{
    QColor behind;
    QColor ink;
    double contrast = 1.0;
};

inline IconLook iconLook(const QImage &shot, const QWidget *window, const QWidget *icon)
{
    const QRect area = QRect(icon->mapTo(window, QPoint(0, 0)), icon->size()).intersected(shot.rect());
    IconLook look;
    look.behind = dominantColour(shot, area.adjusted(-4, -4, 4, 4).intersected(shot.rect()));
    look.ink = inkOn(shot, look.behind, area);
    look.contrast = contrast(look.ink, look.behind);
    return look;
}

inline QString iconLookText(const IconLook &look)
{
    return QStringLiteral("%1 on %2 is %3:1")
        .arg(look.ink.name(), look.behind.name())
        .arg(look.contrast, 0, 'f', 2);
}

// The path of object names from the window down to the widget, as findings name it.
inline QString objectPath(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return names.join(QLatin1Char('/'));
}

// Every icon button the window shows now: an enabled one at 3:1 or more against what lies around it; a
// disabled one still seen (1.8:1) and plainly dimmer than the same button enabled, so it does not pass for
// one that can be used.
inline QStringList iconFindings(QWidget *window)
{
    QList<QWidget *> enabledIcons;
    QList<QWidget *> disabledIcons;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->isVisible() || widget->visibleRegion().isEmpty() ||
            !isIconButton(widget))
            continue;
        (widget->isEnabled() ? enabledIcons : disabledIcons) << widget;
    }
    QStringList findings;
    const QImage shot = rendered(window);
    for (QWidget *icon : qAsConst(enabledIcons)) {
        const IconLook look = iconLook(shot, window, icon);
        if (look.contrast < kIconContrast)
            findings << objectPath(icon, window) + QStringLiteral(": ") + iconLookText(look);
    }
    for (QWidget *icon : qAsConst(disabledIcons)) {
        const IconLook disabled = iconLook(shot, window, icon);
        // The same button enabled, for as long as it takes to grab it: a disabled one whose parent is
        // disabled too cannot be shown enabled and is only looked at for being seen.
        icon->setEnabled(true);
        const bool shownEnabled = icon->isEnabled();
        const IconLook enabled = shownEnabled ? iconLook(rendered(window), window, icon) : IconLook();
        icon->setEnabled(false);
        const QString path = objectPath(icon, window) + QStringLiteral(" disabled: ");
        if (disabled.contrast < kDisabledIconContrast)
            findings << path + iconLookText(disabled) + QStringLiteral(", hardly seen");
        else if (shownEnabled && enabled.contrast < disabled.contrast * kDisabledDimming)
            findings
                << path + iconLookText(disabled) +
                       QStringLiteral(", enabled %1:1: looks as usable").arg(enabled.contrast, 0, 'f', 2);
    }
    return findings;
}

// The logo's picture is 200 x 30: a badge and the name beside it, about 135 x 28 of ink.
constexpr int kLogoInkWidth = 120;
constexpr int kLogoInkHeight = 24;
// A pixel belongs to the logo where it stands out from the title bar at all.
constexpr double kLogoInkContrast = 1.2;

// The rectangle the pixels that stand out from `behind` take inside `area`.
inline QRect inkExtent(const QImage &shot, const QRect &area, const QColor &behind)
{
    QRect extent;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (contrast(QColor::fromRgb(shot.pixel(x, y)), behind) >= kLogoInkContrast)
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

// The main window's title-bar logo (the caption-less button "pushButton") whole, as wide and high as its
// picture, not shrunk to an icon's speck.
inline QStringList logoFindings(QWidget *mainWindow)
{
    auto *logo = mainWindow->findChild<QAbstractButton *>(QStringLiteral("pushButton"));
    if (!logo || !logo->isVisible())
        return {QStringLiteral("the title bar's logo is not shown")};
    const QImage shot = rendered(mainWindow);
    const QRect area(logo->mapTo(mainWindow, QPoint(0, 0)), logo->size());
    const QRect ink = inkExtent(shot, area, dominantColour(shot, area.adjusted(-4, -4, 4, 4)));
    if (ink.width() >= kLogoInkWidth && ink.height() >= kLogoInkHeight)
        return {};
    return {QStringLiteral("the title bar's logo is drawn %1 x %2 of its %3 x %4")
                .arg(ink.width())
                .arg(ink.height())
                .arg(logo->width())
                .arg(logo->height())};
}

} // namespace tovrel::test
