#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

// The parts of the device page where the user edits the profile in use and the keyboard (the picture, the
// pages, the buttons that open the advanced keys, SnapTap and macro pages), held while they show another
// keyboard than the one the title names: they take no input from the pointer or the keyboard, and a press
// on them runs `refuse`, which tells the user why. A widget exempted (an act that waits for the keyboard
// being opened by itself) stays usable. Only while held does it watch the application's events.
class DEditHold : public QObject
{
    Q_OBJECT
public:
    DEditHold(const QList<QWidget *> &areas, std::function<void()> refuse, QObject *parent = nullptr);
    ~DEditHold() override;

    void exempt(QWidget *widget);
    void setHeld(bool held);
    bool isHeld() const { return m_held; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isInput(const QEvent *event);
    bool isHeldWidget(const QObject *object) const;

    QList<QPointer<QWidget>> m_areas;
    QList<QPointer<QWidget>> m_exempt;
    std::function<void()> m_refuse;
    bool m_held = false;
};
