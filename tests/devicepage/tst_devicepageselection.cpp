/*
 * Drives the device page against a virtual keyboard process: page slots are called or signals
 * emitted, and the effect is read back from the key picture, from the XML files, or from the state
 * and reports the keyboard process kept. A test opens the keyboard under a name of its own, brings
 * the page to the tab it needs, acts and compares. Effects inside the page are compared at once,
 * while those that must reach the keyboard are waited for with a time limit. A modal box is
 * answered by a timer object, which must exist before the slot that opens the box is invoked.
 */
#include "devicepagefixture.h"
#include "relaysupport.h"
#include "testmain.h"
#include "wait.h"

#include "testenvironment.h"
#include "tovrelxml.h"
#include "ui/keyboard/dragshowarea.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"
#include "ui/widgets/textmovewidget.h"

#include <QAbstractButton>
#include <QFile>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTest>
#include <list>

using tovrel::test::VirtualKeyboardProcess;
using namespace relaytest;

// The macro has to stand at global scope, so it comes before the unnamed namespace; initTestCase
// adds the run-time name.
Q_DECLARE_METATYPE(colorInfoData)

namespace {
// Fields that are not parameters stay zero through the empty braces, and the colour defaults to
// black, so effect(10) carries nothing but the type.
colorInfoData effect(int ledType, int r = 0, int g = 0, int b = 0)
{
    colorInfoData c{};
    c.ledType = ledType;
    c.colorR1 = r;
    c.colorG1 = g;
    c.colorB1 = b;
    return c;
}

// Answers the next modal message box with the button of that text; returns the box's text afterwards.
class BoxAnswer : public QObject
{
public:
    // Polling starts here, every 10 ms, so the object must be made before the box opens. It needs
    // a running event loop, either the box's own or that of a waiting QTRY macro.
    explicit BoxAnswer(const QString &button)
        : m_button(button)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            // Null while no modal widget is up, and also when the active one is not a message box;
            // the next tick then looks again.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Copied before the click, because the box may be gone afterwards. If no button has
            // the wanted text, the box stays open and polling goes on.
            m_text = box->text();
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == m_button) {
                    // Stopped before the click: whatever the click sets off may run an event loop
                    // and open another box, which this object must not answer too. The flag
                    // follows the click, so answered() turns true after the handlers called
                    // directly by it have run.
                    m_poll.stop();
                    b->click();
                    m_answered = true;
                }
            }
        });
        m_poll.start(10);
    }
    QString text() const { return m_text; }
    // The box opens and is answered while the test goes on: what the answer does is done once this holds.
    bool answered() const { return m_answered; }

private:
    bool m_answered = false;
    QString m_button;
    QString m_text;
    QTimer m_poll;
};

// Reads the scheme from the profile file and not from the page, so a test sees what was really
// stored. Profile "1" is the one looked at.
QList<customLightItemData> storedScheme(const char *scheme)
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getXmlProfilePath(path);
    std::list<customLightItemData> items;
    CTovrelXML_ProFileCustomLightInfoSelectAll(path, "1", scheme, &items);
    return QList<customLightItemData>(items.begin(), items.end());
}

// The fields are fixed character arrays; qstrncpy cuts a long text and still terminates it. Delay,
// type and key name are the same for any event, so tests tell events apart by key code and
// direction: keyEvent(1, 4, "up") has mark "1", code "4" and "up".
keyOrMouseEventItem keyEvent(int mark, int code, const char *upOrDown)
{
    keyOrMouseEventItem event{};
    qstrncpy(event.mark, QByteArray::number(mark).constData(), sizeof event.mark);
    qstrncpy(event.delay, "10", sizeof event.delay);
    qstrncpy(event.type, "key", sizeof event.type);
    qstrncpy(event.keyCode, QByteArray::number(code).constData(), sizeof event.keyCode);
    qstrncpy(event.codeName, "A", sizeof event.codeName);
    qstrncpy(event.operateExplain, upOrDown, sizeof event.operateExplain);
    return event;
}

QColor storedColourOf(const QList<customLightItemData> &items, int keyCode)
{
    for (const customLightItemData &item : items) {
        if (QByteArray(item.keyCode).toInt() == keyCode)
            return QColor(item.colorR, item.colorG, item.colorB);
    }
    // An invalid colour differs from black, so a key that is not stored cannot pass for one stored
    // as black.
    return {};
}
} // namespace

// Selection on the keyboard picture, the lighting relay and the device-option dialogs of the device page.
class TestDevicePageSelection : public RelayTest
{
    Q_OBJECT
private:
    int selectedCount() const { return pictureOf(m_page)->getSelectedKeys().size(); }

    // Calls the page's slot directly, without mouse events and past the band widget, so the counts
    // show the page's own checks. A failing QVERIFY here leaves just this helper; the calling test
    // is marked failed but runs on.
    void drag(const QPoint &from, const QPoint &to)
    {
        QVERIFY(invoke(m_page, "onDragArea_SelectKeys", Q_ARG(int, from.x()), Q_ARG(int, from.y()), Q_ARG(int, to.x()),
                       Q_ARG(int, to.y())));
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<colorInfoData>("colorInfoData");
    }

    // The steps build on each other: the page opens on key assignment, then goes to index 4, where
    // dragging selects, then to lighting at index 1, where the effect decides.
    void dragsSelectByShapeAndOnlyWhereSelectionBelongs()
    {
        QVERIFY(openKeyboard(QStringLiteral("Drag"), 0));
        const QPoint esc = cornerOf(m_page, kEsc);
        const QPoint f2 = cornerOf(m_page, kF2);
        // The two corners lie in one row, so these 5 pixels give the dragged rectangle its height.
        // Without them the drag would be the flat case that clears the selection.
        const QPoint down(0, 5);
        // The key-assignment page has no rubber band.
        drag(esc, f2 + down);
        QCOMPARE(selectedCount(), 0);

        QVERIFY(invoke(m_page, "onCurIndexChangedMainPage", Q_ARG(int, 4)));
        struct
        {
            QPoint from, to;
            int selected;
        } drags[] = {
            {esc, f2 + down, 3},        // both grow
            {f2 + down, esc, 3},        // both shrink
            {esc + down, f2, 3},        // x grows, y shrinks
            {f2, esc + down, 3},        // x shrinks, y grows
            {esc, f2, 0},               // one row: start and end share y, which clears
            {esc, esc + down, 0},       // start and end share x
        };
        for (const auto &d : drags) {
            // Puts three keys into the selection first, so an expected 0 proves that the drag
            // cleared it and was not simply ignored.
            drag(esc, f2 + down); // something selected before each drag
            drag(d.from, d.to);
            QCOMPARE(selectedCount(), d.selected);
        }
        // A click (start = end) leaves the selection alone.
        drag(esc, f2 + down);
        drag(esc, esc);
        QCOMPARE(selectedCount(), 3);

        // On the lighting page only the custom effect selects keys.
        QVERIFY(invoke(m_page, "onCurIndexChangedMainPage", Q_ARG(int, 1)));
        // The count after the page change is not fixed by this test. It must merely stay the same,
        // and differ from 3, since otherwise a drag that did select Esc to F2 would look like one
        // that was ignored.
        const int before = selectedCount();
        drag(esc, f2 + down);
        QCOMPARE(selectedCount(), before);
        QVERIFY(before != 3);
        QVERIFY(invoke(m_page, "onSelectCurrentLightTypeIndex_KB", Q_ARG(int, 10), Q_ARG(colorInfoData, effect(10))));
        // Checked on its own because drag() goes round the band widget and would not notice that
        // it is disabled.
        QVERIFY(m_page->findChild<dragShowArea *>()->isDragEnabled());
        drag(esc, f2 + down);
        QCOMPARE(selectedCount(), 3);
        // Leaving the custom effect clears the selection and the rubber band.
        QVERIFY(invoke(m_page, "onSelectCurrentLightTypeIndex_KB", Q_ARG(int, 2), Q_ARG(colorInfoData, effect(2))));
        QCOMPARE(selectedCount(), 0);
        QVERIFY(!m_page->findChild<dragShowArea *>()->isDragEnabled());
        drag(esc, f2 + down);
        QCOMPARE(selectedCount(), 0);
    }

    // The tip needs two things at once: a selection with more than one switch type, and function 0
    // of the trigger page. The test takes away one at a time and expects the tip to be hidden.
    void mixedSwitchTypesAreNamedOnTheTravelTabOnly()
    {
        QVERIFY(openKeyboard(QStringLiteral("Mixed"), 0));
        QCOMPARE(DDataManager::instance()->isSupportAxialType(), 1);
        QVERIFY(invoke(m_page, "onCurIndexChangedMainPage", Q_ARG(int, 4)));
        auto *tip = m_page->findChild<TextMoveWidget *>(QStringLiteral("widget_MoveTip"));
        QVERIFY(tip);
        selectKeys(m_page, kEsc, kEsc);
        DDataManager::instance()->emitMagneticSwitchKeysAxialType(3, 0);
        // The keyboard's own table is the proof that the change arrived; it holds one byte per
        // cell, hence the char.
        QTRY_COMPARE_WITH_TIMEOUT(stateBytes(m_keyboard, "switchTypes").at(cellOf(kEsc)), char(3), 5000);
        // F1 must still have another type, or the selection from Esc to F2 would not be mixed and
        // the checks below would mean nothing.
        QVERIFY(keyOf(kF1)->getAxialType() != 3);
        QVERIFY(tip->isHidden());
        selectKeys(m_page, kEsc, kF2);
        QVERIFY(!tip->isHidden());
        QVERIFY(invoke(m_page, "onTriggerSettingPage_CurrFunction", Q_ARG(int, 1)));
        QVERIFY(tip->isHidden());
        QVERIFY(invoke(m_page, "onTriggerSettingPage_CurrFunction", Q_ARG(int, 0)));
        // Back on function 0, the selection leaves out Esc, the key whose type was changed, so it
        // is the selection that keeps the tip hidden and not the tab.
        selectKeys(m_page, kF1, kF2);
        QVERIFY(tip->isHidden());
    }

    void customSchemesArePaintedAndStored()
    {
        QVERIFY(openKeyboard(QStringLiteral("Custom"), 0));
        QVERIFY(invoke(m_page, "onCurIndexChangedMainPage", Q_ARG(int, 1)));
        // Choosing the custom effect selects the scheme in use in slot 0, the first default scheme, which
        // paints the letter block blue; everything else is black.
        m_page->lightsConfigPage()->onCurIndexChanged_KB_LightMode(17);
        QCOMPARE(m_page->lightsConfigPage()->getSelectedCustomLightIndex(), 0);
        QCOMPARE(keyOf(kQ)->getCustomLightColor(), QColor(0, 0, 255));
        QCOMPARE(keyOf(kEsc)->getCustomLightColor(), QColor(0, 0, 0));
        // Counted from the file before anything is painted, as the base for the comparison below;
        // the lower bound catches a scheme that was hardly filled.
        const int blueKeys = storedScheme("0").size();
        QVERIFY(blueKeys > 20);

        selectKeys(m_page, kEsc, kEsc);
        // Paints the selected key red. No save is called here, so the slot itself has to write the
        // scheme to the file.
        QVERIFY(invoke(m_page, "onLightConfigHaveChanged_Custom", Q_ARG(int, 0),
                       Q_ARG(colorInfoData, effect(10, 255, 0, 0))));
        QCOMPARE(keyOf(kEsc)->getCustomLightColor(), QColor(255, 0, 0));
        const QList<customLightItemData> stored = storedScheme("0");
        // Black keys are not stored, so Esc turning from black to red adds exactly one item, and
        // the blue ones stay as they were.
        QCOMPARE(stored.size(), blueKeys + 1);
        QCOMPARE(storedColourOf(stored, kEsc), QColor(255, 0, 0));
        QCOMPARE(storedColourOf(stored, kQ), QColor(0, 0, 255));

        // A scheme with no key lit stores as empty.
        QVERIFY(invoke(m_page, "onCustomLightItemHaveChanged", Q_ARG(int, -1), Q_ARG(QString, "3"),
                       Q_ARG(QString, "Custom 3")));
        QCOMPARE(keyOf(kQ)->getCustomLightColor(), QColor(0, 0, 0));
        // The picture is all black now, and saving it under slot 0 must empty that scheme while
        // scheme "1" keeps its items.
        m_page->saveCustomLightColours(0);
        QVERIFY(storedScheme("0").isEmpty());
        QVERIFY(!storedScheme("1").isEmpty());
    }

    void deviceOptionDialogsDecideWhatIsSent()
    {
        QVERIFY(openKeyboard(QStringLiteral("Options"), 0));
        // Game-pad mode answered "No": nothing goes to the keyboard.
        const int deviceReports = countReceived(m_keyboard, 0x13);
        {
            // The inner block ends this object, and with it the polling, before the next box is
            // due.
            BoxAnswer no(QStringLiteral("No"));
            QVERIFY(invoke(m_page, "onSetCurrentGamePadModeIndex", Q_ARG(int, 1)));
            QTRY_VERIFY_WITH_TIMEOUT(no.answered(), 5000);
            QCOMPARE(no.text(), QStringLiteral("Note that the device will restart!"));
        }
        // This report is sent after the refused one would have been. Once its effect shows on the
        // keyboard, a count raised by exactly one proves that the "No" sent nothing.
        QVERIFY(invoke(m_page, "onLockWinKeyAbout", Q_ARG(int, 1), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 1)));
        // The arguments 1, 0, 0, 1 come back as 1, 0, 1, 0: the keyboard's list does not follow
        // the order of the arguments.
        QTRY_COMPARE_WITH_TIMEOUT(m_keyboard->dumpState().value(QStringLiteral("lockOptions")).toArray(),
                                  (QJsonArray{1, 0, 1, 0}), 5000);
        QCOMPARE(countReceived(m_keyboard, 0x13), deviceReports + 1);

        // The report-rate box has one button; the rate is sent after it.
        {
            BoxAnswer yes(QStringLiteral("Yes"));
            QVERIFY(invoke(m_page, "onKeyRateOfReturnCurrentNum", Q_ARG(int, 2)));
            QTRY_VERIFY_WITH_TIMEOUT(yes.answered(), 5000);
            QCOMPARE(yes.text(), QStringLiteral("Note that the device will restart!"));
        }
        // Notice and stored rate are compared without waiting, so both must be set by the time the
        // click has returned. The keyboard's own value follows later.
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Operate successful"));
        QCOMPARE(DDataManager::instance()->getKeyRateOfReturnNum(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(m_keyboard->dumpState().value(QStringLiteral("reportRate")).toInt(), 2, 5000);
    }

    // Macro "3" is bound to a key of the profile and "5" is not. Both signals are followed
    // directly by a look at the file, so the page must do the copying before the emit returns.
    void aChangedMacroIsCopiedAgainIntoTheProfileThatUsesIt()
    {
        QVERIFY(openKeyboard(QStringLiteral("Macro"), 0));
        DDataManager *hub = DDataManager::instance();
        const QByteArray macros = QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("macros")) +
                                                    QStringLiteral("/appMacro.xml"));
        QVERIFY(CTovrelXML_CreateXMLFile(macros.constData()));
        QVERIFY(CTovrelXML_CreateMacroXmlParentNode(macros.constData(), "3", "Three"));
        QVERIFY(CTovrelXML_CreateMacroXmlParentNode(macros.constData(), "5", "Five"));
        QVERIFY(CTovrelXML_AddKeyOrMouseEventItem(macros.constData(), {keyEvent(1, 4, "down"), keyEvent(1, 4, "up")}, "3"));
        QVERIFY(CTovrelXML_AddKeyOrMouseEventItem(macros.constData(), {keyEvent(1, 5, "down")}, "5"));
        // Has to come before the signals, so that the page takes the macros from the scratch file.
        hub->setMacroXmlPath(macros.constData());
        char profile[DDataManager::pathBufferSize] = {};
        hub->getXmlProfilePath(profile);
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(profile, "1", "20", "Q", "1", "0", "0", "3"));
        // The profile's old copy differs on purpose from the macro file: one event with code 9
        // against two with code 4. A refresh therefore cannot go unnoticed.
        QVERIFY(CTovrelXML_AddProFileBindMacroItem(profile, "1", {keyEvent(1, 9, "down")}, "3", "Macro3"));

        // A macro no key of the profile uses leaves the profile file as it is.
        QFile file(QFile::decodeName(profile));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        emit m_page->sigMacroListHaveChangedSendToDevice(QStringLiteral("5"), QStringLiteral("Five"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();

        emit m_page->sigMacroListHaveChangedSendToDevice(QStringLiteral("3"), QStringLiteral("Three"));
        std::list<keyOrMouseEventItem> copy;
        QVERIFY(CTovrelXML_ProFileMacroWithKeyInfoSelectAll(profile, "1", "3", "", &copy));
        // Two events and not three: the old copy was replaced, not added to. Code 4 in front and
        // "up" at the end show that the order was kept.
        QCOMPARE(int(copy.size()), 2);
        QCOMPARE(QByteArray(copy.front().keyCode), QByteArray("4"));
        QCOMPARE(QByteArray(copy.back().operateExplain), QByteArray("up"));
    }
};

TOVREL_TEST_MAIN(TestDevicePageSelection)
#include "tst_devicepageselection.moc"
