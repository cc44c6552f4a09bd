#include "../look/lookroad.h"
#include "app/ddatamanager.h"
#include "mainwindowfixture.h"
#include "screenshot.h"
#include "testmain.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <memory>

using looktest::LookRoad;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failures only.
constexpr int kListedMs = 30000;
constexpr int kShownMs = 10000;

QImage onScreen(const QRect &global)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, global.x(), global.y(), global.width(), global.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The screen shows what `window` draws in `global` (a window just changed is drawn a moment later).
bool shownAsDrawn(QWidget *window, const QRect &global)
{
    return tovrel::test::waitUntil(
        [&] {
            const QRect inWindow(window->mapFromGlobal(global.topLeft()), global.size());
            return onScreen(global) == window->grab(inWindow).toImage().convertToFormat(QImage::Format_RGB32);
        },
        kShownMs);
}

double meanGrey(const QImage &image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / qMax(1, image.width() * image.height());
}

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The key of the keyboard picture farthest right that `dialog` leaves in sight.
QRect keyBesides(const QWidget *dialog)
{
    QRect found;
    for (const keyboardButCustom *key : DDataManager::instance()->getDecKeyButtonMap()) {
        const QRect shown = globalRect(key);
        if (key->isVisible() && !shown.intersects(dialog->frameGeometry()) && shown.right() > found.right())
            found = shown;
    }
    return found;
}
} // namespace

// The dim overlay under a dialog covers the whole main window, the keyboard picture included, as the user
// sees the screen: also when the window grows while the dialog is open.
class TestDimOverlay : public QObject
{
    Q_OBJECT
private:
    tovrel::test::KeyboardFolder m_keyboards;
    VirtualKeyboardProcess m_magnetic;
    std::unique_ptr<DMainWidget> m_window;
    std::unique_ptr<LookRoad> m_road;

private slots:
    void initTestCase()
    {
        m_keyboards.create();
        QVERIFY(m_keyboards.start(m_magnetic, QStringLiteral("TK75HE")));
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->currentHidPath(), m_magnetic.devicePath(),
                                  kListedMs);
        // The picture is built a moment after the keyboard is in use.
        QTRY_VERIFY_WITH_TIMEOUT(!DDataManager::instance()->getDecKeyButtonMap().isEmpty(), kListedMs);
        m_road = std::make_unique<LookRoad>(m_window.get());
    }

    void keyboardPictureDimmedUnderSettings_data()
    {
        QTest::addColumn<QSize>("opened"); // the window's size when the settings open
        QTest::addColumn<QSize>("shown");  // and while they are looked at
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1920, 1080);
        // The window manager gives the window the whole screen, as a maximise from the tray menu asks.
        QTest::newRow("grown to 1920x1080 while open") << QSize(1366, 768) << QSize(1920, 1080);
    }

    void keyboardPictureDimmedUnderSettings()
    {
        QFETCH(QSize, opened);
        QFETCH(QSize, shown);
        m_road->showOnScreen(opened);
        m_road->showTab("toolButton_CustomKey");
        QWidget *settings = m_road->openSettings();
        QVERIFY(settings);
        if (shown != opened)
            m_road->showOnScreen(shown);
        const QRect key = keyBesides(settings);
        QVERIFY2(key.isValid(), "no key of the picture beside the settings");
        QVERIFY(shownAsDrawn(m_window.get(), key));
        const double dimmed = meanGrey(onScreen(key));
        tovrel::test::saveScreen(
            QStringLiteral("settings-%1").arg(QString::fromLatin1(QTest::currentDataTag())), settings);

        m_road->closeDialog(settings);
        QVERIFY(shownAsDrawn(m_window.get(), key));
        const double bright = meanGrey(onScreen(key));
        // The overlay lays black at 100/255 over the picture: the key keeps about 60 % of its brightness.
        const QString shownText =
            QStringLiteral("the key at (%1, %2) shows %3 under the settings, %4 without")
                .arg(key.x())
                .arg(key.y())
                .arg(dimmed)
                .arg(bright);
        QVERIFY2(dimmed < bright * 0.8, qPrintable(shownText));
        QCOMPARE(m_magnetic.protocolErrors(), 0);
    }

    void cleanupTestCase()
    {
        m_road.reset();
        m_window.reset();
    }
};

TOVREL_TEST_MAIN(TestDimOverlay)
#include "tst_dimoverlay.moc"
