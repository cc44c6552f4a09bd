#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/dattachedkeyboards.h"

#include <QDeadlineTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>
#include <cstring>

namespace {
constexpr int kFirstLoadDelayMs = 200;
constexpr int kFirmwareCheckDelayMs = 1000;
constexpr int kDeviceListWidth = 231;

QString pathOf(const hidStructInfoAll &record)
{
    return QString::fromLatin1(record.hidPath, static_cast<int>(strnlen(record.hidPath, sizeof record.hidPath)));
}

template <std::size_t N>
QString textOf(const char (&field)[N])
{
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, N)));
}
} // namespace

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<hidStructInfoAll>("hidStructInfoAll");
    buildPage();
    retranslate();
    applyTheme();
    QTimer::singleShot(kFirstLoadDelayMs, this, &DDevicePage::onLoadDeviceList);
}

DDevicePage::~DDevicePage()
{
    waitForWorkersOnClose(-1);
}

void DDevicePage::buildPage()
{
    setObjectName(QStringLiteral("DDevicePage"));
    auto *pageLayout = new QHBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);

    m_deviceListPanel = new QWidget(this);
    m_deviceListPanel->setObjectName(QStringLiteral("frame_DeviceList"));
    m_deviceListPanel->setFixedWidth(kDeviceListWidth - 5);
    auto *panelLayout = new QVBoxLayout(m_deviceListPanel);
    panelLayout->setContentsMargins(0, 16, 0, 0);
    auto *scrollArea = new QScrollArea(m_deviceListPanel);
    scrollArea->setObjectName(QStringLiteral("scrollArea_DeviceList"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listContents = new QWidget(scrollArea);
    m_listContents->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    m_deviceListLayout = new QVBoxLayout(m_listContents);
    m_deviceListLayout->setContentsMargins(12, 0, 0, 0);
    m_deviceListLayout->setSpacing(10);
    m_deviceListLayout->addStretch();
    scrollArea->setWidget(m_listContents);
    // The list lies on the window's painted band; nothing in between may fill its own background.
    scrollArea->viewport()->setAutoFillBackground(false);
    m_listContents->setAutoFillBackground(false);
    panelLayout->addWidget(scrollArea);
    pageLayout->addWidget(m_deviceListPanel);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget_3"));
    m_tipLabel = new QLabel(m_stackedWidget);
    m_tipLabel->setObjectName(QStringLiteral("page_TipShow"));
    m_tipLabel->setAlignment(Qt::AlignCenter);
    m_deviceLabel = new QLabel(m_stackedWidget);
    m_deviceLabel->setObjectName(QStringLiteral("page_HaveDevice"));
    m_deviceLabel->setAlignment(Qt::AlignCenter);
    m_stackedWidget->addWidget(m_tipLabel);
    m_stackedWidget->addWidget(m_deviceLabel);
    pageLayout->addWidget(m_stackedWidget, 1);
}

void DDevicePage::applyTheme()
{
    const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
    // Transparent, so the main window's painted bands show through the list and the page.
    setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget, QWidget#scrollAreaWidgetContents_2 { background: transparent; }"
                                 "QLabel#page_TipShow, QLabel#page_HaveDevice { color: rgb(%1); }")
                      .arg(colors.TextDefaultColor));
    QFont font = DDataManager::instance()->getThemeFont(1);
    font.setPointSize(14);
    m_tipLabel->setFont(font);
    m_deviceLabel->setFont(font);
    for (DDeviceListItem *item : qAsConst(m_deviceListItemMap))
        item->applyTheme();
}

void DDevicePage::retranslate()
{
    m_tipLabel->setText(QObject::tr("Please connect the keyboard"));
    showCurrentDevice();
}

bool DDevicePage::isUpdatingHidDeviceList() const
{
    return m_updatingDeviceList;
}

void DDevicePage::onLoadDeviceList()
{
    updateHidDeviceList(0, QStringLiteral("hidPath"));
    QTimer::singleShot(kFirmwareCheckDelayMs, this, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
}

void DDevicePage::updateHidDeviceList(int changeType, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (m_updatingDeviceList)
        return;
    m_updatingDeviceList = true;
    if (changeType == DeviceArrived)
        qDebug() << "[Insert Start]";
    else if (changeType == DeviceRemoved)
        qDebug() << "[OutPut Start]";
    else
        qDebug() << "[Update hid list]";

    const QString previous = m_currentHidPath;
    syncDeviceList(DAttachedKeyboards::enumerate());
    const bool currentRemoved = !previous.isEmpty() && !m_deviceListItemMap.contains(previous);
    if (currentRemoved || m_currentHidPath.isEmpty())
        setCurrentDevice(m_deviceListItemMap.isEmpty() ? QString() : pathOf(deviceListItems().first()->getHidInfo()));
    if (currentRemoved)
        emit sigRemoveCurrentOpenHid();
    m_updatingDeviceList = false;
    if (changeType == DeviceRemoved)
        emit sigIntoOrRemoveHidOver();
}

void DDevicePage::syncDeviceList(const QList<hidStructInfoAll> &attached)
{
    QSet<QString> present;
    for (const hidStructInfoAll &record : attached) {
        const QString path = pathOf(record);
        present.insert(path);
        if (!m_deviceListItemMap.contains(path))
            addListItem(record);
    }
    const QList<QString> listed = m_deviceListItemMap.keys();
    for (const QString &path : listed) {
        if (!present.contains(path))
            removeListItem(path);
    }
    qDebug() << "This App Support HidNum:" << m_deviceListItemMap.size();
}

void DDevicePage::addListItem(const hidStructInfoAll &record)
{
    auto *item = new DDeviceListItem(m_listContents);
    connect(item, &DDeviceListItem::sigHidItemMouseClicked, this, &DDevicePage::onHidItemMouseClicked);
    m_deviceListLayout->insertWidget(m_deviceListLayout->count() - 1, item);
    item->setHidInfo(record);
    m_deviceListItemMap.insert(pathOf(record), item);
}

void DDevicePage::removeListItem(const QString &path)
{
    DDeviceListItem *item = m_deviceListItemMap.take(path);
    m_deviceListLayout->removeWidget(item);
    item->deleteLater();
}

QList<DDeviceListItem *> DDevicePage::deviceListItems() const
{
    QList<DDeviceListItem *> items;
    for (int i = 0; i < m_deviceListLayout->count(); ++i) {
        if (auto *item = qobject_cast<DDeviceListItem *>(m_deviceListLayout->itemAt(i)->widget()))
            items.append(item);
    }
    return items;
}

QString DDevicePage::currentHidPath() const
{
    return m_currentHidPath;
}

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll info)
{
    if (info.isOnline == 1)
        setCurrentDevice(pathOf(info));
}

void DDevicePage::setCurrentDevice(const QString &path)
{
    const bool changed = path != m_currentHidPath;
    m_currentHidPath = path;
    for (auto it = m_deviceListItemMap.cbegin(); it != m_deviceListItemMap.cend(); ++it)
        it.value()->setSelected(it.key() == path);
    showCurrentDevice();
    if (!changed)
        return;
    if (path.isEmpty()) {
        emit sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
        return;
    }
    const hidStructInfoAll record = m_deviceListItemMap.value(path)->getHidInfo();
    DDataManager::instance()->setCurrentHidName(textOf(record.hidName));
    emit sigReturnHidLikeName(textOf(record.productName), textOf(record.likeName));
}

void DDevicePage::showCurrentDevice()
{
    DDeviceListItem *item = m_deviceListItemMap.value(m_currentHidPath);
    if (!item) {
        m_stackedWidget->setCurrentWidget(m_tipLabel);
        return;
    }
    const hidStructInfoAll record = item->getHidInfo();
    m_deviceLabel->setText(textOf(record.productName) + QLatin1Char(' ') + textOf(record.likeName));
    m_stackedWidget->setCurrentWidget(m_deviceLabel);
}

void DDevicePage::stopLightEngineOnClose()
{
    // No effect of the lighting engine runs on a keyboard yet; the close roads still pass here first.
    qDebug() << "[Close] lighting engine stopped";
}

void DDevicePage::setDeviceListVisible(bool visible)
{
    m_deviceListPanel->setVisible(visible);
}

void DDevicePage::startDownloadThread(int signalFrom)
{
    qDebug() << "[Download start] signalFrom:" << signalFrom;
    QThread *thread = QThread::create([this, signalFrom] {
        // The page holds no link to a keyboard yet, so no download can reach one: report the failure.
        const int status = 0;
        qDebug() << (status == 1 ? "[Download over] status -> Successful" : "[Download over] status -> Failed");
        if (signalFrom == 1)
            emit sigTheKeyboardDownloadingStatusBack_PRCS(status);
        else
            emit sigTheKeyboardDownloadingStatusBack_CustomKeysPage(status);
    });
    m_workers.append(thread);
    connect(thread, &QThread::finished, this, [this, thread] { finishDownload(thread); });
    thread->start();
}

void DDevicePage::finishDownload(QThread *thread)
{
    if (m_workers.removeOne(thread))
        thread->deleteLater();
}

bool DDevicePage::waitForWorkersOnClose(int timeoutMs)
{
    QDeadlineTimer deadline = timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    bool allFinished = true;
    for (QThread *thread : qAsConst(m_workers))
        allFinished = thread->wait(deadline) && allFinished;
    return allFinished;
}
