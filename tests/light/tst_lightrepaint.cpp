// What one frame of the animated preview costs the window: the keys and side-light segments whose colour
// changed are painted by the key layer, in one paint event of one paint pass, and nothing else of the
// picture's keys; no key or segment gets a paint event of its own, nor any widget beneath or over the
// layer (the frames holding the picture, its photo, the drag overlay); and what is painted shows the new
// colours, the same picture the widgets would paint each for itself.

#include "lightconfig.h"
#include "pictureengine.h"
#include "testmain.h"
#include "ui/keyboard/dragshowarea.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyboardimageframeitem.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/keyboard/sidelightbuttoncustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"

#include <QHash>
#include <QPaintEvent>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Counts the paint passes of one window (one update request each), the window's own paints, the key
// layer's paint events and where they painted, any paint event a key or segment gets itself, and those of
// every other widget of the window. At the start of a pass it can look at the picture as it is then.
class paintWatch : public QObject
{
public:
    paintWatch(QWidget *window, keySelectFrame *layer)
        : m_window(window)
        , m_layer(layer)
    {
        qApp->installEventFilter(this);
    }
    ~paintWatch() override { qApp->removeEventFilter(this); }

    std::function<void()> onPassStart;
    int passes = 0;
    int windowPaints = 0;
    int layerPaints = 0;
    int widgetPaints = 0;
    int otherPaints = 0;
    QRegion layerPainted;

    void reset()
    {
        passes = 0;
        windowPaints = 0;
        layerPaints = 0;
        widgetPaints = 0;
        otherPaints = 0;
        layerPainted = QRegion();
    }

    // The keys and segments (of those given) that the layer painted over.
    template <typename T>
    QSet<QObject *> paintedOf(const QList<T *> &widgets) const
    {
        QSet<QObject *> painted;
        for (T *widget : widgets)
            if (layerPainted.intersects(widget->geometry()))
                painted.insert(widget);
        return painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::UpdateRequest) {
            ++passes;
            if (onPassStart)
                onPassStart();
        }
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == m_window)
            ++windowPaints;
        else if (watched == m_layer) {
            ++layerPaints;
            layerPainted += static_cast<QPaintEvent *>(event)->region();
        } else if (qobject_cast<keyboardButCustom *>(watched) ||
                   qobject_cast<sideLightButtonCustom *>(watched))
            ++widgetPaints;
        else if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_window)
            ++otherPaints;
        return false;
    }

private:
    QWidget *m_window;
    keySelectFrame *m_layer;
};

struct picture
{
    QWidget host;
    hidDeviceJoinFrame *frame = nullptr;
    keySelectFrame *layer = nullptr;
    dragShowArea *overlay = nullptr;
    std::array<std::array<keyboardButCustom *, 22>, 6> keys{};

    explicit picture(const QString &model = QStringLiteral("TK75HE"))
    {
        host.setObjectName("host");
        host.setStyleSheet("QWidget#host { background-color: rgb(46, 46, 46); }");
        frame = new hidDeviceJoinFrame(&host);
        frame->setHidInfo(model);
        // The lighting page's drag overlay lies over the whole picture.
        overlay = new dragShowArea(&host);
        host.resize(1366, 768);
        layer = frame->keyLayer();
        layer->setSideLightsVisible(true);
        frame->setColorView(true); // as the lighting page shows the keys
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 22; ++column)
                if ((keys[row][column] = layer->keyAt(row, column)))
                    keys[row][column]->setLightColorEnabled(true);
    }

    // Shown, and the photo layer's picture of what lies beneath at hand, as the window settles.
    bool shown()
    {
        host.show();
        overlay->setGeometry(frame->geometry());
        overlay->raise();
        return QTest::qWaitForWindowExposed(&host)
               && QTest::qWaitFor([this] { return frame->photoLayer()->hasBackdrop(); }, 10000);
    }

    // Keys and segments on screen: the picture may be cut by the window's edge.
    template<typename T>
    static QList<T *> onScreen(const QList<T *> &widgets)
    {
        QList<T *> shown;
        for (T *widget : widgets)
            if (widget->isVisible() && !widget->visibleRegion().isEmpty())
                shown << widget;
        return shown;
    }
    QList<keyboardButCustom *> shownKeys() const { return onScreen(layer->getKeyList()); }
    QList<sideLightButtonCustom *> shownSegments() const { return onScreen(layer->getSideLightList()); }

    // The whole window painted afresh.
    QImage rendered() { return host.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // What the window shows now, as its paint passes left it.
    QImage onScreenNow()
    {
        return host.windowHandle()
            ->screen()
            ->grabWindow(host.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QColor shownAtCentreOf(QWidget *widget)
    {
        return rendered().pixelColor(widget->mapTo(&host, widget->rect().center()));
    }

    int keysPaintedByLayer() const
    {
        int n = 0;
        for (keyboardButCustom *key : layer->getKeyList())
            n += key->isPaintedByLayer();
        return n;
    }

    // The layer hands the painting of every key and segment back to the widgets (or takes it again).
    void paintByLayer(bool on)
    {
        for (keyboardButCustom *key : layer->getKeyList())
            key->setLayerPaintsLitFace(on);
        for (sideLightButtonCustom *segment : layer->getSideLightList())
            segment->setPaintedByLayer(on);
    }
};

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}

// Pixels that differ between two pictures of the same size (any difference counts).
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differing += lineA[x] != lineB[x];
    }
    return differing;
}

using pictureSetup = std::function<void(picture &)>;

// A frame of a many-coloured effect over all keys and side lights, shifted by phase.
void wave(picture &p, int phase)
{
    int i = phase;
    for (keyboardButCustom *key : p.layer->getKeyList())
        key->setLightColor(QColor::fromHsv((i++ * 17) % 360, 255, 255, 180));
    for (sideLightButtonCustom *segment : p.layer->getSideLightList())
        segment->setLightColor(QColor::fromHsv((i++ * 29) % 360, 255, 255, 250));
}

// The screen shows the picture painted afresh, within a bound.
bool settled(picture &p)
{
    return QTest::qWaitFor([&p] { return differingPixels(p.onScreenNow(), p.rendered()) == 0; }, 10000);
}

// Frames of an effect whose alpha changes from frame to frame and from key to key (none, some, full),
// each on screen before the next: a face's alpha and colour change on the painted picture from one pass
// to the next, and each pass shows what the widgets would paint.
void fadingFrames(picture &p)
{
    for (int frame = 0; frame < 4; ++frame) {
        int i = frame;
        for (keyboardButCustom *key : p.layer->getKeyList()) {
            key->setLightColor(QColor::fromHsv((i * 23) % 360, 255, 255, (frame * 70 + i * 37) % 256));
            ++i;
        }
        for (sideLightButtonCustom *segment : p.layer->getSideLightList()) {
            segment->setLightColor(QColor::fromHsv((i * 29) % 360, 255, 255, (frame * 90 + i * 53) % 256));
            ++i;
        }
        QVERIFY2(settled(p), qPrintable(QStringLiteral("frame %1").arg(frame)));
    }
}

// A key moved half over the next one, which lies over it: each changes colour alone, the one beneath
// and then the one over it, and at last the one beneath is hovered.
void overlappingKeys(picture &p)
{
    keyboardButCustom *beneath = p.layer->keyAt(3, 5);
    keyboardButCustom *over = p.layer->keyAt(3, 6);
    beneath->move(beneath->pos() + QPoint(beneath->width() / 2, 3));
    QVERIFY(settled(p));
    beneath->setLightColor(QColor(250, 250, 20, 180));
    QVERIFY(settled(p));
    over->setLightColor(QColor(20, 40, 250, 120));
    QVERIFY(settled(p));
    beneath->setHovered(true);
}

} // namespace

Q_DECLARE_METATYPE(pictureSetup)

class tst_lightrepaint : public QObject
{
    Q_OBJECT

private slots:
    // A frame as the preview tick hands it over: new colours for a few keys and a segment in one go.
    void oneFramePaintsOnlyWhatChanged()
    {
        picture p;
        QVERIFY(p.shown());
        const QList<sideLightButtonCustom *> segments = p.shownSegments();
        QVERIFY(!segments.isEmpty());
        const QList<keyboardButCustom *> all = p.shownKeys();
        QVERIFY(all.size() > 40);

        paintWatch watch(&p.host, p.layer);
        for (keyboardButCustom *key : all)
            key->setLightColor(QColor(20, 20, 20, 180));
        for (sideLightButtonCustom *segment : segments)
            segment->setLightColor(QColor(20, 20, 20, 250));
        QTRY_COMPARE_WITH_TIMEOUT(watch.paintedOf(all).size(), all.size(), 10000);
        QCOMPARE(watch.paintedOf(segments).size(), segments.size());
        QCOMPARE(watch.passes, 1);

        watch.reset();
        const QList<keyboardButCustom *> changed = {all.at(3), all.at(17), all.at(40)};
        const QList<QColor> colours = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(40, 90, 255)};
        for (int i = 0; i < changed.size(); ++i)
            changed[i]->setLightColor(colours[i]);
        segments.first()->setLightColor(QColor(0, 255, 255, 250));
        QTRY_VERIFY_WITH_TIMEOUT(watch.layerPaints > 0, 10000);
        QCoreApplication::processEvents();
        QCOMPARE(watch.passes, 1);
        // One paint event on the layer for all of them, none for the widgets.
        QCOMPARE(watch.layerPaints, 1);
        QCOMPARE(watch.widgetPaints, 0);
        QCOMPARE(watch.paintedOf(all), QSet<QObject *>(changed.begin(), changed.end()));
        QCOMPARE(watch.paintedOf(segments), QSet<QObject *>({segments.first()}));
        // The key layer covers what lies beneath it, glows included: neither the window, the frames
        // holding the picture, its photo nor the overlay over it is painted again.
        QCOMPARE(watch.windowPaints, 0);
        QCOMPARE(watch.otherPaints, 0);

        // The screen shows the new colours (opaque here, so the photo does not show through).
        const QImage screen = p.onScreenNow();
        for (int i = 0; i < changed.size(); ++i) {
            const QColor shown = screen.pixelColor(changed[i]->mapTo(&p.host, changed[i]->rect().center()));
            QVERIFY2(near(shown, colours[i]), qPrintable(QStringLiteral("key %1 shows %2").arg(i).arg(shown.name())));
        }
        const QColor glow =
            screen.pixelColor(segments.first()->mapTo(&p.host, segments.first()->rect().center()));
        QVERIFY2(glow.red() < 60 && glow.green() > 150 && glow.blue() > 150, qPrintable(glow.name()));
        QCOMPARE(differingPixels(screen, p.rendered()), 0);
    }

    // A colour set while a paint pass already waits in the queue (here: one asked for another key) is shown
    // by that pass. The event loop delivers the waiting pass before anything the colour change posts; were
    // the key left to a pass of its own, every frame of a busy window would show the previous one's colours.
    void colourSetWhilePassWaitsIsShownByIt()
    {
        picture p;
        QVERIFY(p.shown());
        QVERIFY(settled(p));
        const QList<keyboardButCustom *> all = p.shownKeys();
        keyboardButCustom *asked = all.at(2);
        keyboardButCustom *changed = all.at(20);

        paintWatch watch(&p.host, p.layer);
        p.layer->update(asked->geometry());
        QMetaObject::invokeMethod(
            changed, [changed] { changed->setLightColor(QColor(250, 0, 0)); }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(watch.layerPainted.intersects(changed->geometry()), 10000);
        QCoreApplication::processEvents();
        QCOMPARE(watch.passes, 1);
        QCOMPARE(watch.paintedOf(all), QSet<QObject *>({asked, changed}));
        QVERIFY(near(p.onScreenNow().pixelColor(changed->mapTo(&p.host, changed->rect().center())), Qt::red));
    }

    // The running effect: every paint pass paints, in one paint event of the layer, exactly the keys
    // whose colour changed since the pass before; no key widget paints itself.
    void runningEffectRepaintsChangedKeysOnly()
    {
        picture p;
        QVERIFY(p.shown());

        lightDealMain engine;
        setUpPictureEngine(engine, p.keys, p.layer->getSideLightList());
        // Wave in two colours for the keys: most keys change from frame to frame. The side lights stay
        // static, so their segments must not be painted again once they show their colour.
        engine.setKeyLightConfig(lightConfig(0, 2, 0));
        engine.setSideLightConfig(lightConfig(1, 0, 0));

        paintWatch watch(&p.host, p.layer);
        QHash<QObject *, QColor> shownBefore;
        QSet<QObject *> changedSincePass;
        const QList<keyboardButCustom *> all = p.shownKeys();
        const QList<sideLightButtonCustom *> segments = p.shownSegments();
        int faults = 0;
        int checkedPasses = 0;
        bool passHasBaseline = false;
        // Picture refreshes since the last pass began, and before the pass now open.
        int refreshesCounting = 0;
        int refreshesBeforePass = 0;
        connect(&engine, &lightDealMain::previewRefreshed, this, [&] { ++refreshesCounting; });
        auto closePass = [&] {
            // The pass that just ended painted exactly what had changed before it began, in one event. On a
            // busy machine two refreshes can come before one pass, and a key may change and change back
            // between them: it is painted without a net change, so only the keys that changed must be.
            if (passHasBaseline) {
                ++checkedPasses;
                const QSet<QObject *> painted = watch.paintedOf(all) + watch.paintedOf(segments);
                const bool exact = refreshesBeforePass <= 1;
                if ((exact ? painted != changedSincePass : !painted.contains(changedSincePass)) ||
                    watch.layerPaints > 1) {
                    ++faults;
                    qWarning("pass %d: %d refreshes before it, %d changed, %d painted (%d not changed, %d changed "
                             "but not painted), %d layer paints, %d rects",
                             watch.passes, refreshesBeforePass, int(changedSincePass.size()), int(painted.size()),
                             int((painted - changedSincePass).size()), int((changedSincePass - painted).size()),
                             watch.layerPaints, watch.layerPainted.rectCount());
                }
            }
            watch.layerPainted = QRegion();
            watch.layerPaints = 0;
        };
        watch.onPassStart = [&] {
            closePass();
            refreshesBeforePass = refreshesCounting;
            refreshesCounting = 0;
            passHasBaseline = !shownBefore.isEmpty();
            changedSincePass.clear();
            for (keyboardButCustom *key : all) {
                if (shownBefore.contains(key) && shownBefore.value(key) != key->getLightColor())
                    changedSincePass.insert(key);
                shownBefore[key] = key->getLightColor();
            }
            for (sideLightButtonCustom *segment : segments) {
                if (shownBefore.contains(segment) && shownBefore.value(segment) != segment->getLightColor())
                    changedSincePass.insert(segment);
                shownBefore[segment] = segment->getLightColor();
            }
        };
        engine.setPreviewEnabled(true);
        engine.setLightEngineRunning(true);
        QTRY_VERIFY_WITH_TIMEOUT(checkedPasses >= 12, 20000);
        engine.setLightEngineRunning(false);
        QCOMPARE(faults, 0);
        QCOMPARE(watch.widgetPaints, 0);
        QCOMPARE(watch.windowPaints, 0);
        QCOMPARE(watch.otherPaints, 0);
    }

    // The layer paints the very picture the key and segment widgets would paint each for itself, and
    // after a change the screen shows that picture: colours (of any alpha, changing from frame to
    // frame), hover, drag selection, keys that cannot be chosen, keys lying over others or past the
    // layer's edge, side lights hidden, shown and moved, the picture zoomed.
    void layerShowsWhatTheWidgetsWould_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<pictureSetup>("change");
        QTest::newRow("animated colours, side lights")
            << "TK75HE" << pictureSetup([](picture &p) { wave(p, 7); });
        QTest::newRow("static colour") << "TK75HE" << pictureSetup([](picture &p) {
            for (keyboardButCustom *key : p.layer->getKeyList())
                key->setLightColor(QColor(200, 40, 10));
        });
        QTest::newRow("hovered and drag-selected keys") << "TK75HE" << pictureSetup([](picture &p) {
            p.layer->getKeyList().at(5)->setHovered(true);
            p.layer->getKeyList().at(30)->setDragSelected(true);
            p.layer->getKeyList().at(31)->setLightColor(Qt::black);
            p.layer->getKeyList().at(31)->setHovered(true);
        });
        QTest::newRow("light theme accent, keys not selectable") << "TK75HE" << pictureSetup([](picture &p) {
            for (keyboardButCustom *key : p.layer->getKeyList())
                key->setThemeColors(QColor(220, 40, 45), QColor(0, 90, 200));
            p.layer->getKeyList().at(7)->setHovered(true);
            p.layer->getKeyList().at(9)->setSelectable(false);
            p.layer->getKeyList().at(9)->setHovered(true);
        });
        QTest::newRow("side lights hidden")
            << "TK75HE" << pictureSetup([](picture &p) { p.layer->setSideLightsVisible(false); });
        QTest::newRow("side light moved") << "TK75HE" << pictureSetup([](picture &p) {
            sideLightButtonCustom *segment = p.shownSegments().first();
            segment->move(segment->pos() + QPoint(40, 30));
        });
        QTest::newRow("key reaching past the layer's edge") << "TK75HE" << pictureSetup([](picture &p) {
            keyboardButCustom *key = p.layer->getKeyList().at(2);
            key->move(p.layer->width() - key->width() / 2, p.layer->height() - key->height() / 3);
        });
        QTest::newRow("colours and alphas changing frame by frame") << "TK75HE" << pictureSetup(fadingFrames);
        QTest::newRow("keys lying over each other") << "TK75HE" << pictureSetup(overlappingKeys);
        QTest::newRow("side light between two keys") << "TK75HE" << pictureSetup([](picture &p) {
            const QRect left = p.layer->keyAt(3, 5)->geometry();
            const QRect right = p.layer->keyAt(3, 6)->geometry();
            sideLightButtonCustom *segment = p.shownSegments().first();
            segment->setSegmentSize(right.left() - left.right() - 1, left.height() / 2);
            segment->move(left.right() + 1, left.top() + 4);
            wave(p, 5);
        });
        QTest::newRow("key hidden") << "TK75HE"
                                    << pictureSetup([](picture &p) { p.layer->getKeyList().at(12)->hide(); });
        QTest::newRow("zoomed") << "TK75HE" << pictureSetup([](picture &p) { p.frame->setZoom(1.3f); });
        QTest::newRow("picture moved in the window") << "TK75HE" << pictureSetup([](picture &p) {
            p.frame->move(p.frame->pos() + QPoint(7, 5));
            p.overlay->setGeometry(p.frame->geometry());
        });
        QTest::newRow("round keycaps")
            << "TK68HE" << pictureSetup([](picture &p) { p.layer->getKeyList().at(5)->setHovered(true); });
        QTest::newRow("L-shaped Enter") << "TK98BT" << pictureSetup([](picture &p) {
            for (keyboardButCustom *key : p.layer->getKeyList())
                if (key->getKeyCode() == 40)
                    key->setHovered(true);
        });
    }
    void layerShowsWhatTheWidgetsWould()
    {
        QFETCH(QString, model);
        QFETCH(pictureSetup, change);
        picture p(model);
        QVERIFY(p.shown());
        wave(p, 0);
        QVERIFY(p.keysPaintedByLayer() > 40);
        // The screen settles on the picture painted afresh, and again after the change: each change
        // reached it.
        QTRY_COMPARE_WITH_TIMEOUT(differingPixels(p.onScreenNow(), p.rendered()), 0, 10000);
        change(p);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(differingPixels(p.onScreenNow(), p.rendered()), 0, 10000);
        const QImage byLayer = p.rendered();

        p.paintByLayer(false);
        QCOMPARE(p.keysPaintedByLayer(), 0);
        const QImage byWidgets = p.rendered();
        QCOMPARE(differingPixels(byLayer, byWidgets), 0);
        QTRY_COMPARE_WITH_TIMEOUT(differingPixels(p.onScreenNow(), byWidgets), 0, 10000);
    }

    // The picture beneath the keys is taken again when the window's look changes: its margin shows the
    // new background, on screen and painted afresh.
    void newBackgroundShowsBeneathTheKeys()
    {
        picture p;
        QVERIFY(p.shown());
        p.layer->setSideLightsVisible(false);
        const QPoint margin = p.layer->mapTo(&p.host, QPoint(2, 2));
        QTRY_COMPARE_WITH_TIMEOUT(p.onScreenNow().pixelColor(margin), QColor(46, 46, 46), 10000);
        p.host.setStyleSheet("QWidget#host { background-color: rgb(90, 30, 30); }");
        QTRY_COMPARE_WITH_TIMEOUT(p.onScreenNow().pixelColor(margin), QColor(90, 30, 30), 10000);
        QCOMPARE(p.rendered().pixelColor(margin), QColor(90, 30, 30));
        QTRY_COMPARE_WITH_TIMEOUT(differingPixels(p.onScreenNow(), p.rendered()), 0, 10000);
    }

    // The overlay's band shows while it is dragged over the animated picture and is gone once let go.
    void bandShowsOnlyWhileDragged()
    {
        picture p;
        QVERIFY(p.shown());
        wave(p, 3);
        QTRY_COMPARE_WITH_TIMEOUT(differingPixels(p.onScreenNow(), p.rendered()), 0, 10000);
        const QImage before = p.onScreenNow();
        p.overlay->setDragEnabled(true);
        const QRect band(QPoint(60, 60), QPoint(300, 160));
        QTest::mousePress(p.overlay, Qt::LeftButton, Qt::NoModifier, band.topLeft());
        QMouseEvent move(QEvent::MouseMove, band.bottomRight(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p.overlay, &move);
        const QPoint inside = p.overlay->mapTo(&p.host, band.center());
        QTRY_VERIFY_WITH_TIMEOUT(p.onScreenNow().pixel(inside) != before.pixel(inside), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(differingPixels(p.onScreenNow(), p.rendered()), 0, 10000);
        QTest::mouseRelease(p.overlay, Qt::LeftButton, Qt::NoModifier, band.bottomRight());
        QTRY_COMPARE_WITH_TIMEOUT(differingPixels(p.onScreenNow(), before), 0, 10000);
    }

    // Outside colour view (selection, calibration) the keys paint themselves again.
    void keysPaintThemselvesOutsideColourView()
    {
        picture p;
        QVERIFY(p.shown());
        keyboardButCustom *key = p.layer->getKeyList().at(10);
        QVERIFY(key->isPaintedByLayer());
        p.frame->setColorView(false);
        QVERIFY(!key->isPaintedByLayer());
        QVERIFY(key->updatesEnabled());
        paintWatch watch(&p.host, p.layer);
        key->setSelected(true, true);
        QTRY_VERIFY_WITH_TIMEOUT(watch.widgetPaints > 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(differingPixels(p.onScreenNow(), p.rendered()), 0, 10000);

        p.frame->setColorView(true);
        key->setCalibrationView(true);
        QVERIFY(!key->isPaintedByLayer());
        key->setCalibrationView(false);
        QVERIFY(key->isPaintedByLayer());
    }
};

TOVREL_TEST_MAIN(tst_lightrepaint)
#include "tst_lightrepaint.moc"
