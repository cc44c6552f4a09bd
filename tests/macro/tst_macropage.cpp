/*
 * Drives the macro editor through its own widgets and row signals, then compares the store on
 * disk, the rows shown and the last notice. Each test has its own store and owns its page through
 * PagePtr. File dialogs are replaced by functions given to setFileChoosers, and captured keys are
 * fed straight into the page's keyboard slot. Where a test has several steps, each one builds on
 * the state the one before left, so their order matters.
 */
#include "macrostorefixture.h"
#include "testmain.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/macro/dcatchkeyandmouseitem.h"
#include "ui/mainwidget/macro/dmacrolistitem.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/mainwidget/macro/dmacrofile.h"
#include "ui/mainwidget/macro/dmacropageform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>

#include <functional>
#include <memory>

namespace {

using PagePtr = std::unique_ptr<DMacroPage>;
constexpr int kMaxTabs = 60; // more than the editor has controls

// Each event becomes one string such as "8:C:down:0", for mark, name, operation and delay. Type
// and key code are left out, so comparisons made with it do not cover them.
QStringList eventTexts(const std::list<DMacroEvent> &events)
{
    QStringList texts;
    for (const DMacroEvent &e : events)
        texts << e.mark + QLatin1Char(':') + e.codeName + QLatin1Char(':') + e.operateExplain + QLatin1Char(':') + e.delay;
    return texts;
}

// A press alone selects the row, so no release is sent.
void clickRow(DCatchKeyAndMouseItem *row)
{
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(200, 20));
}

// A key captured the way the hook delivers it while a key field has the focus: virtual-key 'C'.
void captureKeyC(DMacroPage *page)
{
    // The page's slot is called directly, so no hook and no real focus is needed. Press and
    // release differ in the press flag and in the last argument.
    page->onKeyboardRecviveStream(0x43, 0x2E, 1, 0);
    page->onKeyboardRecviveStream(0x43, 0x2E, 0, 0x80);
}

} // namespace

// The macro editor on a store of its own: the list, the events, editing, export and import.
class TestMacroPage : public QObject
{
    Q_OBJECT
private slots:
    void emptyStoreThenCreatingNumbersFromTheLowestFreeIndex()
    {
        MacroStoreFixture store(QStringLiteral("create"));
        PagePtr page(store.openEditor());
        QCOMPARE(page->form()->stackedWidget_2->currentWidget(), page->form()->page_isEmpty);
        // With no macro in the list, clearing has to end in a notice.
        page->form()->pushButton_ClearMacroLst->click();
        QCOMPARE(page->lastNotice(), QStringLiteral("Please select a macro first"));
        for (int i = 0; i < 3; ++i)
            page->form()->pushButton_Add->click();
        QCOMPARE(page->lastNotice(), QStringLiteral("Add macro successful"));
        QCOMPARE(store.macroNames(), (QStringList{"1:Macro1", "2:Macro2", "3:Macro3"}));
        // The row's signal is emitted in place of a click on its delete button, with the index and
        // name it would carry.
        emit page->macroRows().at(1)->sigDeleteMacro(QStringLiteral("2"), QStringLiteral("Macro2"));
        QCOMPARE(store.macroNames(), (QStringList{"1:Macro1", "3:Macro3"}));
        // Index 2 is free again and is used before 4. The new macro also takes its place between
        // the other two in the store.
        page->form()->pushButton_Add->click();
        QCOMPARE(store.macroNames(), (QStringList{"1:Macro1", "2:Macro2", "3:Macro3"}));
    }

    // The events list gives way to "Record is empty" when the macro shown has none: the focus the list held
    // goes on to a control that takes it, never to the empty page, which shows no focus and hides it from
    // the keyboard. The list is complete once the editor has its store, before it first shows.
    void theFocusOfTheEventsListGoesToAControl()
    {
        MacroStoreFixture store(QStringLiteral("focus"));
        store.addMacro(1, QStringLiteral("Nothing yet"));
        store.addMacro(2, QStringLiteral("Typed"), MacroStoreFixture::keyPair(1, 4, "A"));
        // The page is built by hand because openEditor would also call onLoadMacroList. Here
        // setXmlPath alone has to fill the list.
        PagePtr page(new DMacroPage);
        page->setXmlPath(store.path());
        QCOMPARE(page->macroRows().size(), 2);
        // The first macro is the one shown, and it has no events.
        QCOMPARE(page->form()->stackedWidget_2->currentWidget(), page->form()->page_isEmpty);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // A widget gets the keyboard focus only in an active window, so the test cannot go on to
        // the Tab keys before this.
        QApplication::setActiveWindow(page.get());
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        QTest::mousePress(page->macroRows().at(1), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(page->form()->stackedWidget_2->currentWidget(), page->form()->page_catchList);
        // Tab on to the events list, as the keyboard reaches it.
        QWidget *list = page->form()->scrollArea_3;
        // Each Tab goes to the widget that has the focus, or to the page if none has. The bound
        // ends the loop if the list is never reached, and the check below then fails.
        for (int tabs = 0; tabs < kMaxTabs && !list->hasFocus(); ++tabs)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page.get(), Qt::Key_Tab);
        QVERIFY(list->hasFocus());
        // The list read again (as after an import): the first macro, empty, is shown.
        page->onLoadMacroList();
        QCOMPARE(page->form()->stackedWidget_2->currentWidget(), page->form()->page_isEmpty);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // The control must take focus by Tab, or a keyboard user could not get back to it. Its
        // object name is printed on failure, to tell where the focus went.
        QVERIFY2(focus->focusPolicy() & Qt::TabFocus, qPrintable(focus->objectName()));
        QVERIFY(focus->isVisible());
        QCOMPARE(focus->window(), page.get());
    }

    void twentyFirstMacroIsRefusedByCreateAndImport()
    {
        MacroStoreFixture store(QStringLiteral("limit"));
        // Twenty macros fill the store to its limit, so the next one has to be refused whichever
        // way it comes.
        for (int i = 1; i <= 20; ++i)
            store.addMacro(i, QStringLiteral("M%1").arg(i));
        const QString file = store.folder() + QStringLiteral("/Extra.xml");
        QString error;
        // The file is a valid one, so the import can be refused only because the store is full.
        QVERIFY(DMacroFile::write(file, "1", "Extra", MacroStoreFixture::keyPair(1, 4, "A"), &error));
        PagePtr page(store.openEditor());
        // The functions give, in this order, the export folder, the file to import and the answer
        // to the question about replacing a file. Those a test does not need are left empty.
        page->setFileChoosers({}, [file] { return file; }, {});
        page->form()->pushButton_Add->click();
        QCOMPARE(page->lastNotice(), QStringLiteral("The number of macro has reached the maximum"));
        page->form()->pushButton_Import->click();
        QCOMPARE(page->lastNotice(), QStringLiteral("The number of macro has reached the maximum"));
        QCOMPARE(store.macroNames().size(), 20);
    }

    // Which operations tell the rest of the program that a macro's events changed, and with what.
    void changeSignalMatrix()
    {
        MacroStoreFixture store(QStringLiteral("signals"));
        store.addMacro(1, "One", MacroStoreFixture::keyPair(1, 4, "A", 10));
        std::list<DMacroEvent> two = MacroStoreFixture::keyPair(1, 4, "A", 5);
        // The second macro holds two pairs, with marks 1 and 3, so there are enough rows to
        // select, move, insert and delete.
        two.splice(two.end(), MacroStoreFixture::keyPair(3, 5, "B", 7));
        store.addMacro(2, "Two", two);
        PagePtr page(store.openEditor());
        QSignalSpy spy(page.get(), &DMacroPage::sigMacroListHaveChanged);
        // The rows are fetched anew on each call, because the steps add, move and delete them and
        // an older list could hold rows that are gone.
        const auto rows = [&] { return page->eventRowsInOrder(); };
        struct Step
        {
            const char *what;
            std::function<void()> act;
            bool emits;
            QString index;
        };
        // The export step writes macro "Two" under this name, and the import step right after it
        // reads the same file. They cannot change places.
        const QString tempFile = store.folder() + QStringLiteral("/Two.xml");
        page->setFileChoosers([&] { return store.folder(); }, [&] { return tempFile; }, [](const QString &) { return true; });
        // The steps share one page. "show two" makes macro 2 the current one, which is why the
        // later steps report index "2". Create and import add macros 3 and 4 without a signal, and
        // the last step deletes macro 1, which is not the one shown.
        const std::vector<Step> steps = {
            {"create", [&] { page->form()->pushButton_Add->click(); }, false, {}},
            {"rename", [&] {
                 DMacroListItem *row = page->macroRows().at(0);
                 row->lineEdit_MacroName->setText(QStringLiteral("Uno"));
                 row->pushButton_Save->click();
             }, false, {}},
            {"export", [&] { emit page->macroRows().at(1)->sigExportMacroChildList("2", "Two"); }, false, {}},
            {"import", [&] { page->form()->pushButton_Import->click(); }, false, {}},
            {"show two", [&] { QTest::mousePress(page->macroRows().at(1), Qt::LeftButton); }, false, {}},
            {"select", [&] { clickRow(rows().at(1)); }, false, {}},
            {"modify", [&] { page->form()->pushButton_ModifyMacro->click(); }, true, "2"},
            {"move", [&] { page->form()->pushButton_MoveDown->click(); }, true, "2"},
            {"insert", [&] { captureKeyC(page.get()); clickRow(rows().at(0)); page->form()->pushButton_InsertMacro->click(); }, true, "2"},
            {"delete pair", [&] { emit rows().at(0)->sigDeleteKeyAndMouseEvent(); }, true, "2"},
            {"clear", [&] { page->form()->pushButton_ClearMacroLst->click(); }, true, "2"},
            {"delete other macro", [&] { emit page->macroRows().at(0)->sigDeleteMacro("1", "Uno"); }, false, {}},
        };
        for (const Step &step : steps) {
            spy.clear();
            step.act();
            // The count must be exact: a step that signals twice fails just like one that stays
            // silent. The step's name is printed on failure.
            QVERIFY2(spy.count() == (step.emits ? 1 : 0), step.what);
            if (step.emits)
                QVERIFY2(spy.at(0).at(0).toString() == step.index, step.what);
        }
        // Deleting every macro down to the shown one's end reports an empty macro.
        while (page->macroRows().size() > 1)
            emit page->macroRows().last()->sigDeleteMacro(page->macroRows().last()->macroIndex(), {});
        // The loop above deleted the macros other than the first in the list, and those deletions
        // are not part of this check.
        spy.clear();
        DMacroListItem *last = page->macroRows().first();
        emit last->sigDeleteMacro(last->macroIndex(), last->macroName());
        QCOMPARE(spy.count(), 1);
        // With the last macro gone there is nothing to name, so both the index and the name are
        // empty.
        QCOMPARE(spy.at(0), (QList<QVariant>{QString(), QString()}));
        QCOMPARE(page->form()->label_TotalTime->text(), QStringLiteral("0 MS"));
    }

    void renamedMacroKeepsItsNameThroughClearAndInsert()
    {
        MacroStoreFixture store(QStringLiteral("rename"));
        store.addMacro(1, "Macro1", MacroStoreFixture::keyPair(1, 4, "A"));
        PagePtr page(store.openEditor());
        DMacroListItem *row = page->macroRows().at(0);
        QTest::mouseDClick(row, Qt::LeftButton);
        row->lineEdit_MacroName->setText(QStringLiteral("Spiel ü"));
        row->pushButton_Save->click();
        captureKeyC(page.get());
        clickRow(page->eventRowsInOrder().at(0));
        // Inserting writes to the store after the rename, so a stale name held by the editor would
        // come back here.
        page->form()->pushButton_InsertMacro->click();
        QCOMPARE(store.macroNames(), QStringList{"1:Spiel ü"});
        page->form()->pushButton_ClearMacroLst->click();
        QCOMPARE(store.macroNames(), QStringList{"1:Spiel ü"});
        // The store was checked above, and this checks the name the editor itself holds.
        QCOMPARE(page->currentMacroName(), QStringLiteral("Spiel ü"));
    }

    // Renaming needs no mouse: Enter (of either kind) in the name field confirms as the tick does, Escape
    // drops the edit as the cross does, and the editor stays open around the list either way.
    void keysEndARename_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("Spiel");
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << QStringLiteral("Spiel");
        // The test types "Spiel" for this row as well, but Escape has to bring back the old name.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QStringLiteral("Macro1");
    }
    void keysEndARename()
    {
        QFETCH(int, key);
        QFETCH(QString, name);
        MacroStoreFixture store(QStringLiteral("rename-keys"));
        store.addMacro(1, "Macro1", MacroStoreFixture::keyPair(1, 4, "A"));
        PagePtr page(store.openEditor());
        page->show();
        DMacroListItem *row = page->macroRows().at(0);
        QTest::mouseDClick(row, Qt::LeftButton);
        // Index 1 is the page with the name field, and 0 is the one with the label. A finished
        // rename has to return to the label.
        QCOMPARE(row->stackedWidget->currentIndex(), 1);
        row->lineEdit_MacroName->setText(QStringLiteral("Spiel"));
        QTest::keyClick(row->lineEdit_MacroName, Qt::Key(key));
        QCOMPARE(store.macroNames(), QStringList{"1:" + name});
        QCOMPARE(row->stackedWidget->currentIndex(), 0);
        QCOMPARE(row->label_MacroName->text(), name);
        // Return and Escape can also close a dialog, so the key has to be used up by the name
        // field. The page was shown above to make this check mean something.
        QVERIFY(page->isVisible());
    }

    void insertKeepsTheSelectionOnItsRowAndEmptyDelayIsZero()
    {
        MacroStoreFixture store(QStringLiteral("insert"));
        std::list<DMacroEvent> events = MacroStoreFixture::keyPair(1, 4, "A", 20);
        // The second pair has mark 7 on purpose, so that a new mark taken from the number of pairs
        // would differ from one taken from the highest mark.
        events.splice(events.end(), MacroStoreFixture::keyPair(7, 5, "B", 30));
        store.addMacro(1, "M", events);
        PagePtr page(store.openEditor());
        captureKeyC(page.get());
        clickRow(page->eventRowsInOrder().at(0));
        page->form()->pushButton_InsertMacro->click();
        QCOMPARE(page->lastNotice(), QStringLiteral("Insert successful"));
        // The new pair lands right after the selected row and gets mark 8, one above the highest
        // in use. No delay was entered, so both of its events store 0.
        QCOMPARE(eventTexts(store.events("1")),
                 (QStringList{"1:A:down:20", "8:C:down:0", "8:C:up:0", "1:A:up:20", "7:B:down:30", "7:B:up:30"}));
        // The selection still names the press of A, so moving it down moves that row in list and store alike.
        page->form()->pushButton_MoveDown->click();
        QCOMPARE(eventTexts(store.events("1")),
                 (QStringList{"8:C:down:0", "1:A:down:20", "8:C:up:0", "1:A:up:20", "7:B:down:30", "7:B:up:30"}));
        // The row list must show the same order as the store: the press of A is now second, below
        // the press of C.
        QCOMPARE(page->eventRowsInOrder().at(1)->getCodeName(), QStringLiteral("A"));

        // Row 4 is the press of B. Emptying the delay field and modifying turns its 30 into 0,
        // while the release of B keeps its own 30.
        clickRow(page->eventRowsInOrder().at(4));
        page->form()->lineEdit_DelayNum->clear();
        page->form()->pushButton_ModifyMacro->click();
        QCOMPARE(store.events("1").back().delay, QStringLiteral("30"));
        QCOMPARE(std::next(store.events("1").begin(), 4)->delay, QStringLiteral("0"));
        // The remaining delays are those of the press and release of A and of the release of B, 70
        // in all.
        QCOMPARE(page->totalTime(), 20 + 20 + 30);
    }

    void deletingABoundMacroIsRefused()
    {
        MacroStoreFixture store(QStringLiteral("bound"));
        store.addMacro(1, "M", MacroStoreFixture::keyPair(1, 4, "A"));
        // The page is never told about this file. To refuse the deletion it has to look through
        // the profiles below the user configuration folder by itself.
        const QString folder = DDataManager::instance()->getUserConfigPath() + QStringLiteral("/K1/SERIAL");
        QVERIFY(QDir().mkpath(folder));
        const QByteArray profile = QFile::encodeName(folder + QStringLiteral("/appProfile_FN.xml"));
        QVERIFY(CTovrelXML_CreateXMLFile(profile.constData()));
        QVERIFY(CTovrelXML_CreateProFileXmlParentNode(profile.constData(), "2", "P", 0));
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(profile.constData(), "2", "4", "A", "1", "0", "0", "1"));
        PagePtr page(store.openEditor());
        QSignalSpy spy(page.get(), &DMacroPage::sigMacroListHaveChanged);
        emit page->macroRows().at(0)->sigDeleteMacro("1", "M");
        // The refusal must leave everything as it was: the macro in the store, its row in the
        // list, and no change signal.
        QCOMPARE(page->lastNotice(), QStringLiteral("The macro is bound to keys, please remove the binding first"));
        QCOMPARE(store.macroNames(), QStringList{"1:M"});
        QCOMPARE(page->macroRows().size(), 1);
        QCOMPARE(spy.count(), 0);
        // Once the binding is removed, the very same request succeeds, so the binding was the only
        // obstacle.
        QVERIFY(CTovrelXML_DeleteProFileMacroWithKeyInfoItem(profile.constData(), "2", "4", "A"));
        emit page->macroRows().at(0)->sigDeleteMacro("1", "M");
        QCOMPARE(store.macroNames(), QStringList{});
        // The folder lies in the user configuration and not in the store's scratch folder, so it
        // is removed here before other tests can come across it.
        QVERIFY(QDir(DDataManager::instance()->getUserConfigPath() + QStringLiteral("/K1")).removeRecursively());
    }

    void exportAsksBeforeReplacingAndImportRoundTrips()
    {
        MacroStoreFixture store(QStringLiteral("export"));
        // The code name holds a letter outside ASCII and two markup characters, so the round trip
        // also covers encoding and escaping.
        std::list<DMacroEvent> events = MacroStoreFixture::keyPair(1, 4, QStringLiteral("Ä&<"), 12);
        events.push_back({"2", "3", "mouse", "513", "Left Click", "down"});
        events.push_back({"2", "4", "mouse", "514", "Left Click", "up"});
        store.addMacro(1, "../Race.v2", events);
        const QString out = store.folder() + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(out));
        int asked = 0;
        bool replace = false;
        PagePtr page(store.openEditor());
        QString chosen;
        // The functions capture by reference, so setting replace or chosen later changes the
        // answers without installing them again.
        page->setFileChoosers([&] { return out; }, [&] { return chosen; }, [&](const QString &) { ++asked; return replace; });
        // The macro's name loses its slash, and the two dots in front become one. The name in the
        // store keeps both.
        const QString file = out + QStringLiteral("/.Race.v2.xml");
        emit page->macroRows().at(0)->sigExportMacroChildList("1", "../Race.v2");
        QCOMPARE(page->lastNotice(), QStringLiteral("Export macro successful"));
        QVERIFY(QFile::exists(file));
        // The file is emptied, so any write to it shows as a size above zero.
        QFile::resize(file, 0);
        emit page->macroRows().at(0)->sigExportMacroChildList("1", "../Race.v2");
        // A count of one after two exports means the first, which had no file to replace, did not
        // ask. The answer was no, so the file must still be empty.
        QCOMPARE(asked, 1);
        QCOMPARE(QFileInfo(file).size(), 0);
        replace = true;
        emit page->macroRows().at(0)->sigExportMacroChildList("1", "../Race.v2");
        QVERIFY(QFileInfo(file).size() > 0);

        QVERIFY(QFile::copy(file, out + QStringLiteral("/Race.old.xml")));
        chosen = out + QStringLiteral("/Race.old.xml");
        page->form()->pushButton_Import->click();
        QCOMPARE(page->lastNotice(), QStringLiteral("Import macro successful"));
        // The new macro is named after the file, up to its first dot, so "Race.old.xml" gives
        // "Race". The name stored inside the file is not used.
        QCOMPARE(store.macroNames(), (QStringList{"1:../Race.v2", "2:Race"}));
        QCOMPARE(eventTexts(store.events("2")), eventTexts(events));

        // A refused file creates nothing and says so; a folder that cannot take the file fails aloud.
        QFile bad(out + QStringLiteral("/Bad.xml"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // A release without a press before it is well-formed XML but not a valid macro.
        bad.write("<a><item mark=\"1\" type=\"key\" delay=\"0\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\"/></a>");
        bad.close();
        chosen = bad.fileName();
        page->form()->pushButton_Import->click();
        QCOMPARE(page->lastNotice(), QStringLiteral("Import macro failed"));
        // The count is still two, so the failed import left no empty macro behind.
        QCOMPARE(store.macroNames().size(), 2);
        page->setFileChoosers([&] { return out + QStringLiteral("/missing/folder"); }, {}, {});
        emit page->macroRows().at(0)->sigExportMacroChildList("1", "x");
        QCOMPARE(page->lastNotice(), QStringLiteral("Export macro failed"));
    }

    void entryFieldsSayWhatToEnter()
    {
        MacroStoreFixture store(QStringLiteral("hints"));
        PagePtr page(store.openEditor());
        QCOMPARE(page->form()->lineEdit_EnterKey->placeholderText(), QStringLiteral("Please enter a key"));
        QCOMPARE(page->form()->lineEdit_PressKey->placeholderText(), QStringLiteral("Please enter a key"));
        QCOMPARE(page->form()->lineEdit_EnterDelayNum->placeholderText(), QStringLiteral("Please enter delay number"));
    }

    void rendersWholeEmptyAndWithEvents()
    {
        // Twelve names in two kinds make 24 pictures. An image is null if the resource is absent
        // or cannot be decoded, and the failure message gives its path.
        for (const char *name : {"record", "download", "add", "clearMacro", "moveUp", "moveDown", "time", "delete",
                                 "keyboard", "mouse", "keyDown", "keyUp"})
            for (const char *kind : {"Def", "Sel"}) {
                const QString path = QStringLiteral(":/images/macro/%1%2.png").arg(QLatin1String(name), QLatin1String(kind));
                QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            }
        // Set TOVREL_SHOT_DIR to keep a picture of each state.
        const QString shots = qEnvironmentVariable("TOVREL_SHOT_DIR");
        MacroStoreFixture store(QStringLiteral("shots"));
        PagePtr page(store.openEditor());
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QImage shot = page->grab().toImage();
        // A grabbed picture is measured in device pixels, so this size holds at a scale factor of
        // one.
        QCOMPARE(shot.size(), QSize(1050, 750));
        if (!shots.isEmpty())
            QVERIFY(shot.save(shots + QStringLiteral("/macro-empty.png")));
        std::list<DMacroEvent> events = MacroStoreFixture::keyPair(1, 224, "L-Ctrl", 0);
        // The pair for C is spliced in before the second event, so it sits between the press and
        // the release of L-Ctrl.
        events.splice(std::next(events.begin()), MacroStoreFixture::keyPair(2, 6, "C", 84));
        events.push_back({"3", "120", "mouse", "513", "Left Click", "down"});
        events.push_back({"3", "95", "mouse", "514", "Left Click", "up"});
        store.addMacro(1, QStringLiteral("Copy and click"), events);
        store.addMacro(2, QStringLiteral("Macro2"));
        // The macros were written straight into the store while the page was open, so the page has
        // to read its list again to show them.
        page->onLoadMacroList();
        clickRow(page->eventRowsInOrder().at(1));
        // The rows are laid out through the event loop, so the test waits for the selected one to
        // become visible before it takes the picture.
        QTRY_VERIFY(page->eventRowsInOrder().at(1)->isVisible());
        // The delays add up to 0 + 84 + 84 + 0 + 120 + 95 = 383.
        QCOMPARE(page->form()->label_TotalTime->text(), QStringLiteral("383 MS"));
        shot = page->grab().toImage();
        if (!shots.isEmpty())
            QVERIFY(shot.save(shots + QStringLiteral("/macro-events.png")));
    }
};

TOVREL_TEST_MAIN(TestMacroPage)
#include "tst_macropage.moc"
