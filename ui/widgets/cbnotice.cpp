#include "cbnotice.h"

#include "app/dthemecolor.h"
#include "ui/widgets/dtoastplacement.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGraphicsOpacityEffect>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QtDebug>

namespace {
// Room beside the text, the widest a toast grows, and its distance to the screen's edges.
constexpr int kSidePadding = 36;
constexpr int kWidestPill = 560;
constexpr int kScreenEdge = 24;
} // namespace

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    if (parent) {
        m_defaultCentre = QPoint(parent->width() / 2, parent->height() * 2 / 3);
    } else {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        m_defaultCentre = QApplication::desktop()->geometry().topLeft() +
                          QPoint(screen.width() / 2, screen.height() * 2 / 3);
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

    m_effect = new QGraphicsOpacityEffect(this);
    QFont font;
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    setFont(font);
    setFontPixelSize(20);
    setGraphicsEffect(m_effect);
    m_effect->setOpacity(1);

    m_animation = new QPropertyAnimation(m_effect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

void CbNotice::showAgain()
{
    hide();
    runAt(m_defaultCentre, Sizing::Resize);
}

void CbNotice::showText(QString text)
{
    hide();
    m_text = text;
    runAt(m_defaultCentre, Sizing::Fixed);
}

void CbNotice::showTextAt(QString text, QPoint centre)
{
    hide();
    m_text = text;
    runAt(centre.isNull() ? m_defaultCentre : centre, Sizing::Fixed);
}

QSize CbNotice::pillSize() const
{
    const QFontMetrics metrics(font());
    const int natural = metrics.horizontalAdvance(m_text) + kSidePadding;
    const int widest = widestPill();
    if (natural <= widest)
        return QSize(natural, m_height);
    // A long message wraps within the bound instead of running across the whole screen.
    const QRect lines = metrics.boundingRect(QRect(0, 0, widest - kSidePadding, 0),
                                             Qt::AlignCenter | Qt::TextWordWrap, m_text);
    return QSize(widest, qMax(m_height, lines.height() + m_height - metrics.height()));
}

int CbNotice::widestPill() const
{
    const int room = parentWidget() ? parentWidget()->width() : QGuiApplication::primaryScreen()->size().width();
    return qMax(kSidePadding, qMin(kWidestPill, room - 2 * kScreenEdge));
}

void CbNotice::runAt(const QPoint &centre, Sizing sizing)
{
    const QSize size = pillSize();
    if (sizing == Sizing::Fixed)
        setFixedSize(size);
    else
        resize(size);
    const QRect wanted(centre.x() - width() / 2, centre.y() - height() / 2, width(), height());
    move(parentWidget() ? DToastPlacement::place(parentWidget(), this, wanted).topLeft() : wanted.topLeft());

    m_animation->stop();
    if (isUnderQuestionBox(QApplication::activeModalWidget())) {
        qDebug() << "[Toast] not shown under the open question box:" << m_text;
        return;
    }
    // A toast only tells: it never takes the keyboard from the window or dialog the user is typing in.
    show();
    raise();
    m_effect->setOpacity(1);
    // The effect clamps opacity to 1, so starting above 1 keeps the toast opaque until the value has
    // fallen to 1 and the last second is the fade.
    m_animation->setStartValue(m_fadeTime / 1000.0 + m_showTime / 1000.0);
    m_animation->setEndValue(m_fadeTime > 0 ? 0.0 : 1.0);
    m_animation->setDuration(m_showTime + m_fadeTime);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    update();
}

void CbNotice::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void CbNotice::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void CbNotice::setTextColor(QColor color)
{
    m_textColor = color;
    update();
}

void CbNotice::setTextFont(QFont font)
{
    setFont(font);
}

void CbNotice::setFontPixelSize(int px)
{
    QFont sized = font();
    sized.setPixelSize(px);
    setFont(sized);
    update();
}

void CbNotice::onActiveHideAnimation()
{
    m_animation->start();
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

bool CbNotice::isUnderQuestionBox(const QWidget *box) const
{
    return qobject_cast<const QMessageBox *>(box) && box->isVisible() && !box->isAncestorOf(this);
}

void CbNotice::showEvent(QShowEvent *event)
{
    // Only while a toast shows does it watch for question boxes: at rest it costs nothing.
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void CbNotice::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool CbNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && isUnderQuestionBox(static_cast<QWidget *>(watched)))
        hide();
    return QWidget::eventFilter(watched, event);
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    if (event->x() > 5)
        QWidget::mousePressEvent(event);
    hide();
}

int CbNotice::cornerRadius() const
{
    if (m_height >= 38)
        return 22;
    if (m_height < 25)
        return 3;
    return 12;
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath pill;
    const int radius = cornerRadius();
    if (m_borderColor.isValid()) {
        const QRectF inside = QRectF(rect()).adjusted(1, 1, -1, -1);
        pill.addRoundedRect(inside, radius - 1, radius - 1);
        painter.fillPath(pill, m_backgroundColor);
        painter.strokePath(pill, QPen(m_borderColor, 2));
    } else {
        pill.addRoundedRect(rect(), radius, radius);
        painter.fillPath(pill, m_backgroundColor);
    }

    // A theme whose highlight is too close to its own panels still gets a message the user can read.
    QColor surface = m_backgroundColor;
    surface.setAlpha(255);
    painter.setPen(QPen(QBrush(DThemeColor::readableOn(m_textColor, surface)), 1));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}
