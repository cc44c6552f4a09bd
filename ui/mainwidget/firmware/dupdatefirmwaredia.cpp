#include "ui/mainwidget/firmware/dupdatefirmwaredia.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "device/ddevicekeyboardlink.h"
#include "ui/mainwidget/firmware/firmwarerowlist.h"
#include "ui/mainwidget/firmware/updatefirmwareinfoitem.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/descapecloses.h"
#include "ui/widgets/dthemedicon.h"
#include "ui/widgets/dwindowheading.h"
#include "ui/widgets/formbuilders.h"
#include "ui/widgets/textmovewidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariant>
#include <QWindow>

using namespace formbuilders;

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    DEscapeCloses::install(this, pushButton_Close);
    DWindowHeading::set(this, label_Title, tr("Update Firmware"));
    fitToRows();
    if (parent)
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
    widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    widget_Tip->setBackground(QColor(0, 0, 0, 1));
    widget_Tip->setText(tr("If the firmware is being updated, do not unplug the device!"));
    applyTheme();
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
    connect(pushButton_Close, &QPushButton::clicked, this, &DUpdateFirmwareDia::on_pushButton_Close_clicked);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia() = default;

void DUpdateFirmwareDia::buildForm()
{
    setObjectName(QStringLiteral("DUpdateFirmwareDia"));
    auto *verticalLayout = makeLayout<QVBoxLayout>(this, 0);
    frame_Bg = make<QFrame>(this, "frame_Bg");
    verticalLayout->addWidget(frame_Bg);
    auto *bgLayout = makeLayout<QVBoxLayout>(frame_Bg, 0);

    frame_Title = make<QFrame>(frame_Bg, "frame_Title");
    frame_Title->setFixedHeight(kTitleHeight);
    auto *titleLayout = makeLayout<QHBoxLayout>(frame_Title, 6, 32, 6, 12, 6);
    frame_LogoSet = make<QFrame>(frame_Title, "frame_LogoSet");
    frame_LogoSet->setFixedSize(20, 20);
    frame_LogoSet->setStyleSheet(QStringLiteral("border-image: url(:/images/tovrelLogo.png);"));
    label_Title = make<QLabel>(frame_Title, "label_Title");
    pushButton_Close = make<QPushButton>(frame_Title, "pushButton_Close");
    pushButton_Close->setFixedSize(20, 20);
    pushButton_Close->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/mainpage/closeWindowDef.png);}"
                       "QPushButton:hover,QPushButton:pressed{border-image:url(:/images/mainpage/closeWindowSel.png);}"));
    titleLayout->addItem(horizontalSpacer());
    titleLayout->addWidget(frame_LogoSet);
    titleLayout->addWidget(label_Title);
    titleLayout->addItem(horizontalSpacer());
    titleLayout->addWidget(pushButton_Close);

    QFrame *frame_UpdateFirmware = make<QFrame>(frame_Bg, "frame_UpdateFirmware");
    auto *bodyLayout = makeLayout<QVBoxLayout>(frame_UpdateFirmware, 6, 0, 0, 0, 5);
    const FirmwareRowList list = FirmwareRowList::build(frame_UpdateFirmware, QSize(794, 360));
    widget_4 = list.widget_4;
    scrollArea_2 = list.scrollArea_2;
    scrollAreaWidgetContents_2 = list.scrollAreaWidgetContents_2;
    verticalLayout_17 = list.verticalLayout_17;

    QFrame *frame = make<QFrame>(frame_UpdateFirmware, "frame");
    frame->setFixedHeight(kTipHeight);
    auto *tipLayout = makeLayout<QHBoxLayout>(frame, 6, 9, 0, -1, 0);
    widget_Tip = make<TextMoveWidget>(frame, "widget_Tip");
    // Read by the look check, which holds a warning to the contrast of small print.
    widget_Tip->setProperty("warning", true);
    tipLayout->addWidget(widget_Tip);
    // The keyboards the check left out because the update server failed, each with why, under the ones it
    // offers.
    label_LeftOut = make<QLabel>(frame_UpdateFirmware, "label_LeftOut");
    label_LeftOut->setWordWrap(true);
    label_LeftOut->setContentsMargins(kLeftOutMargin, 0, kLeftOutMargin, 0);
    label_LeftOut->hide();
    bodyLayout->addWidget(widget_4);
    bodyLayout->addWidget(label_LeftOut);
    bodyLayout->addWidget(frame);

    bgLayout->addWidget(frame_Title);
    bgLayout->addWidget(frame_UpdateFirmware);
}

void DUpdateFirmwareDia::applyTheme()
{
    const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
    m_pNotice = new CbNotice(this);
    QFont font = m_pNotice->font();
    font.setPixelSize(16);
    m_pNotice->setFont(font);
    m_pNotice->setBackgroundColor(DThemeColor::color(colors.AllBgColor, 200));
    m_pNotice->setTextColor(DThemeColor::color(colors.TextCheckedColor, 255));
    QFont toastFont(colors.TextFont);
    toastFont.setPixelSize(14);
    m_pNotice->setTextFont(toastFont);

    // The warning keeps its red, moved in lightness until it reads as a warning must on the theme's panel.
    widget_Tip->setForeground(DThemeColor::readableOn(
        QColor(255, 50, 0), DThemeColor::color(colors.UpgradeBgColor), DThemeColor::warningContrast));
    frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{background-color:rgb(%1);border:1px solid rgb(%2);border-radius:12px;}")
            .arg(colors.UpgradeBgColor, colors.TextCheckedColor));
    frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color:rgb(%1);border:none;border-bottom:2px solid rgb(%2);"
                       "border-top-left-radius:12px;border-top-right-radius:12px;}"
                       "QLabel#label_Title{color:rgb(%3);font:75 13pt \"%4\";}")
            .arg(colors.UpgradeBgColor, colors.UpgradeBorderColor, colors.TextCheckedColor, colors.TextFont));
    widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{background:transparent;width:3px;margin:3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:rgba(0,0,0,20%);min-height:20px;border-radius:1px;}"
                       "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,30%);}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(%1);"
                       "border-radius:3px;}")
            .arg(colors.AllScrollBarColorDef));
    // The list shows the dialog's panel through it. A nearly clear fill would replace the panel's pixels in
    // this translucent window, and without a compositing manager those read black.
    scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{background:transparent;}"));
    scrollArea_2->viewport()->setAutoFillBackground(false);
    scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background:transparent;}"));
    label_LeftOut->setStyleSheet(QStringLiteral("QLabel#label_LeftOut{color:rgb(%1);font:75 11pt \"%2\";}")
                                     .arg(colors.TextCheckedColor, colors.TextFont));
    DThemedIcon::themeImageButtons(this, colors.UpgradeBgColor);
}

void DUpdateFirmwareDia::clearDeviceRows()
{
    m_pItemLayout = verticalLayout_17;
    FirmwareRowList::removeRows(m_pItemLayout);
    m_itemList.clear();
    m_pCurrentItem = nullptr;
}

void DUpdateFirmwareDia::setDeviceList(const QList<FirmwareCandidate> &devices,
                                       const QMap<QString, DDeviceKeyboardLink *> &links)
{
    clearDeviceRows();
    for (const FirmwareCandidate &device : devices) {
        // Only a keyboard with an open link can be sent into its upgrade mode.
        DDeviceKeyboardLink *link = links.value(QString::fromUtf8(device.record.hidPath));
        if (link)
            addRow(device, link, link->getCurrentSN());
    }
    fitToRows();
}

QSize DUpdateFirmwareDia::availableRoom() const
{
    // Inside the window it is centred over, with a margin; alone, on its screen.
    const QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen *screen = over ? over->screen() : this->screen();
    const QSize room = over ? over->size() - QSize(kRoomMargin, kRoomMargin)
                            : (screen ? screen->availableGeometry().size() : QSize(kWidth, kHeight));
    return room.expandedTo(QSize(kMinimumWidth, kMinimumHeight));
}

void DUpdateFirmwareDia::fitToRows()
{
    QVector<int> widths;
    int rowsWidth = 0;
    int rowsHeight = 0;
    for (UpdateFirmwareInfoItem *row : qAsConst(m_itemList)) {
        row->ensurePolished();
        const QVector<int> own = row->columnWidths();
        widths.resize(qMax(widths.size(), own.size()));
        for (int i = 0; i < own.size(); ++i)
            widths[i] = qMax(widths[i], own[i]);
    }
    for (UpdateFirmwareInfoItem *row : qAsConst(m_itemList)) {
        row->setColumnWidths(widths);
        rowsWidth = qMax(rowsWidth, row->sizeHint().width());
        rowsHeight += row->sizeHint().height();
    }
    // The title, the warning line, the keyboards left out and the frame around them; the rows scroll when
    // they are more than fit.
    const QSize room = availableRoom();
    const int width = qBound(kMinimumWidth, qMax(kWidth, rowsWidth + kScrollBarWidth + kFrameWidth), room.width());
    int chrome = kTitleHeight + kTipHeight + kBodySpacing + kFrameWidth;
    if (!label_LeftOut->isHidden()) {
        label_LeftOut->ensurePolished();
        chrome += label_LeftOut->heightForWidth(width - kFrameWidth) + kBodySpacing;
    }
    const int height = qBound(kMinimumHeight, chrome + qMax(rowsHeight, UpdateFirmwareInfoItem::kHeight), room.height());
    setFixedSize(width, height);
}

void DUpdateFirmwareDia::showEvent(QShowEvent *event)
{
    // The rows' fonts are final only now that their style sheets are applied.
    fitToRows();
    QDialog::showEvent(event);
    // The dialog often appears by itself (after the automatic check), and not every window manager hands
    // such a window the focus: it asks for it once it is on the screen, so Escape reaches it.
    if (windowHandle())
        windowHandle()->installEventFilter(this);
}

bool DUpdateFirmwareDia::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        raise();
        // A question opened on the dialog before it reached the screen belongs above it and waits for the
        // keys: raised after the dialog, it would otherwise lie beneath it where no window manager keeps
        // it on top, still holding the keys.
        QWidget *front = this;
        for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() && child->isVisible()) {
                child->raise();
                front = child;
            }
        }
        front->activateWindow();
    }
    return QDialog::eventFilter(watched, event);
}

UpdateFirmwareInfoItem *DUpdateFirmwareDia::addRow(const FirmwareCandidate &device, DDeviceKeyboardLink *link,
                                                   const QString &serial)
{
    m_pItemLayout = verticalLayout_17;
    auto *row = new UpdateFirmwareInfoItem(scrollAreaWidgetContents_2);
    row->setInfo(device, link, serial);
    row->setLinkFinder(m_findLink, m_linkBeingMade);
    row->setImageCheck(m_checkImage);
    connect(row, &UpdateFirmwareInfoItem::sigImageCheckStarted, this,
            &DUpdateFirmwareDia::onImageCheckStarted);
    connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
    connect(row, &UpdateFirmwareInfoItem::sigImageRefused, this, &DUpdateFirmwareDia::onImageRefused);
    m_pItemLayout->insertWidget(m_pItemLayout->count() - 1, row);
    m_itemList.append(row);
    fitToRows();
    return row;
}

void DUpdateFirmwareDia::setLinkFinder(const UpdateFirmwareInfoItem::LinkFinder &finder,
                                       const UpdateFirmwareInfoItem::LinkBeingMade &beingMade)
{
    m_findLink = finder;
    m_linkBeingMade = beingMade;
    for (UpdateFirmwareInfoItem *row : qAsConst(m_itemList))
        row->setLinkFinder(finder, beingMade);
}

void DUpdateFirmwareDia::setImageCheck(const UpdateFirmwareInfoItem::ImageCheck &check)
{
    m_checkImage = check;
    for (UpdateFirmwareInfoItem *row : qAsConst(m_itemList))
        row->setImageCheck(check);
}

void DUpdateFirmwareDia::setLeftOut(const QString &text)
{
    label_LeftOut->setText(text);
    label_LeftOut->setVisible(!text.isEmpty());
    fitToRows();
}

int DUpdateFirmwareDia::percentOf(int total, int done)
{
    if (total <= 0)
        return -1;
    return static_cast<int>(static_cast<float>(done) / static_cast<float>(total) * 100.0f);
}

void DUpdateFirmwareDia::emitUpgradeProgress(int total, int done)
{
    const int percent = percentOf(total, done);
    if (percent < 0 || percent <= m_maxProgress)
        return;
    m_maxProgress = percent;
    emit sigUpgradeProgress(percent);
}

void DUpdateFirmwareDia::emitUpgradeFirmwareSuc()
{
    emit sigUpgradeFirmwareSuc();
}

void DUpdateFirmwareDia::emitUpgradeFirmwareFailed()
{
    emit sigUpgradeFirmwareFailed();
}

void DUpdateFirmwareDia::emitUpgradeKeyboardLost()
{
    m_keyboardLost = true;
    emit sigUpgradeFirmwareFailed();
    m_keyboardLost = false;
}

void DUpdateFirmwareDia::emitUpgradeNotStarted()
{
    m_notStarted = true;
    emit sigUpgradeFirmwareFailed();
    m_notStarted = false;
}

void DUpdateFirmwareDia::onImageCheckStarted()
{
    // One keyboard at a time, from the press on: the others wait while its image is fetched and checked.
    auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    for (UpdateFirmwareInfoItem *item : qAsConst(m_itemList))
        item->setUpdateButtonEnabled(item == row);
}

void DUpdateFirmwareDia::onStartUpgradeing(bool reached)
{
    m_maxProgress = -1;
    auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (!row)
        return;
    m_pCurrentItem = row;
    for (UpdateFirmwareInfoItem *item : qAsConst(m_itemList))
        item->setUpdateButtonEnabled(item == row);
    emit sigStartHidUpgrade(row->hidPath(), row->serial(), row->hidName(), row->hidUsbOrDongle(), reached);
}

void DUpdateFirmwareDia::onImageRefused()
{
    auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (!row)
        return;
    // The row is ready again; the other rows were never held back. Why it did not start is told by the
    // opener's box, which stays until it is read.
    m_pCurrentItem = row;
    emitUpgradeNotStarted();
    emit sigUpgradeImageRefused();
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    // Reports that no row asked for (a keyboard that came in bootloader mode by itself) are not shown.
    if (m_pCurrentItem)
        m_pCurrentItem->setUpgradeProgress(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (!m_pCurrentItem)
        return;
    m_pCurrentItem->showUpgradeSuccess();
    for (UpdateFirmwareInfoItem *item : qAsConst(m_itemList))
        item->setUpdateButtonEnabled(true);
    showToast(tr("Update successful"));
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    if (!m_pCurrentItem)
        return;
    m_pCurrentItem->showUpgradeFailed();
    // An upgrade that never started holds no row back, and its cause is told in a box: a toast would only
    // cover the row's text.
    if (m_notStarted) {
        for (UpdateFirmwareInfoItem *item : qAsConst(m_itemList))
            item->setUpdateButtonEnabled(true);
        return;
    }
    showToast(m_keyboardLost ? tr("Update failed: the keyboard was lost. Reconnect it, then press Update.")
                             : tr("Update failed"));
}

void DUpdateFirmwareDia::showToast(const QString &text)
{
    m_pNotice->showTextAt(text, rect().center());
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    close();
}

void DUpdateFirmwareDia::reject()
{
    // The close button, Escape and the window system's close all end here, and the opener hears of it once.
    if (!m_closing) {
        m_closing = true;
        emit sigUpdateFirmwareWindowClose();
    }
    QDialog::reject();
}
