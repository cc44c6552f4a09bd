/*
 * Stores the code and caption of one key button and derives its visible text from the caption.
 */
#include "ui/mainwidget/seniorKeys/dallkeysitemkey.h"
#include "ui/widgets/keycaption.h"

DAllKeysItemKey::DAllKeysItemKey(QWidget *parent)
    : QPushButton(parent)
{
}

void DAllKeysItemKey::setKey(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    setText(keycaption::buttonText(keyCharacter));
}
