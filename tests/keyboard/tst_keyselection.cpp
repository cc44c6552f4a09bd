/*
 * Builds a small key layer from an inline layout and drives it with clicks and with enter and
 * leave events sent by hand, checking which key ends up selected, which signals the hub sends and
 * what the key tip shows. Every test row gets a fresh layer from init(), and key() finds its
 * buttons by code. The hub is one object shared by the whole process, so cleanup() switches
 * calibration mode off again and the theme test loads theme 0 at its end.
 */
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "eventsseen.h"
#include "testmain.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/dcustomeventtipexplain.h"

#include <QLabel>
#include <QSignalSpy>
#include <memory>

namespace {

// One row: A (4), B (5, made not remappable by the test), Fn (-10), a "Win+D" key (300), 252.
const QByteArray layout =
    "{\"Keyboard\":{\"sideLightHave\":0,\"specialEnterKey\":0,\"hidDeviceType\":4},"
    "\"EveryKeyInfo_Row02\":["
    "{\"PosX\":0,\"PosY\":0,\"Width\":30,\"Height\":30,\"Dec\":4,\"Character\":\"A\"},"
    "{\"PosX\":40,\"PosY\":0,\"Width\":30,\"Height\":30,\"Dec\":5,\"Character\":\"B\"},"
    "{\"PosX\":80,\"PosY\":0,\"Width\":30,\"Height\":30,\"Dec\":-10,\"Character\":\"Fn\"},"
    "{\"PosX\":120,\"PosY\":0,\"Width\":30,\"Height\":30,\"Dec\":300,\"Character\":\"Win+D\"},"
    "{\"PosX\":160,\"PosY\":0,\"Width\":30,\"Height\":30,\"Dec\":252,\"Character\":\"X\"},"
    "{\"PosX\":200,\"PosY\":0,\"Width\":30,\"Height\":30,\"Dec\":52,\"Character\":\"\\\"\"}]}";

// Counts over the whole application instead of asking the layer, so a second tip that the layer no
// longer points to would be found too. Each window adds 1 when it is visible and an ArrowWidget,
// otherwise 0.
int shownTips()
{
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        shown += window->isVisible() && qobject_cast<ArrowWidget *>(window);
    return shown;
}

// Gathers the labels at any depth, so the tests need not know which label carries the detail.
// Callers use contains() on the list, which wants one label's whole text to match.
QStringList tipTexts(DCustomEventTipExplain *tip)
{
    QStringList texts;
    for (QLabel *label : tip->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

} // namespace

// Picking keys on the key layer: clicks in and out of calibration, the view switches, and the key tip.
class TestKeySelection : public QObject
{
    Q_OBJECT

    std::unique_ptr<keySelectFrame> layer;

    // The code must be one in the layout above: value() gives null for an unknown code, and the
    // tests use the result unchecked.
    keyboardButCustom *key(int code) const { return layer->getDecKeyMap().value(code); }

private slots:
    void init()
    {
        // Runs before every data row as well as every plain test, so no selection or tip carries
        // over, and key pointers from an earlier row are no longer valid.
        layer.reset(new keySelectFrame);
        layer->parseKeyboardInfo(layout.constData());
        // Possible only after parsing, which creates the button; the layout text itself has no
        // entry for this.
        key(5)->setRemappable(false);
    }
    void cleanup()
    {
        // The layer goes first, so switching the mode back does not reach a layer of the finished
        // row. This runs after a failed row too, which keeps calibration mode from leaking into
        // the next one.
        layer.reset();
        DDataManager::instance()->setCalibrationMode(false);
    }

    void clicks_data()
    {
        QTest::addColumn<bool>("calibration");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plain key") << false << 4 << true << "A";
        // The layout gives this key only a double quote as its character, yet the signal has to
        // carry both signs.
        QTest::newRow("apostrophe key reports its fixed caption") << false << 52 << true << "' \"";
        QTest::newRow("not remappable ignored") << false << 5 << false << "";
        QTest::newRow("Fn ignored") << false << -10 << false << "";
        QTest::newRow("Win+D ignored") << false << 300 << false << "";
        // Keys 5 and -10, ignored above, can be picked during calibration. The caption is left
        // empty because no key signal is expected in these rows.
        QTest::newRow("calibration: plain key") << true << 4 << true << "";
        QTest::newRow("calibration: not remappable") << true << 5 << true << "";
        QTest::newRow("calibration: Fn") << true << -10 << true << "";
    }
    void clicks()
    {
        QFETCH(bool, calibration);
        QFETCH(int, code);
        QFETCH(bool, picked);
        QFETCH(QString, caption);
        DDataManager *hub = DDataManager::instance();
        hub->setCalibrationMode(calibration);
        // Both spies start after the mode is set and before the click, so they count only what the
        // clicks cause.
        QSignalSpy keySignal(hub, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
        QSignalSpy pointSignal(hub, &DDataManager::sigTheMagneticKeyboardCalibrationPoint);
        key(code)->click();
        QCOMPARE(key(code)->isSelected(), picked);
        // For an ignored key both sides are false: the layer must not have made it the current
        // key.
        QCOMPARE(layer->currentKey() == key(code), picked);
        if (calibration) {
            QCOMPARE(keySignal.count(), 0);
            QCOMPARE(pointSignal.count(), 1);
            QCOMPARE(pointSignal.first(), (QList<QVariant>{1, key(code)->getKeyPointY()}));
        } else {
            QCOMPARE(pointSignal.count(), 0);
            QCOMPARE(keySignal.count(), picked ? 1 : 0);
            if (picked)
                QCOMPARE(keySignal.first(), (QList<QVariant>{code, caption}));
        }
        // The current key clicked again changes nothing.
        key(code)->click();
        // At most one of the two signals is sent in a row, so the sum stays 1 for a picked key and
        // 0 for an ignored one. A repeated report would make it 2.
        QCOMPARE(keySignal.count() + pointSignal.count(), picked ? 1 : 0);
    }

    void newPickDeselectsTheOldOne()
    {
        key(4)->click();
        key(52)->click();
        QVERIFY(!key(4)->isSelected());
        QVERIFY(key(52)->isSelected());
        // Switching the view has to drop both halves of the selection: the button's own state and
        // the layer's current key.
        layer->setKeyViewMode(true, false);
        QVERIFY(!key(52)->isSelected());
        QVERIFY(!layer->currentKey());
    }

    void tip_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("detail");
        QTest::newRow("unassigned key shows its caption") << 4 << "A";
        QTest::newRow("Fn cannot be remapped") << -10 << "Cannot remapped";
        // The layout names this key X, but its code decides what the tip says.
        QTest::newRow("252 cannot be remapped") << 252 << "Cannot remapped";
        QTest::newRow("not remappable") << 5 << "Cannot remapped";
    }
    void tip()
    {
        QFETCH(int, code);
        QFETCH(QString, detail);
        // The events are delivered directly and handled before sendEvent() returns, so the tip can
        // be checked at once without moving a real pointer.
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QApplication::sendEvent(key(code), &enter);
        QVERIFY(layer->keyTip());
        QVERIFY(layer->keyTip()->isVisible());
        QVERIFY2(tipTexts(layer->keyTipContent()).contains(detail),
                 qPrintable(tipTexts(layer->keyTipContent()).join('|')));
        // A second enter without a leave still leaves one tip, the same one.
        QPointer<ArrowWidget> first = layer->keyTip();
        QApplication::sendEvent(key(code), &enter);
        QCOMPARE(layer->keyTip(), first.data());
        QCOMPARE(shownTips(), 1);
        QApplication::sendEvent(key(code), &leave);
        // Hiding may come some time after the leave, so this polls while the event loop runs
        // instead of checking once.
        QTRY_VERIFY(!first->isVisible());
        // Kept for the next key.
        QCOMPARE(layer->keyTip(), first.data());
    }

    // The kept tip follows a change of theme: at the next key it is filled in the new theme's colour, also
    // before the layer itself took the new theme (the tip's own rule, as for every kept pop-up).
    void keptTipTakesANewTheme()
    {
        DDataManager *hub = DDataManager::instance();
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        // The leave goes first so that the enter counts as a fresh arrival even with the tip
        // already up. The pixel, 24 from the left at half height, is compared with the theme's
        // background colour.
        const auto tipFill = [&] {
            QApplication::sendEvent(key(4), &leave);
            QApplication::sendEvent(key(4), &enter);
            const QImage tip = layer->keyTip()->grab().toImage();
            return tip.pixelColor(24, tip.height() / 2);
        };
        QColor fills[2];
        for (int theme : {0, 2}) {
            hub->loadTheme(theme);
            layer->applyThemeStyle();
            // Themes 0 and 2 land in slots 0 and 1.
            fills[theme / 2] = tipFill();
            QCOMPARE(fills[theme / 2], DThemeColor::color(hub->getThemeColorInfo().AllBgColor));
        }
        // If both themes had the same fill, the checks below would pass even with a tip that never
        // changed.
        QVERIFY(fills[0] != fills[1]);
        // Only the hub changes here. The tip has to show theme 0 before the layer is told, and
        // keep it afterwards.
        hub->loadTheme(0);
        QCOMPARE(tipFill(), fills[0]);
        layer->applyThemeStyle();
        QCOMPARE(tipFill(), fills[0]);
    }

    // The pointer crossing from one key straight to the next (the leave and the enter come together): the
    // tip stays up, says what the new key does and points at it.
    void tipMovesToTheNextKey()
    {
        layer->move(100, 300); // room for the tip above the keys
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QApplication::sendEvent(key(4), &enter);
        ArrowWidget *tip = layer->keyTip();
        QVERIFY(tip && tip->isVisible());
        QVERIFY(tipTexts(layer->keyTipContent()).contains(QStringLiteral("A")));
        // Counts hide events because a tip that was hidden and quickly shown again would still
        // look visible at the end.
        tovrel::test::EventsSeen hides(QEvent::Hide, {tip});
        QApplication::sendEvent(key(4), &leave);
        QApplication::sendEvent(key(52), &enter);
        // Gives anything queued by the leave its chance to hide the tip before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(layer->keyTip(), tip);
        QVERIFY(tip->isVisible());
        QCOMPARE(hides.count, 0);
        QVERIFY2(tipTexts(layer->keyTipContent()).contains(QStringLiteral("' \"")),
                 qPrintable(tipTexts(layer->keyTipContent()).join('|')));
        // The arrow's point is above the middle of the key.
        const QPoint point = tip->mapToGlobal(QPoint(tip->arrowOffset() + 7, tip->height()));
        const QPoint keyTop = key(52)->mapToGlobal(QPoint(key(52)->width() / 2, 0));
        // Up to two pixels of difference are allowed each way; a failure prints both points.
        QVERIFY2(qAbs(point.x() - keyTop.x()) <= 2 && qAbs(point.y() - keyTop.y()) <= 2,
                 qPrintable(QStringLiteral("%1,%2 for %3,%4").arg(point.x()).arg(point.y()).arg(keyTop.x()).arg(keyTop.y())));
    }
};

TOVREL_TEST_MAIN(TestKeySelection)
#include "tst_keyselection.moc"
