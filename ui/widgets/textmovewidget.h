#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QTimer;

// A line of text that scrolls sideways: it swings between the edges, or runs through and wraps. Its timer
// runs only while it moves something that is shown: text that fits rests instead of swinging, and a hidden
// widget or one paused under the pointer costs nothing.
class TextMoveWidget : public QWidget
{
    Q_OBJECT
public:
    enum MoveStyle { Bounce = 0, MoveRight = 1, MoveLeft = 2 };

    explicit TextMoveWidget(QWidget *parent = nullptr);
    ~TextMoveWidget() override;

public slots:
    void setText(QString text);
    void setTextFont(QString textFont, int textFontSize);
    void setStep(int step);
    void setInterval(int interval);
    void setMouseHoverStop(bool mouseHoverStop);
    void setForeground(QColor foreground);
    void setBackground(QColor background);
    void setMoveStyle(TextMoveWidget::MoveStyle moveStyle);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void updatePos();

private:
    void bounce(int textWidth);
    void setHoverLook(bool hovered);
    bool hasMotion() const;
    void updateTimer();

    QString m_text = QStringLiteral("0123456789");
    int m_step = 2;
    int m_interval = 20;
    bool m_mouseHoverStop = false;
    QColor m_foreground{200, 80, 0, 255};
    QColor m_background{30, 30, 30, 0};
    MoveStyle m_moveStyle = Bounce;
    bool m_hovered = false;
    bool m_movingRight = true;
    int m_x = 0;
    int m_y = 0;
    QLabel *m_label = nullptr;
    QTimer *m_timer = nullptr;
};
