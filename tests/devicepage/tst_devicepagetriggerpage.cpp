/*
 * Operates the trigger page's own widgets with clicks, slider moves and typed text, then checks
 * what the virtual keyboard received and now holds. openTriggerPage() comes first in a test: it
 * opens the keyboard, chooses the trigger tab and sets m_trigger, from which the other helpers
 * look up widgets by object name. Expected reports are built as full 64-byte arrays and compared
 * with the last one of the same selector, so a stray byte fails as well. Most tests end by
 * requiring that the keyboard counted no protocol errors.
 */
#include "devicepagefixture.h"
#include "relaysupport.h"
#include "testmain.h"
#include "wait.h"

#include "ui/keyboard/dragshowarea.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"
#include "ui/mainwidget/devicePage/triggerSetting/mylineedit.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/myslider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using tovrel::test::VirtualKeyboardProcess;
using namespace relaytest;

namespace {
// Searches the whole tree below the parent by Qt object name and gives null when name or type does
// not match. Renaming a widget in the form therefore breaks these tests although they still
// compile.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// setSliderDown() makes Qt emit sliderPressed and sliderReleased around the change. A page that
// sends on release thus reacts as it does to the mouse, which setValue() alone would not bring
// about.
void drag(MySlider *slider, int value)
{
    slider->setSliderDown(true);
    slider->setValue(value);
    slider->setSliderDown(false);
}

// The last trigger report (0x29) with `selector` the keyboard received, empty when there is none.
QByteArray lastTrigger(VirtualKeyboardProcess *keyboard, int selector)
{
    QByteArray last;
    for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard)) {
        if (uchar(report.at(1)) == 0x29 && uchar(report.at(6)) == selector)
            last = report;
    }
    return last;
}

// The expected 0x29 report: selector, key bitmap of `keys`, then the four values low bytes, high bytes.
QByteArray triggerReport(int selector, const QList<int> &keyCodes, const QList<int> &values)
{
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x29;
    report[5] = 0x18;
    report[6] = char(selector);
    for (int code : keyCodes) {
        const keyboardButCustom *key = keyOf(code);
        // The bit is added with OR, because keys with the same Y share a byte and a plain
        // assignment would keep only the last of them.
        report[7 + key->getKeyPointY()] = char(report.at(7 + key->getKeyPointY()) | (1 << key->getKeyPointX()));
    }
    // Takes at most four values, since the high bytes begin at 33, right after the four low ones.
    // 260 is 0x0104, so as the first value it puts 04 in byte 29 and 01 in byte 33.
    for (int i = 0; i < values.size(); ++i) {
        report[29 + i] = char(values.at(i) & 0xFF);
        report[33 + i] = char((values.at(i) >> 8) & 0xFF);
    }
    return report;
}

// Answers the next modal message box with the button of that text, or closes it with Escape when the text
// is empty; keeps the captions of the box's buttons.
class BoxAnswer : public QObject
{
public:
    explicit BoxAnswer(const QString &button)
    {
        // Polling from the event loop works whether the click that opens the box blocks in a
        // nested loop or returns at once. As long as no message box is active, or none of its
        // buttons has the wanted text, the timer simply tries again.
        connect(&m_poll, &QTimer::timeout, this, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Cleared on each round, because a box without the wanted button is looked at
            // repeatedly and its captions would pile up.
            m_captions.clear();
            for (QAbstractButton *b : box->buttons())
                m_captions << b->text();
            if (button.isEmpty()) {
                // Stopped before the key press, since handling it may run further events and a
                // second timeout could then answer the same box again. The click below follows the
                // same order.
                m_poll.stop();
                QTest::keyClick(box, Qt::Key_Escape);
                m_answered = true;
                return;
            }
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == button) {
                    m_poll.stop();
                    b->click();
                    m_answered = true;
                }
            }
        });
        m_poll.start(10);
    }
    QStringList captions() const { return m_captions; }
    // The box opens and is answered while the test goes on: what the answer does is done once this holds.
    bool answered() const { return m_answered; }

private:
    bool m_answered = false;
    QTimer m_poll;
    QStringList m_captions;
};
} // namespace

// The trigger page inside the device page against a virtual magnetic keyboard: what the user does on the
// page ends in the keyboard's trigger reports.
class TestDevicePageTriggerPage : public RelayTest
{
    Q_OBJECT
private:
    // Found anew by openTriggerPage() for each test. It belongs to the page's widget tree, so it
    // must not be used once that page is gone.
    DTriggerSettingPage *m_trigger = nullptr;

    // The keyboard open on the key-assignment page, then its trigger tab chosen as the user does.
    bool openTriggerPage(const QString &tag)
    {
        if (!openKeyboard(tag, 0))
            return false;
        auto *tab = child<CustomButton>(m_page, "toolButton_TriggerSetting");
        if (!tab || !tab->isEnabled())
            return false;
        tab->click();
        m_trigger = m_page->findChild<DTriggerSettingPage *>();
        // isVisibleTo() asks whether the trigger page would show within the device page, so the
        // answer does not depend on the window itself being on screen.
        if (!m_trigger || !m_trigger->isVisibleTo(m_page) || m_trigger->currentFunction() != 0)
            return false;
        // The main window themes the page once it is built; the entries take the theme a moment later.
        m_page->applyTheme();
        auto *entry = child<QWidget>(m_trigger, "widget_TriggerTravel")->findChild<MyLineEdit *>();
        return tovrel::test::waitUntil([entry] { return !entry->styleSheet().isEmpty(); }, 5000);
    }

    void chooseTab(const char *name)
    {
        child<CustomButton>(m_trigger, name)->click();
    }

    void clickKey(int keyCode)
    {
        // The qualification is needed: inside the class the plain name finds this one-argument
        // member and hides the function in relaytest.
        relaytest::clickKey(m_page, keyCode);
    }
    void pointerLeavesPicture()
    {
        // A click can leave the key under the pointer hovered, and framedKeys() counts hovered
        // keys. The leave event ends the hover, so that only selected keys remain framed.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_page->findChild<dragShowArea *>(), &leave);
    }
    static QList<int> framedKeys()
    {
        QList<int> framed;
        for (const keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
            // Entries with key code 0 are skipped. A key counts as framed when it is selected or
            // hovered.
            if (key->getKeyCode() != 0 && (key->isDragSelected() || key->isHovered()))
                framed << key->getKeyCode();
        }
        return framed;
    }

private slots:
    void travelAndQuickTriggerReachTheKeyboard()
    {
        QVERIFY(openTriggerPage(QStringLiteral("TravelPage")));
        saveScreenshots(m_page, "trigger-travel");
        MySlider *travel = child<MySlider>(m_trigger, "horizontalSlider_TriggerTravel");
        QCOMPARE(travel->maximum(), 400); // the keyboard's limits
        QCOMPARE(travel->minimum(), 10);

        // Nothing selected: the user is told, nothing is sent.
        drag(travel, 150);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Please select one Key first"));
        QVERIFY(lastTrigger(m_keyboard, 0).isEmpty());

        selectKeys(m_page, kEsc, kF2);
        drag(travel, 150);
        // On plain travel the one slider sets both the left and the right strength, hence 150
        // twice. The two quick-trigger values are sent along unchanged at 5.
        QTRY_COMPARE_WITH_TIMEOUT(lastTrigger(m_keyboard, 0), triggerReport(0, {kEsc, kF1, kF2}, {150, 150, 5, 5}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(m_keyboard, cellOf(kF1)), (QList<int>{0, 150, 150, 5, 5}), 5000);

        // Quick trigger changes the selector from 0 to 12. Its single slider again fills two
        // values, this time the last pair, while the travel of 150 is kept.
        child<QCheckBox>(m_trigger, "checkBox_QuickTrigger")->click();
        saveScreenshots(m_page, "trigger-quick");
        drag(child<MySlider>(m_trigger, "horizontalSlider_PressReleaseJourney"), 30);
        QTRY_COMPARE_WITH_TIMEOUT(lastTrigger(m_keyboard, 12), triggerReport(12, {kEsc, kF1, kF2}, {150, 150, 30, 30}), 5000);

        // Secondary sensitivity splits press and release and changes the selector to 13. The press
        // value is then 5, not the 30 of the shared slider, because the split controls have values
        // of their own.
        child<QCheckBox>(m_trigger, "checkBox_SecondarySensitivity")->click();
        auto *release = child<QWidget>(m_trigger, "widget_ReleaseJourney")->findChild<DTriggerSettingCustomControl *>();
        auto *field = release->findChild<MyLineEdit *>();
        // Emptied first so that the typed text replaces the old number. The field shows hundredths
        // as decimals, so 0.12 is sent as 12. Reports caused by half-typed text do no harm, as the
        // wait looks at the last one.
        field->clear();
        QTest::keyClicks(field, QStringLiteral("0.12"));
        QTRY_COMPARE_WITH_TIMEOUT(lastTrigger(m_keyboard, 13), triggerReport(13, {kEsc, kF1, kF2}, {150, 150, 5, 12}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(m_keyboard, cellOf(kEsc)), (QList<int>{13, 150, 150, 5, 12}), 5000);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    void aClickedKeyShowsTheKeyboardsValues()
    {
        QVERIFY(openTriggerPage(QStringLiteral("ReadBack")));
        selectKeys(m_page, kQ, kQ);
        child<QCheckBox>(m_trigger, "checkBox_QuickTrigger")->click();
        child<QCheckBox>(m_trigger, "checkBox_SecondarySensitivity")->click();
        // Q gets values that differ from the usual ones in travel and press, 260 and 9, so the
        // page can show them later only if they really belong to Q.
        drag(child<MySlider>(m_trigger, "horizontalSlider_TriggerTravel"), 260);
        drag(child<MySlider>(m_trigger, "horizontalSlider_PressJourney"), 9);
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(m_keyboard, cellOf(kQ)), (QList<int>{13, 260, 260, 9, 5}), 5000);

        // Back on plain travel for another key, then a click on Q reads Q's values from the keyboard.
        selectKeys(m_page, kW, kW);
        // Unchecks quick trigger while W is selected. The page now shows plain travel, so the box
        // can only become checked again through the click on Q.
        child<QCheckBox>(m_trigger, "checkBox_QuickTrigger")->click();
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(m_keyboard, cellOf(kW)).value(0), 0, 5000);
        const keyboardButCustom *q = keyOf(kQ);
        QVERIFY(invoke(m_page, "onTheDragAreaHaveChanged", Q_ARG(int, 1), Q_ARG(int, 1), Q_ARG(int, q->getKeyPointX()),
                       Q_ARG(int, q->getKeyPointY())));
        QTRY_VERIFY_WITH_TIMEOUT(child<QCheckBox>(m_trigger, "checkBox_QuickTrigger")->isChecked(), 5000);
        // A query has selector 5 and names a single key by its X and Y in bytes 7 and 8, where a
        // trigger report carries its key bitmap.
        QByteArray query(64, '\0');
        query[0] = 0x01;
        query[1] = 0x29;
        query[5] = 0x18;
        query[6] = 0x05;
        query[7] = char(q->getKeyPointX());
        query[8] = char(q->getKeyPointY());
        // The page shows what it knows of Q at once; the keyboard is asked too.
        QTRY_COMPARE_WITH_TIMEOUT(lastTrigger(m_keyboard, 5), query, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(child<MySlider>(m_trigger, "horizontalSlider_TriggerTravel")->value(), 260, 5000);
        QVERIFY(child<QCheckBox>(m_trigger, "checkBox_SecondarySensitivity")->isChecked());
        QCOMPARE(child<MySlider>(m_trigger, "horizontalSlider_PressJourney")->value(), 9);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    void calibrationRunsFromThePage()
    {
        QVERIFY(openTriggerPage(QStringLiteral("CalibrationPage")));
        chooseTab("toolButton_Calibration");
        saveScreenshots(m_page, "trigger-calibration");
        auto *stack = child<QStackedWidget>(m_trigger, "stackedWidget_Calibration");
        // The page shows one of two calibration modes, and the test follows the one it finds. With
        // page_ModeNew start and stop have selectors of their own, 0x0F and 0x10; otherwise both
        // use 0x08.
        const bool anyKeys = stack->currentWidget()->objectName() == QLatin1String("page_ModeNew");
        auto *run = child<QPushButton>(m_trigger, anyKeys ? "pushButton_KeyCalibration_AnyKeys"
                                                          : "pushButton_KeyCalibration_AllKeys");
        const int start = anyKeys ? 0x0F : 0x08;
        const int stop = anyKeys ? 0x10 : 0x08;
        run->click();
        QCOMPARE(run->text(), QStringLiteral("Stop calibration"));
        QTRY_VERIFY_WITH_TIMEOUT(!lastTrigger(m_keyboard, start).isEmpty(), 5000);
        // The page cannot be left while the run goes on.
        child<CustomButton>(m_page, "toolButton_CustomKey")->click();
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Key calibration in progress, please wait a moment"));
        run->click();
        // When start and stop share selector 0x08, the report of the start would already satisfy
        // the first condition. Byte 7 equal to 1 tells the stop apart from it.
        QTRY_VERIFY_WITH_TIMEOUT(!lastTrigger(m_keyboard, stop).isEmpty() &&
                                     (anyKeys || uchar(lastTrigger(m_keyboard, stop).at(7)) == 1),
                                 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!DDataManager::instance()->isCalibrationMode(), 5000);
        QCOMPARE(run->text(), QStringLiteral("Start calibration"));

        // A run the keyboard never answers can be left: the run ends and the button offers a new start.
        QVERIFY(m_keyboard->dropAnswers(1000));
        run->click();
        // The page gives up by itself after CalibrationAnswerMs; the extra three seconds are slack
        // for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(run->text(), QStringLiteral("Start calibration"), DDevicePage::CalibrationAnswerMs + 3000);
        QVERIFY(!DDataManager::instance()->isCalibrationMode());
        QVERIFY(m_keyboard->dropAnswers(0));
        // Starts and stops without a wait in between. The run must still end, and leaving for the
        // key-assignment page, refused earlier, must then work.
        run->click();
        run->click();
        QTRY_VERIFY_WITH_TIMEOUT(!DDataManager::instance()->isCalibrationMode(), 5000);
        child<CustomButton>(m_page, "toolButton_CustomKey")->click();
        QVERIFY(!m_trigger->isVisibleTo(m_page));
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    void reportRateWarnsAndIsSentHoweverTheBoxCloses()
    {
        QVERIFY(openTriggerPage(QStringLiteral("RatePage")));
        chooseTab("toolButton_Rate");
        saveScreenshots(m_page, "trigger-rate");
        const int rate = DDataManager::instance()->getKeyRateOfReturnNum();
        // The rate must differ from the present one for the change to be visible: a rate of 4
        // leads to 2, any other to 4.
        const int chosen = rate == 4 ? 2 : 4;
        // The warning has one button; closing the box with Escape still sends the rate (the keyboard then
        // restarts).
        {
            // Created before the click, so that it is already polling when the warning opens. The
            // empty text selects the Escape path, and the inner scope ends the polling with the
            // object.
            BoxAnswer close{QString()};
            child<QRadioButton>(m_trigger, chosen == 4 ? "radioButton_4K" : "radioButton_2K")->click();
            QTRY_VERIFY_WITH_TIMEOUT(close.answered(), 5000);
            QCOMPARE(close.captions(), QStringList{QStringLiteral("Yes")});
        }
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Operate successful"));
        QCOMPARE(DDataManager::instance()->getKeyRateOfReturnNum(), chosen);
        // The report has selector 9, a 1 in byte 7 and the rate itself in byte 8; the rest of the
        // 64 bytes must be zero.
        QByteArray expected(64, '\0');
        expected[0] = 0x01;
        expected[1] = 0x29;
        expected[5] = 0x18;
        expected[6] = 0x09;
        expected[7] = 0x01;
        expected[8] = char(chosen);
        QTRY_COMPARE_WITH_TIMEOUT(lastTrigger(m_keyboard, 9), expected, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_keyboard->dumpState().value(QStringLiteral("reportRate")).toInt(), chosen, 5000);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    // What the picture frames is what the dead-zone "+" acts on, whichever tab the key was clicked on.
    void theDeadZoneStepActsOnTheFramedKeys_data()
    {
        // The framed column lists the keys expected to be framed once the dead-zone tab is open.
        // It also decides which outcome the step must have: an empty list means the notice and no
        // report.
        QTest::addColumn<QString>("clickedOn");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QList<int>>("framed");
        // A tab change clears the selection, and with it every frame.
        QTest::newRow("clicked on the travel tab") << "toolButton_Travel" << 1 << QList<int>{};
        QTest::newRow("clicked on the dead-zone tab") << "toolButton_DeadZone" << 1 << QList<int>{kEsc};
        QTest::newRow("clicked twice on the travel tab") << "toolButton_Travel" << 2 << QList<int>{};
    }
    void theDeadZoneStepActsOnTheFramedKeys()
    {
        QFETCH(QString, clickedOn);
        QFETCH(int, clicks);
        QFETCH(QList<int>, framed);
        QVERIFY(openTriggerPage(QStringLiteral("FramedZones")));
        const QByteArray before = stateBytes(m_keyboard, "deadZones").mid(2 * cellOf(kEsc), 2);
        QCOMPARE(before.size(), 2);
        chooseTab(clickedOn.toLatin1().constData());
        for (int i = 0; i < clicks; ++i)
            clickKey(kEsc);
        pointerLeavesPicture();
        // The tab is not clicked again when it is already open, because the key selected there has
        // to stay framed for the step.
        if (clickedOn != QLatin1String("toolButton_DeadZone"))
            chooseTab("toolButton_DeadZone");
        QCOMPARE(framedKeys(), framed);
        const int sentBefore = countReceived(m_keyboard, 0x92);

        child<QWidget>(m_trigger, "widget_DeadZone_Top")->findChild<QPushButton *>(QStringLiteral("rightBut"))->click();
        if (framed.isEmpty()) {
            QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Please select one Key first"));
            QCOMPARE(countReceived(m_keyboard, 0x92), sentBefore);
        } else {
            QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Operate successful"));
            // One step raises the top zone by one and leaves the bottom alone. 05 05, for example,
            // becomes 06 05.
            QByteArray after = before;
            after[0] = char(before.at(0) + 1);
            QTRY_COMPARE_WITH_TIMEOUT(stateBytes(m_keyboard, "deadZones").mid(2 * cellOf(kEsc), 2), after, 5000);
        }
        // The step itself must not change the frames, whether it was carried out or refused.
        QCOMPARE(framedKeys(), framed);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    void deadZonesAndSwitchTypesOfTheSelectedKeys()
    {
        QVERIFY(openTriggerPage(QStringLiteral("ZonesPage")));
        chooseTab("toolButton_DeadZone");
        saveScreenshots(m_page, "trigger-deadzone");
        selectKeys(m_page, kEsc, kEsc);
        drag(child<MySlider>(m_trigger, "horizontalSlider_DeadZone_Top"), 2);
        // Only the top slider was moved. The second byte shows that the bottom zone kept its 5,
        // although both are stored side by side for the key.
        QTRY_COMPARE_WITH_TIMEOUT(stateBytes(m_keyboard, "deadZones").mid(2 * cellOf(kEsc), 2), QByteArray("\x02\x05", 2),
                                  5000);
        // A click on the key shows its dead zones.
        chooseTab("toolButton_DeadZone");
        const keyboardButCustom *esc = keyOf(kEsc);
        QVERIFY(invoke(m_page, "onTheDragAreaHaveChanged", Q_ARG(int, 1), Q_ARG(int, 1), Q_ARG(int, esc->getKeyPointX()),
                       Q_ARG(int, esc->getKeyPointY())));
        QCOMPARE(child<MySlider>(m_trigger, "horizontalSlider_DeadZone_Top")->value(), 2);

        chooseTab("toolButton_Axial");
        saveScreenshots(m_page, "trigger-axial");
        selectKeys(m_page, kQ, kQ);
        QList<QWidget *> tiles;
        for (QWidget *w : m_trigger->findChildren<QWidget *>(QStringLiteral("DAxialTypeListShowItem")))
            tiles << w;
        // One tile for each type the keyboard offers. Equal numbers let the test pair the last
        // tile with the last id in the list, which relies on both having the same order.
        QCOMPARE(tiles.size(), DDataManager::instance()->getAxialTypeIdList().size());
        QTest::mouseClick(tiles.last(), Qt::LeftButton);
        const int type = DDataManager::instance()->getAxialTypeIdList().last();
        QTRY_COMPARE_WITH_TIMEOUT(int(stateBytes(m_keyboard, "switchTypes").at(cellOf(kQ))), type, 5000);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }
};

// Supplies the program's main function for this class; the generated moc code is included after it
// because the class is defined in this .cpp file.
TOVREL_TEST_MAIN(TestDevicePageTriggerPage)
#include "tst_devicepagetriggerpage.moc"
