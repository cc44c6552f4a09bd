#pragma once

#include "ui/mainwidget/devicePage/customKeys/doptionlistpage.h"

// The "Multimedia" function: volume, playback, and the launcher keys of media keyboards.
class DMultimediaPage : public DOptionListPage
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
};
