/*
 * Turns mouse releases on five plain labels into signals. The constructor builds the labels
 * through the form, installs this widget as their event filter and applies the theme; from then on
 * eventFilter() matches the released label against the form's pointers.
 */
#include "ui/mainwidget/devicePage/dprofilemenutoolwidget.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/dprofilemenutoolwidgetform.h"

#include <QEvent>
#include <QLabel>

DProfileMenuToolWidget::DProfileMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new DProfileMenuToolWidgetForm)
{
    // The form's label pointers are null until this call, so texts and filters have to come after
    // it.
    ui->setupUi(this);
    ui->label_CreateNew->setText(tr("Create"));
    ui->label_Delete->setText(tr("Delete"));
    ui->label_Export->setText(tr("Export"));
    ui->label_Import->setText(tr("Import"));
    ui->label_ModifyNanme->setText(tr("Modify Name"));
    for (QLabel *label : {ui->label_CreateNew, ui->label_Delete, ui->label_Export, ui->label_Import,
                          ui->label_ModifyNanme})
        label->installEventFilter(this);
    applyTheme();
}

DProfileMenuToolWidget::~DProfileMenuToolWidget()
{
    // This frees the form's pointer holder; the labels themselves are children in the widget tree
    // and go with it.
    delete ui;
}

void DProfileMenuToolWidget::applyTheme()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    // "bold" rather than the weight number: style sheets read 75 as a light face.
    setStyleSheet(QStringLiteral("QLabel{color: %1; font: bold 10pt \"%2\"; background-color: %3;}"
                                 "QLabel:hover{background-color: %4;}"
                                 "QLabel:pressed{background-color: %5;}")
                      .arg(DThemeColor::css(theme.MacroListItemTextColor), theme.TextFont,
                           DThemeColor::css(theme.MacroLeftBgColor),
                           DThemeColor::css(theme.MacroListItemHoverColor),
                           DThemeColor::css(theme.MacroListItemSelectedColor)));
}

bool DProfileMenuToolWidget::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // The label pointers are still read after this signal, so a directly connected slot may
        // hide the menu or use deleteLater(), but must not destroy it at once.
        emit sigCloseMenuWidow();
        if (obj == ui->label_CreateNew)
            emit sigProfileCreate();
        else if (obj == ui->label_Export)
            emit sigProfileExport();
        else if (obj == ui->label_Import)
            emit sigProfileImport();
        else if (obj == ui->label_Delete)
            emit sigProfileDelete();
        else if (obj == ui->label_ModifyNanme)
            emit sigProfileModifyName();
    }
    // The release is passed on to the base filter, so the label still receives it.
    return QObject::eventFilter(obj, event);
}
