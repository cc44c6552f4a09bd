#pragma once

#include "ui/mainwidget/devicePage/customKeys/extended/deventoptionpage.h"

// The "Key Config" function: the key locks the keyboard or the Win key, queries the battery, or switches
// the connection (USB, 2.4 GHz receiver, Bluetooth channel 1 to 3). Operate type 19, the function in the
// second parameter.
class DKeyConfigFunctionPage : public DEventOptionPage
{
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(QWidget *parent = nullptr);

protected:
    void chooseVisibleOptions() override;
};
