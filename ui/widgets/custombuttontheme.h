#pragma once

#include <QColor>
#include <QString>

struct themeColorInfo;

// The colours and caption font family of a CustomButton, as a screen's theme gives them.
struct CustomButtonTheme
{
    QColor selectedBackground;
    QColor hoverBackground;
    QColor normalBackground;
    QColor normalText;
    QColor selectedText;
    QColor shadowColor;
    QColor borderColor;
    QString fontFamily;

    // The buttons' colours of a theme colour block.
    static CustomButtonTheme fromTheme(const themeColorInfo &c);
};
