/*
 * Keeps the state of a single key widget and turns it into a painted face. Setters store values,
 * and many of them ask the layer for a repaint through one shared helper. A paint then picks one
 * view in fixed order: calibration, colour view, normal. In trigger mode the numbers are painted
 * beneath that face first. A key in plain colour view can hand its painting to the layer, which
 * calls the lit-face methods instead of the paint event. Size must be set before the Enter notch,
 * because the notch derives the lower part's width from it.
 */
#include "keyboardbutcustom.h"

#include "keyboardmodeltraits.h"
#include "layerrepaint.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRadialGradient>
#include <QRegion>

namespace {

// Wheel and roller controls have no cap of their own in colour view.
bool isWheelControl(int keyCode)
{
    switch (keyCode) {
    case 800:
    case 801:
    case 802:
    case 850:
    case 851:
    case 852:
    case 901:
    case 902:
    case 950:
    case 951:
        return true;
    default:
        return false;
    }
}

// Works on a copy, so a caller can keep the opaque colour for the border and use the translucent
// one for the fill; alpha 50 of 255 covers about a fifth.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QPen borderPen(const QColor &colour, int width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The switch-type dot's corner, kept clear of the legend.
constexpr int kDotCorner = 10;

} // namespace

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
    setWindowOpacity(0.5);
}

// The lower part of an L-shaped Enter is measured in setEnterNotch from the size held at that
// time, so a new size needs the notch set again afterwards.
void keyboardButCustom::setKeySize(int w, int h)
{
    m_w = w;
    m_h = h;
    setFixedSize(w, h);
    // A place of the key matrix the model leaves empty has no size: the keyboard focus would vanish there.
    setFocusPolicy(w > 0 && h > 0 ? Qt::TabFocus : Qt::NoFocus);
    updateEnterMask();
}

// Only remembers the position for keyPos; the widget itself is not moved here.
void keyboardButCustom::setKeyPos(int x, int y)
{
    m_pos = QPoint(x, y);
}

void keyboardButCustom::setKeyInfo(int keyCode, const QString &keyChar)
{
    m_keyCode = keyCode;
    m_keyChar = keyChar;
}

// The row comes back through getKeyPointX and the column through getKeyPointY, so X and Y there
// are matrix places and not pixels.
void keyboardButCustom::setMatrixIndex(int row, int column)
{
    m_matrixRow = row;
    m_matrixColumn = column;
}

void keyboardButCustom::setModelName(const QString &modelId)
{
    m_modelId = modelId;
    m_roundKeycaps = keyboardModelTraits::hasRoundKeycaps(modelId);
}
// The flag alone does not build the mask. Set it before the shape, size or notch, whose setters
// call updateEnterMask.
void keyboardButCustom::setSpecialEnter(bool special)
{
    m_specialEnter = special;
}
void keyboardButCustom::setSpecialEnterShape(int shape)
{
    m_specialEnterShape = shape;
    updateEnterMask();
}

void keyboardButCustom::setEnterNotch(int x, int y)
{
    m_notchX = x;
    m_notchY = y;
    // With a 60 x 80 key and a notch at (13, 38) the lower part is 47 wide and 42 high.
    m_lowerWidth = m_w - x;
    m_lowerHeight = m_h - y;
    updateEnterMask();
    refresh();
}

// Stores without repainting, as the other colour setters of this group do, so setThemeColors can
// change them all and repaint once.
void keyboardButCustom::setHoverColors(const QColor &c)
{
    m_hoverFill = withAlpha(c, 50);
    m_hoverBorder = c;
}

void keyboardButCustom::setSelectedColors(const QColor &c)
{
    m_selectedFill = withAlpha(c, 50);
    m_selectedBorder = c;
}

void keyboardButCustom::setCustomMarkFillColor(const QColor &c)
{
    m_customMarkFill = withAlpha(c, 50);
}
void keyboardButCustom::setCustomMarkBorderColor(const QColor &c)
{
    m_customMarkBorder = c;
}

void keyboardButCustom::setTriggerThemeColors(keyTriggerTheme theme)
{
    m_triggerTheme = std::move(theme);
    refresh();
}

void keyboardButCustom::setThemeColors(const QColor &selectedColor, const QColor &accentColor)
{
    setSelectedColors(selectedColor);
    setHoverColors(accentColor);
    setCustomMarkFillColor(accentColor);
    setCustomMarkBorderColor(accentColor);
    // Colour view outlines marked keys with this opaque accent, while the normal view uses the
    // hover colours set above.
    m_accentColor = accentColor;
    refresh();
}

void keyboardButCustom::setCustomMark(bool mark)
{
    m_customMark = mark;
    refresh();
}

// With repaint false the new state is stored and shows at the key's next paint.
void keyboardButCustom::setSelected(bool selected, bool repaint)
{
    m_selected = selected;
    if (repaint)
        refresh();
}

void keyboardButCustom::setHovered(bool hovered)
{
    m_hovered = hovered;
    refresh();
}

void keyboardButCustom::setDragSelected(bool dragSelected)
{
    m_dragSelected = dragSelected;
    refresh();
}

// A key that is not selectable ignores hover in the normal view, and in colour view it shows its
// light colour without any mark outline.
void keyboardButCustom::setSelectable(bool selectable)
{
    m_selectable = selectable;
}
void keyboardButCustom::setRemappable(bool remappable)
{
    m_remappable = remappable;
}
// Colour view is one of the conditions for painting by the layer, so the owner is worked out again
// at once; unlike the calibration and trigger switches, no repaint is asked for here.
void keyboardButCustom::setColorView(bool on)
{
    m_colorView = on;
    followPaintOwner();
}

void keyboardButCustom::setCalibrationView(bool on)
{
    m_calibrationView = on;
    followPaintOwner();
    refresh();
}

void keyboardButCustom::setTriggerSettingMode(bool on)
{
    m_triggerSettingMode = on;
    followPaintOwner();
    refresh();
}

void keyboardButCustom::setShowAxialType(bool on)
{
    m_showAxialType = on;
    refresh();
}

void keyboardButCustom::setShowDeadZone(bool on)
{
    m_showDeadZone = on;
    refresh();
}

void keyboardButCustom::setAxialTypeInfo(int axialType, int value, const QString &name, const QColor &color)
{
    m_axialTypeId = axialType;
    m_axialValue = value;
    m_axialName = name;
    m_axialColor = color;
    // Nothing in this class clears the flag again: from the first call on, the trigger view shows
    // a switch type instead of a dash.
    m_axialTypePresent = true;
    refresh();
}

// The figures are in the unit given to setTravelInfo, which valueText uses for dead zones as well.
void keyboardButCustom::setDeadZoneNum(int top, int bottom)
{
    m_topDeadZone = top;
    m_bottomDeadZone = bottom;
    m_deadZonePresent = true;
    refresh();
}

void keyboardButCustom::setTravelInfo(int kind, int unit, int decimals, int triggerTravel, int spare,
                                      int quickTriggerValue, int pressValue, int releaseValue, bool repaint)
{
    m_travelKind = kind;
    m_travelUnit = unit;
    m_valueDecimals = decimals;
    m_triggerTravel = triggerTravel;
    m_spareTravel = spare;
    m_quickTriggerValue = quickTriggerValue;
    m_pressValue = pressValue;
    m_releaseValue = releaseValue;
    // Only the large travel figure uses this count; the strip's figures keep the given decimals.
    // With unit 10 a travel of 15 reads 1.5 even if decimals is 2.
    m_travelDecimals = (unit == 0 || unit == 10) ? 1 : decimals;
    m_travelKnown = true;
    if (repaint)
        refresh();
}

// Only the flag changes: the getters still return the last values, so callers should ask
// isTravelKnown first.
void keyboardButCustom::setTravelUnknown(bool repaint)
{
    m_travelKnown = false;
    if (repaint)
        refresh();
}

// Off by default, and switching it off leaves the current colour in place until the next
// setLightColor call.
void keyboardButCustom::setLightColorEnabled(bool enabled)
{
    m_lightColorEnabled = enabled;
}

void keyboardButCustom::setLightColor(const QColor &color)
{
    // While lighting is off the given colour is dropped and the key falls back to transparent
    // black, without a repaint.
    if (!m_lightColorEnabled) {
        m_lightColor = QColor(0, 0, 0, 0);
        return;
    }
    m_lightColor = color;
    repaintInLayer(this);
}

void keyboardButCustom::setCustomLightColor(const QColor &color)
{
    m_customLightColor = color;
}
QColor keyboardButCustom::getCustomLightColor() const
{
    return m_customLightColor;
}

// The factor is not used: the zoomed size arrives through setKeySize, and this only repaints.
void keyboardButCustom::setZoomFactor(float)
{
    refresh();
}

void keyboardButCustom::setLayerPaintsLitFace(bool on)
{
    m_layerPaintsLitFace = on;
    followPaintOwner();
}

bool keyboardButCustom::isPaintedByLayer() const
{
    return m_paintedByLayer;
}

void keyboardButCustom::followPaintOwner()
{
    // In colour view the key shows nothing but its lit face, and the light preview changes most faces
    // many times a second: the layer paints them all in one paint event instead of one event per key.
    const bool byLayer = m_layerPaintsLitFace && m_colorView && !m_calibrationView && !m_triggerSettingMode;
    if (byLayer == m_paintedByLayer)
        return;
    // Stored before the handover, so event() already goes by the new owner if the handover raises
    // events on this key.
    m_paintedByLayer = byLayer;
    handPaintingToLayer(this, byLayer);
}

void keyboardButCustom::refresh()
{
    repaintInLayer(this);
}

bool keyboardButCustom::event(QEvent *event)
{
    // The layer hears of the event before the button handles it, and only while it paints for this
    // key.
    if (m_paintedByLayer)
        followInLayer(this, event);
    return QToolButton::event(event);
}

void keyboardButCustom::enterEvent(QEvent *event)
{
    // Set before the signal, so a slot that asks isHovered gets the new state. setHovered changes
    // the same flag but emits nothing.
    m_hovered = true;
    emit sigCustomButMouseEnter();
    refresh();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    emit sigCustomButMouseLeave();
    refresh();
    QToolButton::leaveEvent(event);
}

void keyboardButCustom::paintEvent(QPaintEvent *)
{
    // The button itself is never drawn: the photo under the key carries its legend.
    m_paintRatio = devicePixelRatioF();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_triggerSettingMode)
        paintTriggerStrip(p);

    // Calibration comes before colour view, so it wins when both are on. An unlit key gets two
    // transparent colours, which still run through paintFace and so can show a brush left by the
    // trigger strip.
    if (m_calibrationView) {
        const bool lit = m_selected || m_hovered;
        paintFace(p, lit ? QColor(0, 255, 50, 100) : QColor(Qt::transparent),
                  lit ? QColor(0, 255, 50) : QColor(Qt::transparent));
        return;
    }
    if (m_colorView) {
        paintColourViewFace(p);
        return;
    }
    paintNormalFace(p);
}

QString keyboardButCustom::unknownValueText()
{
    return QString(QChar(0x2013));
}

QString keyboardButCustom::valueText(int value, int decimals) const
{
    // Value times unit is in hundredths of the shown figure: 150 with unit 1 and two decimals
    // gives 1.50, and 15 with unit 10 and one decimal gives 1.5.
    return QString::number(double(value) * m_travelUnit / 100.0, 'f', decimals);
}

// Builds the face from the stored state alone, so paintTriggerStrip and faceTexts describe the
// same texts. Switch type is tested before dead zones, and either one replaces the travel figures.
keyTriggerFace keyboardButCustom::triggerFace() const
{
    // The L-shaped Enter shows its face on the part that reaches the bottom.
    const int x0 = m_specialEnter ? 13 : 0;
    keyTriggerFace face(QRect(x0, 0, m_w - x0, m_h), m_triggerTheme);
    face.setLegend(m_keyChar);
    // A switch type or dead zones the keyboard has not told show a dash, not a value it may not have.
    if (m_showAxialType) {
        if (m_axialTypePresent)
            face.setStrip({{m_axialName, keyTriggerFace::inkOn(m_axialColor)}}, m_axialColor);
        else
            face.setStrip({{unknownValueText(), m_triggerTheme.travelValue}});
        return face;
    }
    if (m_showDeadZone) {
        const bool known = m_deadZonePresent;
        face.setStrip({{known ? valueText(m_topDeadZone, m_valueDecimals) : unknownValueText(), m_triggerTheme.press},
                       {known ? valueText(m_bottomDeadZone, m_valueDecimals) : unknownValueText(),
                        m_triggerTheme.release}});
        return face;
    }
    if (!m_travelKnown) {
        face.setTravel(unknownValueText());
        if (m_axialTypePresent)
            face.reserveCorner(kDotCorner);
        return face;
    }
    // Kinds 12 and 13 add a strip under these conditions; with any other kind the travel stands
    // alone.
    face.setTravel(valueText(m_triggerTravel, m_travelDecimals));
    if (m_travelKind == 12) {
        // One figure serves press and release: shown once, it has the strip's whole width.
        face.setStrip({{valueText(m_quickTriggerValue, m_valueDecimals), m_triggerTheme.pressAndRelease}});
    } else if (m_travelKind == 13) {
        face.setStrip({{valueText(m_pressValue, m_valueDecimals), m_triggerTheme.press},
                       {valueText(m_releaseValue, m_valueDecimals), m_triggerTheme.release}});
    }
    if (m_axialTypePresent)
        face.reserveCorner(kDotCorner);
    return face;
}

QVector<keyFaceText> keyboardButCustom::faceTexts() const
{
    return m_triggerSettingMode ? triggerFace().texts() : QVector<keyFaceText>();
}

void keyboardButCustom::paintTriggerStrip(QPainter &p)
{
    triggerFace().paint(p);
    if (m_showAxialType || m_showDeadZone || !m_axialTypePresent)
        return;
    // Left on the painter on purpose: the face outline drawn next shows it as a dot in the corner.
    QRadialGradient dot(QPointF(m_w - 8, 8), 6);
    // The gradient is transparent from its radius of 6 outwards, so a whole face filled with this
    // brush shows just the dot, from 14 to 2 pixels off the right edge.
    dot.setColorAt(0, m_axialColor);
    dot.setColorAt(1, Qt::transparent);
    p.setBrush(dot);
}

// Expects a painter without a brush: with one set, paintNormalKey would draw paths and change the
// pen outside the save and restore below.
void keyboardButCustom::paintLitFace(QPainter &p, qreal pixelRatio)
{
    m_paintRatio = pixelRatio;
    // The cached square face stays within the key; outlines drawn as paths reach past its edge, which
    // the key's own paint event cuts off.
    const bool drawsPaths = !hasMaskedLitFace();
    if (!drawsPaths) {
        paintColourViewFace(p);
        return;
    }
    p.save();
    // The Enter's outline runs along the right and bottom edges with a pen 3 wide, so half of it
    // falls outside. Its mask is the clip where there is one, otherwise the key's rectangle.
    p.setClipRegion(mask().isEmpty() ? QRegion(rect()) : mask());
    paintColourViewFace(p);
    p.restore();
}

bool keyboardButCustom::hasMaskedLitFace() const
{
    return !m_specialEnter && !m_roundKeycaps;
}

void keyboardButCustom::paintLitFaceOver(QPainter &p, qreal pixelRatio, const QImage &beneath, const QPoint &at)
{
    m_paintRatio = pixelRatio;
    // This way bypasses paintNormalKey, so the masks have to be checked for size and pixel ratio
    // here too. Call it only when hasMaskedLitFace is true.
    if (!m_face.isPreparedFor(QSize(m_w, m_h), m_paintRatio))
        prepareFace();
    const std::pair<QColor, QColor> colours = litFaceColours();
    m_face.drawOver(p, colours.first, colours.second, beneath, at);
}

std::pair<QColor, QColor> keyboardButCustom::litFaceColours() const
{
    if (!m_selectable) {
        // Wheel controls disappear only while they cannot be selected; a selectable one is
        // coloured like other keys.
        const bool hidden = !m_specialEnter && isWheelControl(m_keyCode);
        const QColor c = hidden ? QColor(Qt::transparent) : m_lightColor;
        return {c, c};
    }
    const bool marked = m_dragSelected || m_hovered;
    const QColor outline = marked ? m_accentColor : QColor(Qt::transparent);
    // Black counts as unlit whatever its alpha: the face stays empty and only a marked key gets an
    // outline. A lit key of (0, 120, 255) is filled and bordered in that colour, and dragging over
    // it turns the border to the accent.
    if (m_lightColor.red() == 0 && m_lightColor.green() == 0 && m_lightColor.blue() == 0)
        return {Qt::transparent, outline};
    return {m_lightColor, marked ? m_accentColor : m_lightColor};
}

void keyboardButCustom::paintColourViewFace(QPainter &p)
{
    const std::pair<QColor, QColor> colours = litFaceColours();
    paintFace(p, colours.first, colours.second);
}

void keyboardButCustom::paintNormalFace(QPainter &p)
{
    if (m_customMark) {
        // A transparent brush is still a solid one, so paintNormalKey draws the mark and the faces
        // after it as paths over each other instead of using the cached image. It also replaces
        // the dot's brush.
        p.setBrush(Qt::transparent);
        paintFace(p, m_customMarkFill, m_customMarkBorder);
    }
    // Hover colours win over selection colours, and the return keeps the red of a key that cannot
    // be remapped off a selected key.
    if (m_selected) {
        if (m_hovered)
            paintFace(p, m_hoverFill, m_hoverBorder);
        else
            paintFace(p, m_selectedFill, m_selectedBorder);
        return;
    }
    if (m_hovered && m_selectable)
        paintFace(p, m_hoverFill, m_hoverBorder);
    if (!m_remappable)
        paintFace(p, QColor(200, 0, 0, 50), QColor(200, 0, 0));
}

void keyboardButCustom::paintFace(QPainter &p, const QColor &fill, const QColor &border)
{
    if (m_specialEnter)
        paintSpecialEnterKey(p, fill, border);
    else
        paintNormalKey(p, fill, border);
}

void keyboardButCustom::paintNormalKey(QPainter &p, const QColor &fill, const QColor &border)
{
    // The cached face needs no pen: set for each key of a frame, it would cost a state change each.
    if (m_roundKeycaps) {
        // Drawn twice: the first pass fills with whatever brush the painter holds, such as the
        // corner dot, and the second lays the fill over it.
        p.setPen(borderPen(border, 3));
        const QRectF face(1, 1, m_w - 2, m_h - 2);
        p.drawRoundedRect(face, 22, 22, Qt::AbsoluteSize);
        p.setBrush(fill);
        p.drawRoundedRect(face, 22, 22, Qt::AbsoluteSize);
        return;
    }
    if (p.brush().style() != Qt::NoBrush) {
        // A brush left on the painter (the trigger view's corner dot) fills the face as well.
        if (fill.alpha() > 0)
            p.fillRect(contentsRect().adjusted(1, 1, -1, -1), fill);
        // The brush is still the one left on the painter, so the dot lands on top of the fill
        // painted just before.
        p.setPen(borderPen(border, 3));
        p.drawRoundedRect(QRectF(0, 0, m_w, m_h), 6, 6, Qt::AbsoluteSize);
        return;
    }
    if (fill.alpha() == 0 && border.alpha() == 0)
        return;
    // The masks hold shape and not colour, so only a new size or pixel ratio makes them again; a
    // change of light colour reuses them.
    if (!m_face.isPreparedFor(QSize(m_w, m_h), m_paintRatio))
        prepareFace();
    p.drawImage(0, 0, m_face.face(fill, border));
}

void keyboardButCustom::prepareFace()
{
    // One pixel in on each side: a 34 x 38 key without margins gives a 32 x 36 area at (1, 1).
    const QRect inside = contentsRect().adjusted(1, 1, -1, -1);
    QPainterPath face;
    face.addRoundedRect(QRectF(0, 0, m_w, m_h), 6, 6, Qt::AbsoluteSize);
    // The same pen width and corner radius as the path drawing above, so both ways give the same
    // outline. White only marks coverage; the real colours come in when the face is asked for.
    const QPainterPath outline = QPainterPathStroker(borderPen(Qt::white, 3)).createStroke(face);
    m_face.prepare(
        QSize(m_w, m_h), m_paintRatio, [inside](QPainter &mask) { mask.fillRect(inside, Qt::white); },
        [outline](QPainter &mask) { mask.fillPath(outline, Qt::white); });
}

void keyboardButCustom::paintSpecialEnterKey(QPainter &p, const QColor &fill, const QColor &border)
{
    // Shape 1 is the only one drawn; an Enter with another shape gets no face.
    if (m_specialEnterShape != 1)
        return;
    const int nx = m_notchX;
    const int ny = m_notchY;
    const int W = m_w;
    const int H = m_h;
    p.setPen(borderPen(border, 2));
    // The straight edges stop 5 pixels short of the corners, where the arcs from 10 x 10 boxes
    // join them.
    p.drawLine(5, ny, nx - 5, ny);
    p.drawLine(nx, ny + 5, nx, H - 5);
    p.setPen(borderPen(border, 3));
    p.drawLine(nx + 5, H, W - 5, H);
    p.drawLine(W, H - 5, W, 5);
    p.drawLine(W - 5, 0, 5, 0);
    p.drawLine(0, ny - 5, 0, 5);
    p.setPen(borderPen(border, 2));
    // Angles are in sixteenths of a degree: -2880 starts at -180 degrees and 1440 sweeps a quarter
    // turn.
    p.drawArc(0, ny - 10, 10, 10, -2880, 1440);
    p.drawArc(nx, H - 10, 10, 10, -2880, 1440);
    p.drawArc(nx - 10, ny, 10, 10, 5760, 1440);
    p.drawArc(W - 10, 0, 10, 10, 5760, 1440);
    p.drawArc(0, 0, 10, 10, 1440, 1440);
    p.drawArc(W - 10, H - 10, 10, 10, -1440, 1440);
    p.setPen(borderPen(fill, 2));
    // Follows the inside of the notch corner in the fill colour, where the two filled rectangles
    // below meet.
    p.drawArc(nx - 8, ny - 1, 10, 10, 5760, 1440);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // The upper rectangle ends at ny - 1, where the lower one begins, so a translucent fill is not
    // laid down twice. The corner radii here are percentages, not pixels.
    p.drawRoundedRect(QRectF(2, 2, W - 4, ny - 3), 6, 6, Qt::RelativeSize);
    p.drawRoundedRect(QRectF(nx + 1, ny - 1, m_lowerWidth - 3, H - ny - 1), 6, 6, Qt::RelativeSize);
}

void keyboardButCustom::updateEnterMask()
{
    // The L-shaped Enter takes input and paints only within its shape, set with its size and notch (never
    // while it paints, which the layer may do for it).
    if (!m_specialEnter || m_specialEnterShape != 1)
        return;
    const int nx = m_notchX;
    const int ny = m_notchY;
    // The cut stays 3 pixels outside the notch lines to leave room for their border: with the
    // notch at (13, 38), the area left of x = 10 and below y = 41 is outside the key.
    const QPolygon outline({QPoint(0, ny + 3), QPoint(nx - 3, ny + 3), QPoint(nx - 3, m_h), QPoint(m_w, m_h),
                            QPoint(m_w, 0), QPoint(0, 0), QPoint(0, ny)});
    setMask(QRegion(outline, Qt::OddEvenFill));
}
