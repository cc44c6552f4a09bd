/*
 * Turns an explanation type into a panel showing one text. The constructor builds the form, brings
 * the page for the type to the front, fills that page's label and then applies the theme's colour
 * and font. shownText() goes the other way, from the current page to its label, so the pairing of
 * pages and labels must be the same in both places.
 */
#include "ui/mainwidget/devicePage/triggerSetting/dkeycalibrationexplaindia.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/triggerSetting/dkeycalibrationexplaindiaform.h"
#include "ui/mainwidget/devicePage/triggerSetting/triggertexts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>

namespace {
constexpr int kJapanese = 4;
} // namespace

// setupUi() must come first, since it creates the pages and labels used below. A type outside 0 to
// 4 changes nothing, which leaves the form's starting page, page_5, with its placeholder text.
DKeyCalibrationExplainDia::DKeyCalibrationExplainDia(int type, QWidget *parent)
    : QWidget(parent)
    , ui(new DKeyCalibrationExplainDiaForm)
{
    ui->setupUi(this);
    switch (type) {
    case 0:
        ui->stackedWidget->setCurrentWidget(ui->page_5);
        // The Japanese translation carries the whole explanation in its first line. It is this dialog's own
        // entry: the trigger page joins the same line with the other steps, which must stay one line there.
        // The language in use as the hub keeps it: the explanation is made at each hover of its button, which
        // reads no file.
        ui->label_9->setText(DDataManager::instance()->getLanguageIndex() == kJapanese
                                 ? QCoreApplication::translate("DKeyCalibrationExplainDia",
                                                               "1.Into key calibration mode first;")
                                 : triggertexts::oneKeyCalibrationSteps());
        break;
    case 1:
        ui->stackedWidget->setCurrentWidget(ui->page_2);
        // The two sentences are only marked for translation here; joined() receives the source
        // texts.
        ui->label_6->setText(triggertexts::joined(
            {QT_TRANSLATE_NOOP("QObject", "When enabled, the quick trigger will only terminate when you completely "
                                          "release the button."),
             QT_TRANSLATE_NOOP("QObject", "When disabled, the key is released until the axis triggers the travel "
                                          "and terminates the quick trigger.")}));
        break;
    case 2:
        ui->stackedWidget->setCurrentWidget(ui->page_3);
        ui->label_7->setText(QObject::tr("Set the required press key duration for triggering."));
        break;
    case 3:
        ui->stackedWidget->setCurrentWidget(ui->page_4);
        ui->label_8->setText(
            QObject::tr("When all keys calibration is enabled, please press all keys to complete the calibration."));
        break;
    // Shares page_4 and label_8 with type 3; only the text differs.
    case 4:
        ui->stackedWidget->setCurrentWidget(ui->page_4);
        ui->label_8->setText(triggertexts::runCalibrationSteps());
        break;
    default:
        break;
    }
    DDataManager *hub = DDataManager::instance();
    // Set on the panel, the rule reaches the labels on every page. It names no font, so the
    // setFont() calls below take effect.
    setStyleSheet(QStringLiteral("QLabel{color: rgb(%1);}").arg(hub->getThemeColorInfo().TextDefaultColor));
    QFont font = hub->getThemeFont(1);
    font.setPointSize(10);
    for (QLabel *label : {ui->label_1, ui->label_2, ui->label_3, ui->label_4, ui->label_5, ui->label_6, ui->label_7,
                          ui->label_8, ui->label_9})
        label->setFont(font);
}

// The form object is no QObject and has no parent, so it is deleted by hand. The widgets it points
// to belong to the panel and go with it.
DKeyCalibrationExplainDia::~DKeyCalibrationExplainDia()
{
    delete ui;
}

QString DKeyCalibrationExplainDia::shownText() const
{
    const QWidget *page = ui->stackedWidget->currentWidget();
    if (page == ui->page_2)
        return ui->label_6->text();
    if (page == ui->page_3)
        return ui->label_7->text();
    if (page == ui->page_4)
        return ui->label_8->text();
    // Covers page_5, and also page_1, which no type selects.
    return ui->label_9->text();
}
