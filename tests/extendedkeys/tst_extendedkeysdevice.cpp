/*
 * Runs one long test that binds six keys through five function pages, downloads the result to a
 * virtual keyboard and compares the keyboard's own state with the expected bytes. One table of
 * bindings drives both halves: the first loop clicks each key and makes its choice, the second
 * finds the same key's entry in the dumped key table. The advanced-key store has to be registered
 * with DDataManager before the device page starts. Screenshots come last and reuse the bindings
 * made earlier.
 */
#include "../devicepage/devicepagefixture.h"
#include "testenvironment.h"
#include "testmain.h"

#include "app/ddatamanager.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspageform.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadview.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dseniorkeysbindingpage.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <functional>

namespace {
// A key, the function chosen for it on its page, and the key-table entry the keyboard must then hold.
struct Binding
{
    int keyCode;
    DCustomKeysPage::FunctionId function;
    // Receives the function's sub page and makes the choice on it; it runs after that page has
    // been shown for the clicked key.
    std::function<void(QWidget *page)> choose;
    // Four bytes as lowercase hex, the form toHex() gives. For a game-pad key the second byte is
    // the control index: 24 is 0x18 in "19180000", 28 is 0x1c in "181c0000".
    const char *entry;
};

void clickRadio(QWidget *page, const char *name)
{
    // The search covers all descendants of the page, so the button may sit inside nested frames,
    // but the name must belong to a QRadioButton.
    page->findChild<QRadioButton *>(QLatin1String(name))->click();
}
} // namespace

// The extended key functions as the device page hosts them, downloaded to a virtual keyboard.
class TestExtendedKeysDevice : public QObject
{
    Q_OBJECT
private slots:
    void oneKeyOfEachKindReachesTheKeyboardsKeyTable()
    {
        DevicePageFixture fixture;
        tovrel::test::VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("extended"));
        QVERIFY(keyboard);
        // The advanced-key store the main window keeps, with one toggle key.
        const QByteArray seniorKeyPath =
            QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("senior")) + QStringLiteral("/SeniorKeyConfig.xml"));
        QVERIFY(CTovrelXML_SeniorKey_CreateXMLFile(seniorKeyPath.constData()));
        QVERIFY(CTovrelXML_SeniorKey_CreateProFileXmlParentNode(seniorKeyPath.constData()));
        seniorKeyInfoItem toggle;
        // Clears the fields that are not set below, so that no stray bytes reach the XML store.
        std::memset(&toggle, 0, sizeof toggle);
        toggle.id = 6;
        toggle.type = 3;
        qstrncpy(toggle.name, "Hold Shift", sizeof toggle.name);
        qstrncpy(toggle.key1, "225", sizeof toggle.key1);
        QVERIFY(CTovrelXML_SeniorKey_AddInfoItem(seniorKeyPath.constData(), 3, toggle));
        // Key 7 is bound later by clicking only the OK button of the advanced-key page, so this
        // one stored key has to be there for the page to use.
        DDataManager::instance()->setSeniorKeyXmlPath(seniorKeyPath.constData());

        DDevicePage *devicePage = fixture.startPage();
        QVERIFY(devicePage);
        auto *page = devicePage->findChild<DCustomKeysPage *>();
        QVERIFY(page);

        const Binding bindings[] = {
            {4, DCustomKeysPage::FunctionKeyboardLight, [](QWidget *p) { clickRadio(p, "radioButton_BrightnessUp"); },
             "03000000"},
            {5, DCustomKeysPage::FunctionSideLight, [](QWidget *p) { clickRadio(p, "radioButton_CloseSideLight"); },
             "11040200"},
            {6, DCustomKeysPage::FunctionKeyConfig, [](QWidget *p) { clickRadio(p, "radioButton_SwitchLoopWin"); },
             "11020000"},
            {7, DCustomKeysPage::FunctionSeniorKeys,
             [](QWidget *p) { qobject_cast<DSeniorKeysBindingPage *>(p)->okButton()->click(); }, "17000000"},
            {8, DCustomKeysPage::FunctionGamePad,
             [](QWidget *p) { qobject_cast<DGamePadView *>(p)->controlButton(DGamePadView::Xbox360Pad, 24)->click(); },
             "19180000"},
            {9, DCustomKeysPage::FunctionGamePad,
             [](QWidget *p) { qobject_cast<DGamePadView *>(p)->controlButton(DGamePadView::ClassicalPad, 28)->click(); },
             "181c0000"},
        };
        // A spy records only what is emitted after it is made, so it must exist before the first
        // choice.
        QSignalSpy messages(page, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        for (const Binding &binding : bindings) {
            keyboardButCustom *key = DDataManager::instance()->getDecKeyButtonMap().value(binding.keyCode);
            QVERIFY(key);
            QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
            // The choice below names no key; it applies to the key the hub holds as clicked.
            // Checking this first keeps a missed click from binding the function to the previous
            // key.
            QCOMPARE(DDataManager::instance()->getKeyButtonClickedCode(), binding.keyCode);
            // Functions this keyboard does not offer a button for are reached as a stored key reaches them.
            CustomButton *button = page->functionButton(binding.function);
            // isVisibleTo() asks whether the button would show if the page did, so the answer
            // doesn't depend on the device page being on screen.
            if (button->isVisibleTo(page))
                button->click();
            else
                page->onCurIndexChanged_Key(binding.function);
            binding.choose(page->subPage(binding.function));
            QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Operate successful"));
        }

        // wait() counts only signals emitted while it runs, so the download has to report from the
        // event loop after click() has returned. A status of 1 is success.
        QSignalSpy result(devicePage, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        page->form()->pushButton_Download->click();
        QVERIFY(result.wait(20000));
        QCOMPARE(result.at(0).at(0).toInt(), 1);
        const QList<keyboardButCustom *> keys = DDataManager::instance()->getKeyButtonList();
        const QJsonObject state = keyboard->dumpState();
        // The key table holds four bytes per key in the order of getKeyButtonList(). A key at
        // position 5, for example, has bytes 20 to 23.
        const QByteArray table = QByteArray::fromHex(state.value(QStringLiteral("keyTableDefault")).toString().toLatin1());
        for (const Binding &binding : bindings) {
            const int position = keys.indexOf(DDataManager::instance()->getDecKeyButtonMap().value(binding.keyCode));
            // indexOf() gives -1 for a key that is not in the list, which would turn into the
            // offset -4 below.
            QVERIFY(position >= 0);
            QCOMPARE(table.mid(4 * position, 4).toHex(), QByteArray(binding.entry));
        }
        // The advanced key itself went into the slot the key names.
        const QByteArray slot0 =
            QByteArray::fromHex(state.value(QStringLiteral("advancedSlots")).toArray().at(0).toString().toLatin1());
        // At least one byte must differ from zero. An empty slot fails as well, since 0 < 0 is
        // false.
        QVERIFY(slot0.count('\0') < slot0.size());
        // The first count belongs to the state dumped after the download, the second is asked of
        // the keyboard process now.
        QCOMPARE(state.value(QStringLiteral("protocolErrors")).toInt(), 0);
        QCOMPARE(keyboard->protocolErrors(), 0);
        saveScreenshots(devicePage, page);
    }

private:
    // Pictures of the five pages for a person to look at (TOVREL_SHOTS_DIR), with the keys' choices on.
    static void saveScreenshots(DDevicePage *devicePage, DCustomKeysPage *page)
    {
        const QString folder = qEnvironmentVariable("TOVREL_SHOTS_DIR");
        // Without the variable the test ends here, having made all its checks; the pictures are
        // optional.
        if (folder.isEmpty())
            return;
        // The page as the program themed it: never themed again here, which would hide a page that misses it.
        struct Shot
        {
            // The keys are the ones bound in the test, so each page opens with the choice already
            // stored for its key.
            int key;
            int function;
            const char *name;
        };
        const Shot shots[] = {{4, DCustomKeysPage::FunctionKeyboardLight, "keyboardlight"},
                              {5, DCustomKeysPage::FunctionSideLight, "sidelight"},
                              {6, DCustomKeysPage::FunctionKeyConfig, "keyconfig"},
                              {7, DCustomKeysPage::FunctionSeniorKeys, "seniorkeys"},
                              {8, DCustomKeysPage::FunctionGamePad, "gamepad-xbox"},
                              {9, DCustomKeysPage::FunctionGamePad, "gamepad-classical"}};
        // Two window sizes and six shots give twelve pictures, with names such as
        // "extended-1366x768-keyconfig.png".
        for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
            devicePage->resize(size);
            devicePage->show();
            for (const Shot &shot : shots) {
                keyboardButCustom *key = DDataManager::instance()->getDecKeyButtonMap().value(shot.key);
                QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
                // Called directly for every shot, because this keyboard doesn't show a button for
                // each of these functions.
                page->onCurIndexChanged_Key(shot.function);
                // Lets queued layout and paint events from the page change run before the picture
                // is taken.
                QCoreApplication::processEvents();
                devicePage->grab().save(QStringLiteral("%1/extended-%2x%3-%4.png")
                                            .arg(folder)
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(QLatin1String(shot.name)));
            }
        }
        // The tip of a hovered control is a window of its own.
        auto *gamePad = qobject_cast<DGamePadView *>(page->subPage(DCustomKeysPage::FunctionGamePad));
        // A made-up enter event stands for the mouse. sendEvent() delivers it before returning, so
        // the tip can be grabbed straight away.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(gamePad->controlButton(DGamePadView::ClassicalPad, 12), &enter);
        gamePad->tip()->grab().save(folder + QStringLiteral("/extended-gamepad-tip.png"));
    }
};

TOVREL_TEST_MAIN(TestExtendedKeysDevice)
#include "tst_extendedkeysdevice.moc"
