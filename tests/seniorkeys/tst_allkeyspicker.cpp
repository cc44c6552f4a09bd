/*
 * Checks the picker that offers the keys of a JSON table in three sections, and the panels that
 * explain the advanced-key settings. The picker tests build a page, read its buttons back from the
 * section layouts and compare them with the page's map of codes to captions. The page takes its
 * inputs from outside: the table file, the key map in the shared data hub and the application's
 * layout direction. Tests therefore set these before constructing a page and put shared state back
 * afterwards.
 */
#include "testmain.h"
#include "showntext.h"
#include "readingdirection.h"
#include "testenvironment.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/seniorKeys/dallkeysitemkey.h"
#include "ui/mainwidget/seniorKeys/dallkeysshowpage.h"
#include "ui/mainwidget/seniorKeys/dseniorkeysrecordexplaindia.h"
#include "ui/widgets/flowlayout.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {
// Returns the buttons in layout order, which the tests for the first key and the reading edge
// depend on. A section without a layout gives an empty list, and layout items that are not key
// buttons are left out.
QList<DAllKeysItemKey *> buttonsOf(const DAllKeysShowPage &page, int section)
{
    QList<DAllKeysItemKey *> buttons;
    FlowLayout *layout = page.section(section);
    for (int i = 0; layout && i < layout->count(); ++i)
        if (auto *key = qobject_cast<DAllKeysItemKey *>(layout->itemAt(i)->widget()))
            buttons.append(key);
    return buttons;
}

// The file is closed when the function returns, so the whole text is on disk before a page opens
// the path.
QString writeTable(const QString &name, const QByteArray &text)
{
    const QString path = tovrel::test::makeScratchDir(name) + QStringLiteral("/AllKeysInfo.config");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}
} // namespace

// The all-keys picker on the shipped table and on broken ones, and the explanation panels.
class TestAllKeysPicker : public QObject
{
    Q_OBJECT
private slots:
    void everyKeyOfTheTableInThreeSections();
    void keyboardKeysOnly();
    void brokenTables_data();
    void brokenTables();
    void clicksReportCodeAndCaption();
    void captionsReadLeftToRightInEveryLanguage_data();
    void captionsReadLeftToRightInEveryLanguage();
    void keysStartAtTheReadingEdge_data();
    void keysStartAtTheReadingEdge();
    void explanationPages_data();
    void explanationPages();
};

void TestAllKeysPicker::everyKeyOfTheTableInThreeSections()
{
    DAllKeysShowPage page(DAllKeysShowPage::AllKeys);
    QCOMPARE(buttonsOf(page, 0).size(), 7);
    QCOMPARE(buttonsOf(page, 1).size(), 46);
    QCOMPARE(buttonsOf(page, 2).size(), 58);
    const QMap<int, QString> names = page.getDecKeyNameMap();
    // The three sections hold 7 + 46 + 58 = 111 buttons. The one further name is code 250, FN.
    QCOMPARE(names.size(), 111 + 1);
    QCOMPARE(names.value(250), QStringLiteral("FN"));
    QCOMPARE(buttonsOf(page, 0).first()->getKeyDec(), 225);
    QCOMPARE(tovrel::test::shownText(buttonsOf(page, 0).first()), QStringLiteral("L_Shift"));
    // Captions as the table's escaped text shows them, and the one fixed caption.
    QCOMPARE(names.value(49), QStringLiteral("\\|"));
    QCOMPARE(names.value(52), QStringLiteral("' \""));
    QCOMPARE(names.value(4), QStringLiteral("A"));
    // Codes 98 and 39 are the keypad's zero and the one in the digit row. Their captions must stay
    // distinct, since the code alone tells the two apart.
    QCOMPARE(names.value(98), QStringLiteral("0"));
    QCOMPARE(names.value(39), QStringLiteral("0)"));
    QCOMPARE(names.value(51), QStringLiteral("; :"));
    // Row 0 (media keys) and row 7 are not offered.
    QVERIFY(!names.contains(401));
    QVERIFY(!names.contains(502));
    for (const DAllKeysItemKey *key : buttonsOf(page, 2))
        QVERIFY(key->minimumSize() == QSize(30, 30));
}

void TestAllKeysPicker::keyboardKeysOnly()
{
    // A keyboard without a keypad: letters, digits, a few others.
    QMap<int, keyboardButCustom *> keys;
    // Only the codes matter here. The button pointers are null, so the page has to choose its keys
    // without touching them.
    for (int code : {4, 5, 30, 41, 44, 224, 229})
        keys.insert(code, nullptr);
    DDataManager::instance()->setDecKeyButtonMap(keys);
    DAllKeysShowPage page(DAllKeysShowPage::KeyboardKeys);
    QCOMPARE(buttonsOf(page, 0).size(), 2);
    QCOMPARE(buttonsOf(page, 1).size(), 3);
    QCOMPARE(buttonsOf(page, 2).size(), 2);
    const QList<int> codes = page.getDecKeyNameMap().keys();
    // The map returns its keys in ascending order. Code 250 is present although the keyboard's own
    // map does not contain it.
    QCOMPARE(codes, (QList<int>{4, 5, 30, 41, 44, 224, 229, 250}));
    // The data hub is shared by the whole process, so the map is emptied again for the tests that
    // follow.
    DDataManager::instance()->setDecKeyButtonMap({});
}

void TestAllKeysPicker::brokenTables_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("missingFile");
    QTest::addColumn<int>("sections");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("no file") << QByteArray() << true << 0 << QList<int>{};
    QTest::newRow("not JSON") << QByteArray("{\"EveryKeyInfo_Row01\": [") << false << 0 << QList<int>{};
    // An item without a code is dropped, while one without a caption is kept. Code 250 joins the
    // two valid codes here, but the unusable tables above give no codes at all, not even that one.
    QTest::newRow("only row 2, an item without Dec")
        << QByteArray("{\"EveryKeyInfo_Row02\":[{\"Dec\":4,\"Character\":\"A\"},{\"Character\":\"?\"},{\"Dec\":5}]}")
        << false << 1 << QList<int>{4, 5, 250};
}

void TestAllKeysPicker::brokenTables()
{
    QFETCH(QByteArray, table);
    QFETCH(bool, missingFile);
    QFETCH(int, sections);
    QFETCH(QList<int>, codes);
    // The counter outlives the single data row, so each table that is written gets its own folder,
    // such as table-1 and then table-2.
    static int n = 0;
    const QString path = missingFile ? QStringLiteral("/nonexistent/AllKeysInfo.config")
                                     : writeTable(QStringLiteral("table-%1").arg(++n), table);
    DAllKeysShowPage page(DAllKeysShowPage::AllKeys, nullptr, path);
    int filled = 0;
    // Counts the sections that hold at least one key, without saying which; the code list below
    // settles which keys were read.
    for (int s = 0; s < 3; ++s)
        filled += buttonsOf(page, s).isEmpty() ? 0 : 1;
    QCOMPARE(filled, sections);
    QCOMPARE(page.getDecKeyNameMap().keys(), codes);
    // An absent code would also give an empty caption, so this check has meaning only because the
    // comparison above has shown that 5 is in the map.
    if (codes.contains(5))
        QCOMPARE(page.getDecKeyNameMap().value(5), QString());
}

void TestAllKeysPicker::clicksReportCodeAndCaption()
{
    DAllKeysShowPage page(DAllKeysShowPage::AllKeys);
    QSignalSpy clicks(&page, &DAllKeysShowPage::sigKeyListClicked);
    DAllKeysItemKey *quote = nullptr;
    // Searched by code instead of position, so a new key in the table does not break the test.
    for (DAllKeysItemKey *key : buttonsOf(page, 2))
        if (key->getKeyDec() == 52)
            quote = key;
    QVERIFY(quote);
    quote->click();
    quote->click();
    // Each click must send its own signal, also when the same key is clicked again. Argument 0 is
    // the code and argument 1 the caption.
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.at(1).at(0).toInt(), 52);
    QCOMPARE(clicks.at(1).at(1).toString(), QStringLiteral("' \""));

    // "7&" shows as written beside the keypad's "7", and reports its caption unchanged.
    DAllKeysItemKey *seven = nullptr;
    DAllKeysItemKey *keypadSeven = nullptr;
    for (DAllKeysItemKey *key : buttonsOf(page, 1)) {
        if (key->getKeyDec() == 36)
            seven = key;
        else if (key->getKeyDec() == 95)
            keypadSeven = key;
    }
    QVERIFY(seven && keypadSeven);
    // In the text of a Qt button an ampersand normally marks a shortcut letter. The drawn text and
    // the stored caption are therefore checked separately.
    QCOMPARE(tovrel::test::shownText(seven), QStringLiteral("7&"));
    QCOMPARE(tovrel::test::shownText(keypadSeven), QStringLiteral("7"));
    QCOMPARE(seven->getKeyCharacter(), QStringLiteral("7&"));
    seven->click();
    QCOMPARE(clicks.last().at(1).toString(), QStringLiteral("7&"));
    QCOMPARE(page.getDecKeyNameMap().value(36), QStringLiteral("7&"));
}

void TestAllKeysPicker::captionsReadLeftToRightInEveryLanguage_data()
{
    QTest::addColumn<QString>("caption");
    // These captions contain punctuation, which has no reading direction of its own and is placed
    // according to the surrounding text.
    for (const char *caption : {"9(", "Num.+", "1!", "-_"})
        QTest::newRow(caption) << QString::fromLatin1(caption);
}

// A right-to-left language would otherwise show "9(" as ")9" and "Num.+" as "+.Num".
void TestAllKeysPicker::captionsReadLeftToRightInEveryLanguage()
{
    QFETCH(QString, caption);
    DAllKeysItemKey key;
    // A fixed size gives both drawings the same area, so any difference comes from the direction.
    // The key code plays no part in the comparison.
    key.resize(60, 30);
    key.setKey(38, caption);
    QVERIFY(tovrel::test::drawsAlikeInBothDirections(&key));
}

void TestAllKeysPicker::keysStartAtTheReadingEdge_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// The picker as Arabic shows it: each section's keys run from the right edge towards the left.
void TestAllKeysPicker::keysStartAtTheReadingEdge()
{
    QFETCH(Qt::LayoutDirection, direction);
    QApplication::setLayoutDirection(direction);
    // A failed check returns from the function at once, so the guard is what restores the
    // direction for later tests in every case.
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    DAllKeysShowPage page(DAllKeysShowPage::AllKeys);
    page.resize(432, 516);
    page.show();
    // The layout has placed the keys once the window is shown; before that their geometry says
    // nothing about the edges.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (int section = 0; section < 3; ++section) {
        const QList<DAllKeysItemKey *> keys = buttonsOf(page, section);
        QVERIFY(keys.size() >= 2);
        const QRect first = keys.at(0)->geometry();
        const QRect second = keys.at(1)->geometry();
        const QWidget *area = keys.at(0)->parentWidget();
        const QMargins margins = page.section(section)->contentsMargins();
        // Both keys have to be in the same row, otherwise comparing their horizontal positions
        // would prove nothing.
        QCOMPARE(first.top(), second.top());
        if (direction == Qt::RightToLeft) {
            // QRect::right() is the last column inside the rectangle, hence the 1. In an area 400
            // wide, a key covering columns 360 to 389 leaves 400 - 1 - 389 = 10 columns, which
            // must equal the margin.
            QCOMPARE(area->width() - 1 - first.right(), margins.right());
            QVERIFY(second.right() < first.left());
        } else {
            QCOMPARE(first.left(), margins.left());
            QVERIFY(second.left() > first.right());
        }
    }
}

void TestAllKeysPicker::explanationPages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("key modes") << 1 << "page_Explain01" << "label_KeyRecordExplain"
                               << QStringList{"When \"Single Key\" is selected, simply click a certain key to complete key "
                                              "configuration;",
                                              "When \"Key Combination\" is selected, at least one combination key and one "
                                              "other key need to be selected to complete the input of the combination "
                                              "key, such as L_Shift+A or L_Shift+L_Ctrl+A;"};
    QTest::newRow("types") << 2 << "page_Explain02" << "label_DksMtTglExplain"
                           << QStringList{"DKS:",
                                          "The key can achieve four functions: 1 to 4 functions can be bound according "
                                          "to four different pressing degrees.",
                                          "MT:",
                                          "The key have two functions: holding down the key is one type, and clicking "
                                          "the key is one type.",
                                          "TGL:", "Click this key to switch continuous triggering on or off."};
    QTest::newRow("SnapTap modes")
        << 6 << "page_Explain06" << "label_SnapTapModleExplain"
        << QStringList{"Model0:", "When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.",
                       "Model1:",
                       "When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 "
                       "and KEY2 trigger normally.",
                       "Model2:",
                       "When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 "
                       "and KEY2 trigger normally.",
                       "Model3:", "When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared."};
    QTest::newRow("empty") << 3 << "page_Explain03" << "" << QStringList{};
    // An unknown type shows the SnapTap page, but its label keeps the placeholder text from the
    // form.
    QTest::newRow("unknown") << 9 << "page_Explain06" << "label_SnapTapModleExplain" << QStringList{"TextLabel"};
}

void TestAllKeysPicker::explanationPages()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(QString, label);
    QFETCH(QStringList, lines);
    DSeniorKeysRecordExplainDia panel(type);
    QCOMPARE(panel.stackedWidget->currentWidget()->objectName(), page);
    // The row without a label checks only which page is shown, as there is no text to compare.
    if (label.isEmpty())
        return;
    auto *text = panel.findChild<QLabel *>(label);
    QVERIFY(text);
    // Splitting at line breaks checks the order and number of the lines as well as their wording.
    QCOMPARE(text->text().split(QLatin1Char('\n')), lines);
    QCOMPARE(text->font().pointSize(), 10);
    const QString colour = DDataManager::instance()->getThemeColorInfo().TextDefaultColor;
    // The colour is read from the current theme, so the check holds whichever theme is active. The
    // theme value goes between the brackets as it is, so it has to be a list of colour components.
    QCOMPARE(panel.styleSheet(), QStringLiteral("QLabel{color: rgb(%1);}").arg(colour));
}

TOVREL_TEST_MAIN(TestAllKeysPicker)
#include "tst_allkeyspicker.moc"
