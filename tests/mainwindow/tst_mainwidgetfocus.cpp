#include "app/ddatamanager.h"
#include "mainwindowfixture.h"
#include "testmain.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadview.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/dfocusmark.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QTest>

using tovrel::test::MainWindowUnderTest;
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
    std::unique_ptr<MainWindowUnderTest> m_window;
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
        m_window = std::make_unique<MainWindowUnderTest>();
        m_window->setMinimumSize(m_window->minimumSize().boundedTo(QSize(1366, 768)));
        m_window->setGeometry(0, 0, 1366, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(tovrel::test::waitUntil(
            [this] { return m_window->devicePage()->currentHidPath() == m_keyboard.devicePath(); },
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

    // From the Download button through every control of the pad in order and on to the control after the
    // page; Shift+Tab comes back into the pad's last control.
    void tabWalksThroughTheGamePadAndOn()
    {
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
