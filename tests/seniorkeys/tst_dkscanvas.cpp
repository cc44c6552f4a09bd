/*
 * Drives the DKS canvas with synthetic mouse events and reads the edited record back from it,
 * without a store or a keyboard. The canvas acts on the node or span that the last move event
 * found, so the tests hover before they press. What they compare afterwards is a row of actions,
 * and often the number of update signals. The span removal table is checked on the static function
 * directly, apart from the mouse path.
 */
#include "testmain.h"

#include "ui/mainwidget/seniorKeys/ddksshowwidget.h"
#include "ui/mainwidget/seniorKeys/seniorkeyrecord.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>

// Qt needs the metatype to carry a Row through the columns of a data table and QFETCH. The
// declaration has to stand at global scope, before the first such use.
Q_DECLARE_METATYPE(DDksShowWidget::Row)

namespace {
using Row = DDksShowWidget::Row;

// The record keeps its actions in one flat array, four stages to a row: row 2 is at indices 8 to
// 11.
Row rowOf(const DDksShowWidget &canvas, int row)
{
    const seniorKeyInfoItem r = canvas.getSeniorKeyInfo();
    return {r.dksAction[4 * row], r.dksAction[4 * row + 1], r.dksAction[4 * row + 2], r.dksAction[4 * row + 3]};
}

// Rows are compared as text such as 2,3,0,0, so that a failed QCOMPARE prints both instead of only
// saying that they differ.
QByteArray text(const Row &row)
{
    return QByteArray::number(row[0]) + ',' + QByteArray::number(row[1]) + ',' + QByteArray::number(row[2]) + ',' +
           QByteArray::number(row[3]);
}
} // namespace

// The DKS canvas: node clicks, span removal and span drags, on a 360 x 170 grid (steps 90 and 42).
class TestDksCanvas : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void clickTogglesANodeOnceUntilThePointerMoves();
    void handleOnlyOnSingleActionsBeforeTheLastStage();
    void spanRemovalTable_data();
    void spanRemovalTable();
    void pressOnASpanRemovesItAtTheRelease();
    void dragStretchesASingleActionToTheNextAction_data();
    void dragStretchesASingleActionToTheNextAction();
    void shrinkingGivesBackTheActionTheSpanReached();
    void handlePressWithoutMovementChangesNothing();
    void holdingOverAnotherRowKeepsTheEditInItsRow();

private:
    void loadRow(int row, const Row &values);
    // Six pixels right of the centre is the drag handle of a single action, still within the eight
    // pixels of the node.
    QPoint handleOf(int row, int column) const { return m_canvas->nodeCentre(row, column) + QPoint(6, 0); }
    // Movements go to the canvas as events: QTest moves the pointer only when it lands elsewhere, and without
    // buttons.
    void hover(const QPoint &pos) { moveTo(pos, Qt::NoButton); }
    void dragTo(const QPoint &pos) { moveTo(pos, Qt::LeftButton); }
    // A move has no button of its own; a held one goes into buttons. sendEvent is synchronous, so
    // the canvas has handled the move when this returns.
    void moveTo(const QPoint &pos, Qt::MouseButtons buttons)
    {
        QMouseEvent move(QEvent::MouseMove, pos, m_canvas->mapToGlobal(pos), Qt::NoButton, buttons, {});
        QCoreApplication::sendEvent(m_canvas.get(), &move);
    }

    std::unique_ptr<DDksShowWidget> m_canvas;
};

// Assigning the new canvas deletes the previous one, so no hover, press or row is left over from
// the test before.
void TestDksCanvas::init()
{
    m_canvas = std::make_unique<DDksShowWidget>();
    m_canvas->resize(360, 170);
    m_canvas->setGridSize(360, 170);
    m_canvas->setSeniorKeyInfo(seniorKeyRecord::make(7, seniorKeyRecord::Dks));
    m_canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
}

// Replaces four values in the whole record, so rows loaded earlier stay. Setting a record does not
// emit the update signal, so a load does not add to a spy's count.
void TestDksCanvas::loadRow(int row, const Row &values)
{
    seniorKeyInfoItem record = m_canvas->getSeniorKeyInfo();
    for (int k = 0; k < 4; ++k)
        record.dksAction[4 * row + k] = values[k];
    m_canvas->setSeniorKeyInfo(record);
}

void TestDksCanvas::clickTogglesANodeOnceUntilThePointerMoves()
{
    // Pins the geometry that other positions build on: column 2 lies at 20 + 2 x 90 = 200 and row
    // 1 at 15 + 42 = 57.
    QCOMPARE(m_canvas->nodeCentre(1, 2), QPoint(200, 57));
    QSignalSpy changed(m_canvas.get(), &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
    hover(m_canvas->nodeCentre(1, 2));
    QTest::mouseClick(m_canvas.get(), Qt::LeftButton, {}, m_canvas->nodeCentre(1, 2));
    QCOMPARE(m_canvas->getSeniorKeyInfo().dksAction[6], 1);
    QCOMPARE(changed.size(), 1);
    // The release forgot the hovered node: a second click in place changes nothing.
    QTest::mouseClick(m_canvas.get(), Qt::LeftButton, {}, m_canvas->nodeCentre(1, 2));
    QCOMPARE(m_canvas->getSeniorKeyInfo().dksAction[6], 1);
    QCOMPARE(changed.size(), 1);
    hover(m_canvas->nodeCentre(1, 2) + QPoint(1, 1));
    QTest::mouseClick(m_canvas.get(), Qt::LeftButton, {}, m_canvas->nodeCentre(1, 2) + QPoint(1, 1));
    QCOMPARE(m_canvas->getSeniorKeyInfo().dksAction[6], 0);
    QCOMPARE(changed.size(), 2);
    // Exactly eight pixels off the centre is off the node.
    hover(m_canvas->nodeCentre(1, 2) + QPoint(0, 8));
    QTest::mouseClick(m_canvas.get(), Qt::LeftButton, {}, m_canvas->nodeCentre(1, 2) + QPoint(0, 8));
    QCOMPARE(changed.size(), 2);
}

void TestDksCanvas::handleOnlyOnSingleActionsBeforeTheLastStage()
{
    // Column 0 is a single action and gets the resize cursor. Column 1 is empty, column 2 starts a
    // span, and column 3 is in the last stage, with no stage left to stretch to.
    loadRow(0, {1, 0, 2, 1});
    const struct
    {
        int column;
        Qt::CursorShape cursor;
    } cases[] = {{0, Qt::SizeHorCursor}, {1, Qt::ArrowCursor}, {2, Qt::ArrowCursor}, {3, Qt::ArrowCursor}};
    for (const auto &c : cases) {
        hover(handleOf(0, c.column));
        QCOMPARE(m_canvas->cursor().shape(), c.cursor);
    }
}

// In a row, 0 is no action, 1 a single action, and 2 or 3 a gap covered by a span. A 3 begins a
// new span where the one before ends; a 2 begins one elsewhere or continues it. So 2,3,2 is a
// one-gap span followed by a two-gap span, and 2,3,3 is three spans of one gap. A 3 that loses its
// left neighbour becomes 2: 2,3,3 without its middle is 2,0,2.
void TestDksCanvas::spanRemovalTable_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<Row>("result");
    QTest::newRow("one span over three gaps") << Row{2, 2, 2, 1} << 1 << Row{0, 0, 0, 1};
    QTest::newRow("2,2,3 first") << Row{2, 2, 3, 0} << 1 << Row{0, 0, 2, 0};
    QTest::newRow("2,2,3 second") << Row{2, 2, 3, 0} << 2 << Row{2, 2, 0, 0};
    QTest::newRow("2,3,2 first") << Row{2, 3, 2, 0} << 0 << Row{0, 2, 2, 0};
    QTest::newRow("2,3,2 second") << Row{2, 3, 2, 0} << 2 << Row{2, 0, 0, 0};
    QTest::newRow("2,3,3 middle") << Row{2, 3, 3, 0} << 1 << Row{2, 0, 2, 0};
    QTest::newRow("2,3,3 last") << Row{2, 3, 3, 0} << 2 << Row{2, 3, 0, 0};
    QTest::newRow("two gaps from stage 1") << Row{2, 2, 1, 0} << 0 << Row{0, 0, 1, 0};
    QTest::newRow("two gaps from stage 2") << Row{1, 2, 2, 0} << 2 << Row{1, 0, 0, 0};
    QTest::newRow("meeting spans, first") << Row{2, 3, 0, 0} << 0 << Row{0, 2, 0, 0};
    QTest::newRow("meeting spans, second") << Row{2, 3, 0, 0} << 1 << Row{2, 0, 0, 0};
    QTest::newRow("last gap") << Row{1, 0, 2, 0} << 2 << Row{1, 0, 0, 0};
}

void TestDksCanvas::spanRemovalTable()
{
    QFETCH(Row, row);
    QFETCH(int, column);
    QFETCH(Row, result);
    Row got{};
    QVERIFY(DDksShowWidget::removeSpan(row, column, &got));
    QCOMPARE(text(got), text(result));
    // Values the canvas never writes (a span in stage 4) fit no rule: nothing is to change.
    QVERIFY(!DDksShowWidget::removeSpan(Row{0, 0, 0, 2}, 3, &got));
}

void TestDksCanvas::pressOnASpanRemovesItAtTheRelease()
{
    loadRow(2, {2, 3, 0, 0});
    QSignalSpy changed(m_canvas.get(), &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
    // Between the nodes of stage 2 and 3, on the second span.
    const QPoint onSecond = m_canvas->nodeCentre(2, 1) + QPoint(40, 3);
    hover(onSecond);
    QTest::mousePress(m_canvas.get(), Qt::LeftButton, {}, onSecond);
    QCOMPARE(text(rowOf(*m_canvas, 2)), QByteArray("2,3,0,0"));
    QTest::mouseRelease(m_canvas.get(), Qt::LeftButton, {}, onSecond);
    QCOMPARE(text(rowOf(*m_canvas, 2)), QByteArray("2,0,0,0"));
    QCOMPARE(changed.size(), 1);
    // A stray span in stage 4 (not written by the canvas) is left alone, and no all-zero row is written.
    loadRow(3, {1, 0, 0, 2});
    // Twenty pixels right of the stage 4 centre is off the node, so the click concerns the 2
    // itself, for which removeSpan has no rule.
    const QPoint stray = m_canvas->nodeCentre(3, 3) + QPoint(20, 0);
    hover(stray);
    QTest::mouseClick(m_canvas.get(), Qt::LeftButton, {}, stray);
    QCOMPARE(text(rowOf(*m_canvas, 3)), QByteArray("1,0,0,2"));
    QCOMPARE(changed.size(), 1);
}

// The span runs to the next action or to stage 4: 1,0,0,0 becomes 2,2,2,0, while 1,0,1,0 stops as
// 2,2,1,0 and keeps the action of stage 3. After 2,1 the new span begins with 3, because it meets
// the earlier one in stage 2.
void TestDksCanvas::dragStretchesASingleActionToTheNextAction_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<Row>("result");
    QTest::newRow("empty row") << Row{1, 0, 0, 0} << 0 << Row{2, 2, 2, 0};
    QTest::newRow("stopped by stage 3") << Row{1, 0, 1, 0} << 0 << Row{2, 2, 1, 0};
    QTest::newRow("from stage 3") << Row{0, 0, 1, 0} << 2 << Row{0, 0, 2, 0};
    QTest::newRow("after a span") << Row{2, 1, 0, 0} << 1 << Row{2, 3, 2, 0};
}

void TestDksCanvas::dragStretchesASingleActionToTheNextAction()
{
    QFETCH(Row, row);
    QFETCH(int, column);
    QFETCH(Row, result);
    loadRow(1, row);
    QSignalSpy changed(m_canvas.get(), &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
    const QPoint handle = handleOf(1, column);
    hover(handle);
    QCOMPARE(m_canvas->cursor().shape(), Qt::SizeHorCursor);
    // One fast drag to the far right: the bands it passes count as a slow drag's would.
    QTest::mousePress(m_canvas.get(), Qt::LeftButton, {}, handle);
    // x = 355 is past the stage 4 node at 20 + 3 x 90 = 290 and still inside the canvas.
    dragTo(QPoint(355, handle.y()));
    QTest::mouseRelease(m_canvas.get(), Qt::LeftButton, {}, QPoint(355, handle.y()));
    QCOMPARE(text(rowOf(*m_canvas, 1)), text(result));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_canvas->cursor().shape(), Qt::ArrowCursor);
}

void TestDksCanvas::shrinkingGivesBackTheActionTheSpanReached()
{
    // A span from stage 3 reaches the action of stage 4; drawing it back a little keeps that action.
    loadRow(0, {0, 0, 1, 1});
    const QPoint handle = handleOf(0, 2);
    const QPoint origin = m_canvas->nodeCentre(0, 2);
    hover(handle);
    QTest::mousePress(m_canvas.get(), Qt::LeftButton, {}, handle);
    dragTo(QPoint(355, handle.y()));
    dragTo(origin + QPoint(54, 0));
    QTest::mouseRelease(m_canvas.get(), Qt::LeftButton, {}, origin + QPoint(54, 0));
    QCOMPARE(text(rowOf(*m_canvas, 0)), QByteArray("0,0,2,1"));
    // Drawn back to the node itself, the span is a single action again.
    loadRow(1, {1, 0, 0, 0});
    hover(handleOf(1, 0));
    QTest::mousePress(m_canvas.get(), Qt::LeftButton, {}, handleOf(1, 0));
    dragTo(QPoint(355, handleOf(1, 0).y()));
    dragTo(handleOf(1, 0));
    QTest::mouseRelease(m_canvas.get(), Qt::LeftButton, {}, handleOf(1, 0));
    QCOMPARE(text(rowOf(*m_canvas, 1)), QByteArray("1,0,0,0"));
}

void TestDksCanvas::handlePressWithoutMovementChangesNothing()
{
    loadRow(0, {1, 0, 0, 0});
    QSignalSpy changed(m_canvas.get(), &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
    hover(handleOf(0, 0));
    QTest::mouseClick(m_canvas.get(), Qt::LeftButton, {}, handleOf(0, 0));
    QCOMPARE(text(rowOf(*m_canvas, 0)), QByteArray("1,0,0,0"));
    QCOMPARE(changed.size(), 0);
}

void TestDksCanvas::holdingOverAnotherRowKeepsTheEditInItsRow()
{
    loadRow(0, {2, 2, 0, 0});
    loadRow(3, {1, 0, 0, 1});
    const QPoint onSpan = m_canvas->nodeCentre(0, 0) + QPoint(40, 0);
    hover(onSpan);
    QTest::mousePress(m_canvas.get(), Qt::LeftButton, {}, onSpan);
    // The release over row 3 has to finish the removal in row 0 and must not toggle the empty node
    // under the pointer.
    hover(m_canvas->nodeCentre(3, 1));
    QTest::mouseRelease(m_canvas.get(), Qt::LeftButton, {}, m_canvas->nodeCentre(3, 1));
    QCOMPARE(text(rowOf(*m_canvas, 0)), QByteArray("0,0,0,0"));
    QCOMPARE(text(rowOf(*m_canvas, 3)), QByteArray("1,0,0,1"));
}

TOVREL_TEST_MAIN(TestDksCanvas)
#include "tst_dkscanvas.moc"
