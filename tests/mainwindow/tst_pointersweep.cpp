#include "../input/xtestinjector.h"
#include "../look/lookroad.h"
#include "app/ddatamanager.h"
#include "callcount/callcount.h"
#include "eventsseen.h"
#include "hoverroad.h"
#include "pointerpaths.h"
#include "popupsshown.h"
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/dcustomeventtipexplain.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <memory>

using looktest::LookRoad;
using tovrel::test::CallCount;
using tovrel::test::PointerPath;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failures only.
constexpr int kListedMs = 30000;
constexpr int kArriveMs = 5000;
// A hand crossing the keyboard picture in about a second, as a 125 Hz mouse reports it.
constexpr int kStep = 6;
// How long the window stays untouched before the sweeps begin.
constexpr int kRestMs = 500;

// Whether the program has taken the pointer's arrival at a point: the widget there is the innermost one that
// knows it is under the pointer. (A widget knows it also while the pointer is on one of its children: the
// widget beside a button is the button's parent, and it is under the pointer before the pointer leaves the
// button.)
bool arrived(const QPoint &global)
{
    QWidget *there = QApplication::widgetAt(global);
    if (!there || !there->underMouse())
        return false;
    const QList<QWidget *> inside = there->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return std::none_of(inside.begin(), inside.end(),
                        [](const QWidget *child) { return !child->isWindow() && child->underMouse(); });
}

QString named(const QObject *object)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(object->metaObject()->className()), object->objectName());
}

// What the program's widgets go through, seen by an application-wide filter: widgets made (added to a
// parent, or polished for their first showing), restyled, shown, moved or resized. The pop-ups (the key tip,
// an explanation) are shown and moved with the pointer on purpose: only what is made in them counts.
class WidgetChanges : public QObject
{
public:
    WidgetChanges() { qApp->installEventFilter(this); }
    ~WidgetChanges() override { qApp->removeEventFilter(this); }

    QStringList made;
    QStringList restyled;
    QStringList shown;
    QStringList moved;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (static_cast<QChildEvent *>(event)->child()->isWidgetType())
                made << named(static_cast<QChildEvent *>(event)->child());
            return false;
        case QEvent::Polish:
            made << named(watched);
            return false;
        default:
            break;
        }
        if (qobject_cast<ArrowWidget *>(static_cast<QWidget *>(watched)->window()))
            return false;
        switch (event->type()) {
        case QEvent::StyleChange:
            restyled << named(watched);
            break;
        case QEvent::Show:
            shown << named(watched);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            moved << named(watched);
            break;
        default:
            break;
        }
        return false;
    }
};

QStringList tipLines(const DCustomEventTipExplain *tip)
{
    QStringList lines;
    for (const QLabel *label : tip->findChildren<QLabel *>())
        lines << label->text();
    return lines;
}
} // namespace

// The pointer moving over the window as a user moves it, on a desktop (openbox): over the keyboard picture
// and every column of buttons of the pages a move makes no widget, restyles, shows or moves none, opens no
// connection to the X server and reads or looks up no file; the key tip follows the pointer from key to
// key, kept and moved, and says what each key does, also after the key's function changed.
class TestPointerSweep : public QObject
{
    Q_OBJECT
private:
    VirtualKeyboardProcess m_keyboard;
    std::unique_ptr<DMainWidget> m_window;
    std::unique_ptr<LookRoad> m_road;
    XTestInjector m_pointer;
    std::unique_ptr<hovertest::HoverRoad> m_hover;

    DDevicePage *page() const { return m_window->devicePage(); }
    keySelectFrame *layer() const { return page()->findChild<keySelectFrame *>(); }

    // Moves through the points as a hand does, each move sent once the program took the one before.
    void sweep(const QVector<QPoint> &points)
    {
        for (const QPoint &point : points) {
            m_pointer.pointerTo(point.x(), point.y());
            QVERIFY2(tovrel::test::waitUntil([&] { return arrived(point); }, kArriveMs),
                     qPrintable(QStringLiteral("the pointer's arrival at %1,%2").arg(point.x()).arg(point.y())));
        }
    }

    // Whether the window came to rest before a counted sweep: a while with no widget made, restyled, shown or
    // moved and no file looked up. The program finishes its own work a moment after a keyboard opened or a page
    // showed (the pages set their scroll bars' style sheets once the theme is in; the lighting page sends the
    // keyboard its effect, the virtual keyboard saves it beside its socket, and the watch of that folder looks
    // at the socket again); under load that moment falls into the sweep.
    bool atRest()
    {
        const QDeadlineTimer bound(tovrel::test::scaledMs(kListedMs));
        while (!bound.hasExpired()) {
            WidgetChanges changes;
            CallCount calls;
            const bool quiet = tovrel::test::holdsFor(
                [&] {
                    return changes.made.isEmpty() && changes.restyled.isEmpty() && changes.shown.isEmpty() &&
                           changes.moved.isEmpty();
                },
                kRestMs);
            if (quiet && calls.files().isEmpty())
                return true;
        }
        return false;
    }

    PointerPath path(const QString &name)
    {
        for (const PointerPath &path : tovrel::test::devicePagePaths(page())) {
            if (path.name.startsWith(name))
                return path;
        }
        return {};
    }

    void storeFunction(int keyCode, const char *type, const char *value)
    {
        char profilePath[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getXmlProfilePath(profilePath);
        const QByteArray profile = QByteArray::number(DDataManager::instance()->getProfileIndex());
        const QByteArray code = QByteArray::number(keyCode);
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(profilePath, profile.constData(), code.constData(), "W", type,
                                                          "1", "1", value));
    }

    // Rests the pointer on the key and waits until the tip speaks of it; the tip's lines.
    QStringList tipOver(keyboardButCustom *key)
    {
        const QPoint centre = tovrel::test::globalCentre(key);
        m_pointer.pointerTo(centre.x(), centre.y());
        const QString caption = key->getKeyChar().remove(QLatin1Char('"'));
        const bool shown = tovrel::test::waitUntil(
            [&] {
                return layer()->keyTip() && layer()->keyTip()->isVisible() &&
                       tipLines(layer()->keyTipContent()).value(0) == caption;
            },
            kArriveMs);
        if (!shown)
            qWarning("no tip for %s: %s", qPrintable(caption),
                     layer()->keyTipContent() ? qPrintable(tipLines(layer()->keyTipContent()).join('|')) : "none");
        return shown ? tipLines(layer()->keyTipContent()) : QStringList();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pointer.isOpen());
        QVERIFY2(CallCount::isInPlace(), "the system calls are not counted");
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY2(m_keyboard.start(QStringLiteral("TK75HE"), QString(), folder), qPrintable(m_keyboard.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(page()->currentHidPath(), m_keyboard.devicePath(), kListedMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page()->isOpeningKeyboard() && !page()->isUpdatingHidDeviceList(), kListedMs);
        m_road = std::make_unique<LookRoad>(m_window.get());
        m_road->showOnScreen(QSize(1366, 768));
        m_hover = std::make_unique<hovertest::HoverRoad>(m_window.get(), m_road.get(), &m_pointer);
    }

    void cleanupTestCase()
    {
        m_hover.reset();
        m_road.reset();
        m_window.reset();
        QVERIFY(m_keyboard.stop());
    }

    void aSweepCostsNoWidgetConnectionOrFile_data()
    {
        QTest::addColumn<QByteArray>("tab");
        QTest::addColumn<QString>("path");
        QTest::newRow("Key Custom, picture") << QByteArray("toolButton_CustomKey") << "picture, key row 2";
        QTest::newRow("Key Custom, function buttons") << QByteArray("toolButton_CustomKey") << "buttons, column 1";
        QTest::newRow("Key Custom, second column") << QByteArray("toolButton_CustomKey") << "buttons, column 2";
        QTest::newRow("Key Custom, tabs") << QByteArray("toolButton_CustomKey") << "tab column";
        QTest::newRow("Trigger Setting, picture") << QByteArray("toolButton_TriggerSetting") << "picture, key row 3";
        QTest::newRow("Trigger Setting, function buttons") << QByteArray("toolButton_TriggerSetting")
                                                           << "buttons, column 1";
        QTest::newRow("Light Setting, effect buttons") << QByteArray("toolButton_LightConfig") << "buttons, column 1";
        QTest::newRow("Light Setting, more effects") << QByteArray("toolButton_LightConfig") << "buttons, column 2";
        QTest::newRow("Performance, picture") << QByteArray("toolButton_Performance") << "picture, key row 3";
    }

    void aSweepCostsNoWidgetConnectionOrFile()
    {
        QFETCH(QByteArray, tab);
        QFETCH(QString, path);
        QVERIFY(m_hover->showTab(tab.constData()));
        const PointerPath way = this->path(path);
        QVERIFY2(way.corners.size() == 2 && way.crossed.size() > 2, qPrintable(path));
        QVector<QPoint> there = tovrel::test::pointsAlong(way.corners, kStep);
        QVector<QPoint> back = there;
        std::reverse(back.begin(), back.end());
        // The first crossing may make what is kept (the tip, what it says of each key).
        sweep(there);
        QVERIFY2(atRest(), "the window never came to rest");
        WidgetChanges changes;
        CallCount calls;
        sweep(back);
        sweep(there);
        QCOMPARE(calls.xConnections(), 0);
        QVERIFY2(changes.made.isEmpty(), qPrintable(changes.made.join(QStringLiteral(", "))));
        QVERIFY2(changes.restyled.isEmpty(), qPrintable(changes.restyled.join(QStringLiteral(", "))));
        QVERIFY2(changes.shown.isEmpty(), qPrintable(changes.shown.join(QStringLiteral(", "))));
        QVERIFY2(changes.moved.isEmpty(), qPrintable(changes.moved.join(QStringLiteral(", "))));
        const QStringList files = calls.files();
        QVERIFY2(files.isEmpty(), qPrintable(files.join(QLatin1Char(' '))));
    }

    // From key to key the tip stays the same window, says what the key under the pointer does and points at
    // it; a function given to a key meanwhile is what its tip says next.
    void theTipFollowsThePointerAndTheKeysFunctions()
    {
        QVERIFY(m_hover->showTab("toolButton_CustomKey"));
        QList<keyboardButCustom *> keys;
        for (int column = 0; column < keySelectFrame::columns; ++column) {
            keyboardButCustom *key = layer()->keyAt(2, column);
            if (key && key->isVisible() && key->width() > 0)
                keys << key;
        }
        QVERIFY(keys.size() > 8);
        keyboardButCustom *given = keys.at(2);
        storeFunction(given->getKeyCode(), "6", "hello");

        QPointer<ArrowWidget> tip;
        std::unique_ptr<tovrel::test::EventsSeen> hides;
        for (keyboardButCustom *key : qAsConst(keys)) {
            const QString caption = key->getKeyChar().remove(QLatin1Char('"'));
            const QStringList lines = tipOver(key);
            QVERIFY2(!lines.isEmpty(), qPrintable(caption));
            if (!hides) {
                tip = layer()->keyTip();
                hides = std::make_unique<tovrel::test::EventsSeen>(QEvent::Hide, QList<QObject *>{tip});
            }
            // The one tip, never hidden on the way: the pointer goes from key to key.
            QVERIFY2(tip, qPrintable(caption));
            QCOMPARE(layer()->keyTip(), tip.data());
            QCOMPARE(hides->count, 0);
            if (key == given)
                QCOMPARE(lines.mid(1), (QStringList{QStringLiteral("Text"), QStringLiteral("hello")}));
            else
                QCOMPARE(lines.value(2), caption);
            // The arrow's point sits on the middle of the key's top edge.
            const QPoint point = tip->mapToGlobal(QPoint(tip->arrowOffset() + 7, tip->height()));
            const QPoint keyTop = key->mapToGlobal(QPoint(key->width() / 2, 0));
            QVERIFY2((point - keyTop).manhattanLength() <= 3,
                     qPrintable(QStringLiteral("%1: %2,%3 for %4,%5")
                                    .arg(caption)
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(keyTop.x())
                                    .arg(keyTop.y())));
        }

        storeFunction(given->getKeyCode(), "6", "world");
        QCOMPARE(tipOver(given).mid(1), (QStringList{QStringLiteral("Text"), QStringLiteral("world")}));
    }

    void anExplanationIsKeptForItsButton_data()
    {
        QTest::addColumn<QString>("name");
        for (const hovertest::Explanation &explanation : hovertest::explanations())
            QTest::newRow(explanation.name) << QString::fromLatin1(explanation.name);
    }

    // The pointer crossing a button that explains itself, again and again: the first entry makes its pop-up;
    // every later crossing shows that same pop-up, saying what the button explains, and hides it, and makes
    // no widget, opens no connection to the X server and looks up no file.
    void anExplanationIsKeptForItsButton()
    {
        QFETCH(QString, name);
        const hovertest::Explanation *explanation = hovertest::explanationNamed(name);
        QVERIFY(explanation);
        QPointer<QWidget> editor;
        const auto closeEditor = qScopeGuard([&] { m_hover->leave(editor); });
        QWidget *button = m_hover->reach(*explanation, editor);
        QVERIFY2(button, "the button is not in sight");
        const QPointer<ArrowWidget> popup = m_hover->restOn(button);
        QVERIFY2(popup, "no pop-up at the first entry");
        QCOMPARE(tovrel::test::shownText(popup->contentWidget()), explanation->text());
        QVector<QPoint> there = tovrel::test::pointsAlong(tovrel::test::pathAcross(name, button).corners, kStep);
        QVector<QPoint> back = there;
        std::reverse(back.begin(), back.end());

        QVERIFY2(atRest(), "the window never came to rest");
        const QList<QPointer<ArrowWidget>> popups = tovrel::test::allPopups();
        WidgetChanges changes;
        tovrel::test::EventsSeen shows(QEvent::Show, {popup.data()});
        CallCount calls;
        constexpr int kRoundTrips = 3;
        for (int trip = 0; trip < kRoundTrips; ++trip) {
            sweep(back);
            sweep(there);
        }
        QCOMPARE(calls.xConnections(), 0);
        const QStringList files = calls.files();
        QVERIFY2(files.isEmpty(), qPrintable(files.join(QLatin1Char(' '))));
        QVERIFY2(changes.made.isEmpty(), qPrintable(changes.made.join(QStringLiteral(", "))));
        QVERIFY2(changes.restyled.isEmpty(), qPrintable(changes.restyled.join(QStringLiteral(", "))));
        QVERIFY2(changes.shown.isEmpty(), qPrintable(changes.shown.join(QStringLiteral(", "))));
        QVERIFY2(changes.moved.isEmpty(), qPrintable(changes.moved.join(QStringLiteral(", "))));
        QCOMPARE(tovrel::test::allPopups(), popups);
        // Shown at each entry (the pointer leaves the button at the first point of the way back).
        QCOMPARE(shows.count, 2 * kRoundTrips);
        QCOMPARE(m_hover->restOn(button), popup.data());
        QCOMPARE(tovrel::test::shownText(popup->contentWidget()), explanation->text());
    }
};

TOVREL_TEST_MAIN(TestPointerSweep)
#include "tst_pointersweep.moc"
