/*
 * Drives the key-assignment page through its widgets and compares the records it leaves in the
 * profile file with what the user chose. A test builds a CustomKeysFixture, chooses a key, opens a
 * function and acts on its sub-page; then it reads back the record, the messages or the widgets.
 * One table-driven test covers ten functions, and others cover refusals, text limits, macro
 * copies, captured keys, translation, colours and focus. The key has to be chosen first, as the
 * page refuses a function without one. The hub, the installed translators and the theme outlive a
 * test, so tests that change them put them back.
 */
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "app/dtypedkeyfilter.h"
#include "comboboxpick.h"
#include "customkeysfixture.h"
#include "renderedcolours.h"
#include "showntext.h"
#include "testmain.h"
#include "ui/keyboard/dsoftkeyboardpage.h"
#include "ui/keyboard/dvirtualkeyboardtool.h"
#include "ui/mainwidget/devicePage/customKeys/dchangekeypage.h"
#include "ui/mainwidget/devicePage/customKeys/dchangprofilepage.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspageform.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycapturepopup.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycombinationpage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeywithapppage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeywithtextpage.h"
#include "ui/mainwidget/devicePage/customKeys/dmacrocmdpage.h"
#include "ui/mainwidget/devicePage/customKeys/dmacrocopies.h"
#include "ui/mainwidget/devicePage/customKeys/doptionlistpage.h"
#include "ui/mainwidget/devicePage/customKeys/dresetdefaultpage.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/dfocusmark.h"
#include "ui/widgets/wrappingradiobutton.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QTranslator>
#include <cstring>
#include <functional>
#include <list>

namespace {
// USB HID usage codes, which are also the numbers a remap or a combination stores.
constexpr int KeyA = 4;
constexpr int KeyB = 5;
constexpr int KeyC = 6;
// An upper bound for polled conditions; a wait ends as soon as its condition holds.
constexpr int kWaitMs = 20000;

// The cast gives null when the sub-page behind the id has another class, so the id and the Page
// type have to match.
template <typename Page>
Page *pageOf(CustomKeysFixture &f, int id)
{
    return qobject_cast<Page *>(f.page()->subPage(id));
}

// Works for functions whose sub-page is a DOptionListPage, such as mouse, multimedia and
// shortcuts. The code is the value the option stores.
QRadioButton *option(CustomKeysFixture &f, int id, int code)
{
    return pageOf<DOptionListPage>(f, id)->optionButton(code);
}

// Writes a small script and sets its permissions outright, so the result does not depend on the
// process's default mode. Without the owner's execute bit it serves as a file the application page
// must refuse.
QString executableIn(const QString &folder, const QString &name, bool executable)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                   : QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// One function as a user picks it, the record it must leave, and how the page shows it again.
struct FunctionCase
{
    const char *name;
    int functionId;
    // Acts on the sub-page the way a user would and must have caused the store by the time it
    // returns.
    std::function<void(CustomKeysFixture &)> choose;
    // The type number in the record is separate from the function id that picks the page.
    int type;
    const char *param1;
    const char *param2;
    // A null string means that the value is appPath, which is not known while the table is being
    // built.
    QString value;
    // Looks at the widgets after the key was left and chosen again, so it shows what was read back
    // from the record.
    std::function<bool(CustomKeysFixture &)> shown;
};

// Set when the launch application case runs its choose step, and read afterwards by its file
// chooser, its shown check and the value comparison. The list of cases exists before the scratch
// folder does, so the path cannot be part of it.
QString appPath;

QList<FunctionCase> functionCases()
{
    return {
        {"remap", DCustomKeysPage::FunctionRemap,
         [](CustomKeysFixture &f) {
             // Emits the on-screen keyboard's click signal directly, so no pop-up is opened and no
             // real key is captured.
             emit pageOf<DChangeKeyPage>(f, DCustomKeysPage::FunctionRemap)->capturePopup()->keyboard()
                 ->sigSoftKeyboardClicked_VirtualKB(KeyC);
         },
         0, "1", "1", QStringLiteral("6"),
         [](CustomKeysFixture &f) {
             return pageOf<DChangeKeyPage>(f, DCustomKeysPage::FunctionRemap)->targetEdit()->text() == QLatin1String("C");
         }},
        {"combination", DCustomKeysPage::FunctionCombination,
         [](CustomKeysFixture &f) {
             // Left Ctrl (224) and left Shift (225) become the mask 1 + 2 = 3, and C follows the
             // comma as 6.
             auto *page = pageOf<DKeyCombinationPage>(f, DCustomKeysPage::FunctionCombination);
             page->addKey(224);
             page->addKey(225);
             page->addKey(KeyC);
         },
         2, "1", "1", QStringLiteral("3,6"),
         [](CustomKeysFixture &f) {
             return pageOf<DKeyCombinationPage>(f, DCustomKeysPage::FunctionCombination)->combinationEdit()->text() ==
                    QLatin1String("L_CTRL+L_SHIFT+C");
         }},
        {"macro", DCustomKeysPage::FunctionMacro,
         [](CustomKeysFixture &f) {
             auto *page = pageOf<DMacroCmdPage>(f, DCustomKeysPage::FunctionMacro);
             // The mode button ends up in param2 as 2 and the count in param1 as 3.
             page->modeButton(2)->click();
             page->countEdit()->setText(QStringLiteral("3"));
             QComboBox *box = page->macroBox();
             // Index 1 is the second macro of the store, "Burst", whose id 2 becomes the value.
             QVERIFY(tovrel::test::pickInComboBox(box, 1));
         },
         1, "3", "2", QStringLiteral("2"),
         [](CustomKeysFixture &f) {
             auto *page = pageOf<DMacroCmdPage>(f, DCustomKeysPage::FunctionMacro);
             return page->modeButton(2)->isChecked() && page->countEdit()->text() == QLatin1String("3") &&
                    page->countEdit()->isEnabled() && page->macroBox()->currentText() == QLatin1String("Burst");
         }},
        {"mouse", DCustomKeysPage::FunctionMouse,
         [](CustomKeysFixture &f) { option(f, DCustomKeysPage::FunctionMouse, 2)->click(); }, 4, "1", "1",
         QStringLiteral("2"),
         [](CustomKeysFixture &f) { return option(f, DCustomKeysPage::FunctionMouse, 2)->isChecked(); }},
        {"multimedia", DCustomKeysPage::FunctionMultimedia,
         [](CustomKeysFixture &f) { option(f, DCustomKeysPage::FunctionMultimedia, 15)->click(); }, 3, "1", "1",
         QStringLiteral("15"),
         [](CustomKeysFixture &f) { return option(f, DCustomKeysPage::FunctionMultimedia, 15)->isChecked(); }},
        {"shortcuts", DCustomKeysPage::FunctionShortcuts,
         [](CustomKeysFixture &f) { option(f, DCustomKeysPage::FunctionShortcuts, 5)->click(); }, 9, "1", "1",
         QStringLiteral("5"),
         [](CustomKeysFixture &f) { return option(f, DCustomKeysPage::FunctionShortcuts, 5)->isChecked(); }},
        {"text", DCustomKeysPage::FunctionText,
         [](CustomKeysFixture &f) {
             auto *page = pageOf<DKeyWithTextPage>(f, DCustomKeysPage::FunctionText);
             // Characters outside ASCII show whether the text passes through the store as UTF-8
             // unharmed. Setting the text stores nothing; OK does.
             page->textEdit()->setPlainText(QString::fromUtf8("Grüße, 世界"));
             page->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
         },
         6, "1", "1", QString::fromUtf8("Grüße, 世界"),
         [](CustomKeysFixture &f) {
             return pageOf<DKeyWithTextPage>(f, DCustomKeysPage::FunctionText)->textEdit()->toPlainText() ==
                    QString::fromUtf8("Grüße, 世界");
         }},
        {"launch application", DCustomKeysPage::FunctionApp,
         [](CustomKeysFixture &f) {
             auto *page = pageOf<DKeyWithAppPage>(f, DCustomKeysPage::FunctionApp);
             // The name contains a space, so the path has to be kept whole and not split into
             // words.
             appPath = executableIn(f.folder(), QStringLiteral("My Tool"), true);
             // The chooser is replaced so that no file dialog opens and blocks the test.
             page->setFileChooser([](QWidget *, const QString &, const QString &) { return appPath; });
             page->findChild<QPushButton *>(QStringLiteral("pushButton_selectAppPath"))->click();
         },
         8, "1", "1", QString(),
         [](CustomKeysFixture &f) {
             return pageOf<DKeyWithAppPage>(f, DCustomKeysPage::FunctionApp)->pathEdit()->toPlainText() == appPath;
         }},
        {"disable", DCustomKeysPage::FunctionDisable,
         [](CustomKeysFixture &f) {
             // The page is opened through the slot, which also works for a function that has no
             // button.
             f.page()->onCurIndexChanged_Key(DCustomKeysPage::FunctionDisable);
             f.page()->subPage(DCustomKeysPage::FunctionDisable)
                 ->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
         },
         5, "1", "1", QStringLiteral("-1"),
         [](CustomKeysFixture &f) {
             return f.page()->form()->stackedWidget_Customize->currentWidget() == f.page()->form()->page_Disable;
         }},
        {"switch profile", DCustomKeysPage::FunctionSwitchProfile,
         [](CustomKeysFixture &f) {
             f.page()->onCurIndexChanged_Key(DCustomKeysPage::FunctionSwitchProfile);
             // Changing the selection is itself the choice. Index 1 is "Games", the profile with
             // id 2.
             pageOf<DChangProfilePage>(f, DCustomKeysPage::FunctionSwitchProfile)->profileBox()->setCurrentIndex(1);
         },
         7, "1", "1", QStringLiteral("2"),
         [](CustomKeysFixture &f) {
             return pageOf<DChangProfilePage>(f, DCustomKeysPage::FunctionSwitchProfile)->profileBox()->currentText() ==
                    QLatin1String("Games");
         }},
    };
}
} // namespace

class TestCustomKeysPage : public QObject
{
    Q_OBJECT

private slots:
    void eachFunctionStoresItsRecordAndIsShownAgain_data()
    {
        // A row holds just an index: FunctionCase is not registered as a Qt meta type, so it could
        // not be a data column.
        QTest::addColumn<int>("row");
        const QList<FunctionCase> cases = functionCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << i;
    }

    void eachFunctionStoresItsRecordAndIsShownAgain()
    {
        QFETCH(int, row);
        // Copied, because the list is a temporary that is gone after this statement.
        const FunctionCase c = functionCases().at(row);
        CustomKeysFixture f(QStringLiteral("function-%1").arg(row));
        f.clickKey(KeyA, QStringLiteral("A"));
        // Cases without a function button open their page themselves in choose.
        if (CustomButton *button = f.page()->functionButton(c.functionId)) {
            button->click();
            QCOMPARE(f.page()->currentFunctionId(), c.functionId);
        }
        c.choose(f);

        keyOperateInfo stored;
        // Read right after the choice, without waiting, so storing has to happen within the user's
        // action.
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.type).toInt(), c.type);
        QCOMPARE(QByteArray(stored.param1), QByteArray(c.param1));
        QCOMPARE(QByteArray(stored.param2), QByteArray(c.param2));
        // The null value of the launch application case stands for the path its choose step just
        // set.
        QCOMPARE(QString::fromUtf8(stored.value), c.value.isNull() ? appPath : c.value);
        QCOMPARE(QString::fromUtf8(stored.keyName), QStringLiteral("A"));
        // Stored once, whatever happened before.
        std::list<std::string> keys;
        // Collects the keys that have a record in profile 1. Some cases store more than once on
        // the way, as each step changes the binding, and the record has to be replaced and not
        // added again.
        CTovrelXML_ProFileKeyInfoSelectAll(f.profilePath().constData(), "1", &keys);
        QCOMPARE(keys.size(), std::size_t(1));
        // Remap and combination are stored silently while the user goes on capturing.
        const bool silent = c.type == 0 || c.type == 2;
        // Checks both directions: the other types must report success, and these two must not.
        QCOMPARE(f.messageTexts().contains(QStringLiteral("Operate successful")), !silent);

        // Another key shows its default, the first key its function again.
        f.clickKey(KeyB, QStringLiteral("B"));
        QCOMPARE(f.page()->currentFunctionId(), int(DCustomKeysPage::FunctionDefault));
        f.clickKey(KeyA, QStringLiteral("A"));
        QCOMPARE(f.page()->currentFunctionId(), c.functionId);
        QVERIFY(c.shown(f));
    }

    // Binding a macro also copies its events into the profile. The copy is shared by the keys that
    // use the macro, and it goes away with the last of them.
    void aMacroBindingKeepsTheMacroInTheProfileAndTheResetTakesItAway()
    {
        CustomKeysFixture f(QStringLiteral("macro-copy"));
        auto *macroPage = pageOf<DMacroCmdPage>(f, DCustomKeysPage::FunctionMacro);
        for (int key : {KeyA, KeyB}) {
            f.clickKey(key, QStringLiteral("K"));
            f.page()->functionButton(DCustomKeysPage::FunctionMacro)->click();
            // Nothing picked yet: the macro the list shows is the one bound.
            macroPage->modeButton(3)->click();
        }
        std::list<keyOrMouseEventItem> copy;
        // Profile 1, macro 1. Two keys are bound, yet the copy has the macro's two events and not
        // four.
        QVERIFY(CTovrelXML_ProFileMacroWithKeyInfoSelectAll(f.profilePath().constData(), "1", "1", "", &copy));
        QCOMPARE(copy.size(), std::size_t(2));
        keyOperateInfo stored;
        QVERIFY(f.record(KeyB, &stored));
        QCOMPARE(QByteArray(stored.value), QByteArray("1"));
        // The mode button clicked above was number 3; clicking it was enough to store the binding.
        QCOMPARE(QByteArray(stored.param2), QByteArray("3"));

        // The OK button of the default page is the reset: it removes the record of the chosen key.
        auto *reset = f.page()->form()->page_Default->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
        f.clickKey(KeyA, QStringLiteral("K"));
        f.page()->functionButton(DCustomKeysPage::FunctionDefault)->click();
        reset->click();
        QVERIFY(!f.record(KeyA, &stored));
        // Emptied before each lookup so that the count tells of this call alone.
        copy.clear();
        QVERIFY(CTovrelXML_ProFileMacroWithKeyInfoSelectAll(f.profilePath().constData(), "1", "1", "", &copy));
        QCOMPARE(copy.size(), std::size_t(2)); // key B still holds the macro
        f.clickKey(KeyB, QStringLiteral("K"));
        f.page()->functionButton(DCustomKeysPage::FunctionDefault)->click();
        reset->click();
        copy.clear();
        // The return value is left aside here: with the last key reset there may be nothing to
        // find, and the empty list is what counts.
        CTovrelXML_ProFileMacroWithKeyInfoSelectAll(f.profilePath().constData(), "1", "1", "", &copy);
        QVERIFY(copy.empty());
    }

    // The limit counts the keys that hold a macro, and a key already among them does not count
    // against itself.
    void theEleventhMacroKeyIsRefusedButTheTenthMayChange()
    {
        CustomKeysFixture f(QStringLiteral("macro-limit"));
        // Ten records, for keys 20 to 29, are written straight to the file to reach the limit
        // without going through the page.
        for (int key = 20; key < 30; ++key)
            f.storeRecord(key, 1, "1", "1", "1");
        auto *macroPage = pageOf<DMacroCmdPage>(f, DCustomKeysPage::FunctionMacro);
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionMacro)->click();
        // Would be the eleventh macro key, so it has to be turned down and leave no record.
        macroPage->modeButton(1)->click();
        keyOperateInfo stored;
        QVERIFY(!f.record(KeyA, &stored));
        QCOMPARE(f.messageTexts().last(),
                 QStringLiteral("The number of keys bound to this event type has reached the maximum limit"));

        // A key that holds one of the ten macros changes its own binding.
        f.clickKey(25, QStringLiteral("V"));
        QCOMPARE(f.page()->currentFunctionId(), int(DCustomKeysPage::FunctionMacro));
        macroPage->modeButton(4)->click();
        QVERIFY(f.record(25, &stored));
        // The mode went from the "1" written above to "4", so the existing record was changed.
        QCOMPARE(QByteArray(stored.param2), QByteArray("4"));
        QCOMPARE(f.messageTexts().last(), QStringLiteral("Operate successful"));
    }

    // Goes through the refusals on one key: each has to show its own message, and the key must end
    // without a record.
    void refusalsStoreNothingAndSaySo()
    {
        CustomKeysFixture f(QStringLiteral("refusals"));
        keyOperateInfo stored;
        f.clickKey(KeyA, QStringLiteral("A"));

        f.page()->functionButton(DCustomKeysPage::FunctionText)->click();
        f.page()->subPage(DCustomKeysPage::FunctionText)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        QCOMPARE(f.messageTexts().last(), QStringLiteral("Setting failed because the text is empty"));

        f.page()->functionButton(DCustomKeysPage::FunctionApp)->click();
        auto *app = pageOf<DKeyWithAppPage>(f, DCustomKeysPage::FunctionApp);
        // Three wrong choices in turn: a file without the execute bit, a directory, and a path
        // that does not exist.
        for (const QString &chosen : {executableIn(f.folder(), QStringLiteral("notes.txt"), false), f.folder(),
                                      f.folder() + QStringLiteral("/gone")}) {
            app->setFileChooser([chosen](QWidget *, const QString &, const QString &) { return chosen; });
            app->findChild<QPushButton *>(QStringLiteral("pushButton_selectAppPath"))->click();
            QCOMPARE(f.messageTexts().last(), QStringLiteral("Please select an executable application"));
        }
        QVERIFY(app->pathEdit()->toPlainText().isEmpty());
        QVERIFY(!f.record(KeyA, &stored));

        // No macro recorded yet: nothing to bind.
        CTovrelXML_CreateXMLFile(f.macroPath().constData());
        f.page()->functionButton(DCustomKeysPage::FunctionMacro)->click();
        pageOf<DMacroCmdPage>(f, DCustomKeysPage::FunctionMacro)->modeButton(1)->click();
        QCOMPARE(f.messageTexts().last(), QStringLiteral("Please record a macro first"));
        QVERIFY(!f.record(KeyA, &stored));

        // A store that cannot be written says so instead of reporting success.
        const int before = f.messages().count();
        // The folder "missing" does not exist, so the file cannot be written.
        f.useProfilePath(QFile::encodeName(f.folder() + QStringLiteral("/missing/appProfile_Default.xml")));
        f.page()->functionButton(DCustomKeysPage::FunctionMouse)->click();
        option(f, DCustomKeysPage::FunctionMouse, 0)->click();
        QCOMPARE(f.messageTexts().mid(before), QStringList{QStringLiteral("The setting was not saved")});
    }

    // The text limit counts characters: a paste is cut to the room left, and the text behind the
    // cursor is kept.
    void aPasteOverTheTextLimitKeepsWhatFits()
    {
        CustomKeysFixture f(QStringLiteral("text-limit"));
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionText)->click();
        QTextEdit *edit = pageOf<DKeyWithTextPage>(f, DCustomKeysPage::FunctionText)->textEdit();
        // 4990 letters and "END" make 4993 characters, which leaves room for 7.
        edit->setPlainText(QString(4990, QLatin1Char('a')) + QStringLiteral("END"));
        QTextCursor cursor = edit->textCursor();
        // Puts the cursor before "END", so the paste goes into the middle and not at the end.
        cursor.setPosition(4990);
        edit->setTextCursor(cursor);
        edit->insertPlainText(QString(20, QLatin1Char('b')));
        const QString text = edit->toPlainText();
        QCOMPARE(text.size(), DKeyWithTextPage::MaxTextLength);
        // Of the 20 letters pasted, 7 go in at 4990 and push "END" to 4997: 4990 + 7 + 3 = 5000.
        // The cursor then stands right behind the pasted part.
        QCOMPARE(text.mid(4990), QString(7, QLatin1Char('b')) + QStringLiteral("END"));
        QCOMPARE(edit->textCursor().position(), 4997);
        f.page()->subPage(DCustomKeysPage::FunctionText)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        keyOperateInfo stored;
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QString::fromUtf8(stored.value), text);
    }

    // What a key's record keeps of a text is counted in bytes of UTF-8: a text that fits is stored whole, one
    // that does not is told under the box with how much of it fits, and OK stores nothing of it.
    void aTextIsStoredWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("text");
        // How many characters of the text fit, or -1 when it fits whole.
        QTest::addColumn<int>("fitting");
        const QString han(1706, QChar(0x5B57)); // 3 bytes each: 5118
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("Chinese, 5118 bytes") << han << -1;
        QTest::newRow("Chinese and a letter, the record's 5119 bytes") << han + QLatin1Char('a') << -1;
        // One character more makes 5121 bytes. At 3 bytes each, 5119 / 3 leaves 1706 whole
        // characters.
        QTest::newRow("Chinese, 5121 bytes") << han + QChar(0x5B57) << 1706;
        // Allowed by the editor's character limit but 15000 bytes long, so the byte limit decides.
        QTest::newRow("Chinese at the editor's 5000 characters") << QString(5000, QChar(0x5B57)) << 1706;
        QTest::newRow("letters at the editor's 5000 characters") << QString(5000, QLatin1Char('a')) << -1;
        // 5120 bytes is one too many, and dropping a whole character leaves 2559, or 5118 bytes.
        QTest::newRow("accented letters, 2 bytes each") << QString(2560, QChar(0xE9)) << 2559;
        // Four bytes and two UTF-16 units each: counted as the characters they are.
        QTest::newRow("emoji, 5120 bytes") << emoji.repeated(1280) << 1279;
        // 1279 x 4 + 3 = 5119 bytes, exactly the most a record holds.
        QTest::newRow("emoji, 5116 bytes and three letters")
            << emoji.repeated(1279) + QStringLiteral("abc") << -1;
    }

    void aTextIsStoredWholeOrNotAtAll()
    {
        QFETCH(QString, text);
        QFETCH(int, fitting);
        CustomKeysFixture f(QStringLiteral("text-bytes"));
        // Gives the key a mouse function first, so a refused text can be told from a stored one by
        // the type: 4 stays, 6 replaces it.
        f.storeRecord(KeyA, 4, "1", "0", "1");
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionText)->click();
        auto *page = pageOf<DKeyWithTextPage>(f, DCustomKeysPage::FunctionText);
        page->textEdit()->setPlainText(text);
        // The editor itself must not have cut the text, or the byte limit would not be what is
        // tested.
        QCOMPARE(page->textEdit()->toPlainText(), text);
        // isVisibleTo asks whether the label would show along with its page, as the window itself
        // is never shown here.
        QCOMPARE(page->tooLongLabel()->isVisibleTo(page), fitting >= 0);
        const int before = f.messages().count();
        page->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        keyOperateInfo stored;
        QVERIFY(f.record(KeyA, &stored));
        if (fitting < 0) {
            QCOMPARE(QByteArray(stored.type), QByteArray("6"));
            QCOMPARE(QString::fromUtf8(stored.value), text);
            return;
        }
        const QString told =
            QStringLiteral("The text is too long: a key holds at most 5119 bytes of text, which is "
                           "about %1 characters of this text. Please shorten it.")
                .arg(fitting);
        QCOMPARE(page->tooLongLabel()->text(), told);
        // The message repeats the label's sentence, and it is the one message OK causes.
        QCOMPARE(f.messageTexts().mid(before), QStringList{told});
        // The key keeps its function, and the box the user's text to shorten.
        QCOMPARE(QByteArray(stored.type), QByteArray("4"));
        QCOMPARE(page->textEdit()->toPlainText(), text);
        // Shortened to what fits (the rest selected and deleted), it is stored whole.
        const QString kept = QString::fromUcs4(text.toUcs4().constData(), fitting);
        QTextCursor cursor = page->textEdit()->textCursor();
        cursor.setPosition(kept.size());
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        QCOMPARE(page->textEdit()->toPlainText(), kept);
        // The warning has to go as soon as the text fits, before OK is pressed.
        QVERIFY(page->tooLongLabel()->isHidden());
        page->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QByteArray(stored.type), QByteArray("6"));
        QCOMPARE(QString::fromUtf8(stored.value), kept);
    }

    // No key has been clicked in this fixture, so both a function button and the reset must
    // refuse.
    void functionButtonsWantAKeyFirst()
    {
        CustomKeysFixture f(QStringLiteral("no-key"));
        f.page()->functionButton(DCustomKeysPage::FunctionMouse)->click();
        QCOMPARE(f.messageTexts().last(), QStringLiteral("Please select one Key first"));
        QCOMPARE(f.page()->form()->stackedWidget_Customize->currentWidget(), f.page()->form()->page_Default);
        // The click on the mouse button must not leave it looking chosen while the default page is
        // on show.
        QVERIFY(f.page()->functionButton(DCustomKeysPage::FunctionDefault)->isChecked());
        f.page()->form()->page_Default->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        QCOMPARE(f.messageTexts().last(), QStringLiteral("Please select one Key first"));
    }

    // The edit shows modifiers in the order they were pressed, but the record keeps them as a
    // mask, which has no order. That is why the text changes once it is read back.
    void combinationsKeepTheirOrderUntilReloadedAndNeedAModifierFirst()
    {
        CustomKeysFixture f(QStringLiteral("combination"));
        auto *page = pageOf<DKeyCombinationPage>(f, DCustomKeysPage::FunctionCombination);
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionCombination)->click();
        page->addKey(KeyB); // no modifier yet: ignored
        QVERIFY(page->combinationEdit()->text().isEmpty());
        page->addKey(225);
        page->addKey(224);
        page->addKey(225); // held modifier repeated
        // 226 is left Alt; with two modifiers held there is no room for it.
        page->addKey(226); // a third modifier is not added
        QCOMPARE(page->combinationEdit()->text(), QStringLiteral("L_SHIFT+L_CTRL"));
        page->addKey(KeyB);
        QCOMPARE(page->combinationEdit()->text(), QStringLiteral("L_SHIFT+L_CTRL+B"));
        keyOperateInfo stored;
        QVERIFY(f.record(KeyA, &stored));
        // Shift and Ctrl were pressed in the other order, and the mask is 3 all the same.
        QCOMPARE(QByteArray(stored.value), QByteArray("3,5"));
        // Choosing the key again rebuilds the edit from the record, now with Ctrl first.
        f.clickKey(KeyA, QStringLiteral("A"));
        QCOMPARE(page->combinationEdit()->text(), QStringLiteral("L_CTRL+L_SHIFT+B"));
        // A value written elsewhere without its comma shows the modifiers only.
        f.storeRecord(KeyC, 2, "1", "1", "257");
        f.clickKey(KeyC, QStringLiteral("C"));
        QCOMPARE(page->combinationEdit()->text(), QStringLiteral("L_CTRL"));
    }

    void capturedKeysAreRoutedByThePageShown_data()
    {
        // The code the capture delivers, and with it a flag that tells twin keys apart: code 36 is
        // keypad 7 with flag 0 and Home with flag 1.
        QTest::addColumn<int>("hostCode");
        QTest::addColumn<int>("hookFlag");
        // The HID code that must be stored, or -1 when the event must store nothing.
        QTest::addColumn<int>("expected");
        QTest::newRow("keypad 7 without NumLock") << 36 << 0 << 95;
        QTest::newRow("Home of the navigation block") << 36 << 1 << 74;
        QTest::newRow("main Enter") << 13 << 0 << 40;
        QTest::newRow("keypad Enter") << 13 << 1 << 88;
        QTest::newRow("release") << 65 << 128 << -1;
        QTest::newRow("unmapped") << 255 << 0 << -1;
    }

    void capturedKeysAreRoutedByThePageShown()
    {
        QFETCH(int, hostCode);
        QFETCH(int, hookFlag);
        QFETCH(int, expected);
        CustomKeysFixture f(QStringLiteral("routing"));
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionRemap)->click();
        // A flag from 128 up is a release, and the third argument is then 0 instead of 1.
        f.page()->onKeyboardRecviveStream(hostCode, 0, hookFlag >= 128 ? 0 : 1, hookFlag);
        keyOperateInfo stored;
        // A release or an unmapped code must leave the key without a record.
        QCOMPARE(f.record(KeyA, &stored), expected != -1);
        if (expected != -1)
            QCOMPARE(QByteArray(stored.value).toInt(), expected);
        // Keys reach no page but the remap and combination pages.
        f.page()->functionButton(DCustomKeysPage::FunctionMouse)->click();
        // Host code 66 is B, which would be stored as 5 if it still reached the remap page behind.
        f.page()->onKeyboardRecviveStream(66, 0, 1, 0);
        f.record(KeyA, &stored);
        // Holds for rows without a record too, since record zeroes the structure and the empty
        // value reads as 0.
        QVERIFY(QByteArray(stored.value).toInt() != 5);
    }

    // A request to start capturing is answered by the page on show: the mouse page leaves the mode
    // at 999 and starts nothing, the combination page sets mode 3.
    void captureRequestsFollowThePageShown()
    {
        CustomKeysFixture f(QStringLiteral("capture-request"));
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionMouse)->click();
        f.page()->onMesgStartOrStopHook(true);
        QCOMPARE(f.page()->hookMode(), 999);
        QVERIFY(!f.page()->isHookRunning());
        f.page()->functionButton(DCustomKeysPage::FunctionCombination)->click();
        f.page()->onMesgStartOrStopHook(true);
        QCOMPARE(f.page()->hookMode(), 3);
    }

    // The on-screen keyboards are built when first opened, long after the hub's key tables were filled and a
    // model's extra host keys added to them: building one must leave the tables as the hub has them.
    void aLateOnScreenKeyboardLeavesTheHubsKeyTables()
    {
        CustomKeysFixture f(QStringLiteral("late-keyboard"));
        DDataManager *hub = DDataManager::instance();
        // This model adds host keys of its own to the hub's table, such as 220 for 50 and 193 for
        // 135. They are what a rebuilt table would lose.
        hub->setCurrentHidName(QStringLiteral("TK68HE"));
        // Copies taken now, before the on-screen keyboard exists, to compare with later.
        const QMap<int, QString> names = hub->getDecKeyNameMap();
        const QMap<int, int> hostKeys = hub->getQtDecKeyMap();
        QCOMPARE(hostKeys.value(220), 50);
        QCOMPARE(hostKeys.value(193), 135);
        DKeyCapturePopup *capture = pageOf<DChangeKeyPage>(f, DCustomKeysPage::FunctionRemap)->capturePopup();
        // Makes sure that no keyboard has been built so far; otherwise the comparison below would
        // prove nothing.
        QVERIFY(!f.page()->findChild<DVirtualKeyboardTool *>());
        // Asking for the keyboard is what builds it.
        QVERIFY(capture->keyboard()->keyboardPage()->keyButton(KeyA));
        QCOMPARE(hub->getDecKeyNameMap(), names);
        QCOMPARE(hub->getQtDecKeyMap(), hostKeys);
        // The hub outlives this test, so the model name is taken back.
        hub->setCurrentHidName(QString());
    }

    // Profiles hold copies of macros, so an edit in the macro store has to be carried into the
    // profiles that use the macro, across files.
    void editedMacrosAreRefreshedInEveryProfile()
    {
        CustomKeysFixture f(QStringLiteral("macro-refresh"));
        const QByteArray fnLayer = QFile::encodeName(f.folder() + QStringLiteral("/appProfile_FN.xml"));
        CTovrelXML_CreateXMLFile(fnLayer.constData());
        CTovrelXML_CreateProFileXmlParentNode(fnLayer.constData(), "3", "Fn", 0);
        // Three places use macro 2: profiles 1 and 2 in the main file and profile 3 in the Fn
        // file.
        for (const auto &[file, profile] : {std::make_pair(f.profilePath(), "1"), std::make_pair(f.profilePath(), "2"),
                                            std::make_pair(fnLayer, "3")}) {
            CTovrelXML_AddProFileMacroWithKeyInfoItem(file.constData(), profile, "4", "A", "1", "1", "1", "2");
            // The record names the macro, and this call puts the copy of its events into the
            // profile.
            QVERIFY(DMacroCmdPage::bindMacroToProfile(file, QByteArray(profile).toInt(), f.macroPath(), 2));
        }
        std::list<keyOrMouseEventItem> more;
        keyOrMouseEventItem item;
        std::memset(&item, 0, sizeof item);
        qstrncpy(item.mark, "2", sizeof item.mark);
        qstrncpy(item.type, "key", sizeof item.type);
        qstrncpy(item.keyCode, "67", sizeof item.keyCode);
        qstrncpy(item.operateExplain, "down", sizeof item.operateExplain);
        more.push_back(item);
        // Adds a third event to macro 2 in the store; the copies still have two.
        CTovrelXML_AddKeyOrMouseEventItem(f.macroPath().constData(), more, "2");
        // Returns the number of profiles refreshed.
        QCOMPARE(DMacroCopies::refreshEverywhere({f.profilePath(), fnLayer}, f.macroPath(), 2), 3);
        for (const auto &[file, profile] : {std::make_pair(f.profilePath(), "2"), std::make_pair(fnLayer, "3")}) {
            std::list<keyOrMouseEventItem> copy;
            CTovrelXML_ProFileMacroWithKeyInfoSelectAll(file.constData(), profile, "2", "", &copy);
            // Two old events and the new one; a refresh that appended to the old copy would give
            // five.
            QCOMPARE(copy.size(), std::size_t(3));
        }
        // A macro no key uses touches no profile.
        QCOMPARE(DMacroCopies::refreshEverywhere({f.profilePath(), fnLayer}, f.macroPath(), 1), 0);
    }

    // The request leaves some time after the click, so a second click can come in between and must
    // not cause a second request.
    void downloadRequestIsStartedOnce()
    {
        CustomKeysFixture f(QStringLiteral("download"));
        QSignalSpy requests(f.page(), &DCustomKeysPage::sigTheKeyboardIntoDownloading);
        f.page()->form()->pushButton_Download->click();
        f.page()->form()->pushButton_Download->click();
        QVERIFY(!f.page()->form()->label_Loading->isHidden());
        QVERIFY(requests.wait(2000));
        // Runs the event loop once more so that a second request already waiting would be counted.
        QTest::qWait(0);
        QCOMPARE(requests.count(), 1);
        // Ending the indicator makes the button work again; the next click brings the count to 2.
        f.page()->stopDownloadIndicator();
        QVERIFY(f.page()->form()->label_Loading->isHidden());
        f.page()->form()->pushButton_Download->click();
        QVERIFY(requests.wait(2000));
        QCOMPARE(requests.count(), 2);
    }

    // Typed through the application-wide key rule, as the user types it: the space is part of the text.
    void aTextKeyKeepsTheSpacesTyped()
    {
        DTypedKeyFilter keyRule;
        // Installed on the application, as the rule applies to keys sent to any widget. Should a
        // check fail early, destroying the filter removes it.
        qApp->installEventFilter(&keyRule);
        CustomKeysFixture f(QStringLiteral("typed-text"));
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionText)->click();
        auto *page = pageOf<DKeyWithTextPage>(f, DCustomKeysPage::FunctionText);
        QTest::keyClicks(page->textEdit(), QStringLiteral("Hello world"));
        auto *ok = page->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
        // Space and Return on the focused button press nothing: only the click stores.
        ok->setFocus();
        // Keys on the OK button are swallowed by the rule, so the key must still have no record
        // after both.
        QTest::keyClick(ok, Qt::Key_Space);
        QTest::keyClick(ok, Qt::Key_Return);
        keyOperateInfo stored;
        QVERIFY(!f.record(KeyA, &stored));
        ok->click();
        qApp->removeEventFilter(&keyRule);
        QVERIFY(f.record(KeyA, &stored));
        QCOMPARE(QString::fromUtf8(stored.value), QStringLiteral("Hello world"));
    }

    // Long translations of the play modes stay inside the function box, even where the window leaves the box
    // its narrowest: every caption whole, no sideways scrolling, the count field and the macro list in view.
    void theMacroPageFitsItsBoxInLongLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("German");
        QTest::newRow("Russian") << QStringLiteral("Russian");
    }
    void theMacroPageFitsItsBoxInLongLanguages()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("TOVREL_BIN_DIR") + QStringLiteral("/translation/") + language +
                                QStringLiteral(".qm")));
        // Installed before the fixture, so the page is already built in the test language.
        QCoreApplication::installTranslator(&translator);
        CustomKeysFixture f(QStringLiteral("macro-fits-") + language);
        f.page()->retranslate();
        f.page()->applyTheme();
        // The smallest width the translated page accepts, which is where the captions have the
        // least room.
        f.page()->resize(f.page()->minimumSizeHint().width(), 343);
        f.page()->show();
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionMacro)->click();
        auto *macroPage = pageOf<DMacroCmdPage>(f, DCustomKeysPage::FunctionMacro);
        auto *area = macroPage->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QVERIFY(area);
        // The viewport has no usable width until the page has been laid out.
        QTRY_VERIFY_WITH_TIMEOUT(macroPage->isVisible() && area->viewport()->width() > 0, 10000);
        QCoreApplication::processEvents();
        // Removed before the checks, so a failing one does not leave the language to later tests.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(!area->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("contents %1 wide in a view of %2")
                                .arg(area->widget()->width())
                                .arg(area->viewport()->width())));
        // Measured in the viewport's coordinates, where a value above its width means that the
        // widget is cut off on the right.
        const auto rightEdge = [area](const QWidget *shown) {
            return shown->mapTo(area->viewport(), QPoint(shown->width(), 0)).x();
        };
        const int viewWidth = area->viewport()->width();
        QVERIFY(rightEdge(macroPage->countEdit()) <= viewWidth);
        QVERIFY(rightEdge(macroPage->macroBox()) <= viewWidth);
        for (int mode = 1; mode <= 4; ++mode) {
            auto *button = qobject_cast<WrappingRadioButton *>(macroPage->modeButton(mode));
            QVERIFY(button);
            QVERIFY(rightEdge(button) <= viewWidth);
            // Every word of the caption is shown, on as many lines as it takes.
            QCOMPARE(button->text().split(QLatin1Char('\n')).join(QLatin1Char(' ')), button->fullText());
            // The button must be at least as high as its caption needs at this width, or the lower
            // lines would be cut.
            QVERIFY2(button->height() >= button->heightForWidth(button->width()), qPrintable(button->fullText()));
        }
    }

    // The key box names the key chosen, or "NULL" in every language while none is; a language switch
    // never puts a key there that was not chosen.
    void theKeyBoxSurvivesALanguageSwitch()
    {
        QTranslator german;
        QVERIFY(
            german.load(qEnvironmentVariable("TOVREL_BIN_DIR") + QStringLiteral("/translation/German.qm")));
        CustomKeysFixture f(QStringLiteral("key-box"));
        QLabel *keyBox = f.page()->form()->label_KeyChar;
        // Direction marks are invisible characters in the label's text and are stripped before
        // comparing.
        QCOMPARE(tovrel::test::withoutDirectionMarks(keyBox->text()), QStringLiteral("NULL"));
        QCoreApplication::installTranslator(&german);
        f.page()->retranslate();
        // Shows that the page really speaks German by now, so that the unchanged "NULL" means
        // something.
        QCOMPARE(f.page()->form()->label_3->text(), QStringLiteral("Taste"));
        QCOMPARE(tovrel::test::withoutDirectionMarks(keyBox->text()), QStringLiteral("NULL"));
        f.clickKey(KeyB, QStringLiteral("B"));
        f.page()->retranslate();
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(tovrel::test::withoutDirectionMarks(keyBox->text()), QStringLiteral("B"));
        // Once more with the translator gone: going back must not lose the chosen key either.
        f.page()->retranslate();
        QCOMPARE(tovrel::test::withoutDirectionMarks(keyBox->text()), QStringLiteral("B"));
    }

    // Option captions as the page draws them after its theme step: the theme's text colour on the panel,
    // the chosen option in the accent colour.
    void optionCaptionsWearTheTheme_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("theme");
        const struct
        {
            const char *name;
            int function;
        } pages[] = {{"multimedia", DCustomKeysPage::FunctionMultimedia},
                     {"key config", DCustomKeysPage::FunctionKeyConfig},
                     {"shortcuts", DCustomKeysPage::FunctionShortcuts},
                     {"mouse", DCustomKeysPage::FunctionMouse}};
        for (const auto &page : pages) {
            QTest::newRow(QByteArray(page.name).append(" black").constData()) << page.function << 0;
        }
    }

    void optionCaptionsWearTheTheme()
    {
        QFETCH(int, function);
        QFETCH(int, theme);
        // Loaded before the fixture, because the page takes its colours while the fixture is being
        // built.
        DDataManager::instance()->loadTheme(theme);
        const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
        CustomKeysFixture f(QStringLiteral("captions-%1-%2").arg(function).arg(theme));
        f.page()->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page()));
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->onCurIndexChanged_Key(function);
        QList<QRadioButton *> shown;
        for (QRadioButton *button : f.page()->subPage(function)->findChildren<QRadioButton *>()) {
            // Leaves out buttons that are hidden on the page or have no caption to measure.
            if (button->isVisibleTo(f.page()) && !button->text().isEmpty())
                shown << button;
        }
        // Two are needed, so that one can be chosen and another left unchosen.
        QVERIFY(shown.size() >= 2);
        shown.first()->click();
        for (QRadioButton *button : {shown.first(), shown.last()}) {
            // The caption, right of the indicator, as the page draws it.
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect caption = button->style()
                                      ->subElementRect(QStyle::SE_RadioButtonContents, &option, button)
                                      .translated(button->mapTo(f.page(), QPoint(0, 0)));
            const QImage drawn = tovrel::test::rendered(f.page());
            // The most frequent colour in the caption's rectangle is taken as the panel, and the
            // ink is the text colour found on it.
            const QColor surface = tovrel::test::dominantColour(drawn, caption);
            const QColor ink = tovrel::test::inkOn(drawn, surface, caption);
            // The contrast has to be 3.0 or more for the chosen and the unchosen caption alike.
            QVERIFY2(tovrel::test::contrast(ink, surface) >= 3.0, qPrintable(button->text() + ink.name()));
            // The chosen caption wears another colour, so just the unchosen one is held to the
            // theme's text colour, within a tolerance of 24.
            if (!button->isChecked())
                QVERIFY2(tovrel::test::sameColour(ink, DThemeColor::color(c.TextDefaultColor), 24),
                         qPrintable(button->text() + ink.name()));
        }
        // The theme belongs to the hub and would otherwise carry over to later tests.
        DDataManager::instance()->loadTheme(0);
    }

    // The advanced-key list opens dark in the page's colours, its highlighted row in the selection colour.
    void theAdvancedKeyListReads()
    {
        const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
        CustomKeysFixture f(QStringLiteral("advanced-list"));
        f.page()->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page()));
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->onCurIndexChanged_Key(DCustomKeysPage::FunctionSeniorKeys);
        auto *list = f.page()
                         ->subPage(DCustomKeysPage::FunctionSeniorKeys)
                         ->findChild<QComboBox *>(QStringLiteral("comboBox_SeniorKeys"));
        QVERIFY(list);
        // Filled and enabled by hand, so the list can open whatever state the page left it in.
        list->setEnabled(true);
        for (const char *name : {"Dash", "Crouch", "Reload"})
            list->addItem(QLatin1String(name));
        tovrel::test::checkDropDownList(list, DThemeColor::color(c.DeviceRightBgColor));
    }

    // The focus a sub-page's choice took by a click is handed on when another key's sub-page replaces it
    // (Qt gives that the reason of a Tab): no ring frames a choice the user did not make, whether or not a
    // key was pressed before; a Tab afterwards rings the control it reaches.
    void aSubPageSwitchedByTheMouseWearsNoFocusRing_data()
    {
        QTest::addColumn<bool>("tabbedBefore");
        QTest::newRow("mouse only") << false;
        QTest::newRow("after a Tab") << true;
    }
    void aSubPageSwitchedByTheMouseWearsNoFocusRing()
    {
        QFETCH(bool, tabbedBefore);
        CustomKeysFixture f(QStringLiteral("ring"));
        DCustomKeysPage *page = f.page();
        // Owned by the page, and so deleted with it at the end of the fixture.
        auto *mark = new DFocusMark(page);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QApplication::setActiveWindow(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        if (tabbedBefore) {
            // This row starts with a ring already on show, which the mouse clicks must then take
            // away.
            QTest::keyClick(page, Qt::Key_Tab);
            QTRY_VERIFY_WITH_TIMEOUT(mark->marked() != nullptr, kWaitMs);
        }
        f.clickKey(KeyA, QStringLiteral("A"));
        QTest::mouseClick(page->functionButton(DCustomKeysPage::FunctionMouse), Qt::LeftButton);
        auto *right = page->findChild<QRadioButton *>(QStringLiteral("radioButton_mouseRight"));
        QVERIFY(right && right->isVisible());
        QTest::mouseClick(right, Qt::LeftButton);
        // The click has to give the option the focus first; without that there is nothing to hand
        // on when its page is replaced.
        QTRY_VERIFY_WITH_TIMEOUT(right->hasFocus(), kWaitMs);
        // Key B has no function, so going on to multimedia replaces the mouse page and its focused
        // option.
        f.clickKey(KeyB, QStringLiteral("B"));
        QTest::mouseClick(page->functionButton(DCustomKeysPage::FunctionMultimedia), Qt::LeftButton);
        QCOMPARE(page->form()->stackedWidget_Customize->currentWidget(), page->form()->page_Multimedia);
        // The ring is placed by a queued call: once the posted events are out it would show.
        QCoreApplication::sendPostedEvents();
        QVERIFY2(!mark->marked(), qPrintable(mark->marked() ? mark->marked()->objectName() : QString()));
        // If no widget has the focus after the switch, the page itself gets the Tab.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page, Qt::Key_Tab);
        // The ring has to sit on the widget that has the focus, so the mark was not simply
        // switched off.
        QTRY_VERIFY_WITH_TIMEOUT(mark->marked() && mark->marked() == QApplication::focusWidget(), kWaitMs);
    }

    // Retranslating and theming rebuild what the page shows, but the function button and its
    // sub-page must stay chosen.
    void languageAndThemeKeepTheSelectedFunction()
    {
        CustomKeysFixture f(QStringLiteral("refresh"));
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionShortcuts)->click();
        f.page()->retranslate();
        f.page()->applyTheme();
        QVERIFY(f.page()->functionButton(DCustomKeysPage::FunctionShortcuts)->isChecked());
        QCOMPARE(f.page()->form()->stackedWidget_Customize->currentWidget(), f.page()->form()->page_Shortcuts);
        keyOperateInfo stored;
        // Opening a function and refreshing the page are no choice by the user, so nothing may be
        // stored.
        QVERIFY(!f.record(KeyA, &stored));
    }
};

TOVREL_TEST_MAIN(TestCustomKeysPage)
#include "tst_customkeyspage.moc"
