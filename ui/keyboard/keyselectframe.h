#pragma once

#include "keyrectinfo.h"
#include "keytiptexts.h"
#include "layercover.h"
#include "ui/widgets/keptpopup.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <array>

class DCustomEventTipExplain;
class QImage;
class keyboardButCustom;
class keyboardImageFrameItem;
class keyLayoutFile;
struct keyLayoutItem;
class sideLightButtonCustom;

namespace Ui {
class keySelectFrame;
}

// The top layer of the keyboard picture: one button per key and one segment per side light, built from
// the model's key layout file and registered in the data hub, through which the pages reach the keys.
// The layer paints the segments' glows and, in colour view, the keys' lit faces itself: the light
// preview changes most of them many times a second, and one paint event for all of them costs a
// fraction of one event per widget. Beneath them it paints the photo layer's picture of what lies under
// it, once that is at hand: the layer is then opaque, and a repaint of the keys paints nothing beneath.
// Keys and segments with nothing but that picture beneath them are painted as opaque pictures of their
// faces over it, a plain copy each, and the picture is not painted beneath them first.
class keySelectFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rows = 6;
    static constexpr int columns = 22;

    explicit keySelectFrame(QWidget *parent = nullptr);
    ~keySelectFrame() override;

    // The key tip, made when the pointer first enters a key and kept (null until then); shown while the
    // pointer is on a key.
    ArrowWidget *keyTip() const;
    DCustomEventTipExplain *keyTipContent() const;

    void setHidInfo(const QString &modelId);
    void loadKeyboardInfo(const QString &modelId);
    void parseKeyboardInfo(const char *text);

    void applyThemeStyle();
    void setKeyViewMode(bool colorView, bool selectable);
    void setKeysSelectable(bool selectable);
    void setColorView(bool on);
    void setSideLightsVisible(bool show);
    void setCalibrationView(bool on);
    void forgetCurrentKey();
    // The photo layer lying exactly under this one, whose picture this layer paints beneath the keys.
    void setBackdropLayer(keyboardImageFrameItem *layer);
    // Marks an area for the next paint pass. The light preview marks most keys' areas each frame: they
    // are gathered and handed to the window as one region, once, instead of one marking per key.
    void markForRepaint(const QRect &area);

    QMap<int, keyboardButCustom *> getDecKeyMap() const { return m_decKeyMap; }
    QList<keyRectInfo> getKeyRectList() const { return m_keyRectList; }
    QList<keyRectInfo> getSideRectList() const { return m_sideRectList; }
    QMap<int, sideLightButtonCustom *> getSideLightMap() const { return m_sideLightMap; }
    QList<sideLightButtonCustom *> getSideLightList() const { return m_sideLightList; }
    QList<keyboardButCustom *> getKeyList() const { return m_keyList; }
    keyboardButCustom *keyAt(int row, int column) const;
    keyboardButCustom *currentKey() const { return m_currentKey; }
    bool hasSideLights() const { return m_sideLights; }
    bool hasSpecialEnter() const { return m_specialEnter; }
    int specialEnterShape() const { return m_specialEnterShape; }
    int deviceType() const { return m_deviceType; }
    QString modelId() const { return m_modelId; }

signals:
    void sigKeyboardAlreadyLoad();

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum);
    void onArrowWidgetMouseEnter();
    void ontheArrowWillHide();
    void coverBackdrop();
    void repaintMarked();
    void endLeave();

private:
    void clearRegistries();
    void readThemeTextColors();
    void applyHeader(const keyLayoutFile &layout);
    void addKey(const keyLayoutItem &item, int row);
    void addSegment(const keyLayoutItem &item);
    void registerInHub();
    void applyKeyColors();
    static QString captionOf(const keyboardButCustom *key);
    void showKeyTip(keyboardButCustom *key);
    void fillKeyTip(keyboardButCustom *key);
    void placeKeyTip(ArrowWidget *tip, keyboardButCustom *key);
    void hideKeyTip();
    void followCover(const QImage &beneath);

    Ui::keySelectFrame *ui;
    KeptPopup m_tip;
    keyTipTexts m_tipTexts;
    // The pointer left a key; the tip hides unless it enters another key first (as it does when it
    // crosses from one key straight to the next: the leave and the enter come together).
    bool m_tipLeaving = false;
    QPointer<keyboardImageFrameItem> m_backdrop;
    QVector<QRect> m_marked;
    // The window whose paint passes take the marked areas along (markForRepaint).
    QPointer<QWidget> m_passWindow;
    // The segments (first) and keys painted as opaque pictures over the photo layer's picture.
    layerCover m_cover;
    bool m_sideLights = false;
    bool m_specialEnter = false;
    int m_specialEnterShape = 0;
    int m_deviceType = 1;
    int m_segmentOffsetX = 10;
    int m_segmentOffsetY = 10;
    QString m_modelId;
    QList<sideLightButtonCustom *> m_sideLightList;
    QList<keyRectInfo> m_sideRectList;
    QMap<int, sideLightButtonCustom *> m_sideLightMap;
    QMap<int, keyboardButCustom *> m_decKeyMap;
    QList<keyboardButCustom *> m_keyList;
    std::array<std::array<keyboardButCustom *, columns>, rows> m_keyMatrix{};
    QList<keyRectInfo> m_keyRectList;
    keyboardButCustom *m_currentKey = nullptr;
    int m_defaultTextRgb[3] = {0, 0, 0};
    int m_checkedTextRgb[3] = {0, 0, 0};
};
