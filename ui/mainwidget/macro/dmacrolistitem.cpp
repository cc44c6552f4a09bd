/*
 * Builds one row as a two-page stack: page 0 shows the name and the menu button, page 1 edits the
 * name. The row keeps the macro's index and name, and each signal that identifies a macro sends
 * that pair. Export and delete are only announced for the owner to carry out, while a rename is
 * written through the path from setXmlPath, so that call and setMacroInfo must come before the row
 * is used. The menu and a double click both open the editor through onMacroModifyNanme; a
 * successful Save or a Cancel brings page 0 back.
 */
#include "dmacrolistitem.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "macromenutoolwidget.h"
#include "sdk/include/tovrelstorelimits.h"
#include "sdk/include/tovrelxml.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/dnameeditkeys.h"
#include "ui/widgets/dthemedicon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <cstring>

namespace {

// The object name is functional: connectSlotsByName at the end of buildForm pairs it with a slot
// such as on_pushButton_Save_clicked, so a renamed button would lose its slot.
QPushButton *imageButton(QWidget *parent, const char *name, const QString &def, const QString &sel)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1);}"
                                         "QPushButton:hover,QPushButton:pressed{border-image:url(%2);}")
                              .arg(def, sel));
    return button;
}

} // namespace

DMacroListItem::DMacroListItem(QWidget *parent) : QWidget(parent)
{
    // The widgets must exist before the lines below set pages and styles on them.
    buildForm();
    setFixedHeight(46);
    stackedWidget->setCurrentIndex(0);
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_hoverColor = theme.MacroListItemHoverColor;
    label_MacroName->setStyleSheet(
        QStringLiteral("QLabel{color: rgb(%1); font: 75 10pt \"%2\";}").arg(theme.MacroListItemTextColor, theme.TextFont));
    lineEdit_MacroName->setStyleSheet(
        QStringLiteral("QLineEdit{color: rgb(%1); font: 75 12pt \"%2\"; background-color: %3; border: none;}")
            .arg(theme.TextDefaultColor, theme.TextFont, DThemeColor::css(m_selectedColor, 0)));
    // Uses m_borderColor and m_hoverColor, so it has to follow the reading of the theme.
    setSelected(false);
    DThemedIcon::themeImageButtons(this, theme.MacroListItemSelectedColor);
}

void DMacroListItem::buildForm()
{
    setObjectName(QStringLiteral("DMacroListItem"));
    auto *horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    frame_5 = new QFrame(this);
    frame_5->setObjectName(QStringLiteral("frame_5"));
    horizontalLayout->addWidget(frame_5);
    auto *horizontalLayout_7 = new QHBoxLayout(frame_5);
    horizontalLayout_7->setSpacing(0);
    horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
    stackedWidget = new QStackedWidget(frame_5);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    horizontalLayout_7->addWidget(stackedWidget);

    // The page gets no parent here because addWidget hands it to the stack. The order of adding
    // counts: this page becomes index 0 and page_ModifyName index 1, the numbers setCurrentIndex
    // is given elsewhere.
    auto *page_Default = new QWidget;
    page_Default->setObjectName(QStringLiteral("page_Default"));
    auto *defaultLayout = new QHBoxLayout(page_Default);
    defaultLayout->setContentsMargins(10, 3, 0, 3);
    label_MacroName = new QLabel(QStringLiteral("Macro01"), page_Default);
    label_MacroName->setObjectName(QStringLiteral("label_MacroName"));
    defaultLayout->addWidget(label_MacroName, 1);
    pushButton_MacroOperate = imageButton(page_Default, "pushButton_MacroOperate",
                                          QStringLiteral(":/images/publicIco/dianDef.png"),
                                          QStringLiteral(":/images/publicIco/dianSel.png"));
    pushButton_MacroOperate->setMinimumSize(30, 35);
    pushButton_MacroOperate->setMaximumWidth(35);
    defaultLayout->addWidget(pushButton_MacroOperate);
    stackedWidget->addWidget(page_Default);

    auto *page_ModifyName = new QWidget;
    page_ModifyName->setObjectName(QStringLiteral("page_ModifyName"));
    auto *modifyLayout = new QHBoxLayout(page_ModifyName);
    modifyLayout->setSpacing(10);
    modifyLayout->setContentsMargins(10, 3, 6, 3);
    lineEdit_MacroName = new QLineEdit(page_ModifyName);
    lineEdit_MacroName->setObjectName(QStringLiteral("lineEdit_MacroName"));
    lineEdit_MacroName->setMinimumHeight(22);
    // Qt's own limit, said here: the store's read bound counts names of this length.
    lineEdit_MacroName->setMaxLength(tovrel::storelimits::macroNameCharacters);
    modifyLayout->addWidget(lineEdit_MacroName, 1);
    pushButton_Save = imageButton(page_ModifyName, "pushButton_Save", QStringLiteral(":/images/macro/sureDef.png"),
                                  QStringLiteral(":/images/macro/sureSel.png"));
    pushButton_Cancel = imageButton(page_ModifyName, "pushButton_Cancel",
                                    QStringLiteral(":/images/macro/cancelDef.png"),
                                    QStringLiteral(":/images/macro/cancelSel.png"));
    pushButton_Save->setFixedSize(20, 20);
    pushButton_Cancel->setFixedSize(20, 20);
    modifyLayout->addWidget(pushButton_Save);
    modifyLayout->addWidget(pushButton_Cancel);
    stackedWidget->addWidget(page_ModifyName);
    // Looks up child widgets by object name, so it must run after the buttons are named and both
    // pages are in the stack.
    QMetaObject::connectSlotsByName(this);
    // Renaming needs no mouse; Escape leaves the editor around the list open.
    new DNameEditKeys(lineEdit_MacroName, [this] { on_pushButton_Save_clicked(); },
                      [this] { on_pushButton_Cancel_clicked(); });
}

void DMacroListItem::setXmlPath(const char *path)
{
    // strncpy copies at most 255 bytes and writes no terminator when the source fills them, so the
    // last byte is set by hand. Null gives an empty path.
    std::strncpy(m_xmlPath, path ? path : "", sizeof m_xmlPath - 1);
    m_xmlPath[sizeof m_xmlPath - 1] = '\0';
}

// Changes only what the row holds and shows. The store is not touched, so a rename calls this
// after its write has succeeded.
void DMacroListItem::setMacroInfo(QString index, QString name)
{
    m_macroIndex = index;
    m_macroName = name;
    label_MacroName->setText(name);
}

void DMacroListItem::setSelected(bool selected)
{
    // The rule is left open here and each branch below closes it. The selector names frame_5 so
    // that the label and buttons inside do not inherit the border. Only the unselected look has a
    // hover rule, so a selected row keeps its colour under the mouse.
    const QString line = QStringLiteral("QFrame#frame_5{border: none; border-bottom: 1px solid rgb(%1);").arg(m_borderColor);
    if (selected)
        frame_5->setStyleSheet(line + QStringLiteral("background-color: rgb(%1);}").arg(m_selectedColor));
    else
        frame_5->setStyleSheet(line + QStringLiteral("background: none;}QFrame#frame_5:hover{background-color: rgb(%1);}")
                                          .arg(m_hoverColor));
}

void DMacroListItem::onCloseMenuWidow()
{
    // The QPointer reads null before the first menu is opened and after the popup has been
    // destroyed.
    if (m_popup)
        m_popup->hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroDelete()
{
    // The page finds the row to remove through sender(), so the signal has to come from the row
    // itself.
    emit sigDeleteMacro(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroModifyNanme()
{
    // Refilled from the current name each time, so text left behind by a Cancel does not come
    // back.
    lineEdit_MacroName->setText(m_macroName);
    stackedWidget->setCurrentIndex(1);
    // Comes after the page switch, since the edit sits on a hidden page until then.
    lineEdit_MacroName->setFocus();
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    auto *menu = new macroMenuToolWidget(this);
    connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
    connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
    connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
    connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);
    m_popup = new ArrowWidget(ArrowWidget::ArrowUp, this);
    m_popup->setPopupSize(165, 130);
    m_popup->setArrowOffset(73);
    m_popup->setContentWidget(menu);
    // The tip is 6 pixels above the middle of the button's lower edge, in screen coordinates. For
    // a 35 by 35 button at (500, 300) it is (517, 329), which puts the popup's corner at (437,
    // 309).
    const QPoint tip = pushButton_MacroOperate->mapToGlobal(
        QPoint(pushButton_MacroOperate->width() / 2, pushButton_MacroOperate->height() - 6));
    m_popup->move(tip - QPoint(80, 20));
    m_popup->popUp();
}

void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString name = lineEdit_MacroName->text();
    if (name.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    // The index goes out as Latin-1 and the name as UTF-8, the encoding the page reads names back
    // with. On failure page 1 stays open with the typed text.
    if (!CTovrelXML_ModifyMacroNodeName(m_xmlPath, m_macroIndex.toLatin1().constData(), name.toUtf8().constData())) {
        emit sigModifyMacroItemNameFailed();
        return;
    }
    // Must precede the success signal: the page's handler reads the new name from macroName().
    setMacroInfo(m_macroIndex, name);
    stackedWidget->setCurrentIndex(0);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::on_pushButton_Cancel_clicked()
{
    stackedWidget->setCurrentIndex(0);
}

void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit sigMacroItemMouseClicked(m_macroIndex, m_macroName);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends a press before the double click, so the row has already been reported as clicked
    // when the editor opens.
    event->accept();
    onMacroModifyNanme();
}
