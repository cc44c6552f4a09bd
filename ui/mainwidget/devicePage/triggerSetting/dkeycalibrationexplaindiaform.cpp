/*
 * Builds the explanation panel as a stack of five pages, each a frame with a column of labels.
 * addPage() makes the page and hands back the frame's layout, which addLabel() then fills.
 * setupUi() finishes by writing placeholder texts through retranslateUi(), so the real explanation
 * has to be set afterwards, and calling retranslateUi() again would overwrite it.
 */
#include "ui/mainwidget/devicePage/triggerSetting/dkeycalibrationexplaindiaform.h"

#include "ui/widgets/formbuilders.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace formbuilders;

namespace {
// Word wrap lets a long translation grow downwards instead of widening the pop-up.
QLabel *addLabel(QFrame *frame, QVBoxLayout *layout, const char *name, Qt::Alignment alignment)
{
    QLabel *label = make<QLabel>(frame, name);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    layout->addWidget(label);
    return label;
}

// A page holding one framed column; `frameName`'s layout receives the page's labels.
QVBoxLayout *addPage(QStackedWidget *stack, QWidget **page, QFrame **frame, const char *pageName,
                     const char *frameName, int frameSpacing)
{
    *page = make<QWidget>(nullptr, pageName);
    // A frame spacing of 3 also serves as the mark of page_1, which gets 0 here; the other four
    // pages pass 6 and get 6.
    auto *pageLayout = makeLayout<QVBoxLayout>(*page, frameSpacing == 3 ? 0 : 6);
    *frame = make<QFrame>(*page, frameName);
    (*frame)->setFrameShape(QFrame::StyledPanel);
    (*frame)->setFrameShadow(QFrame::Raised);
    pageLayout->addWidget(*frame);
    // The page was made without a parent; the stack takes ownership here. The order of the
    // addPage() calls fixes the indexes, from page_1 at 0 to page_5 at 4.
    stack->addWidget(*page);
    return makeLayout<QVBoxLayout>(*frame, frameSpacing);
}
} // namespace

void DKeyCalibrationExplainDiaForm::setupUi(QWidget *panel)
{
    // A name the caller has already given is kept.
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("DKeyCalibrationExplainDia"));
    verticalLayout = makeLayout<QVBoxLayout>(panel, 3, 5, 5, 5, 5);
    stackedWidget = make<QStackedWidget>(panel, "stackedWidget");
    verticalLayout->addWidget(stackedWidget);

    QFrame *column = nullptr;
    // Only this page's frame is kept in a member; the others use the local column pointer.
    QVBoxLayout *lines = addPage(stackedWidget, &page_1, &frame, "page_1", "frame", 3);
    frame->setStyleSheet(QStringLiteral("QFrame#frame{border-radius:6px;border:0px;}"));
    label_1 = addLabel(frame, lines, "label_1", Qt::AlignLeading | Qt::AlignVCenter);
    label_2 = addLabel(frame, lines, "label_2", Qt::AlignLeading | Qt::AlignVCenter);
    label_3 = addLabel(frame, lines, "label_3", Qt::AlignLeading | Qt::AlignVCenter);
    label_4 = addLabel(frame, lines, "label_4", Qt::AlignLeading | Qt::AlignVCenter);
    label_5 = addLabel(frame, lines, "label_5", Qt::AlignLeading | Qt::AlignVCenter);
    lines = addPage(stackedWidget, &page_2, &column, "page_2", "frame_2", 6);
    label_6 = addLabel(column, lines, "label_6", Qt::AlignCenter);
    lines = addPage(stackedWidget, &page_3, &column, "page_3", "frame_3", 6);
    label_7 = addLabel(column, lines, "label_7", Qt::AlignCenter);
    lines = addPage(stackedWidget, &page_4, &column, "page_4", "frame_4", 6);
    label_8 = addLabel(column, lines, "label_8", Qt::AlignLeading | Qt::AlignVCenter);
    lines = addPage(stackedWidget, &page_5, &column, "page_5", "frame_5", 6);
    label_9 = addLabel(column, lines, "label_9", Qt::AlignLeading | Qt::AlignVCenter);

    retranslateUi(panel);
    // Index 4 is page_5, which stays in front if the panel chooses no other page.
    stackedWidget->setCurrentIndex(4);
    // Finds widgets by object name, so it has to follow their creation.
    QMetaObject::connectSlotsByName(panel);
}

void DKeyCalibrationExplainDiaForm::retranslateUi(QWidget *panel)
{
    panel->setWindowTitle(tr("DKeyCalibrationExplainDia"));
    label_1->setText(tr("1.Explain"));
    label_2->setText(tr("2.Explain"));
    label_3->setText(tr("3.Explain"));
    label_4->setText(tr("4.Explain"));
    label_5->setText(tr("5.Explain"));
    for (QLabel *label : {label_6, label_7, label_8, label_9})
        label->setText(tr("Explain"));
}
