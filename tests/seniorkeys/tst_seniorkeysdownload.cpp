/*
 * Takes advanced keys from the editor to the slots of a virtual keyboard and compares the bytes
 * that arrive. The test prepares an XML store, starts the keyboard and then the device page, and
 * makes three keys with the widgets a user would click. It closes the editor, binds the keys in
 * the store, downloads, and reads the state that the keyboard dumps. The order matters: the store
 * path is set before the pages open, and the slots are read after the last report has arrived.
 */
#include "devicepagefixture.h"
#include "downloadstorefixture.h"
#include "testenvironment.h"
#include "testmain.h"
#include "wait.h"

#include "app/ddatamanager.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/seniorKeys/dallkeysshowpage.h"
#include "ui/mainwidget/seniorKeys/ddksshowwidget.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyeventlistitem.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyspage.h"
#include "ui/mainwidget/seniorKeys/dstrokeconfigview.h"
#include "ui/widgets/myslider.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

using tovrel::test::VirtualKeyboardProcess;

// Advanced keys made in the editor, bound to keys and downloaded: what the virtual keyboard holds in its
// advanced-key slots, byte for byte.
class TestSeniorKeysDownload : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void editorKeysReachTheKeyboardSlots();

private:
    void create(int radio);
    void pick(int code);
    void clickNode(int row, int column);
    void saveScreenshots();

    std::unique_ptr<DevicePageFixture> m_fixture;
    DDevicePage *m_page = nullptr;
    QPointer<DSeniorKeysPage> m_editor;
};

void TestSeniorKeysDownload::init()
{
    m_fixture = std::make_unique<DevicePageFixture>();
}

// A test that closed the editor leaves m_editor null, and deleting null does nothing; one that
// failed earlier leaves the editor open, and it goes before the fixture does.
void TestSeniorKeysDownload::cleanup()
{
    delete m_editor.data();
    m_fixture.reset();
}

// radio counts from 0: DKS, MT, TGL. It has to be clicked first, because the create button makes a
// key of the checked kind.
void TestSeniorKeysDownload::create(int radio)
{
    QRadioButton *radios[] = {m_editor->form().radioButton_DKS, m_editor->form().radioButton_MT,
                              m_editor->form().radioButton_TGL};
    radios[radio]->click();
    m_editor->form().pushButton_NewCreate->click();
}

// Emits the key list's own signal, as a click on that key would. invokeMethod looks it up by name
// and argument types at run time, so a changed signature makes the call fail with a warning, not a
// compile error.
void TestSeniorKeysDownload::pick(int code)
{
    QMetaObject::invokeMethod(m_editor->allKeysPage(), "sigKeyListClicked", Q_ARG(int, code),
                              Q_ARG(QString, m_editor->allKeysPage()->getDecKeyNameMap().value(code)));
}

void TestSeniorKeysDownload::clickNode(int row, int column)
{
    DDksShowWidget *canvas = m_editor->dksCanvas();
    const QPoint node = canvas->nodeCentre(row, column);
    // The canvas acts on the node that the last move found, so a move has to reach it before the
    // click.
    QMouseEvent move(QEvent::MouseMove, node, canvas->mapToGlobal(node), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(canvas, &move);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->nodeCentre(row, column));
}

void TestSeniorKeysDownload::editorKeysReachTheKeyboardSlots()
{
    const QByteArray seniorPath = QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("senior")) +
                                                    QStringLiteral("/SeniorKeyConfig.xml"));
    QVERIFY(CTovrelXML_SeniorKey_CreateXMLFile(seniorPath.constData()));
    QVERIFY(CTovrelXML_SeniorKey_CreateProFileXmlParentNode(seniorPath.constData()));
    DDataManager::instance()->setSeniorKeyXmlPath(seniorPath.constData());
    VirtualKeyboardProcess *keyboard = m_fixture->startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("advanced"));
    QVERIFY(keyboard);
    m_page = m_fixture->startPage();
    QVERIFY(tovrel::test::waitUntil([this] { return !m_page->currentDeviceFolder().isEmpty(); }, 20000));
    QVERIFY(DDataManager::instance()->isMagneticKeyboard());

    m_editor = new DSeniorKeysPage;
    m_editor->show();
    // allKeysPage() is null until the editor has loaded, and pick() needs it.
    QVERIFY(QTest::qWaitFor([this] { return m_editor->allKeysPage() != nullptr; }, 5000));
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.data()));
    const Ui_DSeniorKeysPage &ui = m_editor->form();

    // DKS 1: L_CTRL+L_ALT+A and Esc, an action at stage 1 of key 1 and at stage 2 of key 2, points at 2.2 mm.
    create(0);
    ui.radioButton_CombinationKeys->click();
    for (int code : {224, 226, 4})
        pick(code);
    ui.radioButton_SingleKey->click();
    ui.toolButton_SeniorKey02->click();
    pick(41);
    clickNode(0, 0);
    clickNode(1, 1);
    emit ui.label_Stroke01->linkActivated(QString());
    QVERIFY(m_editor->strokeConfigView());
    m_editor->strokeConfigView()->slider()->setValue(22);
    // Setting the value stores nothing by itself; the points are written when the slider is
    // released, so that signal is sent by hand.
    emit m_editor->strokeConfigView()->slider()->sliderReleased();
    m_editor->strokeConfigView()->closeButton()->click();
    // MT 2: hold L_Shift, click Space, 300 ms.
    create(1);
    pick(225);
    ui.toolButton_ClickKey->click();
    pick(44);
    ui.horizontalSlider_HoldDuration->setValue(30);
    emit ui.horizontalSlider_HoldDuration->sliderReleased();
    // TGL 3: L_SHIFT+B.
    create(2);
    ui.radioButton_CombinationKeys->click();
    pick(225);
    pick(5);
    ui.radioButton_SingleKey->click();
    QCOMPARE(ui.label_EventTotalNum->text(), QStringLiteral("3/40"));
    saveScreenshots();
    m_editor->form().pushButton_Close->click();
    // The editor goes away through the event loop, which QTRY_VERIFY keeps running. Its form must
    // not be used after this.
    QTRY_VERIFY(m_editor.isNull());

    // Bound as the binding page binds: type 40, the advanced key's id as value.
    char snapTap[256] = {};
    DDataManager::instance()->getSnapTapXmlPath(snapTap, sizeof snapTap);
    downloadStoreFixture store(m_page->currentDeviceFolder(), seniorPath, QByteArray(snapTap));
    // codes takes in every button, so that an index in it is also the position in the key table;
    // distinct only serves to choose three different keys.
    QList<int> codes;
    QList<int> distinct;
    for (const keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
        const int code = key->getKeyCode();
        codes.append(code);
        if (code > 0 && code < 255 && !distinct.contains(code))
            distinct.append(code);
    }
    QVERIFY(distinct.size() > 30);
    const int bound[] = {distinct[20], distinct[21], distinct[22]};
    for (int i = 0; i < 3; ++i)
        store.setKey(onboardReports::DefaultLayerCode, bound[i], 40, QByteArray::number(i + 1), "1", "1");
    QVERIFY(store.ok());

    // The spy has to exist before the thread starts, or a quick result would be missed.
    QSignalSpy result(m_page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
    m_page->startDownloadThread(0);
    QVERIFY(result.wait(30000));
    QCOMPARE(result.first().first().toInt(), 1);
    // The slot clearing follows the result; the run is over when all forty advanced-key reports arrived.
    QVERIFY(tovrel::test::waitUntil([keyboard] {
        int advanced = 0;
        for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard))
            advanced += static_cast<uint8_t>(report[1]) == 0x2a ? 1 : 0;
        return advanced >= 40;
    }, 10000));

    const QJsonObject state = keyboard->dumpState();
    QCOMPARE(state.value(QStringLiteral("protocolErrors")).toInt(), 0);
    const QByteArray table = QByteArray::fromHex(state.value(QStringLiteral("keyTableDefault")).toString().toLatin1());
    const QJsonArray advancedSlots = state.value(QStringLiteral("advancedSlots")).toArray();
    // A slot holds 50 bytes, and what follows the bytes given below must be zero. In the DKS
    // string 161e1e16 is 22, 30, 30, 22 in tenths of a millimetre, e0, e2 and 04 are the picked
    // codes 224, 226 and 4, and 29 is 41. In the MT string e1 is 225, 2c is 44, and 1e is 30, that
    // is 300 ms / 10.
    const auto padded = [](const char *hex) {
        QByteArray bytes = QByteArray::fromHex(hex);
        bytes.append(QByteArray(50 - bytes.size(), '\0'));
        return bytes;
    };
    // Type, then by type: DKS points, then each key entry with its four actions; MT hold key, click key and
    // hold time / 10; TGL its key.
    const QByteArray expected[] = {
        padded("01" "161e1e16" "13e0e204" "01000000" "00290000" "00010000"),
        padded("02" "00e10000" "002c0000" "1e"),
        padded("03" "13e10500"),
    };
    // The table has four bytes for each position, and for these keys the second is the slot. Which
    // key gets which slot is left open, but the slots must differ and lie below 3, and the
    // contents must be those of the key that points there.
    QSet<int> used;
    for (int i = 0; i < 3; ++i) {
        const int position = codes.indexOf(bound[i]);
        const QByteArray entry = table.mid(4 * position, 4);
        QCOMPARE(static_cast<uint8_t>(entry[0]), uint8_t(0x17));
        const int slot = static_cast<uint8_t>(entry[1]);
        QVERIFY(slot < 3 && !used.contains(slot));
        used.insert(slot);
        QCOMPARE(QByteArray::fromHex(advancedSlots[slot].toString().toLatin1()).toHex(), expected[i].toHex());
    }
    for (int slot = 3; slot < 40; ++slot)
        QCOMPARE(QByteArray::fromHex(advancedSlots[slot].toString().toLatin1()), QByteArray(50, '\0'));
    QCOMPARE(keyboard->protocolErrors(), 0);
}

// Pictures of the editor with each kind of key over the device page, at two screen sizes, for a person to
// look at (TOVREL_SHOTS_DIR).
void TestSeniorKeysDownload::saveScreenshots()
{
    // Without the variable an ordinary run writes no pictures. The folder has to exist already,
    // since saving an image does not create it.
    const QString folder = qEnvironmentVariable("TOVREL_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    const char *kinds[] = {"dks", "mt", "tgl"};
    for (int id = 1; id <= 3; ++id) {
        emit m_editor->rows().value(id)->sigSeniorKeyEventItemClick(id);
        QCoreApplication::processEvents();
        const QImage editor = m_editor->grab().toImage();
        for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
            m_page->resize(size);
            m_page->show();
            QCoreApplication::processEvents();
            QImage screen = m_page->grab().toImage();
            QPainter painter(&screen);
            painter.fillRect(screen.rect(), QColor(10, 10, 10, 100));
            painter.drawImage((screen.width() - editor.width()) / 2, (screen.height() - editor.height()) / 2, editor);
            // The painter has to let go of the image before it is saved.
            painter.end();
            screen.save(QStringLiteral("%1/seniorkeys-%2-%3x%4.png")
                            .arg(folder, QLatin1String(kinds[id - 1]))
                            .arg(size.width())
                            .arg(size.height()));
        }
    }
    m_editor->grab().save(folder + QStringLiteral("/seniorkeys-editor.png"));
}

TOVREL_TEST_MAIN(TestSeniorKeysDownload)
#include "tst_seniorkeysdownload.moc"
