/*
 * Builds a list row in setupUi and then refills the same widgets whenever a record or selection
 * state is set. setSeniorKeyInfo keeps its own copy of the record, and both signals take their id
 * from that copy, so a row reports what it was last given. Captions are resolved through the
 * key-name map at the moment the record is set, so setKeyNameMap has to come before
 * setSeniorKeyInfo. setSelected reads the theme afresh and restyles the row, and can be called any
 * number of times.
 */
#include "ui/mainwidget/seniorKeys/dseniorkeyeventlistitem.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/seniorKeys/seniorkeyrecord.h"
#include "ui/widgets/dthemedicon.h"
#include "ui/widgets/editorstyle.h"
#include "ui/widgets/elidinglabel.h"
#include "ui/widgets/formbuilders.h"
#include "ui/widgets/keycaption.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace formbuilders;

namespace {
// Hover and pressed share one picture. setSelected applies this sheet again on every call, so it
// lives here and not inline in setupUi.
const char kDeleteButtonStyle[] = "QPushButton{background:rgba(0, 0, 0, 0);border-image:url(:/images/macro/deleteDef.png);}"
                                  "QPushButton:hover,QPushButton:pressed{background:rgba(0, 0, 0, 0);"
                                  "border-image:url(:/images/macro/deleteSel.png);}";

// The name is more than a label for debugging: the sheets in this class select the background
// frame by its object name, so a renamed frame loses its look.
QFrame *rowFrame(QWidget *parent, const char *name)
{
    QFrame *frame = make<QFrame>(parent, name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}
} // namespace

DSeniorKeyEventListItem::DSeniorKeyEventListItem(QWidget *parent)
    : QWidget(parent)
{
    // Has to run first: the style calls below reach into frame_Center, which is null until the
    // widgets exist.
    setupUi();
    setFixedHeight(45);
    // The leading dot limits the rule to plain QFrame objects. Without it the rule would also
    // match subclasses such as QLabel and compete with the border that keyLabelStyle draws around
    // the key captions.
    setStyleSheet(QStringLiteral(".QFrame{border:none;}"));
    // Set on the frame so that the sheet cascades to the four key labels inside it; label_Type
    // sits in frame_Left and is not touched.
    frame_Center->setStyleSheet(keyLabelStyle());
}

void DSeniorKeyEventListItem::setupUi()
{
    setObjectName(QStringLiteral("DSeniorKeyEventListItem"));
    resize(413, 42);
    setWindowTitle(QCoreApplication::translate("DSeniorKeyEventListItem", "DSeniorKeyEventListItem"));
    auto *outer = makeLayout<QHBoxLayout>(this, 0);
    frame_BgABC01 = rowFrame(this, "frame_BgABC01");
    // The design-time look until the dialog marks the row selected or not.
    frame_BgABC01->setStyleSheet(QStringLiteral("QFrame#frame_BgABC01{background:rgb(52,52,86);border-radius:6px;}"
                                                "QFrame#frame_BgABC01:hover{border:1px solid rgb(255,143,31);}"));
    outer->addWidget(frame_BgABC01);
    auto *body = makeLayout<QHBoxLayout>(frame_BgABC01, 3, 3, 1, 3, 1);

    frame_Left = rowFrame(frame_BgABC01, "frame_Left");
    frame_Left->setFixedWidth(60);
    auto *left = makeLayout<QHBoxLayout>(frame_Left, 6, 3, 3, 3, 3);
    label_Type = make<QLabel>(frame_Left, "label_Type");
    label_Type->setAlignment(Qt::AlignCenter);
    label_Type->setText(QCoreApplication::translate("DSeniorKeyEventListItem", "DKS"));
    left->addWidget(label_Type);
    body->addWidget(frame_Left);

    frame_Center = rowFrame(frame_BgABC01, "frame_Center");
    auto *centre = makeLayout<QHBoxLayout>(frame_Center, 5, 10, 3, 3, 3);
    const char *names[] = {"label_SeniorKey01", "label_SeniorKey02", "label_SeniorKey03", "label_SeniorKey04"};
    // QT_TRANSLATE_NOOP only marks the letters for the translation tools. The lookup happens in
    // the loop below and must use the same context string, or the translations are not found.
    const char *placeholders[] = {QT_TRANSLATE_NOOP("DSeniorKeyEventListItem", "A"), QT_TRANSLATE_NOOP("DSeniorKeyEventListItem", "B"),
                                  QT_TRANSLATE_NOOP("DSeniorKeyEventListItem", "C"), QT_TRANSLATE_NOOP("DSeniorKeyEventListItem", "D")};
    for (int i = 0; i < 4; ++i) {
        // A combination's name ("L_CTRL+L_ALT+A") is wider than its slot: it is cut with an ellipsis and
        // shown whole as the tool tip.
        m_keyLabels[i] = make<ElidingLabel>(frame_Center, names[i]);
        m_keyLabels[i]->setMinimumSize(60, 30);
        m_keyLabels[i]->setMaximumWidth(60);
        m_keyLabels[i]->setAlignment(Qt::AlignCenter);
        m_keyLabels[i]->setFullText(QCoreApplication::translate("DSeniorKeyEventListItem", placeholders[i]));
        centre->addWidget(m_keyLabels[i]);
    }
    centre->addItem(horizontalSpacer());
    body->addWidget(frame_Center);

    frame_Right = rowFrame(frame_BgABC01, "frame_Right");
    frame_Right->setFixedWidth(60);
    auto *right = makeLayout<QHBoxLayout>(frame_Right, 6, 3, 3, 3, 3);
    pushButton_DeleteEvent = make<QPushButton>(frame_Right, "pushButton_DeleteEvent");
    pushButton_DeleteEvent->setFixedSize(22, 22);
    pushButton_DeleteEvent->setStyleSheet(QLatin1String(kDeleteButtonStyle));
    right->addWidget(pushButton_DeleteEvent);
    body->addWidget(frame_Right);
    // Ties the button to on_pushButton_DeleteEvent_clicked through its object name, so it must
    // come after the button is made, and renaming one of the two without the other leaves the
    // button unconnected.
    QMetaObject::connectSlotsByName(this);
}

QString DSeniorKeyEventListItem::keyLabelStyle() const
{
    // Colours are placed inside rgb(), so the theme fields have to be component lists such as
    // "52,52,86" and not "#343456".
    const themeColorInfo t = DDataManager::instance()->getThemeColorInfo();
    return QStringLiteral("QLabel{color:rgb(%1);font:75 8pt \"%2\";border:1px solid rgb(%3);border-radius:6px;}")
        .arg(t.TextDefaultColor, t.TextFont, t.MacroBorderColor);
}

// Only stores the map; captions already shown stay as they are until the next setSeniorKeyInfo.
void DSeniorKeyEventListItem::setKeyNameMap(QMap<int, QString> keyNames)
{
    m_keyNames = std::move(keyNames);
}

void DSeniorKeyEventListItem::setSeniorKeyInfo(seniorKeyInfoItem record)
{
    m_record = record;
    // All four come back first, because an earlier record may have hidden some: a row going from
    // Toggle to Dks needs slots two to four again.
    for (QLabel *label : m_keyLabels)
        label->show();
    switch (record.type) {
    case seniorKeyRecord::Dks:
        for (int i = 0; i < 4; ++i)
            m_keyLabels[i]->setFullText(keyText(QString::fromLatin1(seniorKeyRecord::keyField(record, i))));
        break;
    case seniorKeyRecord::ModTap:
        m_keyLabels[2]->hide();
        m_keyLabels[3]->hide();
        for (int i = 0; i < 2; ++i)
            m_keyLabels[i]->setFullText(keyText(QString::fromLatin1(seniorKeyRecord::keyField(record, i))));
        break;
    case seniorKeyRecord::Toggle:
        for (int i = 1; i < 4; ++i)
            m_keyLabels[i]->hide();
        // A toggle record whose tglKeySet is not 1 has no key chosen yet, so its label stays
        // visible but empty instead of showing whatever key1 holds.
        m_keyLabels[0]->setFullText(record.tglKeySet == 1 ? keyText(QString::fromLatin1(record.key1)) : QString());
        break;
    default:
        break;
    }
    const bool known = record.type >= seniorKeyRecord::Dks && record.type <= seniorKeyRecord::Toggle;
    // The length is capped at the array's size, so a name that fills the whole array without a
    // terminating zero is not read past its end. Types outside the range get an empty label.
    label_Type->setText(known ? QString::fromLatin1(record.name, static_cast<int>(strnlen(record.name, sizeof record.name)))
                              : QString());
}

// Turns a stored key field into its caption: the text goes back to Latin-1 bytes for displayText,
// which is given the names in m_keyNames, and the result is laid out left to right even in a
// right-to-left interface.
QString DSeniorKeyEventListItem::keyText(const QString &keyField) const
{
    return keycaption::leftToRight(seniorKeyRecord::displayText(keyField.toLatin1(), m_keyNames));
}

void DSeniorKeyEventListItem::setSelected(bool selected)
{
    const themeColorInfo t = DDataManager::instance()->getThemeColorInfo();
    frame_BgABC01->setStyleSheet(editorstyle::listRowSheet(t, selected));
    pushButton_DeleteEvent->setStyleSheet(QLatin1String(kDeleteButtonStyle));
    frame_Center->setStyleSheet(keyLabelStyle());
    // The delete cross was given its picture back: drawn again for the row's background, which the
    // selection changes.
    DThemedIcon::themeImageButtons(this, selected ? t.MacroListItemSelectedColor : t.MacroRightBgColor);
}

// The mouse button is not looked at, so a right press on the row selects it as well. A left press
// on the delete button is consumed by the button and does not arrive here, so deleting does not
// select the row first.
void DSeniorKeyEventListItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit sigSeniorKeyEventItemClick(m_record.id);
}

// The type travels with the id because the receiver needs both for the store's delete call.
void DSeniorKeyEventListItem::on_pushButton_DeleteEvent_clicked()
{
    emit sigDeleteSeniorKeyEventItem(m_record.type, m_record.id);
}
