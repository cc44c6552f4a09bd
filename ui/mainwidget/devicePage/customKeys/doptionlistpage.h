#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

#include <QList>

class QGridLayout;
class QLabel;
class QRadioButton;
class ElidingRadioButton;

// A key-function page that offers a grid of radio buttons, each standing for one code of the page's
// operate type. A click stores that code at once; a load selects the stored code's button, or none.
class DOptionListPage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    struct Option
    {
        const char *objectName;
        const char *caption; // translated in the page's context
        int code;
        int row;
        int column;
        bool visible;
    };

    void retranslate() override;
    void applyTheme() override;
    void loadKeyFunction() override;

    QRadioButton *optionButton(int code) const;

protected:
    // `names` gives the object names of the page, its panel, the panel's layout, the heading and the grid.
    struct FormNames
    {
        const char *page;
        const char *panel;
        const char *heading;
        const char *title; // translated in the page's context
    };
    DOptionListPage(int operateType, const FormNames &names, const QList<Option> &options, QWidget *parent);

private:
    void applyCheckedOption();
    QString translated(const char *text) const;

    FormNames m_names;
    QList<Option> m_options;
    QList<ElidingRadioButton *> m_buttons;
    QLabel *m_heading = nullptr;
    QWidget *m_panel = nullptr;
};
