#pragma once

#include "ui/widgets/cbnoticeinterface.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The toast: a half-transparent pill with a short message over its parent screen. Each message stays
// opaque for as long as it takes to read it (by its length, from the moment it is drawn), then the pill
// fades out and hides itself; a press hides it at once. A message that comes while others are shown joins
// them, below, instead of replacing them: what one act tells first is not hidden by what it tells next. A
// long message wraps within a bounded width, and the toast moves off the screen's controls where it can. A
// question box that opens hides it.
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
    // The messages the pill holds now, the oldest first.
    QStringList shownTexts() const;
    void setVisible(bool visible) override;

    // How long a message stays opaque: the time to read it, within a floor (the shortest messages keep the
    // toast's old pace) and a ceiling (a press hides a toast earlier).
    static int readingTimeMs(const QString &text);
    // The most messages the pill holds at once; a newer one takes the place of the oldest.
    static constexpr int MostShown = 4;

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
    struct Shown
    {
        QString text;
        int readingMs = 0;
        // On the toast's clock: when it came, or was first drawn.
        qint64 since = 0;
        bool drawn = false;
        qint64 until() const { return since + readingMs; }
    };
    enum class Sizing { Fixed, Resize };

    // A question box of another window is open: a toast would show through it, beneath its text.
    bool isUnderQuestionBox(const QWidget *box) const;
    void add(const QString &text, const QPoint &centre, Sizing sizing);
    // Size and place for the messages held; the oldest go while they do not fit the screen.
    void layOut();
    void startRun();
    void waitForNextRead();
    // The messages read go, all but the one read last, which fades with the pill.
    void dropRead();
    // Time only counts once a message is on the screen: a busy window thread must not use it up unseen.
    void countFromFirstDrawing();
    QSize pillSize() const;
    // Each message's lines, wrapped as the pill of `width` draws them.
    QList<QRect> textBlocks(int width) const;
    QRect textBlock(const QString &text, int width, int top) const;
    // The widest line of `text` with the room beside it.
    int naturalWidth(const QString &text) const;
    int widestPill() const;
    int cornerRadius() const;

    int m_height = 40;
    int m_fadeTime = 1000;
    QColor m_textColor{255, 143, 31, 255};
    QColor m_backgroundColor{52, 52, 85, 200};
    QColor m_borderColor;
    QPoint m_defaultCentre;
    QPoint m_centre;
    Sizing m_sizing = Sizing::Fixed;
    QString m_text;
    QList<Shown> m_shown;
    QElapsedTimer m_clock;
    // Runs only while more than one message is held: the next one read goes then.
    QTimer m_readTimer;
    QPropertyAnimation *m_animation = nullptr;
    QGraphicsOpacityEffect *m_effect = nullptr;
};
