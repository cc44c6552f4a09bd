#include "../input/xtestinjector.h"
#include "../look/lookroad.h"
#include "app/dappllication.h"
#include "realclick.h"
#include "shownbox.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/dboxpremise.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <memory>

using looktest::LookRoad;
using tovrel::test::realClick;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failures only.
constexpr int kStartMs = 30000;
constexpr int kOpenMs = 15000;
// How far a box's centre may stand from its window's: an odd width or height is centred to the pixel below.
constexpr int kCentredPx = 1;

constexpr int LinuxEscape = 1;

} // namespace

// A question about the keyboard in use that the keyboard leaves while it is open tells so in its place, with
// OK alone. Each question, asked by the user's clicks, is ended by each of the user's ways: Escape, a click
// on OK, the window manager's close. The program goes on, the box goes, it stood centred over its window
// all the while, and the keyboard, back again, holds what it held.
class TestToldBoxesUnderWindowManager : public QObject
{
    Q_OBJECT
private:
    DMainWidget *m_window = nullptr;
    std::unique_ptr<LookRoad> m_road;
    std::unique_ptr<VirtualKeyboardProcess> m_keyboard;
    XTestInjector m_keys;

    DDevicePage *page() const { return m_window->devicePage(); }

    bool keyboardInUse() const
    {
        return page()->currentHidPath() == m_keyboard->devicePath() && !page()->isOpeningKeyboard();
    }

    // What the keyboard holds, without the count and age of its handshakes (a replug makes one more).
    QJsonObject heldState()
    {
        QJsonObject state = m_keyboard->dumpState();
        state.remove(QStringLiteral("handshakes"));
        state.remove(QStringLiteral("msSinceHandshake"));
        return state;
    }

    // Clicks the main window's control of that name as the user does, once the page before showed it.
    bool clickControl(const QString &name)
    {
        QWidget *control = nullptr;
        tovrel::test::waitUntil(
            [&] {
                control = m_window->findChild<QWidget *>(name);
                return control && control->isVisible() && control->isEnabled();
            },
            kOpenMs);
        // A page shown by the click before lays its controls out by posted events: the click goes where the
        // control ends up.
        LookRoad::settle();
        return realClick(control);
    }

    // The question asked by clicks on the controls named in turn; the box once the screen shows it.
    QMessageBox *ask(const QStringList &clicks, const QString &question)
    {
        for (const QString &name : clicks) {
            if (!clickControl(name))
                return nullptr;
        }
        QMessageBox *box = nullptr;
        tovrel::test::waitUntil(
            [&] { return (box = qobject_cast<QMessageBox *>(tovrel::test::shownBox(qPrintable(question)))); },
            kOpenMs);
        return box && QTest::qWaitForWindowExposed(box) ? box : nullptr;
    }

    // Where the screen shows the box, once it stands there at the size it has now.
    QRect settledPlace(QMessageBox *box)
    {
        QRect place;
        tovrel::test::waitUntil([&] { return (place = m_keys.placeOf(box->winId())).size() == box->size(); },
                                kOpenMs);
        return place;
    }

    static QString text(const QRect &rect)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }

    void end(QMessageBox *box, const QString &ending)
    {
        if (ending == QLatin1String("Escape")) {
            m_keys.tap(LinuxEscape);
        } else if (ending == QLatin1String("OK")) {
            QVERIFY(realClick(box->buttons().constFirst()));
        } else {
            QVERIFY(m_keys.askWindowManagerToClose(box->winId()));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_keys.isOpen());
        QVERIFY((m_window = LookRoad::awaitMainWindow(kStartMs)) != nullptr);
        m_road = std::make_unique<LookRoad>(m_window);
        m_road->showOnScreen(QSize(1366, 768));
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void aToldBoxEndsByEveryWayAndSendsNothing_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("ending");
        const struct
        {
            const char *name;
            const char *model;
            const char *keyboard;
            QStringList clicks;
            const char *question;
        } questions[] = {
            {"reset",
             "TK75HE",
             "Tovrel TK75 HE",
             {"toolButton_CustomKey", "pushButton_Reset"},
             "resetQuestion"},
            {"report rate",
             "TK75HE",
             "Tovrel TK75 HE",
             {"toolButton_TriggerSetting", "toolButton_Rate", "radioButton_2K"},
             "reportRateQuestion"},
            {"game-pad mode",
             "TK61GP",
             "Tovrel TK61 GamePad",
             {"toolButton_Performance", "radioButton_GamePadXbox360"},
             "gamePadModeQuestion"},
        };
        for (const auto &q : questions) {
            for (const char *ending : {"Escape", "OK", "window manager's close"}) {
                QTest::addRow("%s, %s", q.name, ending)
                    << QString::fromLatin1(q.model) << QString::fromLatin1(q.keyboard) << q.clicks
                    << QString::fromLatin1(q.question) << QString::fromLatin1(ending);
            }
        }
    }

    void aToldBoxEndsByEveryWayAndSendsNothing()
    {
        QFETCH(QString, model);
        QFETCH(QString, keyboard);
        QFETCH(QStringList, clicks);
        QFETCH(QString, question);
        QFETCH(QString, ending);
        m_keyboard = std::make_unique<VirtualKeyboardProcess>();
        QVERIFY2(m_keyboard->start(model, QString(), qEnvironmentVariable("TOVREL_VIRTUAL_KEYBOARD_DIR")),
                 qPrintable(m_keyboard->errorString()));
        QVERIFY(tovrel::test::waitUntil([this] { return keyboardInUse(); }, kStartMs));
        const QJsonObject before = heldState();

        const QPointer<QMessageBox> box = ask(clicks, question);
        QVERIFY(box);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        // Qt centres a box over its window, less the frame it guesses for the box.
        const QRect window = m_keys.placeOf(m_window->winId());
        const QRect asked = settledPlace(box);
        QVERIFY2(window.contains(asked), qPrintable(text(asked) + QStringLiteral(" over ") + text(window)));
        const QPoint centre = asked.center();
        const QString asking = box->text();
        QVERIFY(m_keyboard->unplug());
        QVERIFY(tovrel::test::waitUntil([&] { return box && box->text() != asking; }, kOpenMs));
        QCOMPARE(box->text(), keyboard + QStringLiteral(" was unplugged or another keyboard took its place; "
                                                        "nothing was changed."));
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->buttons().constFirst()->text(), QStringLiteral("OK"));

        // It tells where it asked: its centre stays where it was, at its new size, as the screen shows it.
        const auto toldInPlace = [&] {
            const QRect place = m_keys.placeOf(box->winId());
            const QPoint off = place.center() - centre;
            return place.size() == box->size() && qAbs(off.x()) <= kCentredPx && qAbs(off.y()) <= kCentredPx;
        };
        // Looked at after the end: a box ended by the user's ways is the fault that matters most.
        const bool toldCentred = tovrel::test::waitUntil(toldInPlace, kOpenMs);
        const QRect told = m_keys.placeOf(box->winId());
        if (ending == QLatin1String("Escape"))
            QTRY_VERIFY_WITH_TIMEOUT(box->isActiveWindow(), kOpenMs);
        const QRect ended = m_keys.placeOf(box->winId());
        end(box, ending);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(!box, qPrintable(ending + QStringLiteral(" left the box open")), kOpenMs);
        QVERIFY(m_window->isVisible());
        QVERIFY2(toldCentred, qPrintable(text(told) + QStringLiteral(", asked at ") + text(asked)));
        QCOMPARE(ended, told);

        // Back again, the keyboard holds what it held.
        QVERIFY(m_keyboard->plug());
        QVERIFY(tovrel::test::waitUntil([this] { return keyboardInUse(); }, kStartMs));
        QCOMPARE(heldState(), before);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    // The next case starts with no keyboard and no box.
    void cleanup()
    {
        // A box a failed case left open goes unanswered.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                DBoxPremise::dismiss(box);
        }
        if (!m_keyboard)
            return;
        const QString path = m_keyboard->devicePath();
        QVERIFY(m_keyboard->stop());
        m_keyboard.reset();
        QVERIFY(tovrel::test::waitUntil([&] { return page()->currentHidPath() != path; }, kStartMs));
    }

    void cleanupTestCase() { m_road.reset(); }
};

TOVREL_PROGRAM_TEST_MAIN(TestToldBoxesUnderWindowManager, "tst-toldboxesunderwm")

#include "tst_toldboxesunderwm.moc"
