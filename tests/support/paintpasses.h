#pragma once

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QMap>

namespace tovrel::test {

// While one lives: the window's paint passes (update requests) and the widgets painted in them, by class.
class PaintPasses : public QObject
{
public:
    PaintPasses() { qApp->installEventFilter(this); }
    ~PaintPasses() override { qApp->removeEventFilter(this); }

    int passes = 0;
    QMap<QByteArray, int> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++passes;
        else if (event->type() == QEvent::Paint)
            ++paints[watched->metaObject()->className()];
        return false;
    }
};

} // namespace tovrel::test
