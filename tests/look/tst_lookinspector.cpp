#include "lookcatalogue.h"
#include "lookinspector.h"
#include "ui/widgets/elidingradiobutton.h"
#include "ui/widgets/wrappingradiobutton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>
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

// A catalogue of two contexts: "Macro Group" is translated in the editor's context only, "USB" stays as it is.
const char kCatalogue[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Editor</name>
    <message>
        <source>Macro Group</source>
        <translation>Makrogruppe</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation type="unfinished">Ausstehend</translation>
    </message>
</context>
</TS>
)";

// Small windows with one thing a user would miss in them, or the same window without it.
enum class Scene { CutByParent, WholeInParent, ChoiceCutBesideWholeOne, ChoicesBothWhole, RedTextAt39, GreyTextAt39,
                   PaleIcon, DarkIcon };

QLabel *plainLabel(const QString &text, const QColor &ink, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(ink.name()));
    return label;
}

// A label as long as its text, in a frame that is or is not as wide.
void labelInFrame(QWidget *window, int frameWidth)
{
    auto *frame = new QFrame(window);
    frame->setGeometry(0, 0, frameWidth, 30);
    QLabel *label = plainLabel(QStringLiteral("An explanation that must be read whole"), Qt::black, frame);
    label->adjustSize();
    label->move(0, 5);
}

// Two choices side by side in a row of 300 pixels.
void choiceRow(QWidget *window, const QString &first, const QString &second)
{
    auto *row = new QHBoxLayout(window);
    for (const QString &caption : {first, second}) {
        auto *choice = new ElidingRadioButton;
        choice->setFullText(caption);
        row->addWidget(choice);
    }
    row->addStretch(1);
}

void iconButton(QWidget *window, const QColor &ink)
{
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(ink, 3));
    painter.drawEllipse(3, 3, 14, 14);
    painter.end();
    auto *button = new QPushButton(window);
    button->setObjectName(QStringLiteral("icon"));
    button->setStyleSheet(QStringLiteral("border: none;"));
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(20, 20));
    button->setGeometry(20, 5, 24, 24);
}

std::unique_ptr<QWidget> sceneWindow(Scene scene)
{
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(300, 40);
    window->setStyleSheet(QStringLiteral("background: white;"));
    switch (scene) {
    case Scene::CutByParent:
        labelInFrame(window.get(), 120);
        break;
    case Scene::WholeInParent:
        labelInFrame(window.get(), 299);
        break;
    case Scene::ChoiceCutBesideWholeOne:
        choiceRow(window.get(), QStringLiteral("A choice whose caption is far longer than the row it stands in"), QStringLiteral("Short"));
        break;
    case Scene::ChoicesBothWhole:
        choiceRow(window.get(), QStringLiteral("Keys"), QStringLiteral("Mouse"));
        break;
    case Scene::RedTextAt39:
        plainLabel(QStringLiteral("Do not unplug"), QColor(240, 60, 60), window.get())->move(5, 5);
        break;
    case Scene::GreyTextAt39:
        plainLabel(QStringLiteral("Do not unplug"), QColor(128, 128, 128), window.get())->move(5, 5);
        break;
    case Scene::PaleIcon:
        iconButton(window.get(), QColor(215, 215, 215));
        break;
    case Scene::DarkIcon:
        iconButton(window.get(), QColor(90, 90, 90));
        break;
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

    // What a window hides or shows too faintly: a text its parent cuts (as a balloon shorter than its
    // explanation did), a choice cut short beside one that keeps its whole caption, a warning's red that reads
    // as a mark but not as small print, an icon too pale to be seen.
    void whatAWindowHidesIsReported_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("findings");
        QTest::newRow("text cut by its parent") << int(Scene::CutByParent) << QStringLiteral("text hidden") << 1;
        QTest::newRow("text whole in its parent") << int(Scene::WholeInParent) << QStringLiteral("text hidden") << 0;
        QTest::newRow("choice cut beside a whole one")
            << int(Scene::ChoiceCutBesideWholeOne) << QStringLiteral("unequal room") << 1;
        QTest::newRow("choices both whole") << int(Scene::ChoicesBothWhole) << QStringLiteral("unequal room") << 0;
        QTest::newRow("red text at 3.9:1") << int(Scene::RedTextAt39) << QStringLiteral("contrast") << 1;
        QTest::newRow("grey text at 3.9:1") << int(Scene::GreyTextAt39) << QStringLiteral("contrast") << 0;
        QTest::newRow("pale icon") << int(Scene::PaleIcon) << QStringLiteral("icon contrast") << 1;
        QTest::newRow("dark icon") << int(Scene::DarkIcon) << QStringLiteral("icon contrast") << 0;
    }

    void whatAWindowHidesIsReported()
    {
        QFETCH(int, scene);
        QFETCH(QString, kind);
        QFETCH(int, findings);
        const std::unique_ptr<QWidget> window = sceneWindow(Scene(scene));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList all = findingsOf(window.get(), looktest::TextFit | looktest::Placement | looktest::Contrast);
        const QStringList found = all.filter(QRegularExpression(QStringLiteral("^") + kind + QStringLiteral(":")));
        QVERIFY2(found.size() == findings, qPrintable(all.join(QLatin1Char('\n'))));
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

    // Content wider than its scroll area is content the window cuts, whatever the bar lets the user do.
    void contentScrolledSidewaysIsNotWhole_data()
    {
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<int>("findings");
        QTest::newRow("fits") << 150 << 0;
        QTest::newRow("wider than the area") << 400 << 1;
    }

    void contentScrolledSidewaysIsNotWhole()
    {
        QFETCH(int, contentWidth);
        QFETCH(int, findings);
        QWidget window;
        auto *area = new QScrollArea(&window);
        area->setGeometry(0, 0, 200, 100);
        auto *content = new QWidget;
        content->setFixedSize(contentWidth, 60);
        area->setWidget(content);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList found = findingsOf(&window, looktest::TextFit);
        QVERIFY2(found.size() == findings, qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Two labels a tight column lays over each other collide where their texts do; a framed one shows its
    // frame over the other.
    void squeezedLabelsCollideWhereTheirTextsDo_data()
    {
        QTest::addColumn<int>("overlap");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<int>("findings");
        QTest::newRow("padding over padding") << 10 << false << 0;
        QTest::newRow("text over text") << 40 << false << 1;
        QTest::newRow("frame over frame") << 10 << true << 1;
    }

    void squeezedLabelsCollideWhereTheirTextsDo()
    {
        QFETCH(int, overlap);
        QFETCH(bool, framed);
        QFETCH(int, findings);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        QLabel *lower = nullptr;
        for (const char *name : {"upper", "lower"}) {
            auto *line = new QLabel(QStringLiteral("Default"));
            line->setObjectName(QLatin1String(name));
            line->setFixedSize(120, 50);
            line->setAlignment(Qt::AlignCenter);
            line->setStyleSheet(QStringLiteral("font-size: 18px;"));
            if (framed)
                line->setFrameShape(QFrame::Box);
            column->addWidget(line);
            lower = line;
        }
        window.setFixedSize(120, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Where a column too short for its lines puts the second one.
        lower->move(0, 50 - overlap);
        const QStringList found = findingsOf(&window, looktest::Placement);
        QVERIFY2(found.size() == findings, qPrintable(found.join(QLatin1Char('\n'))));
    }

    // A caption broken into lines is measured line by line: a wrapping button in a narrow column shows
    // it whole, while lines squeezed into one line's height, or one line wider than its button, are cut.
    void aCaptionIsMeasuredByItsLines_data()
    {
        QTest::addColumn<bool>("wrapping");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("fixedSize");
        QTest::addColumn<int>("findings");
        const QString longCaption = QStringLiteral("Play while the assigned key is held down");
        QTest::newRow("wrapped in a narrow column") << true << longCaption << QSize() << 0;
        QTest::newRow("two lines with room for both") << false << QStringLiteral("Play while\nheld") << QSize(160, 60)
                                                      << 0;
        QTest::newRow("two lines in one line's height") << false << QStringLiteral("Play while\nheld")
                                                        << QSize(160, 18) << 1;
        QTest::newRow("one line wider than its button") << false << longCaption << QSize(160, 30) << 1;
    }

    void aCaptionIsMeasuredByItsLines()
    {
        QFETCH(bool, wrapping);
        QFETCH(QString, caption);
        QFETCH(QSize, fixedSize);
        QFETCH(int, findings);
        QWidget window;
        window.setStyleSheet(QStringLiteral("QRadioButton { font-size: 14px; }"));
        auto *column = new QVBoxLayout(&window);
        QRadioButton *button = nullptr;
        if (wrapping) {
            auto *wrapped = new WrappingRadioButton;
            wrapped->setFullText(caption);
            button = wrapped;
        } else {
            button = new QRadioButton(caption);
            button->setFixedSize(fixedSize);
        }
        button->setObjectName(QStringLiteral("caption"));
        column->addWidget(button);
        column->addStretch(1);
        window.setFixedSize(180, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!wrapping || button->text().contains(QLatin1Char('\n')));
        const QStringList found = findingsOf(&window, looktest::TextFit);
        QVERIFY2(found.size() == findings, qPrintable(found.join(QLatin1Char('\n'))));
    }

    // A text still English in another language is a lookup that missed: the catalogue tells which
    // English texts it translates; names and untranslated messages are not among them.
    void aShownTextTheCatalogueTranslatesIsReported_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("findings");
        QTest::newRow("translated") << QStringLiteral("Makrogruppe") << 0;
        QTest::newRow("English") << QStringLiteral("Macro Group") << 1;
        QTest::newRow("English with a colon") << QStringLiteral("Delay:") << 1;
        QTest::newRow("the same in both") << QStringLiteral("USB") << 0;
        QTest::newRow("not yet translated") << QStringLiteral("Pending") << 0;
        QTest::newRow("a key's name") << QStringLiteral("Delay") << -1;
    }

    void aShownTextTheCatalogueTranslatesIsReported()
    {
        QFETCH(QString, shown);
        QFETCH(int, findings);
        looktest::LookCatalogue catalogue;
        QVERIFY2(catalogue.load(writeCatalogue()), qPrintable(catalogue.errorString()));
        if (findings < 0) {
            catalogue.keepAsTheyStand({shown});
            findings = 0;
        }
        QWidget window;
        auto *label = new QLabel(shown, &window);
        label->setObjectName(QStringLiteral("caption"));
        auto *edit = new QLineEdit(&window);
        edit->setPlaceholderText(shown);
        QCOMPARE(catalogue.untranslatedTexts(&window).size(), 2 * findings);
    }

    // Heard as a translator, a lookup in a context where the catalogue lacks a text it has elsewhere is a
    // mark and a lookup that do not match.
    void aLookupInAnotherContextIsHeard_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<int>("heard");
        QTest::newRow("the marking class") << QStringLiteral("Editor") << 0;
        QTest::newRow("QObject") << QStringLiteral("QObject") << 1;
        QTest::newRow("another class") << QStringLiteral("Settings") << 1;
        QTest::newRow("one of Qt's own") << QStringLiteral("QLineEdit") << 0;
    }

    void aLookupInAnotherContextIsHeard()
    {
        QFETCH(QString, context);
        QFETCH(int, heard);
        looktest::LookCatalogue catalogue;
        QVERIFY2(catalogue.load(writeCatalogue()), qPrintable(catalogue.errorString()));
        QCoreApplication::installTranslator(&catalogue);
        QCoreApplication::translate(context.toLatin1().constData(), "Macro Group");
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(catalogue.wrongContexts().size(), heard);
    }

private:
    QTemporaryDir m_folder;

    QString writeCatalogue()
    {
        const QString path = m_folder.filePath(QStringLiteral("German.ts"));
        QFile file(path);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.write(kCatalogue);
        return path;
    }
};

QTEST_MAIN(LookInspectorTest)
#include "tst_lookinspector.moc"
