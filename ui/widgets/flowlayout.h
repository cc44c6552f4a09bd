#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Places widgets in insertion order along a line in the reading direction of the parent widget (from the
// left edge, or from the right one right to left) and wraps to a new line when the next one would cross the
// far edge; the height follows from the width (heightForWidth).
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

    int horizontalGap() const;
    int verticalGap() const;

private:
    int arrangeItems(const QRect &rect, bool measureOnly) const;
    int parentSpacing(QStyle::PixelMetric metric) const;
    Qt::LayoutDirection layoutDirection() const;
    static int itemGap(QLayoutItem *item, int gap, Qt::Orientation orientation);

    QList<QLayoutItem *> m_items;
    int m_hSpacing;
    int m_vSpacing;
};
