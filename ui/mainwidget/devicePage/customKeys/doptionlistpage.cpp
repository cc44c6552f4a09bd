#include "ui/mainwidget/devicePage/customKeys/doptionlistpage.h"

#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"
#include "ui/widgets/elidingradiobutton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace customkeysform;

DOptionListPage::DOptionListPage(int operateType, const FormNames &names, const QList<Option> &options,
                                 QWidget *parent)
    : DKeyFunctionSubPage(operateType, parent)
    , m_names(names)
    , m_options(options)
{
    setObjectName(QLatin1String(names.page));
    auto *outer = makeLayout<QVBoxLayout>(this, 9, 3, 3, 3, 3);
    m_panel = makePanel(this, names.panel);
    auto *column = makeLayout<QVBoxLayout>(m_panel, 9);
    m_heading = make<QLabel>(m_panel, names.heading);
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setMinimumHeight(30);
    column->addWidget(m_heading);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    // Both columns share the panel's width; a caption longer than its half ends in an ellipsis.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    for (const Option &option : m_options) {
        auto *button = make<ElidingRadioButton>(m_panel, option.objectName);
        button->setMinimumHeight(18);
        grid->addWidget(button, option.row, option.column);
        button->setVisible(option.visible);
        // Every click stores, also on the button already selected.
        if (option.visible)
            connect(button, &QRadioButton::clicked, this, &DOptionListPage::applyCheckedOption);
        m_buttons.append(button);
    }
    outer->addWidget(m_panel);
    outer->addItem(verticalSpacer());
    retranslate();
}

QString DOptionListPage::translated(const char *text) const
{
    return QCoreApplication::translate(m_names.page, text);
}

void DOptionListPage::retranslate()
{
    m_heading->setText(translated(m_names.title));
    for (int i = 0; i < m_options.size(); ++i)
        m_buttons[i]->setFullText(translated(m_options[i].caption));
}

void DOptionListPage::applyTheme()
{
    subpagestyle::applyRadioRule(this);
    // The options were polished (measured by the layout) before the page had its sheet; a new sheet on the
    // page does not reach widgets polished earlier, so the options would keep the plain small dark text.
    for (ElidingRadioButton *button : qAsConst(m_buttons)) {
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
    subpagestyle::applyTitleLabel(m_heading);
}

QRadioButton *DOptionListPage::optionButton(int code) const
{
    for (int i = 0; i < m_options.size(); ++i) {
        if (m_options[i].code == code)
            return m_buttons[i];
    }
    return nullptr;
}

void DOptionListPage::loadKeyFunction()
{
    takeKeyFromHub();
    // The buttons are exclusive for the user's clicks only: a load must be able to leave all of them clear.
    for (ElidingRadioButton *button : qAsConst(m_buttons)) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    keyOperateInfo record;
    if (!readOwnRecord(&record))
        return;
    if (QRadioButton *button = optionButton(KEY_FIELD_NUMBER(record, value)))
        button->setChecked(true);
}

void DOptionListPage::applyCheckedOption()
{
    for (int i = 0; i < m_options.size(); ++i) {
        if (m_buttons[i]->isChecked()) {
            saveRecord("1", "1", QByteArray::number(m_options[i].code));
            return;
        }
    }
}
