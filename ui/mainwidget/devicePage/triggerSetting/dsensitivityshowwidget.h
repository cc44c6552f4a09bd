#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

// The painted travel bar of the trigger page: a column crossed by one line per travel position, a round
// handle on the actuation point with its value in millimetres, a clamp at the keyboard's minimum travel
// and, while live tracking is on, the rows down to the key's current depth filled in a gradient.
class DSensitivityShowWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DSensitivityShowWidget(QWidget *parent = nullptr);

    void setDrawArea(int width, int height);
    void setScale(int stepCount, int unit, int decimals, int scale);
    void setColors(QColor tickColor, QColor fillColor, QColor third, QColor labelColor, QColor backgroundColor);
    void setBarWidth(int width);
    void setCenterPosition(int k);
    void setPressPosition(int k);
    void setReleasePosition(int k);
    void setMinimumPosition(int k);
    void setLiveTravel(int travel);
    void setShowMode(int mode);
    void setLiveTravelVisible(bool visible);
    void setQuickTriggerLinked(bool linked);

    // The line the handle sat on at the last paint, and what the bar shows, for tests and tools.
    int centerIndex() const { return m_centerIndex; }
    int liveTravel() const { return m_liveTravel; }
    bool isLiveTravelVisible() const { return m_liveVisible; }
    bool isQuickTriggerLinked() const { return m_quickTriggerLinked; }
    QList<int> lineYs() const { return m_tickY; }
    // The label the handle carries for a line index.
    QString labelFor(int index) const;

signals:
    void sigCurrentStrengthNumBack(int whereData, int StrengthNum);
    void sigMouseReleaseOperate();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int pitch() const;
    // The y of line k (1 ... n - 1); a position outside the lines is held on the nearest one.
    int lineY(int k) const;
    // The line nearest a raw y, as (index, y).
    QPair<int, int> snap(int y) const;
    void paintHandle(QPainter &painter);

    int m_areaWidth = 0;
    int m_areaHeight = 0;
    int m_stepCount = 10;
    int m_unit = 0;
    int m_decimals = 1;
    int m_scale = 1;
    int m_minimumIndex = 0;
    int m_minimumY = 0;
    int m_rowHeight = 0;
    int m_rowGap = 2;
    QColor m_tickColor{92, 92, 126, 255};
    QColor m_fillColor{255, 143, 31, 255};
    QColor m_thirdColor{70, 70, 70, 255};
    QColor m_labelColor{255, 143, 31, 255};
    QColor m_backgroundColor{26, 27, 49, 255};
    int m_barWidth = 100;
    int m_liveTravel = 0;
    int m_showMode = 0;
    bool m_liveVisible = false;
    bool m_quickTriggerLinked = false;
    bool m_dragging = false;
    int m_centerY = 0;
    int m_pressY = 0;
    int m_releaseY = 0;
    int m_lastPressY = -1;
    int m_lastReleaseY = -1;
    QPixmap m_handle;
    QList<int> m_tickY;
    int m_fillR = 0, m_fillG = 0, m_fillB = 0;
    int m_stepR = 0, m_stepG = 0, m_stepB = 0;
    int m_centerIndex = 0;
};
