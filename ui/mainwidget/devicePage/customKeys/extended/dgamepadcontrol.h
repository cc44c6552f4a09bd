#pragma once

#include <QToolButton>

// One control of the game-pad page. The pads' button groups would make only the focused control a Tab stop
// and leave the arrows to reach the others, as in a row of choices; here the arrows could not reach them
// (a group of tool buttons takes its neighbours from the Tab stops) and a choice reached would store at
// once. Every control stays a Tab stop instead, and the focus walks the pad and on to the next control.
class DGamePadControl : public QToolButton
{
    Q_OBJECT
public:
    explicit DGamePadControl(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};
