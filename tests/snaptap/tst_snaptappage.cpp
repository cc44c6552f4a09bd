/*
 * Runs the SnapTap editor on a new XML store for each test, mostly by calling its slots directly,
 * and reads the file again to see what was really written. init creates the store and sets its
 * path before openPage builds the editor, so a test that needs a damaged store has to spoil it
 * between the two. Where a keyboard or a device page would answer, the tests call the receiving
 * slot themselves. Rows are looked up by the id of their pair, which can differ from the number
 * shown in their title.
 */
#include "comboboxpick.h"
#include "testmain.h"
#include "readingdirection.h"
#include "showntext.h"
#include "testenvironment.h"

#include "app/ddatamanager.h"
#include "tovrelxml.h"
#include "ui/mainwidget/snapTap/dsnaptapeventlistitem.h"
#include "ui/mainwidget/snapTap/dsnaptappage.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <list>

namespace {
// Limit for the page to finish loading, used as well for other effects that arrive through the
// event loop, such as the deletion of a row.
constexpr int kLoadMs = 5000;

// Reads the file anew on each call, so it shows what the editor has written and not what it holds
// in memory.
std::list<snapTapNodeInfo> storedPairs(const QByteArray &path)
{
    std::list<snapTapNodeInfo> pairs;
    CTovrelXML_SnapTap_SelectAllNodes(path.constData(), &pairs);
    return pairs;
}

// Titles in the order in which rows() yields the rows, which lets a test compare the numbering as
// a whole.
QStringList rowTitles(const DSnapTapPage &page)
{
    QStringList titles;
    for (DSnapTapEventListItem *row : page.rows())
        titles << row->nameLabel()->text();
    return titles;
}
} // namespace

// The SnapTap editor against its store, without a keyboard.
class TestSnapTapPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsEmptyWithTheFormTexts();
    void unreadableStoreShowsTheEmptyPage();
    void idsFollowTheLargestStoredId();
    void deletingRenumbersRowsAndKeepsStoredNames();
    void createStopsAtTwentyPairs();
    void keysGoToTheChosenSideAndRowClickReturnsToKey1();
    void rightClickClearsOnlyTheHoveredKey();
    void modeBoxIgnoresTheWheelAndStoresPicks();
    void rowShowsTheRowNumberAndEmptyKeys();
    void rowKeysReadLeftToRightAndItsSheetsParse();
    void switchWithoutKeyboardReportsFailure();
    void saveWaitsForTheResultAndIgnoresRepeats();
    void escapeAnnouncesTheCloseOnce();

private:
    DSnapTapPage *openPage();
    void createPairs(int count);

    // Store of the current test, in the encoded form that the XML functions take.
    QByteArray m_path;
    // Turns null when the page destroys itself after a close, which keeps the delete in cleanup
    // valid and lets the Escape test wait for that moment.
    QPointer<DSnapTapPage> m_page;
};

void TestSnapTapPage::init()
{
    // Static, so it counts on from test to test and gives each one its own folder: snaptap-1,
    // snaptap-2 and so on. No pairs are carried over.
    static int folder = 0;
    m_path = QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("snaptap-%1").arg(++folder)) +
                               QStringLiteral("/SnapTapConfig.xml"));
    // A failed check in init makes Qt Test skip the test function, so no test runs without its
    // store.
    QVERIFY(CTovrelXML_SnapTap_CreateXMLFile(m_path.constData()));
    DDataManager::instance()->setSnapTapXmlPath(m_path.constData());
}

void TestSnapTapPage::cleanup()
{
    delete m_page.data();
}

// Loading goes on after the constructor, and the key picker being there is taken as the sign that
// it is done. On a timeout the caller gets null, but m_page still holds the page for cleanup to
// delete.
DSnapTapPage *TestSnapTapPage::openPage()
{
    m_page = new DSnapTapPage;
    m_page->show();
    if (!QTest::qWaitFor([this] { return m_page->keyPicker() != nullptr; }, kLoadMs))
        return nullptr;
    return m_page;
}

// Needs an open page. Each creation selects the new pair, so afterwards the last one created is
// the current one, which the tests build on.
void TestSnapTapPage::createPairs(int count)
{
    for (int i = 0; i < count; ++i)
        m_page->on_pushButton_NewCreate_clicked();
}

void TestSnapTapPage::startsEmptyWithTheFormTexts()
{
    DSnapTapPage *page = openPage();
    QVERIFY(page);
    const Ui_DSnapTapPage &ui = page->form();
    QCOMPARE(ui.stackedWidget_Left->currentWidget(), ui.page_EmptyTipAll);
    QCOMPARE(ui.label_TipInfo->text(), QStringLiteral("Snap tap is empty"));
    QCOMPARE(ui.lineEdit_Key01->text(), QStringLiteral("FN"));
    QCOMPARE(ui.lineEdit_Key02->text(), QStringLiteral("R_Shift"));
    QVERIFY(ui.pushButton_SnapTapStatus->styleSheet().contains(QStringLiteral("snapTapOpen.png")));
    QCOMPARE(page->size(), QSize(930, 660));
    // No pair selected: a picked key goes nowhere.
    page->onKeyListClicked(4, QStringLiteral("A"));
    QVERIFY(storedPairs(m_path).empty());
}

// An unreadable file has to give the same result as an empty store: the empty page, a count of 0
// and no rows.
void TestSnapTapPage::unreadableStoreShowsTheEmptyPage()
{
    QFile file(QFile::decodeName(m_path));
    // Spoils the file after init has made it and before the page reads it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<not xml");
    file.close();
    DSnapTapPage *page = openPage();
    QVERIFY(page);
    QCOMPARE(page->form().stackedWidget_Left->currentWidget(), page->form().page_EmptyTipAll);
    QCOMPARE(page->form().label_EventTotalNum->text(), QStringLiteral("0/20"));
    QVERIFY(page->rows().isEmpty());
}

// The next id is the largest stored one plus one. An empty store gives 1, and once pair 3 is
// deleted the largest is 2, so 3 is given out again.
void TestSnapTapPage::idsFollowTheLargestStoredId()
{
    DSnapTapPage *page = openPage();
    QVERIFY(page);
    QSignalSpy notices(page, &DSnapTapPage::sigNoticeShown);
    page->on_pushButton_NewCreate_clicked();
    QCOMPARE(notices.last().first().toString(), QStringLiteral("Create snap tap successful"));
    // A new pair is stored at once, with its number in the name, flag 1, mode 0 and no keys.
    const snapTapNodeInfo first = storedPairs(m_path).front();
    QCOMPARE(first.id, 1);
    QCOMPARE(QByteArray(first.name), QByteArray("PRCS1"));
    QCOMPARE(first.flag, 1);
    QCOMPARE(first.mode, 0);
    QCOMPARE(first.key1Code, 0);
    QCOMPARE(QByteArray(first.key2Name), QByteArray());
    QCOMPARE(page->form().label_EventTotalNum->text(), QStringLiteral("1/20"));
    QCOMPARE(page->form().stackedWidget_Left->currentWidget(), page->form().page_SnapTapOperate);

    createPairs(2);
    QCOMPARE(page->currentPair().id, 3); // a created pair is selected
    // Select pair 1, delete pair 3: the selection stays, and the next pair takes id 3 again.
    page->rows().value(1)->on_pushButton_clicked();
    QCOMPARE(page->currentPair().id, 1);
    page->rows().value(3)->on_pushButton_DeleteEvent_clicked();
    QCOMPARE(notices.last().first().toString(), QStringLiteral("Delete snap tap successful"));
    QCOMPARE(page->currentPair().id, 1);
    page->on_pushButton_NewCreate_clicked();
    QCOMPARE(page->rows().keys(), (QList<int>{1, 2, 3}));
    // Deleting the selected pair selects the smallest id.
    page->rows().value(2)->on_pushButton_clicked();
    page->rows().value(2)->on_pushButton_DeleteEvent_clicked();
    QCOMPARE(page->currentPair().id, 1);
}

// Titles follow the position in the list, stored names do not. After pair 2 is deleted, the row of
// pair 3 reads PRCS2 while the store still holds id 3 and the name PRCS3.
void TestSnapTapPage::deletingRenumbersRowsAndKeepsStoredNames()
{
    DSnapTapPage *page = openPage();
    QVERIFY(page);
    createPairs(3);
    page->rows().value(2)->on_pushButton_DeleteEvent_clicked();
    // Counts the row widgets themselves, which may outlive the click that deletes them, hence the
    // repeated check.
    QTRY_COMPARE_WITH_TIMEOUT(page->form().scrollAreaWidgetContents_2->findChildren<DSnapTapEventListItem *>().size(),
                              2, kLoadMs);
    QCOMPARE(rowTitles(*page), (QStringList{QStringLiteral("PRCS1"), QStringLiteral("PRCS2")}));
    const std::list<snapTapNodeInfo> pairs = storedPairs(m_path);
    QCOMPARE(int(pairs.size()), 2);
    QCOMPARE(pairs.back().id, 3);
    QCOMPARE(QByteArray(pairs.back().name), QByteArray("PRCS3"));
    QCOMPARE(page->form().label_EventTotalNum->text(), QStringLiteral("2/20"));
}

void TestSnapTapPage::createStopsAtTwentyPairs()
{
    DSnapTapPage *page = openPage();
    QVERIFY(page);
    createPairs(DSnapTapPage::kMaxPairs);
    // Set up once the list is full, so the single notice expected below belongs to the refused
    // creation.
    QSignalSpy notices(page, &DSnapTapPage::sigNoticeShown);
    page->on_pushButton_NewCreate_clicked();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().first().toString(), QStringLiteral("The number of snap tap has reached the maximum"));
    // The refused creation must leave the store as it was, not just show a notice.
    QCOMPARE(int(storedPairs(m_path).size()), DSnapTapPage::kMaxPairs);
    QCOMPARE(page->form().label_EventTotalNum->text(), QStringLiteral("20/20"));
}

// Follows picked keys through the store, the key buttons and the row labels, since the three must
// agree after each pick.
void TestSnapTapPage::keysGoToTheChosenSideAndRowClickReturnsToKey1()
{
    DSnapTapPage *page = openPage();
    QVERIFY(page);
    createPairs(2);
    const Ui_DSnapTapPage &ui = page->form();
    // Pair 2 is selected, having been created last, so its values are read from the back of the
    // list.
    page->onKeyListClicked(4, QStringLiteral("A"));
    ui.toolButton_Key02->click();
    page->onKeyListClicked(4, QStringLiteral("A")); // the same key on both sides is accepted
    snapTapNodeInfo stored = storedPairs(m_path).back();
    QCOMPARE(stored.key1Code, 4);
    QCOMPARE(stored.key2Code, 4);
    QCOMPARE(QByteArray(stored.key2Name), QByteArray("A"));
    QCOMPARE(tovrel::test::shownText(ui.toolButton_Key02), QStringLiteral("A"));
    QCOMPARE(tovrel::test::shownText(page->rows().value(2)->key2Label()), QStringLiteral("A"));
    // A caption holding "&" shows as written, picked and shown again with its pair.
    page->onKeyListClicked(36, QStringLiteral("7&"));
    QCOMPARE(tovrel::test::shownText(ui.toolButton_Key02), QStringLiteral("7&"));
    QCOMPARE(QByteArray(storedPairs(m_path).back().key2Name), QByteArray("7&"));
    QCOMPARE(tovrel::test::shownText(page->rows().value(2)->key2Label()), QStringLiteral("7&"));
    // Selecting the other pair and coming back makes the button show the caption of the pair again
    // instead of the text left from the pick.
    page->rows().value(1)->on_pushButton_clicked();
    page->rows().value(2)->on_pushButton_clicked();
    QCOMPARE(tovrel::test::shownText(ui.toolButton_Key02), QStringLiteral("7&"));

    // A row click sends the next key to KEY1 even though KEY2 was chosen.
    page->rows().value(1)->on_pushButton_clicked();
    QVERIFY(ui.toolButton_Key01->isChecked());
    page->onKeyListClicked(229, QStringLiteral("R_Shift"));
    stored = storedPairs(m_path).front();
    QCOMPARE(stored.key1Code, 229);
    // KEY2 of pair 1 stays empty, which shows that the pick did not follow the side chosen
    // earlier.
    QCOMPARE(stored.key2Code, 0);
    // A caption longer than its field is cut, never written past it.
    page->onKeyListClicked(5, QString(100, QLatin1Char('x')));
    // QByteArray reads up to the terminating zero, so the 100 characters have been cut to 63 with
    // the zero kept after them.
    QCOMPARE(QByteArray(storedPairs(m_path).front().key1Name).size(), 63);
}

// The key to clear is decided by the enter and leave events of the key buttons, not by the
// position of the click: the right clicks here all land on the same point of the page.
void TestSnapTapPage::rightClickClearsOnlyTheHoveredKey()
{
    DSnapTapPage *page = openPage();
    QVERIFY(page);
    createPairs(1);
    const Ui_DSnapTapPage &ui = page->form();
    page->onKeyListClicked(4, QStringLiteral("A"));
    ui.toolButton_Key02->click();
    page->onKeyListClicked(5, QStringLiteral("B"));

    // Not over a key button: nothing changes.
    QTest::mouseClick(page, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(storedPairs(m_path).front().key2Code, 5);

    // The events are made by hand, so the result does not depend on where the real pointer is.
    // sendEvent delivers at once and does not take ownership, which is why they can live on the
    // stack and be sent again.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(ui.toolButton_Key02, &enter);
    QTest::mouseClick(page, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    const snapTapNodeInfo stored = storedPairs(m_path).front();
    // The code and the caption must go together, and KEY1 must keep its 4.
    QCOMPARE(stored.key2Code, 0);
    QCOMPARE(QByteArray(stored.key2Name), QByteArray());
    QCOMPARE(stored.key1Code, 4);
    QCOMPARE(tovrel::test::shownText(ui.toolButton_Key02), QString());
    QCOMPARE(tovrel::test::shownText(page->rows().value(1)->key2Label()), QString());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ui.toolButton_Key02, &leave);
    // Entering and leaving KEY1 must leave no key marked as hovered, so the last right click
    // clears nothing and code 4 stays.
    QCoreApplication::sendEvent(ui.toolButton_Key01, &enter);
    QCoreApplication::sendEvent(ui.toolButton_Key01, &leave);
    QTest::mouseClick(page, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(storedPairs(m_path).front().key1Code, 4);
}

void TestSnapTapPage::modeBoxIgnoresTheWheelAndStoresPicks()
{
    DSnapTapPage *page = openPage();
    QVERIFY(page);
    createPairs(8); // enough rows for the list to scroll
    DSnapTapEventListItem *row = page->rows().value(1);
    QComboBox *box = row->modeBox();
    QSignalSpy changes(row, &DSnapTapEventListItem::sigSnapTapEventItemChangModle);
    QScrollBar *bar = page->form().scrollArea_2->verticalScrollBar();
    const int scrolled = bar->value();
    const QPoint centre = box->rect().center();
    // An angle delta of -120 is one notch downwards, which would move an ordinary combo box from
    // index 0 to 1.
    QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box, &wheel);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(changes.size(), 0);
    // The list must not scroll either, so the row stays where it is under the pointer.
    QCOMPARE(bar->value(), scrolled);

    QCOMPARE(box->count(), 4);
    QCOMPARE(box->itemText(3), QStringLiteral("Model3"));
    QVERIFY(tovrel::test::pickInComboBox(box, 2));
    QCOMPARE(changes.size(), 1);
    // The second argument of the signal is the mode picked.
    QCOMPARE(changes.first().at(1).toInt(), 2);
    QCOMPARE(storedPairs(m_path).front().mode, 2);
    // Showing the pair again reports no change.
    snapTapNodeInfo info = storedPairs(m_path).front();
    // Changes just the local copy. The row has to take over mode 3 without sending its change
    // signal, because the page stores what that signal reports.
    info.mode = 3;
    row->setSnapTapInfo(info);
    QCOMPARE(box->currentIndex(), 3);
    QCOMPARE(changes.size(), 1);
}

// Row number 2 and id 17 differ on purpose: the title must use the row number, while a click must
// report the id.
void TestSnapTapPage::rowShowsTheRowNumberAndEmptyKeys()
{
    DSnapTapEventListItem row(2, nullptr);
    // Zeroed, so both key names are empty strings and the labels must be empty too.
    snapTapNodeInfo info{};
    info.id = 17;
    row.setSnapTapInfo(info);
    QCOMPARE(row.nameLabel()->text(), QStringLiteral("PRCS2"));
    QCOMPARE(row.key1Label()->text(), QString());
    QCOMPARE(row.key2Label()->text(), QString());
    QSignalSpy clicks(&row, &DSnapTapEventListItem::sigSnapTapEventItemClick);
    // A click with the right button counts as a click on the row as well.
    QTest::mouseClick(row.nameLabel(), Qt::RightButton);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first().first().toInt(), 17);
}

namespace {
// Global because a Qt message handler is a plain function and cannot carry any state of its own.
QStringList g_warnings;
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The offscreen platform's own remark on window hints is no fault of the row.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains(QLatin1String("propagateSizeHints")))
        g_warnings << message;
}
} // namespace

// A pair row in either look (selected or not), drawn: its key captions keep their order in a right-to-left
// language, and Qt finds nothing to complain about in its style sheets.
void TestSnapTapPage::rowKeysReadLeftToRightAndItsSheetsParse()
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    {
        // The inner block destroys the row while the handler is still installed, so warnings given
        // during destruction are kept too.
        DSnapTapEventListItem row(1, nullptr);
        snapTapNodeInfo info{};
        info.id = 3;
        // qstrncpy ends the text with a zero even when it has to cut it. Both captions end in a
        // sign without a direction of its own, which right-to-left text would move to the other
        // side.
        qstrncpy(info.key1Name, "9(", sizeof info.key1Name);
        qstrncpy(info.key2Name, "Num.+", sizeof info.key2Name);
        row.setSnapTapInfo(info);
        for (bool selected : {true, false}) {
            row.setItemSelected(selected);
            row.show();
            QVERIFY(tovrel::test::drawsAlikeInBothDirections(row.key1Label()));
            QVERIFY(tovrel::test::drawsAlikeInBothDirections(row.key2Label()));
            // Grabbing forces a paint, so the style sheet of this look is really used.
            row.grab();
        }
        QCOMPARE(tovrel::test::shownText(row.key2Label()), QStringLiteral("Num.+"));
    }
    qInstallMessageHandler(previous);
    // Checked with the former handler back in place; on failure the message lists the warnings.
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
}

// Two outcomes of a switch: no answer in time gives a failure notice and leaves the state off, a
// matching answer turns it on.
void TestSnapTapPage::switchWithoutKeyboardReportsFailure()
{
    DSnapTapPage *page = openPage();
    QVERIFY(page);
    QSignalSpy notices(page, &DSnapTapPage::sigNoticeShown);
    QSignalSpy setRequests(DDataManager::instance(), &DDataManager::sigSetSnaptapBindingKeyStatus);
    page->on_pushButton_SnapTapStatus_clicked();
    // The request goes out during the slot call itself and asks for state 1, as the switch is off.
    QCOMPARE(setRequests.size(), 1);
    QCOMPARE(setRequests.first().first().toInt(), 1);
    // The failure is announced when the confirmation time runs out, so the wait must be longer
    // than that; kLoadMs is the margin.
    QVERIFY(notices.wait(DSnapTapPage::kSwitchConfirmMs + kLoadMs));
    QCOMPARE(notices.first().first().toString(), QStringLiteral("Failed to switch PRCS function, please try again"));
    QVERIFY(!page->isSnapTapOpen());
    // An answer that does confirm shows the new state.
    page->on_pushButton_SnapTapStatus_clicked();
    // Stands in for the keyboard's answer: its first argument equals the state just asked for,
    // which confirms the switch.
    page->onQuerySnaptapBindingKeyStatus_BackInfo(1, 0, 0);
    // Uses last(), as the failure notice from the first attempt is still in the spy.
    QCOMPARE(notices.last().first().toString(), QStringLiteral("Open PRCS function"));
    QVERIFY(page->isSnapTapOpen());
    QVERIFY(page->form().pushButton_SnapTapStatus->styleSheet().contains(QStringLiteral("snapTapOpen.png")));
}

// The first press starts the save, and a second one before the result must not ask again. No page
// is connected here, so the saving state lasts until showSaveResult is called.
void TestSnapTapPage::saveWaitsForTheResultAndIgnoresRepeats()
{
    DSnapTapPage *page = openPage();
    QVERIFY(page);
    QSignalSpy saves(page, &DSnapTapPage::sigPrcsDataSaveToDevice);
    QSignalSpy notices(page, &DSnapTapPage::sigNoticeShown);
    page->on_pushButton_SaveToDevice_clicked();
    page->on_pushButton_SaveToDevice_clicked();
    QVERIFY(page->loadingLabel()->isVisible());
    // The request is not made during the press but later through the event loop, so it has to be
    // waited for.
    QVERIFY(saves.wait(kLoadMs));
    QCOMPARE(saves.size(), 1);
    // A result of 0 means failure. It must hide the loading label and end the saving state just
    // the same.
    page->showSaveResult(0);
    QCOMPARE(notices.last().first().toString(), QStringLiteral("Failed to save PRCS configuration, please try again"));
    QVERIFY(!page->isSaving());
    QVERIFY(!page->loadingLabel()->isVisible());
}

void TestSnapTapPage::escapeAnnouncesTheCloseOnce()
{
    DSnapTapPage *page = openPage();
    QVERIFY(page);
    QSignalSpy closes(page, &DSnapTapPage::sigSnapTapPageClose);
    QTest::keyClick(page, Qt::Key_Escape);
    // The signal is sent while the key press is handled, whereas the page is destroyed later, so
    // the null check has to wait.
    QCOMPARE(closes.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_page.isNull(), kLoadMs);
}

TOVREL_TEST_MAIN(TestSnapTapPage)
#include "tst_snaptappage.moc"
