/*
 * Builds and fills one clickable tile for a switch type. The constructor lays out the widgets with
 * placeholder text and colours, then replaces the colours and fonts with those of the theme.
 * setAxialType() looks the type up in the data manager, shows its code, swatch and name, and
 * remembers its id and travel. A click sends those two remembered numbers back through the data
 * manager, so a tile that was never given a type would send 0 and 0.
 */
#include "ui/mainwidget/devicePage/triggerSetting/daxialtypelistshowitem.h"

#include "app/ddatamanager.h"
#include "ui/widgets/formbuilders.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace formbuilders;

namespace {
// Names of the switch types 1 to 13 in the two Chinese interface languages.
const char *const kSwitchNames[] = {
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 1"),  QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 2"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 3"),  QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 4"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 5"),  QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 6"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 7"),  QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 8"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 9"),  QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 10"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 11"), QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 12"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 13")};

// The native frame is switched off so that only the style sheet draws a border. The sheets select
// QFrame#frame by exact name, so frame_2 and frame_3 stay without one.
QFrame *panel(QWidget *parent, const char *name)
{
    QFrame *f = make<QFrame>(parent, name);
    f->setFrameShape(QFrame::NoFrame);
    return f;
}
} // namespace

// applyTheme() uses the frame and labels that setupUi() creates, so the order matters.
DAxialTypeListShowItem::DAxialTypeListShowItem(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    applyTheme();
}

void DAxialTypeListShowItem::setupUi()
{
    setObjectName(QStringLiteral("DAxialTypeListShowItem"));
    resize(205, 71);
    horizontalLayout = makeLayout<QHBoxLayout>(this, 3, 3, 3, 3, 3);
    frame = panel(this, "frame");
    frame->setStyleSheet(QStringLiteral("QFrame#frame{border:2px solid rgb(52, 52, 86);border-radius:8px;}"
                                        "QFrame#frame:hover{border:2px solid rgb(255, 143, 31);}"));
    verticalLayout = makeLayout<QVBoxLayout>(frame, 0, 2, 4, 2, 4);
    frame_2 = panel(frame, "frame_2");
    auto *nameRow = makeLayout<QHBoxLayout>(frame_2, 6, 9, 0, 9, 0);
    label_AxialName = make<QLabel>(frame_2, "label_AxialName");
    label_AxialName->setAlignment(Qt::AlignCenter);
    label_AxialName->setText(QStringLiteral("KEY1"));
    label_ColorShow = make<QLabel>(frame_2, "label_ColorShow");
    label_ColorShow->setFixedSize(20, 20);
    label_ColorShow->setStyleSheet(QStringLiteral("background-color: rgb(35, 163, 28);"));
    // A spacer on each side keeps the name and its swatch together in the middle of the row.
    nameRow->addItem(horizontalSpacer());
    nameRow->addWidget(label_AxialName);
    nameRow->addWidget(label_ColorShow);
    nameRow->addItem(horizontalSpacer());
    frame_3 = panel(frame, "frame_3");
    auto *fullRow = makeLayout<QHBoxLayout>(frame_3, 0);
    label_AxialNameFull = make<QLabel>(frame_3, "label_AxialNameFull");
    label_AxialNameFull->setAlignment(Qt::AlignCenter);
    label_AxialNameFull->setText(QStringLiteral("Magnetic Switch"));
    fullRow->addWidget(label_AxialNameFull);
    verticalLayout->addWidget(frame_2);
    verticalLayout->addWidget(frame_3);
    horizontalLayout->addWidget(frame);
}

void DAxialTypeListShowItem::applyTheme()
{
    DDataManager *hub = DDataManager::instance();
    const themeColorInfo c = hub->getThemeColorInfo();
    // Replaces the whole sheet from setupUi(), so the hover rule has to be given again.
    frame->setStyleSheet(QStringLiteral("QFrame#frame{border:2px solid rgb(%1);border-radius:8px;}"
                                        "QFrame#frame:hover{border:2px solid rgb(%2);border-radius:8px;}")
                             .arg(c.DeviceBorderColor, c.TextCheckedColor));
    QFont font = hub->getThemeFont(1);
    font.setPointSize(10);
    for (QLabel *label : {label_AxialName, label_AxialNameFull}) {
        label->setStyleSheet(QStringLiteral("QLabel{color:rgb(%1);}").arg(c.TextDefaultColor));
        label->setFont(font);
    }
}

// An id without a valid record still gives a usable tile: a red swatch, the code HM1 and travel 0.
// The id is stored either way, so axialType() returns what was passed in.
void DAxialTypeListShowItem::setAxialType(int id)
{
    QString colorText = QStringLiteral("255,0,0");
    int travel = 0;
    QString code = QStringLiteral("HM1");
    DDataManager *hub = DDataManager::instance();
    const axialTypeInfoData record = hub->getAxialTypeInfo(id);
    // A valid colour is the sign that the record was found; the other fields are used only then.
    if (record.color.isValid()) {
        colorText = record.rgbText;
        travel = record.travelNum;
        code = record.typeCode;
    }
    label_AxialName->setText(code);
    label_ColorShow->setStyleSheet(
        QStringLiteral("QLabel{\tbackground-color: rgb(%1);  border-radius:4px;}").arg(colorText));
    axialTypeId = id;
    travelNum = travel;
    const int language = hub->getLanguageIndex();
    QString name = QStringLiteral("Magnetic Switch");
    // Only languages 1 and 2 show numbered names; the others keep the plain English text. The
    // range check protects the array, which starts at 0: id 5 reads entry 4, "Magnetic Switch 5",
    // while id 14 gets the general name.
    if (language == 1 || language == 2)
        name = (id >= 1 && id <= 13) ? QObject::tr(kSwitchNames[id - 1]) : QObject::tr("Magnetic Switch");
    label_AxialNameFull->setText(name);
}

// The frames and labels on the tile do not handle presses themselves, so a press anywhere on it
// arrives here. It acts on the press, without waiting for the release.
void DAxialTypeListShowItem::mousePressEvent(QMouseEvent *)
{
    DDataManager::instance()->emitMagneticSwitchKeysAxialType(axialTypeId, travelNum);
}
