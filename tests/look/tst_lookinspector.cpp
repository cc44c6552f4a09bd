#include "lookinspector.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using looktest::Finding;

namespace {

const QColor kSurface(255, 100, 255);

// A row of buttons showing "I l I", the thinnest glyphs, in `ink` on a plain surface. Their widths alternate
// between even and odd, so the letters are centred on a pixel boundary in one and on a pixel's middle in
// the next: at this size their stems are thinner than a pixel, and where one falls between two pixels neither
// gets its full ink.
std::unique_ptr<QWidget> thinLetters(const QColor &ink)
{
    auto window = std::make_unique<QWidget>();
    window->setStyleSheet(QStringLiteral("QWidget { background: %1; }"
                                         "QPushButton { color: %2; border: none; font-size: 11px; }")
                              .arg(kSurface.name(), ink.name()));
    auto *row = new QHBoxLayout(window.get());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int width = 30; width < 34; ++width) {
        auto *letter = new QPushButton(QStringLiteral("I l I"));
        letter->setObjectName(QStringLiteral("letter%1").arg(width));
        letter->setFixedSize(width, 24);
        row->addWidget(letter);
    }
    return window;
}

QStringList findingsOf(QWidget *window, int checks)
{
    QStringList found;
    for (const Finding &finding : looktest::inspectWindow(window, checks))
        found << finding.describe();
    return found;
}

} // namespace

class LookInspectorTest : public QObject
{
    Q_OBJECT

private slots:
    // Text is judged by the colour it is painted in, wherever its stems land; a colour too faint is
    // reported wherever they land.
    void aThinLetterIsJudgedByItsInk_data()
    {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<int>("findings");
        QTest::newRow("readable, 3.9:1") << QColor(93, 56, 93) << 0;
        QTest::newRow("too faint, 2.2:1") << QColor(150, 80, 150) << 4;
    }

    void aThinLetterIsJudgedByItsInk()
    {
        QFETCH(QColor, ink);
        QFETCH(int, findings);
        const std::unique_ptr<QWidget> window = thinLetters(ink);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList found = findingsOf(window.get(), looktest::Contrast);
        QVERIFY2(found.size() == findings, qPrintable(found.join(QLatin1Char('\n'))));
    }

    // A family named in a style sheet must reach the font as written; read as Latin-1 its Chinese name
    // becomes letters no font has.
    void aFontNameReadAsLatin1IsReported_data()
    {
        static const char kSheet[] = "font: bold 12pt \"\u5fae\u8f6f\u96c5\u9ed1\";";
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("findings");
        QTest::newRow("read as UTF-8") << QString::fromUtf8(kSheet) << 0;
        QTest::newRow("read as Latin-1") << QString(QLatin1String(kSheet)) << 1;
        QTest::newRow("an accented Latin name") << QStringLiteral("font: 12pt \"Caf\u00e9 Sans\";") << 0;
    }

    void aFontNameReadAsLatin1IsReported()
    {
        QFETCH(QString, sheet);
        QFETCH(int, findings);
        QWidget window;
        auto *label = new QLabel(QStringLiteral("Mode"), &window);
        label->setObjectName(QStringLiteral("modeLabel"));
        label->setStyleSheet(sheet);
        label->setGeometry(0, 0, 200, 40);
        window.resize(200, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList found = findingsOf(&window, looktest::TextFit);
        QVERIFY2(found.size() == findings, qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(LookInspectorTest)
#include "tst_lookinspector.moc"
