#pragma once

#include "app/dkeyoperatefields.h"
#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"
#include "ui/widgets/wrappingradiobutton.h"

#include <QList>

class QGridLayout;
class QLabel;

// A key-function page of events the keyboard carries out itself (light events, key configuration): a grid
// of radio buttons, each standing for one operate type with its value and second parameter. A click
// stores the option at once; a load selects the option the key's record names, or none.
class DEventOptionPage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    // Which stored fields, besides the type, must equal the option's for a load to select it.
    enum Match { TypeOnly = 0, MatchValue = 1, MatchParam2 = 2, MatchSubValue = 4 };

    struct Option
    {
        const char *objectName;
        int type;
        int param2;   // stored as the second parameter
        int value;    // stored as the value
        int subValue; // second number of a "value,subValue" pair; -1 for a single number
        int match;    // Match flags
        int row;
        int column;
        bool visible; // false: never shown, but a stored record still selects it
    };

    void retranslate() override;
    void applyTheme() override;
    void loadKeyFunction() override;

    int optionCount() const { return m_options.size(); }
    const Option &option(int index) const { return m_options.at(index); }
    QRadioButton *optionButton(int index) const { return m_buttons.value(index); }
    QRadioButton *optionButton(const char *objectName) const;
    // The option a record selects; -1 for none.
    static int optionForRecord(const QList<Option> &options, const keyOperateInfo &record);
    static QByteArray valueText(const Option &option);

protected:
    // The caption of an option is the name the key tips give the record it stores.
    using Describe = QString (*)(const DKeyOperateFields &record);
    struct FormNames
    {
        const char *page;
        const char *title;     // object name of the heading label
        const char *titleText; // translated in the page's context
        bool scrollable;       // the options sit in a scroll area (pages too tall for the stack)
    };
    DEventOptionPage(int operateType, const FormNames &names, Describe describe, const QList<Option> &options,
                     QWidget *parent);

    // Runs before each load: pages that show options by the keyboard in use decide here.
    virtual void chooseVisibleOptions() {}
    void setOptionShown(int index, bool shown);

private:
    void saveOption(int index);
    void clearOptions();
    QString translated(const char *text) const;

    FormNames m_names;
    Describe m_describe;
    QList<Option> m_options;
    QList<WrappingRadioButton *> m_buttons;
    QLabel *m_title = nullptr;
    QWidget *m_area = nullptr;     // holds the scroll area when the page scrolls
    QWidget *m_contents = nullptr; // parent of the radio buttons, so they exclude each other
};
