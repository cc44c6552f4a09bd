/*
 * Draws and edits a 4 x 4 grid of action values with the mouse. Moves without a button find the
 * node or handle under the pointer, and the following press either toggles that node at once or
 * prepares the removal of a span. Dragging a handle turns the pointer distance into a length and
 * the length into cell values. Removals and drags collect in m_pending and reach m_record only on
 * release, while m_work mirrors the record for lookups. setGridSize must supply a positive column
 * step before clicks or painting have any effect.
 */
#include "ui/mainwidget/seniorKeys/ddksshowwidget.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstring>

namespace {
constexpr int kLeft = 20;
constexpr int kTop = 15;
constexpr int kHandleInset = 4;    // the handle: the right-most pixels of a single action's node
constexpr int kRowBand = 9;        // half height of a row's press band
constexpr int kDragShortfall = 6;  // a span stops this far before the last node
constexpr int kMinLength = 10;     // shorter live lengths change nothing
constexpr int kCorner = 8;

// Cell values: 0 is empty, 1 a single action, 2 and 3 belong to spans. A 2 starts a span or
// continues the one before it, while a 3 starts a new span directly after another. So {2, 2, 0, 0}
// is one span of two steps, and {2, 3, 0, 0} is two spans of one step each.
bool isSpan(int v)
{
    return v == 2 || v == 3;
}
} // namespace

DDksShowWidget::DDksShowWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DDksShowWidget"));
    // Needed for moves without a button: the handle is recognised only while no button is down, so
    // it must be found before the press.
    setMouseTracking(true);
    m_emptyNode = QPixmap(QStringLiteral(":/images/DKS/addEventDef.png"));
    m_actionNode = QPixmap(QStringLiteral(":/images/DKS/addEventSel.png"));
    std::memset(&m_record, 0, sizeof m_record);
    m_accent = DThemeColor::color(DDataManager::instance()->getThemeColorInfo().TextCheckedColor);
}

void DDksShowWidget::setGridSize(int width, int height)
{
    m_width = width;
    m_height = height;
    // A width of 400 gives a step of 100, node columns at x = 20, 120, 220 and 320, and midpoints
    // at 70, 170 and 270.
    m_colStep = width / 4;
    m_rowStep = height / 4;
    for (int i = 0; i < 4; ++i) {
        m_colX[i] = kLeft + i * m_colStep;
        m_rowY[i] = kTop + i * m_rowStep;
    }
    for (int k = 0; k < 3; ++k)
        m_mid[k] = kLeft + k * m_colStep + m_colStep / 2;
    update();
}

QPoint DDksShowWidget::nodeCentre(int row, int column) const
{
    // Indexes outside 0..3 are clamped to the nearest row or column.
    return QPoint(m_colX[qBound(0, column, 3)], m_rowY[qBound(0, row, 3)]);
}

void DDksShowWidget::setSeniorKeyInfo(seniorKeyInfoItem record)
{
    m_record = record;
    m_loaded = true;
    rebuildWorkingCopies();
    update();
}

// Must follow each replacement of record values, because value() reads m_work while painting reads
// m_record.
void DDksShowWidget::rebuildWorkingCopies()
{
    for (int i = 0; i < 16; ++i)
        m_work[i] = m_record.dksAction[i];
}

DDksShowWidget::Row DDksShowWidget::rowValues(int row) const
{
    return {value(row, 0), value(row, 1), value(row, 2), value(row, 3)};
}

// ---- the pointer ----------------------------------------------------------------------------------------

void DDksShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    const int y = event->pos().y();
    emit sigDksPageMouseMovePointXY(x, y);
    if (m_colStep <= 0)
        return;
    // The hover search is skipped during a drag, so m_curRow, m_curCol and m_origin stay at the
    // node where the drag began.
    if (m_buttonDown && m_onHandle) {
        spanDrag(x, y);
        return;
    }
    hoverSearch(x, y);
    update();
}

void DDksShowWidget::hoverSearch(int x, int y)
{
    m_hovering = false;
    m_onHandle = false;
    for (int j = 0; j < 4 && !m_hovering; ++j) {
        for (int i = 0; i < 4; ++i) {
            // Both bounds are exclusive: a node centred at x = 120 is hit from 113 to 127.
            if (x > m_colX[j] - kNodeRadius && x < m_colX[j] + kNodeRadius && y > m_rowY[i] - kNodeRadius &&
                y < m_rowY[i] + kNodeRadius) {
                m_hovering = true;
                m_hoverNode = m_origin = QPoint(m_colX[j], m_rowY[i]);
                m_curCol = j;
                m_curRow = i;
                break;
            }
        }
    }
    // A drag starts only from a press on the handle: a button held down from elsewhere arms nothing.
    if (m_hovering && !m_buttonDown && x > m_colX[m_curCol] + kHandleInset && x < m_colX[m_curCol] + kNodeRadius &&
        m_curCol <= 2 && value(m_curRow, m_curCol) == 1) {
        // For a centre at x = 120 the handle covers 125 to 127. The last column has none, as no
        // stage follows it to stretch into.
        m_onHandle = true;
        m_room = 3 - m_curCol;
        m_drag.setX(x);
        setCursor(Qt::SizeHorCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void DDksShowWidget::mousePressEvent(QMouseEvent *event)
{
    m_buttonDown = true;
    m_dragStarted = false;
    // Toggling comes first; only a press it declines, such as one on a span or between nodes, is
    // tried as a span removal.
    if (m_colStep > 0 && m_loaded && !toggleHoveredNode())
        pressOnSpan(event->pos().x(), event->pos().y());
    update();
}

bool DDksShowWidget::toggleHoveredNode()
{
    if (!m_hovering || m_onHandle || isSpan(value(m_curRow, m_curCol)))
        return false;
    const int next = value(m_curRow, m_curCol) == 1 ? 0 : 1;
    // Written to both copies and announced at the press itself. No pending change is left, so the
    // release does not announce it again.
    m_work[4 * m_curRow + m_curCol] = next;
    m_record.dksAction[4 * m_curRow + m_curCol] = next;
    emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    return true;
}

void DDksShowWidget::pressOnSpan(int x, int y)
{
    int row = -1;
    int column = -1;
    for (int i = 0; i < 4 && row < 0; ++i) {
        if (y > m_rowY[i] - kRowBand && y < m_rowY[i] + kRowBand)
            row = i;
    }
    for (int j = 0; j < 4 && column < 0; ++j) {
        // A column reaches from the left edge of its node to that of the next, just like the bar
        // drawn for it. With a step of 100, column 1 takes x from 113 to 211.
        if (x > m_colX[j] - kNodeRadius && x < m_colX[j] + m_colStep - kNodeRadius)
            column = j;
    }
    if (row < 0 || column < 0 || !isSpan(value(row, column)))
        return;
    m_curRow = row;
    m_pendingRow = row;
    // A span no rule covers holds values the canvas never writes; leaving it as it is writes no stale row.
    m_pendingChange = removeSpan(rowValues(row), column, &m_pending);
}

bool DDksShowWidget::removeSpan(const Row &s, int column, Row *result)
{
    const int s3 = s[3];
    // One span over three steps goes as a whole, whichever of its cells was pressed. The fourth
    // value is kept by each rule that names s3.
    if (s[0] == 2 && s[1] == 2 && s[2] == 2) {
        *result = {0, 0, 0, s3};
        return true;
    }
    // A two-step span followed by a one-step span. Removing the first leaves the other alone, so
    // its 3 becomes a 2.
    if (s[0] == 2 && s[1] == 2 && s[2] == 3 && column <= 2) {
        *result = column <= 1 ? Row{0, 0, 2, s3} : Row{2, 2, 0, s3};
        return true;
    }
    // A one-step span followed by a two-step span: a press on column 0 leaves {0, 2, 2}, and a
    // press on column 1 or 2 leaves {2, 0, 0}.
    if (s[0] == 2 && s[1] == 3 && s[2] == 2 && column <= 2) {
        *result = column == 0 ? Row{0, 2, 2, s3} : Row{2, 0, 0, s3};
        return true;
    }
    // Three separate one-step spans; the result is picked by the pressed column.
    if (s[0] == 2 && s[1] == 3 && s[2] == 3 && column <= 2) {
        const Row rows[] = {{0, 2, 3, s3}, {2, 0, 2, s3}, {2, 3, 0, s3}};
        *result = rows[column];
        return true;
    }
    // A two-step span at the start goes as a whole and the third value stays: {2, 2, 1, 0} becomes
    // {0, 0, 1, 0}.
    if (s[0] == 2 && s[1] == 2 && !isSpan(s[2])) {
        *result = {0, 0, s[2], s3};
        return true;
    }
    // The same for a two-step span in columns 1 and 2: {1, 2, 2, 0} becomes {1, 0, 0, 0}.
    if (s[0] != 2 && ((s[1] == 3 && s[2] == 2) || (s[1] == 2 && s[2] == 2))) {
        *result = {s[0], 0, 0, s3};
        return true;
    }
    // What remains are one-step spans, where clearing the pressed cell is enough: {1, 2, 3, 0}
    // pressed at column 1 becomes {1, 0, 2, 0}.
    if ((s[0] == 2 || isSpan(s[1]) || isSpan(s[2])) && column <= 2) {
        Row r = s;
        r[column] = 0;
        // The span that followed the removed one now begins on its own.
        if (column <= 1 && r[column + 1] == 3)
            r[column + 1] = 2;
        *result = r;
        return true;
    }
    return false;
}

void DDksShowWidget::spanDrag(int x, int y)
{
    m_drag = QPoint(x, y);
    m_snappedPreview = false;
    for (int k = 0; k < 3; ++k)
        m_snappedPreview = m_snappedPreview || (m_mid[k] < x && m_origin.x() < x);
    // The first move of a drag takes a snapshot of the row. Later moves change m_pending step by
    // step, and m_dragStartRow keeps the values to go back to.
    if (!m_dragStarted) {
        m_dragStarted = true;
        m_pendingRow = m_curRow;
        m_pending = rowValues(m_curRow);
        m_dragStartRow = m_pending;
        m_lastLength = 0;
        // A span may reach the next stage that holds an action, but not pass it.
        m_longestSpan = 1;
        // From column 0 with an action in column 2, only column 1 is free, so the limit is 2
        // steps.
        for (int s = m_curCol + 1; s <= 3 && m_pending[s] != 1 && !isSpan(m_pending[s]); ++s)
            ++m_longestSpan;
    }
    updateLiveLength();
    update();
}

void DDksShowWidget::updateLiveLength()
{
    m_liveLength = 0;
    m_previewWidth = 0;
    if (m_origin.x() > m_drag.x() || m_room <= 0)
        return;
    const int S = m_colStep;
    // The shortfall taken off here is added back to the length below. With a step of 100 and 2
    // columns of room, the pointer stops at 194 and the length reaches exactly 200.
    if (m_drag.x() - m_origin.x() > m_room * S - kDragShortfall)
        m_drag.setX(m_origin.x() + m_room * S - kDragShortfall);
    const int span = m_drag.x() - m_origin.x();
    const int longest = m_longestSpan * S;
    m_liveLength = qMin(span + kDragShortfall, longest);
    if (m_snappedPreview) {
        // Rounds to whole steps: with a step of 100, a distance of 130 previews 100 and one of 160
        // previews 200.
        const int n = span / S + (span % S > S / 2 ? 1 : 0);
        m_previewWidth = span + kDragShortfall > longest ? longest : n * S;
    }
    stepLengthTo(m_liveLength);
}

// One movement may carry the length over a whole band; the bands it passes are applied on the way, so a
// fast drag marks the same cells as a slow one.
void DDksShowWidget::stepLengthTo(int length)
{
    const int S = m_colStep;
    const int h = S / 2 + 5;
    if (length > m_lastLength) {
        // With a step of 100, growing from 20 to 200 first applies 99 and 199, so {1, 0, 0, 0}
        // becomes {2, 0, 0, 0} and then {2, 2, 0, 0}. The final 200 lies outside the growing bands
        // and would mark nothing by itself.
        const int growBandEnds[] = {S - 1, 2 * S - 1};
        for (int rep : growBandEnds) {
            if (rep > m_lastLength && rep < length && rep > h)
                applyLength(rep);
        }
    } else if (length < m_lastLength) {
        // With a step of 100 these are 200, 100 and 54. Shrinking from 300 to 8 undoes the third
        // cell, then the second, and 54 turns the first back into a single action; 8 itself is
        // below the minimum and changes nothing.
        const int shrinkBandStarts[] = {2 * S, S, h - 1};
        for (int rep : shrinkBandStarts) {
            if (rep < m_lastLength && rep > length && rep > kMinLength)
                applyLength(rep);
        }
    }
    applyLength(length);
}

void DDksShowWidget::applyLength(int L)
{
    const int S = m_colStep;
    // A cell is taken once the length passes the middle of its step by 5. With a step of 100 the
    // growing bands are 56 to 99, 156 to 199 and from 256 up; lengths between them change no cell.
    const int h = S / 2 + 5;
    const int c = m_curCol;
    Row &P = m_pending;
    const auto at = [&P](int i) -> int * { return i >= 0 && i < 4 ? &P[i] : nullptr; };
    // Shrinking gives a stage back what it held before the drag (an action the span had reached).
    const auto restore = [&](int i) {
        if (int *p = at(i))
            *p = m_dragStartRow[i] == 1 || isSpan(m_dragStartRow[i]) ? m_dragStartRow[i] : 0;
    };
    // The length is still recorded, so the next call can tell growing from shrinking.
    if (L == m_lastLength || L <= kMinLength) {
        m_lastLength = L;
        return;
    }
    if (L > m_lastLength) {
        if (h < L && L < S) {
            if (c == 0) {
                P[0] = 2;
                // A span that already starts in the next column must become a 3, or the two would
                // read as one longer span.
                if (P[1] == 2)
                    P[1] = 3;
            } else if (c == 1) {
                // Marked 3 when a span precedes it, or when the next column already holds an
                // action or the start of a span.
                if (P[0] == 2 || P[2] == 2 || P[2] == 1) {
                    P[1] = 3;
                    if (P[2] == 2)
                        P[2] = 3;
                } else {
                    P[1] = 2;
                }
            } else if (c == 2) {
                P[2] = isSpan(P[1]) ? 3 : 2;
            }
        } else if (S + h < L && L < 2 * S) {
            if (c == 0) {
                P[1] = 2;
                if (P[2] == 2)
                    P[2] = 3;
            } else if (c == 1) {
                P[2] = 2;
            }
        } else if (2 * S + h < L) {
            // Only an empty cell is filled here, so an existing value in the third column of the
            // span is kept.
            if (int *p = at(c + 2); p && *p == 0)
                *p = 2;
        }
    } else {
        // Undoes cells from the far end: the third while the length is around two steps, the
        // second around one step, and below the first band the origin is a single action again.
        if (S + h < L && L < 2 * S + h)
            restore(c + 2);
        else if (h < L && L < S + h)
            restore(c + 1);
        else if (L < h)
            P[c] = 1;
    }
    m_pendingChange = true;
    m_lastLength = L;
}

void DDksShowWidget::mouseReleaseEvent(QMouseEvent *)
{
    // Hover is cleared as well, so the pointer must move again before another press can toggle a
    // node.
    m_hovering = m_onHandle = m_buttonDown = m_snappedPreview = false;
    m_hoverNode = m_origin = m_drag = QPoint();
    m_room = m_longestSpan = 0;
    m_liveLength = m_previewWidth = 0;
    setCursor(Qt::ArrowCursor);
    // The record changes only here for removals and drags, which gives one announcement per
    // gesture, however many moves it took.
    if (m_pendingChange) {
        m_pendingChange = false;
        if (m_pendingRow >= 0 && m_pendingRow < 4) {
            for (int k = 0; k < 4; ++k)
                m_record.dksAction[4 * m_pendingRow + k] = m_pending[k];
        }
        rebuildWorkingCopies();
        m_pending = {0, 0, 0, 0};
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    update();
}

// ---- painting -------------------------------------------------------------------------------------------

void DDksShowWidget::paintEvent(QPaintEvent *)
{
    if (m_colStep <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QSize node(2 * kNodeRadius, 2 * kNodeRadius);
    const auto nodeRect = [&](int x, int y) { return QRect(QPoint(x - kNodeRadius, y - kNodeRadius), node); };

    painter.setPen(QPen(QColor(98, 98, 98, 128), 2));
    for (int i = 0; i < 4; ++i)
        painter.drawLine(0, m_rowY[i], m_width - 50, m_rowY[i]);
    for (int j = 0; j < 4; ++j)
        painter.drawLine(m_colX[j], 0, m_colX[j], m_height);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            painter.drawPixmap(nodeRect(m_colX[j], m_rowY[i]), m_emptyNode);
    if (m_hovering)
        painter.drawPixmap(nodeRect(m_hoverNode.x(), m_hoverNode.y()), m_actionNode);

    painter.setPen(Qt::NoPen);
    if (m_buttonDown && m_onHandle && m_liveLength > 0) {
        const QPoint corner = m_origin - QPoint(kNodeRadius, kNodeRadius);
        if (m_snappedPreview) {
            QColor preview = m_accent;
            preview.setAlpha(160);
            painter.setBrush(preview);
            painter.drawRoundedRect(QRect(corner, QSize(m_previewWidth, 16)), kCorner, kCorner);
        }
        painter.setBrush(m_accent);
        painter.drawRoundedRect(QRect(corner, QSize(m_liveLength, 16)), kCorner, kCorner);
    }
    if (m_loaded)
        paintSpans(painter);
    // Drawn a second time because the live bar and the spans may have covered the hovered node.
    if (m_hovering)
        painter.drawPixmap(nodeRect(m_hoverNode.x(), m_hoverNode.y()), m_actionNode);
}

void DDksShowWidget::paintSpans(QPainter &painter)
{
    const int S = m_colStep;
    painter.setBrush(m_accent);
    for (int i = 0; i < 4; ++i) {
        // Read from the record, so a dragged row shows its old values under the pointer until the
        // release.
        const Row s = {m_record.dksAction[4 * i], m_record.dksAction[4 * i + 1], m_record.dksAction[4 * i + 2],
                       m_record.dksAction[4 * i + 3]};
        const int top = m_rowY[i] - kNodeRadius;
        for (int j = 0; j < 4; ++j) {
            const QRect nodeRect(m_colX[j] - kNodeRadius, top, 2 * kNodeRadius, 2 * kNodeRadius);
            if (s[j] == 0)
                painter.drawPixmap(nodeRect, m_emptyNode);
            else if (s[j] >= 1 && s[j] <= 3)
                painter.drawPixmap(nodeRect, m_actionNode);
        }
        for (int j = 0; j < 3; ++j) {
            if (isSpan(s[j]))
                painter.drawRoundedRect(QRect(m_colX[j] - kNodeRadius, top, S, 16), kCorner, kCorner);
        }
        // Cells of a longer span were drawn above as separate rounded bars; one bar over the full
        // width hides the joints. {2, 2, 3, 0} gets a bar of two steps from column 0, and its
        // third cell keeps its own bar.
        int from = -1;
        int width = 0;
        if (s[0] == 2 && s[1] == 2 && s[2] == 2) {
            from = 0;
            width = 3 * S;
        } else if (s[0] == 2 && s[1] == 2) {
            from = 0;
            width = 2 * S;
        } else if ((s[1] == 2 && s[2] == 2) || (s[1] == 3 && s[2] == 2)) {
            from = 1;
            width = 2 * S;
        }
        if (from >= 0)
            painter.drawRoundedRect(QRect(m_colX[from] - kNodeRadius, top, width, 16), kCorner, kCorner);
    }
}
