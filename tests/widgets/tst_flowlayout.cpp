/*
 * Checks a layout that fills lines with tiles and wraps them, mirrored for right-to-left widgets.
 * The data-driven tests build a host widget with a FlowLayout and Tile children, then call the
 * layout directly, without showing the host, and compare exact pixels. One test shows its host
 * instead, to see a change of direction arrive through the event loop. The rest cover default
 * gaps, minimum size, item access and ownership. The host stands on the stack and takes the layout
 * and tiles with it, so the tests delete just what they take out or end early.
 */
#include "testmain.h"
#include "ui/widgets/flowlayout.h"

#include <QSpacerItem>
#include <QWidget>

// addColumn and QFETCH look a column's type up in Qt's meta-type system, which is told of these
// types here. The macro specialises a Qt template, so it has to stand at global scope.
Q_DECLARE_METATYPE(QList<QSize>)
Q_DECLARE_METATYPE(QList<QPoint>)
Q_DECLARE_METATYPE(QMargins)

namespace {
// A tile with a fixed size hint, like the switch-type and key tiles of the screens.
class Tile : public QWidget
{
public:
    Tile(QSize hint, QWidget *parent)
        : QWidget(parent)
        , m_hint(hint)
    {}
    // Hint and minimum are the same, so a tile placed at any other size has been stretched or
    // squeezed by the layout.
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};
} // namespace

class TestFlowLayout : public QObject
{
    Q_OBJECT
private slots:
    // Positions are the tiles' top left corners in the order they were added; height is what
    // heightForWidth must answer, top and bottom margins included.
    void placesItemsAtWidth_data()
    {
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QSize>>("tiles");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<int>("height");
        QTest::addColumn<Qt::LayoutDirection>("direction");

        const QSize tile(100, 30);
        const Qt::LayoutDirection ltr = Qt::LeftToRight;
        const Qt::LayoutDirection rtl = Qt::RightToLeft;
        // The margins leave 240 - 20 = 220 pixels. Two tiles and a gap take 206, a third would
        // need 312. The second line starts at 5 + 30 + 6 = 41 and the height is 41 + 30 + 7 = 78.
        QTest::newRow("two share a line, third wraps")
            << QMargins(10, 5, 10, 7) << 240 << QList<QSize>{tile, tile, tile}
            << QList<QPoint>{{10, 5}, {116, 5}, {10, 41}} << 78 << ltr;
        // Two tiles and their gap take 100 + 6 + 100 = 206 pixels: they stay together at width 207
        // and part at 205. No gap is counted after the last tile of a line.
        QTest::newRow("exact fit keeps the line") << QMargins(0, 0, 0, 0) << 207 << QList<QSize>{tile, tile}
                                                  << QList<QPoint>{{0, 0}, {106, 0}} << 30 << ltr;
        QTest::newRow("one pixel short wraps") << QMargins(0, 0, 0, 0) << 205 << QList<QSize>{tile, tile}
                                               << QList<QPoint>{{0, 0}, {0, 36}} << 66 << ltr;
        // A tile wider than the line is placed all the same, without an empty line above it. The
        // second follows at 3 + 20 + 6 = 29, and the height is 29 + 40 = 69.
        QTest::newRow("first item of a line never wraps")
            << QMargins(25, 3, 0, 0) << 100 << QList<QSize>{{300, 20}, {300, 40}}
            << QList<QPoint>{{25, 3}, {25, 29}} << 69 << ltr;
        // The tall tile is the second of its line, so the next line must clear the tallest and not
        // the first or last: 40 + 6 = 46.
        QTest::newRow("line height is the tallest item")
            << QMargins(0, 0, 0, 0) << 150 << QList<QSize>{{50, 10}, {50, 40}, {50, 10}}
            << QList<QPoint>{{0, 0}, {56, 0}, {0, 46}} << 56 << ltr;
        QTest::newRow("empty layout needs its margins")
            << QMargins(4, 9, 4, 11) << 300 << QList<QSize>{} << QList<QPoint>{} << 20 << ltr;
        // Right to left every line starts at the right edge; each margin stays on its own side.
        QTest::newRow("right to left: two share a line, third wraps")
            << QMargins(10, 5, 10, 7) << 240 << QList<QSize>{tile, tile, tile}
            << QList<QPoint>{{130, 5}, {24, 5}, {130, 41}} << 78 << rtl;
        QTest::newRow("right to left: one pixel short wraps")
            << QMargins(0, 0, 0, 0) << 205 << QList<QSize>{tile, tile} << QList<QPoint>{{105, 0}, {105, 36}} << 66
            << rtl;
        QTest::newRow("right to left: line height is the tallest item")
            << QMargins(0, 0, 0, 0) << 150 << QList<QSize>{{50, 10}, {50, 40}, {50, 10}}
            << QList<QPoint>{{100, 0}, {44, 0}, {100, 46}} << 56 << rtl;
        QTest::newRow("left to right: margins of their own")
            << QMargins(25, 3, 0, 0) << 200 << QList<QSize>{{80, 20}, {80, 20}, {80, 20}}
            << QList<QPoint>{{25, 3}, {111, 3}, {25, 29}} << 49 << ltr;
        // The right margin is 0, so the first tile starts at 200 - 80 = 120 and the second at 120
        // - 6 - 80 = 34, still clear of the left margin of 25. Swapping the margins with the
        // direction would shift both.
        QTest::newRow("right to left: margins of their own")
            << QMargins(25, 3, 0, 0) << 200 << QList<QSize>{{80, 20}, {80, 20}, {80, 20}}
            << QList<QPoint>{{120, 3}, {34, 3}, {120, 29}} << 49 << rtl;
    }

    void placesItemsAtWidth()
    {
        QFETCH(QMargins, margins);
        QFETCH(int, width);
        QFETCH(QList<QSize>, tiles);
        QFETCH(QList<QPoint>, positions);
        QFETCH(int, height);
        QFETCH(Qt::LayoutDirection, direction);

        QWidget host;
        host.setLayoutDirection(direction);
        // The arguments are the margin, the horizontal gap and the vertical gap. Given a parent,
        // the layout installs itself on the host, whose direction it follows.
        auto *layout = new FlowLayout(&host, 0, 6, 6);
        layout->setContentsMargins(margins);
        QList<Tile *> widgets;
        for (const QSize &size : tiles) {
            widgets.append(new Tile(size, &host));
            layout->addWidget(widgets.last());
        }

        // The height is asked for before anything is placed, so it has to come from the width
        // alone. The placement below then has to agree with it.
        QCOMPARE(layout->heightForWidth(width), height);
        layout->setGeometry(QRect(0, 0, width, height));
        for (int i = 0; i < widgets.size(); ++i) {
            QCOMPARE(widgets.at(i)->pos(), positions.at(i));
            QCOMPARE(widgets.at(i)->size(), tiles.at(i));
        }
    }

    // The margin of 2 inside a rectangle from 50 to 200 gives x = 52 from the left, or 200 - 2 -
    // 100 = 98 from the right.
    void placementStartsAtTheGivenRectangle_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("x");
        QTest::newRow("left to right") << Qt::LeftToRight << 52;
        QTest::newRow("right to left") << Qt::RightToLeft << 98;
    }

    void placementStartsAtTheGivenRectangle()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, x);
        QWidget host;
        host.setLayoutDirection(direction);
        auto *layout = new FlowLayout(&host, 2, 6, 6);
        auto *a = new Tile({100, 30}, &host);
        auto *b = new Tile({100, 30}, &host);
        layout->addWidget(a);
        layout->addWidget(b);
        // The rectangle does not start at the origin, which catches a placement that drops its
        // offset. Its 146 usable pixels hold one tile a line, so the second is at 42 + 30 + 6 =
        // 78.
        layout->setGeometry(QRect(50, 40, 150, 100));
        QCOMPARE(a->pos(), QPoint(x, 42));
        QCOMPARE(b->pos(), QPoint(x, 78));
    }

    // A language switched while the page is shown turns its lines over at once, as Qt's own layouts do.
    void aShownLayoutFollowsTheDirectionOfItsWidget()
    {
        QWidget host;
        auto *layout = new FlowLayout(&host, 0, 6, 6);
        auto *first = new Tile({40, 20}, &host);
        layout->addWidget(first);
        layout->addWidget(new Tile({40, 20}, &host));
        host.resize(200, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The first placement must be seen before the direction changes, or the later checks could
        // pass without a switch. Layout work runs through the event loop, hence the waiting.
        // Mirrored, the tile stands at 200 - 40 = 160.
        QTRY_COMPARE_WITH_TIMEOUT(first->pos(), QPoint(0, 0), 10000);
        host.setLayoutDirection(Qt::RightToLeft);
        QTRY_COMPARE_WITH_TIMEOUT(first->pos(), QPoint(160, 0), 10000);
        host.setLayoutDirection(Qt::LeftToRight);
        QTRY_COMPARE_WITH_TIMEOUT(first->pos(), QPoint(0, 0), 10000);
    }

    void negativeSpacingTakesTheStyleDefaults()
    {
        QWidget host;
        auto *layout = new FlowLayout(&host, -1, -1, -1);
        const int hMetric = host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host);
        const int vMetric = host.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &host);
        QCOMPARE(layout->horizontalGap(), hMetric);
        QCOMPARE(layout->verticalGap(), vMetric);

        // Without a parent there is no style to ask: a gap given stays as given, and a negative
        // one is handed back as -1.
        FlowLayout loose(-1, 3, -1);
        QCOMPARE(loose.horizontalGap(), 3);
        QCOMPARE(loose.verticalGap(), -1);
    }

    // The expected size is the widest tile by the tallest, 120 x 40 from two different tiles, plus
    // the margins of each side: 25 + 0 and 3 + 0 give 145 x 43.
    void minimumSizeCountsEachMargin_data()
    {
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("equal") << QMargins(5, 5, 5, 5) << QSize(130, 50);
        QTest::newRow("switch-type list") << QMargins(25, 3, 0, 0) << QSize(145, 43);
        QTest::newRow("none") << QMargins(0, 0, 0, 0) << QSize(120, 40);
    }

    void minimumSizeCountsEachMargin()
    {
        QFETCH(QMargins, margins);
        QFETCH(QSize, expected);
        QWidget host;
        auto *layout = new FlowLayout(&host, 0, 6, 6);
        layout->setContentsMargins(margins);
        layout->addWidget(new Tile({120, 20}, &host));
        layout->addWidget(new Tile({60, 40}, &host));
        QCOMPARE(layout->minimumSize(), expected);
        QCOMPARE(layout->sizeHint(), expected);
    }

    void itemAccessOutsideTheRangeIsNull_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("count") << 2;
        QTest::newRow("far") << 1000;
    }

    // Qt's own code walks a layout by raising the index until itemAt returns null, so an index out
    // of range has to give null. A failed takeAt must also leave the count alone.
    void itemAccessOutsideTheRangeIsNull()
    {
        QFETCH(int, index);
        QWidget host;
        auto *layout = new FlowLayout(&host, 0, 6, 6);
        layout->addWidget(new Tile({10, 10}, &host));
        layout->addWidget(new Tile({10, 10}, &host));
        QCOMPARE(layout->itemAt(index), nullptr);
        QCOMPARE(layout->takeAt(index), nullptr);
        QCOMPARE(layout->count(), 2);
    }

    void takeAtRemovesInOrderAndLayoutDeletesTheRest()
    {
        QWidget host;
        auto *layout = new FlowLayout(&host, 0, 6, 6);
        auto *first = new Tile({10, 10}, &host);
        auto *second = new Tile({10, 10}, &host);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addItem(new QSpacerItem(5, 5));
        // takeAt hands the item to the caller, who deletes it. The item of a widget does not own
        // the widget, so the tile lives on as a child of the host.
        QLayoutItem *taken = layout->takeAt(0);
        QCOMPARE(taken->widget(), first);
        delete taken;
        QCOMPARE(layout->count(), 2);
        QCOMPARE(layout->itemAt(0)->widget(), second);
        QVERIFY(layout->hasHeightForWidth());
        QCOMPARE(layout->expandingDirections(), Qt::Orientations());
        delete layout; // owns the remaining items
        // The host must have forgotten the deleted layout, or it would go on using a dangling
        // pointer.
        QCOMPARE(host.layout(), nullptr);
    }
};

TOVREL_TEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
