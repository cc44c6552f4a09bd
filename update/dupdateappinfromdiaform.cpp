/*
 * Builds the widget tree of the update dialog by hand: a title bar above a stacked widget with
 * pages for the offer, the installer download, the package download and the end. setupUi creates
 * the frames from the outside in, since each builder uses a parent made before it, then sets the
 * texts and connects the slots by name. The object names matter beyond this code: the dialog's
 * slots and some of its style sheets are matched by them.
 */
#include "update/dupdateappinfromdiaform.h"

#include "ui/widgets/dwindowheading.h"
#include "ui/widgets/formbuilders.h"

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

using formbuilders::horizontalSpacer;
using formbuilders::make;
using formbuilders::makePanel;
using formbuilders::makeLayout;
using formbuilders::verticalSpacer;

// The minimum width keeps short version texts from making the two sides of the arrow uneven.
QLabel *versionLabel(QWidget *parent, const char *name)
{
    auto *label = make<QLabel>(parent, name);
    label->setMinimumWidth(80);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The old version, an arrow picture and the new version, centred in a row.
QFrame *versionRow(QWidget *parent, const char *rowName, const char *arrowName, QLabel **oldLabel,
                   const char *oldName, QFrame **arrow, QLabel **newLabel, const char *newName)
{
    // The row is returned, while the labels and the arrow go back through the pointers, so the
    // form can keep them as members and fill in the versions later. None of the pointers may be
    // null.
    QFrame *row = makePanel(parent, rowName);
    auto *box = makeLayout<QHBoxLayout>(row, 20, 0, 0, 0, 0);
    // The same spacer stands at both ends, which keeps the three widgets in the middle.
    box->addItem(horizontalSpacer(40));
    *oldLabel = versionLabel(row, oldName);
    box->addWidget(*oldLabel);
    *arrow = makePanel(row, arrowName);
    (*arrow)->setFixedSize(30, 25);
    (*arrow)->setStyleSheet(QStringLiteral("QFrame{border-image: url(:/images/publicIco/toSel.png);}"));
    box->addWidget(*arrow);
    *newLabel = versionLabel(row, newName);
    box->addWidget(*newLabel);
    box->addItem(horizontalSpacer(40));
    return row;
}

} // namespace

// Must run once, before anything else uses the form's members; they are assigned only here and in
// the builders it calls.
void DUpdateAppInfromDiaForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("DUpdateAppInfromDia"));
    dialog->resize(600, 250);
    auto *outer = makeLayout<QVBoxLayout>(dialog, 0, 0, 0, 0, 0);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    frame_5 = makePanel(dialog, "frame_5");
    outer->addWidget(frame_5);
    auto *column = makeLayout<QVBoxLayout>(frame_5, 0, 0, 0, 0, 0);
    // Needs frame_5 as the parent and assigns frame_Title, so it stands between the creation of
    // the one and the adding of the other.
    buildTitle();
    column->addWidget(frame_Title);

    frame_Bottom = makePanel(frame_5, "frame_Bottom");
    column->addWidget(frame_Bottom);
    auto *bottom = makeLayout<QHBoxLayout>(frame_Bottom, 6, 0, 9, 0, 9);
    stackedWidget = make<QStackedWidget>(frame_Bottom, "stackedWidget");
    bottom->addWidget(stackedWidget);
    // Each builder appends its page to stackedWidget, so the order of the calls gives the indexes:
    // offer 0, installer 1, package 2, end 3. The dialog switches by widget pointer, so only the
    // index set below depends on it.
    buildOfferPage();
    buildInstallerPage();
    buildPackagePage();
    buildEndPage();
    stackedWidget->setCurrentIndex(0);

    // Writes to labels on several pages, so all pages have to exist by now.
    retranslateUi(dialog);
    // Looks for slots named on_<object name>_<signal>, so the button "pushButton_Close" reaches
    // on_pushButton_Close_clicked. It finds only children that already exist and have their names.
    // Renaming a widget or a slot alone breaks the connection without a compile error.
    QMetaObject::connectSlotsByName(dialog);
}

// Equal spacers on both sides hold logo and title together in the middle and push the close button
// to the right edge.
void DUpdateAppInfromDiaForm::buildTitle()
{
    frame_Title = makePanel(frame_5, "frame_Title");
    frame_Title->setFixedHeight(45);
    auto *row = makeLayout<QHBoxLayout>(frame_Title, 6, 35, 6, 12, 6);
    row->addItem(horizontalSpacer(40));
    frame_LogoSet = makePanel(frame_Title, "frame_LogoSet");
    frame_LogoSet->setFixedSize(20, 20);
    row->addWidget(frame_LogoSet);
    label_Title = make<QLabel>(frame_Title, "label_Title");
    row->addWidget(label_Title);
    row->addItem(horizontalSpacer(40));
    pushButton_Close = make<QPushButton>(frame_Title, "pushButton_Close");
    pushButton_Close->setFixedSize(20, 20);
    // The button has no text; its picture is the border image, and hovering and pressing share the
    // second one.
    pushButton_Close->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}"
                       "QPushButton:hover,QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
    row->addWidget(pushButton_Close);
}

void DUpdateAppInfromDiaForm::buildOfferPage()
{
    page_IntoUpdate = make<QWidget>(stackedWidget, "page_IntoUpdate");
    // The assignment inside the call gives the page its only child, and frame_2 is then the parent
    // for everything below.
    makeLayout<QVBoxLayout>(page_IntoUpdate, 0, 0, 0, 0, 0)->addWidget(frame_2 = makePanel(page_IntoUpdate, "frame_2"));
    auto *column = makeLayout<QVBoxLayout>(frame_2, 0, 0, 0, 0, 0);
    frame_3 = makePanel(frame_2, "frame_3");
    frame_3->setMinimumHeight(80);
    label = make<QLabel>(frame_3, "label");
    label->setAlignment(Qt::AlignCenter);
    // Translations of the question differ in length; wrapping lets a long one take a second line
    // in a dialog of fixed width.
    label->setWordWrap(true);
    makeLayout<QHBoxLayout>(frame_3, 0, 10, 0, 10, 0)->addWidget(label);
    column->addWidget(frame_3);

    frame_4 = makePanel(frame_2, "frame_4");
    frame_4->setFixedHeight(50);
    auto *row = makeLayout<QHBoxLayout>(frame_4, 10, -1, -1, 15, 2);
    // Asks for more than there is: in a dialog 600 wide, the minimum widths of 240 and 180 leave
    // at most 180 for this spacer and the gaps. It shrinks and keeps the two controls at the
    // right.
    row->addItem(horizontalSpacer(275));
    checkBox_SkipCurrentVersion = make<QCheckBox>(frame_4, "checkBox_SkipCurrentVersion");
    checkBox_SkipCurrentVersion->setMinimumWidth(240);
    // Its caption is never squeezed ("Diese Version überspringen"): the spacer before it gives way instead.
    checkBox_SkipCurrentVersion->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    row->addWidget(checkBox_SkipCurrentVersion);
    pushButton_UpdateNow = make<QPushButton>(frame_4, "pushButton_UpdateNow");
    pushButton_UpdateNow->setMinimumSize(180, 30);
    row->addWidget(pushButton_UpdateNow);
    column->addWidget(frame_4);
    stackedWidget->addWidget(page_IntoUpdate);
}

// The page for mode 1, the one with a percentage. Spacers above and below keep its three rows in
// the middle of the height.
void DUpdateAppInfromDiaForm::buildInstallerPage()
{
    page_DownloadRuning = make<QWidget>(stackedWidget, "page_DownloadRuning");
    auto *column = makeLayout<QVBoxLayout>(page_DownloadRuning, 8, -1, 6, -1, 9);
    column->addItem(verticalSpacer());
    frame_7 = makePanel(page_DownloadRuning, "frame_7");
    auto *captionRow = makeLayout<QHBoxLayout>(frame_7, 6, 7, 0, 0, 0);
    label_3 = make<QLabel>(frame_7, "label_3");
    label_3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    captionRow->addWidget(label_3);
    captionRow->addItem(horizontalSpacer(417));
    column->addWidget(frame_7);

    frame_6 = makePanel(page_DownloadRuning, "frame_6");
    auto *barRow = makeLayout<QHBoxLayout>(frame_6, 6, -1, 3, 3, -1);
    // The range stays at Qt's default of 0 to 100, so a percentage can be set as the value
    // directly.
    progressBar = make<QProgressBar>(frame_6, "progressBar");
    progressBar->setFixedHeight(20);
    progressBar->setAlignment(Qt::AlignCenter);
    // The percentage stands in the label beside the bar instead.
    progressBar->setTextVisible(false);
    barRow->addWidget(progressBar);
    label_ProgressNum = make<QLabel>(frame_6, "label_ProgressNum");
    // A fixed width keeps the bar from changing its length as the text grows from "0%" to "100%".
    label_ProgressNum->setFixedWidth(50);
    barRow->addWidget(label_ProgressNum);
    column->addWidget(frame_6);

    column->addWidget(versionRow(page_DownloadRuning, "frame_8", "frame_9", &label_OldVer, "label_OldVer",
                                 &frame_9, &label_NewVer, "label_NewVer"));
    // versionRow's result went straight into the layout, so the row is found again as the parent
    // of its arrow.
    frame_8 = qobject_cast<QFrame *>(frame_9->parentWidget());
    column->addItem(verticalSpacer());
    stackedWidget->addWidget(page_DownloadRuning);
}

// The page for package mode, which shows no percentage: label_Loading holds the running picture
// and, after a failure, the message.
void DUpdateAppInfromDiaForm::buildPackagePage()
{
    page_DownloadFileProgress = make<QWidget>(stackedWidget, "page_DownloadFileProgress");
    auto *column = makeLayout<QVBoxLayout>(page_DownloadFileProgress, 9, -1, 0, -1, -1);
    column->addItem(verticalSpacer());
    label_Loading = make<QLabel>(page_DownloadFileProgress, "label_Loading");
    label_Loading->setMinimumHeight(55);
    label_Loading->setAlignment(Qt::AlignCenter);
    column->addWidget(label_Loading);
    column->addWidget(versionRow(page_DownloadFileProgress, "frame_10", "frame_11", &label_OldVer_2,
                                 "label_OldVer_2", &frame_11, &label_NewVer_2, "label_NewVer_2"));
    frame_10 = qobject_cast<QFrame *>(frame_11->parentWidget());
    column->addItem(verticalSpacer());
    stackedWidget->addWidget(page_DownloadFileProgress);
}

// Has no button of its own; askToInstall shows its question over this page.
void DUpdateAppInfromDiaForm::buildEndPage()
{
    page_DownloadOver = make<QWidget>(stackedWidget, "page_DownloadOver");
    auto *row = makeLayout<QHBoxLayout>(page_DownloadOver, 6, 11, 11, 11, 11);
    label_2 = make<QLabel>(page_DownloadOver, "label_2");
    label_2->setFixedSize(128, 128);
    label_2->setAlignment(Qt::AlignCenter);
    // A border image is stretched to the label, so the picture fills the fixed 128 by 128 whatever
    // its own size.
    label_2->setStyleSheet(QStringLiteral("QLabel{border-image: url(:/images/ftpDownloadOK.png);}"));
    row->addWidget(label_2);
    stackedWidget->addWidget(page_DownloadOver);
}

// Sets the first texts. The dialog's constructor then writes the title, the captions and the
// percentage again, so a changed wording has to be changed there as well.
void DUpdateAppInfromDiaForm::retranslateUi(QDialog *dialog)
{
    DWindowHeading::set(dialog, label_Title, tr("Software upgrade"));
    label->setText(tr("Found a new version of APP, Will it be updated?"));
    checkBox_SkipCurrentVersion->setText(tr("Skip current version"));
    pushButton_UpdateNow->setText(tr("Update Now"));
    label_3->setText(tr("Download progress:"));
    label_ProgressNum->setText(tr("100%"));
    // The version texts set here are replaced before their page is shown:
    // on_pushButton_UpdateNow_clicked writes the running and the new version for the chosen mode.
    label_OldVer->setText(tr("V1.00.00"));
    label_OldVer_2->setText(tr("V1.00.00"));
    label_NewVer->setText(tr("V1.00.11"));
    label_NewVer_2->setText(tr("V1.00.11"));
    // Gives way to the movie the dialog sets after setupUi. Running this method again later would
    // put the text back and drop the movie from the label.
    label_Loading->setText(tr("Loading..."));
}
