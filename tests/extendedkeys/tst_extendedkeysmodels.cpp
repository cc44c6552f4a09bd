/*
 * Opens keyboards of two models from their virtual counterparts and checks that the page offers
 * what the model and its game-pad mode allow. Each test calls open() first, since it sets the
 * m_keyboard and m_page that the other helpers read. A key is then chosen with chooseFunction(), a
 * control is clicked on the sub page, and downloadedEntry() returns what the keyboard stored. The
 * mode shows up in several places that must agree: the product id in the device path,
 * DDataManager, the device folder and the visible frames.
 */
#include "../devicepage/relaysupport.h"
#include "testmain.h"
#include "wait.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspageform.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadview.h"
#include "ui/mainwidget/devicePage/performance/dperformancepage.h"
#include "ui/widgets/custombutton.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

using tovrel::test::VirtualKeyboardProcess;
using namespace relaytest;

namespace {
constexpr int kWaitMs = DevicePageFixture::OpenTimeoutMs;
// The one key these tests bind. Its button also tells open() and the restart test that the key
// picture has been built.
constexpr int kA = 4;

QString devicePathNow(VirtualKeyboardProcess *keyboard)
{
    // Asks the process each time, because the path changes when the keyboard restarts in another
    // mode.
    return keyboard->info().value(QStringLiteral("devicePath")).toString();
}
} // namespace

// The model table's RGB keyboard and game-pad keyboard, opened from their virtual keyboards: the functions
// only they offer are shown, and a key bound through them reaches the keyboard's key table.
class TestExtendedKeysModels : public RelayTest
{
    Q_OBJECT

    DCustomKeysPage *keysPage() const { return m_page->findChild<DCustomKeysPage *>(); }
    DPerformancePage *performancePage() const { return m_page->findChild<DPerformancePage *>(); }

    template <typename T>
    T *pageChild(QWidget *parent, const char *name) const
    {
        T *widget = parent->findChild<T *>(QLatin1String(name));
        // QVERIFY cannot be used in a function that returns a value, so a missing widget ends the
        // whole run with its name.
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    bool open(const QString &model, const QString &tag, const QString &state = {})
    {
        // The state is JSON text that the keyboard starts from, such as {"gamePadMode": 2}; left
        // empty, it starts in its factory state.
        m_keyboard = m_fixture->startKeyboard(model, tag, false, state);
        if (!m_keyboard)
            return false;
        m_page = m_fixture->startPage();
        // The page counts as open only when it has a link to the keyboard and a button for the
        // test key.
        return linkOf(m_page) && keyOf(kA);
    }

    // Which of the functions that depend on the model the key page offers, in the order of `functions`.
    QList<bool> offered(const QList<int> &functions) const
    {
        QList<bool> shown;
        for (int function : functions)
            shown << keysPage()->functionButton(function)->isVisibleTo(keysPage());
        return shown;
    }

    // Clicks the key in the picture and then the function's button, as a user does.
    void chooseFunction(int keyCode, int function)
    {
        keyboardButCustom *key = keyOf(keyCode);
        QVERIFY(key);
        QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
        QCOMPARE(DDataManager::instance()->getKeyButtonClickedCode(), keyCode);
        keysPage()->functionButton(function)->click();
        // Confirms that the button click really brought up the function's page, so that callers
        // can use its controls.
        QVERIFY(keysPage()->subPage(function)->isVisibleTo(keysPage()));
    }

    // Downloads the onboard configuration and returns the keyboard's default-layer entry of the key.
    QByteArray downloadedEntry(int keyCode)
    {
        QSignalSpy result(m_page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        keysPage()->form()->pushButton_Download->click();
        // The status is read only if the signal came in time. On a timeout or any status but 1
        // this text is returned, and the caller's QCOMPARE then shows it in place of the bytes.
        if (!result.wait(kWaitMs) || result.at(0).at(0).toInt() != 1)
            return "download failed";
        const int position = DDataManager::instance()->getKeyButtonList().indexOf(keyOf(keyCode));
        const QByteArray table = stateBytes(m_keyboard, "keyTableDefault");
        // Entries are four bytes long and follow the order of the key button list, so a key at
        // position 3 starts at byte 12.
        return table.mid(4 * position, 4).toHex();
    }

private slots:
    void rgbModelBindsKeyboardLightEvents()
    {
        QVERIFY(open(QStringLiteral("TK87RGB"), QStringLiteral("RGBLIGHT")));
        // -1 stands for a model without a game pad, unlike 0, which is a game pad that is switched
        // off.
        QCOMPARE(DDataManager::instance()->getGamePadMode(), -1);
        QCOMPARE(offered({DCustomKeysPage::FunctionKeyboardLight, DCustomKeysPage::FunctionSideLight,
                          DCustomKeysPage::FunctionSeniorKeys, DCustomKeysPage::FunctionGamePad}),
                 (QList<bool>{true, false, false, false}));
        QVERIFY(!pageChild<QFrame>(m_page, "frame_10")->isVisibleTo(m_page));
        QTest::mouseClick(pageChild<CustomButton>(m_page, "toolButton_Performance"), Qt::LeftButton);
        QVERIFY(performancePage()->isVisibleTo(m_page));
        QVERIFY(!pageChild<QFrame>(performancePage(), "frame_GamePad")->isVisibleTo(performancePage()));
        // Leaves the performance page again, as the next step clicks a key and a function button.
        QVERIFY(invoke(m_page, "onCurIndexChangedMainPage", Q_ARG(int, 0)));

        chooseFunction(kA, DCustomKeysPage::FunctionKeyboardLight);
        pageChild<QRadioButton>(keysPage()->subPage(DCustomKeysPage::FunctionKeyboardLight), "radioButton_BrightnessUp")
            ->click();
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Operate successful"));
        // Keyboard-light events go out as command 3 with the event's code.
        QCOMPARE(downloadedEntry(kA), QByteArray("03000000"));
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    // Follows one keyboard from game pad off to Xbox 360 mode. The change is made on the
    // performance page and confirmed, the keyboard comes back under a new path, and the page must
    // reopen it and then offer the game-pad function that it hid before.
    void gamePadModelFollowsItsModeThroughARestart()
    {
        QVERIFY(open(QStringLiteral("TK61GP"), QStringLiteral("GAMEPAD")));
        // Factory state: the game pad is off, announced by the first product id of the model.
        QVERIFY2(m_keyboard->devicePath().contains(QLatin1String("kbd-1209-0007-")), qPrintable(m_keyboard->devicePath()));
        QCOMPARE(DDataManager::instance()->getGamePadMode(), 0);
        QVERIFY(m_page->currentDeviceFolder().endsWith(QLatin1String("/GamePadDisable")));
        QCOMPARE(offered({DCustomKeysPage::FunctionKeyboardLight, DCustomKeysPage::FunctionSeniorKeys,
                          DCustomKeysPage::FunctionGamePad}),
                 (QList<bool>{false, true, false}));
        QVERIFY(!pageChild<QFrame>(m_page, "frame_10")->isVisibleTo(m_page));

        QTest::mouseClick(pageChild<CustomButton>(m_page, "toolButton_Performance"), Qt::LeftButton);
        DPerformancePage *performance = performancePage();
        QVERIFY(performance->isVisibleTo(m_page));
        QVERIFY(pageChild<QFrame>(performance, "frame_GamePad")->isVisibleTo(performance));
        QVERIFY(pageChild<QRadioButton>(performance, "radioButton_GamePadDisable")->isChecked());

        // A radio button reacts only over its indicator and label, so the click goes near the
        // corner; the centre of a wide button may be empty.
        QTest::mouseClick(pageChild<QRadioButton>(performance, "radioButton_GamePadXbox360"), Qt::LeftButton, {},
                          QPoint(5, 5));
        // The click above has already returned, so the question must not hold up the click handler
        // while it is open.
        QVERIFY(tovrel::test::answerOpenQuestion(QStringLiteral("Yes")));
        // The keyboard restarts under the product id of its new mode; the main window passes the removal
        // and the arrival on.
        QVERIFY(tovrel::test::waitUntil(
            [this] { return devicePathNow(m_keyboard).contains(QLatin1String("kbd-1209-0008-")); }, kWaitMs));
        const QString xboxPath = devicePathNow(m_keyboard);
        // Asks the keyboard itself, before the page has been told about the new device.
        QCOMPARE(m_keyboard->dumpState().value(QStringLiteral("gamePadMode")).toInt(), 1);
        // The test takes the main window's part here: first the removal, then the arrival with the
        // new path.
        m_page->updateHidDeviceList(DDevicePage::DeviceRemoved, {});
        m_page->updateHidDeviceList(DDevicePage::DeviceArrived, xboxPath);
        // The path alone is not enough, since opening may still be going on. The key button is
        // needed for the clicks below.
        QVERIFY(tovrel::test::waitUntil([this, xboxPath] {
                                            return m_page->currentHidPath() == xboxPath && !m_page->isOpeningKeyboard() &&
                                                   keyOf(kA);
                                        },
                                        kWaitMs));

        QCOMPARE(DDataManager::instance()->getGamePadMode(), 1);
        QVERIFY(m_page->currentDeviceFolder().endsWith(QLatin1String("/GamePadXbox360")));
        QVERIFY(pageChild<QFrame>(m_page, "frame_10")->isVisibleTo(m_page));
        QCOMPARE(pageChild<QLabel>(m_page, "label_GamePadMode")->text(), QStringLiteral("GamePad Xbox360"));
        // This pointer was fetched before the restart, so the performance page has to survive the
        // reopening and update its own buttons.
        QVERIFY(pageChild<QRadioButton>(performance, "radioButton_GamePadXbox360")->isChecked());

        QVERIFY(invoke(m_page, "onCurIndexChangedMainPage", Q_ARG(int, 0)));
        QCOMPARE(offered({DCustomKeysPage::FunctionKeyboardLight, DCustomKeysPage::FunctionGamePad}),
                 (QList<bool>{false, true}));
        chooseFunction(kA, DCustomKeysPage::FunctionGamePad);
        auto *pad = qobject_cast<DGamePadView *>(keysPage()->subPage(DCustomKeysPage::FunctionGamePad));
        QCOMPARE(pad->title()->text(), QStringLiteral("GamePad Xbox360"));
        // The pad's controls must follow mode 1, with the Xbox 360 set being the one shown.
        QVERIFY(pad->controlButton(DGamePadView::Xbox360Pad, 24)->isVisibleTo(pad));
        pad->controlButton(DGamePadView::Xbox360Pad, 24)->click(); // "Right Bumper"
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Operate successful"));
        // Xbox 360 controls go out as command 0x19 with the control id.
        QCOMPARE(downloadedEntry(kA), QByteArray("19180000"));
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    void classicalModeShowsTheClassicalPad()
    {
        // Starting in mode 2 needs no restart. The product ids 0007, 0008 and 0009 in the paths go
        // with modes 0, 1 and 2.
        QVERIFY(open(QStringLiteral("TK61GP"), QStringLiteral("CLASSIC"), QStringLiteral("{\"gamePadMode\": 2}")));
        QVERIFY2(m_keyboard->devicePath().contains(QLatin1String("kbd-1209-0009-")), qPrintable(m_keyboard->devicePath()));
        QCOMPARE(DDataManager::instance()->getGamePadMode(), 2);
        QCOMPARE(pageChild<QLabel>(m_page, "label_GamePadMode")->text(), QStringLiteral("GamePad Classical"));
        chooseFunction(kA, DCustomKeysPage::FunctionGamePad);
        auto *pad = qobject_cast<DGamePadView *>(keysPage()->subPage(DCustomKeysPage::FunctionGamePad));
        QCOMPARE(pad->title()->text(), QStringLiteral("GamePad Classical"));
        // Control 28 is 0x1c, which follows the classical pad's command 0x18 in the entry
        // "181c0000".
        pad->controlButton(DGamePadView::ClassicalPad, 28)->click(); // "Button 12"
        QCOMPARE(downloadedEntry(kA), QByteArray("181c0000"));
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestExtendedKeysModels)
#include "tst_extendedkeysmodels.moc"
