/*
 * Builds a column of three clickable labels and turns a mouse release on one of them into signals.
 * The constructor creates the labels from a single table, gives them one style sheet filled with
 * theme colours and installs the widget as their event filter. The filter tells the labels apart
 * by comparing the watched object with the stored pointers, then emits the close signal followed
 * by the signal of the chosen action.
 */
#include "macromenutoolwidget.h"

#include "app/ddatamanager.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("macroMenuToolWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);
    // Each entry refers to the member pointer itself, so the loop below fills the very members
    // that eventFilter compares with.
    const struct
    {
        QLabel *&label;
        const char *name;
        const char *text;
    } entries[] = {{label_Export, "label_Export", QT_TR_NOOP("Export")},
                   {label_Delete, "label_Delete", QT_TR_NOOP("Delete")},
                   {label_ModifyNanme, "label_ModifyNanme", QT_TR_NOOP("Modify Name")}};
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    const QString sheet = QStringLiteral("QLabel{color: rgb(%1); font: 75 10pt \"%2\"; background-color: rgb(%3);}"
                                         "QLabel:hover{background-color: rgb(%4);}"
                                         "QLabel:pressed{background-color: rgb(%5);}")
                              .arg(theme.MacroListItemTextColor, theme.TextFont, theme.MacroLeftBgColor,
                                   theme.MacroListItemHoverColor, theme.MacroListItemSelectedColor);
    for (const auto &entry : entries) {
        entry.label = new QLabel(tr(entry.text), this);
        entry.label->setObjectName(QLatin1String(entry.name));
        entry.label->setAlignment(Qt::AlignCenter);
        entry.label->setStyleSheet(sheet);
        entry.label->installEventFilter(this);
        layout->addWidget(entry.label);
    }
}

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == label_Export) {
            emit sigCloseMenuWidow();
            emit sigMacroExport();
        } else if (watched == label_Delete) {
            emit sigCloseMenuWidow();
            emit sigMacroDelete();
        } else if (watched == label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigMacroModifyNanme();
        }
    }
    // The release is not consumed: the base filter lets the label handle it as well.
    return QWidget::eventFilter(watched, event);
}
