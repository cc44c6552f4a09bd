#pragma once

#include "ui/mainwidget/firmware/dfirmwaresource.h"
#include "ui/mainwidget/firmware/updatefirmwareinfoitem.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>

class CbNotice;
class DDeviceKeyboardLink;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TextMoveWidget;
class UpdateFirmwareInfoItem;

// The firmware update dialog: one row per keyboard that needs an upgrade; a row's Update button starts
// that keyboard's upgrade (one at a time) and the main window passes progress and result back here.
class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT
public:
    // The narrowest the dialog is; it grows to its rows' width and height, as far as the window allows.
    static constexpr int kWidth = 790;
    static constexpr int kHeight = 550;
    static constexpr int kMinimumWidth = 480;
    static constexpr int kMinimumHeight = 200;

    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    void setDeviceList(const QList<FirmwareCandidate> &devices, const QMap<QString, DDeviceKeyboardLink *> &links);
    // How rows find a keyboard's new link after the one they were given went away, and whether a link of a
    // model is being made (a row's keyboard just back, which a press waits for).
    void setLinkFinder(const UpdateFirmwareInfoItem::LinkFinder &finder,
                       const UpdateFirmwareInfoItem::LinkBeingMade &beingMade = {});
    // How rows have their keyboard's image read and checked before the keyboard leaves its normal mode.
    void setImageCheck(const UpdateFirmwareInfoItem::ImageCheck &check);
    // The keyboards the check could not offer an image to because the update server failed, each with why;
    // shown below the rows (hidden when empty).
    void setLeftOut(const QString &text);
    // One row above the trailing spacer; setDeviceList adds one for each keyboard with an open link.
    UpdateFirmwareInfoItem *addRow(const FirmwareCandidate &device, DDeviceKeyboardLink *link, const QString &serial);
    void emitUpgradeProgress(int total, int done);
    void emitUpgradeFirmwareSuc();
    void emitUpgradeFirmwareFailed();
    // A failure because the keyboard went away or stopped answering: the toast says so and how to go on.
    void emitUpgradeKeyboardLost();
    // The upgrade did not start (no checked image): the row is ready again, without a toast.
    void emitUpgradeNotStarted();

    QList<UpdateFirmwareInfoItem *> rows() const { return m_itemList; }
    // Whole percent of done over total; -1 when there is no total to divide by.
    static int percentOf(int total, int done);

protected:
    // Shown, the dialog takes the keyboard focus, so Escape reaches it as it does every other editor.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Escape and the window system's close act as the close button, so the opener always hears of it.
    void reject() override;

signals:
    void sigUpdateFirmwareWindowClose();
    // `reached`: as the row's sigStartUpgradeing() tells.
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName, int hidUsbOrDongle,
                            bool reached);
    void sigUpgradeProgress(int ProgressNum);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();
    // A row's image was refused before anything went to its keyboard; the row shows the failure already.
    void sigUpgradeImageRefused();

private slots:
    void onImageCheckStarted();
    void onStartUpgradeing(bool reached);
    void onImageRefused();
    void onUpgradeProgress(int ProgressNum);
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void on_pushButton_Close_clicked();

private:
    static constexpr int kTitleHeight = 45;
    static constexpr int kTipHeight = 40;
    static constexpr int kBodySpacing = 6 + 5; // between the list and the warning line, and below it
    static constexpr int kFrameWidth = 2;
    static constexpr int kScrollBarWidth = 3;
    static constexpr int kRoomMargin = 40;
    static constexpr int kLeftOutMargin = 12;

    void buildForm();
    void applyTheme();
    void clearDeviceRows();
    // Gives every row the widest of each column and sizes the dialog to the rows.
    void fitToRows();
    QSize availableRoom() const;
    void showToast(const QString &text);

    QVBoxLayout *m_pItemLayout = nullptr;
    UpdateFirmwareInfoItem *m_pCurrentItem = nullptr;
    QList<UpdateFirmwareInfoItem *> m_itemList;
    CbNotice *m_pNotice = nullptr;
    int m_maxProgress = -1;
    bool m_keyboardLost = false;
    bool m_notStarted = false;
    UpdateFirmwareInfoItem::LinkFinder m_findLink;
    UpdateFirmwareInfoItem::LinkBeingMade m_linkBeingMade;
    UpdateFirmwareInfoItem::ImageCheck m_checkImage;
    bool m_closing = false;

    QFrame *frame_Bg = nullptr;
    QFrame *frame_Title = nullptr;
    QFrame *frame_LogoSet = nullptr;
    QLabel *label_Title = nullptr;
    QPushButton *pushButton_Close = nullptr;
    QWidget *widget_4 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    QVBoxLayout *verticalLayout_17 = nullptr;
    TextMoveWidget *widget_Tip = nullptr;
    QLabel *label_LeftOut = nullptr;
};
