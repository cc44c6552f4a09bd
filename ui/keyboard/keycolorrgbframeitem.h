#pragma once

#include <QWidget>

namespace Ui {
class keyColorRgbFrameItem;
}

// The empty, transparent middle layer of the keyboard picture.
class keyColorRgbFrameItem : public QWidget
{
    Q_OBJECT

public:
    explicit keyColorRgbFrameItem(QWidget *parent = nullptr);
    ~keyColorRgbFrameItem() override;

private:
    Ui::keyColorRgbFrameItem *ui;
};
