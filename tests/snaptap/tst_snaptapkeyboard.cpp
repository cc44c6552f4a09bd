/*
 * Drives the SnapTap editor, a device page and a virtual keyboard together, and checks both the
 * raw reports the keyboard received and the state it dumps afterwards. openKeyboard has to come
 * before openEditor, because the editor is wired to the page that openKeyboard starts. A save
 * travels from the editor's signal to the page's download thread, and the page's status signal
 * brings the result back to the editor. To tell new traffic from old, the tests note how many
 * reports have arrived and later look only past that mark.
 */
#include "app/ddatamanager.h"
#include "devicepagefixture.h"
#include "storedsnaptap.h"
#include "testenvironment.h"
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/mainwidget/snapTap/dsnaptappage.h"
#include "wait.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using tovrel::test::VirtualKeyboardProcess;

namespace {
// Limit for a whole save to the keyboard; kAnswerMs below limits the wait for the answer to a
// query or a switch.
constexpr int kRunMs = 30000;
constexpr int kAnswerMs = 10000;

// The SnapTap reports among what the keyboard received, from `from` on.
QList<QByteArray> snapTapReports(const VirtualKeyboardProcess *keyboard, int from)
{
    // `from` counts reports of every kind, so the cut has to come before the filter; an index into
    // the filtered list would not match it.
    QList<QByteArray> found;
    for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard).mid(from)) {
        // Without the cast the test would fail where char is signed: the byte 0x90 would compare
        // as -112, not 144.
        if (static_cast<uint8_t>(report[1]) == 0x90)
            found.append(report);
    }
    return found;
}

// The ways a user closes the editor.
enum CloseWay { CloseButton, EscapeKey, WindowClosed };

// The editor must be shown, as windowHandle() is null before the native window exists. The click
// and the key press are delivered before this returns, while the posted event waits until the
// caller runs the event loop. The event queue takes ownership of the posted event.
void closeEditor(DSnapTapPage *editor, CloseWay way)
{
    if (way == CloseButton)
        editor->form().pushButton_Close->click();
    else if (way == EscapeKey)
        QTest::keyClick(editor, Qt::Key_Escape);
    else {
        // As the window system asks a window to close: the request comes in through the event loop.
        QCoreApplication::postEvent(editor->windowHandle(), new QCloseEvent);
    }
}

} // namespace

// The SnapTap editor with the device page and a virtual keyboard: the switch and the save reach the keyboard
// and the editor reports what the keyboard answered.
class TestSnapTapKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void switchRoundTripFollowsTheKeyboard();
    void saveSendsBothPairPackets();
    void saveWithoutAcknowledgementFails();
    void saveThenCloseReachesTheKeyboard_data();
    void saveThenCloseReachesTheKeyboard();

private:
    bool openKeyboard(const QString &tag);
    DSnapTapPage *openEditor();
    // Saves through the device page as the main window does; the toast text shown for the result.
    QString saveAndWait();

    // Owns the set-up of one test. m_keyboard and m_page are borrowed from it and are cleared, not
    // deleted, when it goes.
    std::unique_ptr<DevicePageFixture> m_fixture;
    VirtualKeyboardProcess *m_keyboard = nullptr;
    DDevicePage *m_page = nullptr;
    // Becomes null by itself when the editor is destroyed, so cleanup can delete it even after a
    // test that closed it.
    QPointer<DSnapTapPage> m_editor;
};

void TestSnapTapKeyboard::init()
{
    m_fixture = std::make_unique<DevicePageFixture>();
}

// The editor goes before the fixture, so it can no longer ask the page for a save while the page
// is being taken down. Deleting a null pointer is harmless.
void TestSnapTapKeyboard::cleanup()
{
    delete m_editor.data();
    m_fixture.reset();
    m_keyboard = nullptr;
    m_page = nullptr;
}

// The senior key file is created and its path set before the keyboard and the page start. Success
// means that the page has a current device folder within 20 seconds and that SnapTap is reported
// as supported; support is asked only after the folder is there.
bool TestSnapTapKeyboard::openKeyboard(const QString &tag)
{
    const QByteArray seniorKeys =
        QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("senior-") + tag) +
                          QStringLiteral("/SeniorKeyConfig.xml"));
    if (!CTovrelXML_SeniorKey_CreateXMLFile(seniorKeys.constData()))
        return false;
    DDataManager::instance()->setSeniorKeyXmlPath(seniorKeys.constData());
    m_keyboard = m_fixture->startKeyboard(QStringLiteral("TK75HE"), tag);
    if (!m_keyboard)
        return false;
    m_page = m_fixture->startPage();
    return tovrel::test::waitUntil([this] { return !m_page->currentDeviceFolder().isEmpty(); }, 20000) &&
           DDataManager::instance()->isSupportSnapTap();
}

DSnapTapPage *TestSnapTapKeyboard::openEditor()
{
    // The spy exists before the editor does, so an answer to the query made at load cannot slip
    // past it.
    QSignalSpy answers(DDataManager::instance(), &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo);
    m_editor = new DSnapTapPage;
    // With m_page as the context object, the connection ends when either the editor or the page is
    // destroyed.
    connect(m_editor, &DSnapTapPage::sigPrcsDataSaveToDevice, m_page,
            [this] { m_page->startDownloadThread(1); });
    connect(m_page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_PRCS, m_editor,
            &DSnapTapPage::showSaveResult);
    m_editor->show();
    // The editor asks for the keyboard's state once it has loaded.
    return answers.wait(kAnswerMs) ? m_editor.data() : nullptr;
}

// An empty string means that no notice came within kRunMs. QSignalSpy::wait counts only signals
// emitted while it waits, so this relies on the notice arriving through the event loop and not
// during the slot call.
QString TestSnapTapKeyboard::saveAndWait()
{
    QSignalSpy notices(m_editor, &DSnapTapPage::sigNoticeShown);
    m_editor->on_pushButton_SaveToDevice_clicked();
    return notices.wait(kRunMs) ? notices.first().first().toString() : QString();
}

// Starts from whatever state the keyboard has, switches to the opposite and back again, so both
// directions are covered whichever state comes first.
void TestSnapTapKeyboard::switchRoundTripFollowsTheKeyboard()
{
    QVERIFY(openKeyboard(QStringLiteral("switch")));
    // Taken before the editor opens, so that the query made at load becomes sent[0].
    const int before = DevicePageFixture::receivedReports(m_keyboard).size();
    DSnapTapPage *editor = openEditor();
    QVERIFY(editor);
    const bool wasOn = m_keyboard->dumpState().value(QStringLiteral("snapTapOn")).toBool();
    QCOMPARE(editor->isSnapTapOpen(), wasOn);

    for (const bool on : {!wasOn, wasOn}) {
        // A new spy for each pass makes first() the notice of this switch.
        QSignalSpy notices(editor, &DSnapTapPage::sigNoticeShown);
        editor->on_pushButton_SnapTapStatus_clicked();
        QVERIFY(notices.wait(kAnswerMs));
        QCOMPARE(notices.first().first().toString(),
                 on ? QStringLiteral("Open PRCS function") : QStringLiteral("Close PRCS function"));
        QCOMPARE(editor->isSnapTapOpen(), on);
        QCOMPARE(m_keyboard->dumpState().value(QStringLiteral("snapTapOn")).toBool(), on);
    }
    // Query at load, then set and query for each switch.
    const QList<QByteArray> sent = snapTapReports(m_keyboard, before);
    // One query at load plus two switches of two reports each: 1 + 2 * 2 = 5.
    QCOMPARE(sent.size(), 5);
    QCOMPARE(sent[0].left(7), QByteArray::fromHex("01900200000100"));
    // The last of the seven bytes is the requested state. If the keyboard started off, it is 1
    // here and 0 in sent[3].
    QCOMPARE(sent[1].left(7), QByteArray::fromHex("019003000001") + QByteArray(1, char(wasOn ? 0 : 1)));
    QCOMPARE(sent[2].left(7), QByteArray::fromHex("01900200000100"));
    QCOMPARE(sent[3].left(7), QByteArray::fromHex("019003000001") + QByteArray(1, char(wasOn ? 1 : 0)));
    QCOMPARE(m_keyboard->protocolErrors(), 0);
}

// Builds one pair with two keys and one with no keys but a mode, so the packets show both where
// the keys go and where the mode goes.
void TestSnapTapKeyboard::saveSendsBothPairPackets()
{
    QVERIFY(openKeyboard(QStringLiteral("save")));
    DSnapTapPage *editor = openEditor();
    QVERIFY(editor);
    editor->on_pushButton_NewCreate_clicked();
    editor->onKeyListClicked(26, QStringLiteral("W"));
    // Picked keys go to KEY1 of a new pair until the other side is chosen.
    editor->form().toolButton_Key02->click();
    editor->onKeyListClicked(22, QStringLiteral("S"));
    editor->on_pushButton_NewCreate_clicked();
    editor->onSnapTapEventItemChangModle(2, 3);
    // Counted after the edits, so the reports looked at below start with the save.
    const int before = DevicePageFixture::receivedReports(m_keyboard).size();

    QCOMPARE(saveAndWait(), QStringLiteral("Successfully saved PRCS configuration"));
    const QList<QByteArray> pairs = snapTapReports(m_keyboard, before);
    // A pair takes 4 bytes and a packet carries 0x28 = 40 of them, so two packets hold 2 * 10 = 20
    // pairs. Both are sent although two pairs would fit in the first.
    QCOMPARE(pairs.size(), 2);
    for (int packet = 0; packet < 2; ++packet)
        QCOMPARE(pairs[packet].left(6),
                 QByteArray::fromHex("01900000") + QByteArray(1, char(packet)) + QByteArray::fromHex("28"));
    // Codes 26 and 22 appear as 1a and 16; in the second pair the mode 3 follows the leading 01
    // and both keys are 0.
    QCOMPARE(pairs[0].mid(6, 8), QByteArray::fromHex("01001a16"
                                                     "01030000"));
    // The payload starts at byte 6 and two pairs fill 8 bytes, so the remaining 40 - 8 = 32 bytes
    // from byte 14 on must be zero.
    QCOMPARE(pairs[0].mid(14, 32), QByteArray(32, '\0'));
    QCOMPARE(pairs[1].mid(6, 40), QByteArray(40, '\0'));
    const QByteArray kept = QByteArray::fromHex(
        m_keyboard->dumpState().value(QStringLiteral("snapTapPairs")).toString().toLatin1());
    QCOMPARE(kept.left(8), QByteArray::fromHex("01001a1601030000"));
    QCOMPARE(m_keyboard->protocolErrors(), 0);
    // Set TOVREL_SHOT_DIR to keep a picture of the editor.
    const QImage shot = editor->grab().toImage();
    // A grabbed image is measured in device pixels, so this also needs a scale factor of 1.
    QCOMPARE(shot.size(), QSize(930, 660));
    const QString shots = qEnvironmentVariable("TOVREL_SHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(shot.save(shots + QStringLiteral("/snaptap-editor.png")));
}

void TestSnapTapKeyboard::saveWithoutAcknowledgementFails()
{
    QVERIFY(openKeyboard(QStringLiteral("silent")));
    DSnapTapPage *editor = openEditor();
    QVERIFY(editor);
    editor->on_pushButton_NewCreate_clicked();
    // Given after the editor has loaded, so the query that openEditor waits for is already
    // answered.
    QVERIFY(m_keyboard->commandOk(QStringLiteral("ack-drop 24 -1")));
    QCOMPARE(saveAndWait(), QStringLiteral("Failed to save PRCS configuration, please try again"));
    // A failed save must also end the saving state.
    QVERIFY(!editor->isSaving());
    QCOMPARE(m_keyboard->protocolErrors(), 0);
}

void TestSnapTapKeyboard::saveThenCloseReachesTheKeyboard_data()
{
    // The enum travels as an int and is cast back in the test, so it needs no meta type of its
    // own.
    QTest::addColumn<int>("way");
    QTest::newRow("close button") << int(CloseButton);
    QTest::newRow("Escape") << int(EscapeKey);
    QTest::newRow("window closed") << int(WindowClosed);
}

// Save pressed and the editor closed at once, before the save has been asked of the page: the save still
// reaches the keyboard, once.
void TestSnapTapKeyboard::saveThenCloseReachesTheKeyboard()
{
    QFETCH(int, way);
    QVERIFY(openKeyboard(QStringLiteral("close-%1").arg(way)));
    DSnapTapPage *editor = openEditor();
    QVERIFY(editor);
    editor->on_pushButton_NewCreate_clicked();
    editor->onKeyListClicked(26, QStringLiteral("W"));
    editor->form().toolButton_Key02->click();
    editor->onKeyListClicked(22, QStringLiteral("S"));
    const int before = DevicePageFixture::receivedReports(m_keyboard).size();
    // Watches the page, as the editor may be gone before the result arrives.
    QSignalSpy finished(m_page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_PRCS);

    editor->form().pushButton_SaveToDevice->click();
    // The test does not run the event loop between the click and this call, so a request that the
    // editor has put off is still pending here.
    closeEditor(editor, CloseWay(way));
    QVERIFY(finished.wait(kRunMs));
    QCOMPARE(finished.first().first().toInt(), 1);
    // Once the editor is gone nothing is left that could ask for the save again.
    QTRY_VERIFY_WITH_TIMEOUT(m_editor.isNull(), kRunMs);
    QCOMPARE(finished.size(), 1);
    const QList<QByteArray> pairs = snapTapReports(m_keyboard, before);
    QCOMPARE(pairs.size(), 2);
    // One pair of 4 bytes followed by 36 zero bytes fills the 40-byte payload.
    QCOMPARE(pairs[0].mid(6, 40), QByteArray::fromHex("01001a16") + QByteArray(36, '\0'));
    const QByteArray kept = QByteArray::fromHex(
        m_keyboard->dumpState().value(QStringLiteral("snapTapPairs")).toString().toLatin1());
    QCOMPARE(kept.left(8), QByteArray::fromHex("01001a1600000000"));
    // The pair must also be in the stored configuration, not just in the keyboard.
    const std::list<snapTapNodeInfo> stored = tovrel::test::storedSnapTapPairs();
    QCOMPARE(int(stored.size()), 1);
    QCOMPARE(stored.front().key1Code, 26);
    QCOMPARE(stored.front().key2Code, 22);
    QCOMPARE(m_keyboard->protocolErrors(), 0);
}

TOVREL_TEST_MAIN(TestSnapTapKeyboard)
#include "tst_snaptapkeyboard.moc"
