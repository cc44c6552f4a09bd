/*
 * Arranges its items in wrapped lines and reports the height they need at a given width. Measuring
 * and placing go through the same walk in arrangeItems(), so the height from heightForWidth()
 * matches what setGeometry() does at that width. Gaps and direction are worked out anew in each
 * walk. The layout owns its items until takeAt() hands one to the caller.
 */
#include "flowlayout.h"

#include <QGuiApplication>
#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpacing(hSpacing)
    , m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpacing(hSpacing)
    , m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // The base destructor can no longer reach this class's takeAt(), so the items are deleted
    // here; a widget's item goes without its widget.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return m_items.value(index, nullptr);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    // Layouts are emptied by taking index 0 until null comes back, while QList::takeAt() needs a
    // valid index.
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrangeItems(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrangeItems(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    // Room for the widest and the highest single item; the height of further lines comes from
    // heightForWidth().
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    // QLayout::margin() is -1 as soon as the four margins differ, so add each side on its own.
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

int FlowLayout::horizontalGap() const
{
    return m_hSpacing >= 0 ? m_hSpacing : parentSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalGap() const
{
    return m_vSpacing >= 0 ? m_vSpacing : parentSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::parentSpacing(QStyle::PixelMetric metric) const
{
    QObject *owner = parent();
    // The -1 makes itemGap() ask each widget's own style instead.
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    return static_cast<QLayout *>(owner)->spacing();
}

// As Qt's own layouts do: a line starts at the edge where the parent widget's text starts.
Qt::LayoutDirection FlowLayout::layoutDirection() const
{
    const QWidget *owner = parentWidget();
    return owner ? owner->layoutDirection() : QGuiApplication::layoutDirection();
}

int FlowLayout::itemGap(QLayoutItem *item, int gap, Qt::Orientation orientation)
{
    if (gap != -1)
        return gap;
    const QWidget *widget = item->widget();
    if (!widget)
        return 0; // spacers and nested layouts sit flush
    return widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

int FlowLayout::arrangeItems(const QRect &rect, bool measureOnly) const
{
    const QMargins margins = contentsMargins();
    const QRect area = rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    const int hGap = horizontalGap();
    const int vGap = verticalGap();
    const Qt::LayoutDirection direction = layoutDirection();

    for (QLayoutItem *item : m_items) {
        const QSize hint = item->sizeHint();
        const int sx = itemGap(item, hGap, Qt::Horizontal);
        const int sy = itemGap(item, vGap, Qt::Vertical);
        int nextX = x + hint.width() + sx;
        // The item's end is tested without the gap after it. With an area 200 wide from x 0,
        // right() is 199; of items 90 wide with gaps of 10, the second ends at 190 and stays, the
        // third would end at 290 and wraps. A line height of 0 means the line is still empty, so
        // an item wider than the area does not leave a blank line above it.
        if (nextX - sx > area.right() && lineHeight > 0) {
            x = area.x();
            y = y + lineHeight + sy;
            nextX = x + hint.width() + sx;
            lineHeight = 0;
        }
        // The walk counts from the left; visualRect mirrors the result inside the area for
        // right-to-left.
        if (!measureOnly)
            item->setGeometry(QStyle::visualRect(direction, area, QRect(QPoint(x, y), hint)));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y() + margins.bottom();
}
