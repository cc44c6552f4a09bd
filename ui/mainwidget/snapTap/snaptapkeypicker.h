#pragma once

#include <QMap>
#include <QWidget>

// The keys of the keyboard in use as buttons; a click reports the key's code and caption.
class snapTapKeyPicker : public QWidget
{
    Q_OBJECT
public:
    explicit snapTapKeyPicker(QWidget *parent = nullptr);

    // Code to caption of every key offered.
    QMap<int, QString> getKeyNameMap() const { return m_keyNames; }

signals:
    void sigKeyListClicked(int keyDec, QString keyCharacter);

private:
    QMap<int, QString> m_keyNames;
};
