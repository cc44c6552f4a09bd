#include "../look/lookroad.h"
#include "app/dappllication.h"
#include "shownbox.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyspage.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <functional>
#include <memory>

using looktest::LookRoad;
using tovrel::test::VirtualKeyboardProcess;

using tovrel::test::shownBox;

namespace {
// Bounds of failures only.
constexpr int kListedMs = 30000;
constexpr int kOpenMs = 15000;
// The height the desktop's panel leaves: a laptop's 768 rows less a panel, lower than the macro editor.
constexpr int kWorkAreaHeight = 700;

// The desktop as the window manager keeps it, read and changed through an X connection of the test's own:
// a panel at the screen's bottom, as a taskbar is (a dock window that reserves its rows with
// _NET_WM_STRUT_PARTIAL, which the window manager takes off the work area), and what the window manager
// says of a window (listed, its title, its frame).
class Desktop
{
public:
    ~Desktop()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    bool open()
    {
        m_display = XOpenDisplay(nullptr);
        return m_display != nullptr;
    }

    void showPanel(int height)
    {
        const int screen = DefaultScreen(m_display);
        const int width = DisplayWidth(m_display, screen);
        const int top = DisplayHeight(m_display, screen) - height;
        const Window panel = XCreateSimpleWindow(m_display, RootWindow(m_display, screen), 0, top, width,
                                                 height, 0, 0, 0x303040);
        Atom dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        XChangeProperty(m_display, panel, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char *>(&dock), 1);
        long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
        XChangeProperty(m_display, panel, atom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char *>(strut), 12);
        XSizeHints hints{};
        hints.flags = USPosition | USSize;
        hints.x = 0;
        hints.y = top;
        hints.width = width;
        hints.height = height;
        XSetWMNormalHints(m_display, panel, &hints);
        XMapWindow(m_display, panel);
        XFlush(m_display);
    }

    // The height of the work area the window manager names (of the first desktop); 0 while none.
    int workAreaHeight()
    {
        const QByteArray data = property(DefaultRootWindow(m_display), "_NET_WORKAREA", XA_CARDINAL);
        return data.size() >= 4 * int(sizeof(long)) ? int(reinterpret_cast<const long *>(data.constData())[3])
                                                    : 0;
    }

    bool listed(WId window)
    {
        const QByteArray list = property(DefaultRootWindow(m_display), "_NET_CLIENT_LIST", XA_WINDOW);
        const auto *ids = reinterpret_cast<const unsigned long *>(list.constData());
        for (int i = 0; i < list.size() / int(sizeof(unsigned long)); ++i) {
            if (ids[i] == window)
                return true;
        }
        return false;
    }

    QString title(WId window)
    {
        return QString::fromUtf8(property(window, "_NET_WM_NAME", atom("UTF8_STRING")));
    }

    // Left, right, top, bottom; empty while the window manager has not set them.
    QList<long> frameExtents(WId window)
    {
        const QByteArray data = property(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        QList<long> extents;
        const auto *values = reinterpret_cast<const long *>(data.constData());
        for (int i = 0; i < data.size() / int(sizeof(long)); ++i)
            extents << values[i];
        return extents;
    }

    Display *display() const { return m_display; }

private:
    Atom atom(const char *name) { return XInternAtom(m_display, name, False); }

    // The property's items as Xlib hands them (a 32-bit format's items as longs).
    QByteArray property(unsigned long window, const char *name, Atom type)
    {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_display, window, atom(name), 0, 4096, False, type, &actualType, &format,
                               &count, &left, &data) != Success ||
            !data)
            return QByteArray();
        const int itemSize = format == 32 ? int(sizeof(long)) : format / 8;
        QByteArray bytes(reinterpret_cast<const char *>(data), int(count) * itemSize);
        XFree(data);
        return bytes;
    }

    Display *m_display = nullptr;
};

DMainWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<DMainWidget *>(widget))
            return window;
    }
    return nullptr;
}

} // namespace

// The program's windows as a window manager (openbox) handles them, on a screen whose bottom a panel
// takes: each window it lists carries the program's own translated title, draws its own frame, and lies
// inside the work area.
class TestWindowsUnderWm : public QObject
{
    Q_OBJECT
private:
    Desktop &m_desktop;
    VirtualKeyboardProcess m_magnetic;
    VirtualKeyboardProcess m_lighted;
    DMainWidget *m_window = nullptr;
    std::unique_ptr<LookRoad> m_road;

    struct Case
    {
        const char *name;
        // Opens the window as the user does; it may return only once the window is answered.
        std::function<void(TestWindowsUnderWm &)> open;
        std::function<QWidget *()> find;
        QString title;
        // The window it was opened over, when not the main window (closed after it).
        std::function<QWidget *()> beneath = nullptr;
    };

    QList<Case> cases()
    {
        const auto shownClass = [](const char *className) {
            return [className] { return LookRoad::shownWindow(className); };
        };
        return {
            {"settings", [](TestWindowsUnderWm &t) { t.m_road->openSettings(); }, shownClass("DSettingsDia"),
             QStringLiteral("Settings")},
            {"macro editor",
             [](TestWindowsUnderWm &t) { t.m_road->openEditor("toolButton_MacroDialog", "DMacroPage"); },
             shownClass("DMacroPage"), QStringLiteral("Macro Record")},
            {"advanced keys",
             [](TestWindowsUnderWm &t) { t.m_road->openEditor("toolButton_SeniorKey", "DSeniorKeysPage"); },
             shownClass("DSeniorKeysPage"), QStringLiteral("Senior Keys")},
            {"trigger points of a DKS key", [](TestWindowsUnderWm &t) { t.openStrokeView(); },
             shownClass("DStrokeConfigView"), QStringLiteral("Trigger points for DKS actions"),
             shownClass("DSeniorKeysPage")},
            {"SnapTap",
             [](TestWindowsUnderWm &t) { t.m_road->openEditor("toolButton_SnapTap", "DSnapTapPage"); },
             shownClass("DSnapTapPage"), QStringLiteral("PRCS")},
            {"firmware update",
             [](TestWindowsUnderWm &t) {
                 if (QWidget *settings = t.m_road->openSettings())
                     LookRoad::clickChild(settings, "pushButton_UpgradeCheck");
             },
             shownClass("DUpdateFirmwareDia"), QStringLiteral("Update Firmware"), shownClass("DSettingsDia")},
            {"application update",
             [](TestWindowsUnderWm &t) {
                 QMetaObject::invokeMethod(t.m_window, "onOfferAppUpdate",
                                           Q_ARG(QString, QStringLiteral("V_9.00.00")), Q_ARG(bool, true));
             },
             shownClass("DUpdateAppInfromDia"), QStringLiteral("Software upgrade")},
            {"update notice",
             [](TestWindowsUnderWm &t) { t.m_window->showUpdateNotice(QStringLiteral("An update notice")); },
             [] { return shownBox("updateNotice"); }, QStringLiteral("Software upgrade")},
            {"profile reset question",
             [](TestWindowsUnderWm &t) {
                 t.m_road->showTab("toolButton_CustomKey");
                 if (auto *reset =
                         t.m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_Reset")))
                     LookRoad::click(reset);
             },
             [] { return shownBox("resetQuestion"); }, QStringLiteral("Tip")},
        };
    }

    void openStrokeView()
    {
        auto *page =
            qobject_cast<DSeniorKeysPage *>(m_road->openEditor("toolButton_SeniorKey", "DSeniorKeysPage"));
        if (!page)
            return;
        page->form().radioButton_DKS->click();
        LookRoad::click(page->form().pushButton_NewCreate);
        // The link of a trigger point, as the user clicks it in the DKS key's drawing.
        emit page->form().label_Stroke04->linkActivated(QStringLiteral("Company|1.5mm|"));
    }

    // Escape where the keyboard focus is in `window` (the window itself when none), as the user presses it.
    static void pressEscape(QWidget *window)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_Escape);
    }

    static bool escapeCloses(QWidget *window)
    {
        QPointer<QWidget> open(window);
        pressEscape(window);
        return tovrel::test::waitUntil([&] { return !open || !open->isVisible(); }, kOpenMs);
    }

    // What the window manager shows of `window`: listed, with this title, in no frame of its own, inside
    // the work area. Empty when so, else what differs.
    QString differences(QWidget *window, const QString &title)
    {
        const WId id = window->winId();
        QStringList found;
        if (!tovrel::test::waitUntil([&] { return m_desktop.listed(id); }, kOpenMs))
            found << QStringLiteral("not listed by the window manager");
        const QString name = m_desktop.title(id);
        if (name != title)
            found << QStringLiteral("titled \"%1\", not \"%2\"").arg(name, title);
        // Set when the window manager took the window in (before it listed it): none (metacity) or all
        // zero (openbox) for a window without the window manager's frame.
        const QList<long> frame = m_desktop.frameExtents(id);
        if (!frame.isEmpty() && frame != QList<long>{0, 0, 0, 0})
            found << QStringLiteral("in the window manager's frame (%1, %2, %3, %4)")
                         .arg(frame.value(0))
                         .arg(frame.value(1))
                         .arg(frame.value(2))
                         .arg(frame.value(3));
        const QRect area = window->screen()->availableGeometry();
        const QRect at = window->frameGeometry();
        if (!area.contains(at))
            found << QStringLiteral("at %1,%2 %3x%4, outside the work area %5,%6 %7x%8")
                         .arg(at.x())
                         .arg(at.y())
                         .arg(at.width())
                         .arg(at.height())
                         .arg(area.x())
                         .arg(area.y())
                         .arg(area.width())
                         .arg(area.height());
        return found.join(QStringLiteral("; "));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().height(), kWorkAreaHeight);
        QVERIFY(tovrel::test::waitUntil([] { return mainWindow() != nullptr; }, kListedMs));
        m_window = mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        const QString folder = qEnvironmentVariable("TOVREL_VIRTUAL_KEYBOARD_DIR");
        QVERIFY2(m_magnetic.start(QStringLiteral("TK75HE"), QString(), folder),
                 qPrintable(m_magnetic.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->currentHidPath(), m_magnetic.devicePath(),
                                  kListedMs);
        // A lighted keyboard the firmware check offers an upgrade for.
        QVERIFY2(m_lighted.start(QStringLiteral("TK104"), QString(), folder),
                 qPrintable(m_lighted.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->getKeyboardLinkMap().size(), 2, kListedMs);
        m_road = std::make_unique<LookRoad>(m_window);
    }

    void mainWindowIsListedWithItsNameInsideTheWorkArea()
    {
        const QString found = differences(m_window, QStringLiteral("Tovrel"));
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    void everyWindowCarriesItsTitleAndFrameInsideTheWorkArea()
    {
        QStringList findings;
        for (const Case &c : cases()) {
            // Looked at and closed from whatever event loop runs: a box that runs a loop of its own holds
            // the test's wait until it is answered.
            QString found;
            QPointer<QWidget> window;
            bool looked = false;
            QTimer look;
            connect(&look, &QTimer::timeout, this, [&] {
                QWidget *shown = c.find();
                if (!shown || !shown->isVisible())
                    return;
                look.stop();
                window = shown;
                found = differences(shown, c.title);
                looked = true;
                pressEscape(shown);
            });
            look.start(20);
            QTimer::singleShot(0, this, [this, c] { c.open(*this); });
            QVERIFY2(tovrel::test::waitUntil([&] { return looked; }, kOpenMs), c.name);
            if (!found.isEmpty())
                findings << QStringLiteral("%1: %2").arg(QLatin1String(c.name), found);
            QVERIFY2(tovrel::test::waitUntil([&] { return !window || !window->isVisible(); }, kOpenMs),
                     c.name);
            if (c.beneath)
                QVERIFY2(escapeCloses(c.beneath()), c.name);
        }
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
        QCOMPARE(m_magnetic.protocolErrors(), 0);
        QCOMPARE(m_lighted.protocolErrors(), 0);
    }

    // The title follows the language the user picks, as the window's heading does.
    void titleFollowsTheLanguage()
    {
        QWidget *settings = m_road->openSettings();
        QVERIFY(settings);
        auto *languages = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
        auto *heading = settings->findChild<QLabel *>(QStringLiteral("label_Title"));
        QVERIFY(languages && heading);
        const int english = languages->currentIndex();
        languages->setCurrentIndex(english == 0 ? 2 : 0);
        QVERIFY(heading->text() != QLatin1String("Settings"));
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.title(settings->winId()), heading->text(), kOpenMs);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Tovrel"));
        languages->setCurrentIndex(english);
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.title(settings->winId()), QStringLiteral("Settings"), kOpenMs);
        m_road->closeDialog(settings);
    }

public:
    explicit TestWindowsUnderWm(Desktop &desktop)
        : m_desktop(desktop)
    {}

private slots:
    void cleanupTestCase() { m_road.reset(); }
};

// The whole program, as it starts on a desktop whose panel is there before it.
int main(int argc, char *argv[])
{
    tovrel::test::isolateEnvironment();
    qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR",
            QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("keyboards"))));
    Desktop desktop;
    if (!desktop.open())
        return 1;
    const int screenHeight = DisplayHeight(desktop.display(), DefaultScreen(desktop.display()));
    desktop.showPanel(screenHeight - kWorkAreaHeight);
    const QDeadlineTimer deadline(tovrel::test::scaledMs(kOpenMs));
    while (desktop.workAreaHeight() != kWorkAreaHeight && !deadline.hasExpired())
        QThread::msleep(10);
    int appArgc = 1;
    DAppllication app(QStringLiteral("tst-windowsunderwm"), appArgc, argv);
    TestWindowsUnderWm tc(desktop);
    QTEST_SET_MAIN_SOURCE_PATH
    return tovrel::test::runTests(&tc, argc, argv);
}
#include "tst_windowsunderwm.moc"
