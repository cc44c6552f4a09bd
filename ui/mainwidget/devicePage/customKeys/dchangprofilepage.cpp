/*
 * Offers the profiles of the current profile file in a list and stores the chosen one as the key's
 * function. Loading refills the list from the file and then selects the profile named by the key's
 * own record. A later change of the selection writes a new record at once, so loading must keep
 * the list's signals silent.
 */
#include "ui/mainwidget/devicePage/customKeys/dchangprofilepage.h"

#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <vector>

using namespace customkeysform;

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : DKeyFunctionSubPage(7, parent)
{
    setObjectName(QStringLiteral("DChangProfilePage"));
    auto *outer = makeLayout<QVBoxLayout>(this, 9, 3, 3, 3, 3);
    QFrame *panel = makePanel(this, "frame_44");
    auto *column = makeLayout<QVBoxLayout>(panel, 9);
    m_title = make<QLabel>(panel, "label_2");
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setMinimumHeight(30);
    m_title->setStyleSheet(QStringLiteral("QLabel{color:rgb(195,195,195);font:75 11pt \"Microsoft YaHei\";}"));
    column->addWidget(m_title);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(-1, 0, -1, 0);
    m_profiles = make<QComboBox>(panel, "comboBox_Profile");
    m_profiles->setMinimumSize(200, 26);
    m_profiles->setStyleSheet(QStringLiteral(
        "QComboBox{background:rgb(26,27,49);padding-left:5px;border:1px solid rgb(209,209,209);"
        "font:75 10pt \"Microsoft YaHei\";color:rgb(175,175,175);border-radius:4px;}"
        "QComboBox:hover{border:1px solid rgb(255,143,31);}"
        "QComboBox QAbstractItemView{outline:0px;background:rgb(26,27,49);color:rgb(175,175,175);"
        "selection-background-color:rgb(255,143,31);}"
        "QComboBox QAbstractItemView::item{height:40px;padding-left:10px;}"
        "QComboBox::drop-down{width:20px;background:transparent;border:none;margin-right:3px;}"
        "QComboBox::down-arrow{image:url(:/images/publicIco/comboxDef.png);width:14px;height:14px;}"
        "QComboBox::down-arrow:on{image:url(:/images/publicIco/comboxSel.png);}"));
    row->addItem(horizontalSpacer());
    row->addWidget(m_profiles);
    row->addItem(horizontalSpacer());
    column->addLayout(row);
    outer->addWidget(panel);
    outer->addItem(verticalSpacer());
    // Only a change of the selection stores; choosing the entry already shown does nothing.
    connect(m_profiles, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DChangProfilePage::on_comboBox_Profile_currentIndexChanged);
    retranslate();
}

void DChangProfilePage::retranslate()
{
    m_title->setText(tr("Assign Profile"));
}

void DChangProfilePage::loadKeyFunction()
{
    takeKeyFromHub();
    // Clearing, adding the first entry and setting the index all change the selection. Without the
    // blocker each change would run the slot below and overwrite the key's record just by showing
    // the page. It holds until the method returns.
    const QSignalBlocker blocker(m_profiles);
    m_profiles->clear();
    std::vector<profileNodeItem> profiles;
    CTovrelXML_SelectProFileAllNodes(m_xmlProfilePath.constData(), &profiles);
    for (const profileNodeItem &profile : profiles) {
        const QString number = QString::fromStdString(profile.index);
        const QString name = QString::fromStdString(profile.name);
        // The number travels as the row's data, since rows and profile numbers need not agree.
        m_profiles->addItem(name, number);
        m_profileNameMap.insert(number.toInt(), name);
    }
    m_profiles->setCurrentIndex(m_profiles->count() > 0 ? 0 : -1);
    keyOperateInfo record;
    if (!readOwnRecord(&record))
        return;
    const int stored = KEY_FIELD_NUMBER(record, value);
    // Select by number, so that two profiles of one name still show the stored one.
    const int row = m_profiles->findData(QString::number(stored));
    // With profiles numbered 1, 2 and 5 and a stored 5, findData returns row 2. A number that is
    // not in the list gives -1, and the first row stays selected.
    if (row >= 0)
        m_profiles->setCurrentIndex(row);
}

void DChangProfilePage::on_comboBox_Profile_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    // Stores the profile number from the row's data, not the row: row 2 in the example above
    // stores 5.
    saveRecord("1", "1", QByteArray::number(m_profiles->itemData(index).toString().toInt()));
}
