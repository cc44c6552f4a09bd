#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "mainwindowfixture.h"
#include "storedsnaptap.h"
#include "testenvironment.h"
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspageform.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/snapTap/dsnaptappage.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <list>

using tovrel::test::KeyboardFolder;
using tovrel::test::LogCapture;
using tovrel::test::VirtualKeyboardProcess;

namespace {
constexpr int kSettledMs = 30000;

// The ways the program ends with the SnapTap editor open.
enum EndWay { WindowClosed, QuitFromTray };

// The keyboard is open in the window, its first answers in, and no opening is going on.
bool keyboardReady(DMainWidget &window, const LogCapture &log, const VirtualKeyboardProcess &keyboard)
{
    DDevicePage *page = window.devicePage();
    const DDeviceKeyboardLink *link = page->getKeyboardLinkMap().value(keyboard.devicePath());
    return page->currentHidPath() == keyboard.devicePath() &&
           log.count(QStringLiteral("Over open first device")) > 0 && link && link->getOpenReplyFlag() &&
           link->getFeatureBits() >= 0 && link->getKeyboardMode() >= 0 &&
           DDataManager::instance()->isSupportSnapTap();
}

} // namespace

// The program ends right after the user asked for a save: the save still reaches the keyboard, once,
// before the keyboard's link is closed.
class TestMainWindowQuitSaves : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_keyboards.create(); }

    void keyDownloadReachesTheKeyboardWhenTheWindowCloses()
    {
        LogCapture log;
        VirtualKeyboardProcess keyboard;
        QVERIFY(m_keyboards.start(keyboard, QStringLiteral("TK75HE")));
        DMainWidget window;
        window.show();
        QVERIFY(tovrel::test::waitUntil([&] { return keyboardReady(window, log, keyboard); }, kSettledMs));

        window.devicePage()->customKeysPage()->form()->pushButton_Download->click();
        window.close();
        // The window closes once the save is over, from the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), kSettledMs);

        QCOMPARE(log.count(QStringLiteral("[Download start] signalFrom: 0")), 1);
        QCOMPARE(log.count(QStringLiteral("[Download over] status -> Successful")), 1);
        QVERIFY(!keyboard.dumpState().value(QStringLiteral("keyTableDefault")).toString().isEmpty());
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    void savedPairsReachTheKeyboardWhenTheProgramEnds_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("window closed") << int(WindowClosed);
        // Last: leaving the event loop marks the test's own loops to end at once.
        QTest::newRow("quit from the tray") << int(QuitFromTray);
    }
    void savedPairsReachTheKeyboardWhenTheProgramEnds()
    {
        QFETCH(int, way);
        LogCapture log;
        VirtualKeyboardProcess keyboard;
        QVERIFY(m_keyboards.start(keyboard, QStringLiteral("TK75HE")));
        DMainWidget window;
        window.show();
        QVERIFY(tovrel::test::waitUntil([&] { return keyboardReady(window, log, keyboard); }, kSettledMs));

        QSignalSpy answers(DDataManager::instance(), &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo);
        window.findChild<QToolButton *>(QStringLiteral("toolButton_SnapTap"))->click();
        const QPointer<DSnapTapPage> editor = window.findChild<DSnapTapPage *>();
        QVERIFY(editor);
        QVERIFY(answers.wait(kSettledMs));
        editor->on_pushButton_NewCreate_clicked();
        editor->onKeyListClicked(26, QStringLiteral("W"));
        editor->form().toolButton_Key02->click();
        editor->onKeyListClicked(22, QStringLiteral("S"));

        editor->form().pushButton_SaveToDevice->click();
        if (way == WindowClosed)
            window.close();
        else
            QMetaObject::invokeMethod(&window, "onQuitApp");
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), kSettledMs);

        // The end waited for the save: it is on the keyboard when the window is closed.
        QCOMPARE(log.count(QStringLiteral("[Download start] signalFrom: 1")), 1);
        QCOMPARE(log.count(QStringLiteral("[Download over] status -> Successful")), 1);
        const QByteArray kept = QByteArray::fromHex(
            keyboard.dumpState().value(QStringLiteral("snapTapPairs")).toString().toLatin1());
        QCOMPARE(kept.left(8), QByteArray::fromHex("01001a1600000000"));
        const std::list<snapTapNodeInfo> stored = tovrel::test::storedSnapTapPairs();
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(stored.front().key1Code, 26);
        QCOMPARE(stored.front().key2Code, 22);
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

private:
    KeyboardFolder m_keyboards;
};

TOVREL_TEST_MAIN(TestMainWindowQuitSaves)
#include "tst_mainwindowquitsaves.moc"
