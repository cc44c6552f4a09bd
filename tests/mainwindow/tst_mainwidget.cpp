/*
 * Runs the main window inside the test process and checks what it shows, emits, logs and writes to
 * the user's configuration folder. A test builds its window with makeWindow, then drives it
 * through the fake hot-plug monitor, slots called by name, signals emitted on the device page or
 * the last editor opened, or synthetic mouse events. The window and the monitor are shared through
 * members, so makeWindow has to come before either is used. The library initialisers are shared by
 * the whole process: a test that swaps them must do so before makeWindow, and cleanup puts the
 * real ones back.
 */
#include "app/ddatamanager.h"
#include "mainwindowfixture.h"
#include "platform/session/sessionautostart.h"
#include "testmain.h"
#include "tovrelsdk.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFrame>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

using tovrel::test::FakeHotplugMonitor;
using tovrel::test::LogCapture;
using tovrel::test::MainWindowUnderTest;
using tovrel::test::StandInEditor;

namespace {
// The two close tests count this line and the next in the captured log; exactly one of each shows
// that the shutdown ran, and ran only once.
const QString kExitLine = QStringLiteral("App Exit (Normal)");
const QString kLightsStopped = QStringLiteral("[Close] lighting engine stopped");
// Together with the product below this is the pair of the "wired keyboard" row in
// hotplugDecisions_data, so an arrival with these ids is one the window has to announce.
constexpr quint16 kVendor = 0x1209;
constexpr quint16 kWiredTk75 = 0x0002;

// Whether the spied signal came: one that must come gets a bound a busy machine meets, one that must not
// is given `quietMs` to show up anyway.
bool came(QSignalSpy &spy, bool expected, int quietMs)
{
    // wait() returns as soon as the signal comes, so an expected one rarely costs the full 10
    // seconds, while an unexpected one costs all of quietMs. It reports only emissions made during
    // the wait: a caller whose signal may already have come has to look at spy.count() first.
    return spy.wait(expected ? 10000 : quietMs);
}

// Takes the place of one library initialiser in libraryStart; the window has to treat -1 as a
// failed start.
int fails()
{
    return -1;
}

// Kept so that libraryStart can mix real entries with failing ones and cleanup can restore the
// full set.
const DMainWidget::LibraryInitialisers kRealInitialisers = {&CTovrelXML_Init, &CTovrelHid_Init,
                                                            &CTovrelLight_Init};

// Only builds the path; the file need not exist, which lets the tests ask whether a start has
// created it.
QString userFile(const QString &name)
{
    return DDataManager::instance()->getUserConfigPath() + QLatin1Char('/') + name;
}

// Reads one of the paths DDataManager hands out through a char buffer. The getter is passed as a
// member pointer so that the macro and the advanced-key path share this code.
QString hubPath(void (DDataManager::*getter)(char *, std::size_t) const)
{
    // Zero-filled, so a getter that writes nothing yields an empty string, which libraryStart
    // expects after a failed start.
    char buffer[DDataManager::pathBufferSize] = {};
    (DDataManager::instance()->*getter)(buffer, sizeof buffer);
    return QString::fromLocal8Bit(buffer);
}

// Searches the whole tree below the window and needs both the type and the object name to match;
// the result is null otherwise.
template <typename T>
T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

// Looks at direct children only, so a widget of the same name deeper in the form is not counted.
// It returns a list rather than the first hit because the tests have to notice an overlay left
// behind by an earlier editor.
QList<QWidget *> overlays(QWidget *window)
{
    return window->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
}

// Runs the event loop until the program asks to leave it; `action` runs inside the loop.
int runUntilQuit(const std::function<void()> &action)
{
    // A road that does not end the loop fails the test instead of hanging it.
    QTimer guard;
    // The timer is local, so it stops when this function returns and cannot end a later event
    // loop.
    guard.setSingleShot(true);
    // 99 differs from the 0 that the callers compare with, so running into the guard shows up as a
    // wrong exit code.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    // Queued rather than called directly: a request to quit made before exec() has started would
    // be lost, and the loop would then run until the guard fires.
    QTimer::singleShot(0, action);
    return QCoreApplication::exec();
}

// Delivers the event synchronously, so its effect can be checked on the next line. The position is
// global, because a resize from the left moves the window's own origin under the pointer.
void sendMouse(QWidget *window, QEvent::Type type, const QPoint &global, Qt::MouseButtons buttons)
{
    // Qt's convention is that a move names no button of its own; a button held during the move is
    // given in `buttons` only. For a release, `buttons` is the state afterwards, so the caller
    // passes NoButton.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, window->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}
} // namespace

// The main window in this process: library start, hot-plug decisions, editors over the overlay, names,
// the close roads, the frame and the first-start entries.
class TestMainWidget : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<MainWindowUnderTest> m_window;
    // Replaced together with the window on each makeWindow call; it belongs to that window and
    // must not be used once the window has been reset.
    FakeHotplugMonitor *m_hotplug = nullptr;

    MainWindowUnderTest *makeWindow()
    {
        // The new window is constructed before the assignment destroys an older one, so a test
        // that needs the old one gone first has to reset m_window itself.
        m_window = std::make_unique<MainWindowUnderTest>();
        m_hotplug = new FakeHotplugMonitor(m_window.get());
        m_window->watchHotplugMonitor(m_hotplug);
        m_window->show();
        return m_window.get();
    }

private slots:
    // Runs before each data row. With both files gone, finding them later proves that this row's
    // start wrote them.
    void init()
    {
        QFile::remove(userFile(QStringLiteral("appMacro.xml")));
        QFile::remove(userFile(QStringLiteral("SeniorKeyConfig.xml")));
    }

    // Qt Test calls this after a failed row too, so a failing initialiser set by libraryStart
    // cannot leak into the next test. The window goes first, while the initialisers it was started
    // with are still set.
    void cleanup()
    {
        m_window.reset();
        DMainWidget::setLibraryInitialisers(kRealInitialisers);
    }

    // Each failing row breaks just one of the three parts. The expected result is the same in all
    // of them, since a start counts only when all three succeed.
    void libraryStart_data()
    {
        QTest::addColumn<bool>("xmlOk");
        QTest::addColumn<bool>("hidOk");
        QTest::addColumn<bool>("lightOk");
        QTest::newRow("all three start") << true << true << true;
        QTest::newRow("store fails") << false << true << true;
        QTest::newRow("device half fails") << true << false << true;
        QTest::newRow("lighting fails") << true << true << false;
    }
    void libraryStart()
    {
        QFETCH(bool, xmlOk);
        QFETCH(bool, hidOk);
        QFETCH(bool, lightOk);
        // Has to precede makeWindow, as the window starts the library through whichever functions
        // are set at that time.
        DMainWidget::setLibraryInitialisers({xmlOk ? kRealInitialisers.xml : &fails,
                                             hidOk ? kRealInitialisers.hid : &fails,
                                             lightOk ? kRealInitialisers.light : &fails});
        const bool started = xmlOk && hidOk && lightOk;
        MainWindowUnderTest *window = makeWindow();

        QCOMPARE(window->isLibraryStarted(), started);
        QCOMPARE(window->hasSupportDeviceList(), started);
        QCOMPARE(QFile::exists(userFile(QStringLiteral("appMacro.xml"))), started);
        QCOMPARE(QFile::exists(userFile(QStringLiteral("SeniorKeyConfig.xml"))), started);
        QCOMPARE(hubPath(&DDataManager::getMacroXmlPath).isEmpty(), !started);
        QCOMPARE(hubPath(&DDataManager::getSeniorKeyXmlPath).isEmpty(), !started);
        // The window and its device page are there whatever the library did.
        QVERIFY(window->isVisible());
        QVERIFY(window->devicePage());
        QVERIFY(window->devicePage()->isVisible());

        // After a failed start the same arrival must stay unannounced; silence for three settle
        // times is taken as proof.
        QSignalSpy arrivals(window, &DMainWidget::sigHidDeviceConnectChanging_Into);
        m_hotplug->arrive(QStringLiteral("virtual:/k"), kVendor, kWiredTk75);
        if (started)
            QVERIFY(arrivals.wait(10000));
        else
            QVERIFY(!arrivals.wait(3 * DMainWidget::hotplugSettleMs));
    }

    void hotplugDecisions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("wired keyboard") << "/dev/hidraw3" << 0x1209 << 0x0002 << true << false;
        QTest::newRow("receiver of a keyboard") << "/dev/hidraw4" << 0x1209 << 0x0003 << true << false;
        QTest::newRow("unknown product") << "/dev/hidraw5" << 0x1209 << 0x000f << false << false;
        // The vendor is that of a bootloader row and the product that of the wired keyboard. Each
        // is known by itself, so this row fails if the two are looked up separately instead of as
        // a pair.
        QTest::newRow("vendor and product of different entries")
            << "/dev/hidraw6" << 0x0416 << 0x0002 << false << false;
        // The path spells out the wired keyboard's ids while the reported ones differ: the
        // decision has to follow the reported ids.
        QTest::newRow("ids only in the path")
            << "virtual:/k/kbd-1209-0002-x.sock" << 0x046d << 0xc52b << false << false;
        QTest::newRow("bootloader 1FC9 f7df") << "/dev/hidraw7" << 0x1FC9 << 0xf7df << false << true;
        QTest::newRow("bootloader 0416 3f01") << "/dev/hidraw8" << 0x0416 << 0x3f01 << false << true;
        QTest::newRow("bootloader vendor, other product")
            << "/dev/hidraw9" << 0x0416 << 0x3f02 << false << false;
    }
    void hotplugDecisions()
    {
        QFETCH(QString, path);
        QFETCH(int, vendor);
        QFETCH(int, product);
        QFETCH(bool, keyboard);
        QFETCH(bool, bootloader);
        MainWindowUnderTest *window = makeWindow();
        QSignalSpy arrivals(window, &DMainWidget::sigHidDeviceConnectChanging_Into);
        QSignalSpy removals(window, &DMainWidget::sigHidDeviceConnectChanging_Remove);
        QSignalSpy handOffs(window, &DMainWidget::sigBootloaderDeviceArrived);
        QElapsedTimer clock;
        clock.start();
        m_hotplug->arrive(path, quint16(vendor), quint16(product));
        // The window waits for the device to settle before it announces it, so nothing may have
        // been emitted when arrive() returns.
        QCOMPARE(arrivals.count(), 0); // never inside the event itself

        QCOMPARE(came(arrivals, keyboard, 4 * DMainWidget::hotplugSettleMs), keyboard);
        if (keyboard) {
            // The 5 ms of slack allow for a timer that fires slightly early.
            QVERIFY2(clock.elapsed() >= DMainWidget::hotplugSettleMs - 5,
                     qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(arrivals.count(), 1);
        }
        // The hand-off may already have come while the line above waited for an arrival, and a
        // fresh wait() would miss it, hence the look at the count first. For a row that is no
        // bootloader the count is 0 and the quiet period is waited out in full.
        QCOMPARE(handOffs.count() > 0 || came(handOffs, bootloader, 2 * DMainWidget::bootloaderHandOffMs), bootloader);
        if (bootloader)
            QVERIFY(clock.elapsed() >= DMainWidget::bootloaderHandOffMs - 5);

        // Unplugging is announced for keyboards only, and a bootloader that leaves must not cause
        // a second hand-off, so its count stays at 1.
        m_hotplug->leave(path, quint16(vendor), quint16(product));
        QCOMPARE(came(removals, keyboard, 4 * DMainWidget::hotplugSettleMs), keyboard);
        QCOMPARE(handOffs.count(), bootloader ? 1 : 0);
    }

    void removalDuringAnArrivalIsNotLost_data()
    {
        QTest::addColumn<bool>("whileHandled");
        QTest::newRow("removal while the arrival waits") << false;
        QTest::newRow("removal while the page takes the arrival") << true;
    }
    void removalDuringAnArrivalIsNotLost()
    {
        QFETCH(bool, whileHandled);
        MainWindowUnderTest *window = makeWindow();
        const QString path = QStringLiteral("/dev/hidraw2");
        QStringList order;
        // In the second row the device leaves from inside this handler, while the window is still
        // emitting the arrival, so the removal reaches it re-entrantly.
        connect(window, &DMainWidget::sigHidDeviceConnectChanging_Into, window, [&] {
            order << QStringLiteral("in");
            if (whileHandled)
                m_hotplug->leave(path, kVendor, kWiredTk75);
        });
        connect(window, &DMainWidget::sigHidDeviceConnectChanging_Remove, window,
                [&] { order << QStringLiteral("out"); });
        m_hotplug->arrive(path, kVendor, kWiredTk75);
        if (!whileHandled)
            m_hotplug->leave(path, kVendor, kWiredTk75);
        // Compares the whole list: a swallowed removal would leave just "in", and a removal that
        // cancelled the waiting arrival would leave out "in". Both have to be announced, in this
        // order.
        QTRY_COMPARE_WITH_TIMEOUT(order, (QStringList{"in", "out"}), 2000);
    }

    void settingsOpenedAgainAndAgainLeaveNoOverlayBehind()
    {
        MainWindowUnderTest *window = makeWindow();
        auto *settingsButton = child<QPushButton>(window, "pushButton_Setting");
        for (int i = 0; i < 5; ++i) {
            QTest::mouseClick(settingsButton, Qt::LeftButton);
            QVERIFY(window->lastEditor);
            // Exactly one on each of the five rounds: a leftover from the round before would make
            // it two.
            QCOMPARE(overlays(window).size(), 1);
            QVERIFY(window->overlay()->isVisible());
            QCOMPARE(window->lastEditor->windowModality(), Qt::WindowModal);
            window->lastEditor->pressCloseButton("sigSettingsWindowClose");
            // Polled because the editor's destruction may need a turn of the event loop; the next
            // round must not start before it is gone.
            QTRY_VERIFY(window->lastEditor.isNull());
        }
        QCOMPARE(overlays(window).size(), 0);
    }

    void overlayCoversTheWindowAsItIsWhenAnEditorOpens()
    {
        MainWindowUnderTest *window = makeWindow();
        // Resized before the editor opens, so an overlay that took its size when the window was
        // built would be too small here.
        window->resize(window->width() + 120, window->height() + 40);
        window->request("onShowMacroPage");
        QVERIFY(window->overlay());
        QCOMPARE(window->overlay()->geometry(), window->rect());
        const QPoint centre = window->geometry().center();
        // Both rectangles are in screen coordinates; one pixel is left for the rounding of odd
        // widths.
        QVERIFY(qAbs(window->lastEditor->geometry().center().x() - centre.x()) <= 1);
        QCOMPARE(window->lastEditor->xmlPath, userFile(QStringLiteral("appMacro.xml")));

        QSignalSpy forwarded(window->devicePage(), &DDevicePage::sigMacroListHaveChangedSendToDevice);
        // The device page has to pass the change on at once, with the name still as second
        // argument, since the count is read without running the event loop.
        emit window->lastEditor->sigMacroListHaveChanged(QStringLiteral("3"), QStringLiteral("Combo"));
        QCOMPARE(forwarded.count(), 1);
        QCOMPARE(forwarded.first().at(1).toString(), QStringLiteral("Combo"));

        window->lastEditor->pressCloseButton("sigMacroPageClose");
        QTRY_COMPARE(overlays(window).size(), 0);
    }

    // An editor opens below the window's title bar, whose buttons stay in reach, and centred across the
    // window: one that fits is centred on the room below the title bar; a taller one, whose content can do
    // with less, gives up height down to that room and stays on the screen.
    void editorsOpenBelowTheTitleBar_data()
    {
        // For example, 300 makes the editor 300 pixels shorter than the window, and -40 makes it
        // 40 pixels taller.
        QTest::addColumn<int>("heightLeft"); // the window's height less the editor's
        QTest::newRow("short editor") << 300;
        QTest::newRow("editor just fitting below the title bar") << 60;
        QTest::newRow("editor taller than the room below the title bar") << 20;
        QTest::newRow("editor taller than the window") << -40;
    }
    void editorsOpenBelowTheTitleBar()
    {
        QFETCH(int, heightLeft);
        MainWindowUnderTest *window = makeWindow();
        // Has to be set before the request, which creates the editor.
        window->editorSize = QSize(400, window->height() - heightLeft);
        window->request("onShowMacroPage");
        QVERIFY(window->lastEditor);
        auto *title = child<QFrame>(window, "frame_Title");
        // Mapping the point at y = height gives the first pixel row below the title bar, so the
        // rectangle is the room left for an editor, in screen coordinates.
        const QRect belowTitle(QPoint(window->geometry().left(), title->mapToGlobal(QPoint(0, title->height())).y()),
                               window->geometry().bottomRight());
        const QRect editor = window->lastEditor->geometry();
        QVERIFY2(editor.top() >= belowTitle.top(),
                 qPrintable(QStringLiteral("editor top %1, title bar bottom %2").arg(editor.top()).arg(belowTitle.top())));
        QVERIFY(qAbs(editor.center().x() - belowTitle.center().x()) <= 1);
        // Uses the height the editor ended up with, not the one asked for. One that shrank to the
        // room counts as fitting and is centred; one that could not shrink that far has to start
        // right below the title bar.
        if (editor.height() <= belowTitle.height())
            QVERIFY2(qAbs(editor.center().y() - belowTitle.center().y()) <= 1,
                     qPrintable(QStringLiteral("editor centre %1, room centre %2").arg(editor.center().y()).arg(belowTitle.center().y())));
        else
            QCOMPARE(editor.top(), belowTitle.top());
        QVERIFY2(editor.bottom() <= window->screen()->availableGeometry().bottom(),
                 qPrintable(QStringLiteral("editor bottom %1").arg(editor.bottom())));
    }

    void keyboardInUseRemovedClosesOnlyDeviceBoundEditors_data()
    {
        QTest::addColumn<QByteArray>("openSlot");
        QTest::addColumn<bool>("closes");
        QTest::newRow("advanced keys") << QByteArray("onShowSeniorKeysPage") << true;
        QTest::newRow("SnapTap") << QByteArray("onShowSnapTapPage") << true;
        QTest::newRow("macros") << QByteArray("onShowMacroPage") << false;
        QTest::newRow("settings") << QByteArray("on_pushButton_Setting_clicked") << false;
    }
    void keyboardInUseRemovedClosesOnlyDeviceBoundEditors()
    {
        QFETCH(QByteArray, openSlot);
        QFETCH(bool, closes);
        MainWindowUnderTest *window = makeWindow();
        window->request(openSlot.constData());
        // A guarded pointer of the test's own: it turns null when the editor is destroyed, which
        // is how closing is told from merely hiding.
        QPointer<StandInEditor> editor = window->lastEditor;
        QVERIFY(editor && editor->isVisible());
        emit window->devicePage()->sigRemoveCurrentOpenHid();
        if (closes) {
            QTRY_VERIFY(editor.isNull());
            QVERIFY(!window->overlay());
        } else {
            QVERIFY(editor && editor->isVisible());
            QVERIFY(window->overlay() && window->overlay()->isVisible());
        }
    }

    void prcsResultReachesOnlyAnOpenSnapTapEditor()
    {
        MainWindowUnderTest *window = makeWindow();
        window->request("onShowSnapTapPage");
        QPointer<StandInEditor> editor = window->lastEditor;
        emit editor->sigPrcsDataSaveToDevice();
        // No keyboard is open, so the download reports a failure, from its own thread.
        QTRY_COMPARE(editor->saveResults, QList<int>{0});
        editor->pressCloseButton("sigSnapTapPageClose");
        QTRY_VERIFY(editor.isNull());
        // A result that arrives after the editor is gone must neither reach the destroyed object
        // nor bring an overlay back.
        emit window->devicePage()->sigTheKeyboardDownloadingStatusBack_PRCS(1);
        QVERIFY(!window->overlay());
    }

    void namesSurviveRetranslation()
    {
        MainWindowUnderTest *window = makeWindow();
        auto *product = child<QLabel>(window, "label_ProductName");
        auto *device = child<QLabel>(window, "label_DeviceName");
        // The first name goes to the product label and the second to the device label.
        emit window->devicePage()->sigReturnHidLikeName(QStringLiteral("Tovrel TK68 HE"),
                                                        QStringLiteral("TK68 HE"));
        QCOMPARE(product->text(), QStringLiteral("Tovrel TK68 HE"));
        QCOMPARE(device->text(), QStringLiteral("TK68 HE"));
        // The title names are bold: a numeric weight in a style sheet is read on the CSS scale.
        for (QLabel *title : {product, device}) {
            // Applies the style sheet now; until then font() may still give the weight from before
            // it.
            title->ensurePolished();
            QVERIFY2(title->font().weight() >= QFont::Bold, qPrintable(title->objectName()));
        }

        window->request("on_pushButton_Setting_clicked");
        // Retranslating sets the form's texts again, and the two names, which came from the device
        // at run time, must not fall back to the form's own.
        emit window->lastEditor->sigUpdataAllUI();
        QCOMPARE(window->windowTitle(), QStringLiteral("Tovrel"));
        QCOMPARE(child<QLabel>(window, "label_AppName")->text(), QStringLiteral("Tovrel"));
        QCOMPARE(product->text(), QStringLiteral("Tovrel TK68 HE"));
        QCOMPARE(device->text(), QStringLiteral("TK68 HE"));

        // Given a value first, so that the empty name at the end shows that this "HID"/"RGB"
        // signal cleared it.
        DDataManager::instance()->setCurrentHidName(QStringLiteral("TK68HE"));
        emit window->devicePage()->sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
        QCOMPARE(product->text(), QStringLiteral("HID"));
        QCOMPARE(DDataManager::instance()->getCurrentHidName(), QString());
    }

    void closeButtonWithoutTrayEndsTheProgram_data()
    {
        QTest::addColumn<QVariant>("closeToTray");
        QTest::newRow("close to tray on") << QVariant(true);
        QTest::newRow("close to tray off") << QVariant(false);
        QTest::newRow("setting missing") << QVariant();
    }
    void closeButtonWithoutTrayEndsTheProgram()
    {
        QFETCH(QVariant, closeToTray);
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this display offers a system tray");
        MainWindowUnderTest *window = makeWindow();
        {
            // The block ends the life of this QSettings before the click, and its destructor
            // writes pending changes to the file.
            QSettings settings(DDataManager::instance()->getUserConfigFile(), QSettings::IniFormat);
            // An invalid variant stands for the "setting missing" row, which removes the key
            // instead of writing a value.
            if (closeToTray.isValid())
                settings.setValue(QStringLiteral("CloseToTray/isCloseToTray"), closeToTray);
            else
                settings.remove(QStringLiteral("CloseToTray/isCloseToTray"));
        }
        LogCapture log;
        // Gives the page a worker thread, so that closing has something to wait for.
        window->devicePage()->startDownloadThread(1);
        const int exitCode = runUntilQuit(
            [window] { QTest::mouseClick(child<QPushButton>(window, "pushButton_Close"), Qt::LeftButton); });
        QCOMPARE(exitCode, 0);
        QCOMPARE(log.count(kExitLine), 1);
        QCOMPARE(log.count(kLightsStopped), 1);
        QVERIFY(!window->isVisible());
        // Nothing the page started is still running once the window has closed.
        QVERIFY(window->devicePage()->waitForWorkersOnClose(0));
    }

    void quitFromTheTrayMenuTakesTheSameRoadAsTheCloseButton()
    {
        MainWindowUnderTest *window = makeWindow();
        QAction *quit = nullptr;
        // The action is found by its text, including the mnemonic mark, so a changed label makes
        // the check below fail.
        for (QAction *action : window->findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("Quit(&Q)"))
                quit = action;
        }
        QVERIFY(quit);
        LogCapture log;
        QCOMPARE(runUntilQuit([quit] { quit->trigger(); }), 0);
        QCOMPARE(log.count(kExitLine), 1);
        QCOMPARE(log.count(kLightsStopped), 1);
    }

    void trayMenuEntries()
    {
        MainWindowUnderTest *window = makeWindow();
        QStringList texts;
        // Separators carry no text of their own and are written as "-" so that their place is
        // compared too.
        for (QAction *action : window->findChildren<QMenu *>().value(0)->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(texts, (QStringList{"Minimize(&N)", "Maximize(&X)", "Revert(&R)", "-", "Quit(&Q)"}));
        window->findChildren<QMenu *>().value(0)->actions().first()->trigger();
        QVERIFY(window->isHidden());
    }

    void edgeCursor_data()
    {
        // Negative coordinates count from the far edge: -1 is the last pixel of the window.
        QTest::addColumn<QPoint>("offset");
        // Stored as int, because the cursor shape is compared as a number in edgeCursor.
        QTest::addColumn<int>("shape");
        QTest::newRow("3 px inside top-left") << QPoint(3, 3) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-left, far end of the band") << QPoint(4, 4) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-right") << QPoint(-4, -4) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << QPoint(2, -2) << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-right") << QPoint(-1, 1) << int(Qt::SizeBDiagCursor);
        QTest::newRow("3 px inside the left edge") << QPoint(3, 300) << int(Qt::SizeHorCursor);
        // The band is five pixels deep, offsets 0 to 4, so 5 is the first offset outside it.
        QTest::newRow("just past the band") << QPoint(5, 300) << int(Qt::ArrowCursor);
        QTest::newRow("top edge") << QPoint(300, 0) << int(Qt::SizeVerCursor);
        QTest::newRow("inside") << QPoint(300, 300) << int(Qt::ArrowCursor);
    }
    void edgeCursor()
    {
        QFETCH(QPoint, offset);
        MainWindowUnderTest *window = makeWindow();
        const QPoint topLeft = window->mapToGlobal(QPoint(0, 0));
        const QPoint bottomRight = window->mapToGlobal(window->rect().bottomRight());
        // rect().bottomRight() is the last pixel inside the window, hence the + 1. With the left
        // edge at 100 and a width of 1460 it lies at 1559, so -1 gives 1559 and -4 gives 1556.
        const int x = offset.x() >= 0 ? topLeft.x() + offset.x() : bottomRight.x() + 1 + offset.x();
        const int y = offset.y() >= 0 ? topLeft.y() + offset.y() : bottomRight.y() + 1 + offset.y();
        window->updateEdgeCursor(x, y);
        QTEST(int(window->cursor().shape()), "shape");
    }

    void heldButtonKeepsTheCursorAndTheLeftEdgeStopsAtTheMinimum()
    {
        MainWindowUnderTest *window = makeWindow();
        // Leaves the left edge exactly 150 pixels to move inwards before the minimum width is
        // reached.
        window->resize(window->minimumWidth() + 150, window->height());
        const QRect start = window->geometry();
        const QPoint edge = window->mapToGlobal(QPoint(1, window->height() / 2));
        sendMouse(window, QEvent::MouseMove, edge, Qt::NoButton);
        QCOMPARE(window->cursor().shape(), Qt::SizeHorCursor);
        sendMouse(window, QEvent::MouseButtonPress, edge, Qt::LeftButton);
        // This point lies far from the edge and would normally give the arrow, but the shape must
        // not change while the button is held.
        window->updateEdgeCursor(edge.x() + 400, edge.y());
        QCOMPARE(window->cursor().shape(), Qt::SizeHorCursor);

        sendMouse(window, QEvent::MouseMove, edge + QPoint(100, 0), Qt::LeftButton);
        // The edge was gripped one pixel inside and follows the pointer itself, so a move of 100
        // puts it at 1 + 100 = 101. The right edge stays where it was.
        QCOMPARE(window->geometry().left(), start.left() + 101);
        QCOMPARE(window->geometry().right(), start.right());
        sendMouse(window, QEvent::MouseMove, edge + QPoint(200, 0), Qt::LeftButton);
        // Following to 201 would pass the 150 pixels available. Such a move is ignored as a whole:
        // the edge stays at 101 and is not taken on to 150.
        QCOMPARE(window->geometry().left(), start.left() + 101);
        sendMouse(window, QEvent::MouseButtonRelease, edge + QPoint(200, 0), Qt::NoButton);
        // The pointer is now at 201 and the edge at 101, so it is released 100 pixels inside the
        // window, where the arrow belongs.
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    }

    void fitsTheScreen()
    {
        MainWindowUnderTest *window = makeWindow();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The smaller value counts in each direction: with 1366 x 768 available the minimum
        // becomes 1366 x 768.
        QCOMPARE(window->minimumSize(), QSize(1460, 820).boundedTo(available.size()));
        QVERIFY(available.contains(window->geometry()));
    }

    void themeLogo_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Black") << 0 << "leftTopLogo_Black.png";
        QTest::newRow("Light") << 1 << "leftTopLogo_Light.png";
        QTest::newRow("Other") << 4 << "leftTopLogo_Other.png";
        // An index without a theme leaves the name part empty, so nothing stands between the
        // underscore and the extension.
        QTest::newRow("out of range") << 7 << "leftTopLogo_.png";
    }
    void themeLogo()
    {
        QFETCH(int, index);
        QFETCH(QString, picture);
        MainWindowUnderTest *window = makeWindow();
        window->onChangAppTheme(index);
        QVERIFY(child<QPushButton>(window, "pushButton")->styleSheet().contains(picture));
    }

    // These tests run from a build tree, as `make run` does: a first start writes its defaults but leaves
    // starting with the session unchosen, and writes no entry that would start the build folder's program
    // at every login. The installed program's first start turns it on (tests/install/installed-program.sh).
    void firstStartFromABuildTreeLeavesTheSessionAlone()
    {
        QFile::remove(DDataManager::instance()->getUserConfigFile());
        SessionAutostart autostart;
        // Removes an entry that may exist from before, so that one found below can only come from
        // these starts.
        autostart.disable();
        // The second round starts with the settings the first one wrote and must leave the session
        // alone as well.
        for (int start = 0; start < 2; ++start) {
            // Ends the earlier window before the next is built; makeWindow alone would let the two
            // overlap, which is not how a second start happens.
            m_window.reset();
            makeWindow();
            QSettings settings(DDataManager::instance()->getUserConfigFile(), QSettings::IniFormat);
            for (const char *key : {"MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"})
                QCOMPARE(settings.value(QLatin1String(key)).toBool(), true);
            // The key has to be absent, not just false: that is what marks the choice as not yet
            // made.
            QVERIFY(!settings.contains(QStringLiteral("AutoStart/isAutoStart")));
            QVERIFY2(!autostart.isEnabled(), qPrintable(autostart.entryPath()));
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included here, after the class.
TOVREL_TEST_MAIN(TestMainWidget)
#include "tst_mainwidget.moc"
