#include "keyboardimageframeitem.h"

#include "app/ddatamanager.h"
#include "keyboardmodeltraits.h"
#include "ui_keyboardimageframeitem.h"

#include <QDebug>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

keyboardImageFrameItem::keyboardImageFrameItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardImageFrameItem)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    if (mode >= 0 && mode <= 2)
        showPhoto(m_modelId + "_" + QString::number(mode));
    else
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
    // With a photo the frame covers its area in full, so the layer beneath it need not paint there.
    ui->frame->setAttribute(Qt::WA_OpaquePaintEvent, !m_photo.isNull());
    refreshBackdrop();
}

void keyboardImageFrameItem::refreshBackdrop()
{
    m_composed = QPixmap();
    update();
}

bool keyboardImageFrameItem::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::Show:
        m_composed = QPixmap();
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

const QPixmap &keyboardImageFrameItem::composed()
{
    const QRect geometry(mapTo(window(), QPoint(0, 0)), size());
    if (!m_composed.isNull() && geometry == m_composedGeometry
        && qFuzzyCompare(m_composed.devicePixelRatioF(), devicePixelRatioF()))
        return m_composed;
    m_composedGeometry = geometry;
    m_composed = backdrop();
    if (!m_photo.isNull()) {
        // Scaled once per size: the animated light preview repaints small pieces of the photo many times
        // a second, and each piece is then a plain copy.
        if (m_scaledPhoto.size() != ui->frame->size())
            m_scaledPhoto = m_photo.scaled(ui->frame->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&m_composed);
        painter.drawPixmap(ui->frame->pos(), m_scaledPhoto);
    }
    return m_composed;
}

void keyboardImageFrameItem::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, composed());
}

bool keyboardImageFrameItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame && event->type() == QEvent::Paint && !m_photo.isNull()) {
        QPainter painter(ui->frame);
        painter.setClipRegion(static_cast<QPaintEvent *>(event)->region());
        painter.drawPixmap(-ui->frame->pos(), composed());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
