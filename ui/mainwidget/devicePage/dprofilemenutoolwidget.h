#pragma once

#include <QWidget>

class DProfileMenuToolWidgetForm;

// The small menu of profile operations the device page shows in a balloon. A mouse release on a caption
// first asks the host to close the menu, then names the chosen operation.
class DProfileMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DProfileMenuToolWidget(QWidget *parent = nullptr);
    ~DProfileMenuToolWidget() override;

    bool eventFilter(QObject *obj, QEvent *event) override;

signals:
    void sigCloseMenuWidow();
    void sigProfileCreate();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileModifyName();

private:
    void applyTheme();

    DProfileMenuToolWidgetForm *ui;
};
