/*
 * Builds and drives one row of an event list. The constructor creates the widgets, takes colours
 * from the theme and draws the plain look. setEvent() fills the icons and labels and stores the
 * same values as strings, which a press on the row then sends out through sigKeyOrMouseEventClick.
 * Highlighting and selection both go through applyLook(), which remembers no state, so the last
 * call decides how the row looks.
 */
#include "dcatchkeyandmouseitem.h"

#include "app/ddatamanager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The object name matters beyond styling, as connectSlotsByName() matches on it. The height is
// only a minimum; a caller that needs it exact sets it afterwards, as buildForm() does for the
// delete button. Without focus, a click on the button leaves the keyboard focus where it was.
QPushButton *iconButton(QWidget *parent, const char *name, int width, int height, const QString &sheet)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(width);
    button->setMinimumHeight(height);
    button->setStyleSheet(sheet);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(QString mark, QWidget *parent) : QWidget(parent), mark(mark)
{
    // Must come first: the member pointers used below are null until the form is built.
    buildForm();
    setFixedHeight(46);
    pushButton_Delete->hide();
    // These two labels stay hidden, as nothing in the class shows them again; the mark itself is
    // read through getMark().
    label_2->hide();
    label_MarkNum->hide();
    label_MarkNum->setText(mark);
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    // The border colour alone decides for all six values: when it is empty, the defaults from the
    // class declaration stay in force. Colours are bare triples, so "52,52,86" becomes
    // rgb(52,52,86) in the style sheets.
    if (!theme.MacroBorderColor.isEmpty()) {
        m_borderColor = theme.MacroBorderColor;
        m_selectedColor = theme.MacroListItemSelectedColor;
        m_backgroundColor = theme.MacroCenterBgColor;
        m_textColor = theme.MacroListItemTextColor;
        m_checkedTextColor = theme.TextCheckedColor;
        m_fontFamily = theme.TextFont;
    }
    // Set once, since the divider does not change with selection. The #frame_2 selector keeps the
    // border off the delay label inside, because a QLabel is a QFrame too.
    frame_2->setStyleSheet(
        QStringLiteral("QFrame#frame_2{border: none; border-right: 1px solid rgb(%1); background: transparent;}")
            .arg(m_borderColor));
    applyLook(false, false);
}

// Nests the layouts: the row holds frame, and frame holds frame_2 with the delay on the left and
// frame_3 with icons, name and delete button on the right.
void DCatchKeyAndMouseItem::buildForm()
{
    setObjectName(QStringLiteral("DCatchKeyAndMouseItem"));
    setStyleSheet(QStringLiteral("QLabel{color: rgb(175, 175, 175); font: 75 10pt \"Microsoft YaHei\";}"));
    auto *horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    horizontalLayout->addWidget(frame);
    auto *horizontalLayout_2 = new QHBoxLayout(frame);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(9, 0, 9, 0);
    frame_2 = new QFrame(frame);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    auto *horizontalLayout_3 = new QHBoxLayout(frame_2);
    horizontalLayout_3->setContentsMargins(3, 0, 9, 0);
    // Placeholder text, replaced as soon as setEvent() or setDelay() runs.
    label_DelayTime = new QLabel(QStringLiteral("99999 MS"), frame_2);
    label_DelayTime->setObjectName(QStringLiteral("label_DelayTime"));
    label_DelayTime->setFixedWidth(75);
    label_DelayTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout_3->addWidget(label_DelayTime);
    horizontalLayout_2->addWidget(frame_2);
    auto *frame_3 = new QFrame(frame);
    frame_3->setObjectName(QStringLiteral("frame_3"));
    auto *horizontalLayout_4 = new QHBoxLayout(frame_3);
    horizontalLayout_4->setSpacing(10);
    horizontalLayout_4->setContentsMargins(9, 0, 3, 0);
    pushButton_EventSelect = iconButton(frame_3, "pushButton_EventSelect", 18, 18,
                                        QStringLiteral("border-image:url(:/images/macro/keyboardSel.png);"));
    auto *label = new QLabel(frame_3);
    label->setFixedWidth(2);
    pushButton_EventStatus = iconButton(frame_3, "pushButton_EventStatus", 16, 16,
                                        QStringLiteral("border-image:url(:/images/macro/keyUpDef.png);"));
    label_CatchEventExplain = new QLabel(QStringLiteral("A"), frame_3);
    label_CatchEventExplain->setObjectName(QStringLiteral("label_CatchEventExplain"));
    label_CatchEventExplain->setMinimumWidth(20);
    label_2 = new QLabel(frame_3);
    label_MarkNum = new QLabel(QStringLiteral("0"), frame_3);
    pushButton_Delete = iconButton(frame_3, "pushButton_Delete", 18, 18,
                                   QStringLiteral("QPushButton{border-image:url(:/images/macro/deleteDef.png);}"
                                                  "QPushButton:hover,QPushButton:pressed{"
                                                  "border-image:url(:/images/macro/deleteSel.png);}"));
    pushButton_Delete->setFixedHeight(18);
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The list order is the order on screen, from left to right.
    for (QWidget *w : {static_cast<QWidget *>(pushButton_EventSelect), static_cast<QWidget *>(label),
                       static_cast<QWidget *>(pushButton_EventStatus),
                       static_cast<QWidget *>(label_CatchEventExplain), static_cast<QWidget *>(label_2),
                       static_cast<QWidget *>(label_MarkNum)})
        horizontalLayout_4->addWidget(w);
    // Takes up the spare width, so the delete button sits at the right edge whatever the length of
    // the name.
    horizontalLayout_4->addStretch(1);
    horizontalLayout_4->addWidget(pushButton_Delete);
    horizontalLayout_2->addWidget(frame_3, 1);
    // Connects the button's clicked() to on_pushButton_Delete_clicked() by object name. It has to
    // run after the button exists and is named; renaming only one of button or slot still compiles
    // but breaks the connection.
    QMetaObject::connectSlotsByName(this);
}

// Shows the event and keeps its values. The parameters hide the members of the same name, hence
// the this-> in the assignments at the end.
void DCatchKeyAndMouseItem::setEvent(int delay, QString type, int keyCode, QString codeName,
                                     QString operateExplain)
{
    const bool button = type == QLatin1String("key") || type == QLatin1String("mouse");
    // A type other than "key" and "mouse" gets the time icon.
    const char *icon = type == QLatin1String("key") ? "keyboardSel" : type == QLatin1String("mouse") ? "mouseSel" : "timeSel";
    pushButton_EventSelect->setStyleSheet(
        QStringLiteral("QPushButton{ border-image:url(:/images/macro/%1.png);}").arg(QLatin1String(icon)));
    // With another type or operation neither branch runs, and the press or release icon stays as
    // it was.
    if (button && operateExplain == QLatin1String("down"))
        pushButton_EventStatus->setStyleSheet(
            QStringLiteral("QPushButton{ border-image:url(:/images/macro/keyDownSel.png);}"));
    else if (button && operateExplain == QLatin1String("up"))
        pushButton_EventStatus->setStyleSheet(
            QStringLiteral("QPushButton{ border-image:url(:/images/macro/keyUpDef.png);}"));
    setDelay(delay);
    QString explain = codeName;
    // Only the shown text is translated. The stored codeName stays raw, so a name containing
    // "Left" reads as the translated "Left Click" while getCodeName() and the click signal still
    // give the original. A mouse name with none of the three words shows no text.
    if (type.contains(QLatin1String("mouse"))) {
        if (codeName.contains(QLatin1String("Left")))
            explain = QObject::tr("Left Click");
        else if (codeName.contains(QLatin1String("Center")))
            explain = QObject::tr("Center Click");
        else if (codeName.contains(QLatin1String("Right")))
            explain = QObject::tr("Right Click");
        else
            explain.clear();
    }
    label_CatchEventExplain->setText(explain);
    this->keyCode = QString::number(keyCode);
    this->type = type;
    this->codeName = codeName;
    this->operateExplain = operateExplain;
}

// Changes the delay alone, in both the stored string and the label: 250 is kept as "250" and shown
// as "250 MS" when untranslated. The value is not limited here.
void DCatchKeyAndMouseItem::setDelay(int delay)
{
    this->delay = QString::number(delay);
    label_DelayTime->setText(QString::number(delay) + QLatin1Char(' ') + QObject::tr("MS"));
}

// Marks the background but keeps the normal text colour. It also replaces a selected look, since
// both states share applyLook().
void DCatchKeyAndMouseItem::setHighlighted(bool on)
{
    applyLook(on, false);
}

// Changes background and text colour together; false returns the row to the plain look, ending a
// highlight as well.
void DCatchKeyAndMouseItem::setSelected(bool on)
{
    applyLook(on, on);
}

void DCatchKeyAndMouseItem::applyLook(bool marked, bool checkedText)
{
    frame->setStyleSheet(
        QStringLiteral("QFrame#frame{border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2);}")
            .arg(m_borderColor, marked ? m_selectedColor : m_backgroundColor));
    // A label's own style sheet wins over the QLabel rule that buildForm() sets on the whole row,
    // so these colours and this font take effect.
    const QString label = QStringLiteral("QLabel{ color: rgb(%1); font: 75 10pt \"%2\"; }")
                              .arg(checkedText ? m_checkedTextColor : m_textColor, m_fontFamily);
    label_DelayTime->setStyleSheet(label);
    label_CatchEventExplain->setStyleSheet(label);
}

// The button consumes a left press itself, so deleting does not also report a click on the row.
// The signal carries no argument; the receiver has to know which row it is connected to.
void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked()
{
    emit sigDeleteKeyAndMouseEvent();
}

// Reports on the press, not the release, and does not change the row's look itself. Before the
// first setEvent() the strings sent are empty.
void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit sigKeyOrMouseEventClick(delay, type, keyCode, codeName, operateExplain);
}

// Moving from the row onto a child widget does not count as leaving the row, so the button stays
// visible while the pointer is over it. The QEvent parameter is the Qt 5 signature of this
// override.
void DCatchKeyAndMouseItem::enterEvent(QEvent *event)
{
    pushButton_Delete->show();
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    pushButton_Delete->hide();
    QWidget::leaveEvent(event);
}
