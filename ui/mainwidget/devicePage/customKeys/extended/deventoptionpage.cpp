/*
 * Shows a table of options as radio buttons and translates between a button and the key record it
 * stands for. The option list and the button list run in parallel, so one index serves both. A
 * click goes through saveOption() to the base class's saveRecord(); a load reads the key's record,
 * finds the first option that fits and checks its button. Loading never writes, because checking a
 * button in code does not emit clicked. The strings in the form names are kept as pointers and
 * must outlive the page.
 */
#include "ui/mainwidget/devicePage/customKeys/extended/deventoptionpage.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"
#include "ui/widgets/dscrollbarpolish.h"
#include "ui/widgets/wrappingradiobutton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>
#include <cstdlib>

using namespace customkeysform;

namespace {
// One part of a "value,subValue" pair as a C-style parse reads it: no number is 0.
int pairPart(const QString &part)
{
    // Parsing stops at the first character that is no digit, so "12x" gives 12 and an empty part
    // gives 0.
    return static_cast<int>(std::strtol(part.toLatin1().constData(), nullptr, 10));
}
} // namespace

DEventOptionPage::DEventOptionPage(int operateType, const FormNames &names, Describe describe,
                                   const QList<Option> &options, QWidget *parent)
    : DKeyFunctionSubPage(operateType, parent)
    , m_names(names)
    , m_describe(describe)
    , m_options(options)
{
    setObjectName(QLatin1String(names.page));
    auto *outer = makeLayout<QVBoxLayout>(this, 9, 4, 4, 3, 3);
    m_title = make<QLabel>(this, names.title);
    // As high as its font needs: accents over capitals in some languages take more than a plain line.
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    outer->addWidget(m_title);
    if (names.scrollable) {
        m_area = make<QWidget>(this, "widget_4");
        auto *areaLayout = makeLayout<QVBoxLayout>(m_area, 0);
        auto *scroll = make<QScrollArea>(m_area, "scrollArea");
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        m_contents = make<QWidget>(scroll, "scrollAreaWidgetContents");
        scroll->setWidget(m_contents);
        areaLayout->addWidget(scroll);
        // The stretch gives the scroll area the page's spare height; in the other branch a spacer
        // below the panel takes it.
        outer->addWidget(m_area, 1);
    } else {
        m_contents = makePanel(this, "frame");
        outer->addWidget(m_contents);
        outer->addItem(verticalSpacer());
    }
    auto *column = makeLayout<QVBoxLayout>(m_contents, 0);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    column->addLayout(grid);
    // Takes the height left over, so the rows stay together at the top.
    column->addStretch(1);
    for (int i = 0; i < m_options.size(); ++i) {
        const Option &entry = m_options.at(i);
        // Two columns of captions share the page's width: a long translation takes more lines, not more width.
        auto *button = make<WrappingRadioButton>(m_contents, entry.objectName);
        button->setMinimumHeight(18);
        grid->addWidget(button, entry.row, entry.column);
        button->setVisible(entry.visible);
        // Every click stores, also on the option already selected.
        connect(button, &QRadioButton::clicked, this, [this, i] { saveOption(i); });
        m_buttons.append(button);
    }
    // Needs the title and all buttons to exist, so it comes last. Called from a constructor, it
    // runs this class's version even if a derived page overrides it.
    retranslate();
}

QString DEventOptionPage::translated(const char *text) const
{
    return QCoreApplication::translate(m_names.page, text);
}

void DEventOptionPage::retranslate()
{
    m_title->setText(translated(m_names.titleText));
    for (int i = 0; i < m_options.size(); ++i) {
        // Filled with the same four fields that saveOption() stores, so the caption describes
        // exactly the record a click would write. Change the two together.
        DKeyOperateFields record;
        record.type = QByteArray::number(m_options[i].type);
        record.param1 = "1";
        record.param2 = QByteArray::number(m_options[i].param2);
        record.value = valueText(m_options[i]);
        m_buttons[i]->setFullText(m_describe(record));
    }
}

void DEventOptionPage::applyTheme()
{
    subpagestyle::applyRadioRule(this);
    subpagestyle::applyTitleLabel(m_title);
    // Only a scrollable page has this area; the rest of the method styles the scroll area and its
    // contents.
    if (!m_area)
        return;
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    // The object name in the selector keeps the background on the contents widget and off the
    // radio buttons inside it.
    m_contents->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents{background-color:%1;}")
                                  .arg(DThemeColor::css(c.DeviceRightBgColor)));
    m_area->setStyleSheet(subpagestyle::scrollBarRule());
    DScrollBarPolish::repolish(m_area->findChild<QScrollArea *>());
}

QRadioButton *DEventOptionPage::optionButton(const char *objectName) const
{
    for (WrappingRadioButton *button : m_buttons) {
        if (button->objectName() == QLatin1String(objectName))
            return button;
    }
    return nullptr;
}

void DEventOptionPage::setOptionShown(int index, bool shown)
{
    // value() gives null for an index out of range, which makes such a call do nothing. An option
    // whose table entry is not visible stays hidden even when shown is true.
    if (WrappingRadioButton *button = m_buttons.value(index))
        button->setVisible(shown && m_options.at(index).visible);
}

// A value of 3 with subValue 2 gives "3,2"; with subValue -1 it gives "3". Zero is a real second
// number and gives "3,0".
QByteArray DEventOptionPage::valueText(const Option &option)
{
    QByteArray text = QByteArray::number(option.value);
    if (option.subValue >= 0)
        text += ',' + QByteArray::number(option.subValue);
    return text;
}

// The first option that fits wins, so an entry with loose match flags hides later entries of the
// same type that it also covers. Put the stricter ones first.
int DEventOptionPage::optionForRecord(const QList<Option> &options, const keyOperateInfo &record)
{
    // A key index of -1 marks a record that belongs to no key.
    if (KEY_FIELD_NUMBER(record, keyIndex) == -1)
        return -1;
    const int type = KEY_FIELD_NUMBER(record, type);
    const int param2 = KEY_FIELD_NUMBER(record, param2);
    const int value = KEY_FIELD_NUMBER(record, value);
    const QStringList parts = KEY_FIELD_TEXT(record, value).split(QLatin1Char(','));
    for (int i = 0; i < options.size(); ++i) {
        const Option &entry = options.at(i);
        if (entry.type != type || ((entry.match & MatchParam2) && entry.param2 != param2))
            continue;
        // MatchSubValue is looked at only inside this branch, so it has no effect without
        // MatchValue. For an option with value 5 and subValue 2, a stored "5,2" fits either way,
        // while "5,9" fits only if MatchSubValue is not set.
        if (entry.match & MatchValue) {
            // A pair written without its comma names no option: no part that is not there is read.
            const bool pair = entry.subValue >= 0;
            const bool same = !pair ? value == entry.value
                                    : parts.size() >= 2 && pairPart(parts.at(0)) == entry.value &&
                                          (!(entry.match & MatchSubValue) || pairPart(parts.at(1)) == entry.subValue);
            if (!same)
                continue;
        }
        return i;
    }
    return -1;
}

void DEventOptionPage::clearOptions()
{
    // The buttons are exclusive for the user's clicks only: a load must be able to leave all of them clear.
    for (WrappingRadioButton *button : qAsConst(m_buttons)) {
        // Qt ignores setChecked(false) on the checked button of an exclusive set, so exclusivity
        // has to be off before the mark is cleared and back on afterwards.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void DEventOptionPage::loadKeyFunction()
{
    takeKeyFromHub();
    chooseVisibleOptions();
    // Cleared before the read, so a key without a record, or with one that fits no option, shows
    // no mark left from the previous key.
    clearOptions();
    keyOperateInfo record;
    if (!store().read(m_keyCode, &record))
        return;
    const int index = optionForRecord(m_options, record);
    if (index >= 0)
        m_buttons[index]->setChecked(true);
}

void DEventOptionPage::saveOption(int index)
{
    const Option &entry = m_options.at(index);
    saveRecord(entry.type, "1", QByteArray::number(entry.param2), valueText(entry));
}
