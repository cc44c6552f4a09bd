#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// A small painted slider with a fixed number of stops; the glowing handle always sits on a stop and the
// widget reports the index of the stop the user chose.
class sliderCustomWidget : public QWidget
{
    Q_OBJECT
public:
    explicit sliderCustomWidget(QWidget *parent = nullptr);

    void setSliderSize(int w, int h);
    void setMarginNum(int m);
    void setStepNum(int n);
    void setCurrentPositionNum(int i);
    void setGrooveColor(QColor color);
    void setTickColor(QColor color);
    void setHandleColor(QColor color);

    QList<int> stopPositions() const { return m_stops; }
    int handleX() const { return m_handleX; }

signals:
    void sigBackCurrentPositionNum(int currPositionIndex);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool snapToStopNear(int x);
    bool stepTowards(int x);
    void moveHandleTo(int index);

    int m_stepCount = 5;
    int m_grooveEnd = 120;
    QList<int> m_stops;
    int m_grooveY = 15;
    int m_handleX = 10;
    int m_handleY = 14;
    int m_margin = 10;
    QColor m_grooveColor{138, 128, 128, 255};
    QColor m_tickColor{138, 128, 128, 255};
    QColor m_handleColor{255, 143, 31, 255};
};
