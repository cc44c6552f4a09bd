/*
 * Paints a tab button by hand: a background for its state, a scaled icon, a border and an elided
 * caption, under a shadow effect. Setters and events change the state, refresh what is derived
 * from it and ask for a repaint; paintEvent() then draws from the kept icon and caption. A change
 * of text, font family or size must go through fitCaption(), and a change of backgrounds or
 * contents rectangle through followOpaqueness(), or the kept caption and the shadow's opaque flag
 * go stale.
 */
#include "custombutton.h"

#include "ui/widgets/opaqueshadoweffect.h"

#include <QEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace {
constexpr qreal kDisabledOpacity = 0.4;
constexpr int kIconSide = 15;
constexpr int kSelectedIconSide = 16;
} // namespace

CustomButton::CustomButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_shadow = new OpaqueShadowEffect(this);
    m_shadow->setBlurRadius(6);
    m_shadow->setColor(m_shadowColor);
    m_shadow->setOffset(2, 2);
    // The button owns the effect from here and deletes it when another is set; the QPointer then
    // turns null, hence the checks before each later use.
    setGraphicsEffect(m_shadow);
    m_icon = QPixmap(m_iconPath);
    m_selectedIcon = QPixmap(selectedIconPath(m_iconPath));
    followOpaqueness();

    m_shadowAnimation = new QPropertyAnimation(m_shadow, "blurRadius", this);
    m_shadowAnimation->setDuration(1000);
    m_shadowAnimation->setStartValue(0);
    m_shadowAnimation->setEndValue(10);
}

QString CustomButton::selectedIconPath(const QString &iconPath)
{
    // Without a dot indexOf() gives -1, which the same test catches. In the default path the dot
    // is at 26, so characters 23 to 25, "Def", are replaced.
    const int dot = iconPath.indexOf(QLatin1Char('.'));
    if (dot < 3)
        return iconPath;
    QString selected = iconPath;
    return selected.replace(dot - 3, 3, QStringLiteral("Sel"));
}

void CustomButton::setIconAndText(QString iconPath, QString text)
{
    if (iconPath != m_iconPath) {
        m_iconPath = iconPath;
        m_icon = QPixmap(m_iconPath);
        m_selectedIcon = QPixmap(selectedIconPath(m_iconPath));
        // shownIcon() compares the state and the pixel ratio but not the path, so the old picture
        // must be dropped here.
        m_scaledIcon = QPixmap();
    }
    m_text = text;
    fitCaption();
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
    if (m_shadow)
        m_shadow->setColor(m_shadowColor);
    followOpaqueness();
    // The font family may have changed, and with it the caption's width.
    fitCaption();
    update();
}

void CustomButton::fitCaption()
{
    // A button 120 wide leaves the caption 90 of its 170 pixels, from 30 to the right edge.
    const QRect room = captionRect().intersected(rect());
    const QFont font = captionFont();
    m_shownCaption = QFontMetrics(font).elidedText(m_text, Qt::ElideRight, room.width());
    m_captionText.setTextFormat(Qt::PlainText);
    m_captionText.setText(m_shownCaption);
    // Laid out with the font that paintEvent() sets; a different one there would force a new
    // layout at paint time.
    m_captionText.prepare(QTransform(), font);
    // A translation longer than the button ends in an ellipsis; the whole caption is then the tool tip.
    const bool cut = m_shownCaption != m_text;
    if (cut)
        setToolTip(m_text);
    else if (toolTip() == m_text)
        setToolTip(QString());
}

void CustomButton::followOpaqueness()
{
    if (!m_shadow)
        return;
    // The face fills the contents rectangle with one of the three backgrounds.
    const bool opaque = contentsRect() == rect() && m_selectedBackground.alpha() == 255 &&
                        m_hoverBackground.alpha() == 255 && m_normalBackground.alpha() == 255;
    m_shadow->setSourceOpaque(opaque);
}

void CustomButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    followOpaqueness();
    fitCaption();
}

void CustomButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // After the button is enabled again, the hover look waits until the pointer next enters.
        m_hovered = false;
        update();
    } else if (event->type() == QEvent::ContentsRectChange) {
        followOpaqueness();
    }
    QToolButton::changeEvent(event);
}

void CustomButton::enterEvent(QEvent *event)
{
    // A disabled tab gets no hover look: it would promise a click that does nothing.
    if (!m_selected && isEnabled()) {
        if (m_shadow)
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

const QPixmap &CustomButton::shownIcon(qreal pixelRatio)
{
    if (!m_scaledIcon.isNull() && m_scaledIconSelected == m_selected &&
        qFuzzyCompare(m_scaledIcon.devicePixelRatioF(), pixelRatio))
        return m_scaledIcon;
    const int side = m_selected ? kSelectedIconSide : kIconSide;
    // At a ratio of 1.5 a side of 15 needs 22.5 device pixels, rounded to 23; with the ratio set,
    // the painter below still draws in units of 15.
    m_scaledIcon = QPixmap(QSizeF(side * pixelRatio, side * pixelRatio).toSize());
    m_scaledIcon.setDevicePixelRatio(pixelRatio);
    // A new pixmap's contents are undefined until it is filled.
    m_scaledIcon.fill(Qt::transparent);
    m_scaledIconSelected = m_selected;
    QPainter painter(&m_scaledIcon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(0, 0, side, side), m_selected ? m_selectedIcon : m_icon);
    return m_scaledIcon;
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
    painter.drawPixmap(10, 8, shownIcon(devicePixelRatioF()));
    // The border keeps its full strength on a disabled button too.
    painter.setOpacity(1.0);

    painter.setPen(QPen(m_borderColor, 1));
    painter.drawRect(0, 0, width(), height());

    painter.setOpacity(enabled ? 1.0 : kDisabledOpacity);
    painter.setPen(QPen(m_selected ? m_selectedText : m_normalText, 1));
    painter.setFont(captionFont());
    painter.drawStaticText(captionRect().topLeft(), m_captionText);
}

QFont CustomButton::captionFont() const
{
    QFont font(m_fontFamily, 9);
    font.setBold(true);
    return font;
}
