// What one frame of the animated preview costs the window: the keys and side-light segments whose colour
// changed are painted, in one paint pass, and nothing else of the picture's keys; and what is painted
// shows the new colours.

#include "lightconfig.h"
#include "testmain.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/keyboard/sidelightbuttoncustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"

#include <QHash>
#include <QSet>
#include <QtTest>
#include <cstring>
#include <memory>

namespace {

// Counts the paint passes of one window (one update request each) and which widgets each pass painted,
// the window itself apart. At the start of a pass it can look at the picture as it is then.
class paintWatch : public QObject
{
public:
    explicit paintWatch(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~paintWatch() override { qApp->removeEventFilter(this); }

    std::function<void()> onPassStart;
    int passes = 0;
    int windowPaints = 0;
    QSet<QObject *> painted;
    QHash<QObject *, int> timesPainted;

    void reset()
    {
        passes = 0;
        windowPaints = 0;
        painted.clear();
        timesPainted.clear();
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
        else if (qobject_cast<keyboardButCustom *>(watched) || qobject_cast<sideLightButtonCustom *>(watched)) {
            painted.insert(watched);
            ++timesPainted[watched];
        }
        return false;
    }

private:
    QWidget *m_window;
};

struct picture
{
    QWidget host;
    hidDeviceJoinFrame *frame = nullptr;
    keySelectFrame *layer = nullptr;
    std::array<std::array<keyboardButCustom *, 22>, 6> keys{};

    picture()
    {
        host.setObjectName("host");
        host.setStyleSheet("QWidget#host { background-color: rgb(46, 46, 46); }");
        frame = new hidDeviceJoinFrame(&host);
        frame->setHidInfo(QStringLiteral("TK75HE"));
        host.resize(1366, 768);
        layer = frame->keyLayer();
        layer->setSideLightsVisible(true);
        frame->setColorView(true); // as the lighting page shows the keys
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 22; ++column)
                if ((keys[row][column] = layer->keyAt(row, column)))
                    keys[row][column]->setLightColorEnabled(true);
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

    QColor shownAtCentreOf(QWidget *widget)
    {
        const QPoint centre = widget->mapTo(&host, widget->rect().center());
        return host.grab().toImage().pixelColor(centre);
    }
};

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}

} // namespace

class tst_lightrepaint : public QObject
{
    Q_OBJECT

private slots:
    // A frame as the preview tick hands it over: new colours for a few keys and a segment in one go.
    void oneFramePaintsOnlyWhatChanged()
    {
        picture p;
        p.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.host));
        const QList<sideLightButtonCustom *> segments = p.shownSegments();
        QVERIFY(!segments.isEmpty());
        const QList<keyboardButCustom *> all = p.shownKeys();
        QVERIFY(all.size() > 40);

        paintWatch watch(&p.host);
        for (keyboardButCustom *key : all)
            key->setLightColor(QColor(20, 20, 20, 180));
        for (sideLightButtonCustom *segment : segments)
            segment->setLightColor(QColor(20, 20, 20, 250));
        QTRY_COMPARE_WITH_TIMEOUT(watch.painted.size(), all.size() + segments.size(), 10000);
        QCOMPARE(watch.passes, 1);

        watch.reset();
        const QList<keyboardButCustom *> changed = {all.at(3), all.at(17), all.at(40)};
        const QList<QColor> colours = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(40, 90, 255)};
        for (int i = 0; i < changed.size(); ++i)
            changed[i]->setLightColor(colours[i]);
        segments.first()->setLightColor(QColor(0, 255, 255, 250));
        QTRY_VERIFY_WITH_TIMEOUT(watch.painted.size() >= changed.size() + 1, 10000);
        QCoreApplication::processEvents();
        QCOMPARE(watch.passes, 1);
        QSet<QObject *> expected(changed.begin(), changed.end());
        expected.insert(segments.first());
        QCOMPARE(watch.painted, expected);
        for (QObject *widget : qAsConst(expected))
            QCOMPARE(watch.timesPainted.value(widget), 1);
        // The picture's photo layer covers what lies beneath it: the window is not painted again.
        QCOMPARE(watch.windowPaints, 0);

        // The picture shows the new colours (opaque here, so the photo does not show through).
        for (int i = 0; i < changed.size(); ++i) {
            const QColor shown = p.shownAtCentreOf(changed[i]);
            QVERIFY2(near(shown, colours[i]), qPrintable(QStringLiteral("key %1 shows %2").arg(i).arg(shown.name())));
        }
        const QColor glow = p.shownAtCentreOf(segments.first());
        QVERIFY2(glow.red() < 60 && glow.green() > 150 && glow.blue() > 150, qPrintable(glow.name()));
    }

    // The running effect: every paint pass paints exactly the keys whose colour changed since the pass
    // before, and there is no more than one pass per preview frame.
    void runningEffectRepaintsChangedKeysOnly()
    {
        picture p;
        p.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.host));

        hidStructInfoAll record{};
        std::strncpy(record.hidName, "TK75HE", sizeof record.hidName - 1);
        lightModeSupportInfo levels;
        levels.lightModes = {0, 1, 2};
        levels.speedSteps = 4;
        levels.brightnessSteps = 4;
        lightDealMain engine;
        engine.setDeviceInfo(record);
        engine.setLightLevels(levels, levels);
        engine.setKeyWidgets(p.keys);
        engine.setSideWidgets(p.layer->getSideLightList());
        // Wave in two colours for the keys: most keys change from frame to frame. The side lights stay
        // static, so their segments must not be painted again once they show their colour.
        engine.setKeyLightConfig(lightConfig(0, 2, 0));
        engine.setSideLightConfig(lightConfig(1, 0, 0));

        paintWatch watch(&p.host);
        QHash<QObject *, QColor> shownBefore;
        QSet<QObject *> changedSincePass;
        const QList<keyboardButCustom *> all = p.shownKeys();
        const QList<sideLightButtonCustom *> segments = p.shownSegments();
        int faults = 0;
        int checkedPasses = 0;
        bool passHasBaseline = false;
        auto closePass = [&] {
            // The pass that just ended painted exactly what had changed before it began.
            if (passHasBaseline) {
                ++checkedPasses;
                if (watch.painted != changedSincePass)
                    ++faults;
            }
            watch.painted.clear();
        };
        watch.onPassStart = [&] {
            closePass();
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
    }
};

TOVREL_TEST_MAIN(tst_lightrepaint)
#include "tst_lightrepaint.moc"
