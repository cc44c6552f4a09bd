/*
 * Shows a keyboard as three stacked layers (photo, colours, keys) and works out which keys the
 * pointer or a dragged rectangle touches. setHidInfo has to run first: it creates the layers, and
 * the key layer's load signal then fills the cell matrix and the row bands that hovering searches.
 * Key rectangles stay in unscaled picture coordinates; m_zoom, the 10-pixel margin and the frame's
 * position turn them into widget coordinates at each test. Zooming places the key and side light
 * widgets from the same rectangles, so picture and hit test follow one zoom. Hovered key and
 * selection are kept here, and changes to the selection made by the pointer are reported by
 * signal.
 */
#include "hiddevicejoinframe.h"

#include "app/ddatamanager.h"
#include "keyboardbutcustom.h"
#include "keyboardimageframeitem.h"
#include "keyboardmodeltraits.h"
#include "keycolorrgbframeitem.h"
#include "keyselectframe.h"
#include "sidelightbuttoncustom.h"
#include "ui_hiddevicejoinframe.h"

#include <QStackedLayout>

hidDeviceJoinFrame::hidDeviceJoinFrame(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::hidDeviceJoinFrame)
{
    ui->setupUi(this);
}

// The layers are widgets with Qt parents and go with them; only the form object needs deleting by
// hand.
hidDeviceJoinFrame::~hidDeviceJoinFrame()
{
    delete ui;
}

QWidget *hidDeviceJoinFrame::pictureFrame() const
{
    return ui->frame_hidSpace;
}

// Rounds up from the first decimal 4 on and cuts the other decimals off: 12.5 gives 125 tenths,
// digit 5, so 13, while 12.25 gives 122, digit 2, so 12. Negative values are cut towards zero.
int hidDeviceJoinFrame::roundScaled(float v)
{
    const int tenths = int(v * 10.0f);
    return tenths % 10 > 3 ? int(v + 1.0f) : int(v);
}

// The length is capped at the size of each array, so a name that fills its array without a closing
// zero is still read within bounds.
void hidDeviceJoinFrame::setHidInfo(hidStructInfoAll hidInfo)
{
    setHidInfo(QString::fromLatin1(hidInfo.hidName, static_cast<int>(qstrnlen(hidInfo.hidName, sizeof hidInfo.hidName))),
               QString::fromLatin1(hidInfo.hidPath, static_cast<int>(qstrnlen(hidInfo.hidPath, sizeof hidInfo.hidPath))),
               hidInfo.pictureInfo[1], hidInfo.pictureInfo[2]);
}

void hidDeviceJoinFrame::setHidInfo(const QString &modelId, const QString &hidPath, int pictureWidth,
                                    int pictureHeight)
{
    Q_UNUSED(hidPath) // the layers read only the model id
    m_modelId = modelId;
    // The model's own size is used only when both values are zero; one zero alone is taken as
    // given.
    if (pictureWidth == 0 && pictureHeight == 0) {
        const QSize size = keyboardModelTraits::pictureSize(modelId);
        m_tableWidth = size.width();
        m_tableHeight = size.height();
    } else {
        m_tableWidth = pictureWidth;
        m_tableHeight = pictureHeight;
    }
    // Ten pixels of margin on each side, which do not scale. The +10 in scaledRect and in the
    // placing methods is the same margin, so they must change together.
    m_frameWidth = m_tableWidth + 20;
    m_frameHeight = m_tableHeight + 20;
    ui->frame_hidSpace->setFixedSize(m_frameWidth, m_frameHeight);

    m_layerHost = new QWidget(ui->frame_hidSpace);
    m_keyLayer = new keySelectFrame(m_layerHost);
    m_colorLayer = new keyColorRgbFrameItem(m_layerHost);
    m_photoLayer = new keyboardImageFrameItem(m_layerHost);
    // Connected before the key layer gets its model below, so that a load signal sent from within
    // that call is not missed.
    connect(m_keyLayer, SIGNAL(sigKeyboardAlreadyLoad()), this, SLOT(onKeyboardAlreadyLoad()));

    auto *stack = new QStackedLayout;
    // All layers stay visible at once; the default mode would show only the current one.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_keyLayer);
    stack->addWidget(m_colorLayer);
    stack->addWidget(m_photoLayer);
    m_layerHost->setLayout(stack);
    ui->frame_hidSpace->layout()->addWidget(m_layerHost);
    // The last call to lower wins the bottom place, which leaves the photo lowest, the colours
    // over it and the keys on top.
    m_photoLayer->lower();
    m_colorLayer->lower();
    m_photoLayer->lower();
    m_keyLayer->raise();
    m_keyLayer->setBackdropLayer(m_photoLayer);

    m_photoLayer->setHidInfo(modelId);
    m_keyLayer->setHidInfo(modelId);
    m_keyLayer->setKeyViewMode(false, true);
}

void hidDeviceJoinFrame::onKeyboardAlreadyLoad()
{
    const QList<keyRectInfo> rects = m_keyLayer->getKeyRectList();
    const QList<keyboardButCustom *> keys = m_keyLayer->getKeyList();
    // Cells the new layout doesn't fill must not keep a key of the previous one.
    for (auto &row : m_rectMatrix)
        row.fill(keyRectInfo());
    m_rowRecords.clear();
    // Keys and rectangles come in the same file order; each key knows its cell.
    for (int i = 0; i < rects.size() && i < keys.size(); ++i)
        m_rectMatrix[keys.at(i)->getKeyPointX()][keys.at(i)->getKeyPointY()] = rects.at(i);
    // A row's band comes from its first real key, so a row that starts with an empty cell still hits.
    for (const auto &row : m_rectMatrix) {
        keyRectInfo band = row.front();
        for (const keyRectInfo &cell : row) {
            if (cell.keyDec != 0) {
                band = cell;
                break;
            }
        }
        // One record per matrix row, even for a row without keys, so the index hitRow returns is
        // valid for m_rectMatrix as well.
        m_rowRecords.append(band);
    }
}

QPoint hidDeviceJoinFrame::pictureFramePos() const
{
    // The overlay covers this whole widget, so the picture's origin is taken in this widget's coordinates.
    return ui->frame_hidSpace->mapTo(const_cast<hidDeviceJoinFrame *>(this), QPoint(0, 0));
}

// At zoom 0.5 with the origin at x 100, a key at posX 40 with width 30 gets left 20 + 100 + 10 =
// 130 and right 130 + 15 = 145. Compare against these edges and don't use width() or height():
// QRect counts its corner points as inside, so they come out one larger.
QRect hidDeviceJoinFrame::scaledRect(const keyRectInfo &rect, const QPoint &origin) const
{
    const int left = int(float(rect.posX) * m_zoom + float(origin.x()) + 10.0f);
    const int top = int(float(rect.posY) * m_zoom + float(origin.y()) + 10.0f);
    const int right = int(float(left) + float(rect.width) * m_zoom);
    const int bottom = int(float(top) + float(rect.height) * m_zoom);
    return QRect(QPoint(left, top), QPoint(right, bottom)); // right and bottom are exclusive bounds here
}

// Returns the first row whose band contains y, or -1. The band has the height of a single key, and
// its edges don't count, so a point in the gap between two rows hits nothing.
int hidDeviceJoinFrame::hitRow(int x, int y, const QPoint &origin) const
{
    const int rightEdge = origin.x() + ui->frame_hidSpace->width();
    if (x <= origin.x() || x >= rightEdge)
        return -1;
    for (int r = 0; r < m_rowRecords.size(); ++r) {
        const QRect band = scaledRect(m_rowRecords.at(r), origin);
        if (y > band.top() && y < band.bottom())
            return r;
    }
    return -1;
}

void hidDeviceJoinFrame::hoverKeyAt(int x, int y, int pageIndex)
{
    // While the button is down the hovered key is frozen, so the press and the release concern the
    // same key. No signal is sent then either.
    if (m_pressed || !m_keyLayer)
        return;
    const QPoint origin = pictureFramePos();
    // The row narrows the search to one line of cells. A point outside the frame, such as the (-1,
    // -1) the drag overlay sends when the pointer leaves, gets no row and so ends up clearing the
    // hover.
    keyboardButCustom *hit = nullptr;
    const int row = hitRow(x, y, origin);
    if (row >= 0) {
        for (const keyRectInfo &cell : m_rectMatrix[row]) {
            if (cell.keyDec == 0)
                continue;
            const QRect r = scaledRect(cell, origin);
            if (x > r.left() && x < r.right() && y > r.top() && y < r.bottom()) {
                hit = m_keyLayer->getDecKeyMap().value(cell.keyDec);
                break;
            }
        }
    }
    if (hit) {
        // The keys are touched only when the hover changes, not on every pointer move within one
        // key.
        if (hit != m_hoveredKey) {
            if (m_hoveredKey)
                m_hoveredKey->setHovered(false);
            hit->setHovered(true);
            m_hoveredKey = hit;
        }
    } else if (m_hoveredKey) {
        m_hoveredKey->setHovered(false);
        m_hoveredKey = nullptr;
        // Happens only when the pointer leaves a key for empty space; going straight from one key
        // to the next takes the branch above.
        if (pageIndex == 4)
            m_keyLayer->forgetCurrentKey();
    }
    // Sent on each call that gets this far, even if the answer is the same as before.
    emit sigDragAreaMoveOneKey(hit != nullptr);
}

// A press toggles the hovered key in the selection, and a release only lifts the hover freeze. The
// signal carries 1 for a single key, then 1 if it was added or -1 if it was removed, then the
// key's cell.
void hidDeviceJoinFrame::pressOrReleaseOnKey(bool isMousePress)
{
    m_pressed = isMousePress;
    if (!isMousePress || !m_hoveredKey)
        return;
    keyboardButCustom *key = m_hoveredKey;
    int status = 1;
    if (m_selectedKeys.contains(key)) {
        key->setDragSelected(false);
        m_selectedKeys.removeOne(key);
        status = -1;
    } else {
        key->setDragSelected(true);
        m_selectedKeys.append(key);
    }
    emit sigTheDragAreaHaveChanged(1, status, key->getKeyPointX(), key->getKeyPointY());
}

void hidDeviceJoinFrame::clearSelection()
{
    for (keyboardButCustom *key : qAsConst(m_selectedKeys))
        key->setDragSelected(false);
    m_selectedKeys.clear();
}

// Replaces the selection without sending the change signal. The list passed in must not be
// m_selectedKeys itself, which is emptied before the loop reads it.
void hidDeviceJoinFrame::reselectKeys(const QList<keyboardButCustom *> &keys)
{
    clearSelection();
    for (keyboardButCustom *key : keys) {
        key->setDragSelected(true);
        m_selectedKeys.append(key);
    }
}

// The corners may come in any order. A key counts as hit when its top left corner lies in the
// area, borders included: with that corner at (130, 80), a drag from (200, 120) to (120, 70)
// selects it, and one starting at x 131 and going right does not, however much of the key it
// covers.
void hidDeviceJoinFrame::selectKeysInArea(int x1, int y1, int x2, int y2)
{
    clearSelection();
    if (m_keyLayer) {
        const QPoint origin = pictureFramePos();
        const QMap<int, keyboardButCustom *> keys = m_keyLayer->getDecKeyMap();
        const int left = qMin(x1, x2), right = qMax(x1, x2), top = qMin(y1, y2), bottom = qMax(y1, y2);
        for (const keyRectInfo &rect : m_keyLayer->getKeyRectList()) {
            if (rect.keyDec == 0)
                continue;
            const QRect r = scaledRect(rect, origin);
            keyboardButCustom *key = keys.value(rect.keyDec);
            if (key && r.left() >= left && r.left() <= right && r.top() >= top && r.top() <= bottom) {
                key->setDragSelected(true);
                m_selectedKeys.append(key);
            }
        }
    }
    // Sent even if no key was hit, since the old selection is gone by then. The 0 tells an area
    // from a single key, and the -1 values stand where a key's status and cell would be.
    emit sigTheDragAreaHaveChanged(0, -1, -1, -1);
}

QSize hidDeviceJoinFrame::zoomedSize(float s) const
{
    // Only the picture scales, not its margin: a frame 1020 wide at 0.5 becomes 500 + 20 = 520.
    // setZoom uses the same formula, and the two must agree for the predicted size to be the real
    // one.
    const QSize frame(roundScaled(float(m_frameWidth - 20) * s) + 20, roundScaled(float(m_frameHeight - 20) * s) + 20);
    // What the layouts put around the picture frame, whatever its current size.
    const QSize around = layout() ? layout()->minimumSize() - ui->frame_hidSpace->minimumSize() : QSize();
    // Without a layout the surroundings are an invalid size of (-1, -1), which this lifts to zero
    // instead of shrinking the frame.
    return frame + around.expandedTo(QSize(0, 0));
}

// m_frameWidth and m_frameHeight stay at their unscaled values, so repeated zooming starts from
// the same size and rounding errors don't add up. Before the layers exist only the frame size and
// the factor are set.
void hidDeviceJoinFrame::setZoom(float s)
{
    const int w = roundScaled(float(m_frameWidth - 20) * s) + 20;
    const int h = roundScaled(float(m_frameHeight - 20) * s) + 20;
    ui->frame_hidSpace->setFixedSize(w, h);
    m_zoom = s;
    if (!m_keyLayer)
        return;
    placeKeys(s);
    if (m_keyLayer->hasSideLights())
        placeSideLights(s, w, h);
}

// Works from the layout's rectangles and not from the current geometry, for the same reason. Each
// key is told its position and size besides being moved.
void hidDeviceJoinFrame::placeKeys(float s)
{
    auto scaled = [s](int v) { return roundScaled(float(double(v) * double(s))); };
    const QMap<int, keyboardButCustom *> keys = m_keyLayer->getDecKeyMap();
    for (const keyRectInfo &rect : m_keyLayer->getKeyRectList()) {
        keyboardButCustom *key = rect.keyDec != 0 ? keys.value(rect.keyDec) : nullptr;
        if (!key)
            continue;
        const int x = scaled(rect.posX) + 10;
        const int y = scaled(rect.posY) + 10;
        const int w = scaled(rect.width);
        const int h = scaled(rect.height);
        key->setGeometry(x, y, w, h);
        key->setKeyPos(x, y);
        key->setKeySize(w, h);
        key->setZoomFactor(0);
    }
    // The Enter key's notch is given for the unscaled picture, so it goes through the same scaling
    // as the key's own size.
    keyboardButCustom *enter = keys.value(40);
    if (DDataManager::instance()->isSpecialEnterKey() && enter) {
        const QPoint notch = keyboardModelTraits::enterNotch(m_modelId);
        enter->setEnterNotch(scaled(notch.x()), scaled(notch.y()));
    }
}

// frameW and frameH are the zoomed frame size with margins. Across its thickness a bar at the
// left, right or bottom keeps its size, and only its length scales. A sidePosition outside 0 to 4
// ends with an empty geometry.
void hidDeviceJoinFrame::placeSideLights(float s, int frameW, int frameH)
{
    // Bars in the margin (negative positions) keep their place; the rest follow the keys.
    auto r = [s](int v) { return v < 0 ? v : roundScaled(float(v) * s); };
    // A posX of -8 stays -8 and lands at 2, inside the left margin, at any zoom; a posX of 100 at
    // 0.5 lands at 60.
    auto pos = [&r](int v) { return r(v) + 10; };
    const QMap<int, sideLightButtonCustom *> segments = m_keyLayer->getSideLightMap();
    for (const keyRectInfo &rect : m_keyLayer->getSideRectList()) {
        sideLightButtonCustom *segment = segments.value(rect.keyDec);
        if (!segment || rect.sidePosition == 0)
            continue;
        int x = 0, y = 0, w = 0, h = 0;
        switch (rect.sidePosition) {
        case 1:
            // Zero stands for the outer edge of the frame here; pos(0) would put the bar at 10,
            // where the keys begin.
            x = rect.posX == 0 ? 0 : pos(rect.posX);
            y = pos(rect.posY);
            w = rect.width;
            h = r(rect.height);
            break;
        case 2:
            // The right margin starts here whatever posX says.
            x = frameW - 10;
            y = pos(rect.posY);
            w = rect.width;
            h = r(rect.height);
            break;
        case 3:
            // A bar in the top margin keeps its height, as left and right bars keep their width: scaled, it
            // would reach into the keys.
            x = pos(rect.posX);
            y = rect.posY == 0 ? 0 : pos(rect.posY);
            h = rect.posY <= 0 ? rect.height : r(rect.height);
            w = r(rect.width);
            break;
        case 4:
            x = pos(rect.posX);
            // A bar that begins where the unscaled picture ends belongs at the start of the bottom
            // margin.
            y = rect.posY == m_frameHeight - 20 ? frameH - 10 : pos(rect.posY);
            w = r(rect.width);
            h = rect.height;
            break;
        default:
            break;
        }
        segment->setGeometry(x, y, w, h);
        segment->setSegmentPos(x, y);
        segment->setSegmentSize(w, h);
    }
}

void hidDeviceJoinFrame::applyThemeStyle()
{
    if (m_keyLayer)
        m_keyLayer->applyThemeStyle();
    if (m_photoLayer)
        m_photoLayer->refreshBackdrop();
}

// Switching the view on drops the selection without a change signal; switching it off leaves the
// selection as it is.
void hidDeviceJoinFrame::setColorView(bool on)
{
    if (on)
        clearSelection();
    if (m_keyLayer)
        m_keyLayer->setColorView(on);
}

void hidDeviceJoinFrame::clearColorView()
{
    if (m_keyLayer)
        m_keyLayer->setColorView(false);
}

// The mode isn't stored here, so a call before setHidInfo has no effect later.
void hidDeviceJoinFrame::setKeyboardMode(int mode)
{
    if (m_photoLayer)
        m_photoLayer->setKeyboardMode(mode);
}
