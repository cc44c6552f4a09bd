/*
 * Builds a stack of help pages and shows the one that fits the type given to the constructor.
 * Construction runs in a fixed order: the pages and labels are created, the chosen page is raised
 * and its text written, then colour and font come from the theme. The type is not stored, so
 * another explanation takes another panel. Pages are picked by their widget pointer, because the
 * numbers in their names are not their positions in the stack.
 */
#include "ui/mainwidget/seniorKeys/dseniorkeysrecordexplaindia.h"

#include "app/ddatamanager.h"
#include "ui/widgets/formbuilders.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace formbuilders;

namespace {
// Gives the page its layout and one wrapping label, so it is meant for one call a page. The text
// arrives as a variable, which the translation tools cannot collect; callers therefore mark the
// literal with QT_TRANSLATE_NOOP, using the same context as the lookup here.
QLabel *explainLabel(QWidget *page, const char *name, const char *formText)
{
    auto *layout = makeLayout<QVBoxLayout>(page, 6, 6, 6, 6, 6);
    QLabel *label = make<QLabel>(page, name);
    label->setWordWrap(true);
    label->setText(QCoreApplication::translate("DSeniorKeysRecordExplainDia", formText));
    layout->addWidget(label);
    return label;
}
} // namespace

// setupUi() must come first: the two other steps use its widgets without a null check.
DSeniorKeysRecordExplainDia::DSeniorKeysRecordExplainDia(int explainType, QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    showExplanation(explainType);
    applyTheme();
}

void DSeniorKeysRecordExplainDia::setupUi()
{
    setObjectName(QStringLiteral("DSeniorKeysRecordExplainDia"));
    resize(472, 274);
    setWindowTitle(QStringLiteral("DSeniorKeysRecordExplainDia"));
    auto *layout = makeLayout<QVBoxLayout>(this, 6, 3, 3, 3, 3);
    stackedWidget = make<QStackedWidget>(this, "stackedWidget");
    layout->addWidget(stackedWidget);
    // The two arrays pair up by position, and the addresses let the loop fill the members
    // themselves. Entry 3 is page_Explain06, so that page has stack index 3, not 6. A new page
    // needs an entry in both arrays and a higher loop bound.
    QWidget **pages[] = {&page_Explain01, &page_Explain02, &page_Explain03,
                         &page_Explain06, &page_Explain07, &page_Explain08};
    const char *names[] = {"page_Explain01", "page_Explain02", "page_Explain03",
                           "page_Explain06", "page_Explain07", "page_Explain08"};
    for (int i = 0; i < 6; ++i) {
        *pages[i] = make<QWidget>(nullptr, names[i]);
        // The page is created without a parent; addWidget() makes the stack its owner.
        stackedWidget->addWidget(*pages[i]);
    }
    label_KeyRecordExplain = explainLabel(
        page_Explain01, "label_KeyRecordExplain",
        QT_TRANSLATE_NOOP("DSeniorKeysRecordExplainDia",
                          "When \"Single Key\" is selected, simply click a certain key to complete key configuration; "
                          "\nWhen \"Key Combination\" is selected, at least one combination key and one other key need "
                          "to be selected to complete the input of the combination key, such as L_Shift+A or "
                          "L_Shift+L_Ctrl+A;"));
    // Filler text until showExplanation() writes the real one for this page.
    label_DksMtTglExplain = explainLabel(page_Explain02, "label_DksMtTglExplain",
                                         QT_TRANSLATE_NOOP("DSeniorKeysRecordExplainDia", "TextLabel"));
    label_SnapTapModleExplain = explainLabel(page_Explain06, "label_SnapTapModleExplain",
                                             QT_TRANSLATE_NOOP("DSeniorKeysRecordExplainDia", "TextLabel"));
    // The page that stays up when showExplanation() has no case for the type.
    stackedWidget->setCurrentWidget(page_Explain06);
}

// Raises the page of the type and writes its text, looked up in the QObject context rather than
// the class context that setupUi() uses. Empty raises a page without a label, and an unlisted
// number changes nothing.
void DSeniorKeysRecordExplainDia::showExplanation(int explainType)
{
    switch (explainType) {
    case KeyInputModes:
        stackedWidget->setCurrentWidget(page_Explain01);
        label_KeyRecordExplain->setText(
            QObject::tr("When \"Single Key\" is selected, simply click a certain key to complete key configuration;") +
            QStringLiteral("\n") +
            QObject::tr("When \"Key Combination\" is selected, at least one combination key and one other key need to "
                        "be selected to complete the input of the combination key, such as L_Shift+A or "
                        "L_Shift+L_Ctrl+A;"));
        break;
    case SeniorKeyTypes:
        stackedWidget->setCurrentWidget(page_Explain02);
        // The tags DKS, MT and TGL stay untranslated. The MT and TGL sentences are the same source
        // strings as on the editor page, so one catalogue entry serves both places and a rewording
        // must be made in both.
        label_DksMtTglExplain->setText(
            QStringLiteral("DKS:\n") +
            QObject::tr("The key can achieve four functions: 1 to 4 functions can be bound according to four "
                        "different pressing degrees.") +
            QStringLiteral("\nMT:\n") +
            QObject::tr("The key have two functions: holding down the key is one type, and clicking the key is one "
                        "type.") +
            QStringLiteral("\nTGL:\n") + QObject::tr("Click this key to switch continuous triggering on or off."));
        break;
    case Empty:
        stackedWidget->setCurrentWidget(page_Explain03);
        break;
    case SnapTapModes: {
        stackedWidget->setCurrentWidget(page_Explain06);
        // The array position is the mode number shown in the heading. The entries are only marked
        // here and translated in the loop, so the marked context has to stay QObject.
        const char *const modes[] = {
            QT_TRANSLATE_NOOP("QObject", "When both KEY1 and KEY2 are triggered, the button that triggers first is cleared."),
            QT_TRANSLATE_NOOP("QObject", "When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, "
                       "KEY1 and KEY2 trigger normally."),
            QT_TRANSLATE_NOOP("QObject", "When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, "
                       "KEY1 and KEY2 trigger normally."),
            QT_TRANSLATE_NOOP("QObject", "When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.")};
        // One entry a mode, no empty line before the first: the balloon is as tall as the text.
        QStringList entries;
        // For i = 0 the heading is "Model0:" in the source language, followed by a line break and
        // the sentence. arg() works on the heading alone, so a percent sign in a translated
        // sentence would do no harm.
        for (int i = 0; i < 4; ++i)
            entries << QStringLiteral("%1%2:\n").arg(QObject::tr("Model")).arg(i) + QObject::tr(modes[i]);
        label_SnapTapModleExplain->setText(entries.join(QLatin1Char('\n')));
        break;
    }
    default:
        break;
    }
}

// The colour goes through a sheet that cascades to the labels; the sheet names no font, which
// leaves setFont() in charge of it. Labels on hidden pages are covered too.
void DSeniorKeysRecordExplainDia::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    QFont font = data->getThemeFont(1);
    const themeColorInfo theme = data->getThemeColorInfo();
    setStyleSheet(QStringLiteral("QLabel{color: rgb(%1);}").arg(theme.TextDefaultColor));
    font.setPointSize(10);
    for (QLabel *label : {label_KeyRecordExplain, label_DksMtTglExplain, label_SnapTapModleExplain})
        label->setFont(font);
}
