// The animated preview on the keyboard picture under a real X server: a wave over the keys and the side
// lights moves from shot to shot. A series of shots goes to TOVREL_SHOT_DIR when it is set.

#include "app/ddatamanager.h"
#include "lightconfig.h"
#include "pictureengine.h"
#include "testmain.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/keyboard/sidelightbuttoncustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthreadui.h"

#include <QDir>
#include <QtTest>
#include <atomic>
#include <memory>

namespace {
// Falls back to a scratch directory when the variable is unset or empty, and also when its path
// cannot be created, so the caller gets a directory either way.
QString shotDir()
{
    const QString wanted = qEnvironmentVariable("TOVREL_SHOT_DIR");
    if (!wanted.isEmpty() && QDir().mkpath(wanted))
        return wanted;
    return tovrel::test::makeScratchDir("shots");
}

} // namespace

class tst_lightpicture : public QObject
{
    Q_OBJECT

private slots:
    void animatedPreviewSeries_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<float>("zoom");
        QTest::addColumn<int>("fullColour");
        QTest::newRow("1366x768 full colour") << QSize(1366, 768) << 1.0f << 1;
        QTest::newRow("1920x1080 two colours") << QSize(1920, 1080) << 1.4f << 0;
    }

    // Builds the picture in a shown window, attaches a running engine to its keys and side lights,
    // then takes six shots. One key's colour is recorded with each shot and stands for the whole
    // animation.
    void animatedPreviewSeries()
    {
        QFETCH(QSize, window);
        QFETCH(float, zoom);
        QFETCH(int, fullColour);
        QWidget host;
        host.setObjectName("host");
        host.setStyleSheet("QWidget#host { background-color: rgb(46, 46, 46); }");
        auto *picture = new hidDeviceJoinFrame(&host);
        picture->setHidInfo(QStringLiteral("TK75HE"));
        picture->setZoom(zoom);
        host.resize(window);
        host.show();
        // The shots need a window that is really on screen; a timeout here ends the row before the
        // engine starts.
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        keySelectFrame *layer = picture->keyLayer();
        layer->setSideLightsVisible(true);
        picture->setColorView(true); // as the lighting page shows the keys
        std::array<std::array<keyboardButCustom *, 22>, 6> matrix{};
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 22; ++column)
                if ((matrix[row][column] = layer->keyAt(row, column)))
                    matrix[row][column]->setLightColorEnabled(true);

        // Declared after host, so it is destroyed first, before the widgets whose pointers it is
        // handed.
        lightDealMain engine;
        setUpPictureEngine(engine, matrix, layer->getSideLightList());
        engine.setKeyLightConfig(lightConfig(0, 2, fullColour));
        engine.setSideLightConfig(lightConfig(1, 2, fullColour));
        // Counted as the picture is refreshed.
        auto refreshes = std::make_shared<std::atomic<int>>(0);
        // The direct connection runs the lambda in whichever thread emits the signal, hence the
        // atomic counter. The lambda holds its own share of the counter, which therefore lives as
        // long as the connection.
        connect(&engine, &lightDealMain::previewRefreshed, &engine,
                [refreshes] { ++*refreshes; }, Qt::DirectConnection);
        engine.setPreviewEnabled(true);
        engine.setLightEngineRunning(true);

        keyboardButCustom *probe = layer->keyAt(3, 5);
        QVERIFY(probe);
        QList<QColor> seen;
        for (int shot = 0; shot < 6; ++shot) {
            // The target is relative to the current count: if 10 refreshes have passed, the shot
            // waits for 14. Consecutive shots are thus at least four refreshes apart.
            const int wanted = *refreshes + 4;
            QTRY_VERIFY_WITH_TIMEOUT(*refreshes >= wanted, 5000);
            // Delivers updates still queued for the widgets before the colour is read and the
            // window grabbed.
            QCoreApplication::processEvents();
            seen << probe->getLightColor();
            QVERIFY(host.grab().toImage().save(
                shotDir() + QStringLiteral("/preview-%1x%2-%3.png").arg(window.width()).arg(window.height()).arg(shot)));
        }
        engine.setLightEngineRunning(false);
        // The keys show the preview (alpha 180 in a wave) and it moves between shots.
        QCOMPARE(seen.first().alpha(), 180);
        // Each comparison adds 0 or 1. Six shots give five pairs, and three must differ, so the
        // wave may show the probe the same colour twice in a row without failing the test.
        int changes = 0;
        for (int i = 1; i < seen.size(); ++i)
            changes += seen[i] != seen[i - 1];
        QVERIFY2(changes >= 3, qPrintable(QStringLiteral("%1 changes").arg(changes)));
    }
};

TOVREL_TEST_MAIN(tst_lightpicture)
#include "tst_lightpicture.moc"
