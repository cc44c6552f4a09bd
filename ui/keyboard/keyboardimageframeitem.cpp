#include "keyboardimageframeitem.h"

#include "app/ddatamanager.h"
#include "keyboardmodeltraits.h"
#include "ui_keyboardimageframeitem.h"

#include <QDebug>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace {

bool isOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

keyboardImageFrameItem::keyboardImageFrameItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardImageFrameItem)
{
    ui->setupUi(this);
    ui->frame->installEventFilter(this);
}

keyboardImageFrameItem::~keyboardImageFrameItem()
{
    delete ui;
}

void keyboardImageFrameItem::setHidInfo(const QString &modelId)
{
    m_modelId = modelId;
    showPhoto(modelId);
}

void keyboardImageFrameItem::setKeyboardMode(int mode)
{
    // A mode without a photo of its own keeps the model's photo: an empty picture would tell nothing.
    const bool photographedMode = mode >= 0 && mode <= 2;
    if (photographedMode)
        showPhoto(m_modelId + "_" + QString::number(mode));
    if (!photographedMode || m_photo.isNull())
        showPhoto(m_modelId);
}

void keyboardImageFrameItem::showPhoto(const QString &name)
{
    // The photo is painted, never named in a style sheet: a model id must not be able to reach url().
    m_photo = QPixmap();
    m_scaledPhoto = QPixmap();
    m_photoPath.clear();
    if (keyboardModelTraits::isSafeModelId(name)) {
        m_photoPath =
            DDataManager::instance()->getAppDirPath() + "/images/hidImages/Keyboard_" + name + ".png";
        if (!m_photo.load(m_photoPath)) {
            qDebug() << "keyboard photo missing:" << m_photoPath;
            m_photoPath.clear();
        } else {
            qDebug() << "keyboard photo:" << m_photoPath;
        }
    } else {
        qDebug() << "keyboard photo refused for model id" << name;
    }
    m_scaledPhoto = QPixmap();
    refreshBackdrop();
}

void keyboardImageFrameItem::setOpaque(bool on)
{
    // Opaque only while the picture of what lies beneath is at hand; until then the window paints it.
    setAttribute(Qt::WA_OpaquePaintEvent, on);
    ui->frame->setAttribute(Qt::WA_OpaquePaintEvent, on && !m_photo.isNull());
    emit backdropChanged(on);
}

void keyboardImageFrameItem::refreshBackdrop()
{
    m_composed = QPixmap();
    setOpaque(false);
    update();
    if (m_takePending)
        return;
    // Taken from the event loop, never inside a paint: rendering the window while it paints or is
    // grabbed would paint nothing.
    m_takePending = true;
    QTimer::singleShot(0, this, [this] {
        m_takePending = false;
        takeBackdrop();
    });
}

bool keyboardImageFrameItem::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::Show:
    case QEvent::Resize:
        refreshBackdrop();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

QPixmap keyboardImageFrameItem::backdrop() const
{
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QList<QWidget *> behind;
    for (QWidget *w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        behind.prepend(w);
    QPainter painter(&picture);
    for (QWidget *w : qAsConst(behind)) {
        // Each frame alone, its children left out: the window fills its background as it does on screen.
        const QWidget::RenderFlags flags = w->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags();
        w->render(&painter, QPoint(), QRegion(QRect(mapTo(w, QPoint(0, 0)), size())), flags);
    }
    return picture;
}

const QPixmap &keyboardImageFrameItem::scaledPhoto()
{
    // Scaled once per size: the animated light preview repaints small pieces of the photo many times
    // a second, and each piece is then a plain copy.
    if (m_scaledPhoto.size() != ui->frame->size())
        m_scaledPhoto = m_photo.scaled(ui->frame->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_scaledPhoto;
}

void keyboardImageFrameItem::takeBackdrop()
{
    if (!isVisible())
        return; // taken when shown
    m_composedGeometry = QRect(mapTo(window(), QPoint(0, 0)), size());
    m_composed = backdrop();
    if (!m_photo.isNull()) {
        QPainter painter(&m_composed);
        painter.drawPixmap(ui->frame->pos(), scaledPhoto());
    }
    // Without an alpha channel each repainted piece is a plain copy instead of a blend.
    const QImage composed = m_composed.toImage();
    if (isOpaque(composed))
        m_composed = QPixmap::fromImage(composed.convertToFormat(QImage::Format_RGB32));
    setOpaque(true);
    update();
}

void keyboardImageFrameItem::paintEvent(QPaintEvent *event)
{
    if (m_composed.isNull())
        return;
    QPainter painter(this);
    drawComposed(painter, event->region(), QPoint(0, 0));
    retakeIfMoved();
}

bool keyboardImageFrameItem::paintBeneath(QPainter &painter, const QRegion &dirty)
{
    if (m_composed.isNull())
        return false;
    drawComposed(painter, dirty, QPoint(0, 0));
    retakeIfMoved();
    return true;
}

void keyboardImageFrameItem::retakeIfMoved()
{
    // Moved within the window, or a new screen: this pass shows the old picture, the next the new one.
    if (m_composedGeometry.topLeft() != mapTo(window(), QPoint(0, 0))
        || !qFuzzyCompare(m_composed.devicePixelRatioF(), devicePixelRatioF()))
        refreshBackdrop();
}

void keyboardImageFrameItem::drawComposed(QPainter &painter, const QRegion &dirty, const QPoint &offset) const
{
    // Piece by piece rather than the whole picture through a clip of many rectangles: the light preview
    // asks for the pieces under the keys it changed, many times a second.
    const qreal ratio = m_composed.devicePixelRatioF();
    for (const QRect &piece : dirty) {
        const QRectF source(QPointF(piece.topLeft() + offset) * ratio, QSizeF(piece.size()) * ratio);
        painter.drawPixmap(QRectF(piece), m_composed, source);
    }
}

bool keyboardImageFrameItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame && event->type() == QEvent::Paint && !m_photo.isNull()) {
        QPainter painter(ui->frame);
        const QRegion &dirty = static_cast<QPaintEvent *>(event)->region();
        if (m_composed.isNull()) {
            painter.setClipRegion(dirty);
            painter.drawPixmap(0, 0, scaledPhoto());
        } else {
            drawComposed(painter, dirty, ui->frame->pos());
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
