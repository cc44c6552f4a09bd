#pragma once

#include "device/hidstructinfoall.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DDeviceListItem;
}

// One card of the device list: the keyboard's photo, its product name and its device name with the
// connection kind. Dimmed while the keyboard is offline; every press hands the keyboard's record back.
class DDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr int itemWidth = 190;
    static constexpr int itemHeight = 140;

    explicit DDeviceListItem(QWidget *parent = nullptr);
    ~DDeviceListItem() override;

    void setHidInfo(hidStructInfoAll info);
    hidStructInfoAll getHidInfo() const;
    void setSelected(bool selected);
    bool isSelected() const;
    void setConnectState(int state);
    int connectState() const;
    void applyTheme();
    void setDefaultName(int n);

    // "(USB)", "(2.4G)" or "(OffLine)" for a record's connection fields.
    static QString connectionSuffix(int isOnline, int is24G);

signals:
    void sigHidItemMouseClicked(hidStructInfoAll info);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showProductName(const QByteArray &name);
    void showPicture(const QString &modelId);
    void setBorder(bool opaque);

    Ui::DDeviceListItem *ui;
    QWidget *m_dimOverlay = nullptr;
    int m_connectState = 0;
    hidStructInfoAll m_hidInfo{};
    QString m_accentColor = QStringLiteral("255,143,31");
    bool m_selected = false;
};
