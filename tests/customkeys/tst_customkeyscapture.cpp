/*
 * Types real key events through XTest and checks what the capture pop-up turns them into. Each
 * test builds a fixture, chooses key A and a function, and opens the pop-up through openPopup. The
 * two typing tests then inject keys, poll the stored record, and finish with checkGrabReleased,
 * which proves that keys reach other windows again. They need an X server on which windows can
 * become active.
 */
#include "../input/xtestinjector.h"
#include "customkeysfixture.h"
#include "testmain.h"

#include "ui/mainwidget/devicePage/customKeys/dchangekeypage.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycapturepopup.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycombinationpage.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"

#include <QLineEdit>
#include <QTest>

namespace {
// KeyA and the stored values are USB HID usage codes, where A is 4 and B is 5. The Linux constants
// are the kernel's input codes for the keys to inject, so the same B is 48 there.
constexpr int KeyA = 4;
constexpr int LinuxKeyB = 48;
constexpr int LinuxKeyC = 46;
constexpr int LinuxLeftCtrl = 29;
constexpr int LinuxLeftShift = 42;

QByteArray storedValue(const CustomKeysFixture &f)
{
    // Without a record the result is empty, so a polling comparison can go on until the injected
    // key has made its way through the X server.
    keyOperateInfo stored;
    return f.record(KeyA, &stored) ? QByteArray(stored.value) : QByteArray();
}
} // namespace

// Key capture against a real X server: keys typed with XTest while the on-screen keyboard pop-up is open.
class TestCustomKeysCapture : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests in this class; initTestCase stops the run when it could not be opened.
    XTestInjector m_injector;

    // Opens the pop-up of the page's edit as a click would, and waits until capture runs.
    static void openPopup(CustomKeysFixture &f, QLineEdit *edit, DKeyCapturePopup *popup)
    {
        f.page()->show();
        f.page()->activateWindow();
        // Injected keys go to whichever window has the X focus, so the page must be active before
        // the click and the typing.
        QVERIFY(QTest::qWaitForWindowActive(f.page()));
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(popup->popup()->isVisible(), 5000);
        QVERIFY(popup->isShown());
        QVERIFY(f.page()->isHookRunning());
    }

    // Closing the pop-up ends the capture: keys reach applications again.
    void checkGrabReleased(CustomKeysFixture &f, DKeyCapturePopup *popup)
    {
        popup->popup()->hide();
        QVERIFY(!popup->isShown());
        QVERIFY(!f.page()->isHookRunning());
        // A separate window does the listening. Were the keyboard still grabbed, the injected C
        // would not arrive here and the comparison would time out.
        QLineEdit other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.setFocus();
        m_injector.tap(LinuxKeyC);
        QTRY_COMPARE_WITH_TIMEOUT(other.text(), QStringLiteral("c"), 5000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_injector.isOpen());
    }

    // A window with less room than the keyboard would take where the edit is keeps the pop-up inside it,
    // the arrow still pointing at the edit.
    void theOnScreenKeyboardStaysInsideANarrowWindow()
    {
        CustomKeysFixture f(QStringLiteral("capture-placement"));
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionRemap)->click();
        auto *page = qobject_cast<DChangeKeyPage *>(f.page()->subPage(DCustomKeysPage::FunctionRemap));
        DKeyCapturePopup *capture = page->capturePopup();
        // Sets the narrow window before the pop-up opens, because its place is worked out against
        // this width.
        f.page()->setGeometry(0, 0, 1100, 700);
        openPopup(f, page->targetEdit(), capture);
        ArrowWidget *popup = capture->popup();
        const QRect window = f.page()->frameGeometry();
        // Taken in screen coordinates, like the frame rectangles it is compared with.
        const int editCentre = page->targetEdit()->mapToGlobal(page->targetEdit()->rect().center()).x();
        // Placed by the edit alone, the pop-up would reach past the window's right edge.
        QVERIFY2(editCentre + popup->width() / 2 > window.right(), qPrintable(QString::number(editCentre)));
        QVERIFY2(window.contains(popup->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(popup->x()).arg(popup->y()).arg(popup->width()).arg(popup->height())));
        // The offset is measured inside the pop-up, and 7 pixels further lies the arrow's middle.
        // Mapped to the screen, it may miss the edit's centre by 2 pixels at most.
        const int arrowMiddle = popup->mapToGlobal(QPoint(popup->arrowOffset() + 7, 0)).x();
        QVERIFY2(qAbs(arrowMiddle - editCentre) <= 2, qPrintable(QStringLiteral("%1 %2").arg(arrowMiddle).arg(editCentre)));
        popup->hide();
    }

    void remapTakesTheKeyPressedOnTheKeyboard()
    {
        CustomKeysFixture f(QStringLiteral("capture-remap"));
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionRemap)->click();
        auto *page = qobject_cast<DChangeKeyPage *>(f.page()->subPage(DCustomKeysPage::FunctionRemap));
        openPopup(f, page->targetEdit(), page->capturePopup());
        // Hook mode 2 belongs to the remap page and 3 to the combination page.
        QCOMPARE(f.page()->hookMode(), 2);
        m_injector.tap(LinuxKeyB);
        // Linux code 48 has to come out as HID code 5. Polling is needed because the event travels
        // through the X server.
        QTRY_COMPARE_WITH_TIMEOUT(storedValue(f), QByteArray("5"), 5000);
        QCOMPARE(page->targetEdit()->text(), QStringLiteral("B"));
        checkGrabReleased(f, page->capturePopup());
        // The C typed after closing must not have been captured as well; that would have replaced
        // 5 with 6.
        QCOMPARE(storedValue(f), QByteArray("5"));
    }

    void combinationTakesCtrlShiftAndAKey()
    {
        CustomKeysFixture f(QStringLiteral("capture-combination"));
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionCombination)->click();
        auto *page = qobject_cast<DKeyCombinationPage *>(f.page()->subPage(DCustomKeysPage::FunctionCombination));
        openPopup(f, page->combinationEdit(), page->capturePopup());
        QCOMPARE(f.page()->hookMode(), 3);
        // Both modifiers stay down while B is tapped, and B completes the combination.
        m_injector.key(LinuxLeftCtrl, true);
        m_injector.key(LinuxLeftShift, true);
        m_injector.tap(LinuxKeyB);
        m_injector.key(LinuxLeftShift, false);
        m_injector.key(LinuxLeftCtrl, false);
        // The number before the comma is a modifier mask: left Ctrl 1 plus left Shift 2 makes 3.
        // After it comes B as 5.
        QTRY_COMPARE_WITH_TIMEOUT(storedValue(f), QByteArray("3,5"), 5000);
        QCOMPARE(page->combinationEdit()->text(), QStringLiteral("L_CTRL+L_SHIFT+B"));
        checkGrabReleased(f, page->capturePopup());
    }
};

TOVREL_TEST_MAIN(TestCustomKeysCapture)
#include "tst_customkeyscapture.moc"
