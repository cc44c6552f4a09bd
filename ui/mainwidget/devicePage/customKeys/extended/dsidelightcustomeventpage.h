#pragma once

#include "ui/mainwidget/devicePage/customKeys/extended/deventoptionpage.h"

// The "Atmosphere Light" function: the key steps the keyboard's side lights (effect list, brightness,
// speed, colours, off) when pressed. Operate types 30 to 34.
class DSideLightCustomEventPage : public DEventOptionPage
{
    Q_OBJECT
public:
    explicit DSideLightCustomEventPage(QWidget *parent = nullptr);
};
