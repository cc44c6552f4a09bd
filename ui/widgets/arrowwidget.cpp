#include "arrowwidget.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "platform/desktop/compositingmanager.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QtGui/qevent.h>

namespace {
constexpr int kShadowBand = 15; // transparent band around the body where the shadow shows
constexpr int kArrowWidth = 15;
constexpr int kArrowApex = 7; // x of the apex from the arrow's left corner
constexpr int kUpArrowHeight = 10;
constexpr int kCornerRadius = 5;
constexpr double kEdgeContrast = 2.0;
constexpr int kEdgeWidth = 1;

QColor themeFillColor()
{
    return DThemeColor::color(DDataManager::instance()->getThemeColorInfo().AllBgColor);
}

// The balloon's edge: the theme's border colour, moved until it shows against the fill (the pages around
// a pop-up are mostly of the fill's own colour, so without an edge its text seemed to float on them).
QColor edgeColourFor(const QColor &fill)
{
    return DThemeColor::readableOn(DThemeColor::color(DDataManager::instance()->getThemeColorInfo().MainWidgetBorderColor),
                                   fill, kEdgeContrast);
}
} // namespace

ArrowWidget::ArrowWidget(int arrowDirection, QWidget *parent)
    : QDialog(parent)
    , m_arrowDirection(arrowDirection)
    , m_themeChanges(DDataManager::instance()->themeChanges())
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    followCompositing();
    installEventFilter(this);
    m_fillColor = themeFillColor();
    m_edgeColor = edgeColourFor(m_fillColor);
}

void ArrowWidget::setVisible(bool visible)
{
    if (visible && !isVisible())
        followCompositing();
    QDialog::setVisible(visible);
}

void ArrowWidget::followCompositing()
{
    const bool translucent = CompositingManager::isRunning();
    if (m_drawingChosen && translucent == m_translucent)
        return;
    m_drawingChosen = true;
    m_translucent = translucent;
    // A window's depth is chosen as it is made: one made for the other way is made again at its showing.
    if (testAttribute(Qt::WA_WState_Created))
        destroy();
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    if (translucent) {
        clearMask();
        // Opaque: through a see-through balloon the buttons beneath ran through its text.
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 0);
        shadow->setColor(Qt::gray);
        shadow->setBlurRadius(15);
        setGraphicsEffect(shadow);
    } else {
        setGraphicsEffect(nullptr);
        setMask(opaqueShape());
    }
}

void ArrowWidget::setPopupSize(int width, int height)
{
    setFixedSize(width, height);
}

void ArrowWidget::setArrowOffset(int x)
{
    m_arrowOffset = x;
    if (!m_translucent)
        setMask(opaqueShape());
}

void ArrowWidget::pointArrowAt(int x)
{
    const int first = kShadowBand + kCornerRadius;
    const int last = width() - kShadowBand - kCornerRadius - kArrowWidth;
    setArrowOffset(qBound(first, x - kArrowApex, qMax(first, last)));
}

void ArrowWidget::setArrowDirection(int arrowDirection)
{
    if (arrowDirection == m_arrowDirection)
        return;
    m_arrowDirection = arrowDirection;
    placeContent();
    if (!m_translucent)
        setMask(opaqueShape());
    update();
}

void ArrowWidget::pointAt(const QPoint &apex)
{
    const int top = m_arrowDirection == ArrowDown ? apex.y() - height() : apex.y() - kShadowBand;
    move(apex.x() - m_arrowOffset - kArrowApex, top);
}

void ArrowWidget::setContentWidget(QWidget *content)
{
    m_content = content;
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(content);
    layout->setSpacing(0);
    placeContent();
}

void ArrowWidget::placeContent()
{
    QLayout *box = layout();
    if (!box)
        return;
    const int top = m_arrowDirection == ArrowUp ? kShadowBand + kUpArrowHeight : kShadowBand;
    box->setContentsMargins(kShadowBand, top, kShadowBand, kShadowBand);
}

void ArrowWidget::fitToContent()
{
    QLayout *box = layout();
    if (!box || box->isEmpty())
        return;
    box->invalidate();
    // Text that wraps says how tall it is at a width; other content only how small it can be, and keeps the
    // room the host gave it above that.
    int need = box->hasHeightForWidth() ? box->totalHeightForWidth(width()) : height();
    need = qMax(need, box->totalMinimumSize().height());
    const QScreen *screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() : need;
    if (need > room) {
        letContentScroll();
        need = room;
    }
    const int grown = need - height();
    if (grown == 0)
        return;
    setFixedSize(width(), need);
    // An arrow on the bottom edge points down at what the pop-up explains: the pop-up grows upwards.
    if (m_arrowDirection == ArrowDown)
        move(x(), y() - grown);
}

void ArrowWidget::letContentScroll()
{
    QLayoutItem *item = layout()->itemAt(0);
    QWidget *content = item ? item->widget() : nullptr;
    if (!content || qobject_cast<QScrollArea *>(content))
        return;
    auto *area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    area->viewport()->setAutoFillBackground(false);
    delete layout()->replaceWidget(content, area);
    area->setWidget(content);
}

void ArrowWidget::setFillColor(int r, int g, int b)
{
    m_fillColor = QColor(r, g, b, 255);
    m_edgeColor = edgeColourFor(m_fillColor);
    update();
}

QPainterPath ArrowWidget::outline(int arrowDirection, const QSize &size, int arrowOffset)
{
    const int w = size.width();
    const int h = size.height();
    const int x = arrowOffset;
    QPainterPath path;
    if (arrowDirection == ArrowUp) {
        const int base = kShadowBand + kUpArrowHeight;
        path.addRoundedRect(QRectF(kShadowBand, base, w - 2 * kShadowBand, h - base - kShadowBand),
                            kCornerRadius, kCornerRadius);
        path.addPolygon(QPolygonF(
            {QPointF(x, base), QPointF(x + kArrowApex, kShadowBand), QPointF(x + kArrowWidth, base)}));
    } else {
        path.addRoundedRect(QRectF(kShadowBand, kShadowBand, w - 2 * kShadowBand, h - 2 * kShadowBand),
                            kCornerRadius, kCornerRadius);
        if (arrowDirection == ArrowDown)
            path.addPolygon(QPolygonF({QPointF(x, h - kShadowBand), QPointF(x + kArrowApex, h),
                                       QPointF(x + kArrowWidth, h - kShadowBand)}));
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

void ArrowWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!m_translucent)
        setMask(opaqueShape());
}

// Without blending the window is cut to the balloon's shape instead: what lies beside the body and the
// arrow stays the desktop's, never a black band.
QRegion ArrowWidget::opaqueShape() const
{
    QRegion shape;
    for (const QPolygonF &polygon : outline(m_arrowDirection, size(), m_arrowOffset).toFillPolygons())
        shape += QRegion(polygon.toPolygon(), Qt::WindingFill);
    return shape;
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Opaque, the window is cut to the shape: what it keeps is all balloon, its edge included.
    if (!m_translucent)
        painter.fillRect(rect(), m_fillColor);
    const QPainterPath shape = outline(m_arrowDirection, size(), m_arrowOffset).simplified();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fillColor);
    painter.drawPath(shape);
    // Inside the shape, so that a window cut to it keeps the whole edge.
    painter.setClipPath(shape);
    painter.strokePath(shape, QPen(m_edgeColor, 2 * kEdgeWidth));
}

bool ArrowWidget::isOutdated() const
{
    return m_languageChanged || m_themeChanges != DDataManager::instance()->themeChanges();
}

// Every window of the program hears of a change of language, shown or not.
void ArrowWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_languageChanged = true;
    QDialog::changeEvent(event);
}

void ArrowWidget::enterEvent(QEvent *event)
{
    emit sigArrowWidgetMouseEnter();
    QWidget::enterEvent(event);
}

void ArrowWidget::leaveEvent(QEvent *event)
{
    emit sigArrowWidgetMouseLeave();
    QWidget::leaveEvent(event);
}

// A Qt::ToolTip window is never given the input focus on X11, so it is never activated and the
// WindowDeactivate that ends it elsewhere does not come. While shown it therefore also watches the
// application: a press in any other window of the program, or the program losing the focus to another
// one, counts as turning away from the pop-up.
void ArrowWidget::showEvent(QShowEvent *event)
{
    fitToContent();
    qApp->installEventFilter(this);
    QDialog::showEvent(event);
}

// The pop-up never asks for the input focus. A window manager does not manage a tool-tip window: one that
// took the X focus past it kept it when hidden, the window manager still thinking the main window had it,
// and no key reached the program until the user switched windows. So the focus stays in the window the
// user was in, and the keys meant for the pop-up (Escape) are taken from there.
void ArrowWidget::popUp()
{
    m_escapeCloses = true;
    show();
}

void ArrowWidget::hideEvent(QHideEvent *event)
{
    m_escapeCloses = false;
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

bool ArrowWidget::isOutsidePress(QObject *watched, QEvent *event) const
{
    // The second press of a quick double click reaches widgets as a double-click event only.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    // Windows that the content opens (a menu, a drop-down list) belong to the pop-up.
    for (const QWidget *widget = static_cast<QWidget *>(watched); widget; widget = widget->parentWidget()) {
        if (widget == this)
            return false;
    }
    return true;
}

// Escape typed anywhere in the program closes a pop-up the user opened, and only the pop-up: no shortcut and
// no dialog beneath it sees that Escape.
bool ArrowWidget::takeEscape(QObject *watched, QEvent *event)
{
    if (!m_escapeCloses || !watched->isWidgetType() ||
        (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) ||
        static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return false;
    event->accept();
    if (event->type() == QEvent::KeyPress)
        hideOnDeactivation();
    return true;
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (takeEscape(watched, event))
        return true;
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hideOnDeactivation();
    else if (watched != this && isOutsidePress(watched, event))
        hideOnDeactivation();
    else if (event->type() == QEvent::ApplicationStateChange &&
             static_cast<QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive)
        hideOnDeactivation();
    return QDialog::eventFilter(watched, event);
}

void ArrowWidget::hideOnDeactivation()
{
    if (!isVisible())
        return;
    hide();
    emit sigArrowWidgetHide();
}
