/*
 * Builds an on-screen keyboard from a layout file embedded in the resources and turns clicks on
 * its keys into key codes. Reading the text, parsing it and filling the key tables are shared
 * between building the page and the static route that only feeds the data hub, so both give a key
 * the same name. A click is reported by signal; in input mode 1 with selection enabled the key
 * also joins the held list, until it is released alone or with the others. The theme colours are
 * kept in members so that keys built later can be given them.
 */
#include "dsoftkeyboardpage.h"

#include "app/ddatamanager.h"
#include "keylayoutfile.h"
#include "softkeyboardbutcustom.h"
#include "ui_dsoftkeyboardpage.h"

#include <QDebug>

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DSoftKeyboardPage)
{
    ui->setupUi(this);
    setFixedSize(1000, 245);
    m_buttonMap.clear();
    applyThemeStyle();
}

DSoftKeyboardPage::~DSoftKeyboardPage()
{
    delete ui;
}

void DSoftKeyboardPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

// Only the value 1 is tested in this class. With any other mode, the initial -1 included, a click
// is reported but no key is held.
void DSoftKeyboardPage::setInputMode(int mode)
{
    m_inputMode = mode;
}
void DSoftKeyboardPage::setKeySelectEnabled(bool enabled)
{
    m_keySelectEnabled = enabled;
}

// Layout 31 has a file name of its own; any other number goes into the name, so 91 opens
// softKeyInfoNormal_91.config. On failure the result is empty while *layoutNum is already set, so
// callers test the text and not the number.
QByteArray DSoftKeyboardPage::readLayout(const QString &modelId, int *layoutNum)
{
    *layoutNum = DDataManager::instance()->getSoftKeyboardLayoutNum(modelId);
    const QString fileName = *layoutNum == 31 ? QStringLiteral("softKeyInfoNormalUS.config")
                                              : "softKeyInfoNormal_" + QString::number(*layoutNum) + ".config";
    bool ok = false;
    const QByteArray text = keyLayoutFile::readFile(":/images/configDir/" + fileName, &ok);
    if (!ok) {
        qDebug() << "------------------------ Softkeyboard loadKeyboardInfo => fp == NULL "
                    "-------------------------";
        return QByteArray();
    }
    return text;
}

// Returns before touching the hub when the layout can't be read or parsed, so tables already there
// survive a failed load.
void DSoftKeyboardPage::publishKeyTables(const QString &modelId)
{
    int layoutNum = 31;
    const QByteArray text = readLayout(modelId, &layoutNum);
    keyLayoutFile layout;
    if (text.isEmpty() || !layout.parse(text.constData()))
        return;
    QMap<int, QString> names;
    QMap<int, int> hostKeys;
    fillTables(layout, layoutNum, &names, &hostKeys);
    DDataManager::instance()->setDecKeyNameMap(names);
    DDataManager::instance()->setQtDecKeyMap(hostKeys);
}

// Adds to the maps without clearing them, and a code that occurs twice keeps the later entry. The
// entry for -10 is written last and so replaces whatever the file gave that code.
void DSoftKeyboardPage::fillTables(const keyLayoutFile &layout, int layoutNum, QMap<int, QString> *names,
                                   QMap<int, int> *hostKeys)
{
    for (int r = 0; r < keyLayoutFile::rowCount; ++r) {
        for (const keyLayoutItem &item : layout.row(r)) {
            (*hostKeys)[item.qtDec] = item.dec;
            (*names)[item.dec] = captionFor(layoutNum, item.dec, item.caption);
        }
    }
    (*names)[-10] = QStringLiteral("Fn");
}

void DSoftKeyboardPage::loadKeyboardInfo(const QString &modelId, TablePublishing publishing)
{
    // Deletion is deferred, so a key still inside its own click signal can finish. The old widgets
    // live on until the event loop runs again.
    for (SoftKeyboardButCustom *key : qAsConst(m_buttonMap))
        key->deleteLater();
    m_keyNameMap.clear();
    m_buttonMap.clear();
    // These pointers lead to the keys just scheduled for deletion; left in the list, they would be
    // used by the next clearSelectedKeys.
    m_heldKeys.clear();
    m_modifierCount = 0;
    // Stored before parsing, because parseKeyboardInfo reads it at its end to decide whether the
    // hub gets the tables.
    m_publishing = publishing;

    const QByteArray text = readLayout(modelId, &m_layoutNum);
    if (!text.isEmpty())
        parseKeyboardInfo(text.constData());
}

// The captions of layout 91 are tried first, so code 52 reads "~^" there and an apostrophe with a
// double quote on other layouts. A code in neither list keeps the caption printed in the file.
QString DSoftKeyboardPage::captionFor(int layoutNum, int keyDec, const QString &printed)
{
    if (layoutNum == 91) {
        switch (keyDec) {
        case 47:
            return QStringLiteral("\u00b4 `");
        case 51:
            return QStringLiteral("\u00c7");
        case 52:
            return QStringLiteral("~^");
        default:
            break;
        }
    }
    switch (keyDec) {
    case 52:
        return QStringLiteral("' \"");
    case 144:
        return QObject::tr("Korean/English");
    case 145:
        return QObject::tr("Chinese");
    case 137:
        return QObject::tr("K14");
    case 100:
        return QObject::tr("K45");
    case 135:
        return QObject::tr("K56");
    case 139:
        return QObject::tr("K131");
    case 138:
        return QObject::tr("K132");
    case 136:
        return QObject::tr("K133");
    default:
        return printed;
    }
}

// Uses m_layoutNum for the captions, so that must be set first. Null or unparsable text returns
// early, and the already-loaded signal is then not sent.
void DSoftKeyboardPage::parseKeyboardInfo(const char *text)
{
    keyLayoutFile layout;
    if (!text || !layout.parse(text))
        return;
    fillTables(layout, m_layoutNum, &m_keyNameMap, &m_hostKeyMap);
    for (int r = 0; r < keyLayoutFile::rowCount; ++r) {
        for (const keyLayoutItem &item : layout.row(r)) {
            auto *key = new SoftKeyboardButCustom(0, this);
            key->setKeySize(item.width, item.height);
            key->setGeometry(item.posX, item.posY, item.width, item.height);
            key->setKeyInfo(item.dec, captionFor(m_layoutNum, item.dec, item.caption));
            m_buttonMap[item.dec] = key;
            connect(key, SIGNAL(clicked()), this, SLOT(onKeyButtonClicked()));
        }
    }
    // A child created after its parent became visible stays hidden until it is shown explicitly.
    for (SoftKeyboardButCustom *key : qAsConst(m_buttonMap)) {
        key->applyThemeStyle(m_textColor, m_selectedColor, m_backgroundColor);
        key->show();
    }
    if (m_publishing == PublishTables) {
        DDataManager::instance()->setDecKeyNameMap(m_keyNameMap);
        DDataManager::instance()->setQtDecKeyMap(m_hostKeyMap);
    }
    emit sigSoftKeyboardAlreadyLoad();
}

// Sets the pair of switches that markKeySelected and clearSelectedKeys turn back on release.
void DSoftKeyboardPage::holdKey(SoftKeyboardButCustom *key)
{
    key->setRestoreOnLeave(false);
    key->setKeyState(1);
    m_heldKeys.append(key);
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    // Works only when invoked by a key's signal: called directly, sender() is null and nothing
    // happens.
    auto *key = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!key)
        return;
    if (m_inputMode == 1 && m_keySelectEnabled) {
        const int code = key->getKeyCode();
        const bool modifier = code >= 224 && code <= 231;
        bool hold = true;
        // The count rises only for modifiers. A third one takes it from 2 to 3, is put back to 2
        // and is not held, though its click is still reported below.
        if (modifier && ++m_modifierCount > 2) {
            --m_modifierCount;
            hold = false;
        }
        if (hold)
            holdKey(key);
    }
    emit sigSoftKeyboardClicked(key->getKeyCode(), key->getKeyChar());
}

void DSoftKeyboardPage::clearSelectedKeys()
{
    for (SoftKeyboardButCustom *key : qAsConst(m_heldKeys)) {
        key->setRestoreOnLeave(true);
        key->setKeyState(0);
    }
    m_heldKeys.clear();
    m_modifierCount = 0;
}

// Releases a held key; a key that isn't held is left alone. holdKey appends without looking for
// duplicates, hence removeAll.
void DSoftKeyboardPage::markKeySelected(int keyDec)
{
    if (m_inputMode != 1 || !m_keySelectEnabled)
        return;
    SoftKeyboardButCustom *key = m_buttonMap.value(keyDec);
    if (!key || !m_heldKeys.contains(key))
        return;
    key->setRestoreOnLeave(true);
    key->setKeyState(0);
    m_heldKeys.removeAll(key);
}

// Called from the constructor too, when there are no keys yet: it then only stores the colours,
// which parseKeyboardInfo applies to the keys it builds.
void DSoftKeyboardPage::applyThemeStyle()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    m_selectedColor = theme.TextCheckedColor;
    m_textColor = theme.DeviceSoftkeyboardButDefaultTextColor;
    m_backgroundColor = theme.DeviceSoftkeyboardButColor;
    for (SoftKeyboardButCustom *key : qAsConst(m_buttonMap))
        key->applyThemeStyle(m_textColor, m_selectedColor, m_backgroundColor);
}
