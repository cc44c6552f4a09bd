#pragma once

#include <QColor>
#include <QWidget>

// The ring DFocusMark draws around the focused control: a frame of one colour over the window, which
// takes no clicks and covers nothing but its own two pixels.
class DFocusRing : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ringWidth = 2;

    explicit DFocusRing(QWidget *window);

    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};
