#pragma once

#include "device/hidstructinfoall.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class DDeviceListItem;
class QLabel;
class QStackedWidget;
class QThread;
class QVBoxLayout;

// The page of the keyboard in use, hosted by the main window. This first version lists the attached
// keyboards as device-list entries, follows hot-plug, keeps one keyboard current and reports its names;
// the keyboard links, the keyboard picture and the sub-pages join it later.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    // Change codes of updateHidDeviceList().
    enum ChangeType { DeviceArrived = 11, DeviceRemoved = 12 };

    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    void applyTheme();
    void retranslate();

    // Re-reads the attached keyboards and adds or removes list entries. A call made while an earlier
    // one still runs returns at once; isUpdatingHidDeviceList() tells callers to come back later.
    void updateHidDeviceList(int changeType, QString hidPath);
    bool isUpdatingHidDeviceList() const;

    void stopLightEngineOnClose();
    void setDeviceListVisible(bool visible);
    // Downloads the onboard configuration of the keyboard in use on a worker thread; signalFrom 0 is
    // the key-assignment page, 1 the main window's PRCS save.
    void startDownloadThread(int signalFrom);
    // Waits up to timeoutMs for every worker thread of the page; true when none is left running.
    bool waitForWorkersOnClose(int timeoutMs);

    QList<DDeviceListItem *> deviceListItems() const;
    QString currentHidPath() const;

signals:
    void sigShowMacroPage();
    void sigShowSeniorKeysPage();
    void sigShowSnapTapPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();
    void sigRemoveCurrentOpenHid();
    void sigTheKeyboardDownloadingStatusBack_PRCS(int statusNum);
    void sigTheKeyboardDownloadingStatusBack_CustomKeysPage(int statusNum);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);

private slots:
    void onLoadDeviceList();
    void onHidItemMouseClicked(hidStructInfoAll info);

private:
    void buildPage();
    void addListItem(const hidStructInfoAll &record);
    void removeListItem(const QString &path);
    void syncDeviceList(const QList<hidStructInfoAll> &attached);
    void setCurrentDevice(const QString &path);
    void showCurrentDevice();
    void finishDownload(QThread *thread);

    QWidget *m_deviceListPanel = nullptr;
    QWidget *m_listContents = nullptr;
    QVBoxLayout *m_deviceListLayout = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QLabel *m_tipLabel = nullptr;
    QLabel *m_deviceLabel = nullptr;
    QMap<QString, DDeviceListItem *> m_deviceListItemMap;
    QString m_currentHidPath;
    bool m_updatingDeviceList = false;
    QList<QThread *> m_workers;
};
