#include "app/ddatamanager.h"
#include "reporttrace.h"
#include "testenvironment.h"
#include "testmain.h"
#include "tovrelprotocol.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <memory>

using tovrel::test::ReportTrace;
using tovrel::test::TracedReport;
using tovrel::test::VirtualKeyboardProcess;
namespace p = tovrel::protocol;

namespace {
// Bounds of failures only.
constexpr int kListedMs = 30000;
constexpr int kOpenMs = 15000;
// The I/O thread's next handshake (one a second), on a busy machine.
constexpr int kFenceMs = 10000;

constexpr int kQ = 20;

// A click as the user makes it: the pointer moves over the widget's centre and the button goes down and up
// on the X server. The place is taken in the top-level window, which the window manager may still be
// moving when the window's own idea of where it is lags behind.
bool realClick(QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return false;
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                              QString::number(widget->window()->winId()), QString::number(at.x()),
                              QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}) == 0;
}

// The commands of magnetic switches: trigger values, travel, live travel, calibration, report rate and
// anti-shake (0x29), advanced keys, SnapTap, switch types and dead zones.
bool isMagneticCommand(const TracedReport &report)
{
    static const QList<int> commands{p::out::Trigger, p::out::AdvancedKey, p::out::SnapTap, p::out::SwitchTypes,
                                     p::out::DeadZones};
    return report.reportId() == p::kReportId && commands.contains(report.command());
}

bool isKeyQuestion(const TracedReport &report, const keyboardButCustom *key)
{
    return report.command() == p::out::Trigger && report.bytes.size() > int(p::trigger::Column) &&
           uchar(report.bytes[int(p::trigger::Selector)]) == p::trigger::KeyQuery &&
           uchar(report.bytes[int(p::trigger::Row)]) == key->getKeyPointX() &&
           uchar(report.bytes[int(p::trigger::Column)]) == key->getKeyPointY();
}

QString hexOf(const QList<TracedReport> &reports)
{
    QStringList lines;
    for (const TracedReport &report : reports)
        lines << QString::fromLatin1(report.bytes.left(12).toHex(' '));
    return lines.join(QLatin1Char('\n'));
}
} // namespace

// A click on a key of the keyboard picture, by the pointer under a window manager, on every page where it
// does something: the keyboard is asked for the clicked key's trigger values only where the page shows
// them (the travel tab of a magnetic keyboard), and a keyboard without magnetic switches receives none of
// their commands on any page.
class TestPictureClicksUnderWm : public QObject
{
    Q_OBJECT

    std::unique_ptr<DMainWidget> m_window;
    std::unique_ptr<VirtualKeyboardProcess> m_keyboard;
    QString m_trace;

    QList<TracedReport> m_sent;
    qint64 m_traceSize = -1;

    // What the program sent so far; the trace is read again only once it grew.
    QList<TracedReport> sent()
    {
        const qint64 size = QFileInfo(m_trace).size();
        if (size != m_traceSize) {
            m_traceSize = size;
            m_sent = ReportTrace::fromProgram(ReportTrace::read(m_trace));
        }
        return m_sent;
    }

    // Until the I/O thread has written what was queued so far: its handshakes go into the same queue.
    bool fence()
    {
        const auto handshakes = [this] {
            return ReportTrace::matching(sent(), [](const TracedReport &r) { return r.isHandshake(); }).size();
        };
        const int before = handshakes();
        return tovrel::test::waitUntil([&] { return handshakes() > before; }, kFenceMs);
    }

    bool open(const QString &model)
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
        VirtualKeyboardProcess::Options options;
        options.model = model;
        options.folder = folder;
        options.tracePath = tovrel::test::makeScratchDir(QStringLiteral("trace")) + QStringLiteral("/trace.txt");
        m_trace = options.tracePath;
        m_traceSize = -1;
        m_keyboard = std::make_unique<VirtualKeyboardProcess>();
        if (!m_keyboard->start(options)) {
            qWarning() << m_keyboard->errorString();
            return false;
        }
        m_window = std::make_unique<DMainWidget>();
        m_window->setGeometry(0, 0, 1366, 768);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        DDevicePage *page = m_window->devicePage();
        // Opened, and the page laid out for the keyboard's functions (its tabs are placed by posted events).
        return tovrel::test::waitUntil(
                   [&] {
                       return page->currentHidPath() == m_keyboard->devicePath() && !page->isOpeningKeyboard() &&
                              DDataManager::instance()->getDecKeyButtonMap().value(kQ);
                   },
                   kListedMs) &&
               fence();
    }

    // Shows the page (and its function) by clicking its buttons.
    bool show(const QStringList &buttons)
    {
        for (const QString &name : buttons) {
            // A function's button shows once the click on its page's tab was taken.
            QWidget *button = nullptr;
            tovrel::test::waitUntil(
                [&] {
                    button = m_window->findChild<QWidget *>(name);
                    return button && button->isVisible();
                },
                kOpenMs);
            if (!realClick(button)) {
                qWarning() << "no button" << name << "to click";
                return false;
            }
        }
        // The clicks reach the window in their order, before any later one; by the fence they were taken
        // and the page laid out.
        if (!fence())
            return false;
        const QString marker = buttons.first() == QLatin1String("toolButton_CustomKey")       ? QStringLiteral("CustomKeys")
                               : buttons.first() == QLatin1String("toolButton_LightConfig") ? QStringLiteral("LightsConfig")
                                                                                           : QStringLiteral("TriggerSetting");
        auto *shown = m_window->findChild<QLabel *>(QStringLiteral("label_ChangModeTest"));
        return shown && shown->text() == marker;
    }

private slots:
    void cleanup()
    {
        m_window.reset();
        m_keyboard.reset();
    }

    void aClickedKeyIsAskedOnlyWhereItsValuesShow_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("asked");

        const QStringList keyAssignment{QStringLiteral("toolButton_CustomKey")};
        const QStringList customLighting{QStringLiteral("toolButton_LightConfig"), QStringLiteral("toolButton_CustomLed")};
        const QStringList travel{QStringLiteral("toolButton_TriggerSetting"), QStringLiteral("toolButton_Travel")};
        const QStringList deadZones{QStringLiteral("toolButton_TriggerSetting"), QStringLiteral("toolButton_DeadZone")};
        const QStringList switchTypes{QStringLiteral("toolButton_TriggerSetting"), QStringLiteral("toolButton_Axial")};
        for (const char *plain : {"TK104", "TK87RGB"}) {
            QTest::addRow("%s, key assignment", plain) << plain << keyAssignment << false;
            QTest::addRow("%s, custom lighting", plain) << plain << customLighting << false;
        }
        QTest::newRow("TK75HE, key assignment") << "TK75HE" << keyAssignment << false;
        QTest::newRow("TK75HE, custom lighting") << "TK75HE" << customLighting << false;
        QTest::newRow("TK75HE, travel") << "TK75HE" << travel << true;
        QTest::newRow("TK75HE, dead zones") << "TK75HE" << deadZones << false;
        QTest::newRow("TK75HE, switch types") << "TK75HE" << switchTypes << false;
        QTest::newRow("TK68HE, travel") << "TK68HE" << travel << true;
    }

    void aClickedKeyIsAskedOnlyWhereItsValuesShow()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, buttons);
        QFETCH(bool, asked);
        QVERIFY(open(model));
        // What opening and the page switch sent is written before the click.
        QVERIFY(show(buttons));
        const int before = sent().size();

        keyboardButCustom *key = DDataManager::instance()->getDecKeyButtonMap().value(kQ);
        const bool picking = buttons.first() == QLatin1String("toolButton_CustomKey");
        const bool selectedBefore = key->isDragSelected();
        QVERIFY(realClick(key));
        // The click reached the key: it is picked for assignment, or toggled in the selection.
        if (picking)
            QTRY_VERIFY_WITH_TIMEOUT(key->isSelected(), kOpenMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(key->isDragSelected() != selectedBefore, kOpenMs);
        if (asked)
            QVERIFY2(tovrel::test::waitUntil(
                         [&] {
                             const QList<TracedReport> after = sent().mid(before);
                             return std::any_of(after.begin(), after.end(),
                                                [key](const TracedReport &r) { return isKeyQuestion(r, key); });
                         },
                         kOpenMs),
                     "the travel tab did not ask the clicked key's values");
        QVERIFY(fence());

        const QList<TracedReport> after = sent().mid(before);
        const QList<TracedReport> magnetic = ReportTrace::matching(after, isMagneticCommand);
        const QList<TracedReport> questions =
            ReportTrace::matching(after, [key](const TracedReport &r) { return isKeyQuestion(r, key); });
        if (asked) {
            QCOMPARE(questions.size(), 1);
        } else {
            QVERIFY2(questions.isEmpty(), qPrintable(hexOf(questions)));
            if (!DDataManager::instance()->isMagneticKeyboard())
                QVERIFY2(magnetic.isEmpty(), qPrintable(hexOf(magnetic)));
        }
        // The keyboard refused nothing: checked as it stops.
        QVERIFY(m_keyboard->checkProtocolErrors());
    }
};

TOVREL_TEST_MAIN(TestPictureClicksUnderWm)
#include "tst_pictureclicksunderwm.moc"
