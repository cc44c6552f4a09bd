/*
 * Assembles the repeated pieces of the trigger page's form: a caption-and-slider row, a small help
 * button and the sliders' style text. A row is built from the outside in, with the widgets
 * parented to the frames that hold them, so they go when the row's block goes. The caller keeps
 * the returned SliderRow to reach the parts it fills or connects later.
 */
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpageformrows.h"

#include "ui/widgets/myslider.h"

#include <QLabel>
#include <QToolButton>

using namespace formbuilders;

namespace triggerform {

// The handle is 16px high on a 6px groove, so margins of -5px let it overhang above and below: 5 +
// 6 + 5 = 16. The extern declaration in the header gives this constant external linkage; without
// that include it would be private to this unit.
const char *const kSliderSheet =
    "QSlider::groove:horizontal{height:6px;left:0px;right:0px;border:0px;border-radius:3px;"
    "background:rgba(255,196,123,1);}"
    "QSlider::handle:horizontal{width:16px;height:16px;margin-top:-5px;margin-bottom:-5px;margin-left:0px;"
    "margin-right:0px;border-image:url(:/images/DKS/slider.png);}"
    "QSlider::sub-page:horizontal{border-radius:3px;background:rgba(255,143,31,1);}";

QToolButton *questionButton(QWidget *parent, const char *name)
{
    QToolButton *button = make<QToolButton>(parent, name);
    button->setFixedSize(16, 16);
    button->setStyleSheet(QStringLiteral("QToolButton{border-image:url(:/images/publicIco/question.png);}"));
    return button;
}

SliderRow addSliderRow(QWidget *parent, QVBoxLayout *into, const SliderRowNames &names, int value)
{
    SliderRow row;
    row.block = frame(parent, names.block);
    auto *blockLayout = makeLayout<QVBoxLayout>(row.block, 0);
    QFrame *captionLine = frame(row.block, names.captionLine);
    captionLine->setMaximumHeight(20);
    auto *captionLayout = makeLayout<QHBoxLayout>(captionLine, 6);
    row.caption = make<QLabel>(captionLine, names.caption);
    captionLayout->addWidget(row.caption);
    captionLayout->addItem(horizontalSpacer(115));
    blockLayout->addWidget(captionLine);

    QFrame *sliderLine = frame(row.block, names.sliderLine);
    sliderLine->setMinimumHeight(30);
    row.layout = makeLayout<QHBoxLayout>(sliderLine, 9);
    QFrame *sliderFrame = frame(sliderLine, names.sliderFrame);
    sliderFrame->setMinimumHeight(25);
    auto *sliderLayout = makeLayout<QHBoxLayout>(sliderFrame, 6, 10, 0, 0, 0);
    row.slider = make<MySlider>(sliderFrame, names.slider);
    row.slider->setOrientation(Qt::Horizontal);
    // Set before the row is returned, so slots the caller connects afterwards do not hear of this
    // first value.
    row.slider->setValue(value);
    sliderLayout->addWidget(row.slider);
    row.layout->addWidget(sliderFrame);
    row.placeholder = make<QWidget>(sliderLine, names.placeholder);
    row.placeholder->setMinimumWidth(135);
    // The empty layout lets an entry be added later, while the minimum width already holds its
    // place.
    makeLayout<QHBoxLayout>(row.placeholder, 0);
    row.layout->addWidget(row.placeholder);
    // Without a unit name row.unit stays null, so callers must test it before use.
    if (names.unit) {
        row.unit = make<QLabel>(sliderLine, names.unit);
        row.unit->setMinimumWidth(72);
        row.unit->setMaximumWidth(60);
        row.unit->setAlignment(Qt::AlignCenter);
        row.layout->addWidget(row.unit);
    }
    blockLayout->addWidget(sliderLine);
    into->addWidget(row.block);
    return row;
}

} // namespace triggerform
