#pragma once

#include <QCoreApplication>

class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QWidget;

// The widget tree of the application update dialog, built in code: a title bar, then four pages (the
// offer, the installer's progress, the package download, the end). Other code finds the widgets by these
// member and object names.
class DUpdateAppInfromDiaForm
{
    // The form's texts belong to the page it builds, as a designer form's do.
    Q_DECLARE_TR_FUNCTIONS(DUpdateAppInfromDia)

public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QFrame *frame_5 = nullptr;
    QFrame *frame_Title = nullptr;
    QFrame *frame_LogoSet = nullptr;
    QLabel *label_Title = nullptr;
    QPushButton *pushButton_Close = nullptr;
    QFrame *frame_Bottom = nullptr;
    QStackedWidget *stackedWidget = nullptr;

    QWidget *page_IntoUpdate = nullptr;
    QFrame *frame_2 = nullptr;
    QFrame *frame_3 = nullptr;
    QLabel *label = nullptr;
    QFrame *frame_4 = nullptr;
    QCheckBox *checkBox_SkipCurrentVersion = nullptr;
    QPushButton *pushButton_UpdateNow = nullptr;

    QWidget *page_DownloadRuning = nullptr;
    QFrame *frame_7 = nullptr;
    QLabel *label_3 = nullptr;
    QFrame *frame_6 = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *label_ProgressNum = nullptr;
    QFrame *frame_8 = nullptr;
    QLabel *label_OldVer = nullptr;
    QFrame *frame_9 = nullptr;
    QLabel *label_NewVer = nullptr;

    QWidget *page_DownloadFileProgress = nullptr;
    QLabel *label_Loading = nullptr;
    QFrame *frame_10 = nullptr;
    QLabel *label_OldVer_2 = nullptr;
    QFrame *frame_11 = nullptr;
    QLabel *label_NewVer_2 = nullptr;

    QWidget *page_DownloadOver = nullptr;
    QLabel *label_2 = nullptr;

private:
    void buildTitle();
    void buildOfferPage();
    void buildInstallerPage();
    void buildPackagePage();
    void buildEndPage();
};
