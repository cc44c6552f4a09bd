#pragma once

// Builders shared by the parts of the trigger page's form.

#include "ui/widgets/formbuilders.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

class MySlider;
class QLabel;
class QToolButton;

namespace triggerform {

// Layout frames draw nothing of their own: the style sheets give the borders that belong to the design.
inline QFrame *frame(QWidget *parent, const char *name)
{
    QFrame *f = formbuilders::make<QFrame>(parent, name);
    f->setFrameShape(QFrame::NoFrame);
    f->setLineWidth(0);
    return f;
}

// The object names of one slider row: caption line, then slider with its entry placeholder and unit label.
struct SliderRowNames
{
    const char *block;       // the row's frame
    const char *captionLine; // frame of the caption
    const char *caption;     // the caption label
    const char *sliderLine;  // frame of slider, placeholder and unit label
    const char *sliderFrame; // frame around the slider
    const char *slider;
    const char *placeholder;
    const char *unit; // null: the row has no unit label
};

struct SliderRow
{
    QFrame *block = nullptr;
    QLabel *caption = nullptr;
    QHBoxLayout *layout = nullptr;
    MySlider *slider = nullptr;
    QWidget *placeholder = nullptr;
    QLabel *unit = nullptr;
};

SliderRow addSliderRow(QWidget *parent, QVBoxLayout *into, const SliderRowNames &names, int value);

// A 16 x 16 help button drawn with the question mark.
QToolButton *questionButton(QWidget *parent, const char *name);

// The slider rules of the design-time sheets.
extern const char *const kSliderSheet;

} // namespace triggerform
