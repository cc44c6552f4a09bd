#pragma once

#include "ui/widgets/cbnoticeinterface.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QWindow;

// The toast: a half-transparent pill with a short message over its parent screen. Each message stays
// opaque for as long as it takes to read it (by its length, from the moment it is drawn), then the pill
// fades out and hides itself; a press hides it at once. A message that comes while others are shown joins
// them, below, instead of replacing them: what one act tells first is not hidden by what it tells next. A
// long message wraps within a bounded width, and the toast moves off the screen's controls where it can.
// A message is only read while it is seen: while a modal window of the program (a question box, a dialog, an
// editor over the dim overlay) blocks the toast's window, or that window is minimised or hidden in the tray,
// the pill is hidden and its clock stands still; it comes back with the time its messages have left.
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
    // Its messages wait unseen: a modal window is open over its window, or that window is not on the screen.
    bool isWaitingUnseen() const { return m_unseenSince >= 0; }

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
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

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

    // The toast's clock: the time its messages were there to be seen.
    qint64 seenMs() const;
    // The modal window of the program (a question box, a dialog, an editor) that blocks the toast's window.
    const QWidget *modalOver() const;
    // Nothing of the program lies over the toast's window, and that window is on the screen.
    bool canBeSeen() const;
    // Watches the toast's window (its showing, hiding, minimising and exposure) while messages are held.
    void watchWindow();
    void unwatchWindow();
    // Hides the pill and stops its clock while it cannot be seen; shows it with its time left once it can.
    void followSight();
    void waitUnseen();
    // The time waited unseen, which the clock leaves out.
    qint64 endUnseenWait();
    void showAgainSeen();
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
    // Unseen time: the clock stands still for it. Since when the messages wait unseen (-1: they do not).
    qint64 m_unseenMs = 0;
    qint64 m_unseenSince = -1;
    QPointer<QWidget> m_watchedWindow;
    QPointer<QWindow> m_watchedHandle;
    // Runs only while more than one message is held: the next one read goes then.
    QTimer m_readTimer;
    QPropertyAnimation *m_animation = nullptr;
    QGraphicsOpacityEffect *m_effect = nullptr;
};
