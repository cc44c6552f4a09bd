#pragma once

#include "ui/keyboard/coverageface.h"
#include "ui/keyboard/keytriggerface.h"
#include "ui/keyboard/keytriggertheme.h"

#include <QColor>
#include <QPoint>
#include <QToolButton>
#include <utility>

class QPainter;

// One key of the keyboard picture, laid over the photo. It draws only what its state asks for (selection,
// hover, custom mark, colour view, calibration, trigger numbers); in its plain state it is invisible and
// the photo's keycap shows through.
class keyboardButCustom : public QToolButton
{
    Q_OBJECT

public:
    explicit keyboardButCustom(QWidget *parent = nullptr);

    void setKeySize(int w, int h);
    void setKeyPos(int x, int y);
    void setKeyInfo(int keyCode, const QString &keyChar);
    void setMatrixIndex(int row, int column);
    void setModelName(const QString &modelId);
    void setSpecialEnter(bool special);
    void setSpecialEnterShape(int shape);
    void setEnterNotch(int x, int y);

    void setHoverColors(const QColor &c);
    void setSelectedColors(const QColor &c);
    void setCustomMarkFillColor(const QColor &c);
    void setCustomMarkBorderColor(const QColor &c);
    void setThemeColors(const QColor &selectedColor, const QColor &accentColor);
    void setTriggerThemeColors(keyTriggerTheme theme);
    keyTriggerTheme triggerThemeColors() const { return m_triggerTheme; }

    void setCustomMark(bool mark);
    void setSelected(bool selected, bool repaint);
    void setHovered(bool hovered);
    void setDragSelected(bool dragSelected);
    void setSelectable(bool selectable);
    void setRemappable(bool remappable);
    void setColorView(bool on);
    void setCalibrationView(bool on);

    void setTriggerSettingMode(bool on);
    void setShowAxialType(bool on);
    void setShowDeadZone(bool on);
    void setAxialTypeInfo(int axialType, int value, const QString &name, const QColor &color);
    void setDeadZoneNum(int top, int bottom);
    void setTravelInfo(int kind, int unit, int decimals, int triggerTravel, int spare, int quickTriggerValue,
                       int pressValue, int releaseValue, bool repaint);
    // The keyboard did not tell the key's trigger values: the key shows a dash, not a value it may not have.
    // A key shows that until setTravelInfo gives it values.
    void setTravelUnknown(bool repaint);
    bool isTravelKnown() const { return m_travelKnown; }
    // The trigger travel the key shows (in the keyboard's units).
    int getTriggerTravel() const { return m_triggerTravel; }
    // The rest of the values setTravelInfo gave: the mode, the release travel, the quick-trigger press and
    // release sensitivities.
    int getTravelKind() const { return m_travelKind; }
    int getReleaseTravel() const { return m_spareTravel; }
    int getQuickPress() const { return m_pressValue; }
    int getQuickRelease() const { return m_releaseValue; }

    void setLightColorEnabled(bool enabled);
    void setLightColor(const QColor &color);
    QColor getLightColor() const { return m_lightColor; }
    void setCustomLightColor(const QColor &color);
    QColor getCustomLightColor() const;
    void setZoomFactor(float factor);

    // Whether the layer that holds the key may paint its lit face for it (the layer that built it says
    // so); the key then leaves its painting to the layer while only its lit face shows (colour view).
    void setLayerPaintsLitFace(bool on);
    bool isPaintedByLayer() const;
    // The colour view's face in the key's own coordinates, cut to the key's shape: what the key paints
    // of itself in colour view, at the pixel ratio of the screen it is on. The painter is left as it
    // was found.
    void paintLitFace(QPainter &p, qreal pixelRatio);
    // Whether the lit face is the square face made from masks, which paintLitFaceOver can paint; the
    // L-shaped Enter and round keycaps draw their outlines as paths.
    bool hasMaskedLitFace() const;
    // The lit face over the opaque picture beneath the key (`at` the key's top left on it, in its pixels;
    // the key wholly on it), as an opaque picture covering the key: the pixels paintLitFace paints over
    // that picture, drawn as a plain copy.
    void paintLitFaceOver(QPainter &p, qreal pixelRatio, const QImage &beneath, const QPoint &at);

    int getKeyCode() const { return m_keyCode; }
    QString getKeyChar() const { return m_keyChar; }
    int getKeyPointX() const { return m_matrixRow; }
    int getKeyPointY() const { return m_matrixColumn; }
    bool isRemappable() const { return m_remappable; }
    bool isSelected() const { return m_selected; }
    // Switch type id, -1 until one is set.
    int getAxialType() const { return m_axialTypeId; }
    int getDeadZoneTop() const { return m_topDeadZone; }
    int getDeadZoneBottom() const { return m_bottomDeadZone; }
    // The key was given dead zones (the keyboard told them, or the user chose them).
    bool isDeadZoneKnown() const { return m_deadZonePresent; }
    bool isHovered() const { return m_hovered; }
    bool isDragSelected() const { return m_dragSelected; }
    QPoint keyPos() const { return m_pos; }
    QSize keySize() const { return QSize(m_w, m_h); }
    QPoint enterNotch() const { return QPoint(m_notchX, m_notchY); }
    // The texts the key paints on its face now (on the trigger page only), where and in which font.
    QVector<keyFaceText> faceTexts() const;

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void followPaintOwner();
    void updateEnterMask();
    keyTriggerFace triggerFace() const;
    void paintTriggerStrip(QPainter &p);
    void paintColourViewFace(QPainter &p);
    // The fill and border of the colour view's face.
    std::pair<QColor, QColor> litFaceColours() const;
    void paintNormalFace(QPainter &p);
    void paintFace(QPainter &p, const QColor &fill, const QColor &border);
    void paintNormalKey(QPainter &p, const QColor &fill, const QColor &border);
    void prepareFace();
    void paintSpecialEnterKey(QPainter &p, const QColor &fill, const QColor &border);
    static QString unknownValueText();
    QString valueText(int value, int decimals) const;

    bool m_hovered = false;
    bool m_dragSelected = false;
    int m_w = 34;
    int m_h = 38;
    // The square key's face (inside and rounded outline) as masks made once per size: the light preview
    // repaints most keys many times a second, and rasterising the outline each time was most of that work.
    coverageFace m_face;
    // The screen's pixel ratio during the paint under way, asked once per paint event.
    qreal m_paintRatio = 1;
    bool m_customMark = false;
    bool m_selected = false;
    QPoint m_pos;
    int m_matrixRow = 0;
    int m_matrixColumn = 0;
    int m_keyCode = 0;
    QString m_keyChar;
    bool m_remappable = true;
    int m_specialEnterShape = 0;
    bool m_specialEnter = false;
    int m_notchX = 0;
    int m_notchY = 0;
    int m_lowerWidth = 0;
    int m_lowerHeight = 0;
    bool m_selectable = true;
    bool m_colorView = false;
    bool m_lightColorEnabled = false;
    bool m_layerPaintsLitFace = false;
    bool m_paintedByLayer = false;
    QColor m_hoverFill = QColor(255, 49, 53, 50);
    QColor m_hoverBorder = QColor(255, 49, 53);
    QColor m_selectedFill = QColor(255, 128, 0, 50);
    QColor m_selectedBorder = QColor(255, 128, 0);
    QColor m_customMarkFill = QColor(255, 49, 53, 50);
    QColor m_customMarkBorder = QColor(255, 49, 53);
    QColor m_lightColor = QColor(0, 0, 0, 0);
    QColor m_accentColor = QColor(255, 49, 53);
    QColor m_customLightColor;
    bool m_calibrationView = false;
    QString m_modelId;
    // Asked for each key every frame: known once the model is.
    bool m_roundKeycaps = false;
    bool m_triggerSettingMode = false;
    bool m_showAxialType = false;
    bool m_axialTypePresent = false;
    QColor m_axialColor = QColor(255, 143, 31);
    QString m_axialName = QStringLiteral("HM1");
    int m_axialTypeId = -1;
    int m_axialValue = -1;
    keyTriggerTheme m_triggerTheme;
    int m_travelKind = 0;
    int m_travelUnit = 0;
    int m_valueDecimals = 1;
    int m_triggerTravel = 0;
    int m_spareTravel = 0;
    int m_quickTriggerValue = 0;
    int m_pressValue = 0;
    int m_releaseValue = 0;
    int m_travelDecimals = 1;
    bool m_travelKnown = false;
    bool m_deadZonePresent = false;
    int m_topDeadZone = 0;
    int m_bottomDeadZone = 0;
    bool m_showDeadZone = false;
};
