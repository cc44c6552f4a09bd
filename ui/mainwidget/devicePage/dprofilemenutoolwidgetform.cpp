/*
 * Builds the menu's widgets with Qt parent ownership: the menu owns the outer layout and the
 * frame, and the frame owns the inner layout and the captions. The form only keeps pointers to
 * them, which are valid for as long as the menu lives.
 */
#include "ui/mainwidget/devicePage/dprofilemenutoolwidgetform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

void DProfileMenuToolWidgetForm::setupUi(QWidget *menu)
{
    // A name the caller has already given the widget is kept.
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("DProfileMenuToolWidget"));
    menu->resize(456, 209);
    // This is a first look; the menu's applyTheme() sets another sheet in its place.
    menu->setStyleSheet(QStringLiteral(
        "QLabel{color: rgb(175, 175, 175); font: bold 10pt \"微软雅黑\"; background-color: rgb(32, 32, 55);}"
        "QLabel:hover{background-color: rgb(42, 42, 65);}"));
    verticalLayout = new QVBoxLayout(menu);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(3);
    verticalLayout->setContentsMargins(3, 3, 3, 3);
    frame_Normal = new QFrame(menu);
    frame_Normal->setObjectName(QStringLiteral("frame_Normal"));
    frame_Normal->setFrameShape(QFrame::StyledPanel);
    frame_Normal->setFrameShadow(QFrame::Raised);
    verticalLayout_2 = new QVBoxLayout(frame_Normal);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(3);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    // Both arrays must keep the same order and the length used by the loop: index 3 creates the
    // label named "label_Import" and stores it in label_Import.
    QLabel **labels[] = {&label_CreateNew, &label_Delete, &label_Export, &label_Import, &label_ModifyNanme};
    const char *const names[] = {"label_CreateNew", "label_Delete", "label_Export", "label_Import",
                                 "label_ModifyNanme"};
    for (int i = 0; i < 5; ++i) {
        QLabel *label = new QLabel(frame_Normal);
        label->setObjectName(QLatin1String(names[i]));
        label->setAlignment(Qt::AlignCenter);
        verticalLayout_2->addWidget(label);
        *labels[i] = label;
    }
    verticalLayout->addWidget(frame_Normal);
    // The texts come last because they are written through the label pointers filled above.
    retranslateUi(menu);
}

void DProfileMenuToolWidgetForm::retranslateUi(QWidget *menu)
{
    menu->setWindowTitle(tr("DProfileMenuToolWidget"));
    label_CreateNew->setText(tr("Create"));
    label_Delete->setText(tr("Delete"));
    label_Export->setText(tr("Export"));
    label_Import->setText(tr("Import"));
    label_ModifyNanme->setText(tr("Modify Name"));
}
