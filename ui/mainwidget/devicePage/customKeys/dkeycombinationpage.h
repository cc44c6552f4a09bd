#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

#include <QMap>
#include <QStringList>

class DKeyCapturePopup;
class DPressModeSelector;
class QLabel;
class QLineEdit;

// The "Key Combination" function: one or two modifiers held with one other key. The keys come from the
// real keyboard or the on-screen keyboard while the pop-up is open; the combination is stored as soon as
// its main key arrives, as "mask,key" with bit i of the mask for the modifier of usage 224 + i.
class DKeyCombinationPage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);

    void retranslate() override;
    void applyTheme() override;
    void loadKeyFunction() override;
    void setPressModeSelectorVisible(bool visible);
    // A key captured from the real keyboard.
    void addKey(int keyCode);

    QLineEdit *combinationEdit() const { return m_edit; }
    DKeyCapturePopup *capturePopup() const { return m_capture; }
    // The names of the set bits of a mask, lowest first.
    static QStringList modifierNames(int mask);

public slots:
    void onCurIndexChanged_ModeSel(int selIndex);
    void onSoftKeyboardClicked_VirtualKB(int keyDec);

private:
    void appendKeyName(const QString &name);
    void showNames(const QStringList &names);
    void saveKeyFunction();

    DPressModeSelector *m_selector = nullptr;
    QLabel *m_title = nullptr;
    QLineEdit *m_edit = nullptr;
    DKeyCapturePopup *m_capture = nullptr;
    QMap<int, QString> m_decKeyNameMap;
    bool m_composing = false;
    QStringList m_keyNameList;
    int m_modifierMask = 0;
    int m_comboKeyCode = 0;
    bool m_pressModeSelectorVisible = true;
    bool m_recordFound = false;
};
