#pragma once

// Small builders for forms made in code with the object names other code and the style sheets look
// them up by.

#include <QFrame>
#include <QMargins>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QWidget>

namespace formbuilders {

template <typename T>
T *make(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// -1 keeps the style's margin on that side.
template <typename Layout>
Layout *makeLayout(QWidget *owner, int spacing, int left = 0, int top = 0, int right = 0, int bottom = 0)
{
    auto *layout = new Layout(owner);
    layout->setSpacing(spacing);
    const QMargins style = layout->contentsMargins();
    layout->setContentsMargins(left < 0 ? style.left() : left, top < 0 ? style.top() : top,
                               right < 0 ? style.right() : right, bottom < 0 ? style.bottom() : bottom);
    return layout;
}

// A designer form's default frame: a styled panel, raised.
inline QFrame *makePanel(QWidget *parent, const char *name)
{
    QFrame *frame = make<QFrame>(parent, name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

inline QSpacerItem *horizontalSpacer(int width = 40)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

inline QSpacerItem *verticalSpacer(int height = 40)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace formbuilders
