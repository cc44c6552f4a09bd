#pragma once

#include "ui/mainwidget/devicePage/customKeys/doptionlistpage.h"

// The "Mouse" function: the key acts as a mouse button or the wheel.
class DMouseKeyPage : public DOptionListPage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);
};
