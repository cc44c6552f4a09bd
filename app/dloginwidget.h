#pragma once

#include <QWidget>

namespace Ui {
class DLoginWidget;
}

// The invisible start splash: it reports completion at once, and the application object builds the
// main window on that report.
class DLoginWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DLoginWidget(QWidget *parent = nullptr);
    ~DLoginWidget() override;

    void startLogin();
    void fadeOut();

signals:
    void sigLoginFinished(bool);

private slots:
    void on_pushButton_Login_clicked();

private:
    Ui::DLoginWidget *ui;
};
