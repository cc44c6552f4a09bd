/*
 * Operates the advanced-keys editor through its widgets and checks what it shows against what it
 * writes to a store made for the test. A test may fill the store first and then opens the page,
 * which loads its list from there. create(), pick() and select() stand for the user's clicks, and
 * the record is read back from the store afterwards. Edits are stored at once, except that slider
 * movements wait for the release and combinations for their ordinary key.
 */
#include "app/ddatamanager.h"
#include "iconcontrast.h"
#include "seniorkeystorefixture.h"
#include "showntext.h"
#include "testmain.h"
#include "ui/mainwidget/seniorKeys/dallkeysshowpage.h"
#include "ui/mainwidget/seniorKeys/ddksshowwidget.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyeventlistitem.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyspage.h"
#include "ui/mainwidget/seniorKeys/dstrokeconfigview.h"
#include "ui/mainwidget/seniorKeys/seniorkeyrecord.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/elidinglabel.h"
#include "ui/widgets/myslider.h"

#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <memory>

namespace {
constexpr int kLoadMs = 5000;

QByteArray field(const seniorKeyInfoItem &record, int index)
{
    return seniorKeyRecord::keyField(record, index);
}
} // namespace

// The advanced-keys editor against its store, without a keyboard.
class TestSeniorKeysPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyStoreShowsTheEmptyPage();
    void createdKeysAreNamedByTypeAndIdAndSelected();
    void fortyKeysAtMost();
    void deletingMovesTheSelectionOnlyWhenItWasSelected();
    void keyBoundToKeysIsNotDeleted();
    void singleKeysFillTheSelectedSlot();
    void combinations_data();
    void combinations();
    void combinationStaysWithItsRecordAndSlot();
    void rightClickClearsTheHoveredSlot();
    void holdDurationIsStoredOnRelease();
    void canvasEditsAreStored();
    void strokePopUpStoresFirstAndLastPoint();
    void rowsShowTheKeyFields();
    void duplicateNamesAreMadeUnique();
    void closeAnnouncesListChangesOnce();
    void explanationPopUpsPointAtTheirButtons();
    void everyIconShowsInEveryTheme_data();
    void everyIconShowsInEveryTheme();

private:
    DSeniorKeysPage *openPage();
    void create(int type);
    void pick(int code);
    // Gives null for an id without a row, and select() uses the result unchecked, so the id must
    // be in the list.
    DSeniorKeyEventListItem *row(int id) const { return m_page->rows().value(id); }
    void select(int id) { emit row(id)->sigSeniorKeyEventItemClick(id); }

    std::unique_ptr<SeniorKeyStoreFixture> m_store;
    // Turns null when the page deletes itself after closing, which is how the tests see that it is
    // gone.
    QPointer<DSeniorKeysPage> m_page;
};

// The counter is static so that each test in a run gets a store name of its own.
void TestSeniorKeysPage::init()
{
    static int n = 0;
    m_store = std::make_unique<SeniorKeyStoreFixture>(QString::number(++n));
}

// The page is deleted before the store it works on. After a test that closed the page the pointer
// is null, and the delete does nothing.
void TestSeniorKeysPage::cleanup()
{
    delete m_page.data();
    m_store.reset();
}

// Returns null when the key list has not appeared in time; the page then stays in m_page for
// cleanup(). Records that should be listed from the start must be in the store before this call.
DSeniorKeysPage *TestSeniorKeysPage::openPage()
{
    m_page = new DSeniorKeysPage;
    m_page->show();
    if (!QTest::qWaitFor([this] { return m_page->allKeysPage() != nullptr; }, kLoadMs))
        return nullptr;
    return m_page;
}

// type counts from 1 (DKS 1, MT 2, TGL 3), hence the index type - 1. The radio button is clicked
// first because the create button takes the kind from it. A new key becomes the current one, so
// tests go on to edit it without a select().
void TestSeniorKeysPage::create(int type)
{
    QRadioButton *radios[] = {m_page->form().radioButton_DKS, m_page->form().radioButton_MT,
                              m_page->form().radioButton_TGL};
    radios[type - 1]->click();
    m_page->form().pushButton_NewCreate->click();
}

// Emits the key list's signal as a click on a key does, with the name the list has for the code.
// The argument types must match the signal's, since invokeMethod looks it up at run time.
void TestSeniorKeysPage::pick(int code)
{
    QMetaObject::invokeMethod(m_page->allKeysPage(), "sigKeyListClicked", Q_ARG(int, code),
                              Q_ARG(QString, m_page->allKeysPage()->getDecKeyNameMap().value(code)));
}

void TestSeniorKeysPage::emptyStoreShowsTheEmptyPage()
{
    QVERIFY(openPage());
    const Ui_DSeniorKeysPage &ui = m_page->form();
    QCOMPARE(m_page->size(), QSize(930, 660));
    QCOMPARE(ui.stackedWidget_Left->currentWidget(), ui.page_EmptyTipAll);
    QCOMPARE(ui.label_TipInfo->text(), QStringLiteral("Senior keys is empty"));
    QCOMPARE(ui.label_EventTotalNum->text(), QStringLiteral("0/40"));
    QCOMPARE(ui.label_HoldDuration->text(), QStringLiteral("150ms"));
    QVERIFY(ui.radioButton_DKS->isChecked() && ui.radioButton_SingleKey->isChecked());
    QVERIFY(ui.toolButton_SeniorKey01->isChecked() && !ui.toolButton_ClickKey->isChecked());
    QCOMPARE(ui.label_SmallTip->text(), QStringLiteral("Tip: After the advanced key configuration is completed, please "
                                                       "move to \"Key Custom->Senior Keys\" complete binding operation."));
    pick(4); // nothing selected: the pick goes nowhere
    QVERIFY(m_store->records().isEmpty());
}

// A name is the prefix of the type and the id, and the ids run on across the types, so the three
// keys made here become TGL1, MT2 and DKS3.
void TestSeniorKeysPage::createdKeysAreNamedByTypeAndIdAndSelected()
{
    QVERIFY(openPage());
    QSignalSpy notices(m_page.data(), &DSeniorKeysPage::sigNoticeShown);
    create(seniorKeyRecord::Toggle);
    QCOMPARE(notices.last().first().toString(), QStringLiteral("Create senior keys successful"));
    const seniorKeyInfoItem tgl = m_store->record(1);
    QCOMPARE(QByteArray(tgl.name), QByteArray("TGL1"));
    QCOMPARE(tgl.type, 3);
    // Stroke points are tenths of a millimetre: 15 is shown as 1.5mm and 30 as 3.0mm.
    QCOMPARE(tgl.stroke[0], 15);
    QCOMPARE(tgl.stroke[1], 30);
    QCOMPARE(tgl.holdDuration, 150);
    QCOMPARE(tgl.tglKeySet, 0);
    const Ui_DSeniorKeysPage &ui = m_page->form();
    QCOMPARE(ui.stackedWidget_2->currentWidget(), ui.page_TGL);
    QCOMPARE(ui.label_EventTotalNum->text(), QStringLiteral("1/40"));
    create(seniorKeyRecord::ModTap);
    create(seniorKeyRecord::Dks);
    QCOMPARE(QByteArray(m_store->record(2).name), QByteArray("MT2"));
    QCOMPARE(QByteArray(m_store->record(3).name), QByteArray("DKS3"));
    QCOMPARE(m_page->currentRecord().id, 3);
    QCOMPARE(ui.stackedWidget_2->currentWidget(), ui.page_DKS);
    QCOMPARE(ui.label_Stroke02->text(), QStringLiteral("3.0mm"));
    QVERIFY(ui.label_Stroke01->text().contains(QStringLiteral(">1.5mm</span>")));
    QVERIFY(ui.label_Stroke04->text().contains(QStringLiteral("href=\"Company|1.5mm|\"")));
}

void TestSeniorKeysPage::fortyKeysAtMost()
{
    // 1 + id % 3 goes round the types 2, 3, 1, so the limit is checked on a store that mixes them.
    for (int id = 1; id <= 40; ++id)
        QVERIFY(m_store->add(seniorKeyRecord::make(id, 1 + id % 3)));
    QVERIFY(openPage());
    QCOMPARE(m_page->form().label_EventTotalNum->text(), QStringLiteral("40/40"));
    QCOMPARE(m_page->currentRecord().id, 1);
    QSignalSpy notices(m_page.data(), &DSeniorKeysPage::sigNoticeShown);
    create(seniorKeyRecord::Dks);
    QCOMPARE(notices.last().first().toString(), QStringLiteral("The number of senior keys has reached the maximum"));
    QCOMPARE(m_store->records().size(), 40);
    QCOMPARE(m_page->rows().size(), 40);
}

void TestSeniorKeysPage::deletingMovesTheSelectionOnlyWhenItWasSelected()
{
    for (int id : {2, 5, 9})
        QVERIFY(m_store->add(seniorKeyRecord::make(id, seniorKeyRecord::Dks)));
    QVERIFY(openPage());
    select(5);
    QCOMPARE(m_page->currentRecord().id, 5);
    QSignalSpy notices(m_page.data(), &DSeniorKeysPage::sigNoticeShown);
    // Deleting the current key 5 hands the selection to key 2; deleting key 9 further down, which
    // is not current, leaves it there.
    row(5)->deleteButton()->click();
    QCOMPARE(notices.last().first().toString(), QStringLiteral("Delete senior keys successful"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(m_page->rows().keys(), (QList<int>{2, 9}));
    QCOMPARE(m_page->currentRecord().id, 2);
    row(9)->deleteButton()->click();
    QCOMPARE(m_page->currentRecord().id, 2);
    QCOMPARE(m_store->records().keys(), QList<int>{2});
    // The highest id is free again: the next key takes it.
    create(seniorKeyRecord::ModTap);
    // A new id is the highest one plus 1, here 2 + 1 = 3; the free id 1 is not taken.
    QCOMPARE(m_store->records().keys(), (QList<int>{2, 3}));
}

void TestSeniorKeysPage::keyBoundToKeysIsNotDeleted()
{
    QVERIFY(m_store->add(seniorKeyRecord::make(1, seniorKeyRecord::Dks)));
    QVERIFY(m_store->add(seniorKeyRecord::make(2, seniorKeyRecord::ModTap)));
    // Binds key 20 to advanced key 2. The refusal must end with this binding: after unbindKey()
    // the same click deletes the key.
    QVERIFY(m_store->bindKey(20, 2));
    QVERIFY(openPage());
    QSignalSpy notices(m_page.data(), &DSeniorKeysPage::sigNoticeShown);
    row(2)->deleteButton()->click();
    // Deleted, id 2 would pass to the next key created, and key 20 with it.
    QCOMPARE(notices.last().first().toString(),
             QStringLiteral("The senior key is bound to keys, please remove the binding first"));
    QCOMPARE(m_store->records().keys(), (QList<int>{1, 2}));
    QVERIFY(m_store->unbindKey(20));
    row(2)->deleteButton()->click();
    QCOMPARE(m_store->records().keys(), QList<int>{1});
}

void TestSeniorKeysPage::singleKeysFillTheSelectedSlot()
{
    QVERIFY(openPage());
    create(seniorKeyRecord::Dks);
    const Ui_DSeniorKeysPage &ui = m_page->form();
    // The buttons count from 1 and the key fields from 0, so the third button fills field 2.
    ui.toolButton_SeniorKey03->click();
    pick(41);
    QCOMPARE(tovrel::test::withoutDirectionMarks(ui.toolButton_SeniorKey03->text()), QStringLiteral("Esc"));
    QCOMPARE(field(m_store->record(1), 2), QByteArray("41"));
    QCOMPARE(tovrel::test::withoutDirectionMarks(row(1)->keyLabel(2)->fullText()), QStringLiteral("Esc"));
    QCOMPARE(field(m_page->dksCanvas()->getSeniorKeyInfo(), 2), QByteArray("41"));
    create(seniorKeyRecord::ModTap);
    ui.toolButton_ClickKey->click();
    pick(44);
    // The hold key is field 0 and the click key field 1; this pick has to leave the hold key
    // empty.
    QCOMPARE(field(m_store->record(2), 0), QByteArray());
    QCOMPARE(field(m_store->record(2), 1), QByteArray("44"));
    create(seniorKeyRecord::Toggle);
    pick(5);
    // A toggle record has a flag besides its key field. A field without the flag is shown empty,
    // as rowsShowTheKeyFields() checks.
    QCOMPARE(m_store->record(3).tglKeySet, 1);
    QCOMPARE(field(m_store->record(3), 0), QByteArray("5"));
    QCOMPARE(tovrel::test::withoutDirectionMarks(ui.toolButton_TglKey->text()), QStringLiteral("B"));
    // A caption holding "&" shows as written, picked and loaded again.
    pick(36);
    QCOMPARE(tovrel::test::shownText(ui.toolButton_TglKey), QStringLiteral("7&"));
    QCOMPARE(tovrel::test::withoutDirectionMarks(row(3)->keyLabel(0)->text()), QStringLiteral("7&"));
    select(1);
    select(3);
    QCOMPARE(tovrel::test::shownText(ui.toolButton_TglKey), QStringLiteral("7&"));
}

// shown holds the caption after each pick, stored the field after the last one. A combination is
// stored as modifier mask and key code, where code 224 + n sets bit n: 224 and 226 give 1 + 4 = 5,
// so 5,4, and 225 and 228 give 2 + 16 = 18, so 18,5. In the last case the first pick, 4, is
// ignored because no modifier came before it, and 226 because two are already held.
void TestSeniorKeysPage::combinations_data()
{
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("two modifiers and a key") << QList<int>{224, 226, 4}
                                             << QStringList{"L_CTRL", "L_CTRL+L_ALT", "L_CTRL+L_ALT+A"} << QByteArray("5,4");
    QTest::newRow("a modifier twice") << QList<int>{224, 224, 4} << QStringList{"L_CTRL", "L_CTRL", "L_CTRL+A"}
                                      << QByteArray("1,4");
    QTest::newRow("no modifier first, a third one ignored")
        << QList<int>{4, 225, 228, 226, 5} << QStringList{"", "L_SHIFT", "L_SHIFT+R_CTRL", "L_SHIFT+R_CTRL",
                                                          "L_SHIFT+R_CTRL+B"}
        << QByteArray("18,5");
}

void TestSeniorKeysPage::combinations()
{
    QFETCH(QList<int>, picks);
    QFETCH(QStringList, shown);
    QFETCH(QByteArray, stored);
    QVERIFY(openPage());
    create(seniorKeyRecord::Dks);
    m_page->form().radioButton_CombinationKeys->click();
    for (int i = 0; i < picks.size(); ++i) {
        pick(picks[i]);
        QCOMPARE(tovrel::test::withoutDirectionMarks(m_page->form().toolButton_SeniorKey01->text()), shown[i]);
        // Until the ordinary key arrives the combination exists only in the caption, and the
        // stored field stays empty.
        QCOMPARE(field(m_store->record(1), 0), i + 1 < picks.size() ? QByteArray() : stored);
    }
    QCOMPARE(tovrel::test::withoutDirectionMarks(row(1)->keyLabel(0)->fullText()), shown.last());
}

void TestSeniorKeysPage::combinationStaysWithItsRecordAndSlot()
{
    QVERIFY(openPage());
    create(seniorKeyRecord::Dks);
    create(seniorKeyRecord::Dks);
    const Ui_DSeniorKeysPage &ui = m_page->form();
    ui.radioButton_CombinationKeys->click();
    pick(224);
    QCOMPARE(tovrel::test::withoutDirectionMarks(ui.toolButton_SeniorKey01->text()), QStringLiteral("L_CTRL"));
    // Another record: the unfinished combination is dropped, not finished there.
    select(1);
    // With the pending L_CTRL dropped this is an ordinary key without a modifier, which
    // combination mode ignores, so both records stay empty.
    pick(4);
    QCOMPARE(field(m_store->record(1), 0), QByteArray());
    QCOMPARE(field(m_store->record(2), 0), QByteArray());
    // Another slot of the same record: the first slot shows its stored key again.
    pick(225);
    ui.toolButton_SeniorKey02->click();
    QCOMPARE(tovrel::test::withoutDirectionMarks(ui.toolButton_SeniorKey01->text()), QString());
    pick(4);
    QCOMPARE(field(m_store->record(1), 1), QByteArray());
    // Code 226 sets bit 2, so the mask is 4 and the second slot gets 4,6.
    pick(226);
    pick(6);
    QCOMPARE(field(m_store->record(1), 1), QByteArray("4,6"));
}

void TestSeniorKeysPage::rightClickClearsTheHoveredSlot()
{
    QVERIFY(openPage());
    create(seniorKeyRecord::Toggle);
    pick(4);
    const Ui_DSeniorKeysPage &ui = m_page->form();
    QCOMPARE(tovrel::test::withoutDirectionMarks(ui.toolButton_TglKey->text()), QStringLiteral("A"));
    // The page learns the hovered slot from enter and leave events on the button. They are sent
    // directly, so the test does not depend on where the pointer really is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(ui.toolButton_TglKey, &enter);
    QCOMPARE(m_page->hoverSlot(), 7);
    // The press lands in the corner of the page and not on the button: the slot to clear comes
    // from the hover state alone. Here 7 is the toggle key's slot, and -1 means none.
    QTest::mousePress(m_page.data(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(tovrel::test::withoutDirectionMarks(ui.toolButton_TglKey->text()), QString());
    QCOMPARE(m_store->record(1).tglKeySet, 0);
    QCOMPARE(field(m_store->record(1), 0), QByteArray());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ui.toolButton_TglKey, &leave);
    QCOMPARE(m_page->hoverSlot(), -1);
    pick(5);
    QTest::mousePress(m_page.data(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(field(m_store->record(1), 0), QByteArray("5"));
}

void TestSeniorKeysPage::holdDurationIsStoredOnRelease()
{
    QVERIFY(openPage());
    create(seniorKeyRecord::ModTap);
    MySlider *slider = m_page->form().horizontalSlider_HoldDuration;
    // One slider step is 10 ms, so 30 shows as 300ms. Moving the slider changes the label but not
    // the record, which keeps 150 until the release.
    slider->setValue(30);
    QCOMPARE(m_page->form().label_HoldDuration->text(), QStringLiteral("300ms"));
    QCOMPARE(m_store->record(1).holdDuration, 150);
    emit slider->sliderReleased();
    QCOMPARE(m_store->record(1).holdDuration, 300);
    // Shown again from the record when the key is selected.
    create(seniorKeyRecord::ModTap);
    // The second key was created with 150 ms, so going back to the first has to bring its own
    // value to the slider and the label.
    select(1);
    QCOMPARE(slider->value(), 30);
    QCOMPARE(m_page->form().label_HoldDuration->text(), QStringLiteral("300ms"));
}

void TestSeniorKeysPage::canvasEditsAreStored()
{
    QVERIFY(openPage());
    create(seniorKeyRecord::Dks);
    DDksShowWidget *canvas = m_page->dksCanvas();
    // The page has to be on screen with its layout done before nodeCentre() is asked for a
    // position.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.data()));
    const QPoint node = canvas->nodeCentre(1, 2);
    QMouseEvent move(QEvent::MouseMove, node, canvas->mapToGlobal(node), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(canvas, &move);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, node);
    // Row 1, column 2 is index 4 x 1 + 2 = 6. The page's current record has to change along with
    // the store: if the next pick wrote back an older copy, the action would be lost.
    QCOMPARE(m_store->record(1).dksAction[6], 1);
    QCOMPARE(m_page->currentRecord().dksAction[6], 1);
    // A key picked afterwards keeps the action.
    pick(4);
    QCOMPARE(m_store->record(1).dksAction[6], 1);
    QCOMPARE(field(m_store->record(1), 0), QByteArray("4"));
}

void TestSeniorKeysPage::strokePopUpStoresFirstAndLastPoint()
{
    QVERIFY(openPage());
    create(seniorKeyRecord::Dks);
    emit m_page->form().label_Stroke04->linkActivated(QStringLiteral("Company|1.5mm|"));
    QPointer<DStrokeConfigView> view = m_page->strokeConfigView();
    QVERIFY(view);
    QVERIFY(m_page->strokeOverlay()->isVisible());
    QCOMPARE(view->slider()->value(), 15);
    QCOMPARE(view->valueLabel()->text(), QStringLiteral("1.5mm"));
    QCOMPARE(view->size(), QSize(500, 150));
    QCOMPARE(view->slider()->minimum(), 1);
    QCOMPARE(view->slider()->maximum(), 30);
    QSignalSpy stored(view.data(), &DStrokeConfigView::sigTheDKSStrokeStuChanged);
    view->slider()->setValue(22);
    QCOMPARE(view->valueLabel()->text(), QStringLiteral("2.2mm"));
    QCOMPARE(m_store->record(1).stroke[0], 15); // only a release stores
    emit view->slider()->sliderReleased();
    QCOMPARE(stored.size(), 1);
    const seniorKeyInfoItem record = m_store->record(1);
    // The one slider sets the first and the last point together; the two in between stay at 30.
    QCOMPARE((QList<int>{record.stroke[0], record.stroke[1], record.stroke[2], record.stroke[3]}),
             (QList<int>{22, 30, 30, 22}));
    QVERIFY(m_page->form().label_Stroke01->text().contains(QStringLiteral(">2.2mm</span>")));
    QCOMPARE(m_page->dksCanvas()->getSeniorKeyInfo().stroke[3], 22);
    QSignalSpy closed(view.data(), &DStrokeConfigView::sigTheStrokeConfigViewClose);
    view->closeButton()->click();
    QCOMPARE(closed.size(), 1);
    // The view is deleted through the event loop after its close signal, so the test waits for
    // that before it looks for the overlay.
    QTRY_VERIFY(view.isNull());
    QVERIFY(!m_page->strokeOverlay());
}

void TestSeniorKeysPage::rowsShowTheKeyFields()
{
    // Fields the editor itself may not write: 250 shows as FN, 999 has no name and shows empty,
    // and 5,999 shows just its modifiers, L_CTRL+L_ALT, from mask 1 + 4.
    seniorKeyInfoItem dks = seniorKeyRecord::make(7, seniorKeyRecord::Dks);
    seniorKeyRecord::setKeyField(&dks, 0, "4");
    seniorKeyRecord::setKeyField(&dks, 2, "5,4");
    seniorKeyRecord::setKeyField(&dks, 3, "250");
    seniorKeyInfoItem mt = seniorKeyRecord::make(8, seniorKeyRecord::ModTap);
    seniorKeyRecord::setKeyField(&mt, 0, "5,999");
    seniorKeyRecord::setKeyField(&mt, 1, "999");
    seniorKeyInfoItem tgl = seniorKeyRecord::make(9, seniorKeyRecord::Toggle);
    seniorKeyRecord::setKeyField(&tgl, 0, "4"); // not set: shown empty
    for (const seniorKeyInfoItem &r : {dks, mt, tgl})
        QVERIFY(m_store->add(r));
    QVERIFY(openPage());
    const struct
    {
        int id;
        QString type;
        QStringList keys;
    } rows[] = {{7, "DKS7", {"A", "", "L_CTRL+L_ALT+A", "FN"}}, {8, "MT8", {"L_CTRL+L_ALT", ""}}, {9, "TGL9", {""}}};
    for (const auto &r : rows) {
        DSeniorKeyEventListItem *item = row(r.id);
        QCOMPARE(item->typeLabel()->text(), r.type);
        // A row has four key labels and hides those its type does not use: DKS shows four, MT two
        // and TGL one.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(item->keyLabel(i)->isHidden(), i >= r.keys.size());
            if (i < r.keys.size())
                QCOMPARE(tovrel::test::withoutDirectionMarks(item->keyLabel(i)->fullText()), r.keys[i]);
        }
    }
    QSignalSpy clicks(row(8), &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick);
    QSignalSpy deletes(row(8), &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem);
    QTest::mouseClick(row(8), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(m_page->currentRecord().id, 8);
    QCOMPARE(m_page->form().stackedWidget_2->currentWidget(), m_page->form().page_MT);
    QCOMPARE(tovrel::test::withoutDirectionMarks(m_page->form().toolButton_HoldKey->text()), QStringLiteral("L_CTRL+L_ALT"));
}

// Opening the page renames the second holder of a name to its own type and id, here MT2, in the
// store as well as in the row. The first one keeps its name.
void TestSeniorKeysPage::duplicateNamesAreMadeUnique()
{
    seniorKeyInfoItem first = seniorKeyRecord::make(1, seniorKeyRecord::Dks);
    seniorKeyInfoItem second = seniorKeyRecord::make(2, seniorKeyRecord::ModTap);
    qstrncpy(second.name, "DKS1", sizeof second.name);
    QVERIFY(m_store->add(first));
    QVERIFY(m_store->add(second));
    QVERIFY(openPage());
    QCOMPARE(QByteArray(m_store->record(1).name), QByteArray("DKS1"));
    QCOMPARE(QByteArray(m_store->record(2).name), QByteArray("MT2"));
    QCOMPARE(row(2)->typeLabel()->text(), QStringLiteral("MT2"));
}

void TestSeniorKeysPage::closeAnnouncesListChangesOnce()
{
    // Both rounds work on the same store, and the page of the first must be gone before openPage()
    // makes the next.
    const struct
    {
        bool create;
        int notices;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto &c : cases) {
        QVERIFY(openPage());
        QSignalSpy listChanged(DDataManager::instance(), &DDataManager::sigSeniorKeysListItemHaveChanged);
        QSignalSpy closed(m_page.data(), &DSeniorKeysPage::sigSeniorKeysPageClose);
        if (c.create)
            create(seniorKeyRecord::Dks);
        else if (!m_page->rows().isEmpty())
            pick(4); // an edit of an existing key is no list change
        QTest::keyClick(m_page.data(), Qt::Key_Escape);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(listChanged.size(), c.notices);
        QTRY_VERIFY(m_page.isNull());
    }
}

void TestSeniorKeysPage::explanationPopUpsPointAtTheirButtons()
{
    QVERIFY(openPage());
    const struct
    {
        QToolButton *button;
        // How far left of the button's centre the pop-up begins, in pixels.
        int displacement;
    } cases[] = {{m_page->form().toolButton_ExplainInfo, 360}, {m_page->form().toolButton_ExplainInfo02, 200}};
    for (const auto &c : cases) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(c.button, &enter);
        QPointer<ArrowWidget> popup = m_page->explainPopup();
        QVERIFY(popup && popup->isVisible());
        // As wide as the page sets it, as tall as its explanation needs at that width: whole, no empty band.
        QCOMPARE(popup->width(), 395);
        QCOMPARE(popup->height(), popup->layout()->totalHeightForWidth(395));
        for (QLabel *text : popup->findChildren<QLabel *>()) {
            if (text->isVisible())
                QVERIFY(text->height() >= text->heightForWidth(text->width()));
        }
        // For a button centred at x = 500 the pop-up begins at 500 - 360 = 140, or at 500 - 200 =
        // 300 for the second button, and 11 pixels below the button's upper edge.
        const QPoint buttonCentre = c.button->mapToGlobal(QPoint(c.button->width() / 2, 0));
        QCOMPARE(popup->pos(), QPoint(buttonCentre.x() - c.displacement, buttonCentre.y() + 11));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(c.button, &leave);
        QVERIFY(!popup->isVisible());
    }
}

// The number is what loadTheme() gets; the name only labels the case in the test output.
void TestSeniorKeysPage::everyIconShowsInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    const char *const names[] = {"dark", "light", "blue", "pink", "other"};
    for (int i = 0; i < 5; ++i)
        QTest::newRow(names[i]) << i;
}

// The editor opened in each theme, with rows in its list: each row's delete cross reads on the row, the
// selected one and the others, before and after the user picks another row, as does every other icon.
void TestSeniorKeysPage::everyIconShowsInEveryTheme()
{
    QFETCH(int, theme);
    // The theme is held by the shared data manager, not by the page, so it is loaded before the
    // page is built and outlasts it.
    DDataManager::instance()->loadTheme(theme);
    QVERIFY(openPage());
    create(seniorKeyRecord::Dks);
    create(seniorKeyRecord::ModTap);
    QCOMPARE(m_page->currentRecord().id, 2);
    // Collects the findings instead of failing at the first, each marked with the moment it was
    // seen, so that one run reports both states of the list.
    const auto findings = [this](const QString &when) {
        // The pointer rests on nothing that answers it, so no button wears its hover ring.
        QTest::mouseMove(m_page, QPoint(m_page->width() / 2, m_page->height() - 5));
        QStringList found;
        for (const QString &finding : tovrel::test::iconFindings(m_page))
            found << when + QStringLiteral(": ") + finding;
        return found;
    };
    QStringList found = findings(QStringLiteral("created"));
    DSeniorKeyEventListItem *first = row(1);
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(first->width() / 2, 3));
    QCOMPARE(m_page->currentRecord().id, 1);
    found << findings(QStringLiteral("first row picked"));
    // Theme 0 is set back before the check, since a failing QVERIFY2 returns at once and would
    // leave the theme to later tests.
    DDataManager::instance()->loadTheme(0);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

TOVREL_TEST_MAIN(TestSeniorKeysPage)
#include "tst_seniorkeyspage.moc"
