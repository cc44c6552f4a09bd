/*
 * Builds the real application object and checks that a mouse move sent to an unrelated widget
 * still sets the main window's cursor. The environment is isolated before the application is
 * constructed, and initTestCase waits for a visible window before the data rows run.
 */
#include "app/dappllication.h"
#include "testmain.h"
#include "ui/mainwidget/dmainwidget.h"
#include "wait.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

// The main window as the application object builds it, with the application's own event filtering.
class TestApplicationWindow : public QObject
{
    Q_OBJECT
private:
    // Searches the top-level widgets on each call; null while no main window exists, so
    // initTestCase polls it.
    static DMainWidget *mainWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<DMainWidget *>(widget))
                return window;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tovrel::test::waitUntil([] { return mainWindow() && mainWindow()->isVisible(); }, 30000));
    }

    void mouseMovesAnywhereSetTheEdgeCursor_data()
    {
        QTest::addColumn<int>("fromLeft");
        QTest::addColumn<int>("shape");
        QTest::newRow("on the left edge") << 2 << int(Qt::SizeHorCursor);
        QTest::newRow("inside") << 200 << int(Qt::ArrowCursor);
    }
    void mouseMovesAnywhereSetTheEdgeCursor()
    {
        QFETCH(int, fromLeft);
        DMainWidget *window = mainWindow();
        // Another widget receives the move; the window's cursor follows all the same.
        QLabel elsewhere;
        // Mid-height keeps the point off the top and bottom edges, so fromLeft alone decides: 2
        // expects the horizontal resize cursor, 200 the arrow.
        const QPoint global = window->mapToGlobal(QPoint(fromLeft, window->height() / 2));
        QMouseEvent move(QEvent::MouseMove, QPoint(1, 1), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&elsewhere, &move);
        QTEST(int(window->cursor().shape()), "shape");
    }
};

int main(int argc, char *argv[])
{
    tovrel::test::isolateEnvironment();
    // The application sees only the program name; runTests gets the full argument list.
    int appArgc = 1;
    DAppllication app(QStringLiteral("tst-applicationwindow"), appArgc, argv);
    TestApplicationWindow tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return tovrel::test::runTests(&tc, argc, argv);
}

#include "tst_applicationwindow.moc"
