#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadview.h"

#include "app/ddatamanager.h"
#include "app/dkeyoperatedescriber.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadcontrol.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/dtooltipexplain.h"
#include "ui/widgets/dthemedicon.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

using namespace customkeysform;

namespace {
constexpr int kXboxMode = 1;
constexpr int kClassicalMode = 2;
constexpr int kColumns = 10;
const char *const kPadProperty = "gamePadPad";

// Where a control sits: the upper grid holds the sticks and axes, the lower one the buttons.
struct Cell
{
    bool lower;
    int row;
    int column;
};

Cell cellOf(int pad, int id)
{
    if (pad == DGamePadView::Xbox360Pad) {
        if (id < 10)
            return {false, 0, id};
        // The lower grid leaves its second row empty, setting the sticks' presses and bumpers apart.
        return id < 20 ? Cell{true, 0, id - 10} : Cell{true, 2, id - 20};
    }
    if (id < 17)
        return {false, id / kColumns, id % kColumns};
    return {true, (id - 17) / kColumns, (id - 17) % kColumns};
}

int controlCount(int pad)
{
    return pad == DGamePadView::Xbox360Pad ? DGamePadView::Xbox360Controls : DGamePadView::ClassicalControls;
}

const char *padPrefix(int pad)
{
    return pad == DGamePadView::Xbox360Pad ? "Xbox360" : "Classical";
}
} // namespace

DGamePadView::DGamePadView(QWidget *parent)
    : DKeyFunctionSubPage(ClassicalType, parent)
{
    setObjectName(QStringLiteral("DGamePadView"));
    auto *outer = makeLayout<QVBoxLayout>(this, 0, 3, 3, 3, 3);
    QFrame *titleFrame = makePanel(this, "frame_388");
    m_title = make<QLabel>(titleFrame, "label");
    makeLayout<QVBoxLayout>(titleFrame, 9, 0, 0, 0, 0)->addWidget(m_title);
    outer->addWidget(titleFrame);
    m_pads = make<QStackedWidget>(this, "stackedWidget");
    m_xboxGroup = new QButtonGroup(this);
    m_classicalGroup = new QButtonGroup(this);
    buildPad(Xbox360Pad, "page_Xbox360", "frame_LineBg01");
    buildPad(ClassicalPad, "page_Classical", "frame_LineBg02");
    outer->addWidget(m_pads);
    outer->addStretch(1);
    connect(m_xboxGroup, &QButtonGroup::idClicked, this, &DGamePadView::onCurIndexChanged_Xbox360);
    connect(m_classicalGroup, &QButtonGroup::idClicked, this, &DGamePadView::onCurIndexChanged_Classical);
    showPad(ClassicalPad);
}

void DGamePadView::buildPad(int pad, const char *pageName, const char *lineName)
{
    // The pad joins the stack before its controls are made: controls made on a pad outside the window would
    // miss the page's theme sheet and show a light face until their first click.
    QWidget *page = make<QWidget>(m_pads, pageName);
    m_pads->addWidget(page);
    auto *column = makeLayout<QVBoxLayout>(page, 2, -1, 0, -1, 0);
    QGridLayout *grids[2] = {new QGridLayout, new QGridLayout};
    for (QGridLayout *grid : grids) {
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(9);
    }
    m_lines[pad] = make<QFrame>(page, lineName);
    m_lines[pad]->setFixedHeight(1);
    m_lines[pad]->setFrameShape(QFrame::StyledPanel);
    column->addLayout(grids[0]);
    column->addWidget(m_lines[pad]);
    column->addLayout(grids[1]);
    QButtonGroup *buttons = group(pad);
    for (int id = 0; id < controlCount(pad); ++id) {
        const QByteArray name = QByteArray("toolButton_") + padPrefix(pad) + '_' + QByteArray::number(id + 1);
        auto *button = make<DGamePadControl>(page, name.constData());
        button->setCheckable(true);
        button->setFixedSize(34, 34);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        DThemedIcon::setPictureIcon(
            button, QStringLiteral(":/images/GamePad/%1_%2.png").arg(QLatin1String(padPrefix(pad))).arg(id + 1));
        const bool wideIcon = pad == Xbox360Pad && id >= 3 && id <= 9;
        button->setIconSize(wideIcon ? QSize(28, 28) : QSize(26, 26));
        button->setProperty(kPadProperty, pad);
        button->installEventFilter(this);
        buttons->addButton(button, id);
        const Cell cell = cellOf(pad, id);
        grids[cell.lower ? 1 : 0]->addWidget(button, cell.row, cell.column);
    }
}

QString DGamePadView::controlName(int pad, int id)
{
    // The tip names the control as the key tips name a key bound to it.
    DKeyOperateFields record;
    record.type = QByteArray::number(pad == Xbox360Pad ? Xbox360Type : ClassicalType);
    record.value = QByteArray::number(id);
    return DKeyOperateDescriber::gamePadText(record);
}

QToolButton *DGamePadView::controlButton(int pad, int id) const
{
    return qobject_cast<QToolButton *>(group(pad)->button(id));
}

int DGamePadView::shownPad() const
{
    return m_pads->currentIndex();
}

void DGamePadView::showPad(int pad)
{
    m_pads->setCurrentIndex(pad);
    m_title->setText(pad == Xbox360Pad ? tr("GamePad Xbox360") : tr("GamePad Classical"));
}

void DGamePadView::retranslate()
{
    showPad(shownPad());
}

void DGamePadView::applyTheme()
{
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    setStyleSheet(
        QStringLiteral("QToolButton{border:2px solid %1;border-radius:3px;}"
                       "QToolButton:hover,QToolButton:pressed,QToolButton:checked{border:2px solid %2;}"
                       "QToolButton:!checked:!hover{border:2px solid %1;}")
            .arg(DThemeColor::css(c.DeviceBorderColor), DThemeColor::css(c.TextCheckedColor)));
    // The pad's pictures are drawn in a fixed light grey: where that does not read on the page, in the theme's
    // text colour.
    DThemedIcon::themeImageButtons(this, c.DeviceRightBgColor);
    m_title->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(DThemeColor::css(c.TextDefaultColor)));
    m_title->setFont(subpagestyle::themeFont(12));
    for (QFrame *line : m_lines)
        line->setStyleSheet(QStringLiteral("QFrame{background-color:%1;border:none;}")
                                .arg(DThemeColor::css(c.DeviceBorderColor)));
}

void DGamePadView::clearChecks()
{
    for (QButtonGroup *buttons : {m_xboxGroup, m_classicalGroup}) {
        buttons->setExclusive(false);
        for (QAbstractButton *button : buttons->buttons())
            button->setChecked(false);
        buttons->setExclusive(true);
    }
}

void DGamePadView::loadKeyFunction()
{
    takeKeyFromHub();
    // A key without a binding shows no control marked, whatever the key shown before held.
    clearChecks();
    keyOperateInfo record;
    int pad = -1;
    int id = -1;
    if (store().read(m_keyCode, &record)) {
        const int type = KEY_FIELD_NUMBER(record, type);
        id = KEY_FIELD_NUMBER(record, value);
        pad = type == Xbox360Type ? Xbox360Pad : type == ClassicalType ? ClassicalPad : -1;
        if (pad >= 0 && (id < 0 || id >= controlCount(pad)))
            pad = -1;
    }
    // The keyboard's mode decides the pad; a keyboard not in a game-pad mode shows the pad of the stored
    // control, so that the mark and the title are seen together.
    const int mode = DDataManager::instance()->getGamePadMode();
    if (mode == kXboxMode)
        showPad(Xbox360Pad);
    else if (mode == kClassicalMode)
        showPad(ClassicalPad);
    else if (pad >= 0)
        showPad(pad);
    if (pad >= 0)
        group(pad)->button(id)->setChecked(true);
}

void DGamePadView::onCurIndexChanged_Xbox360(int selIndex)
{
    saveKeyFunction(Xbox360Type, selIndex);
}

void DGamePadView::onCurIndexChanged_Classical(int selIndex)
{
    saveKeyFunction(ClassicalType, selIndex);
}

void DGamePadView::saveKeyFunction(int operateType, int controlId)
{
    // One key holds one control: the other pad's mark goes with the record it replaces.
    QButtonGroup *other = operateType == Xbox360Type ? m_classicalGroup : m_xboxGroup;
    if (QAbstractButton *checked = other->checkedButton()) {
        other->setExclusive(false);
        checked->setChecked(false);
        other->setExclusive(true);
    }
    saveRecord(operateType, "1", "1", QByteArray::number(controlId));
}

bool DGamePadView::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QToolButton *>(watched);
    if (button && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        const int pad = button->property(kPadProperty).toInt();
        if (event->type() == QEvent::Enter)
            showTip(button, pad, group(pad)->id(button));
        else
            m_tip.hide();
    }
    return DKeyFunctionSubPage::eventFilter(watched, event);
}

void DGamePadView::showTip(QToolButton *button, int pad, int id)
{
    ArrowWidget *tip = m_tip.get([this] {
        auto *made = new ArrowWidget(ArrowWidget::ArrowDown, this);
        made->setPopupSize(250, 70);
        made->setArrowOffset(30);
        auto *text = new DToolTipExplain;
        text->applyThemeTextColour();
        made->setContentWidget(text);
        return made;
    });
    static_cast<DToolTipExplain *>(tip->contentWidget())->setText(controlName(pad, id));
    // The arrow's point sits just above the middle of the control.
    tip->pointAt(button->mapToGlobal(QPoint(button->width() / 2, -4)));
    tip->show();
}
