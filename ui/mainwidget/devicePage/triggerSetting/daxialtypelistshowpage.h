#pragma once

#include <QWidget>

class FlowLayout;

// The switch-type list of the trigger page's Axial tab: one tile per type the keyboard reported, in a
// wrapping flow.
class DAxialTypeListShowPage : public QWidget
{
    Q_OBJECT
public:
    explicit DAxialTypeListShowPage(QWidget *parent = nullptr);

    void loadAxialTypes();

private:
    FlowLayout *m_flow = nullptr;
};
