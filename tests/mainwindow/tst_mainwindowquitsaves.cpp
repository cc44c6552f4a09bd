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

#include <QElapsedTimer>
#include <QFile>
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
// The end waits for no keyboard: it closes the links and joins their threads, nothing more. A keyboard
// that answers slowly held it 5 s and a silent one 10 s, waiting for the download to finish.
constexpr int kEndBoundMs = 2000;

// The ways the program ends with the SnapTap editor open.
enum EndWay { WindowClosed, QuitFromTray };
// How the keyboard answers the download.
enum Answers { Answering, Slow, Silent };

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

// The store file as the disk holds it, whatever the program still keeps in memory.
QByteArray fileOnDisk(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The program ends while a save goes to the keyboard: the end does not wait for the keyboard, whatever it
// answers. What the user changed is on the disk (the profile store); the download that copies it to the
// keyboard is cut off, and the log says so.
class TestMainWindowQuitSaves : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_keyboards.create(); }

    // Pressed a moment before the window closes, the download never starts: the end is the end of the
    // keyboard's link, and nothing is sent to it after.
    void aDownloadAskedForAsTheWindowClosesIsNotStarted()
    {
        LogCapture log;
        VirtualKeyboardProcess keyboard;
        QVERIFY(m_keyboards.start(keyboard, QStringLiteral("TK75HE")));
        DMainWidget window;
        window.show();
        QVERIFY(tovrel::test::waitUntil([&] { return keyboardReady(window, log, keyboard); }, kSettledMs));

        DCustomKeysPage *keysPage = window.devicePage()->customKeysPage();
        keysPage->form()->pushButton_Download->click();
        window.close();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), kSettledMs);
        // The press's own start comes from the event loop after the end.
        QVERIFY2(
            tovrel::test::waitUntil(
                [&] { return log.count(QStringLiteral("the request of signalFrom 0 is not started")) == 1; },
                kSettledMs),
            "the download asked for before the end was not dropped");
        QCOMPARE(log.count(QStringLiteral("[Download start]")), 0);
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    void anEndDuringASaveKeepsTheChangesAndWaitsForNoKeyboard_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("way");
        QTest::newRow("answering keyboard, window closed") << int(Answering) << int(WindowClosed);
        QTest::newRow("slow keyboard, window closed") << int(Slow) << int(WindowClosed);
        QTest::newRow("silent keyboard, window closed") << int(Silent) << int(WindowClosed);
        // Last, and once: leaving the event loop marks the test's own loops to end at once.
        QTest::newRow("silent keyboard, quit from the tray") << int(Silent) << int(QuitFromTray);
    }
    void anEndDuringASaveKeepsTheChangesAndWaitsForNoKeyboard()
    {
        QFETCH(int, answers);
        QFETCH(int, way);
        LogCapture log;
        VirtualKeyboardProcess keyboard;
        QVERIFY(m_keyboards.start(keyboard, QStringLiteral("TK75HE")));
        DMainWidget window;
        window.show();
        QVERIFY(tovrel::test::waitUntil([&] { return keyboardReady(window, log, keyboard); }, kSettledMs));

        QSignalSpy answersSeen(DDataManager::instance(),
                               &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo);
        window.findChild<QToolButton *>(QStringLiteral("toolButton_SnapTap"))->click();
        const QPointer<DSnapTapPage> editor = window.findChild<DSnapTapPage *>();
        QVERIFY(editor);
        QVERIFY(answersSeen.wait(kSettledMs));
        editor->on_pushButton_NewCreate_clicked();
        editor->onKeyListClicked(26, QStringLiteral("W"));
        editor->form().toolButton_Key02->click();
        editor->onKeyListClicked(22, QStringLiteral("S"));
        char path[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getSnapTapXmlPath(path, sizeof path);
        const QString storeFile = QString::fromLocal8Bit(path);

        if (answers == Slow)
            QVERIFY(keyboard.setAnswerDelay(150));
        else if (answers == Silent)
            QVERIFY(keyboard.dropAnswers(-1));
        editor->form().pushButton_SaveToDevice->click();
        QVERIFY2(
            tovrel::test::waitUntil(
                [&] { return log.count(QStringLiteral("[Download start] signalFrom: 1")) == 1; }, kSettledMs),
            "the save did not start its download");

        QElapsedTimer ending;
        ending.start();
        if (way == WindowClosed)
            window.close();
        else
            QMetaObject::invokeMethod(&window, "onQuitApp");
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), kSettledMs);
        const qint64 endMs = ending.elapsed();
        QVERIFY2(endMs < kEndBoundMs, qPrintable(QStringLiteral("the end took %1 ms").arg(endMs)));
        QVERIFY(window.devicePage()->waitForWorkersOnClose(0));

        const int cut = log.count(QStringLiteral("Closing: the download to Tovrel TK75 HE is cut off"));
        const int finished = log.count(QStringLiteral("[Download over] status -> Successful"));
        // An answering keyboard may have taken it all before the end; the others cannot have.
        if (answers == Answering)
            QVERIFY2(cut + finished == 1,
                     qPrintable(QStringLiteral("cut %1, finished %2").arg(cut).arg(finished)));
        else
            QVERIFY2(cut == 1 && finished == 0,
                     qPrintable(QStringLiteral("cut %1, finished %2").arg(cut).arg(finished)));
        if (finished == 1) {
            const QByteArray kept = QByteArray::fromHex(
                keyboard.dumpState().value(QStringLiteral("snapTapPairs")).toString().toLatin1());
            QCOMPARE(kept.left(8), QByteArray::fromHex("01001a1600000000"));
        }
        const QByteArray onDisk = fileOnDisk(storeFile);
        QVERIFY2(onDisk.contains("key1Code=\"26\"") && onDisk.contains("key2Code=\"22\""),
                 onDisk.constData());
        const std::list<snapTapNodeInfo> stored = tovrel::test::storedSnapTapPairs();
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

private:
    KeyboardFolder m_keyboards;
};

TOVREL_TEST_MAIN(TestMainWindowQuitSaves)
#include "tst_mainwindowquitsaves.moc"
