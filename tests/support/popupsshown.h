#pragma once

#include "ui/widgets/arrowwidget.h"

#include <QApplication>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace tovrel::test {

// The program's pop-ups (the balloons), shown or not.
inline QList<QPointer<ArrowWidget>> allPopups()
{
    QList<QPointer<ArrowWidget>> popups;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *popup = qobject_cast<ArrowWidget *>(window))
            popups << popup;
    }
    return popups;
}

// The one pop-up shown; null when none or several show.
inline ArrowWidget *shownPopup()
{
    ArrowWidget *shown = nullptr;
    for (const QPointer<ArrowWidget> &popup : allPopups()) {
        if (popup->isVisible()) {
            if (shown)
                return nullptr;
            shown = popup;
        }
    }
    return shown;
}

// What a pop-up or its content says: the texts of its labels that are not put out of sight, joined by "|".
inline QString shownText(const QWidget *content)
{
    QStringList texts;
    for (const QLabel *label : content->findChildren<QLabel *>()) {
        if (label->isVisibleTo(content))
            texts << label->text();
    }
    return texts.join(QLatin1Char('|'));
}

} // namespace tovrel::test
