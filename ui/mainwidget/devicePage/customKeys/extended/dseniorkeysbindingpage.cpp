/*
 * Lets the user pick a stored advanced key from a drop-down and binds it to the key being edited
 * by saving its id. loadKeyFunction() rereads the list from the advanced-key XML file and selects
 * the entry already bound. A choice in the box only changes m_seniorKeyId; nothing is saved until
 * OK is clicked. The map, the item data of the box and m_seniorKeyId use the same ids, so a load
 * has to refresh them together.
 */
#include "ui/mainwidget/devicePage/customKeys/extended/dseniorkeysbindingpage.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"
#include "ui/widgets/dcombopopupstyle.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtDebug>
#include <list>

using namespace customkeysform;

namespace {
constexpr int kSeniorKeyType = 40;
} // namespace

DSeniorKeysBindingPage::DSeniorKeysBindingPage(QWidget *parent)
    : DKeyFunctionSubPage(kSeniorKeyType, parent)
{
    setObjectName(QStringLiteral("DSeniorKeysBindingPage"));
    auto *outer = makeLayout<QVBoxLayout>(this, 6, 11, 11, 11, 11);
    QFrame *panel = makePanel(this, "frame_44");
    auto *column = makeLayout<QVBoxLayout>(panel, 1);
    column->addItem(verticalSpacer());
    m_title = make<QLabel>(panel, "label_2");
    column->addWidget(m_title);
    m_seniorKeys = make<QComboBox>(panel, "comboBox_SeniorKeys");
    m_seniorKeys->setMinimumHeight(24);
    column->addWidget(m_seniorKeys);
    column->addItem(verticalSpacer());
    outer->addWidget(panel);
    addButtonRow(panel, column, 6, QMargins(11, 11, 11, 11), {{&m_ok, "pushButton_OK"}}, QSize(180, 30));
    // QComboBox emits activated only for a choice made by the user, so selecting an entry in code
    // never reaches this slot and loadKeyFunction() has to set the id itself.
    connect(m_seniorKeys, QOverload<int>::of(&QComboBox::activated), this, &DSeniorKeysBindingPage::onComboxActivated);
    connect(m_ok, &QPushButton::clicked, this, &DSeniorKeysBindingPage::on_pushButton_OK_clicked);
    // Nothing to bind until a load finds advanced keys.
    m_seniorKeys->setEnabled(false);
    m_ok->setEnabled(false);
    retranslate();
}

void DSeniorKeysBindingPage::retranslate()
{
    m_title->setText(tr("Senior Keys"));
    m_ok->setText(tr("OK"));
}

void DSeniorKeysBindingPage::applyTheme()
{
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    m_title->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(DThemeColor::css(c.TextDefaultColor)));
    QFont titleFont = subpagestyle::themeFont(12);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    DComboPopupStyle::apply(m_seniorKeys, c);
    // The :disabled selector is more specific than the plain QComboBox one, so its colour wins and
    // greys the text while there is nothing to bind.
    m_seniorKeys->setStyleSheet(
        subpagestyle::comboBoxRule() +
        QStringLiteral("QComboBox:disabled{color:%1;}").arg(DThemeColor::css(c.DeviceBorderColor)));
    QFont boxFont = subpagestyle::themeFont(10);
    boxFont.setBold(true);
    m_seniorKeys->setFont(boxFont);
    subpagestyle::applyPushButtonRule(m_ok);
}

// Empties the map and the box before reading, so after a failed read both are empty and
// loadKeyFunction() disables the page.
void DSeniorKeysBindingPage::fillSeniorKeys()
{
    m_seniorKeyNames.clear();
    m_seniorKeys->clear();
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getSeniorKeyXmlPath(path);
    m_seniorKeyXmlPath = QByteArray(path);
    std::list<seniorKeyInfoItem> items;
    if (!CTovrelXML_SeniorKey_SelectAllInfoItem(m_seniorKeyXmlPath.constData(), &items)) {
        qWarning() << "[CustomKeys] the advanced keys could not be read from" << m_seniorKeyXmlPath;
        return;
    }
    // A later record with an id already listed replaces the earlier one.
    for (const seniorKeyInfoItem &item : items)
        m_seniorKeyNames.insert(item.id, DKeyFunctionStore::text(item.name, sizeof item.name));
    // Names are counted in a pass of their own because the first of two equal names must already
    // carry its number. With ids 3 and 7 named A and 5 named B, the box shows "A (3)", "B", "A
    // (7)".
    QMap<QString, int> uses;
    for (const QString &name : qAsConst(m_seniorKeyNames))
        ++uses[name];
    for (auto it = m_seniorKeyNames.constBegin(); it != m_seniorKeyNames.constEnd(); ++it) {
        // Advanced keys of one name are told apart by their number.
        const QString text = uses.value(it.value()) > 1 ? QStringLiteral("%1 (%2)").arg(it.value()).arg(it.key())
                                                         : it.value();
        m_seniorKeys->addItem(text, it.key());
    }
}

void DSeniorKeysBindingPage::loadKeyFunction()
{
    takeKeyFromHub();
    // Keeps listeners that reach the box through seniorKeyBox() from seeing the passing selections
    // while the list is rebuilt.
    const QSignalBlocker blocker(m_seniorKeys);
    fillSeniorKeys();
    const bool any = !m_seniorKeyNames.isEmpty();
    m_seniorKeys->setEnabled(any);
    m_ok->setEnabled(any);
    keyOperateInfo record;
    // The record is looked at only after readOwnRecord() succeeded. A binding to an advanced key
    // that is no longer listed counts as unbound and falls back to the first entry.
    const bool bound = readOwnRecord(&record) && m_seniorKeyNames.contains(KEY_FIELD_NUMBER(record, value));
    // The item is found by id: two advanced keys may share a name.
    const int index = bound ? m_seniorKeys->findData(KEY_FIELD_NUMBER(record, value)) : 0;
    // With ids 3, 5 and 7 listed and 7 bound, index 2 is selected and the id becomes 7. An empty
    // list gives index -1 and id 0. The id is set here so that OK works without the user touching
    // the box.
    m_seniorKeys->setCurrentIndex(any ? index : -1);
    m_seniorKeyId = any ? m_seniorKeys->itemData(index).toInt() : 0;
}

void DSeniorKeysBindingPage::onComboxActivated(int index)
{
    m_seniorKeyId = m_seniorKeys->itemData(index).toInt();
}

void DSeniorKeysBindingPage::on_pushButton_OK_clicked()
{
    // With an empty list m_seniorKeyId is the placeholder 0, which must not end up in a record.
    if (m_seniorKeyNames.isEmpty())
        return;
    saveKeyFunction();
}

void DSeniorKeysBindingPage::saveKeyFunction()
{
    const DKeyFunctionStore profile = store();
    // The key being edited does not count against the limit: changing its own advanced key is always allowed.
    keyOperateInfo current;
    // Only the result matters here; the contents of the record are not used.
    const bool holdsSeniorKey = readOwnRecord(&current);
    // With 40 keys bound, rebinding one of them gives 40 - 1 = 39 and passes, while a key without
    // an advanced key gives 40 - 0 = 40 and is refused.
    if (profile.countType(kSeniorKeyType) - (holdsSeniorKey ? 1 : 0) >= MaxSeniorKeys) {
        qDebug() << "[CustomKeys] advanced-key binding of key" << m_keyCode << "refused: limit reached";
        emit sigShoudUpdateKeyboard(LimitRefused);
        return;
    }
    saveRecord("1", "1", QByteArray::number(m_seniorKeyId));
}
