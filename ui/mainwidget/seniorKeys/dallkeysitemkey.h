#pragma once

#include <QPushButton>

// One key of the all-keys picker: its key code (HID usage) and the caption it shows.
class DAllKeysItemKey : public QPushButton
{
    Q_OBJECT
public:
    explicit DAllKeysItemKey(QWidget *parent = nullptr);

    void setKey(int keyDec, const QString &keyCharacter);
    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_keyCharacter; }

private:
    int m_keyDec = 0;
    QString m_keyCharacter;
};
