#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeycapturesubpage.h"

#include <QStringList>

// The "Key Combination" function: one or two modifiers held with one other key. The keys come from the
// real keyboard or the on-screen keyboard while the pop-up is open; the combination is stored as soon as
// its main key arrives, as "mask,key" with bit i of the mask for the modifier of usage 224 + i.
class DKeyCombinationPage : public DKeyCaptureSubPage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);

    void retranslate() override;
    // A key captured from the real keyboard.
    void addKey(int keyCode);

    QLineEdit *combinationEdit() const { return captureEdit(); }
    // The names of the set bits of a mask, lowest first.
    static QStringList modifierNames(int mask);

public slots:
    void onCurIndexChanged_ModeSel(int selIndex) override;
    void onSoftKeyboardClicked_VirtualKB(int keyDec) override;

private:
    void appendKeyName(const QString &name);
    void showNames(const QStringList &names);
    void saveKeyFunction();

    bool m_composing = false;
    QStringList m_keyNameList;
    int m_modifierMask = 0;
    int m_comboKeyCode = 0;
};
