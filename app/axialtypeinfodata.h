#pragma once

#include <QColor>
#include <QString>

// One magnetic switch type: its travel and the colour the switch-type list and the picture mark it with.
struct axialTypeInfoData
{
    int axialTypeId = 0;
    int travelNum = 0;
    QString rgbText; // "r, g, b", ready for "rgb(%1)" in a style sheet
    QColor color;    // invalid for an unknown type
    QString typeCode;
};
