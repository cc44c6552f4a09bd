/*
 * Shows one device record as a card with product name, device name, picture and a border that
 * marks selection. setHidInfo copies the record and fills the card from it, ending with
 * setConnectState, which dims a card that is offline. The border is drawn from the accent colour
 * that applyTheme reads, so a theme change also sets the selection again. A press on the card
 * sends out the stored record.
 */
#include "ui/mainwidget/ddevicelistitem.h"

#include "app/ddatamanager.h"
#include "ui_ddevicelistitem.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <cstring>

namespace {
// The accent colour goes in twice and the border's alpha once. The hover rule has no alpha, so the
// border shows under the pointer even on a card that is not selected.
const char kBorderStyle[] = "QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, %2); } "
                            "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }";

// A text field of the record, read up to its NUL or its width, whichever comes first.
template <std::size_t N>
QByteArray fieldText(const char (&field)[N])
{
    // A field filled to its last byte has no NUL; strnlen then stops at N instead of reading on
    // into the next field.
    return QByteArray(field, static_cast<int>(strnlen(field, N)));
}
} // namespace

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDeviceListItem)
{
    ui->setupUi(this);
    setFixedSize(itemWidth, itemHeight);
    // A child of the card, so Qt deletes it along with the card. It is sized once, which is enough
    // because the card's size is fixed just above.
    m_dimOverlay = new QWidget(this, Qt::FramelessWindowHint);
    m_dimOverlay->resize(size());
    m_dimOverlay->hide();
    // Needs the widgets that setupUi has created, and gives the border its first style.
    applyTheme();
}

DDeviceListItem::~DDeviceListItem()
{
    delete ui;
}

QString DDeviceListItem::connectionSuffix(int isOnline, int is24G)
{
    // The connection type matters only for a device that is online; offline ones get the same
    // suffix whether wired or wireless.
    if (isOnline != 1)
        return QStringLiteral("(OffLine)");
    return is24G != 0 ? QStringLiteral("(2.4G)") : QStringLiteral("(USB)");
}

void DDeviceListItem::setHidInfo(hidStructInfoAll info)
{
    m_hidInfo = info;
    showProductName(fieldText(m_hidInfo.productName));
    ui->label_DeviceName->setText(QString::fromLocal8Bit(fieldText(m_hidInfo.likeName)) +
                                  connectionSuffix(m_hidInfo.isOnline, m_hidInfo.is24G));
    showPicture(QString::fromLatin1(fieldText(m_hidInfo.hidName)));
    setConnectState(m_hidInfo.isOnline);
}

void DDeviceListItem::showProductName(const QByteArray &name)
{
    // Without a product name the label is hidden and the device name is centred.
    if (QString::fromLocal8Bit(name).isEmpty()) {
        ui->label_ProductName->hide();
        ui->label_DeviceName->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        return;
    }
    ui->label_ProductName->setText(QString::fromUtf8(name));
    // A card can be reused for another record; a name that comes back must be seen again.
    ui->label_ProductName->show();
}

void DDeviceListItem::showPicture(const QString &modelId)
{
    const QSize pictureSize(width() - 4, height() - 4);
    const QString file = DDataManager::instance()->getAppDirPath() +
                         QStringLiteral("/images/hidImages/Keyboard_%1.png").arg(modelId);
    const QImage image(file);
    // A missing or unreadable file gives a null image; clearing the label keeps the picture of an
    // earlier record from staying on a reused card.
    if (image.isNull()) {
        ui->label_DeviceImage->clear();
        return;
    }
    // Keeps the proportions within the room given: a 300 by 200 image in a space of 196 by 96
    // becomes 144 by 96.
    ui->label_DeviceImage->setPixmap(
        QPixmap::fromImage(image.scaled(pictureSize, Qt::KeepAspectRatio, Qt::FastTransformation)));
}

hidStructInfoAll DDeviceListItem::getHidInfo() const
{
    return m_hidInfo;
}

void DDeviceListItem::setBorder(bool opaque)
{
    // An unselected card keeps a 1px border at alpha 0 rather than none, so selecting it does not
    // change the border's width.
    ui->frame_DeviceImageBg->setStyleSheet(
        QString::fromLatin1(kBorderStyle)
            .arg(m_accentColor, opaque ? QStringLiteral("255") : QStringLiteral("0")));
}

void DDeviceListItem::setSelected(bool selected)
{
    m_selected = selected;
    setBorder(selected);
}

bool DDeviceListItem::isSelected() const
{
    return m_selected;
}

void DDeviceListItem::setConnectState(int state)
{
    m_connectState = state;
    // The stored record follows the state, so getHidInfo and the click signal report the current
    // one.
    m_hidInfo.isOnline = state;
    if (state != 0) {
        m_dimOverlay->hide();
        return;
    }
    // The name ties the style rule to the overlay itself.
    m_dimOverlay->setObjectName(QStringLiteral("widget"));
    m_dimOverlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    m_dimOverlay->show();
    // Puts the overlay above the card's other children, so that it dims them all.
    m_dimOverlay->raise();
    setBorder(false);
}

int DDeviceListItem::connectState() const
{
    return m_connectState;
}

void DDeviceListItem::applyTheme()
{
    const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
    // A theme without this colour leaves the accent as it was, since an empty one would make the
    // border rule invalid.
    if (!colors.TextCheckedColor.isEmpty())
        m_accentColor = colors.TextCheckedColor;
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{ background-color: rgb(%1);}").arg(colors.DeviceListAreaDefaultBgColor));
    QFont productFont = DDataManager::instance()->getThemeFont(0);
    productFont.setPointSize(11);
    ui->label_ProductName->setFont(productFont);
    ui->label_ProductName->setStyleSheet(
        QStringLiteral("QLabel#label_ProductName{ color: rgb(%1);}").arg(colors.TextCheckedColor));
    QFont deviceFont = DDataManager::instance()->getThemeFont(1);
    deviceFont.setPointSize(12);
    ui->label_DeviceName->setFont(deviceFont);
    ui->label_DeviceName->setStyleSheet(
        QStringLiteral("QLabel#label_DeviceName{ color: rgb(%1);}").arg(colors.TextDefaultColor));
    // The selection is unchanged; this redraws the border in the new accent colour.
    setSelected(m_selected);
}

void DDeviceListItem::setDefaultName(int n)
{
    ui->label_DeviceName->setText(QStringLiteral("TOVREL") + QString::number(n));
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from going on to the parent widget.
    event->accept();
    emit sigHidItemMouseClicked(m_hidInfo);
}
