/*
 * Shows a fixed-size window that is fully transparent from construction. startLogin() emits the
 * finished signal synchronously, so connect to it beforehand; fadeOut() hides the window when its
 * animation ends.
 */
#include "app/dloginwidget.h"

#include "ui_dloginwidget.h"

#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QPropertyAnimation>

DLoginWidget::DLoginWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DLoginWidget)
{
    ui->setupUi(this);
    setFixedSize(300, 400);
    setWindowIcon(QIcon(QStringLiteral(":/images/tovrelLogo.png")));
    setWindowOpacity(0);
}

DLoginWidget::~DLoginWidget()
{
    // The generated Ui object has no QObject parent, so it is freed here; the widgets it set up
    // belong to this widget.
    delete ui;
}

void DLoginWidget::startLogin()
{
    on_pushButton_Login_clicked();
}

void DLoginWidget::fadeOut()
{
    auto *effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    auto *animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(100);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setEasingCurve(QEasingCurve::OutBack);
    connect(animation, &QPropertyAnimation::finished, this, &QWidget::hide);
    // The animation frees itself once stopped; the effect stays with the widget.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void DLoginWidget::on_pushButton_Login_clicked()
{
    emit sigLoginFinished(true);
}
