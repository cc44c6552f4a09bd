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
    // taken once the screen shows what the window draws now (a window may still change after it is shown:
    // a list built anew, a message). A see-through window (rounded corners) shows what lies beneath where
    // it draws nothing: only what it draws opaquely is compared.
    const auto showsDrawn = [&] {
        const QImage drawn = shown->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect area(shown->mapToGlobal(QPoint(0, 0)), drawn.size());
        const QImage seen = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        if (seen.size() != drawn.size())
            return false;
        for (int y = 0; y < drawn.height(); ++y) {
            const auto *ours = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
            const auto *theirs = reinterpret_cast<const QRgb *>(seen.constScanLine(y));
            for (int x = 0; x < drawn.width(); ++x) {
                if (qAlpha(ours[x]) == 255 && ours[x] != theirs[x])
                    return false;
            }
        }
        return true;
    };
    waitUntil(showsDrawn, 5000);
    screen->grabWindow(0).save(QStringLiteral("%1/%2.png").arg(shots, name));
}

} // namespace tovrel::test
