#pragma once

#include <QColor>
#include <QLabel>

// A painted battery gauge: outline, terminal nub, a fill in the colour of the charge band and the
// percentage on top.
class BatteryItem : public QLabel
{
    Q_OBJECT
public:
    explicit BatteryItem(QWidget *parent = nullptr);

    void setLevel(int level);
    void setSecondaryColor(QColor color);
    // Off while the level shown is not the battery's (the charging animation): the gauge then writes no
    // percentage and fills in the normal green.
    void setPercentVisible(bool visible);
    bool isPercentVisible() const { return m_percentVisible; }
    // The text written over the fill; empty while the percentage is off.
    QString percentText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_fillWidth = 0;
    QColor m_fillColor{100, 100, 100, 255};
    QColor m_secondaryColor{150, 80, 30, 255};
    int m_level = 0;
    bool m_percentVisible = true;
};
