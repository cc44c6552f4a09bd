#include "update/dupdateappinfromdiaform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFrame *panel(QWidget *parent, const char *name)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

template <typename L>
L *layout(QWidget *owner, int spacing, int left, int top, int right, int bottom)
{
    auto *box = new L(owner);
    box->setSpacing(spacing);
    box->setContentsMargins(left, top, right, bottom);
    return box;
}

QSpacerItem *hSpace(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem *vSpace()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QLabel *versionLabel(QWidget *parent, const char *name)
{
    auto *label = named(new QLabel(parent), name);
    label->setMinimumWidth(80);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The old version, an arrow picture and the new version, centred in a row.
QFrame *versionRow(QWidget *parent, const char *rowName, const char *arrowName, QLabel **oldLabel,
                   const char *oldName, QFrame **arrow, QLabel **newLabel, const char *newName)
{
    QFrame *row = panel(parent, rowName);
    auto *box = layout<QHBoxLayout>(row, 20, 0, 0, 0, 0);
    box->addItem(hSpace(40));
    *oldLabel = versionLabel(row, oldName);
    box->addWidget(*oldLabel);
    *arrow = panel(row, arrowName);
    (*arrow)->setFixedSize(30, 25);
    (*arrow)->setStyleSheet(QStringLiteral("QFrame{border-image: url(:/images/publicIco/toSel.png);}"));
    box->addWidget(*arrow);
    *newLabel = versionLabel(row, newName);
    box->addWidget(*newLabel);
    box->addItem(hSpace(40));
    return row;
}

} // namespace

void DUpdateAppInfromDiaForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("DUpdateAppInfromDia"));
    dialog->resize(600, 250);
    auto *outer = layout<QVBoxLayout>(dialog, 0, 0, 0, 0, 0);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    frame_5 = panel(dialog, "frame_5");
    outer->addWidget(frame_5);
    auto *column = layout<QVBoxLayout>(frame_5, 0, 0, 0, 0, 0);
    buildTitle();
    column->addWidget(frame_Title);

    frame_Bottom = panel(frame_5, "frame_Bottom");
    column->addWidget(frame_Bottom);
    auto *bottom = layout<QHBoxLayout>(frame_Bottom, 6, 0, 9, 0, 9);
    stackedWidget = named(new QStackedWidget(frame_Bottom), "stackedWidget");
    bottom->addWidget(stackedWidget);
    buildOfferPage();
    buildInstallerPage();
    buildPackagePage();
    buildEndPage();
    stackedWidget->setCurrentIndex(0);

    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void DUpdateAppInfromDiaForm::buildTitle()
{
    frame_Title = panel(frame_5, "frame_Title");
    frame_Title->setFixedHeight(45);
    auto *row = layout<QHBoxLayout>(frame_Title, 6, 35, 6, 12, 6);
    row->addItem(hSpace(40));
    frame_LogoSet = panel(frame_Title, "frame_LogoSet");
    frame_LogoSet->setFixedSize(20, 20);
    row->addWidget(frame_LogoSet);
    label_Title = named(new QLabel(frame_Title), "label_Title");
    row->addWidget(label_Title);
    row->addItem(hSpace(40));
    pushButton_Close = named(new QPushButton(frame_Title), "pushButton_Close");
    pushButton_Close->setFixedSize(20, 20);
    pushButton_Close->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}"
                       "QPushButton:hover,QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
    row->addWidget(pushButton_Close);
}

void DUpdateAppInfromDiaForm::buildOfferPage()
{
    page_IntoUpdate = named(new QWidget(stackedWidget), "page_IntoUpdate");
    layout<QVBoxLayout>(page_IntoUpdate, 0, 0, 0, 0, 0)->addWidget(frame_2 = panel(page_IntoUpdate, "frame_2"));
    auto *column = layout<QVBoxLayout>(frame_2, 0, 0, 0, 0, 0);
    frame_3 = panel(frame_2, "frame_3");
    frame_3->setMinimumHeight(80);
    label = named(new QLabel(frame_3), "label");
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout<QHBoxLayout>(frame_3, 0, 10, 0, 10, 0)->addWidget(label);
    column->addWidget(frame_3);

    frame_4 = panel(frame_2, "frame_4");
    frame_4->setFixedHeight(50);
    auto *row = layout<QHBoxLayout>(frame_4, 10, -1, -1, 15, 2);
    row->addItem(hSpace(275));
    checkBox_SkipCurrentVersion = named(new QCheckBox(frame_4), "checkBox_SkipCurrentVersion");
    checkBox_SkipCurrentVersion->setMinimumWidth(200);
    row->addWidget(checkBox_SkipCurrentVersion);
    pushButton_UpdateNow = named(new QPushButton(frame_4), "pushButton_UpdateNow");
    pushButton_UpdateNow->setMinimumSize(180, 30);
    row->addWidget(pushButton_UpdateNow);
    column->addWidget(frame_4);
    stackedWidget->addWidget(page_IntoUpdate);
}

void DUpdateAppInfromDiaForm::buildInstallerPage()
{
    page_DownloadRuning = named(new QWidget(stackedWidget), "page_DownloadRuning");
    auto *column = layout<QVBoxLayout>(page_DownloadRuning, 8, -1, 6, -1, 9);
    column->addItem(vSpace());
    frame_7 = panel(page_DownloadRuning, "frame_7");
    auto *captionRow = layout<QHBoxLayout>(frame_7, 6, 7, 0, 0, 0);
    label_3 = named(new QLabel(frame_7), "label_3");
    label_3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    captionRow->addWidget(label_3);
    captionRow->addItem(hSpace(417));
    column->addWidget(frame_7);

    frame_6 = panel(page_DownloadRuning, "frame_6");
    auto *barRow = layout<QHBoxLayout>(frame_6, 6, -1, 3, 3, -1);
    progressBar = named(new QProgressBar(frame_6), "progressBar");
    progressBar->setFixedHeight(20);
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setTextVisible(false);
    barRow->addWidget(progressBar);
    label_ProgressNum = named(new QLabel(frame_6), "label_ProgressNum");
    label_ProgressNum->setFixedWidth(50);
    barRow->addWidget(label_ProgressNum);
    column->addWidget(frame_6);

    column->addWidget(versionRow(page_DownloadRuning, "frame_8", "frame_9", &label_OldVer, "label_OldVer",
                                 &frame_9, &label_NewVer, "label_NewVer"));
    frame_8 = qobject_cast<QFrame *>(frame_9->parentWidget());
    column->addItem(vSpace());
    stackedWidget->addWidget(page_DownloadRuning);
}

void DUpdateAppInfromDiaForm::buildPackagePage()
{
    page_DownloadFileProgress = named(new QWidget(stackedWidget), "page_DownloadFileProgress");
    auto *column = layout<QVBoxLayout>(page_DownloadFileProgress, 9, -1, 0, -1, -1);
    column->addItem(vSpace());
    label_Loading = named(new QLabel(page_DownloadFileProgress), "label_Loading");
    label_Loading->setMinimumHeight(55);
    label_Loading->setAlignment(Qt::AlignCenter);
    column->addWidget(label_Loading);
    column->addWidget(versionRow(page_DownloadFileProgress, "frame_10", "frame_11", &label_OldVer_2,
                                 "label_OldVer_2", &frame_11, &label_NewVer_2, "label_NewVer_2"));
    frame_10 = qobject_cast<QFrame *>(frame_11->parentWidget());
    column->addItem(vSpace());
    stackedWidget->addWidget(page_DownloadFileProgress);
}

void DUpdateAppInfromDiaForm::buildEndPage()
{
    page_DownloadOver = named(new QWidget(stackedWidget), "page_DownloadOver");
    auto *row = layout<QHBoxLayout>(page_DownloadOver, 6, 11, 11, 11, 11);
    label_2 = named(new QLabel(page_DownloadOver), "label_2");
    label_2->setFixedSize(128, 128);
    label_2->setAlignment(Qt::AlignCenter);
    label_2->setStyleSheet(QStringLiteral("QLabel{border-image: url(:/images/ftpDownloadOK.png);}"));
    row->addWidget(label_2);
    stackedWidget->addWidget(page_DownloadOver);
}

void DUpdateAppInfromDiaForm::retranslateUi(QDialog *dialog)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("DUpdateAppInfromDia", text); };
    dialog->setWindowTitle(tr("DUpdateAppInfromDia"));
    label_Title->setText(tr("Software upgrade"));
    label->setText(tr("Found a new version of APP, Will it be updated?"));
    checkBox_SkipCurrentVersion->setText(tr("Skip current version"));
    pushButton_UpdateNow->setText(tr("Update Now"));
    label_3->setText(tr("Download progress:"));
    label_ProgressNum->setText(tr("100%"));
    label_OldVer->setText(tr("V1.00.00"));
    label_OldVer_2->setText(tr("V1.00.00"));
    label_NewVer->setText(tr("V1.00.11"));
    label_NewVer_2->setText(tr("V1.00.11"));
    label_Loading->setText(tr("Loading..."));
}
