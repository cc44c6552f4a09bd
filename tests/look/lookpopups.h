#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace looktest {

// Sees every pop-up the program opens while it watches: the balloons that hold small menus and
// explanations, message boxes and toasts. Each is handed to the looker once it is laid out; a message box
// (modal to its window until answered) is then answered with Escape, as a user who only looked would.
class LookPopups : public QObject
{
    Q_OBJECT
public:
    using Looker = std::function<void(QWidget *popup)>;

    explicit LookPopups(Looker looker, QObject *parent = nullptr);
    ~LookPopups() override;

    int seen() const { return m_seen; }
    static bool isPopup(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lookAt(QPointer<QWidget> popup);

    Looker m_looker;
    int m_seen = 0;
};

} // namespace looktest
