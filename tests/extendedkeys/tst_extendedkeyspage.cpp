/*
 * Checks how a key is bound to an advanced key or a game pad control, what is said when the store
 * cannot be written, and which function buttons a keyboard gets. The tests set the keyboard's
 * state in the DDataManager singleton, show a page for a key through the fixture, act on its
 * controls and then compare the stored record, the messages and what the page shows. Advanced keys
 * are bound in two steps, choosing in the box and pressing OK, while a game pad control is stored
 * by its click alone. Two tests show the page for real, because they look at pixels or at a tip.
 */
#include "comboboxpick.h"
#include "extendedkeysfixture.h"
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "renderedcolours.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspageform.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadview.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dseniorkeysbindingpage.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// These numbers stay below 100, where the limit test begins numbering its other keys, so the two
// groups cannot overlap.
constexpr int KeyA = 4;
constexpr int KeyB = 5;
constexpr int KeyC = 6;
const QString Success = QStringLiteral("Operate successful");
const QString LimitReached = QStringLiteral("The number of keys bound to this event type has reached the maximum limit");

using Id = DCustomKeysPage::FunctionId;
} // namespace

// The advanced-key binding and game-pad pages, store failures and the function buttons per keyboard.
class TestExtendedKeysPage : public QObject
{
    Q_OBJECT

private slots:
    // One row for each page that can store something. The name in the advanced-key row is not
    // looked up, since that page's OK button is fetched directly.
    void aStoreThatCannotBeWrittenSaysSo_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("keyboard light") << int(DCustomKeysPage::FunctionKeyboardLight)
                                        << QByteArray("radioButton_SpeedAdd");
        QTest::newRow("side light") << int(DCustomKeysPage::FunctionSideLight) << QByteArray("radioButton_SpeedAdd");
        QTest::newRow("key config") << int(DCustomKeysPage::FunctionKeyConfig) << QByteArray("radioButton_LockKeyboard");
        QTest::newRow("game pad") << int(DCustomKeysPage::FunctionGamePad) << QByteArray("Xbox360_11");
        QTest::newRow("advanced key") << int(DCustomKeysPage::FunctionSeniorKeys) << QByteArray("pushButton_OK");
    }

    // Points the store at a path that cannot be written and expects the failure message alone,
    // with no success message beside it.
    void aStoreThatCannotBeWrittenSaysSo()
    {
        QFETCH(int, function);
        QFETCH(QByteArray, button);
        ExtendedFixture f(QStringLiteral("store-failure"));
        // Without an advanced key the OK button is disabled and its click would do nothing, so the
        // last row would see no message at all.
        f.addSeniorKey(1, "Dash");
        // The folder in this path is not created by the test, and opening a file for writing does
        // not create its parent folder, so the store fails without any change of permissions.
        f.useProfilePath(QFile::encodeName(f.folder() + QStringLiteral("/missing/appProfile_Default.xml")));
        f.showFunction(KeyA, Id(function));
        QAbstractButton *control = function == DCustomKeysPage::FunctionSeniorKeys
                                       ? f.seniorKeys()->okButton()
                                       : f.optionButton(Id(function), button);
        control->click();
        QCOMPARE(f.messageTexts(), QStringList{QStringLiteral("The setting was not saved")});
    }

    // Takes the advanced-key page through listing, choosing, storing, coming back to the key and
    // losing the bound advanced key.
    void advancedKeysAreListedByIdAndBoundByOk()
    {
        ExtendedFixture f(QStringLiteral("senior-list"));
        // Added in the order 5, 2, 9, so that a list in order of creation would differ from the
        // expected order by id: Tap, Dash, Flip.
        f.addSeniorKey(5, "Dash");
        f.addSeniorKey(2, "Tap");
        f.addSeniorKey(9, "Flip");
        f.storeRecord(KeyB, 0, "1", "1", "7"); // a remap: not this page's
        f.showFunction(KeyB, DCustomKeysPage::FunctionSeniorKeys);
        QComboBox *box = f.seniorKeys()->seniorKeyBox();
        QCOMPARE(box->count(), 3);
        QCOMPARE((QStringList{box->itemText(0), box->itemText(1), box->itemText(2)}),
                 (QStringList{"Tap", "Dash", "Flip"}));
        // The remap's value 7 is no advanced key here and must not be read as one, so the box
        // falls back to its first entry, id 2.
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(f.seniorKeys()->chosenSeniorKeyId(), 2);

        f.showFunction(KeyA, DCustomKeysPage::FunctionSeniorKeys);
        // Index 2 is the third entry, Flip, whose id 9 and not its index must end up in the
        // record.
        QVERIFY(tovrel::test::pickInComboBox(box, 2));
        f.seniorKeys()->okButton()->click();
        keyOperateInfo stored;
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.type), QByteArray("40"));
        QCOMPARE(QByteArray(stored.param2), QByteArray("1"));
        QCOMPARE(QByteArray(stored.value), QByteArray("9"));
        // Only the last message counts here, so messages from earlier steps do not matter.
        QCOMPARE(f.messageTexts().last(), Success);

        // Going to another key first makes sure that the page and the choice are read from key A's
        // record again.
        f.clickKey(KeyC, QStringLiteral("C"));
        f.clickKey(KeyA, QStringLiteral("A"));
        QCOMPARE(f.page()->currentFunctionId(), int(DCustomKeysPage::FunctionSeniorKeys));
        QCOMPARE(box->currentText(), QStringLiteral("Flip"));

        // The advanced key is deleted: the first one is offered, the record stays until OK.
        f.deleteSeniorKey(9);
        // The test raises the signal itself; it is what makes the page read the list again while
        // it is shown.
        emit DDataManager::instance()->sigSeniorKeysListItemHaveChanged();
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->currentText(), QStringLiteral("Tap"));
        // Now the box shows Tap while the record still holds 9. Refreshing the list must not bind
        // the key to something the user did not confirm.
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.value), QByteArray("9"));
    }

    // Uses two advanced keys with one name, which would be mixed up if the page went from the
    // shown text back to an id.
    void advancedKeysOfOneNameAreToldApart()
    {
        ExtendedFixture f(QStringLiteral("senior-names"));
        f.addSeniorKey(3, "Dash");
        f.addSeniorKey(7, "Dash");
        f.storeRecord(KeyA, 40, "1", "1", "7");
        f.clickKey(KeyA, QStringLiteral("A"));
        QCOMPARE(f.page()->currentFunctionId(), int(DCustomKeysPage::FunctionSeniorKeys));
        QComboBox *box = f.seniorKeys()->seniorKeyBox();
        // The id travels as the item's data. A lookup by the name Dash would have ended at id 3,
        // the first entry.
        QCOMPARE(box->currentData().toInt(), 7);
        QCOMPARE(f.seniorKeys()->chosenSeniorKeyId(), 7);
        // The entries must also look different to the user, although both advanced keys have the
        // same name.
        QVERIFY(box->itemText(0) != box->itemText(1));
        // OK stores what is shown, not the first advanced key of that name.
        f.seniorKeys()->okButton()->click();
        keyOperateInfo stored;
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.value), QByteArray("7"));
    }

    // Covers the empty list and the step out of it while the page stays open.
    void withoutAdvancedKeysThereIsNothingToBind()
    {
        ExtendedFixture f(QStringLiteral("senior-empty"));
        f.showFunction(KeyA, DCustomKeysPage::FunctionSeniorKeys);
        QCOMPARE(f.seniorKeys()->seniorKeyBox()->count(), 0);
        QVERIFY(!f.seniorKeys()->seniorKeyBox()->isEnabled());
        QVERIFY(!f.seniorKeys()->okButton()->isEnabled());
        // A click on a disabled button does nothing, so neither a record nor a message may follow.
        f.seniorKeys()->okButton()->click();
        keyOperateInfo stored;
        QVERIFY(!f.record(KeyA, &stored));
        QVERIFY(f.messageTexts().isEmpty());
        // An advanced key made while the page is shown is offered at once.
        f.addSeniorKey(1, "Dash");
        emit DDataManager::instance()->sigSeniorKeysListItemHaveChanged();
        QCOMPARE(f.seniorKeys()->seniorKeyBox()->count(), 1);
        QVERIFY(f.seniorKeys()->okButton()->isEnabled());
    }

    // The limit counts keys and not advanced keys. The rows stand on both sides of it: 40 others
    // plus a new key is refused, 39 others plus a new key just fits, and 39 others plus a key that
    // already holds one stays at 40.
    void fortyKeysHoldAdvancedKeysAtMost_data()
    {
        QTest::addColumn<int>("others");
        QTest::addColumn<bool>("keyHoldsOne");
        QTest::addColumn<bool>("stored");
        QTest::newRow("a 41st key") << 40 << false << false;
        QTest::newRow("one of the 40 re-bound") << 39 << true << true;
        QTest::newRow("a 40th key") << 39 << false << true;
    }

    // Fills the store up to the limit, then tries to bind key A to the second advanced key.
    void fortyKeysHoldAdvancedKeysAtMost()
    {
        QFETCH(int, others);
        QFETCH(bool, keyHoldsOne);
        QFETCH(bool, stored);
        ExtendedFixture f(QStringLiteral("senior-limit"));
        f.addSeniorKey(1, "Dash");
        f.addSeniorKey(2, "Tap");
        // Keys 100 to 139 at most. They all hold the same advanced key, so one advanced key on
        // many keys counts once per key.
        for (int i = 0; i < others; ++i)
            f.storeRecord(100 + i, 40, "1", "1", "1");
        if (keyHoldsOne)
            f.storeRecord(KeyA, 40, "1", "1", "1");
        f.showFunction(KeyA, DCustomKeysPage::FunctionSeniorKeys);
        QComboBox *box = f.seniorKeys()->seniorKeyBox();
        // Index 1 is id 2, while a record key A may already have holds id 1; a stored 2 can
        // therefore only come from this OK.
        QVERIFY(tovrel::test::pickInComboBox(box, 1));
        f.seniorKeys()->okButton()->click();
        keyOperateInfo record;
        // When the new key is refused there is no record at all, so the left side is false before
        // the value is read.
        QCOMPARE(f.record(KeyA, &record) && QByteArray(record.value) == "2", stored);
        QCOMPARE(f.messageTexts().last(), stored ? Success : LimitReached);
    }

    // Modes 1 and 2 fix the pad whatever the record says. In modes 0 and -1 the rows expect the
    // pad that the record's type belongs to, 46 for Xbox and 45 for classical.
    void theGamePadShowsThePadOfItsModeAndTitle_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("type"); // -1: no record
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("pad");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("checked");
        const int xbox = DGamePadView::Xbox360Pad;
        const int classical = DGamePadView::ClassicalPad;
        const QString xboxTitle = QStringLiteral("GamePad Xbox360");
        const QString classicalTitle = QStringLiteral("GamePad Classical");
        QTest::newRow("Xbox 360 mode") << 1 << -1 << 0 << xbox << xboxTitle << QString();
        QTest::newRow("classical mode") << 2 << -1 << 0 << classical << classicalTitle << QString();
        // The mark is expected on the pad that is not shown: value 3 is the fourth Xbox control,
        // although the classical pad is on view.
        QTest::newRow("Xbox control in classical mode") << 2 << 46 << 3 << classical << classicalTitle
                                                        << "toolButton_Xbox360_4";
        QTest::newRow("disabled mode, Xbox control") << 0 << 46 << 3 << xbox << xboxTitle << "toolButton_Xbox360_4";
        QTest::newRow("no game pad, classical control") << -1 << 45 << 28 << classical << classicalTitle
                                                        << "toolButton_Classical_29";
        // Valid ids run from 0 to 32 here and from 0 to 24 on the Xbox pad, so 33 and 25 are the
        // first ones outside and must mark nothing.
        QTest::newRow("classical id out of range") << 2 << 45 << 33 << classical << classicalTitle << QString();
        QTest::newRow("Xbox id out of range") << 1 << 46 << 25 << xbox << xboxTitle << QString();
    }

    void theGamePadShowsThePadOfItsModeAndTitle()
    {
        QFETCH(int, mode);
        QFETCH(int, type);
        QFETCH(int, value);
        QFETCH(int, pad);
        QFETCH(QString, title);
        QFETCH(QString, checked);
        // The page shown before had the other pad and a mark.
        ExtendedFixture f(QStringLiteral("pad"), pad == DGamePadView::Xbox360Pad ? 2 : 1);
        f.showFunction(KeyB, DCustomKeysPage::FunctionGamePad);
        // 1 - pad turns either pad's number into the other's. The mark this leaves belongs to key
        // B and must be gone when key A is shown.
        f.gamePad()->controlButton(1 - pad, 0)->click();
        // Set only now, after the other pad was on view, so the page has to switch pads when key A
        // is shown.
        DDataManager::instance()->setGamePadMode(mode);
        if (type != -1)
            f.storeRecord(KeyA, type, "1", "1", QByteArray::number(value).constData());
        f.showFunction(KeyA, DCustomKeysPage::FunctionGamePad);
        QCOMPARE(f.gamePad()->shownPad(), pad);
        QCOMPARE(f.gamePad()->title()->text(), title);
        QCOMPARE(f.checkedOptions(DCustomKeysPage::FunctionGamePad),
                 checked.isEmpty() ? QStringList() : QStringList{checked});
        // Setting the texts again must keep the title of the pad on view and not fall back to a
        // fixed one.
        f.page()->retranslate();
        QCOMPARE(f.gamePad()->title()->text(), title);
    }

    // The controls wear the theme from the first showing: a frame in the device border colour on the page's
    // own surface, never a light button face that waits for a first click.
    void gamePadControlsWearTheThemeFromTheFirstShowing()
    {
        ExtendedFixture f(QStringLiteral("look"), 1);
        f.page()->show();
        // Waits until the window system has put the window up; a timeout fails the test here,
        // before any pixel is read.
        QVERIFY(QTest::qWaitForWindowExposed(f.page()));
        f.showFunction(KeyA, DCustomKeysPage::FunctionGamePad);
        DGamePadView *pad = f.gamePad();
        // Read from the current theme and not written down as a number, so the check holds for
        // whichever theme is active.
        const QColor border = DThemeColor::color(DDataManager::instance()->getThemeColorInfo().DeviceBorderColor);
        const QImage shot = tovrel::test::rendered(pad);
        // The first control, one in between and the last of the 25.
        for (const int id : {0, 10, 24}) {
            QToolButton *button = pad->controlButton(DGamePadView::Xbox360Pad, id);
            // Unlike isVisibleTo, isVisible needs the whole chain of parents to be shown. A
            // checked control is ruled out because it could be drawn in another way.
            QVERIFY(button->isVisible() && !button->isChecked());
            // The picture is of the whole pad, so the button's position is converted into the
            // pad's coordinates.
            const QRect area(button->mapTo(pad, QPoint(0, 0)), button->size());
            // Between the 2-pixel frame and the icon, in a corner the icon leaves free.
            const QColor face = shot.pixelColor(area.topLeft() + QPoint(3, 3));
            // Two pixels outside the corner, where the page's own surface shows; the face inside
            // must match it almost exactly.
            const QColor surface = shot.pixelColor(area.topLeft() - QPoint(2, 2));
            QVERIFY2(tovrel::test::sameColour(face, surface, 2),
                     qPrintable(QStringLiteral("control %1: face %2 on %3").arg(id).arg(face.name(), surface.name())));
            // The middle of the left edge lies on the frame and away from the corners. The
            // tolerance is wider than for the face, 8 against 2.
            const QColor frame = shot.pixelColor(area.left(), area.center().y());
            QVERIFY2(tovrel::test::sameColour(frame, border, 8),
                     qPrintable(QStringLiteral("control %1: frame %2").arg(id).arg(frame.name())));
        }
    }

    // A key holds one binding, so choosing on the second pad must overwrite the record and also
    // clear the mark on the first pad.
    void aControlOfTheOtherPadReplacesTheBindingAndItsMark()
    {
        ExtendedFixture f(QStringLiteral("pad-replace"));
        f.showFunction(KeyA, DCustomKeysPage::FunctionGamePad);
        // Both buttons are clicked directly, whichever pad is on view, as click() does not need a
        // visible button.
        f.gamePad()->controlButton(DGamePadView::Xbox360Pad, 10)->click();
        f.gamePad()->controlButton(DGamePadView::ClassicalPad, 28)->click();
        keyOperateInfo stored;
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.type), QByteArray("45"));
        QCOMPARE(QByteArray(stored.value), QByteArray("28"));
        // Control id 28 carries the number 29 in its object name, and control 11 of the Xbox pad
        // must no longer be in the list.
        QCOMPARE(f.checkedOptions(DCustomKeysPage::FunctionGamePad), QStringList{"toolButton_Classical_29"});
    }

    // Sends the enter and leave events by hand, so the result does not depend on where the real
    // mouse pointer is.
    void hoveringAControlNamesIt()
    {
        ExtendedFixture f(QStringLiteral("pad-tip"));
        f.page()->resize(1366, 343);
        f.page()->show();
        f.showFunction(KeyA, DCustomKeysPage::FunctionGamePad);
        for (int id : {10, 24}) {
            QToolButton *button = f.gamePad()->controlButton(DGamePadView::Xbox360Pad, id);
            // sendEvent delivers at once, so the tip can be checked on the next line without
            // waiting.
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(button, &enter);
            QVERIFY(f.gamePad()->tip()->isVisible());
            QCOMPARE(f.gamePad()->tip()->findChild<QLabel *>()->text(),
                     id == 10 ? QStringLiteral("Button A") : QStringLiteral("Right Bumper"));
            // The arrow points at the control from just above it.
            const QPoint top = button->mapToGlobal(QPoint(button->width() / 2, 0));
            // QRect::bottom() is the last row inside the tip, so one is added to get its lower
            // edge. With the control's top at y = 200 the tip must end at 196, four pixels above.
            QCOMPARE(f.gamePad()->tip()->geometry().bottom() + 1, top.y() - 4);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
            QVERIFY(!f.gamePad()->tip()->isVisible());
        }
        // After two hovers there is still one tip, so it is reused and not created anew for each
        // control.
        QCOMPARE(f.gamePad()->findChildren<ArrowWidget *>().size(), 1);
    }

    // Each row names all the buttons that may be shown, and a button that is not named must be
    // hidden.
    void functionButtonsFollowTheKeyboard_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("sideLight");
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<int>("gamePadMode");
        QTest::addColumn<QList<int>>("shown");
        using P = DCustomKeysPage;
        QTest::newRow("everything") << "TK87RGB" << true << true << 1
                                    << QList<int>{P::FunctionKeyConfig, P::FunctionKeyboardLight, P::FunctionSideLight,
                                                  P::FunctionSeniorKeys, P::FunctionGamePad};
        QTest::newRow("classical pad, rgb in lower case") << "tk60rgb" << false << false << 2
                                                          << QList<int>{P::FunctionKeyConfig, P::FunctionKeyboardLight,
                                                                        P::FunctionGamePad};
        // The model name contains RGB and still gets no keyboard-light button, so a plain search
        // for these letters would fail this row. Mode 0 also hides the game pad button.
        QTest::newRow("model without light events") << "TK87RGB-S" << false << false << 0
                                                    << QList<int>{P::FunctionKeyConfig};
        // With no RGB in the name the keyboard light is missing, while side light and advanced
        // keys follow their own flags and do not depend on the name.
        QTest::newRow("no game pad") << "TK75HE" << true << true << -1
                                     << QList<int>{P::FunctionKeyConfig, P::FunctionSideLight, P::FunctionSeniorKeys};
    }

    // Sets the four keyboard properties first and then lets the page read them, since the buttons
    // are settled by the calls that follow.
    void functionButtonsFollowTheKeyboard()
    {
        QFETCH(QString, model);
        QFETCH(bool, sideLight);
        QFETCH(bool, magnetic);
        QFETCH(int, gamePadMode);
        QFETCH(QList<int>, shown);
        ExtendedFixture f(QStringLiteral("buttons"));
        DDataManager *hub = DDataManager::instance();
        hub->setCurrentHidName(model);
        hub->setHaveSideLight(sideLight);
        hub->setMagneticKeyboard(magnetic);
        hub->setGamePadMode(gamePadMode);
        f.page()->applyDeviceFeatures();
        f.page()->enterPage(0);
        // Goes through all five buttons and puts the function number into the failure text,
        // because the row name alone would not tell which button was wrong.
        for (int id : {DCustomKeysPage::FunctionKeyConfig, DCustomKeysPage::FunctionKeyboardLight,
                       DCustomKeysPage::FunctionSideLight, DCustomKeysPage::FunctionSeniorKeys,
                       DCustomKeysPage::FunctionGamePad})
            QVERIFY2(f.page()->functionButton(id)->isVisibleTo(f.page()) == shown.contains(id),
                     qPrintable(QString::number(id)));
    }
};

// As with any Q_OBJECT class inside a .cpp file, the moc output has to follow the class.
TOVREL_TEST_MAIN(TestExtendedKeysPage)
#include "tst_extendedkeyspage.moc"
