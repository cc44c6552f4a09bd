#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

// The keys of a field in which a name is edited in place: Enter (either key) confirms as the tick beside it
// does, Escape drops the edit as the cross does. Both keys end at the field: the window or dialog around it
// would otherwise take Escape as its own and close, and Enter as a press of its default button.
class DNameEditKeys : public QObject
{
    Q_OBJECT
public:
    DNameEditKeys(QLineEdit *field, std::function<void()> confirm, std::function<void()> cancel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_confirm;
    std::function<void()> m_cancel;
};
