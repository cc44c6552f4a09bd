#pragma once

#include "../customkeys/customkeysfixture.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"

#include <QByteArray>
#include <QStringList>

class DGamePadView;
class DSeniorKeysBindingPage;
class QAbstractButton;

// The key-assignment page of a keyboard that offers every extended function (RGB model, side lights,
// magnetic switches, the game pad in the given mode), with an empty advanced-key store.
class ExtendedFixture : public CustomKeysFixture
{
public:
    explicit ExtendedFixture(const QString &tag, int gamePadMode = 1);

    // Stores a toggle key of that id and name.
    void addSeniorKey(int id, const char *name) const;
    void deleteSeniorKey(int id) const;
    // Shows the function's page for the key, as a click on the key and then on the function button does.
    void showFunction(int key, DCustomKeysPage::FunctionId function);

    QWidget *subPage(DCustomKeysPage::FunctionId function) const;
    DGamePadView *gamePad() const;
    DSeniorKeysBindingPage *seniorKeys() const;
    // A radio button of the page by object name; for the game pad "Xbox360_<n>" or "Classical_<n>".
    QAbstractButton *optionButton(DCustomKeysPage::FunctionId function, const QByteArray &name) const;
    // The object names of the page's checkable controls that are on.
    QStringList checkedOptions(DCustomKeysPage::FunctionId function) const;
    // The number of keys with a record in profile 1.
    int recordCount() const;

private:
    QByteArray m_seniorKeyPath;
};
