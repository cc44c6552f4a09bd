#pragma once

#include "device/hidstructinfoall.h"
#include "keyrectinfo.h"

#include <QList>
#include <QWidget>
#include <array>

class keyboardButCustom;
class keyboardImageFrameItem;
class keyColorRgbFrameItem;
class keySelectFrame;

namespace Ui {
class hidDeviceJoinFrame;
}

// The keyboard picture of the device page: the model's photo with a button on every key and, for models
// with side lights, segments around it. It sizes and zooms the picture and serves the rubber-band overlay:
// hit-testing, hover, and the multi-selection of keys.
class hidDeviceJoinFrame : public QWidget
{
    Q_OBJECT

public:
    explicit hidDeviceJoinFrame(QWidget *parent = nullptr);
    ~hidDeviceJoinFrame() override;

    // The device page passes the device record's model id, HID path and picture size (0 x 0 when the
    // device library gives none: the model table's size is used then).
    void setHidInfo(const QString &modelId, const QString &hidPath = QString(), int pictureWidth = 0,
                    int pictureHeight = 0);
    // The same from the device record: model id, path and picture size ([1] width, [2] height).
    void setHidInfo(hidStructInfoAll hidInfo);
    void applyThemeStyle();
    void setZoom(float factor);
    void selectKeysInArea(int x1, int y1, int x2, int y2);
    // Selects these keys again after a change of view cleared the selection.
    void reselectKeys(const QList<keyboardButCustom *> &keys);
    void hoverKeyAt(int x, int y, int pageIndex);
    void pressOrReleaseOnKey(bool isMousePress);
    void setColorView(bool on);
    void clearColorView();
    void setKeyboardMode(int mode);
    QPoint pictureFramePos() const;
    QList<keyboardButCustom *> getSelectedKeys() const { return m_selectedKeys; }

    keySelectFrame *keyLayer() const { return m_keyLayer; }
    keyboardImageFrameItem *photoLayer() const { return m_photoLayer; }
    QWidget *pictureFrame() const;
    keyboardButCustom *hoveredKey() const { return m_hoveredKey; }
    float zoom() const { return m_zoom; }
    QSize pictureSize() const { return QSize(m_tableWidth, m_tableHeight); }
    // The room the picture takes at the zoom factor, its margins included.
    QSize zoomedSize(float factor) const;

    // v >= 0 rounded the picture's way: up from a first decimal of 4 on (12.4 gives 13, 12.39 gives 12).
    static int roundScaled(float v);

signals:
    void sigDragAreaMoveOneKey(bool isSelectedOneKey);
    void sigTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY);

private slots:
    void onKeyboardAlreadyLoad();

private:
    QRect scaledRect(const keyRectInfo &rect, const QPoint &origin) const;
    int hitRow(int x, int y, const QPoint &origin) const;
    void placeKeys(float s);
    void placeSideLights(float s, int frameW, int frameH);
    void clearSelection();

    Ui::hidDeviceJoinFrame *ui;
    keySelectFrame *m_keyLayer = nullptr;
    keyColorRgbFrameItem *m_colorLayer = nullptr;
    keyboardImageFrameItem *m_photoLayer = nullptr;
    QWidget *m_layerHost = nullptr;
    int m_tableWidth = 0;
    int m_tableHeight = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    float m_zoom = 1.0f;
    bool m_pressed = false;
    QList<keyboardButCustom *> m_selectedKeys;
    keyboardButCustom *m_hoveredKey = nullptr;
    std::array<std::array<keyRectInfo, 22>, 6> m_rectMatrix{};
    QList<keyRectInfo> m_rowRecords;
    QString m_modelId;
};
