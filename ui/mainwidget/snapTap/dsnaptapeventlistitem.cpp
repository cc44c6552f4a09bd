/*
 * Builds one list row out of nested frames and turns presses, mode choices and delete clicks into
 * signals that carry the pair's id. The widgets are made first, because the event filter, the
 * theme sheets and the mode entries work on them. The owner then calls setSnapTapInfo, which
 * copies the pair and fills the captions, and setItemSelected, which styles the row for its state.
 * The copied id is what the signals send, so a row can report its pair once setSnapTapInfo has
 * run.
 */
#include "ui/mainwidget/snapTap/dsnaptapeventlistitem.h"

#include "app/ddatamanager.h"
#include "ui/widgets/dcombopopupstyle.h"
#include "ui/widgets/dthemedicon.h"
#include "ui/widgets/editorstyle.h"
#include "ui/widgets/keycaption.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Modes run from 0 to 3. fillModeBox adds them in that order, so a mode number is also its index
// in the box, which setSnapTapInfo relies on.
constexpr int kModeCount = 4;
// Wins over the 48 pixels of the resize in setupUi, because the constructor fixes the height
// afterwards.
constexpr int kRowHeight = 41;

QFrame *panel(const char *name, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QLabel *keyLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumSize(60, 30);
    label->setMaximumWidth(60);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton *smallButton(const char *name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(22, 22);
    return button;
}
} // namespace

DSnapTapEventListItem::DSnapTapEventListItem(int rowNumber, QWidget *parent)
    : QWidget(parent)
    , m_rowNumber(rowNumber)
{
    setupUi();
    setFixedHeight(kRowHeight);
    // Has to follow setupUi, as findChildren sees just the children present at the time of the
    // call.
    for (QComboBox *box : findChildren<QComboBox *>())
        box->installEventFilter(this);
    applyThemeStyle();
    fillModeBox();
    // Qt sends activated for a choice made by the user and not for setCurrentIndex, so filling in
    // a pair reports no mode change. It also comes when the present entry is picked again.
    connect(comboBox_ModeSel, QOverload<int>::of(&QComboBox::activated), this,
            &DSnapTapEventListItem::onComboxActivated);
}

void DSnapTapEventListItem::setupUi()
{
    setObjectName(QStringLiteral("DSnapTapEventListItem"));
    resize(425, 48);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    frame_BgABC01 = panel("frame_BgABC01", this);
    outer->addWidget(frame_BgABC01);
    auto *row = new QHBoxLayout(frame_BgABC01);
    row->setSpacing(3);
    row->setContentsMargins(3, 1, 3, 1);

    frame_Left = panel("frame_Left", frame_BgABC01);
    frame_Left->setFixedWidth(60);
    auto *left = new QHBoxLayout(frame_Left);
    left->setContentsMargins(3, 3, 3, 3);
    label_Name = new QLabel(tr("Snap"), frame_Left);
    label_Name->setObjectName(QStringLiteral("label_Name"));
    label_Name->setAlignment(Qt::AlignCenter);
    left->addWidget(label_Name);
    row->addWidget(frame_Left);

    frame_Center = panel("frame_Center", frame_BgABC01);
    auto *centre = new QHBoxLayout(frame_Center);
    centre->setSpacing(3);
    centre->setContentsMargins(3, 3, 3, 3);
    label_Key01 = keyLabel("label_Key01", frame_Center);
    label_Key01->setText(tr("A"));
    pushButton = smallButton("pushButton", frame_Center);
    label_Key02 = keyLabel("label_Key02", frame_Center);
    label_Key02->setText(tr("B"));
    comboBox_ModeSel = new QComboBox(frame_Center);
    comboBox_ModeSel->setObjectName(QStringLiteral("comboBox_ModeSel"));
    comboBox_ModeSel->setMinimumSize(100, 30);
    comboBox_ModeSel->setFocusPolicy(Qt::WheelFocus);
    centre->addWidget(label_Key01);
    centre->addWidget(pushButton);
    centre->addWidget(label_Key02);
    centre->addStretch();
    centre->addWidget(comboBox_ModeSel);
    centre->addStretch();
    row->addWidget(frame_Center);

    frame_Right = panel("frame_Right", frame_BgABC01);
    frame_Right->setFixedWidth(40);
    auto *right = new QHBoxLayout(frame_Right);
    right->setContentsMargins(3, 3, 3, 3);
    pushButton_DeleteEvent = smallButton("pushButton_DeleteEvent", frame_Right);
    right->addWidget(pushButton_DeleteEvent);
    row->addWidget(frame_Right);

    // Links the on_<object name>_<signal> slots to the two buttons by their object names. It must
    // run after the names are set, and renaming a button or its slot breaks the link at run time
    // without a compile error.
    QMetaObject::connectSlotsByName(this);
}

void DSnapTapEventListItem::applyThemeStyle()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    // Reaches both key labels through their parent frame until setItemSelected gives them sheets
    // of their own, which then win.
    frame_Center->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1);font:75 8pt \"%2\";border:1px solid rgb(%1);border-radius:6px;}")
            .arg(theme.TextDefaultColor, theme.TextFont));
    comboBox_ModeSel->setStyleSheet(
        QStringLiteral("QComboBox{background:rgb(%1);padding-left:5px;border:1px solid rgb(%2);"
                       "font:75 10pt \"%3\";color:rgb(%4);border-radius:4px;}"
                       "QComboBox:hover{border:1px solid rgb(%5);}"
                       "QComboBox QAbstractItemView::item{height:40px;padding-left:10px;}"
                       "QComboBox::down-arrow{border-image:url(:/images/publicIco/comboxDef.png);width:10px;"
                       "height:10px;}"
                       "QComboBox::down-arrow:hover{border-image:url(:/images/publicIco/comboxDef.png);}"
                       "QComboBox::down-arrow:on{border-image:url(:/images/publicIco/comboxSel.png);}"
                       "QComboBox::drop-down{width:20px;padding-right:3px;background:transparent;"
                       "subcontrol-origin:padding;subcontrol-position:top right;top:0px;right:0px;}")
            .arg(theme.SettingsControlDefaultColor, theme.SettingsBorderColor, theme.TextFont,
                 theme.TextDefaultColor, theme.TextCheckedColor));
    DComboPopupStyle::apply(comboBox_ModeSel, theme.SettingsControlDefaultColor, theme.TextDefaultColor);
    DThemedIcon::themeImageButtons(this, theme.MacroRightBgColor);
}

void DSnapTapEventListItem::fillModeBox()
{
    // Adding the first entry to an empty box moves its current index from -1 to 0; the blocker
    // keeps that change from being signalled.
    const QSignalBlocker blocker(comboBox_ModeSel);
    comboBox_ModeSel->clear();
    // The mode is stored with the entry as text: index 2 shows "Model2" and holds "2", which
    // onComboxActivated turns back into the number 2.
    for (int mode = 0; mode < kModeCount; ++mode)
        comboBox_ModeSel->addItem(QObject::tr("Model") + QString::number(mode), QString::number(mode));
}

void DSnapTapEventListItem::setSnapTapInfo(snapTapNodeInfo info)
{
    m_nodeInfo = info;
    // The caption counts rows, not ids: pairs with the ids 1 and 4 in the first two rows read
    // PRCS1 and PRCS2.
    label_Name->setText(QObject::tr("PRCS") + QString::number(m_rowNumber));
    // The length is bounded by the array size, so a name that fills its field without a
    // terminating NUL is not read past its end.
    label_Key01->setText(keycaption::leftToRight(
        QString::fromLatin1(info.key1Name, static_cast<int>(qstrnlen(info.key1Name, sizeof info.key1Name)))));
    label_Key02->setText(keycaption::leftToRight(
        QString::fromLatin1(info.key2Name, static_cast<int>(qstrnlen(info.key2Name, sizeof info.key2Name)))));
    const QSignalBlocker blocker(comboBox_ModeSel);
    // A mode outside 0 to 3 has no entry and leaves the box with nothing selected.
    comboBox_ModeSel->setCurrentIndex(info.mode);
}

void DSnapTapEventListItem::setItemSelected(bool selected)
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    frame_BgABC01->setStyleSheet(editorstyle::listRowSheet(theme, selected));
    // The pictures of both buttons are set here and not in applyThemeStyle, so a new row needs
    // this call even when it is not the selected one.
    pushButton_DeleteEvent->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent;border-image:url(:/images/macro/deleteDef.png);}"
                       "QPushButton:hover,QPushButton:pressed{border-image:url(:/images/macro/deleteSel.png);}"));
    pushButton->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent;border-image:url(:/images/publicIco/plusSel.png);}"));
    const QString keyLook = QStringLiteral("QLabel{color:rgb(%1);font:75 8pt \"%2\";border:1px solid rgb(%3);"
                                           "border-radius:6px;}")
                                .arg(theme.TextDefaultColor, theme.TextFont, theme.MacroBorderColor);
    label_Key01->setStyleSheet(keyLook);
    label_Key02->setStyleSheet(keyLook);
    DThemedIcon::themeImageButtons(this,
                                   selected ? theme.MacroListItemSelectedColor : theme.MacroRightBgColor);
}

// The row does not remove itself; it stays until its owner rebuilds the list.
void DSnapTapEventListItem::on_pushButton_DeleteEvent_clicked()
{
    emit sigDeleteSnapTapEventItem(m_nodeInfo.id);
}

void DSnapTapEventListItem::onComboxActivated(int index)
{
    emit sigSnapTapEventItemChangModle(m_nodeInfo.id, comboBox_ModeSel->itemData(index).toInt());
}

// A left press on the button is taken by the button and does not get to mousePressEvent, so the
// click is reported here to select the row as well.
void DSnapTapEventListItem::on_pushButton_clicked()
{
    emit sigSnapTapEventItemClick(m_nodeInfo.id);
}

// Presses on the labels and frames arrive here because those widgets ignore them. The mouse button
// is not checked, so a right press selects the row too.
void DSnapTapEventListItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit sigSnapTapEventItemClick(m_nodeInfo.id);
}

bool DSnapTapEventListItem::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel turned while scrolling the list must not change a pair's mode, nor scroll under the box.
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox *>(watched))
        return true;
    return QWidget::eventFilter(watched, event);
}
