#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

class SoftKeyboardButCustom;

namespace Ui {
class DSoftKeyboardPage;
}

// The on-screen keyboard: keys from an embedded layout file; clicks become key codes, and in combination
// mode keys stay held (at most two modifiers). Loading it fills the data hub's key-name and host-key tables.
class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT

public:
    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    ~DSoftKeyboardPage() override;

    void loadKeyboardInfo(const QString &modelId);
    void parseKeyboardInfo(const char *text);
    void setInputMode(int mode);
    void setKeySelectEnabled(bool enabled);
    void markKeySelected(int keyDec);
    void clearSelectedKeys();
    void applyThemeStyle();

    SoftKeyboardButCustom *keyButton(int keyDec) const { return m_buttonMap.value(keyDec); }
    QList<SoftKeyboardButCustom *> heldKeys() const { return m_heldKeys; }
    QMap<int, QString> keyNameMap() const { return m_keyNameMap; }
    QMap<int, int> hostKeyMap() const { return m_hostKeyMap; }

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString captionFor(int keyDec, const QString &printed) const;
    void holdKey(SoftKeyboardButCustom *key);

    Ui::DSoftKeyboardPage *ui;
    int m_inputMode = -1;
    bool m_keySelectEnabled = false;
    QMap<int, QString> m_keyNameMap;
    QMap<int, int> m_hostKeyMap;
    QList<SoftKeyboardButCustom *> m_heldKeys;
    int m_modifierCount = 0;
    QMap<int, SoftKeyboardButCustom *> m_buttonMap;
    QString m_selectedColor = QStringLiteral("255,49,53");
    QString m_textColor = QStringLiteral("30,30,30");
    QString m_backgroundColor = QStringLiteral("75,75,75");
    int m_layoutNum = 31;
};
