#pragma once

#include "tovrelxml.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <array>

// The DKS action canvas: the sixteen actions of one DKS record as a 4 x 4 grid of nodes (rows: key 1..4,
// columns: stroke stage 1..4). A click puts a single action on an empty node or takes it away; dragging
// the right edge of a single action stretches it into a held span; a click on a span removes it. The
// canvas edits only its own copy of the record and announces every finished edit.
class DDksShowWidget : public QWidget
{
    Q_OBJECT
public:
    using Row = std::array<int, 4>;
    static constexpr int kNodeRadius = 8;

    explicit DDksShowWidget(QWidget *parent = nullptr);

    void setGridSize(int width, int height);
    void setSeniorKeyInfo(seniorKeyInfoItem record);
    seniorKeyInfoItem getSeniorKeyInfo() const { return m_record; }

    // Centre of the node of key row `row` at stroke stage `column` (both 0..3), in canvas coordinates.
    QPoint nodeCentre(int row, int column) const;
    int columnStep() const { return m_colStep; }

    // The row a press on a span of `row` (values before the press) at `column` leaves; false when no
    // rule covers that span, and nothing is to change.
    static bool removeSpan(const Row &row, int column, Row *result);

signals:
    void sigDksPageMouseMovePointXY(int posX, int posY);
    void sigTheSeniorKeyInfoStuNeedUpdate_DKS();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int value(int row, int column) const { return m_work[4 * row + column]; }
    Row rowValues(int row) const;
    void rebuildWorkingCopies();
    void hoverSearch(int x, int y);
    bool toggleHoveredNode();
    void pressOnSpan(int x, int y);
    void spanDrag(int x, int y);
    void updateLiveLength();
    void stepLengthTo(int length);
    void applyLength(int length);
    void paintSpans(QPainter &painter);

    QColor m_accent;
    bool m_loaded = false;
    seniorKeyInfoItem m_record{};
    bool m_buttonDown = false;
    int m_width = 0;
    int m_height = 0;
    int m_colX[4] = {};
    int m_rowY[4] = {};
    int m_mid[3] = {};
    int m_colStep = 0;
    int m_rowStep = 0;
    QPixmap m_emptyNode;
    QPixmap m_actionNode;
    bool m_hovering = false;
    QPoint m_hoverNode;
    int m_curCol = 0;
    int m_curRow = 0;
    QPoint m_origin;
    bool m_onHandle = false;
    QPoint m_drag;
    bool m_dragStarted = false;
    int m_lastLength = 0;
    int m_liveLength = 0;
    int m_previewWidth = 0;
    bool m_snappedPreview = false;
    int m_room = 0;
    int m_longestSpan = 0;
    // dksAction in record order (4 * row + column); the canvas reads its values from here.
    std::array<int, 16> m_work{};
    // The row as it was when the span drag began: what shrinking gives back to a stage it passes again.
    Row m_dragStartRow{};
    Row m_pending{};
    // The row the pending values belong to, fixed by the press or the drag's start: hovering other rows
    // with the button held down must not move the edit there.
    int m_pendingRow = -1;
    bool m_pendingChange = false;
};
