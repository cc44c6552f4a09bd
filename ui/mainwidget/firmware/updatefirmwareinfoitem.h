#pragma once

#include "ui/mainwidget/firmware/dfirmwaresource.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

class DBoundedWait;
class DDeviceKeyboardLink;
class ElidingLabel;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// One keyboard's line in the firmware update dialog: name, current and new version, progress and the
// Update button. Update first has the keyboard's image fetched (the bar shows it), read and checked; only a
// checked image sends the keyboard into its firmware-upgrade mode and tells the dialog. A refused image
// leaves the keyboard as it is, in its normal mode, and the row ready for the next press.
class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 70;
    // Between the name column and the progress captions.
    static constexpr int kColumnGap = 16;

    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    // The current link of a keyboard, by serial number or device path; null when it has none.
    using LinkFinder = std::function<DDeviceKeyboardLink *(const QString &serial, const QString &hidPath)>;
    // Whether a keyboard of the model is on the list while its link is still being made (it has not told
    // its serial yet): it may be this row's keyboard, just back.
    using LinkBeingMade = std::function<bool(const QString &modelId)>;
    // The longest an Update press waits for such a link: as long as the device page waits for a keyboard
    // to tell its serial.
    static constexpr int kLinkWaitMs = 5000;

    // The keyboard's link is closed when the keyboard restarts in bootloader mode or is unplugged. A
    // click asks the finder for the keyboard's link of now (a new one when it came back) and counts as a
    // refused write when there is none; while a link of its model is being made, the click waits for it
    // first (up to kLinkWaitMs). Without a finder the row keeps to the link it was given.
    void setInfo(const FirmwareCandidate &candidate, DDeviceKeyboardLink *link, const QString &serial);
    void setLinkFinder(LinkFinder finder, LinkBeingMade beingMade = {})
    {
        m_findLink = std::move(finder);
        m_linkBeingMade = std::move(beingMade);
    }
    // Whether an Update press waits for the keyboard's link (see setInfo).
    bool isWaitingForLink() const;
    // Fetches (when needed), reads and checks the image for this row's keyboard before it is sent into its
    // upgrade mode, reporting the fetch's progress (DFirmwareFetch's percent) meanwhile; the answer, false
    // when the image was refused, comes later on the GUI thread. Without one, the row sends the keyboard at
    // once.
    using ImageCheck =
        std::function<void(const UpdateFirmwareInfoItem &row, std::function<void(int)> progress,
                           std::function<void(bool)> answer)>;
    void setImageCheck(ImageCheck check) { m_checkImage = std::move(check); }
    // The widths the row's columns (captions and values, left and centre) want, and the widths to give
    // them: the dialog gives every row the widest of each column, so the rows line up.
    QVector<int> columnWidths() const;
    void setColumnWidths(const QVector<int> &widths);
    void setUpdateButtonEnabled(bool enabled);
    void setUpgradeProgress(int percent);
    // The image being fetched: the bar runs while the server is asked, then shows the image's percentage.
    void showFetchProgress(int percent);
    void showUpgradeSuccess();
    void showUpgradeFailed();

    QString hidPath() const { return m_strHidPath; }
    // The keyboard's serial number; a row made while its keyboard was still telling it takes it from the
    // link it was given.
    QString serial() const;
    QString hidName() const { return m_strHidName; }
    int hidUsbOrDongle() const { return m_hidUsbOrDongle; }
    QString newVersion() const { return m_strNewVersion; }
    bool isUpdateClicked() const { return m_bUpdateClicked; }

signals:
    // Update was pressed and the image is being fetched and checked.
    void sigImageCheckStarted();
    // The keyboard was sent into its upgrade mode; `reached`: whether the report reached a link that still
    // reaches it (without one, only a keyboard already waiting in that mode can be written).
    void sigStartUpgradeing(bool reached);
    // Update was pressed and the image refused: nothing was sent to the keyboard.
    void sigImageRefused();

private slots:
    void on_pushButton_Update_clicked();

private:
    void buildForm();
    void applyTheme();

    DDeviceKeyboardLink *currentLink();
    // The keyboard's link of now, when a report written through it reaches the keyboard; else null.
    DDeviceKeyboardLink *reachingLink();
    void imageChecked(bool sound);
    // Sends the keyboard into its upgrade mode through its link of now and tells the dialog.
    void enterUpgradeMode();

    QPointer<DDeviceKeyboardLink> m_link;
    LinkFinder m_findLink;
    LinkBeingMade m_linkBeingMade;
    DBoundedWait *m_linkWait = nullptr;
    ImageCheck m_checkImage;
    QString m_strHidPath;
    QString m_strSn;
    QString m_strHidName;
    int m_hidUsbOrDongle = 0;
    QString m_strNewVersion;
    bool m_bUpdateClicked = false;

    QGridLayout *m_leftGrid = nullptr;
    QGridLayout *m_centerGrid = nullptr;
    QWidget *frame_Bg110 = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_5 = nullptr;
    ElidingLabel *label_HidLikeName = nullptr;
    QLabel *label_OldVer = nullptr;
    QLabel *label_NewVer = nullptr;
    QLabel *label_ProgressNum = nullptr;
    QLabel *label_SuccessfulTip = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *pushButton_Update = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_1 = nullptr;
    QWidget *page_2 = nullptr;
};
