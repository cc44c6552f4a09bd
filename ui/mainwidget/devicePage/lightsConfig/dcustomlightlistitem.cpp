/*
 * Shows one custom light scheme as a list row with a tick for being in use, its name, and an
 * editor for renaming it in place. A stacked widget switches between the name page and the editor
 * page, and the current page is the whole editing state. The row reports presses, ticks and rename
 * results through signals, and it writes a new name to the profile store itself before showing it.
 * The list's owner supplies the data with setItemData() and the colours with applyTheme(). m_name
 * holds the accepted name, so it has to change together with the label.
 */
#include "ui/mainwidget/devicePage/lightsConfig/dcustomlightlistitem.h"

#include "app/ddatamanager.h"
#include "tovrelxml.h"
#include "ui/widgets/dnameeditkeys.h"
#include "ui/widgets/dthemedicon.h"
#include "ui/widgets/formbuilders.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtDebug>

using namespace formbuilders;

namespace {
// Set on page_Default, whose check box takes it over. The 13 px indicator matches the box's fixed
// width in setupUi(), so the two sizes should change together.
const char *const kCheckBoxSheet =
    "QCheckBox{color: rgb(175, 175, 175); font: 75 12pt \"微软雅黑\";}\n"
    "QCheckBox:checked{color: rgb(255, 49, 53);}\n"
    "QCheckBox::indicator{width: 13px; height: 13px;}\n"
    "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}\n"
    "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}";

// The two pictures are resource paths. The second serves both for hovering and for pressing, so a
// press gives no further change under the mouse.
QPushButton *imageButton(QWidget *parent, const char *name, const char *normal, const char *hovered)
{
    auto *button = make<QPushButton>(parent, name);
    button->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}"
                                         "QPushButton:hover, QPushButton:pressed{border-image: url(%2);}")
                              .arg(QLatin1String(normal), QLatin1String(hovered)));
    return button;
}
} // namespace

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent)
{
    // Everything below uses widgets that setupUi() creates, so it has to come first.
    setupUi();
    pushButton_CustomOperate->hide();
    stackedWidget->setCurrentWidget(page_Default);
    // Renaming needs no mouse, as the profile's and a macro's do.
    new DNameEditKeys(
        lineEdit_CustomItemName, [this] { on_pushButton_Save_clicked(); },
        [this] { on_pushButton_Cancel_clicked(); });
}

// The object names given here are more than labels: the style sheets select frame_5 and
// label_CustomItemName by name, and connectSlotsByName() finds the buttons and the check box by
// theirs. Renaming one means changing its sheet or its on_..._clicked slot as well.
void DCustomLightListItem::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DCustomLightListItem"));
    resize(367, 33);
    setMinimumSize(0, 33);
    auto *layout = makeLayout<QHBoxLayout>(this, -1, 0, 0, 0, 0);
    frame_5 = makePanel(this, "frame_5");
    // A first look only; setItemSelected() replaces this sheet with one in the theme's colours.
    frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5\n{\n\t border: none;\n \t border-bottom: 0px solid "
                                          "#323232;\n}\n\nQFrame#frame_5:hover\n{\n\tbackground-color: rgb(31,32,54);\n}"));
    auto *frameLayout = makeLayout<QHBoxLayout>(frame_5, 0, 0, 0, 0, 0);
    stackedWidget = make<QStackedWidget>(frame_5, "stackedWidget");

    // Made without a parent because QStackedWidget::addWidget() takes the page over, and with it
    // the job of deleting it. The editor page is handled the same way.
    page_Default = make<QWidget>(nullptr, "page_Default");
    page_Default->setStyleSheet(QString::fromUtf8(kCheckBoxSheet));
    auto *defaultLayout = makeLayout<QHBoxLayout>(page_Default, -1, 6, 3, 0, 3);
    checkBox = make<QCheckBox>(page_Default, "checkBox");
    checkBox->setMinimumSize(13, 13);
    checkBox->setMaximumWidth(13);
    defaultLayout->addWidget(checkBox);
    QFrame *nameFrame = makePanel(page_Default, "frame");
    auto *nameLayout = makeLayout<QVBoxLayout>(nameFrame, 3, 0, 3, 0, 3);
    label_CustomItemName = make<QLabel>(nameFrame, "label_CustomItemName");
    label_CustomItemName->setMaximumHeight(18);
    label_CustomItemName->setStyleSheet(QStringLiteral(
        "QLabel#label_CustomItemName\n{\n\tcolor: rgb(175, 175, 175);\n\tfont: 75 9pt \"微软雅黑\";\n}\n"));
    nameLayout->addWidget(label_CustomItemName);
    defaultLayout->addWidget(nameFrame);
    pushButton_CustomOperate = imageButton(page_Default, "pushButton_CustomOperate", ":/images/publicIco/dianDef.png",
                                           ":/images/publicIco/dianSel.png");
    pushButton_CustomOperate->setMinimumSize(22, 18);
    pushButton_CustomOperate->setMaximumWidth(22);
    defaultLayout->addWidget(pushButton_CustomOperate);
    stackedWidget->addWidget(page_Default);

    page_ModifyName = make<QWidget>(nullptr, "page_ModifyName");
    auto *modifyLayout = makeLayout<QHBoxLayout>(page_ModifyName, 0, 0, 3, 0, 3);
    QFrame *editFrame = makePanel(page_ModifyName, "frame_3888");
    auto *editLayout = makeLayout<QHBoxLayout>(editFrame, -1, 6, 0, 0, 0);
    lineEdit_CustomItemName = make<QLineEdit>(editFrame, "lineEdit_CustomItemName");
    lineEdit_CustomItemName->setMinimumHeight(18);
    lineEdit_CustomItemName->setStyleSheet(QStringLiteral(
        "QLineEdit{color: rgb(175, 175, 175); font: 75 9pt \"微软雅黑\"; background-color: rgb(26, 27, 49);"
        " border: 1px solid rgb(175, 175, 175);}"
        "QLineEdit:hover, QLineEdit:focus{border: 1px solid rgb(255, 143, 31);}"));
    editLayout->addWidget(lineEdit_CustomItemName);
    modifyLayout->addWidget(editFrame);
    QFrame *buttonFrame = makePanel(page_ModifyName, "frame_4");
    auto *buttonLayout = makeLayout<QHBoxLayout>(buttonFrame, 6, 6, 0, 6, 0);
    pushButton_Save = imageButton(buttonFrame, "pushButton_Save", ":/images/macro/sureDef.png",
                                  ":/images/macro/sureSel.png");
    pushButton_Save->setFixedSize(18, 18);
    pushButton_Cancel = imageButton(buttonFrame, "pushButton_Cancel", ":/images/macro/cancelDef.png",
                                    ":/images/macro/cancelSel.png");
    pushButton_Cancel->setFixedSize(18, 18);
    buttonLayout->addWidget(pushButton_Save);
    buttonLayout->addWidget(pushButton_Cancel);
    modifyLayout->addWidget(buttonFrame);
    stackedWidget->addWidget(page_ModifyName);

    frameLayout->addWidget(stackedWidget);
    layout->addWidget(frame_5);
    retranslateUi();
    // Index 0 is page_Default, since it was added first.
    stackedWidget->setCurrentIndex(0);
    // Must come last: it connects only children that already exist and have their names, matching
    // for instance on_pushButton_Save_clicked to the clicked signal of pushButton_Save. Connecting
    // one of these by hand too would run its slot twice per click.
    QMetaObject::connectSlotsByName(this);
}

void DCustomLightListItem::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("DCustomLightListItem", "Form"));
    label_CustomItemName->setText(QCoreApplication::translate("DCustomLightListItem", "Custom Light Item"));
}

// Fills the row from a stored scheme. Only the exact status "Using" ticks the box; any other text
// clears it. An open editor is neither closed nor refilled, as mouseDoubleClickEvent() loads the
// field from m_name each time.
void DCustomLightListItem::setItemData(QString index, QString name, QString status, int usingFlagIndex)
{
    m_index = index;
    m_name = name;
    m_usingStatus = status;
    m_usingFlagIndex = usingFlagIndex;
    // setChecked() does not emit clicked, so filling the row cannot run on_checkBox_clicked() and
    // announce a scheme the user did not choose.
    checkBox->setChecked(status == QLatin1String("Using"));
    label_CustomItemName->setText(name);
}

// Stores the theme's colours in the row, so that later selection changes can rebuild the sheets
// without asking the data manager again. The colour strings are put inside rgb(...), so they have
// to be comma-separated components such as 31,32,54.
void DCustomLightListItem::applyTheme()
{
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    m_selectedBackground = c.MacroListItemSelectedColor;
    m_hoverBackground = c.MacroListItemHoverColor;
    m_normalBackground = c.DeviceRightBottomBgColor;
    m_textColor = c.TextDefaultColor;
    m_selectedTextColor = c.TextCheckedColor;
    m_fontName = c.TextFont;
    lineEdit_CustomItemName->setStyleSheet(
        QStringLiteral("QLineEdit{\tcolor: rgb(%1);\tbackground-color: rgb(%2);\tborder: 1px solid rgb(%3);}"
                       "QLineEdit:hover, QLineEdit:focus{\tborder: 1px solid rgb(%4);}")
            .arg(c.TextDefaultColor, c.DeviceRightBgColor, c.DeviceBorderColor, c.TextCheckedColor));
    // The frame, label and icons take their colours in setItemSelected(), so the current selection
    // is applied again; without this they would keep the old theme until the selection next
    // changed.
    setItemSelected(m_selected);
}

// Uses the colours applyTheme() stored last, so the theme should be applied before the row is
// first selected or deselected. Calling it again with the same value is allowed, and applyTheme()
// relies on that to rebuild the sheets.
void DCustomLightListItem::setItemSelected(bool selected)
{
    m_selected = selected;
    const QString label = QStringLiteral("QLabel#label_CustomItemName{color: rgb(%1); font: 75 9pt \"%2\";}");
    if (selected) {
        // A selected row has no hover rule, so its background stays the same under the mouse.
        frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 0px solid rgb(50,50,50);} "
                                              "QFrame#frame_5{\tbackground-color: rgb(%1); }")
                                   .arg(m_selectedBackground));
        label_CustomItemName->setStyleSheet(label.arg(m_selectedTextColor, m_fontName));
    } else {
        frame_5->setStyleSheet(
            QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 0px solid rgb(50,50,50); "
                           "background-color: rgb(%1); } QFrame#frame_5:hover{ background-color: "
                           "rgb(%2); }")
                .arg(m_normalBackground, m_hoverBackground));
        label_CustomItemName->setStyleSheet(label.arg(m_textColor, m_fontName));
    }
    // The rename's tick and cross stand on the row's own background, which the selection changes.
    DThemedIcon::themeImageButtons(this, selected ? m_selectedBackground : m_normalBackground);
}

// Moves the tick without emitting sigCustomLightUsingStatus, since clicked comes only from a
// user's click or click(). m_usingStatus is left alone, so a caller changing the state of use has
// to call setUsingStatus() as well.
void DCustomLightListItem::setUsingChecked(bool checked)
{
    checkBox->setChecked(checked);
}

void DCustomLightListItem::setUsingStatus(QString status)
{
    m_usingStatus = status;
}

void DCustomLightListItem::setUsingFlagIndex(int index)
{
    m_usingFlagIndex = index;
}

// The visible page is the only record of a rename in progress, so there is no separate flag to
// keep in step with it.
bool DCustomLightListItem::isEditingName() const
{
    return stackedWidget->currentWidget() == page_ModifyName;
}

// The row does not select itself; it reports its index and name and waits for setItemSelected().
// Accepting the event keeps the press from going on to the parent widget.
void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit sigCustomLightItemMouseClicked(m_index, m_name);
}

// Starts a rename. Qt delivers the first press of a double click as an ordinary press, so
// sigCustomLightItemMouseClicked has already been emitted for this row by the time the editor
// opens.
void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // Loading the accepted name drops whatever text an earlier cancelled rename left in the field.
    lineEdit_CustomItemName->setText(m_name);
    // The page is switched before setFocus(), so the field is visible when it is given the focus.
    stackedWidget->setCurrentWidget(page_ModifyName);
    // The keys typed next go into the field, replacing the old name, not to whatever had the focus.
    lineEdit_CustomItemName->setFocus(Qt::MouseFocusReason);
    lineEdit_CustomItemName->selectAll();
}

void DCustomLightListItem::on_checkBox_clicked()
{
    // A scheme is taken out of use only by putting another one in use.
    if (!checkBox->isChecked()) {
        // clicked arrives after the box has toggled, so an unticked box here means the user tried
        // to clear it. Ticking it again from code emits no clicked, so the slot is not entered a
        // second time.
        checkBox->setChecked(true);
        return;
    }
    // Announces the choice only. Clearing the tick of the scheme used before, and updating
    // m_usingStatus, is left to whoever receives this.
    emit sigCustomLightUsingStatus(true);
    checkBox->clearFocus();
}

// Runs from the tick button and from the DNameEditKeys callback. The name goes to the profile
// store first, and the label, m_name and page change only once that has succeeded, so the row does
// not show a name the store refused. Each outcome emits one signal: empty, failed or success.
void DCustomLightListItem::on_pushButton_Save_clicked()
{
    const QString text = lineEdit_CustomItemName->text();
    // An empty name is reported before the store is touched, and the editor stays open for another
    // try.
    if (text.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    // Zero-filled, so the buffer holds a terminated string from the start.
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getXmlProfilePath(path);
    const QByteArray profile = QByteArray::number(DDataManager::instance()->getProfileIndex());
    // The byte arrays made by toLatin1() and toUtf8() live until the whole condition has been
    // evaluated, so their pointers hold for the length of this call but must not be kept beyond
    // it. UTF-8 lets the name contain characters that Latin-1 lacks.
    if (!CTovrelXML_ModifyProFileCustomLightNodeName(path, profile.constData(), m_index.toLatin1().constData(),
                                                     text.toUtf8().constData())) {
        // The editor stays open with the typed name, so nothing the user typed is lost.
        qWarning() << "[Custom light] renaming scheme" << m_index << "failed in the profile store";
        emit sigModifyCustomLightItemNameFailed();
        return;
    }
    label_CustomItemName->setText(text);
    // mousePressEvent() sends m_name and the next rename starts from it, so leaving it unchanged
    // would bring the old name back.
    m_name = text;
    stackedWidget->setCurrentWidget(page_Default);
    emit sigModifyCustomLightItemNameSuccess();
}

// Only the page changes. The label and m_name were not touched while typing, so there is nothing
// to restore.
void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    stackedWidget->setCurrentWidget(page_Default);
}
