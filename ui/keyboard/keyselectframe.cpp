#include "keyselectframe.h"

#include "app/ddatamanager.h"
#include "keyboardbutcustom.h"
#include "keyboardimageframeitem.h"
#include "keyboardmodeltraits.h"
#include "keylayoutfile.h"
#include "sidelightbuttoncustom.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/dcustomeventtipexplain.h"
#include "ui_keyselectframe.h"

#include <QDebug>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {

const QString apostropheKeyCaption = QStringLiteral("' \"");

// "r,g,b" into three integers; missing parts stay 0.
void splitRgb(const QString &text, int rgb[3])
{
    const QStringList parts = text.split(QLatin1Char(','));
    for (int i = 0; i < 3; ++i)
        rgb[i] = i < parts.size() ? parts.at(i).trimmed().toInt() : 0;
}

// Paints one of the layer's widgets in the dirty region, in the widget's own coordinates.
template <typename Paint>
void paintInPlace(QPainter &p, const QRegion &dirty, const QRect &dirtyBounds, const QWidget *widget,
                  const Paint &paint)
{
    const QRect place = widget->geometry();
    if (widget->isHidden() || !dirtyBounds.intersects(place) || !dirty.intersects(place))
        return;
    const QPoint at = widget->pos();
    p.translate(at);
    paint(p);
    p.translate(-at);
}

// Paints those of the widgets whose painting was handed to the layer: as opaque pictures over the
// picture beneath where the cover says so, else as each paints itself. `index` counts the widgets in
// the cover's order.
template <typename Widget, typename PaintOver, typename Paint>
void paintWidgets(QPainter &p, const QRegion &dirty, const QList<Widget *> &widgets, const layerCover &cover,
                  int &index, const PaintOver &paintOver, const Paint &paint)
{
    const QRect dirtyBounds = dirty.boundingRect();
    for (Widget *widget : widgets) {
        const bool over = cover.covers(index++);
        if (!widget->isPaintedByLayer())
            continue;
        paintInPlace(p, dirty, dirtyBounds, widget, [&](QPainter &in) {
            if (over)
                paintOver(widget, in);
            else
                paint(widget, in);
        });
    }
}

// The areas as one region. Taken in reading order, an area that lies below the region or right of its
// last area in the same band is appended to it at no cost, where merging it would go over all the
// region's areas. Those that do not fit (the side lights' strips beside the rows of keys) make another
// such region, and the few regions are merged at the end.
QRegion unitedInReadingOrder(QVector<QRect> areas)
{
    std::sort(areas.begin(), areas.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    QRegion united;
    while (!areas.isEmpty()) {
        QRegion appended;
        QRect last;
        QVector<QRect> rest;
        for (const QRect &area : qAsConst(areas)) {
            const bool fits = appended.isEmpty() || area.top() > appended.boundingRect().bottom()
                              || (area.top() == last.top() && area.height() == last.height()
                                  && area.left() > last.right());
            if (!fits) {
                rest.append(area);
                continue;
            }
            appended += area;
            last = area;
        }
        united += appended;
        areas.swap(rest);
    }
    return united;
}

} // namespace

keySelectFrame::keySelectFrame(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keySelectFrame)
{
    ui->setupUi(this);
    connect(DDataManager::instance(),
            SIGNAL(sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(int, int, int)), this,
            SLOT(onQueryDynamicDisplaySensitivityNum_BackInfo(int, int, int)));
}

keySelectFrame::~keySelectFrame()
{
    // The hub must never hand out this layer's keys once they are gone.
    DDataManager *hub = DDataManager::instance();
    if (hub->getKeySelectFrame() == this) {
        hub->setKeySelectFrame(nullptr);
        hub->setDecKeyButtonMap({});
        hub->setKeyButtonList({});
    }
    delete ui;
}

void keySelectFrame::setHidInfo(const QString &modelId)
{
    m_modelId = modelId;
    loadKeyboardInfo(modelId);
}

void keySelectFrame::loadKeyboardInfo(const QString &modelId)
{
    clearRegistries();
    bool ok = keyboardModelTraits::isSafeModelId(modelId);
    QByteArray text;
    if (ok)
        text = keyLayoutFile::readFile(":/images/configDir/KeyInfo_" + modelId + ".config", &ok);
    if (!ok) {
        qDebug() << "------------------------ NormalKeyboard loadKeyboardInfo => fp == NULL "
                    "-------------------------";
        return;
    }
    parseKeyboardInfo(text.constData());
}

void keySelectFrame::clearRegistries()
{
    m_sideLights = false;
    m_specialEnter = false;
    m_sideLightList.clear();
    m_decKeyMap.clear();
    m_keyList.clear();
    m_keyRectList.clear();
    m_sideRectList.clear();
    m_sideLightMap.clear();
    for (auto &row : m_keyMatrix)
        row.fill(nullptr);
    m_currentKey = nullptr;
    // The keys the pointer was on are going.
    hideKeyTip();
    // An earlier picture's keys may be deleted already: until this load succeeds the hub holds none.
    DDataManager *hub = DDataManager::instance();
    hub->setDecKeyButtonMap({});
    hub->setKeyButtonList({});
    hub->setKeySelectFrame(this);
}

void keySelectFrame::readThemeTextColors()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    splitRgb(theme.TextDefaultColor, m_defaultTextRgb);
    splitRgb(theme.TextCheckedColor, m_checkedTextRgb);
}

void keySelectFrame::parseKeyboardInfo(const char *text)
{
    clearRegistries();
    readThemeTextColors();

    keyLayoutFile layout;
    if (!text || !layout.parse(text))
        return;
    if (layout.hasHeader())
        applyHeader(layout);
    for (const keyLayoutItem &segment : layout.segments())
        addSegment(segment);
    for (int r = 0; r < rows; ++r) {
        for (const keyLayoutItem &item : layout.row(r))
            addKey(item, r);
    }
    registerInHub();
    emit sigKeyboardAlreadyLoad();
    applyKeyColors();
}

void keySelectFrame::applyHeader(const keyLayoutFile &layout)
{
    DDataManager *hub = DDataManager::instance();
    m_sideLights = layout.hasSideLights();
    m_specialEnter = layout.hasSpecialEnter();
    if (m_specialEnter)
        m_specialEnterShape = layout.specialEnterShape();
    hub->setSpecialEnterKey(m_specialEnter);
    m_deviceType = layout.deviceType();
    hub->setHidDeviceType(m_deviceType);
}

void keySelectFrame::addKey(const keyLayoutItem &item, int row)
{
    const QString caption = (item.dec == 52 || item.dec == 504) ? apostropheKeyCaption : item.caption;
    auto *key = new keyboardButCustom(this);
    key->setKeySize(item.width, item.height);
    key->setModelName(m_modelId);
    connect(key, SIGNAL(clicked()), this, SLOT(onKeyButtonClicked()));
    connect(key, SIGNAL(sigCustomButMouseEnter()), this, SLOT(onCustomButMouseEnter()));
    connect(key, SIGNAL(sigCustomButMouseLeave()), this, SLOT(onCustomButMouseLeave()));
    if (item.dec == 40 && m_specialEnter) {
        const QPoint notch = keyboardModelTraits::enterNotch(m_modelId);
        key->setSpecialEnter(true);
        key->setSpecialEnterShape(1);
        key->setEnterNotch(notch.x(), notch.y());
    }
    key->setGeometry(item.posX + 10, item.posY + 10, item.width, item.height);
    key->setKeyPos(item.posX + 10, item.posY + 10);
    key->setSelected(false, false);
    key->setKeyInfo(item.dec, caption);
    key->setMatrixIndex(row, item.column);
    key->setLayerPaintsLitFace(true);

    m_decKeyMap[item.dec] = key;
    m_keyMatrix[row][item.column] = key;
    m_keyList.append(key);
    m_keyRectList.append({item.dec, item.posX, item.posY, item.width, item.height, keyRectInfo::kindKey, 0});
}

void keySelectFrame::addSegment(const keyLayoutItem &item)
{
    auto *segment = new sideLightButtonCustom(this);
    segment->setSegmentSize(item.width, item.height);
    const int x = item.posX + m_segmentOffsetX;
    const int y = item.posY + m_segmentOffsetY;
    segment->setGeometry(x, y, item.width, item.height);
    segment->setSegmentPos(x, y);
    segment->setIndexInfo(item.index, item.validStatus);
    segment->setDrawRounded(false);
    segment->setPaintedByLayer(true);
    segment->hide();
    segment->setLightColor(QColor(255, 0, 0, 255));

    m_sideLightList.append(segment);
    m_sideLightMap[item.index] = segment;
    m_sideRectList.append({item.index, item.posX, item.posY, item.width, item.height,
                           keyRectInfo::kindSideLight, item.sidePosition});
}

void keySelectFrame::registerInHub()
{
    DDataManager *hub = DDataManager::instance();
    hub->setDecKeyButtonMap(m_decKeyMap);
    hub->setKeyButtonList(m_keyList);
    hub->setKeySelectFrame(this);
}

void keySelectFrame::applyKeyColors()
{
    const QColor accent(m_checkedTextRgb[0], m_checkedTextRgb[1], m_checkedTextRgb[2], 255);
    for (const auto &row : m_keyMatrix) {
        for (keyboardButCustom *key : row) {
            if (!key)
                continue; // a short row leaves cells empty
            key->setThemeColors(QColor(220, 40, 45, 255), accent);
            key->setLightColorEnabled(true);
        }
    }
}

void keySelectFrame::setBackdropLayer(keyboardImageFrameItem *layer)
{
    if (m_backdrop)
        disconnect(m_backdrop, nullptr, this, nullptr);
    m_backdrop = layer;
    if (layer) {
        connect(layer, &keyboardImageFrameItem::backdropChanged, this, &keySelectFrame::coverBackdrop);
        // A layer going away is only a QWidget by now: forgotten before anything asks it for its picture.
        connect(layer, &QObject::destroyed, this, [this] {
            m_backdrop = nullptr;
            coverBackdrop();
        });
    }
    coverBackdrop();
}

void keySelectFrame::coverBackdrop()
{
    // Opaque only while the picture is at hand and lies exactly under this layer; until then the window
    // paints the photo layer and the frames beneath as usual.
    const bool cover = m_backdrop && m_backdrop->hasBackdrop() && m_backdrop->parentWidget() == parentWidget()
                       && m_backdrop->geometry() == geometry();
    if (cover == testAttribute(Qt::WA_OpaquePaintEvent))
        return;
    setAttribute(Qt::WA_OpaquePaintEvent, cover);
    if (cover)
        update();
}

void keySelectFrame::markForRepaint(const QRect &area)
{
    if (m_marked.isEmpty()) {
        QMetaObject::invokeMethod(this, &keySelectFrame::repaintMarked, Qt::QueuedConnection);
        // A paint pass already waiting in the queue runs before the call just posted (the event loop
        // sorts events posted while it delivers others behind those it holds): the pass takes the marked
        // areas along, so a colour it shows is never painted one pass late.
        QWidget *passWindow = window();
        if (passWindow != m_passWindow) {
            if (m_passWindow)
                m_passWindow->removeEventFilter(this);
            m_passWindow = passWindow;
            passWindow->installEventFilter(this);
        }
    }
    m_marked.append(area);
}

void keySelectFrame::repaintMarked()
{
    if (m_marked.isEmpty())
        return;
    update(unitedInReadingOrder(m_marked));
    m_marked.clear();
}

bool keySelectFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_passWindow && event->type() == QEvent::UpdateRequest)
        repaintMarked();
    return QWidget::eventFilter(watched, event);
}

void keySelectFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_tipTexts.forget();
    QWidget::changeEvent(event);
}

bool keySelectFrame::event(QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        coverBackdrop();
    return QWidget::event(event);
}

void keySelectFrame::paintEvent(QPaintEvent *event)
{
    // In the order the widgets lie: the picture beneath, the segments (made first), the keys over them.
    // Where a face is painted as an opaque picture over the picture beneath, that picture is not painted
    // first.
    const QRegion &dirty = event->region();
    const qreal ratio = devicePixelRatioF();
    const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent) && m_backdrop;
    const QImage beneath = opaque ? m_backdrop->backdropPicture() : QImage();
    followCover(beneath);
    QPainter p(this);
    if (opaque)
        m_backdrop->paintBeneath(p, m_cover.area().isEmpty() ? dirty : dirty.subtracted(m_cover.area()));
    int index = 0;
    paintWidgets(p, dirty, m_sideLightList, m_cover, index,
                 [&](sideLightButtonCustom *segment, QPainter &in) {
                     segment->paintGlowOver(in, ratio, beneath, segment->pos() * ratio);
                 },
                 [ratio](sideLightButtonCustom *segment, QPainter &in) { segment->paintGlow(in, ratio); });
    p.setRenderHint(QPainter::Antialiasing);
    paintWidgets(p, dirty, m_keyList, m_cover, index,
                 [&](keyboardButCustom *key, QPainter &in) {
                     key->paintLitFaceOver(in, ratio, beneath, key->pos() * ratio);
                 },
                 [ratio](keyboardButCustom *key, QPainter &in) { key->paintLitFace(in, ratio); });
}

void keySelectFrame::followCover(const QImage &beneath)
{
    // Only an opaque picture of this layer's pixel ratio can be painted over as it is.
    const qreal ratio = devicePixelRatioF();
    const bool usable = beneath.format() == QImage::Format_RGB32 && qFuzzyCompare(beneath.devicePixelRatioF(), ratio);
    const QRect picture = usable ? QRect(QPoint(0, 0), beneath.size() / ratio) & rect() : QRect();
    QVector<layerCover::place> places;
    places.reserve(m_sideLightList.size() + m_keyList.size());
    for (const sideLightButtonCustom *segment : qAsConst(m_sideLightList))
        places.append({segment->geometry(), segment->isPaintedByLayer() && !segment->isHidden(), segment->hasGlow()});
    for (const keyboardButCustom *key : qAsConst(m_keyList))
        places.append({key->geometry(), key->isPaintedByLayer() && !key->isHidden(), key->hasMaskedLitFace()});
    m_cover.follow(places, picture, ratio);
}

keyboardButCustom *keySelectFrame::keyAt(int row, int column) const
{
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return nullptr;
    return m_keyMatrix[row][column];
}

void keySelectFrame::applyThemeStyle()
{
    readThemeTextColors();
}

void keySelectFrame::setKeyViewMode(bool colorView, bool selectable)
{
    for (keyboardButCustom *key : qAsConst(m_decKeyMap)) {
        key->setSelectable(selectable);
        key->setColorView(colorView);
    }
    if (m_currentKey)
        m_currentKey->setSelected(false, true);
    m_currentKey = nullptr;
}

void keySelectFrame::setKeysSelectable(bool selectable)
{
    for (keyboardButCustom *key : qAsConst(m_decKeyMap))
        key->setSelectable(selectable);
}

void keySelectFrame::setColorView(bool on)
{
    for (keyboardButCustom *key : qAsConst(m_decKeyMap)) {
        key->setColorView(on);
        key->setDragSelected(false);
    }
    if (m_currentKey)
        m_currentKey->setSelected(false, true);
    m_currentKey = nullptr;
}

void keySelectFrame::setSideLightsVisible(bool show)
{
    if (!m_sideLights)
        return;
    for (sideLightButtonCustom *segment : qAsConst(m_sideLightList))
        segment->setVisible(show && segment->getValidStatus() == 1);
}

void keySelectFrame::setCalibrationView(bool on)
{
    for (keyboardButCustom *key : qAsConst(m_decKeyMap))
        key->setCalibrationView(on);
}

void keySelectFrame::forgetCurrentKey()
{
    m_currentKey = nullptr;
    hideKeyTip();
}

QString keySelectFrame::captionOf(const keyboardButCustom *key)
{
    if (key->getKeyCode() == 52)
        return apostropheKeyCaption;
    QString caption = key->getKeyChar();
    caption.remove(QLatin1Char('"'));
    return caption;
}

void keySelectFrame::onKeyButtonClicked()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key || key == m_currentKey)
        return;
    const QString caption = captionOf(key);
    DDataManager *hub = DDataManager::instance();
    const bool calibration = hub->isCalibrationMode();
    if (!calibration) {
        static const QStringList locked = {"fn", "Fn", "FN", "Win+D"};
        if (locked.contains(caption) || !key->isRemappable())
            return;
    }
    if (m_currentKey)
        m_currentKey->setSelected(false, true);
    key->setSelected(true, true);
    m_currentKey = key;
    if (calibration)
        hub->emitTheMagneticKeyboardCalibrationPoint(key->getKeyPointX(), key->getKeyPointY());
    else
        hub->setKeyButtonClicked(key->getKeyCode(), caption);
}

ArrowWidget *keySelectFrame::keyTip() const
{
    return m_tip.kept();
}
DCustomEventTipExplain *keySelectFrame::keyTipContent() const
{
    return m_tip.kept() ? static_cast<DCustomEventTipExplain *>(m_tip.kept()->contentWidget()) : nullptr;
}

void keySelectFrame::onCustomButMouseEnter()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (key)
        showKeyTip(key);
}

void keySelectFrame::showKeyTip(keyboardButCustom *key)
{
    m_tipLeaving = false;
    // One tip, kept: a pointer crossing the picture enters a key every few moves.
    ArrowWidget *tip = m_tip.get([] {
        auto *made = new ArrowWidget(ArrowWidget::ArrowDown);
        made->setPopupSize(260, 120);
        made->setArrowOffset(123);
        made->setContentWidget(new DCustomEventTipExplain);
        return made;
    });
    fillKeyTip(key);
    placeKeyTip(tip, key);
    if (!tip->isVisible())
        tip->show();
}

void keySelectFrame::fillKeyTip(keyboardButCustom *key)
{
    const QString caption = captionOf(key);
    const int code = key->getKeyCode();
    const keyTipTexts::Text text = m_tipTexts.of(code);
    DCustomEventTipExplain *content = keyTipContent();
    content->setNormalColor(m_defaultTextRgb[0], m_defaultTextRgb[1], m_defaultTextRgb[2]);
    content->setHighlightColor(m_checkedTextRgb[0], m_checkedTextRgb[1], m_checkedTextRgb[2]);
    if (text.assigned)
        content->setTipInfo(caption, text.function, text.detail, true);
    else if (code != -10 && code != 252 && key->isRemappable())
        content->setTipInfo(caption, text.function, caption, true);
    else
        content->setTipInfo(caption, text.function, QObject::tr("Cannot remapped"), false);
}

void keySelectFrame::placeKeyTip(ArrowWidget *tip, keyboardButCustom *key)
{
    // Above the key; a key of the top row on a window that fills the screen has no room there, and its tip
    // hangs below it instead, its arrow pointing up at the key.
    constexpr int kTipShadowBand = 15;
    const QPoint keyBottom = key->mapToGlobal(QPoint(key->width() / 2, key->height()));
    const QPoint keyTop = keyBottom - QPoint(0, key->height());
    QPoint at = keyTop - QPoint(130, tip->height());
    const bool below = key->screen() && at.y() + kTipShadowBand < key->screen()->geometry().top();
    if (below)
        at = keyBottom - QPoint(130, kTipShadowBand);
    const int direction = below ? ArrowWidget::ArrowUp : ArrowWidget::ArrowDown;
    if (direction != tip->arrowDirection()) {
        // Shown again, it is fitted to its content the other way round.
        tip->hide();
        tip->setArrowDirection(direction);
    }
    tip->move(at);
}

void keySelectFrame::onCustomButMouseLeave()
{
    if (m_tipLeaving)
        return;
    m_tipLeaving = true;
    QMetaObject::invokeMethod(this, &keySelectFrame::endLeave, Qt::QueuedConnection);
}

void keySelectFrame::endLeave()
{
    if (m_tipLeaving)
        hideKeyTip();
}

void keySelectFrame::hideKeyTip()
{
    m_tipLeaving = false;
    m_tip.hide();
}

void keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo(int, int, int) {}

void keySelectFrame::onArrowWidgetMouseEnter()
{
    QTimer::singleShot(100, this, SLOT(ontheArrowWillHide()));
}

void keySelectFrame::ontheArrowWillHide()
{
    forgetCurrentKey();
}
