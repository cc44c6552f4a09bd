#pragma once

#include "ui/mainwidget/devicePage/customKeys/extended/deventoptionpage.h"

// The "Keyboard Light" function: the key steps the keyboard's backlight (effect lists, brightness, speed,
// direction, colours, custom schemes, off, light recording) when pressed. Operate types 20 to 27.
class DKeyboardLightCustomEventPage : public DEventOptionPage
{
    Q_OBJECT
public:
    explicit DKeyboardLightCustomEventPage(QWidget *parent = nullptr);
};
