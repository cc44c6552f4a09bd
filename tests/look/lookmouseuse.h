#pragma once

#include <QObject>

namespace looktest {

// Counts the mouse presses the program receives while it lives: what a view's way there did with the mouse.
class LookMouseUse : public QObject
{
    Q_OBJECT
public:
    LookMouseUse();
    ~LookMouseUse() override;

    int presses() const { return m_presses; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_presses = 0;
};

} // namespace looktest
