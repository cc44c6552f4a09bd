/*
 * Checks the texts, sizes, margins and style sheets of two tooltip widgets by reading the QLabel
 * children they own, without showing the widgets. The key tip is driven through its colour setters
 * and setTipInfo, and its three labels are then fetched by position. Style sheets are compared as
 * whole strings, so spacing inside them matters. The eliding tests build their inputs from font
 * metrics at run time, which keeps them valid whichever font stands in for the requested one.
 */
#include "testmain.h"
#include "ui/widgets/dcustomeventtipexplain.h"
#include "ui/widgets/dtooltipexplain.h"

#include <QLabel>
#include <QLayout>

namespace {
// Tests index this list, so the order of the tip's children matters: 0 is the caption, 1 the
// second text given to setTipInfo, 2 the detail.
QList<QLabel *> linesOf(const DCustomEventTipExplain &tip)
{
    return tip.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

// The rgb text goes in verbatim, so callers write "10,20,30" without spaces to match the widget's
// own output.
QString styleFor(const QString &rgb)
{
    return QStringLiteral("color: rgb(%1); font: 75 12pt \"Microsoft YaHei\";").arg(rgb);
}

// Uses 12 points, the size named in styleFor, so that widths measured here can be set against
// DetailWidth.
QFontMetrics detailMetrics()
{
    return QFontMetrics(QFont(QStringLiteral("Microsoft YaHei"), 12));
}

// A text whose width is as close to `target` as single characters allow, from below or from above.
QString textOfWidth(int target, bool atLeast)
{
    // If "i" is 4 px wide and the target is 215, the first loop stops at 53 letters (212 px),
    // because one more would give 216. With atLeast set, the second loop adds that letter.
    QString text;
    while (detailMetrics().horizontalAdvance(text + QLatin1Char('i')) < target)
        text += QLatin1Char('i');
    if (atLeast)
        while (detailMetrics().horizontalAdvance(text) < target)
            text += QLatin1Char('i');
    return text;
}
} // namespace

class TestToolTips : public QObject
{
    Q_OBJECT
private slots:
    void explainLineStyle()
    {
        DToolTipExplain tip;
        auto *label = tip.findChild<QLabel *>();
        QCOMPARE(label->text(), QStringLiteral("ABC66666666666"));
        QCOMPARE(label->minimumHeight(), 40);
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(tip.layout()->contentsMargins(), QMargins());
        tip.setText(QStringLiteral("Brightness"));
        QCOMPARE(label->text(), QStringLiteral("Brightness"));
        // Only the text colour follows the arguments; the border colour stays fixed.
        tip.applyThemeStyle(10, 20, 30);
        QCOMPARE(label->styleSheet(),
                 QStringLiteral("border: 0px solid rgb(46, 47, 80); color: rgb(10, 20, 30); "
                                "font: 75 12pt \"Microsoft YaHei\";"));
    }

    void keyTipStartsWithPlaceholders()
    {
        DCustomEventTipExplain tip;
        const QList<QLabel *> lines = linesOf(tip);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0)->text(), QStringLiteral("A"));
        QCOMPARE(lines.at(1)->text(), QStringLiteral("Default"));
        QCOMPARE(lines.at(2)->text(), QStringLiteral("ABC666666CFK"));
        // The tip is never shown here, so the size must already hold after construction.
        for (QLabel *line : lines)
            QCOMPARE(line->size(), QSize(230, 30));
        QVERIFY(lines.at(0)->styleSheet().contains(QStringLiteral("14pt")));
        QCOMPARE(tip.layout()->contentsMargins(), QMargins(0, 0, 0, 12));
    }

    void keyTipHighlight_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("remappable");
        QTest::addColumn<bool>("highlighted");
        QTest::newRow("ordinary key") << "A" << true << false;
        QTest::newRow("fn") << "fn" << true << true;
        QTest::newRow("Fn") << "Fn" << true << true;
        QTest::newRow("FN") << "FN" << true << true;
        // Only the three spellings above count, so a case-insensitive comparison would fail this
        // row.
        QTest::newRow("fN is not Fn") << "fN" << true << false;
        // The whole caption has to match, not just its start.
        QTest::newRow("Fn1 is not Fn") << "Fn1" << true << false;
        QTest::newRow("fixed key") << "Win" << false << true;
        QTest::newRow("fixed Fn") << "Fn" << false << true;
    }

    void keyTipHighlight()
    {
        QFETCH(QString, caption);
        QFETCH(bool, remappable);
        QFETCH(bool, highlighted);
        DCustomEventTipExplain tip;
        // Colours go in before setTipInfo, which is the call that writes them into the style
        // sheets.
        tip.setNormalColor(10, 20, 30);
        tip.setHighlightColor(200, 100, 0);
        tip.setTipInfo(caption, QStringLiteral("Left Ctrl"), QStringLiteral("Layer 1"), remappable);

        const QList<QLabel *> lines = linesOf(tip);
        const QString normal = styleFor(QStringLiteral("10,20,30"));
        // The highlight covers the first and third lines together; the middle one keeps the normal
        // colour in every row.
        const QString outer = highlighted ? styleFor(QStringLiteral("200,100,0")) : normal;
        QCOMPARE(lines.at(0)->styleSheet(), outer);
        QCOMPARE(lines.at(1)->styleSheet(), normal);
        QCOMPARE(lines.at(2)->styleSheet(), outer);
        QCOMPARE(lines.at(0)->text(), caption);
        QCOMPARE(lines.at(1)->text(), QStringLiteral("Left Ctrl"));
        QCOMPARE(lines.at(2)->text(), QStringLiteral("Layer 1"));
    }

    void coloursWaitForTheNextTip()
    {
        DCustomEventTipExplain tip;
        tip.setTipInfo(QStringLiteral("Q"), QStringLiteral("Q"), QString(), true);
        tip.setNormalColor(1, 2, 3);
        // The setter alone restyles nothing: the label still has the colour that was in force when
        // setTipInfo ran.
        QCOMPARE(linesOf(tip).at(1)->styleSheet(), styleFor(QStringLiteral("255,143,31")));
        // The texts are the same as before, so a tip that ignored unchanged texts would fail here.
        tip.setTipInfo(QStringLiteral("Q"), QStringLiteral("Q"), QString(), true);
        QCOMPARE(linesOf(tip).at(1)->styleSheet(), styleFor(QStringLiteral("1,2,3")));
    }

    void detailElidesFrom215Pixels_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << QStringLiteral("Mouse left") << false;
        QTest::newRow("just under") << textOfWidth(DCustomEventTipExplain::DetailWidth, false) << false;
        QTest::newRow("at or just over") << textOfWidth(DCustomEventTipExplain::DetailWidth, true) << true;
        QTest::newRow("long macro") << QStringLiteral(
                                           "Macro: press A, wait 20 ms, release A, press B, wait 20 ms")
                                    << true;
    }

    void detailElidesFrom215Pixels()
    {
        QFETCH(QString, detail);
        QFETCH(bool, elided);
        DCustomEventTipExplain tip;
        tip.setTipInfo(QStringLiteral("A"), QStringLiteral("Macro"), detail, true);
        const QString shown = linesOf(tip).at(2)->text();
        if (elided) {
            QVERIFY(shown != detail);
            // U+2026 is the ellipsis; finding it last means the text was cut at its end.
            QVERIFY(shown.endsWith(QChar(0x2026)));
            QVERIFY(detailMetrics().horizontalAdvance(shown) <= DCustomEventTipExplain::DetailWidth);
        } else {
            QCOMPARE(shown, detail);
        }
    }

    // Runs of "i" may step over the limit, say from 212 to 216 px, so the boundary itself gets its
    // own search. A 5 px character reaches it with 43 repeats.
    void exactly215PixelsIsElided()
    {
        // Find a text that measures exactly 215 px, if the font allows one.
        QString text;
        for (const QChar c : QStringLiteral("il1.:;|!'abcdefghjkmnopqrstuvwxyz")) {
            QString candidate;
            while (detailMetrics().horizontalAdvance(candidate) < DCustomEventTipExplain::DetailWidth)
                candidate += c;
            if (detailMetrics().horizontalAdvance(candidate) == DCustomEventTipExplain::DetailWidth) {
                text = candidate;
                break;
            }
        }
        if (text.isEmpty())
            QSKIP("no run of one character is exactly 215 px wide in this font");
        DCustomEventTipExplain tip;
        tip.setTipInfo(QStringLiteral("A"), QStringLiteral("Macro"), text, true);
        // A text exactly as wide as the limit already counts as too long.
        QVERIFY(linesOf(tip).at(2)->text() != text);
    }
};

TOVREL_TEST_MAIN(TestToolTips)
#include "tst_tooltips.moc"
