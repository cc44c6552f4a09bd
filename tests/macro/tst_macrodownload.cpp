/*
 * Follows one macro through the whole program, from hook input in the editor to the bytes in the
 * virtual keyboard's memory. The keyboard and the device page start first, because the download
 * store is built on the device folder the page reports. The editor then records into a macro store
 * of its own, the recorded events are bound to a key, and one edit is made before the download.
 * The slot is finally compared with an image built from the events that the edit left in the
 * store.
 */
#include "devicepagefixture.h"
#include "downloadstorefixture.h"
#include "macrostorefixture.h"
#include "testenvironment.h"
#include "testmain.h"
#include "wait.h"

#include "app/ddatamanager.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/download/onboardreports.h"
#include "ui/mainwidget/macro/dcatchkeyandmouseitem.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/mainwidget/macro/dmacropageform.h"

#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

namespace {

// Grants the hook when the editor asks, as the key-assignment page does when the desktop can be watched.
class GrantingHookOwner : public QObject
{
public:
    GrantingHookOwner()
    {
        // The signal's argument is ignored, so a request to stop is answered like one to start.
        // With this object as context the connection ends when the object is destroyed.
        connect(DDataManager::instance(), &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
                [](bool) { DDataManager::instance()->setMacroRecordHookResult(true); });
    }
};

void releaseOn(QWidget *widget)
{
    // Only the release is sent, without a press before it, which is enough to work the record
    // control.
    QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->rect().center());
}

// What the hook relays for a key stroke: virtual-key code, scan code, press flag, low-level flags.
void stroke(int virtualKey, int scanCode)
{
    DDataManager::instance()->emitRecviveStreamEX_MacroKeyboard(virtualKey, scanCode, 1, 0);
    DDataManager::instance()->emitRecviveStreamEX_MacroKeyboard(virtualKey, scanCode, 0, 0x80);
}

} // namespace

// A macro recorded in the editor, bound to a key and downloaded reaches the keyboard's first macro slot.
class TestMacroDownload : public QObject
{
    Q_OBJECT
private slots:
    void recordedMacroReachesTheKeyboardSlot()
    {
        DevicePageFixture fixture;
        const QByteArray seniorKeys = QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("senior")) +
                                                        QStringLiteral("/SeniorKeyConfig.xml"));
        QVERIFY(CTovrelXML_SeniorKey_CreateXMLFile(seniorKeys.constData()));
        // This path is read back further down, where the download store is built with it.
        DDataManager::instance()->setSeniorKeyXmlPath(seniorKeys.constData());
        tovrel::test::VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("macro"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        // The device folder becomes known only after the page has found the keyboard, so the test
        // polls for up to 20 seconds. The download store needs that folder.
        QVERIFY(tovrel::test::waitUntil([page] { return !page->currentDeviceFolder().isEmpty(); }, 20000));

        MacroStoreFixture macros(QStringLiteral("download"));
        macros.addMacro(1, QStringLiteral("Macro1"));
        GrantingHookOwner hook;
        std::unique_ptr<DMacroPage> editor(macros.openEditor());
        // The same control starts and stops the recording: this release starts it, and the second
        // one after the strokes ends it.
        releaseOn(editor->form()->frame_Record);
        QVERIFY(editor->isRecording());
        stroke(0x41, 0x1E); // A
        stroke(0x42, 0x30); // B
        DDataManager::instance()->emitRecviveStreamEX_MacroMouse(0, 516, 0);
        DDataManager::instance()->emitRecviveStreamEX_MacroMouse(0, 517, 0);
        releaseOn(editor->form()->frame_Record);
        QVERIFY(!editor->isRecording());

        std::list<keyOrMouseEventItem> recorded;
        // The events are read from the store and not from the editor, which shows that the
        // recording was saved. Two key strokes give four events and the two mouse calls one each,
        // so 4 + 2 = 6.
        QVERIFY(CTovrelXML_SelectAllKeyOrMouseEvent(macros.path(), "1", &recorded));
        QCOMPARE(int(recorded.size()), 6);

        char senior[256] = {};
        char snapTap[256] = {};
        DDataManager::instance()->getSeniorKeyXmlPath(senior, sizeof senior);
        DDataManager::instance()->getSnapTapXmlPath(snapTap, sizeof snapTap);
        downloadStoreFixture store(page->currentDeviceFolder(), QByteArray(senior), QByteArray(snapTap));
        const int key = DDataManager::instance()->getKeyButtonList().first()->getKeyCode();
        // The last two arguments appear again in the macroSlotImage call at the end of the test.
        // They have to stay equal, or the expected image describes another binding.
        store.bindMacro(onboardReports::DefaultLayerCode, key, 1, recorded, 1, 1);
        QVERIFY(store.ok());

        // An edit after the binding reaches the profile's copy through the device page, as the main window
        // wires it: the first key stroke goes.
        DDataManager::instance()->setMacroXmlPath(macros.path());
        connect(editor.get(), &DMacroPage::sigMacroListHaveChanged, page, &DDevicePage::sigMacroListHaveChangedSendToDevice);
        // Deleting one row takes its partner along: the press and the release of A both go, so 6 -
        // 2 = 4 events stay.
        emit editor->eventRowsInOrder().first()->sigDeleteKeyAndMouseEvent();
        recorded.clear();
        QVERIFY(CTovrelXML_SelectAllKeyOrMouseEvent(macros.path(), "1", &recorded));
        QCOMPARE(int(recorded.size()), 4);
        std::list<keyOrMouseEventItem> copy;
        // This reads the copy kept in the layer's profile file. It has four events only if the
        // editor's change signal went through the page and the copy was renewed.
        QVERIFY(CTovrelXML_ProFileMacroWithKeyInfoSelectAll(store.layerPath(onboardReports::DefaultLayerCode).constData(),
                                                             store.profile(onboardReports::DefaultLayerCode).constData(),
                                                             "1", "", &copy));
        QCOMPARE(int(copy.size()), 4);

        // The spy is set up before the download starts, so that a quick result is not missed.
        QSignalSpy result(page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        page->startDownloadThread(0);
        QVERIFY(result.wait(30000));
        QCOMPARE(result.first().first().toInt(), 1);
        const QJsonObject state = keyboard->dumpState();
        QCOMPARE(state.value(QStringLiteral("protocolErrors")).toInt(), 0);
        const QJsonArray macroSlots = state.value(QStringLiteral("macroSlots")).toArray();
        QVERIFY(!macroSlots.isEmpty());
        // The slot is dumped as hex text. By now the list holds the four events left after the
        // edit, so a download of the six first bound would not match.
        QCOMPARE(QByteArray::fromHex(macroSlots[0].toString().toLatin1()), onboardReports::macroSlotImage(recorded, 1, 1));
    }
};

TOVREL_TEST_MAIN(TestMacroDownload)
#include "tst_macrodownload.moc"
