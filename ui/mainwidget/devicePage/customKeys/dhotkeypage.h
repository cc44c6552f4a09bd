#pragma once

#include "ui/mainwidget/devicePage/customKeys/doptionlistpage.h"

// The "Shortcuts" function: common desktop shortcuts (copy, paste, lock computer, ...).
class DHotKeyPage : public DOptionListPage
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
};
