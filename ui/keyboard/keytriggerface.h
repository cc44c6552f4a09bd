#pragma once

#include "ui/keyboard/keytriggertheme.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QVector>
#include <optional>

class QPainter;

// One text a key paints on its face: the part of the face set aside for it, where its letters land, in
// which font, and the colours of the letters and of what lies behind them.
struct keyFaceText
{
    QString text;
    QRect room;
    QRect ink;
    QFont font;
    QColor colour;
    QColor backdrop;
};

// The face a key shows on the trigger page. The key covers the photo's keycap and lays out its own parts
// one above the other: its legend at the top, the actuation travel below it and, at the bottom, the strip
// with the rapid-trigger values, the dead zones or the switch name. No part reaches into another, and
// each text takes the largest font that fits its part, so legends and figures both stay whole. Two strip
// values too wide to sit side by side at a readable size go one under the other, and every text keeps
// a readable contrast on what lies behind it.
class keyTriggerFace
{
public:
    struct Value
    {
        QString text;
        QColor colour;
    };

    keyTriggerFace(const QRect &face, const keyTriggerTheme &theme);

    void setLegend(const QString &legend);
    void setTravel(const QString &travel);
    // The strip's texts (one or two, side by side) on the given background; an invalid colour keeps the
    // face's own panel behind them.
    void setStrip(const QVector<Value> &values, const QColor &background = QColor());
    // A corner of the legend's part kept free for the switch-type dot.
    void reserveCorner(int size);

    QVector<keyFaceText> texts() const;
    void paint(QPainter &p) const;

    // Behind the figures lies the theme's strip colour, or black or white where the figures' theme
    // colours read better on one of those.
    static QColor panelFor(const keyTriggerTheme &theme);
    // The plainest of black and white that reads on the given colour.
    static QColor inkOn(const QColor &background);

private:
    // The colour moved just far enough to read on what lies behind it.
    static QColor readable(const QColor &colour, const QColor &backdrop);
    QVector<Value> stripValues() const;
    bool valuesSideBySide() const;
    int stripRows() const;
    bool showsLegend() const;
    int figureRows() const;
    // What the legend's letters need for readable figures.
    int legendHeight() const;
    int rowCount() const;
    int gapFor(int rows) const;
    int gap() const;
    QRect legendRoom() const;
    QRect travelRoom() const;
    QRect stripRect() const;
    int rowHeight() const;
    // A legend may be set narrower to stay readable; figures keep their shape.
    keyFaceText place(const QString &text, const QRect &room, const QColor &colour, const QColor &backdrop,
                      bool legend = false) const;

    // The parts of the layout the others ask for again and again, worked out once per face.
    struct Measures
    {
        std::optional<QVector<Value>> stripValues;
        std::optional<bool> valuesSideBySide;
        std::optional<bool> showsLegend;
        std::optional<int> legendHeight;
        std::optional<int> rowHeight;
    };
    void forgetMeasures() { m_measures = Measures(); }

    QRect m_face;
    QRect m_inner;
    keyTriggerTheme m_theme;
    QColor m_panel;
    QString m_legend;
    QString m_travel;
    QVector<Value> m_values;
    QColor m_stripBackground;
    int m_corner = 0;
    mutable Measures m_measures;
};
