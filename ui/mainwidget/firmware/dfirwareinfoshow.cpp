/*
 * Lists the firmware texts of the attached keyboards in a themed, fixed-size dialog. The
 * constructor builds the widgets, colours them and starts a one-shot timer; when it fires, the
 * device library is asked for its paths, each device that answers becomes an identity and version
 * pair in a map, and the map is turned into rows. Filling the list replaces the rows already
 * there.
 */
#include "ui/mainwidget/firmware/dfirwareinfoshow.h"

#include "app/ddatamanager.h"
#include "tovrelhid.h"
#include "ui/mainwidget/firmware/dfirwareinfoitem.h"
#include "ui/mainwidget/firmware/firmwarerowlist.h"
#include "ui/widgets/formbuilders.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <list>
#include <string>

using namespace formbuilders;

namespace {
// Reads a fixed-size character array that may lack a terminator: the text ends at the first zero
// byte or at `size`, whichever comes first, so a completely filled array is not read past its end.
QString field(const char *text, std::size_t size)
{
    return QString::fromUtf8(text, static_cast<int>(qstrnlen(text, static_cast<uint>(size))));
}
} // namespace

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent)
{
    // Must come first, since the lines below use the frames it creates.
    buildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Firmware Info"));
    setFixedSize(350, 370);
    // The window has its own title, so the built-in title strip stays hidden; it still exists, and
    // applyTheme() styles it regardless.
    frame_26->hide();
    applyTheme();
    // With the dialog as the timer's context object, the call is dropped if the dialog is
    // destroyed before the delay is over.
    QTimer::singleShot(kLoadDelayMs, this, &DFirwareInfoShow::onLoadingFirmwareInfo);
}

void DFirwareInfoShow::buildForm()
{
    setObjectName(QStringLiteral("DFirwareInfoShow"));
    auto *verticalLayout = makeLayout<QVBoxLayout>(this, 0);
    frame_26 = make<QFrame>(this, "frame_26");
    frame_26->setFrameShape(QFrame::StyledPanel);
    frame_26->setFrameShadow(QFrame::Raised);
    frame_26->setFixedHeight(35);
    auto *titleLayout = makeLayout<QHBoxLayout>(frame_26, 6, 10, 6, -1, 6);
    QLabel *label_10 = make<QLabel>(frame_26, "label_10");
    label_10->setMinimumHeight(21);
    label_10->setText(tr("Firmware Info"));
    titleLayout->addWidget(label_10);
    titleLayout->addItem(horizontalSpacer(227));

    frame_2 = make<QFrame>(this, "frame_2");
    frame_2->setFrameShape(QFrame::StyledPanel);
    frame_2->setFrameShadow(QFrame::Raised);
    auto *bodyLayout = makeLayout<QVBoxLayout>(frame_2, 6);
    // The scroll area and its layout come ready-made from the row list helper; the pointers are
    // kept because theming and row handling need them later.
    const FirmwareRowList list = FirmwareRowList::build(frame_2, QSize(359, 296));
    widget_4 = list.widget_4;
    scrollAreaWidgetContents_2 = list.scrollAreaWidgetContents_2;
    verticalLayout_17 = list.verticalLayout_17;
    bodyLayout->addWidget(widget_4);

    verticalLayout->addWidget(frame_26);
    verticalLayout->addWidget(frame_2);
}

void DFirwareInfoShow::applyTheme()
{
    const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
    // The theme's colours are put inside rgb(), so they have to be component lists such as
    // "50,50,50", not "#323232".
    frame_26->setStyleSheet(QStringLiteral("QFrame#frame_26{border:none;border-bottom:2px solid rgb(%1);"
                                           "background-color:rgb(%2);}"
                                           "QLabel#label_10{color:rgb(%3);font:75 12pt \"Microsoft YaHei\";}")
                                .arg(colors.SettingsBorderColor, colors.SettingsBgColor, colors.TextDefaultColor));
    frame_2->setStyleSheet(
        QStringLiteral("QFrame#frame_2{border:none;border-top:2px solid rgb(%1);}").arg(colors.SettingsBorderColor));
    scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color:rgb(%1);}").arg(colors.SettingsBgColor));
    widget_4->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}"
        "QScrollBar::handle:vertical{background:rgba(0,0,0,20%);min-height:20px;border-radius:1px;}"
        "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,30%);}"
        "QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;subcontrol-origin:margin;}"
        "QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;subcontrol-origin:margin;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgba(32,32,55);border-radius:4px;}"));
}

void DFirwareInfoShow::onLoadingFirmwareInfo()
{
    // Keyed by identity, so keyboards with equal identity texts share one row, and the version
    // read last replaces the earlier one.
    QMap<QString, QString> items;
    std::list<std::string> paths;
    CTovrelHid_GetHidInfoList(&paths);
    for (const std::string &path : paths) {
        // Fresh zeroed structures for each device, so no text from the previous one can show up in
        // this one's row.
        hidInfoStu info{};
        firmwareInfoStu firmware{};
        // The temporary byte array lives until the whole condition is evaluated, so the pointer
        // stays valid during the call. A device that cannot be read is skipped and the others are
        // still listed.
        if (!CTovrelHid_GetHidAndFirmwareInfoStu(QString::fromStdString(path).toLatin1().constData(), &info,
                                                 &firmware))
            continue;
        // The parts are joined without separators except for the comma before the model. Parts
        // "AA", "12", "-KB", "01" and model "M5" give "AA12-KB01,M5", which the row then shows as
        // "KB01,M5". The map key is the full text, so two rows may look alike.
        const QString identity = field(firmware.chipFamily, sizeof firmware.chipFamily) +
                                 field(firmware.chipNumber, sizeof firmware.chipNumber) +
                                 field(firmware.deviceClass, sizeof firmware.deviceClass) +
                                 field(firmware.customer, sizeof firmware.customer) + QLatin1Char(',') +
                                 field(firmware.modelId, sizeof firmware.modelId);
        // A version "1.0" with build text "b7" becomes "1.0---b7".
        const QString version = field(firmware.version, sizeof firmware.version) + QStringLiteral("---") +
                                field(firmware.buildText, sizeof firmware.buildText);
        items.insert(identity, version);
    }
    // Also called with an empty map, which leaves the list without rows.
    addFirmwareInfoItems(items);
}

void DFirwareInfoShow::clearFirmwareInfoItems()
{
    // itemsLayout is null until this assignment, and addFirmwareInfoItems() relies on this method
    // to set it.
    itemsLayout = verticalLayout_17;
    FirmwareRowList::removeRows(itemsLayout);
}

void DFirwareInfoShow::addFirmwareInfoItems(QMap<QString, QString> items)
{
    // Has to run before the loop: it removes the old rows and sets the layout the loop inserts
    // into.
    clearFirmwareInfoItems();
    // QMap iterates in key order, so the rows are sorted by full identity and not by the order in
    // which the devices were found.
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        auto *row = new DFirwareInfoItem(scrollAreaWidgetContents_2);
        row->setFirmwareInfo(it.key(), it.value());
        // Inserts before the layout's last item, which therefore stays at the bottom: with that
        // item alone the first row goes to index 0, the next to index 1.
        itemsLayout->insertWidget(itemsLayout->count() - 1, row);
    }
}

QList<DFirwareInfoItem *> DFirwareInfoShow::rows() const
{
    QList<DFirwareInfoItem *> result;
    // Walks the layout from top to bottom. Items that hold no widget, such as spacers, give a null
    // pointer, which qobject_cast passes on as null, so they are left out.
    for (int i = 0; i < verticalLayout_17->count(); ++i)
        if (auto *row = qobject_cast<DFirwareInfoItem *>(verticalLayout_17->itemAt(i)->widget()))
            result.append(row);
    return result;
}
