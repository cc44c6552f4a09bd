/*
 * Reads a JSON table of keys and turns its three rows into buttons in three flow layouts. The
 * constructor first builds the form, then fetches the keyboard's own codes if the filter needs
 * them, and loads the table last, because addKey uses both the layouts and the codes. Each
 * accepted key gets a button and an entry in the code-to-caption map. A click finds its button
 * through sender() and passes the stored code and caption on as a signal.
 */
#include "ui/mainwidget/seniorKeys/dallkeysshowpage.h"

#include "app/ddatamanager.h"
#include "ui/keyboard/keylayoutfile.h"
#include "ui/mainwidget/seniorKeys/dallkeysitemkey.h"
#include "ui/widgets/flowlayout.h"
#include "ui/widgets/formbuilders.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtDebug>

#include <cjson/cJSON.h>

using namespace formbuilders;

const char DAllKeysShowPage::kTablePath[] = ":/images/configDir/AllKeysInfo.config";

namespace {
// The code that is entered in the name map as "FN" whatever the table says.
constexpr int kFnCode = 250;
// The key whose caption is set here instead of being taken from the table.
constexpr int kDoubleQuoteKey = 52;

QFrame *sectionTitle(QWidget *parent, const char *frameName, const char *layoutName, QLabel **label,
                     const char *labelName, int spacerWidth)
{
    QFrame *frame = make<QFrame>(parent, frameName);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setMinimumHeight(35);
    auto *row = makeLayout<QHBoxLayout>(frame, 6, -1, 0, -1, 0);
    row->setObjectName(QLatin1String(layoutName));
    *label = make<QLabel>(frame, labelName);
    row->addWidget(*label);
    // A width of 0 means that the title row gets no spacer at all.
    if (spacerWidth > 0)
        row->addItem(horizontalSpacer(spacerWidth));
    return frame;
}
} // namespace

DAllKeysShowPage::DAllKeysShowPage(int filterMode, QWidget *parent, const QString &tablePath)
    : QWidget(parent)
    , m_filterMode(filterMode)
{
    setupForm();
    label_15->setText(QObject::tr("Key Combination"));
    label_16->setText(QObject::tr("Normal Keys"));
    label_17->setText(QObject::tr("Special Keys"));
    // Must be set before the table is loaded, since addKey looks up each code in this list.
    if (m_filterMode == KeyboardKeys)
        m_keyboardKeys = DDataManager::instance()->keyCodeList();
    loadKeyboardInfo(tablePath);
}

void DAllKeysShowPage::setupForm()
{
    setObjectName(QStringLiteral("DAllKeysShowPage"));
    resize(432, 516);
    setWindowTitle(QStringLiteral("DAllKeysShowPage"));
    auto *outer = makeLayout<QVBoxLayout>(this, 0);
    QFrame *body = make<QFrame>(this, "frame_14");
    body->setFrameShape(QFrame::StyledPanel);
    body->setFrameShadow(QFrame::Raised);
    body->setStyleSheet(QStringLiteral("QFrame#frame_14{border:none;}"));
    outer->addWidget(body);
    auto *column = makeLayout<QVBoxLayout>(body, 0);
    // The order fixes the section indexes: widget_KeyCombination becomes 0, widget_NormalKeys 1
    // and widget_SpecialKeys 2, matching table rows 1 to 3.
    const struct
    {
        const char *frame, *layout, *label, *section;
        QLabel **title;
        int spacer;
    } sections[] = {{"frame", "horizontalLayout", "label_15", "widget_KeyCombination", &label_15, 0},
                    {"frame_11", "horizontalLayout_15", "label_16", "widget_NormalKeys", &label_16, 40},
                    {"frame_15", "horizontalLayout_12", "label_17", "widget_SpecialKeys", &label_17, 264}};
    int index = 0;
    for (const auto &s : sections) {
        column->addWidget(sectionTitle(body, s.frame, s.layout, s.title, s.label, s.spacer));
        QWidget *keys = make<QWidget>(body, s.section);
        keys->setMinimumHeight(50);
        m_sections[index++] = new FlowLayout(keys, -1, -1, -1);
        column->addWidget(keys);
    }
    column->addItem(verticalSpacer());
}

void DAllKeysShowPage::loadKeyboardInfo(const QString &tablePath)
{
    QFile file(tablePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return;
    }
    parseKeyboardInfo(file.readAll());
}

void DAllKeysShowPage::parseKeyboardInfo(const QByteArray &text)
{
    cJSON *root = cJSON_Parse(text.constData());
    if (!root) {
        qWarning() << "all-keys table: not valid JSON";
        emit sigAllKeysInfoAlreadyLoadedA();
        return;
    }
    // Rows are numbered from 1 and sections from 0, so EveryKeyInfo_Row02 fills section 1. A row
    // missing from the table gives a null array, which the loop macro treats as empty.
    for (int row = 1; row <= 3; ++row) {
        const QByteArray name = QByteArrayLiteral("EveryKeyInfo_Row0") + QByteArray::number(row);
        const cJSON *keys = cJSON_GetObjectItemCaseSensitive(root, name.constData());
        const cJSON *item = nullptr;
        cJSON_ArrayForEach(item, keys)
        {
            const cJSON *dec = cJSON_GetObjectItemCaseSensitive(item, "Dec");
            if (!cJSON_IsNumber(dec)) {
                qWarning() << "all-keys table: an item of" << name << "has no key code; left out";
                continue;
            }
            const int code = dec->valueint;
            addKey(row - 1, code,
                   code == kDoubleQuoteKey
                       ? QStringLiteral("' \"")
                       : keyLayoutFile::captionOf(cJSON_GetObjectItemCaseSensitive(item, "Character")));
        }
    }
    // The parsed tree is owned here, and keys and item point into it, so it is freed only after
    // the last row.
    cJSON_Delete(root);
    // Inserted after the rows so that it replaces a caption the table may have given this code. It
    // adds a name only, not a button.
    m_keyNames.insert(kFnCode, QStringLiteral("FN"));
    emit sigAllKeysInfoAlreadyLoadedA();
}

void DAllKeysShowPage::addKey(int section, int keyDec, const QString &keyCharacter)
{
    // AllKeys lets every code through, KeyboardKeys only those in the keyboard's list, and another
    // mode none. A rejected key gets neither a button nor a name.
    if (m_filterMode != AllKeys && !(m_filterMode == KeyboardKeys && m_keyboardKeys.contains(keyDec)))
        return;
    auto *button = new DAllKeysItemKey;
    connect(button, &QPushButton::clicked, this, &DAllKeysShowPage::onKeyButtonClicked);
    button->setMinimumSize(30, 30);
    button->setKey(keyDec, keyCharacter);
    m_sections[section]->addWidget(button);
    // A code listed twice gets two buttons but one name, that of the later entry.
    m_keyNames.insert(keyDec, keyCharacter);
}

void DAllKeysShowPage::onKeyButtonClicked()
{
    // The cast yields null when the slot was not triggered by a key button; nothing is emitted
    // then.
    if (auto *key = qobject_cast<DAllKeysItemKey *>(sender()))
        emit sigKeyListClicked(key->getKeyDec(), key->getKeyCharacter());
}
