#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

#include <QMap>

class QComboBox;
class QLabel;
class QPushButton;

// The "Senior Keys" function: binds one of the stored advanced keys (dynamic keystroke, mod-tap, toggle)
// to the key. The record names the advanced key by id; its settings stay in the advanced-key store. At
// most 40 keys of a profile hold an advanced key.
class DSeniorKeysBindingPage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    static constexpr int MaxSeniorKeys = 40;

    explicit DSeniorKeysBindingPage(QWidget *parent = nullptr);

    void retranslate() override;
    void applyTheme() override;
    // Also reloads the list of advanced keys, so the host calls it again when that list changes.
    void loadKeyFunction() override;

    QComboBox *seniorKeyBox() const { return m_seniorKeys; }
    QPushButton *okButton() const { return m_ok; }
    int chosenSeniorKeyId() const { return m_seniorKeyId; }

private slots:
    void onComboxActivated(int index);
    void on_pushButton_OK_clicked();

private:
    void fillSeniorKeys();
    void saveKeyFunction();

    QLabel *m_title = nullptr;
    QComboBox *m_seniorKeys = nullptr;
    QPushButton *m_ok = nullptr;
    QByteArray m_seniorKeyXmlPath;
    int m_seniorKeyId = 0;
    QMap<int, QString> m_seniorKeyNames; // id -> name, ascending by id
};
