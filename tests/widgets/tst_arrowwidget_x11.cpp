#include "callcount/callcount.h"
#include "platform/desktop/compositingmanager.h"
#include "renderedcolours.h"
#include "testmain.h"
#include "ui/widgets/arrowwidget.h"

#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {
// A widget that counts the presses the X server delivered to it.
class PressTarget : public QWidget
{
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

// Clicks through the X server, as a user would, so the window system decides who gets the press and
// which window becomes active.
class XClicker
{
public:
    XClicker()
        : m_display(XOpenDisplay(nullptr))
    {}
    ~XClicker()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool isOpen() const { return m_display != nullptr; }

    void click(const QPoint &global)
    {
        XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), 0);
        XTestFakeButtonEvent(m_display, 1, True, 0);
        XTestFakeButtonEvent(m_display, 1, False, 0);
        XFlush(m_display);
    }

private:
    Display *m_display;
};

// A compositing manager as the X server knows one: a client that owns the screen's _NET_WM_CM selection.
class StandInCompositor
{
public:
    StandInCompositor()
        : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        const Window window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(m_display));
        XSetSelectionOwner(m_display, XInternAtom(m_display, selection.constData(), False), window, CurrentTime);
        XSync(m_display, False);
    }
    ~StandInCompositor() { stop(); }
    bool isOpen() const { return m_display != nullptr; }
    // Ends, as a compositing manager that quits: its selection goes with its connection.
    void stop()
    {
        if (m_display)
            XCloseDisplay(m_display);
        m_display = nullptr;
    }

private:
    Display *m_display;
};

QPoint centreOf(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}
} // namespace

class TestArrowWidgetX11 : public QObject
{
    Q_OBJECT
private slots:
    // A plain X server blends no windows: the balloon is then opaque and cut to its shape, so around it the
    // window below shows, never a black band.
    void withoutACompositorThePopupIsOpaqueAndShaped()
    {
        QVERIFY(!CompositingManager::isRunning());
        QWidget backdrop;
        QPalette green = backdrop.palette();
        green.setColor(QPalette::Window, QColor(0, 200, 0));
        backdrop.setPalette(green);
        backdrop.setAutoFillBackground(true);
        backdrop.setGeometry(20, 20, 600, 400);
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));

        ArrowWidget popup(ArrowWidget::ArrowUp);
        popup.setPopupSize(230, 100);
        popup.setArrowOffset(30);
        popup.setContentWidget(new QWidget);
        popup.setFillColor(200, 40, 40);
        popup.move(150, 120);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        const QRect area = popup.frameGeometry();
        const auto screenShot = [&area] {
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            tovrel::test::sameColour(screenShot().pixelColor(area.width() / 2, area.height() / 2),
                                     QColor(200, 40, 40), 4),
            10000);
        const QImage shot = screenShot();
        // The corners lie outside the balloon, in the window below; the body is the fill.
        QVERIFY(tovrel::test::sameColour(shot.pixelColor(1, 1), QColor(0, 200, 0), 4));
        QVERIFY(tovrel::test::sameColour(shot.pixelColor(area.width() - 2, area.height() - 2),
                                         QColor(0, 200, 0), 4));
        // Every other pixel is the window below, the fill, the balloon's edge or a blend of two of them:
        // no black band where a see-through part would need a compositor.
        const QColor below(0, 200, 0);
        const QColor fill(200, 40, 40);
        const QColor edge = shot.pixelColor(15, area.height() / 2);
        QVERIFY2(!tovrel::test::sameColour(edge, fill, 20), qPrintable(edge.name()));
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                QVERIFY2(tovrel::test::onBlend(c, below, fill, 6) || tovrel::test::onBlend(c, edge, fill, 6) ||
                             tovrel::test::onBlend(c, below, edge, 6),
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(x).arg(y)));
            }
        }
    }

    // Every pop-up asks whether windows are blended, and a tip is built or shown at each key the pointer
    // enters: the X server is asked once, and a compositing manager starting or ending later is followed
    // from the server's notices, by new pop-ups and by those kept hidden for later alike.
    void compositingIsAskedOnceAndFollowed()
    {
        QVERIFY2(tovrel::test::CallCount::isInPlace(), "the system calls are not counted");
        CompositingManager::isRunning();
        ArrowWidget kept(ArrowWidget::ArrowDown);
        kept.setPopupSize(230, 100);
        kept.setContentWidget(new QWidget);
        kept.move(100, 100);
        {
            tovrel::test::CallCount calls;
            for (int i = 0; i < 20; ++i) {
                ArrowWidget popup(ArrowWidget::ArrowDown);
                QVERIFY(!popup.isTranslucent());
            }
            QCOMPARE(calls.xConnections(), 0);
        }

        StandInCompositor compositor;
        QVERIFY(compositor.isOpen());
        QTRY_VERIFY_WITH_TIMEOUT(CompositingManager::isRunning(), 5000);
        QVERIFY(ArrowWidget(ArrowWidget::ArrowUp).isTranslucent());
        kept.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kept));
        QVERIFY(kept.isTranslucent());
        QVERIFY(kept.windowHandle()->format().hasAlpha());
        QVERIFY(kept.mask().isEmpty());
        kept.hide();

        compositor.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!CompositingManager::isRunning(), 5000);
        kept.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kept));
        QVERIFY(!kept.isTranslucent());
        QVERIFY(!kept.windowHandle()->format().hasAlpha());
        QVERIFY(!kept.mask().isEmpty());
    }

    void clickElsewhereHidesThePopup()
    {
        XClicker clicker;
        QVERIFY(clicker.isOpen());

        PressTarget page;
        page.setGeometry(40, 40, 400, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        ArrowWidget popup(0);
        popup.setPopupSize(230, 100);
        popup.setArrowOffset(30);
        auto *content = new PressTarget;
        popup.setContentWidget(content);
        popup.move(600, 60);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QSignalSpy hidden(&popup, &ArrowWidget::sigArrowWidgetHide);

        // A click on the pop-up's own content keeps it open.
        clicker.click(centreOf(content));
        QTRY_COMPARE_WITH_TIMEOUT(content->presses, 1, 5000);
        QVERIFY(popup.isVisible());
        QCOMPARE(hidden.count(), 0);
        // The window system never makes a tool-tip window the active one, so no deactivation will come
        // to end it; the press elsewhere has to.
        QVERIFY(!popup.isActiveWindow());

        clicker.click(centreOf(&page));
        QTRY_COMPARE_WITH_TIMEOUT(page.presses, 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!popup.isVisible(), 5000);
        QCOMPARE(hidden.count(), 1);

        // Shown again, it ends again on the next press elsewhere.
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        clicker.click(centreOf(&page));
        QTRY_COMPARE_WITH_TIMEOUT(page.presses, 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 2, 5000);
    }
};

TOVREL_TEST_MAIN(TestArrowWidgetX11)
#include "tst_arrowwidget_x11.moc"
