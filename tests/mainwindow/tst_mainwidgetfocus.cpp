#include "app/ddatamanager.h"
#include "mainwindowfixture.h"
#include "testmain.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadview.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/settings/dsettingsdia.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/dfocusmark.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>

using tovrel::test::VirtualKeyboardProcess;

namespace {
constexpr int kSettledMs = 30000;
constexpr int kKeyA = 4;
// More than the page's Tab stops: the walk comes round to where it started well before.
constexpr int kMaxTabs = 400;

QString nameOf(QWidget *widget)
{
    return widget ? QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                        widget->objectName()
                  : QStringLiteral("(nothing)");
}
} // namespace

// The keyboard user's way through the window, as a user presses Tab on the game-pad keyboard's page: the
// focus goes from control to control, each one ringed where it stands, and is never left on something
// that cannot show it or cannot hand it on.
class TestMainWidgetFocus : public QObject
{
    Q_OBJECT
    tovrel::test::KeyboardFolder m_keyboards;
    VirtualKeyboardProcess m_keyboard;
    std::unique_ptr<DMainWidget> m_window;
    DFocusMark *m_mark = nullptr;

    // One key press; then the control that has the focus once the ring has settled on it (or the bound ran
    // out, which the caller's comparison shows).
    QWidget *press(Qt::Key key)
    {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from ? from : m_window.get(), key);
        tovrel::test::waitUntil(
            [this] { return QApplication::focusWidget() && m_mark->marked() == QApplication::focusWidget(); },
            kSettledMs);
        return QApplication::focusWidget();
    }

    // With TOVREL_SCREENSHOT_DIR set, the screen as the user sees it now.
    static void saveScreen(const QString &name)
    {
        const QString shots = qEnvironmentVariable("TOVREL_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir(shots).filePath(name + QStringLiteral(".png")));
    }

    DGamePadView *gamePadPage() const { return m_window->findChild<DGamePadView *>(); }

    QList<QAbstractButton *> shownControls() const
    {
        DGamePadView *pad = gamePadPage();
        return pad->group(pad->shownPad())->buttons();
    }

private slots:
    void initTestCase()
    {
        m_keyboards.create();
        // A game-pad keyboard in its Xbox 360 mode, which offers the GamePad function.
        const QString state =
            tovrel::test::makeScratchDir(QStringLiteral("gamepad")) + QStringLiteral("/state.json");
        QFile file(state);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"gamePadMode\": 1}") > 0);
        file.close();
        QVERIFY(m_keyboards.start(m_keyboard, QStringLiteral("TK61GP"), state));
        m_window = std::make_unique<DMainWidget>();
        m_window->setMinimumSize(m_window->minimumSize().boundedTo(QSize(1366, 768)));
        m_window->setGeometry(0, 0, 1366, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(tovrel::test::waitUntil(
            [this] {
                return m_window->devicePage()->currentHidPath() == m_keyboard.devicePath() &&
                       !m_window->devicePage()->isOpeningKeyboard();
            },
            kSettledMs));
        m_mark = m_window->findChild<DFocusMark *>();
        QVERIFY(m_mark);

        // The user picks a key and the GamePad function with the mouse.
        keyboardButCustom *key = DDataManager::instance()->getDecKeyButtonMap().value(kKeyA);
        QVERIFY(key);
        QTest::mouseClick(static_cast<QWidget *>(key), Qt::LeftButton, Qt::NoModifier, key->rect().center());
        auto *page = m_window->findChild<DCustomKeysPage *>();
        QVERIFY(page && page->functionButton(DCustomKeysPage::FunctionGamePad)->isVisible());
        QTest::mouseClick(page->functionButton(DCustomKeysPage::FunctionGamePad), Qt::LeftButton);
        QVERIFY(gamePadPage() && gamePadPage()->isVisible());
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(tovrel::test::waitUntil([this] { return QApplication::activeWindow() == m_window.get(); },
                                        kSettledMs));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    // Round the whole page: every Tab lands on a control that shows, and rings it.
    void everyTabRingsAControlThatShows()
    {
        QWidget *first = press(Qt::Key_Tab);
        QVERIFY(first);
        int tabs = 0;
        QWidget *focus = first;
        do {
            QVERIFY2(focus && m_mark->marked() == focus,
                     qPrintable(QStringLiteral("Tab %1: %2 has the focus, %3 is ringed")
                                    .arg(tabs)
                                    .arg(nameOf(focus), nameOf(m_mark->marked()))));
            QVERIFY2(focus->width() > 0 && focus->height() > 0, qPrintable(nameOf(focus)));
            focus = press(Qt::Key_Tab);
        } while (focus != first && ++tabs < kMaxTabs);
        QCOMPARE(focus, first);
    }

    // The settings dialog opened and its About page chosen by the mouse: the first Tab rings the About
    // button, the one chosen page, which keeps the focus (the page has no control of its own).
    void theFirstTabOnTheAboutPageRingsItsButton_data() { tabWalksThroughTheGamePadAndOn_data(); }
    void theFirstTabOnTheAboutPageRingsItsButton()
    {
        QFETCH(QSize, screen);
        m_window->setGeometry(QRect(QPoint(0, 0), screen));
        QTest::mouseClick(m_window->findChild<QWidget *>(QStringLiteral("pushButton_Setting")),
                          Qt::LeftButton);
        DSettingsDia *settings = nullptr;
        QVERIFY(tovrel::test::waitUntil(
            [&] { return (settings = m_window->findChild<DSettingsDia *>()) && settings->isVisible(); },
            kSettledMs));
        settings->activateWindow();
        QApplication::setActiveWindow(settings);
        QVERIFY(
            tovrel::test::waitUntil([&] { return QApplication::activeWindow() == settings; }, kSettledMs));
        auto *about = settings->findChild<QAbstractButton *>(QStringLiteral("pushButton_About"));
        QTest::mouseClick(about, Qt::LeftButton);
        QVERIFY(about->isChecked());
        QCOMPARE(press(Qt::Key_Tab), about);
        QCOMPARE(m_mark->marked(), about);
        saveScreen(QStringLiteral("settings-about-first-tab-%1x%2").arg(screen.width()).arg(screen.height()));
        QPointer<DSettingsDia> open(settings);
        QTest::mouseClick(settings->findChild<QWidget *>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
        QVERIFY(tovrel::test::waitUntil([&] { return !open || !open->isVisible(); }, kSettledMs));
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(tovrel::test::waitUntil([this] { return QApplication::activeWindow() == m_window.get(); },
                                        kSettledMs));
    }

    // From the Download button through every control of the pad in order and on to the control after the
    // page; Shift+Tab comes back into the pad's last control.
    void tabWalksThroughTheGamePadAndOn_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("laptop") << QSize(1366, 768);
        QTest::newRow("desktop") << QSize(1920, 1080);
    }
    void tabWalksThroughTheGamePadAndOn()
    {
        QFETCH(QSize, screen);
        m_window->setGeometry(QRect(QPoint(0, 0), screen));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->size(), screen, kSettledMs);
        // The pointer rests on the title bar, where it marks no control by its hover look.
        QTest::mouseMove(m_window.get(), QPoint(m_window->width() / 3, 10));
        auto *download = m_window->findChild<QWidget *>(QStringLiteral("pushButton_Download"));
        QVERIFY(download && download->isVisible());
        int tabs = 0;
        while (QApplication::focusWidget() != download && ++tabs < kMaxTabs)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), download);
        const QList<QAbstractButton *> controls = shownControls();
        QCOMPARE(controls.size(), int(DGamePadView::Xbox360Controls));
        for (QAbstractButton *control : controls) {
            QWidget *focus = press(Qt::Key_Tab);
            QCOMPARE(nameOf(focus), nameOf(control));
            QCOMPARE(m_mark->marked(), focus);
            if (control == controls.at(2))
                saveScreen(QStringLiteral("gamepad-third-control-%1x%2")
                               .arg(m_window->width())
                               .arg(m_window->height()));
        }
        QWidget *after = press(Qt::Key_Tab);
        QVERIFY(after && !gamePadPage()->isAncestorOf(after));
        QCOMPARE(m_mark->marked(), after);
        QCOMPARE(nameOf(press(Qt::Key_Backtab)), nameOf(controls.last()));
        QCOMPARE(m_mark->marked(), controls.last());
        // Walking the pad chose nothing: a control is chosen by a click or Space.
        for (QAbstractButton *control : controls)
            QVERIFY2(!control->isChecked(), qPrintable(control->objectName()));
    }
};

TOVREL_TEST_MAIN(TestMainWidgetFocus)
#include "tst_mainwidgetfocus.moc"
