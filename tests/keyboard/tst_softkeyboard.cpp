/*
 * Opens the on-screen keyboard in its panel and checks the names, host codes, captions and
 * geometry of the US layout, then what clicks do in its two modes. Each test calls open() for a
 * new panel, clicks keys by code and reads back what the page holds through heldCodes(). Mode 0
 * reports single keys and holds none; mode 1 gathers a combination, but only while selection is
 * on. The name and host code tables are read both from the hub, which outlives the panels, and
 * from the page, and the two must agree.
 */
#include "app/ddatamanager.h"
#include "showntext.h"
#include "testmain.h"
#include "ui/keyboard/dsoftkeyboardpage.h"
#include "ui/keyboard/dvirtualkeyboardtool.h"
#include "ui/keyboard/softkeyboardbutcustom.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <memory>

// The on-screen keyboard: the US layout, the tables it hands to the hub, and the two input modes.
class TestSoftKeyboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<DVirtualKeyboardTool> panel;

    // The member keeps the panel alive while the test uses the returned page. A second call
    // replaces the panel, so pages and keys from the first must not be used after it.
    DSoftKeyboardPage *open(int mode, bool selecting)
    {
        panel.reset(new DVirtualKeyboardTool(mode));
        panel->setKeySelectEnabled(selecting);
        return panel->keyboardPage();
    }

    // Sends a press and a release to the button as the mouse would. The code must belong to a key
    // of the layout.
    void click(int code) { QTest::mouseClick(panel->keyboardPage()->keyButton(code), Qt::LeftButton); }

    // Keeps the page's own order, which the tests rely on: the expected lists are in the order of
    // the clicks, not sorted by code.
    static QList<int> heldCodes(DSoftKeyboardPage *page)
    {
        QList<int> codes;
        for (SoftKeyboardButCustom *key : page->heldKeys())
            codes << key->getKeyCode();
        return codes;
    }

private slots:
    void cleanup() { panel.reset(); }

    void usLayoutAndTables()
    {
        DSoftKeyboardPage *page = open(0, false);
        // Read after open(), since opening the keyboard is what fills the hub's tables.
        const QMap<int, QString> names = DDataManager::instance()->getDecKeyNameMap();
        const QMap<int, int> host = DDataManager::instance()->getQtDecKeyMap();
        QCOMPARE(names, page->keyNameMap());
        QCOMPARE(host, page->hostKeyMap());
        QCOMPARE(names.size(), 112); // Fn is one of the keys: its name is set again, not added
        QCOMPARE(host.size(), 112);  // every host code once: none replaced another
        QCOMPARE(names.value(-10), QStringLiteral("Fn"));
        QCOMPARE(names.value(52), QStringLiteral("' \""));
        QCOMPARE(names.value(49), QStringLiteral("\\|"));
        QCOMPARE(names.value(36), QStringLiteral("7&"));
        QCOMPARE(names.value(145), QStringLiteral("Chinese"));
        QCOMPARE(names.value(100), QStringLiteral("K45"));
        QCOMPARE(host.value(999), 40);
        QCOMPARE(host.value(998), 88);
        // The map runs from host code to key code: 65 is Qt::Key_A and leads to 4, the A key.
        QCOMPARE(host.value(65), 4);
        // The name table holds a single ampersand, but the button needs two: Qt takes a lone one
        // in a button's text as a shortcut mark and would not draw it.
        QCOMPARE(tovrel::test::withoutDirectionMarks(page->keyButton(36)->text()), QStringLiteral("7&&"));
        QCOMPARE(tovrel::test::withoutDirectionMarks(page->keyButton(230)->text()), QStringLiteral("Alt"));
        QCOMPARE(page->keyButton(43)->geometry(), QRect(19, 89, 52, 33));
        // QRect takes x, y, width and height, so this key is 30 wide and 73 high.
        QCOMPARE(page->keyButton(88)->geometry(), QRect(951, 169, 30, 73));
        // Every caption fits its key, the long ones on two lines.
        for (SoftKeyboardButCustom *key : page->findChildren<SoftKeyboardButCustom *>())
            QVERIFY2(SoftKeyboardButCustom::textFits(key->text(), key->fontMetrics(), key->width(), key->height()),
                     qPrintable(key->text()));
        QCOMPARE(tovrel::test::withoutDirectionMarks(page->keyButton(144)->text()), QStringLiteral("Korean/\nEnglish"));
    }

    void everyHostCodeIsUnique()
    {
        // Reads the layout text itself, because a map silently keeps one of two equal host codes.
        // Here the failure names the code that occurs twice.
        QFile file(":/images/configDir/softKeyInfoNormalUS.config");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QRegularExpression qtDec("\"qtDec\": *(-?\\d+)");
        QSet<int> seen;
        int count = 0;
        // The count goes up once per match, whether or not a code is new. Comparing it with 112
        // below also catches a pattern that matches nothing, which the loop alone would let pass.
        for (auto it = qtDec.globalMatch(QString::fromLatin1(text)); it.hasNext(); ++count) {
            const int code = it.next().captured(1).toInt();
            QVERIFY2(!seen.contains(code), qPrintable(QString::number(code)));
            seen.insert(code);
        }
        QCOMPARE(count, 112);
    }

    void singleKeyMode()
    {
        DSoftKeyboardPage *page = open(0, true);
        QSignalSpy picked(panel.get(), &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB);
        // Even with selection on, mode 0 treats Fn, a modifier and a letter alike: each click is
        // reported once and nothing stays held.
        click(-10);
        click(224);
        click(4);
        QCOMPARE(picked.count(), 3);
        QCOMPARE(picked.at(0).first().toInt(), -10);
        QCOMPARE(picked.at(2).first().toInt(), 4);
        QVERIFY(page->heldKeys().isEmpty());
    }

    void combinationMode_data()
    {
        QTest::addColumn<bool>("selecting");
        QTest::addColumn<QList<int>>("held");
        // The test also clicks 226 before the letter, but two modifiers are the limit, so it is
        // absent here while 4 is still taken.
        QTest::newRow("selection on: two modifiers and the letter") << true << QList<int>{224, 225, 4};
        QTest::newRow("pop-up hidden: nothing held") << false << QList<int>{};
    }
    void combinationMode()
    {
        QFETCH(bool, selecting);
        QFETCH(QList<int>, held);
        DSoftKeyboardPage *page = open(1, selecting);
        QSignalSpy picked(page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
        for (int code : {224, 225, 226, 4})
            click(code);
        // Reporting does not depend on holding: all four clicks are signalled in both rows.
        QCOMPARE(picked.count(), 4);
        QCOMPARE(picked.at(2).first().toInt(), 226); // the third modifier is still reported
        QCOMPARE(heldCodes(page), held);
        if (!selecting)
            return;
        // The letter is held at this point, so marking it lets it go, and the two modifiers stay.
        page->markKeySelected(4);
        QCOMPARE(heldCodes(page), (QList<int>{224, 225}));
        page->markKeySelected(12345); // no such key
        page->clearSelectedKeys();
        QVERIFY(page->heldKeys().isEmpty());
        // After clearing, the limit of two starts afresh: 226, refused above as the third
        // modifier, is now held as the second.
        click(230);
        click(226);
        QCOMPARE(heldCodes(page), (QList<int>{230, 226}));
    }

    void heldLookSurvivesLeaveAndTheme()
    {
        DSoftKeyboardPage *page = open(1, true);
        click(224);
        SoftKeyboardButCustom *ctrl = page->keyButton(224);
        SoftKeyboardButCustom *shift = page->keyButton(225);
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        // The pointer on a key gives it the held look; leaving, it goes back. The key is not restyled for
        // that: the look comes from its style sheet's hover rule.
        const QString normal = shift->styleSheet();
        // The looks are compared as painted images, since the style sheet text stays the same
        // under the pointer.
        const QImage away = shift->grab().toImage();
        QApplication::sendEvent(shift, &enter);
        shift->setAttribute(Qt::WA_UnderMouse, true); // as the pointer's arrival marks it
        const QImage under = shift->grab().toImage();
        QCOMPARE(shift->styleSheet(), normal);
        QApplication::sendEvent(shift, &leave);
        // Taken back by hand as it was set by hand; otherwise the next grab would still paint the
        // hover look.
        shift->setAttribute(Qt::WA_UnderMouse, false);
        QCOMPARE(shift->styleSheet(), normal);
        QCOMPARE(shift->grab().toImage(), away);
        // Held and hovered look alike: the caption and its underline in the selected colour.
        const QImage heldLook = ctrl->grab().toImage();
        // The underline lies in the lowest pixel row. Each key is sampled at its own middle, so
        // the two need not be equally wide.
        const int bottom = shift->height() - 1;
        QVERIFY(under.pixelColor(shift->width() / 2, bottom) != away.pixelColor(shift->width() / 2, bottom));
        QCOMPARE(under.pixelColor(shift->width() / 2, bottom), heldLook.pixelColor(ctrl->width() / 2, bottom));
        // Unlike hovering, holding does change the style sheet, and a leave must not put the
        // normal one back.
        const QString held = ctrl->styleSheet();
        QVERIFY(held != normal);
        QApplication::sendEvent(ctrl, &leave);
        QCOMPARE(ctrl->styleSheet(), held);
        // Applying the theme styles the keys again. The held key must come out with its underline
        // and the other one without.
        panel->applyThemeStyle();
        QVERIFY(ctrl->isHeld());
        QVERIFY(ctrl->styleSheet().contains("border-bottom: 1px solid"));
        QVERIFY(shift->styleSheet().contains("border-bottom: 0px solid"));
    }
};

TOVREL_TEST_MAIN(TestSoftKeyboard)
#include "tst_softkeyboard.moc"
