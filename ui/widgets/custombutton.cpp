#include "custombutton.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QEvent>
#include <QPropertyAnimation>

namespace {
constexpr qreal kDisabledOpacity = 0.4;
} // namespace

CustomButton::CustomButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_shadow = new QGraphicsDropShadowEffect(this);
    m_shadow->setBlurRadius(6);
    m_shadow->setColor(m_shadowColor);
    m_shadow->setOffset(2, 2);
    setGraphicsEffect(m_shadow);

    m_shadowAnimation = new QPropertyAnimation(m_shadow, "blurRadius", this);
    m_shadowAnimation->setDuration(1000);
    m_shadowAnimation->setStartValue(0);
    m_shadowAnimation->setEndValue(10);
}

QString CustomButton::selectedIconPath(const QString &iconPath)
{
    const int dot = iconPath.indexOf(QLatin1Char('.'));
    if (dot < 3)
        return iconPath;
    QString selected = iconPath;
    return selected.replace(dot - 3, 3, QStringLiteral("Sel"));
}

void CustomButton::setIconAndText(QString iconPath, QString text)
{
    m_iconPath = iconPath;
    m_text = text;
    showWholeCaptionAsTip();
    update();
}

void CustomButton::setSelected(bool selected)
{
    m_selected = selected;
    m_hovered = false;
    update();
}

void CustomButton::setThemeColors(CustomButtonTheme theme)
{
    m_selectedBackground = theme.selectedBackground;
    m_hoverBackground = theme.hoverBackground;
    m_normalBackground = theme.normalBackground;
    m_normalText = theme.normalText;
    m_selectedText = theme.selectedText;
    m_shadowColor = theme.shadowColor;
    m_borderColor = theme.borderColor;
    m_fontFamily = theme.fontFamily;
    m_shadow->setColor(m_shadowColor);
    showWholeCaptionAsTip();
    update();
}

QString CustomButton::shownCaption() const
{
    const QRect room = captionRect().intersected(rect());
    return QFontMetrics(captionFont()).elidedText(m_text, Qt::ElideRight, room.width());
}

void CustomButton::showWholeCaptionAsTip()
{
    // A translation longer than the button ends in an ellipsis; the whole caption is then the tool tip.
    const bool cut = shownCaption() != m_text;
    if (cut)
        setToolTip(m_text);
    else if (toolTip() == m_text)
        setToolTip(QString());
}

void CustomButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    showWholeCaptionAsTip();
}

void CustomButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        m_hovered = false;
        update();
    }
    QToolButton::changeEvent(event);
}

void CustomButton::enterEvent(QEvent *event)
{
    // A disabled tab gets no hover look: it would promise a click that does nothing.
    if (!m_selected && isEnabled()) {
        m_shadowAnimation->start();
        m_hovered = true;
        update();
    }
    QWidget::enterEvent(event);
}

void CustomButton::leaveEvent(QEvent *event)
{
    if (!m_selected) {
        m_hovered = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void CustomButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = contentsRect();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool enabled = isEnabled();

    painter.fillRect(r, m_selected ? m_selectedBackground : (m_hovered && enabled ? m_hoverBackground : m_normalBackground));
    // Icon and caption of a disabled tab are faded, as Qt's own disabled controls are; a marked one keeps
    // its marked background.
    painter.setOpacity(enabled ? 1.0 : kDisabledOpacity);
    if (m_selected)
        painter.drawPixmap(10, 8, 16, 16, QPixmap(selectedIconPath(m_iconPath)));
    else
        painter.drawPixmap(10, 8, 15, 15, QPixmap(m_iconPath));
    painter.setOpacity(1.0);

    painter.setPen(QPen(m_borderColor, 1));
    painter.drawRect(0, 0, width(), height());

    painter.setOpacity(enabled ? 1.0 : kDisabledOpacity);
    painter.setPen(QPen(m_selected ? m_selectedText : m_normalText, 1));
    painter.setFont(captionFont());
    painter.drawText(captionRect(), Qt::AlignLeft, shownCaption());
}

QFont CustomButton::captionFont() const
{
    QFont font(m_fontFamily, 9);
    font.setBold(true);
    return font;
}
