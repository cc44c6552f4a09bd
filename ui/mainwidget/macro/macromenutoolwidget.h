#pragma once

#include <QWidget>

class QLabel;

// The small menu of a macro row: Export, Delete and Modify Name, acting on a mouse release.
class macroMenuToolWidget : public QWidget
{
    Q_OBJECT

public:
    explicit macroMenuToolWidget(QWidget *parent = nullptr);

    QLabel *label_Export = nullptr;
    QLabel *label_Delete = nullptr;
    QLabel *label_ModifyNanme = nullptr;

signals:
    void sigCloseMenuWidow();
    void sigMacroExport();
    void sigMacroDelete();
    void sigMacroModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
