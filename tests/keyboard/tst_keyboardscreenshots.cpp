#include "testmain.h"
#include "ui/keyboard/dragshowarea.h"
#include "ui/keyboard/dsoftkeyboardpage.h"
#include "ui/keyboard/dvirtualkeyboardtool.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/keyboard/sidelightbuttoncustom.h"
#include "ui/keyboard/softkeyboardbutcustom.h"

#include <QDir>
#include <QImage>
#include <QStackedLayout>
#include <memory>

namespace {

// Where the screenshots go: TOVREL_SHOT_DIR when set (to look at them), else this test's own folder.
QString shotDir()
{
    const QString wanted = qEnvironmentVariable("TOVREL_SHOT_DIR");
    if (!wanted.isEmpty() && QDir().mkpath(wanted))
        return wanted;
    return tovrel::test::makeScratchDir("shots");
}

int distance(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

} // namespace

// The keyboard picture of every shipped model on a real X server, hosted the way the device page hosts
// it (picture and overlay stacked in one container), at zoom 1.0 and 1.4.
class TestKeyboardScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void picture_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<float>("zoom");
        for (const char *model : {"TK104", "TK75HE", "TK68HE", "TK98BT", "TK87RGB", "TK61GP"}) {
            QTest::newRow(qPrintable(QString("%1 at 1.0").arg(model))) << QString(model) << 1.0f;
            QTest::newRow(qPrintable(QString("%1 at 1.4").arg(model))) << QString(model) << 1.4f;
        }
    }
    void picture()
    {
        QFETCH(QString, model);
        QFETCH(float, zoom);
        QWidget container;
        container.setObjectName("host");
        container.setStyleSheet("QWidget#host { background-color: rgb(46, 46, 46); }");
        auto *stack = new QStackedLayout(&container);
        stack->setStackingMode(QStackedLayout::StackAll);
        auto *picture = new hidDeviceJoinFrame;
        auto *overlay = new dragShowArea;
        stack->addWidget(picture);
        stack->addWidget(overlay);
        overlay->lower();
        picture->raise();
        picture->setHidInfo(model);
        picture->setZoom(zoom);
        container.resize(1104 * 1.4, 477);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));

        keySelectFrame *layer = picture->keyLayer();
        layer->setSideLightsVisible(true);
        const QList<sideLightButtonCustom *> segments = layer->getSideLightList();
        for (int i = 0; i < segments.size(); ++i)
            segments.at(i)->setLightColor(QColor::fromHsv(i * 360 / qMax(1, segments.size()), 255, 255));
        layer->getDecKeyMap().value(4)->setSelected(true, true); // A, to see the selection face

        // The photo shows through a plain key: the space bar's centre has the photo's colour at that spot.
        keyboardButCustom *q = layer->getDecKeyMap().value(44);
        QTRY_VERIFY_WITH_TIMEOUT(container.isVisible(), 2000);
        QCoreApplication::processEvents();
        const QImage shot = container.grab().toImage();
        QVERIFY(shot.save(shotDir() + QString("/picture-%1-%2.png").arg(model).arg(double(zoom), 0, 'f', 1)));

        const QPoint centre = q->mapTo(&container, q->rect().center());
        const QImage photo(tovrel::test::binDir() + "/images/hidImages/Keyboard_" + model + ".png");
        QVERIFY(!photo.isNull());
        const QPoint inPhoto((q->geometry().center().x() - 10) / zoom,
                             (q->geometry().center().y() - 10) / zoom);
        const QColor expected = photo.pixelColor(inPhoto);
        const QColor seen = shot.pixelColor(centre);
        QVERIFY2(distance(seen, expected) < 60, qPrintable(seen.name() + " vs " + expected.name()));
        // The selected key shows its face over the photo.
        keyboardButCustom *a = layer->getDecKeyMap().value(4);
        const QColor selectedEdge = shot.pixelColor(a->mapTo(&container, QPoint(0, a->height() / 2)));
        QVERIFY2(selectedEdge.red() > 200 && selectedEdge.blue() < 80, qPrintable(selectedEdge.name()));
    }

    void virtualKeyboard()
    {
        DVirtualKeyboardTool panel(1);
        panel.setObjectName("panel");
        panel.setStyleSheet("QWidget#panel { background-color: rgb(40, 40, 40); }");
        panel.applyThemeStyle();
        panel.setKeySelectEnabled(true);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Ctrl held, to see the held look.
        QTest::mouseClick(panel.keyboardPage()->keyButton(224), Qt::LeftButton);
        QCoreApplication::processEvents();
        const QImage shot = panel.grab().toImage();
        QVERIFY(shot.save(shotDir() + "/virtual-keyboard.png"));
        QCOMPARE(shot.size(), panel.size());
    }
};

TOVREL_TEST_MAIN(TestKeyboardScreenshots)
#include "tst_keyboardscreenshots.moc"
