#pragma once

#include "wait.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>

namespace tovrel::test {

// Set TOVREL_SHOT_DIR (and run on an X server) to keep a picture of the whole screen, as the program drew
// it, once `shown` is on it: <TOVREL_SHOT_DIR>/<name>.png. Does nothing otherwise.
inline void saveScreen(const QString &name, QWidget *shown)
{
    const QString shots = qEnvironmentVariable("TOVREL_SHOT_DIR");
    if (shots.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (!QTest::qWaitForWindowExposed(shown))
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    // A window just mapped shows what lay there until the X server has its first drawing: the picture is
    // taken once the screen shows what the window drew (or, for a see-through one, after a bound).
    const QRect area(shown->mapToGlobal(QPoint(0, 0)), shown->size());
    const QImage drawn = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    waitUntil(
        [&] {
            return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32) == drawn;
        },
        5000);
    screen->grabWindow(0).save(QStringLiteral("%1/%2.png").arg(shots, name));
}

} // namespace tovrel::test
