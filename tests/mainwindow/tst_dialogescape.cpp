#include "../look/lookroad.h"
#include "app/ddatamanager.h"
#include "shownbox.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/firmware/dfirwareinfoshow.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyspage.h"
#include "ui/mainwidget/seniorKeys/dstrokeconfigview.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

using looktest::LookRoad;
using tovrel::test::VirtualKeyboardProcess;

using tovrel::test::shownBox;

namespace {
// Bounds of failures only.
constexpr int kListedMs = 30000;
constexpr int kOpenMs = 15000;

// The dim overlays that cover `window` now.
int shownOverlays(QWidget *window)
{
    int count = 0;
    for (QWidget *child :
         window->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly))
        count += child->isVisible() ? 1 : 0;
    return count;
}

// Presses Escape, as the user does, in the window `find` names once it shows: at the control that has the
// keyboard focus in it (the window itself when none has). It watches from whatever event loop runs, so a
// dialog that runs a loop of its own is answered from inside that loop.
class EscapeWhenShown : public QObject
{
public:
    explicit EscapeWhenShown(std::function<QWidget *()> find)
        : m_find(std::move(find))
    {
        connect(&m_timer, &QTimer::timeout, this, &EscapeWhenShown::look);
        m_timer.start(20);
    }

    bool pressed = false;
    // The window, until it goes with its close.
    QPointer<QWidget> window;

private:
    void look()
    {
        QWidget *window = m_find();
        if (!window || !window->isVisible())
            return;
        m_timer.stop();
        pressed = true;
        this->window = window;
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_Escape);
    }

    std::function<QWidget *()> m_find;
    QTimer m_timer;
};
} // namespace

// Escape on every dialog and box the program opens closes it as its × does, through the program and as the
// user presses it: no overlay stays behind, and the window takes the user's clicks again.
class TestDialogEscape : public QObject
{
    Q_OBJECT
private:
    VirtualKeyboardProcess m_magnetic;
    VirtualKeyboardProcess m_lighted;
    std::unique_ptr<DMainWidget> m_window;
    std::unique_ptr<LookRoad> m_road;

    struct Case
    {
        const char *name;
        // Opens the window, as the user does; it may return before it shows, or only once it is answered.
        std::function<void(TestDialogEscape &)> open;
        std::function<QWidget *()> find;
        // The window the closed one was opened over, when that is not the main window (it stays open and
        // is closed with Escape afterwards too).
        std::function<QWidget *()> beneath = nullptr;
    };

    QList<Case> cases()
    {
        const auto shownClass = [](const char *className) {
            return [className] { return LookRoad::shownWindow(className); };
        };
        return {
            {"settings", [](TestDialogEscape &t) { t.m_road->openSettings(); }, shownClass("DSettingsDia")},
            {"macro editor",
             [](TestDialogEscape &t) { t.m_road->openEditor("toolButton_MacroDialog", "DMacroPage"); },
             shownClass("DMacroPage")},
            {"advanced keys",
             [](TestDialogEscape &t) { t.m_road->openEditor("toolButton_SeniorKey", "DSeniorKeysPage"); },
             shownClass("DSeniorKeysPage")},
            {"trigger points of a DKS key", [](TestDialogEscape &t) { t.openStrokeView(); },
             shownClass("DStrokeConfigView"), shownClass("DSeniorKeysPage")},
            {"SnapTap",
             [](TestDialogEscape &t) { t.m_road->openEditor("toolButton_SnapTap", "DSnapTapPage"); },
             shownClass("DSnapTapPage")},
            {"firmware update", [](TestDialogEscape &t) { t.checkFirmware(); },
             shownClass("DUpdateFirmwareDia"), shownClass("DSettingsDia")},
            {"firmware information", [](TestDialogEscape &t) { t.openFirmwareInformation(); },
             shownClass("DFirwareInfoShow"), shownClass("DSettingsDia")},
            {"application update offered at start",
             [](TestDialogEscape &t) {
                 QMetaObject::invokeMethod(t.m_window.get(), "onOfferAppUpdate",
                                           Q_ARG(QString, QStringLiteral("V_9.00.00")), Q_ARG(bool, true));
             },
             shownClass("DUpdateAppInfromDia")},
            {"update notice",
             [](TestDialogEscape &t) { t.m_window->showUpdateNotice(QStringLiteral("An update notice")); },
             [] { return shownBox("updateNotice"); }},
            {"profile reset question", [](TestDialogEscape &t) { t.askResetQuestion(); },
             [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }},
        };
    }

    void openStrokeView()
    {
        QWidget *editor = m_road->openEditor("toolButton_SeniorKey", "DSeniorKeysPage");
        auto *page = qobject_cast<DSeniorKeysPage *>(editor);
        if (!page)
            return;
        page->form().radioButton_DKS->click();
        LookRoad::click(page->form().pushButton_NewCreate);
        // The link of a trigger point, as the user clicks it in the DKS key's drawing.
        emit page->form().label_Stroke04->linkActivated(QStringLiteral("Company|1.5mm|"));
    }

    void checkFirmware()
    {
        if (QWidget *settings = m_road->openSettings())
            LookRoad::clickChild(settings, "pushButton_UpgradeCheck");
    }

    void openFirmwareInformation()
    {
        QWidget *settings = m_road->openSettings();
        if (auto *logo = settings ? settings->findChild<QWidget *>(QStringLiteral("frame_LogoSet")) : nullptr)
            QTest::mouseDClick(logo, Qt::LeftButton);
    }

    void askResetQuestion()
    {
        m_road->showTab("toolButton_CustomKey");
        if (auto *reset = m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_Reset")))
            LookRoad::click(reset);
    }

    // The window answers the mouse: its settings button, clicked where it lies on the window, opens the
    // settings, which their × closes.
    bool windowTakesClicks()
    {
        auto *button = m_window->findChild<QWidget *>(QStringLiteral("pushButton_Setting"));
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(m_window.get(), button->rect().center()));
        QPointer<QWidget> settings;
        if (!tovrel::test::waitUntil([&] { return (settings = LookRoad::shownWindow("DSettingsDia")); },
                                     kOpenMs))
            return false;
        m_road->closeDialog(settings);
        return (!settings || !settings->isVisible()) && shownOverlays(m_window.get()) == 0;
    }

    // Escape on `window`, and the window is gone (hidden, or deleted with its close).
    static bool escapeCloses(const std::function<QWidget *()> &find)
    {
        EscapeWhenShown escape(find);
        if (!tovrel::test::waitUntil([&] { return escape.pressed; }, kOpenMs))
            return false;
        return tovrel::test::waitUntil([&] { return !escape.window || !escape.window->isVisible(); },
                                       kOpenMs);
    }

private slots:
    void initTestCase()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // A magnetic keyboard with every editor, shown, and a lighted one the firmware check offers an
        // upgrade for.
        QVERIFY2(m_magnetic.start(QStringLiteral("TK75HE"), QString(), folder),
                 qPrintable(m_magnetic.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->currentHidPath(), m_magnetic.devicePath(),
                                  kListedMs);
        QVERIFY2(m_lighted.start(QStringLiteral("TK104"), QString(), folder),
                 qPrintable(m_lighted.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->getKeyboardLinkMap().size(), 2, kListedMs);
        m_road = std::make_unique<LookRoad>(m_window.get());
    }

    void escapeClosesEveryDialogAndLeavesTheWindowUsable()
    {
        for (const Case &c : cases()) {
            QTRY_COMPARE_WITH_TIMEOUT(shownOverlays(m_window.get()), 0, kOpenMs);
            // The window is opened from inside the wait: one that runs a loop of its own returns only once
            // it was answered.
            QTimer::singleShot(0, this, [this, c] { c.open(*this); });
            QVERIFY2(escapeCloses(c.find), c.name);
            if (c.beneath) {
                QWidget *beneath = c.beneath();
                QVERIFY2(beneath && beneath->isVisible(), c.name);
                // A dialog over a dialog took no overlay of the window's with it, nor left its own.
                QVERIFY2(shownOverlays(m_window.get()) == 1, c.name);
                QVERIFY2(shownOverlays(beneath) == 0, c.name);
                QVERIFY2(escapeCloses(c.beneath), c.name);
            }
            QVERIFY2(shownOverlays(m_window.get()) == 0, c.name);
            QVERIFY2(windowTakesClicks(), c.name);
        }
        QCOMPARE(m_magnetic.protocolErrors(), 0);
        QCOMPARE(m_lighted.protocolErrors(), 0);
    }

    void cleanupTestCase()
    {
        m_road.reset();
        m_window.reset();
    }
};

TOVREL_TEST_MAIN(TestDialogEscape)
#include "tst_dialogescape.moc"
