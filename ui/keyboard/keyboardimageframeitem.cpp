#include "keyboardimageframeitem.h"

#include "app/ddatamanager.h"
#include "keyboardmodeltraits.h"
#include "ui_keyboardimageframeitem.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>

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
    ui->frame->update();
}

bool keyboardImageFrameItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame && event->type() == QEvent::Paint && !m_photo.isNull()) {
        // Scaled once per size: the animated light preview repaints small pieces of the photo many times
        // a second, and each piece is then a plain copy.
        if (m_scaledPhoto.size() != ui->frame->size())
            m_scaledPhoto = m_photo.scaled(ui->frame->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter p(ui->frame);
        p.drawPixmap(0, 0, m_scaledPhoto);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
