#pragma once

#include "ui/widgets/cbnoticeinterface.h"

#include <QColor>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The toast: a half-transparent pill with a short message over its parent screen. It stays opaque for
// a while, fades out and hides itself; a press hides it at once. A long message wraps within a bounded
// width, and the toast moves off the screen's controls where it can. A question box that opens hides it.
class CbNotice : public QWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    explicit CbNotice(QWidget *parent = nullptr);

    void showAgain() override;
    void showText(QString text) override;
    void showTextAt(QString text, QPoint centre) override;

    void setBackgroundColor(const QColor &color);
    // An outline around the pill; none while the colour is invalid (the default).
    void setBorderColor(const QColor &color);
    void setTextColor(QColor color);
    void setTextFont(QFont font);
    void setFontPixelSize(int px);
    // The text shown last.
    QString text() const { return m_text; }

signals:
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // A question box of another window is open: a toast would show through it, beneath its text.
    bool isUnderQuestionBox(const QWidget *box) const;
    enum class Sizing { Fixed, Resize };
    void runAt(const QPoint &centre, Sizing sizing);
    QSize pillSize() const;
    int widestPill() const;
    int cornerRadius() const;

    int m_height = 40;
    int m_showTime = 1300;
    int m_fadeTime = 1000;
    QColor m_textColor{255, 143, 31, 255};
    QColor m_backgroundColor{52, 52, 85, 200};
    QColor m_borderColor;
    QPoint m_defaultCentre;
    QString m_text;
    QPropertyAnimation *m_animation = nullptr;
    QGraphicsOpacityEffect *m_effect = nullptr;
};
