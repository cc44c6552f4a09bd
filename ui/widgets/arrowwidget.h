#pragma once

#include <QColor>
#include <QDialog>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>

// The program's balloon: a frameless pop-up with a rounded body, an arrow on its top or bottom edge
// pointing at what it explains and, where a compositing manager blends windows, slight transparency and a
// soft shadow (elsewhere it is opaque and cut to its shape). A host puts one content widget into it,
// moves it and shows it; it hides itself when the user turns to something else.
class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    enum ArrowDirection { ArrowUp = 0, ArrowDown = 1 };

    explicit ArrowWidget(int arrowDirection, QWidget *parent = nullptr);

    // The width the host gives is kept; the height is the content's (see fitToContent), this one stands
    // until the pop-up is shown.
    void setPopupSize(int width, int height);
    void setArrowOffset(int x);
    // A pop-up kept for later may point the other way at its next showing.
    void setArrowDirection(int arrowDirection);
    int arrowDirection() const { return m_arrowDirection; }
    int arrowOffset() const { return m_arrowOffset; }
    // Puts the arrow's tip at `x` (from the pop-up's left edge, after setPopupSize), or as near to it as the
    // straight part of the body's edge allows.
    void pointArrowAt(int x);
    // Moves the pop-up so that its arrow's point is at `apex` (global coordinates). An arrow on the bottom
    // edge is measured from the pop-up's height now: a pop-up kept from an earlier showing is as tall as its
    // content already.
    void pointAt(const QPoint &apex);
    void setContentWidget(QWidget *content);
    QWidget *contentWidget() const { return m_content; }
    void setFillColor(int r, int g, int b);
    // Shows the pop-up as one the user opened to act in (a menu, the on-screen keyboard) rather than an
    // explanation: Escape then closes it, wherever the program's keyboard focus is.
    void popUp();

    // The painted shape of a pop-up of the given size: body and, for directions 0 and 1, the arrow.
    static QPainterPath outline(int arrowDirection, const QSize &size, int arrowOffset);

    // Makes the pop-up as tall as its content needs at its width: a long text (a longer translation) is never
    // cut at the bottom, a short one leaves no empty band. The arrow's tip stays where the host put it. Where
    // the screen is lower than the content, the pop-up takes the screen's height and its content scrolls.
    // Called when the pop-up is shown, after the host has filled its content.
    void fitToContent();

    // Whether the pop-up is drawn see-through with a shadow (a compositing manager blends windows) or
    // opaque and cut to its shape. Decided again each time it is shown, so a pop-up kept for later follows
    // a compositing manager that started or ended meanwhile.
    bool isTranslucent() const { return m_translucent; }
    void setVisible(bool visible) override;

    // A pop-up and its content take the theme's colours and the translations as they are made. Once the
    // theme or the language changed it shows those of before: a host that keeps it makes it again.
    bool isOutdated() const;

signals:
    void sigArrowWidgetHide();
    void sigArrowWidgetMouseEnter();
    void sigArrowWidgetMouseLeave();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool isOutsidePress(QObject *watched, QEvent *event) const;
    bool takeEscape(QObject *watched, QEvent *event);
    QRegion opaqueShape() const;
    void hideOnDeactivation();
    void letContentScroll();
    void followCompositing();
    void placeContent();

    int m_arrowOffset = 50;
    int m_arrowDirection;
    // Drawn with a shadow in a see-through band only where a compositing manager blends windows.
    bool m_translucent = false;
    bool m_drawingChosen = false;
    QColor m_fillColor;
    QColor m_edgeColor;
    bool m_escapeCloses = false;
    QPointer<QWidget> m_content;
    int m_themeChanges;
    bool m_languageChanged = false;
};
