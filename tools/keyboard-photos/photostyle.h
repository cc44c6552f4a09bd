#pragma once

#include <QColor>
#include <QString>

// Colours of one model's photo: case, keycaps by kind, legends.
struct photoStyle
{
    QColor caseTop;
    QColor caseBottom;
    QColor plate;
    QColor alphaCap;
    QColor modCap;
    QColor accentCap;
    QColor alphaLegend;
    QColor modLegend;
    QColor accentLegend;
    QColor lamp;
    qreal capRadius = 4;

    // Keycap kinds: letters and digits, modifiers and the like, and the two accent keys.
    enum capKind { alpha, modifier, accent };

    static photoStyle forModel(const QString &modelId);
    static capKind kindOf(int keyCode);
};
