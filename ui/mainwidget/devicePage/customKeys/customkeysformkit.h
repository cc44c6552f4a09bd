#pragma once

// Small builders for the key-assignment forms, which are built in code with the object names other code
// and the style sheets look them up by.

#include "ui/widgets/formbuilders.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

namespace customkeysform {

using formbuilders::horizontalSpacer;
using formbuilders::make;
using formbuilders::makeLayout;
using formbuilders::verticalSpacer;

// Panels draw no frame of their own: the style sheets give the borders that belong to the design.
inline QFrame *makePanel(QWidget *parent, const char *name)
{
    QFrame *frame = make<QFrame>(parent, name);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// A panel holding one centred heading label, added to the page's column.
inline QLabel *addHeadingPanel(QWidget *page, QBoxLayout *column, const char *panelName, const char *labelName)
{
    QFrame *panel = makePanel(page, panelName);
    auto *label = make<QLabel>(panel, labelName);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(30);
    makeLayout<QVBoxLayout>(panel, 9)->addWidget(label);
    column->addWidget(panel);
    return label;
}

// The panel showing the caption of the key being edited.
inline QLabel *addKeyCaptionPanel(QWidget *page, QBoxLayout *column, int maximumWidth)
{
    QFrame *panel = makePanel(page, "frame_12");
    auto *label = make<QLabel>(panel, "label_KeyChar");
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(30);
    label->setMaximumSize(maximumWidth, 30);
    makeLayout<QHBoxLayout>(panel, 6)->addWidget(label);
    column->addWidget(panel);
    return label;
}

// A panel of centred push buttons of one size, added to the page's column.
inline void addButtonRow(QWidget *page, QBoxLayout *column, int spacing, const QMargins &margins,
                         std::initializer_list<std::pair<QPushButton **, const char *>> buttons, const QSize &size)
{
    QFrame *panel = makePanel(page, "frame");
    auto *row = makeLayout<QHBoxLayout>(panel, spacing, margins.left(), margins.top(), margins.right(),
                                        margins.bottom());
    row->addItem(horizontalSpacer());
    for (const auto &entry : buttons) {
        *entry.first = make<QPushButton>(panel, entry.second);
        (*entry.first)->setFixedSize(size);
        row->addWidget(*entry.first);
    }
    row->addItem(horizontalSpacer());
    column->addWidget(panel);
}

} // namespace customkeysform
