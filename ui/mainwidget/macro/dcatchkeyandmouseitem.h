#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

// One event row of the macro editor: delay, type icon, press or release icon and the key or button name,
// with a delete button while the mouse is over it. It keeps its own copy of the event's texts and never
// touches the store; the editor sets its looks and carries out what it reports.
class DCatchKeyAndMouseItem : public QWidget
{
    Q_OBJECT

public:
    explicit DCatchKeyAndMouseItem(QString mark, QWidget *parent = nullptr);

    void setEvent(int delay, QString type, int keyCode, QString codeName, QString operateExplain);
    void setDelay(int delay);
    void setHighlighted(bool on);
    void setSelected(bool on);

    QString getMark() const { return mark; }
    QString getDelay() const { return delay; }
    QString getType() const { return type; }
    QString getKeyCode() const { return keyCode; }
    QString getCodeName() const { return codeName; }
    QString getOperateExplain() const { return operateExplain; }

    QLabel *label_DelayTime = nullptr;
    QLabel *label_CatchEventExplain = nullptr;
    QPushButton *pushButton_EventSelect = nullptr;
    QPushButton *pushButton_EventStatus = nullptr;
    QPushButton *pushButton_Delete = nullptr;

signals:
    void sigDeleteKeyAndMouseEvent();
    void sigKeyOrMouseEventClick(QString, QString, QString, QString, QString);
    void sigMouseEnter(QString, QString);
    void sigMouseLeave(QString, QString);

private slots:
    void on_pushButton_Delete_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void buildForm();
    void applyLook(bool marked, bool checkedText);

    QString mark, delay, type, keyCode, codeName, operateExplain;
    QString m_borderColor = QStringLiteral("52,52,86");
    QString m_selectedColor = QStringLiteral("42,42,65");
    QString m_backgroundColor = QStringLiteral("32,32,55");
    QString m_textColor = QStringLiteral("175,175,175");
    QString m_checkedTextColor = QStringLiteral("255,143,31");
    QString m_fontFamily = QStringLiteral("Microsoft YaHei");

    QFrame *frame = nullptr;
    QFrame *frame_2 = nullptr;
    QLabel *label_MarkNum = nullptr;
    QLabel *label_2 = nullptr;
};
