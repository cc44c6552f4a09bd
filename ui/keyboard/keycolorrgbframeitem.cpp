/*
 * Builds the layer from its Designer form and frees that form when destroyed.
 */
#include "keycolorrgbframeitem.h"

#include "ui_keycolorrgbframeitem.h"

keyColorRgbFrameItem::keyColorRgbFrameItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyColorRgbFrameItem)
{
    ui->setupUi(this);
}

keyColorRgbFrameItem::~keyColorRgbFrameItem()
{
    delete ui;
}
