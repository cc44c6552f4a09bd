#include "ui/mainwidget/firmware/updatefirmwareinfoitem.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "device/ddevicekeyboardlink.h"
#include "device/mainhidinterface.h"
#include "tovrelprotocol.h"
#include "ui/mainwidget/devicePage/dboundedwait.h"
#include "ui/mainwidget/firmware/dfirmwarekeyboardname.h"
#include "ui/mainwidget/settings/dsettingsstyle.h"
#include "ui/widgets/elidinglabel.h"
#include "ui/widgets/formbuilders.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace formbuilders;
namespace p = tovrel::protocol;

namespace {
QLabel *rightLabel(QWidget *parent, const char *name)
{
    QLabel *label = make<QLabel>(parent, name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
} // namespace

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    stackedWidget->setCurrentWidget(page_1);
    progressBar->setValue(0);
    label_ProgressNum->setText(QStringLiteral("0%"));
    label->setText(tr("Product name:"));
    label_3->setText(tr("Update progress:"));
    label_2->setText(tr("Current version:"));
    label_5->setText(tr("New version:"));
    pushButton_Update->setText(tr("Update"));
    label_SuccessfulTip->setText(tr("Complete"));
    applyTheme();
    m_linkWait = new DBoundedWait(this);
    connect(pushButton_Update, &QPushButton::clicked, this, &UpdateFirmwareInfoItem::on_pushButton_Update_clicked);
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem() = default;

void UpdateFirmwareInfoItem::buildForm()
{
    setObjectName(QStringLiteral("UpdateFirmwareInfoItem"));
    resize(799, 70);
    auto *horizontalLayout = makeLayout<QHBoxLayout>(this, 6);
    frame_Bg110 = make<QFrame>(this, "frame_Bg110");
    frame_Bg110->setFixedHeight(kHeight);
    horizontalLayout->addWidget(frame_Bg110);
    auto *rowLayout = makeLayout<QHBoxLayout>(frame_Bg110, 0, -1, 0, -1, 0);

    // Each caption shares a grid row with its value, so both stand on one baseline; the dialog gives the
    // grids' columns of all rows one width each (setColumnWidths), so the rows line up.
    QFrame *frame_Left = make<QFrame>(frame_Bg110, "frame_Left");
    m_leftGrid = makeLayout<QGridLayout>(frame_Left, 0);
    m_leftGrid->setHorizontalSpacing(6);
    m_leftGrid->setVerticalSpacing(3);
    label = rightLabel(frame_Left, "label");
    label_2 = rightLabel(frame_Left, "label_2");
    label_HidLikeName = make<ElidingLabel>(frame_Left, "label_HidLikeName");
    // The dialog is made wide enough for the whole name; only on a screen too small for it does the name end
    // in an ellipsis (the whole name is then its tooltip) instead of running under the next column.
    label_HidLikeName->setMinimumWidth(60);
    label_OldVer = make<QLabel>(frame_Left, "label_OldVer");
    m_leftGrid->addWidget(label, 0, 0);
    m_leftGrid->addWidget(label_HidLikeName, 0, 1);
    m_leftGrid->addWidget(label_2, 1, 0);
    m_leftGrid->addWidget(label_OldVer, 1, 1);

    QFrame *frame_Center = make<QFrame>(frame_Bg110, "frame_Center");
    frame_Center->setMinimumWidth(300);
    m_centerGrid = makeLayout<QGridLayout>(frame_Center, 0);
    m_centerGrid->setHorizontalSpacing(6);
    m_centerGrid->setVerticalSpacing(3);
    label_3 = rightLabel(frame_Center, "label_3");
    label_5 = rightLabel(frame_Center, "label_5");
    QFrame *frame_5 = make<QFrame>(frame_Center, "frame_5");
    auto *progressLayout = makeLayout<QHBoxLayout>(frame_5, 3);
    progressBar = make<QProgressBar>(frame_5, "progressBar");
    progressBar->setFixedHeight(18);
    progressBar->setMinimumWidth(120);
    progressBar->setRange(0, 100);
    progressBar->setTextVisible(false);
    progressBar->setAlignment(Qt::AlignCenter);
    label_ProgressNum = make<QLabel>(frame_5, "label_ProgressNum");
    label_ProgressNum->setFixedWidth(50);
    progressLayout->addWidget(progressBar);
    progressLayout->addWidget(label_ProgressNum);
    label_NewVer = make<QLabel>(frame_Center, "label_NewVer");
    m_centerGrid->addWidget(label_3, 0, 0);
    m_centerGrid->addWidget(frame_5, 0, 1);
    m_centerGrid->addWidget(label_5, 1, 0);
    m_centerGrid->addWidget(label_NewVer, 1, 1);

    QFrame *frame_Right = make<QFrame>(frame_Bg110, "frame_Right");
    auto *rightLayout = makeLayout<QVBoxLayout>(frame_Right, 6, 3, 0, 3, 0);
    stackedWidget = make<QStackedWidget>(frame_Right, "stackedWidget");
    page_1 = make<QWidget>(stackedWidget, "page_1");
    auto *page1Layout = makeLayout<QHBoxLayout>(page_1, 6);
    pushButton_Update = make<QPushButton>(page_1, "pushButton_Update");
    pushButton_Update->setFixedWidth(110);
    pushButton_Update->setMinimumHeight(30);
    page1Layout->addWidget(pushButton_Update);
    page_2 = make<QWidget>(stackedWidget, "page_2");
    auto *page2Layout = makeLayout<QHBoxLayout>(page_2, 6);
    label_SuccessfulTip = make<QLabel>(page_2, "label_SuccessfulTip");
    label_SuccessfulTip->setMinimumWidth(50);
    label_SuccessfulTip->setAlignment(Qt::AlignCenter);
    page2Layout->addWidget(label_SuccessfulTip);
    stackedWidget->addWidget(page_1);
    stackedWidget->addWidget(page_2);
    rightLayout->addWidget(stackedWidget);

    rowLayout->addWidget(frame_Left);
    rowLayout->addSpacing(kColumnGap);
    rowLayout->addWidget(frame_Center);
    rowLayout->addItem(horizontalSpacer());
    rowLayout->addWidget(frame_Right);
}

void UpdateFirmwareInfoItem::applyTheme()
{
    const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
    frame_Bg110->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg110{border:none;border-bottom:2px solid rgb(%1);}"
                       "QLabel{color:rgb(%2);font:75 12pt \"%3\";}")
            .arg(colors.UpgradeItemBorderColor, colors.TextCheckedColor, colors.TextFont));
    progressBar->setStyleSheet(DSettingsStyle::progressBar(colors));
    pushButton_Update->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px;border:2px solid rgb(%1);background-color:rgb(%2);"
                       "color:rgb(%3);font:75 10pt \"%4\";}"
                       "QPushButton:hover{background-color:rgb(%2);border:2px solid rgb(%5);}"
                       "QPushButton:pressed{color:rgb(%5);background-color:rgb(%2);border:2px solid rgb(%5);}"
                       "QPushButton:disabled{color:rgba(128,128,128,160);border:2px solid rgba(128,128,128,90);}")
            .arg(colors.DeviceBorderColor, colors.UpgradeBgColor, colors.TextDefaultColor, colors.TextFont,
                 colors.TextCheckedColor));
}

void UpdateFirmwareInfoItem::setInfo(const FirmwareCandidate &candidate, DDeviceKeyboardLink *link,
                                     const QString &serial)
{
    const hidStructInfoAll &record = candidate.record;
    m_link = link;
    m_strHidPath = QString::fromUtf8(record.hidPath);
    m_strSn = serial;
    m_strHidName = QString::fromUtf8(record.hidName);
    m_hidUsbOrDongle = record.is24G;
    m_strNewVersion = candidate.newVersion;
    label_HidLikeName->setFullText(DFirmwareKeyboardName::of(record));
    label_OldVer->setText(QString::fromUtf8(record.hidFirmwareVer));
    label_NewVer->setText(candidate.newVersion);
}

QVector<int> UpdateFirmwareInfoItem::columnWidths() const
{
    QVector<int> widths;
    for (QGridLayout *grid : {m_leftGrid, m_centerGrid}) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            int width = 0;
            for (int row = 0; row < grid->rowCount(); ++row) {
                if (QLayoutItem *item = grid->itemAtPosition(row, column))
                    width = qMax(width, item->sizeHint().width());
            }
            widths << width;
        }
    }
    return widths;
}

void UpdateFirmwareInfoItem::setColumnWidths(const QVector<int> &widths)
{
    int index = 0;
    for (QGridLayout *grid : {m_leftGrid, m_centerGrid}) {
        for (int column = 0; column < grid->columnCount() && index < widths.size(); ++column)
            grid->setColumnMinimumWidth(column, widths.at(index++));
    }
}

void UpdateFirmwareInfoItem::setUpdateButtonEnabled(bool enabled)
{
    pushButton_Update->setEnabled(enabled);
}

void UpdateFirmwareInfoItem::setUpgradeProgress(int percent)
{
    progressBar->setRange(0, 100);
    progressBar->setValue(percent);
    progressBar->repaint();
    label_ProgressNum->setText(QString::number(percent) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showFetchProgress(int percent)
{
    if (percent < 0) {
        // Busy: no share of anything is known while the server is asked whether it answers.
        progressBar->setRange(0, 0);
        label_ProgressNum->clear();
        return;
    }
    setUpgradeProgress(percent);
}

// The percentage of a write that has ended is no longer one: written whole it reads 100 %, and cut off (or
// never begun) it starts again from 0 % beside the Update button that is ready again.
void UpdateFirmwareInfoItem::showUpgradeSuccess()
{
    setUpgradeProgress(100);
    stackedWidget->setCurrentWidget(page_2);
    m_bUpdateClicked = false;
}

void UpdateFirmwareInfoItem::showUpgradeFailed()
{
    setUpgradeProgress(0);
    stackedWidget->setCurrentWidget(page_1);
    m_bUpdateClicked = false;
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (m_bUpdateClicked)
        return;
    m_bUpdateClicked = true;
    // In its upgrade mode the keyboard leaves the list and can only wait for an image: it goes there only
    // once the image it will get is at hand and checked.
    if (!m_checkImage) {
        imageChecked(true);
        return;
    }
    emit sigImageCheckStarted();
    QPointer<UpdateFirmwareInfoItem> self(this);
    m_checkImage(
        *this,
        [self](int percent) {
            if (self)
                self->showFetchProgress(percent);
        },
        [self](bool sound) {
            if (self)
                self->imageChecked(sound);
        });
}

void UpdateFirmwareInfoItem::imageChecked(bool sound)
{
    if (!sound) {
        setUpgradeProgress(0);
        m_bUpdateClicked = false;
        emit sigImageRefused();
        return;
    }
    // A keyboard just back is on the list before it told its serial, which is how its link is known: the
    // press waits for that link instead of taking the keyboard for lost. It ends once the keyboard is
    // reached, or no link of its model is being made any more (it left again, or it was another keyboard),
    // or at the bound; the window goes on meanwhile, and the bar shows that something is under way.
    if (!reachingLink() && m_linkBeingMade && m_linkBeingMade(m_strHidName)) {
        qDebug() << "Firmware upgrade of" << m_strHidName
                 << "waits for the link of a keyboard of its model that is being made";
        showFetchProgress(-1);
        m_linkWait->start(
            kLinkWaitMs, [this] { return reachingLink() || !m_linkBeingMade(m_strHidName); },
            [this](bool) { enterUpgradeMode(); });
        return;
    }
    enterUpgradeMode();
}

bool UpdateFirmwareInfoItem::isWaitingForLink() const
{
    return m_linkWait->isWaiting();
}

void UpdateFirmwareInfoItem::enterUpgradeMode()
{
    setUpgradeProgress(0);
    unsigned char report[p::kReportSize] = {};
    report[p::kReportIdByte] = p::kReportId;
    report[p::kCommandByte] = p::out::EnterBootloader;
    // A link whose keyboard is gone would take the report and lose it without a word.
    DDeviceKeyboardLink *link = reachingLink();
    MainHidInterFace *writer = link ? link->getHidInterface() : nullptr;
    const bool reached = writer && writer->hidApi_Write(report) >= 0;
    if (!reached)
        qDebug() << "USB serial port [Into firmware] Failed ...";
    emit sigStartUpgradeing(reached);
}

DDeviceKeyboardLink *UpdateFirmwareInfoItem::reachingLink()
{
    DDeviceKeyboardLink *link = currentLink();
    return link && link->reachesKeyboard() ? link : nullptr;
}

QString UpdateFirmwareInfoItem::serial() const
{
    return m_strSn.isEmpty() && m_link ? m_link->getCurrentSN() : m_strSn;
}

DDeviceKeyboardLink *UpdateFirmwareInfoItem::currentLink()
{
    // The link the row was given is closed (and may be kept, closed) once the keyboard restarted or was
    // unplugged; the keyboard's link now is the one the device page holds for it. The serial finds it also
    // under another path, so it is kept before the link it was learnt from goes.
    m_strSn = serial();
    if (m_findLink)
        m_link = m_findLink(m_strSn, m_strHidPath);
    return m_link;
}
