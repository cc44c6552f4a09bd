#include "testmain.h"
#include "ui/widgets/ddialogplacement.h"

#include <QRect>

// Where an editor opened over the main window goes and how tall it is, on screens whose usable part (the
// work area) a desktop panel may shorten: it shows below the window's title bar where it fits there, and
// always inside the work area.
class TestDialogPlacement : public QObject
{
    Q_OBJECT
private slots:
    void placedInsideTheWorkArea_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QRect>("belowTitle"); // the main window less its title bar
        QTest::addColumn<int>("height");       // the editor's own
        QTest::addColumn<int>("least");        // what its content needs
        QTest::addColumn<int>("placedHeight");
        QTest::addColumn<int>("placedTop");
        // 1920x1080 with a panel: the main window (1460x820) holds the macro editor below its title bar.
        QTest::newRow("room below the title bar")
            << QRect(0, 0, 1920, 1050) << QRect(230, 156, 1460, 774) << 722 << 722 << 722 << 182;
        // The editor gives up height its content can spare, down to the room below the title bar.
        QTest::newRow("content shrinks to the room")
            << QRect(0, 0, 1366, 738) << QRect(0, 46, 1366, 692) << 722 << 600 << 692 << 46;
        // 1366x768 less a 30-row panel: the macro editor's content needs more than the room below the title
        // bar; it covers the title bar as far as it must and ends on the panel's edge, not under it.
        QTest::newRow("covers the title bar rather than the panel")
            << QRect(0, 0, 1366, 738) << QRect(0, 46, 1366, 692) << 701 << 722 << 722 << 16;
        // The main window reaches under a panel that came later: the room is what the work area leaves.
        QTest::newRow("window under a later panel")
            << QRect(0, 0, 1366, 700) << QRect(0, 46, 1366, 692) << 722 << 500 << 654 << 46;
        // Lower than the editor's content needs: the work area's height, at its top.
        QTest::newRow("work area lower than the content")
            << QRect(0, 0, 1280, 600) << QRect(0, 46, 1280, 554) << 701 << 722 << 600 << 0;
        // A panel at the top: the work area starts below it.
        QTest::newRow("panel at the top")
            << QRect(0, 30, 1366, 738) << QRect(0, 76, 1366, 692) << 701 << 722 << 722 << 46;
    }

    void placedInsideTheWorkArea()
    {
        QFETCH(QRect, workArea);
        QFETCH(QRect, belowTitle);
        QFETCH(int, height);
        QFETCH(int, least);
        QFETCH(int, placedHeight);
        QFETCH(int, placedTop);
        const int fitted = DDialogPlacement::fittedHeight(height, least, belowTitle, workArea);
        QCOMPARE(fitted, placedHeight);
        const QPoint corner = DDialogPlacement::topLeft(QSize(1050, fitted), belowTitle, workArea);
        QCOMPARE(corner.y(), placedTop);
        QVERIFY(workArea.contains(QRect(corner, QSize(1050, fitted))));
    }
};

TOVREL_TEST_MAIN(TestDialogPlacement)
#include "tst_dialogplacement.moc"
