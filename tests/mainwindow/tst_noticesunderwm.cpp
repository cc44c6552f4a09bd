#include "../look/lookroad.h"
#include "app/dappllication.h"
#include "app/ddatamanager.h"
#include "realclick.h"
#include "screenshot.h"
#include "shownbox.h"
#include "testmain.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/dprofileinuse.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/cbnotice.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

using looktest::LookRoad;
using tovrel::test::realClick;
using tovrel::test::realClickAt;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failures only.
constexpr int kStartMs = 30000;
constexpr int kOpenMs = 15000;
// A read of the keyboard's keys answered this late lasts some ten seconds: long enough to act during it.
constexpr int kSlowAnswerMs = 150;
// How early a message may go before its reading time is over: it is first seen a turn of the event loop
// after it is drawn, and Qt's animation clock ticks in frames.
constexpr int kSeenLateMs = 200;
constexpr int kKeyW = 26;

// The toast as the user reads it. Every message it holds must be on the screen, opaque and with nothing
// over the pill, for its reading time before it goes or fades; while the toast is hidden or covered its time
// does not count. look() is called at every turn of the event loop.
class NoticeReading
{
public:
    // Messages shown already came at a time the watch does not know: they are not judged.
    explicit NoticeReading(CbNotice *toast)
        : m_toast(toast)
        , m_before(toast->shownTexts())
    {
        m_clock.start();
    }

    void look()
    {
        const qint64 now = m_clock.elapsed();
        // The time since the last look counts for what was seen then.
        for (const QString &text : qAsConst(m_seenAtLastLook)) {
            if (m_seenMs.contains(text))
                m_seenMs[text] += now - m_lastLook;
        }
        m_lastLook = now;
        const QStringList held = m_toast->shownTexts();
        for (const QString &text : held) {
            if (!m_seenMs.contains(text) && !m_before.contains(text))
                m_seenMs.insert(text, 0);
        }
        QString unseen;
        if (!m_toast->isVisible())
            unseen = QStringLiteral("hidden");
        else if (QWidget *over = coveredBy())
            unseen =
                QStringLiteral("covered by %1").arg(QString::fromLatin1(over->metaObject()->className()));
        m_seenAtLastLook = unseen.isEmpty() && opacity() == 1.0 ? held : QStringList();
        for (auto it = m_seenMs.cbegin(); it != m_seenMs.cend(); ++it) {
            if (it.value() >= CbNotice::readingTimeMs(it.key()) - kSeenLateMs || m_failed.contains(it.key()))
                continue;
            if (!unseen.isEmpty())
                m_lastUnseen[it.key()] = unseen;
            QString why;
            if (!held.contains(it.key()))
                why = QStringLiteral("gone");
            else if (m_toast->isVisible() && opacity() < 1.0)
                why = QStringLiteral("fading");
            if (!why.isEmpty()) {
                m_failed << it.key();
                m_failures
                    << QStringLiteral("\"%1\": %2 after %3 ms of %4 ms seen%5")
                           .arg(it.key().left(60), why)
                           .arg(it.value())
                           .arg(CbNotice::readingTimeMs(it.key()))
                           .arg(m_lastUnseen.contains(it.key())
                                    ? QStringLiteral(" (last unseen: %1)").arg(m_lastUnseen.value(it.key()))
                                    : QString());
            }
        }
    }

    // Looks until `done` holds (or `timeoutMs` passes).
    bool lookUntil(const std::function<bool()> &done, int timeoutMs)
    {
        return tovrel::test::waitUntil(
            [&] {
                look();
                return done();
            },
            timeoutMs);
    }
    // Looks until `done` holds and every message held has had its time (or `timeoutMs` passes).
    bool watchUntil(const std::function<bool()> &done, int timeoutMs)
    {
        return lookUntil([&] { return done() && allRead(); }, timeoutMs);
    }

    // Each message held was seen for its time (or failed already).
    bool allRead() const
    {
        for (auto it = m_seenMs.cbegin(); it != m_seenMs.cend(); ++it) {
            if (it.value() < CbNotice::readingTimeMs(it.key()) - kSeenLateMs && !m_failed.contains(it.key()))
                return false;
        }
        return true;
    }
    bool seen(const QString &part) const
    {
        for (auto it = m_seenMs.cbegin(); it != m_seenMs.cend(); ++it) {
            if (it.key().contains(part))
                return true;
        }
        return false;
    }
    QStringList seenTexts() const
    {
        QStringList texts;
        for (auto it = m_seenMs.cbegin(); it != m_seenMs.cend(); ++it)
            texts << QStringLiteral("%1 (seen %2 of %3 ms)")
                         .arg(it.key().left(60))
                         .arg(it.value())
                         .arg(CbNotice::readingTimeMs(it.key()));
        return texts;
    }
    QStringList failures() const { return m_failures; }

private:
    qreal opacity() const
    {
        const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_toast->graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    }
    // What lies over the middle of the pill, on the screen as the window system stacks the windows.
    QWidget *coveredBy() const
    {
        QWidget *top = QApplication::widgetAt(m_toast->mapToGlobal(m_toast->rect().center()));
        return top == m_toast ? nullptr : top ? top : m_toast->window();
    }

    CbNotice *m_toast;
    const QStringList m_before;
    QElapsedTimer m_clock;
    qint64 m_lastLook = 0;
    // How long each message held was seen, and why it last was not.
    QHash<QString, qint64> m_seenMs;
    QHash<QString, QString> m_lastUnseen;
    QStringList m_seenAtLastLook;
    QStringList m_failed;
    QStringList m_failures;
};

int keysTold()
{
    int told = 0;
    for (const keyboardButCustom *key : DDataManager::instance()->getKeyButtonList())
        told += key && key->getKeyCode() != 0 && key->isTravelKnown() ? 1 : 0;
    return told;
}
} // namespace

// The program's notices as the user reads them, under a window manager at a laptop's screen size: each one
// stays on the screen, opaque and uncovered, for as long as its length takes to read, whatever the same act
// does next (a page built anew), and notices that follow one another are each read.
class TestNoticesUnderWindowManager : public QObject
{
    Q_OBJECT
private:
    VirtualKeyboardProcess m_keyboard;
    DMainWidget *m_window = nullptr;
    std::unique_ptr<LookRoad> m_road;

    DDevicePage *page() const { return m_window->devicePage(); }
    CbNotice *toast() const { return page()->findChild<CbNotice *>(); }
    QWidget *child(const char *name) const { return m_window->findChild<QWidget *>(QLatin1String(name)); }

    // The trigger page's travel "+", with W chosen and no notice shown.
    QPushButton *travelPlusWithW()
    {
        if (!tovrel::test::waitUntil([this] { return !page()->isOpeningKeyboard(); }, kStartMs))
            return nullptr;
        QWidget *travel = child("widget_TriggerTravel");
        if (!travel || !travel->isVisible()) {
            if (!realClick(child("toolButton_TriggerSetting")) ||
                !tovrel::test::waitUntil([this] { return child("toolButton_Travel")->isVisible(); },
                                         kOpenMs) ||
                !realClick(child("toolButton_Travel")) ||
                !tovrel::test::waitUntil(
                    [&] { return (travel = child("widget_TriggerTravel")) && travel->isVisible(); }, kOpenMs))
                return nullptr;
        }
        keyboardButCustom *w = DDataManager::instance()->getDecKeyButtonMap().value(kKeyW);
        if (!w->isDragSelected() &&
            (!realClick(w) || !tovrel::test::waitUntil([w] { return w->isDragSelected(); }, kOpenMs)))
            return nullptr;
        // What an act before told is over: the notice watched is the next act's own.
        if (!tovrel::test::waitUntil([this] { return toast()->shownTexts().isEmpty(); }, kStartMs))
            return nullptr;
        return travel->findChild<QPushButton *>(QStringLiteral("rightBut"));
    }

    // "+" clicked on W's travel with no notice shown, watched from before the click until the notice it shows
    // ("Operate successful") is held. Null when the road could not be taken.
    std::unique_ptr<NoticeReading> plusOnW()
    {
        QPushButton *plus = travelPlusWithW();
        if (!plus)
            return nullptr;
        auto reading = std::make_unique<NoticeReading>(toast());
        if (!realClick(plus) ||
            !reading->lookUntil([&] { return reading->seen(QStringLiteral("Operate successful")); }, kOpenMs))
            return nullptr;
        return reading;
    }

    static QAbstractButton *buttonOfRole(QWidget *box, QMessageBox::ButtonRole role)
    {
        auto *question = qobject_cast<QMessageBox *>(box);
        for (QAbstractButton *button : question ? question->buttons() : QList<QAbstractButton *>()) {
            if (question->buttonRole(button) == role)
                return button;
        }
        return nullptr;
    }

    // The tray icon's menu (Minimize, Maximize, Revert, -, Quit) as the tray opens it, at the screen's
    // bottom right corner, and its entry at `index` clicked. The test's desktop has no tray of its own.
    bool pickFromTrayMenu(int index)
    {
        auto *menu = m_window->findChild<QMenu *>();
        if (!menu)
            return false;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        menu->popup(screen.bottomRight() - QPoint(menu->sizeHint().width(), menu->sizeHint().height()));
        if (!tovrel::test::waitUntil([menu] { return menu->isVisible(); }, kOpenMs))
            return false;
        QAction *action = menu->actions().value(index);
        return action && realClickAt(menu->mapToGlobal(menu->actionGeometry(action).center())) &&
               tovrel::test::waitUntil([menu] { return !menu->isVisible(); }, kOpenMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY((m_window = LookRoad::awaitMainWindow(kStartMs)) != nullptr);
        m_road = std::make_unique<LookRoad>(m_window);
        m_road->showOnScreen(QSize(1366, 768));
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        const QString folder = qEnvironmentVariable("TOVREL_VIRTUAL_KEYBOARD_DIR");
        QVERIFY2(m_keyboard.start(QStringLiteral("TK75HE"), QString(), folder),
                 qPrintable(m_keyboard.errorString()));
        QVERIFY(m_keyboard.setAnswerDelay(kSlowAnswerMs));
        QTRY_COMPARE_WITH_TIMEOUT(page()->currentHidPath(), m_keyboard.devicePath(), kStartMs);
    }

    // During the opening's read of the keys the user creates a profile and picks it; the keyboard stops
    // answering. The pick goes ahead after the silence, the page is built anew for the new profile, and both
    // of what the act tells stay until read: the keys whose values are lost, and that the page switched
    // without them.
    void aSilentKeyboardsChoiceIsReadAfterThePageIsBuiltAnew()
    {
        auto *box = m_window->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
        QTRY_VERIFY_WITH_TIMEOUT(page()->isOpeningKeyboard() && box->count() == 1 && keysTold() >= 5,
                                 kStartMs);
        QVERIFY2(keysTold() < 40, "the read of the keys ended before the profile was picked");
        QVERIFY(realClick(child("pushButton_ProfileOperate")));
        ArrowWidget *menu = nullptr;
        QVERIFY(tovrel::test::waitUntil(
            [&] {
                return (menu = qobject_cast<ArrowWidget *>(LookRoad::shownWindow("ArrowWidget"))) != nullptr;
            },
            kOpenMs));
        QVERIFY(realClick(menu->findChild<QWidget *>(QStringLiteral("label_CreateNew"))));
        QTRY_COMPARE_WITH_TIMEOUT(box->count(), 2, kOpenMs);
        QVERIFY(m_keyboard.commandOk(QStringLiteral("key-query-answers off")));
        QVERIFY(tovrel::test::realPick(box, box->findData(2), kOpenMs));

        NoticeReading reading(toast());
        const QString wentAhead =
            QStringLiteral("The keyboard does not answer: the page switches to Profile2");
        const bool read = reading.watchUntil([&] { return reading.seen(wentAhead); }, 120000);
        tovrel::test::saveScreen(QStringLiteral("notices-silent-choice"), m_window);
        QVERIFY2(reading.failures().isEmpty(), qPrintable(reading.failures().join(QLatin1Char('\n'))));
        QVERIFY2(read, qPrintable(reading.seenTexts().join(QStringLiteral(" | "))));
        QVERIFY2(reading.seen(QStringLiteral("their own values are lost")),
                 qPrintable(reading.seenTexts().join(QStringLiteral(" | "))));
        QCOMPARE(DDataManager::instance()->getProfileIndex(), 2);
        QVERIFY(m_keyboard.commandOk(QStringLiteral("key-query-answers on")));
        QVERIFY(m_keyboard.setAnswerDelay(0));
    }

    // Two acts one after the other on the trigger page: "+" with no key chosen, then a key and "+" again.
    // The first notice is still read while the second is.
    void noticesOneAfterAnotherAreEachRead()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!page()->isOpeningKeyboard(), kStartMs);
        QVERIFY(realClick(child("toolButton_TriggerSetting")));
        QTRY_VERIFY_WITH_TIMEOUT(child("toolButton_Travel")->isVisible(), kOpenMs);
        QVERIFY(realClick(child("toolButton_Travel")));
        QWidget *travel = child("widget_TriggerTravel");
        QTRY_VERIFY_WITH_TIMEOUT(travel && travel->isVisible(), kOpenMs);
        auto *plus = travel->findChild<QPushButton *>(QStringLiteral("rightBut"));
        NoticeReading reading(toast());
        QVERIFY(realClick(plus));
        QVERIFY2(reading.watchUntil(
                     [&] { return reading.seen(QStringLiteral("Please select one Key first")); }, kOpenMs),
                 qPrintable(reading.seenTexts().join(QStringLiteral(" | "))));
        keyboardButCustom *w = DDataManager::instance()->getDecKeyButtonMap().value(kKeyW);
        QVERIFY(realClick(w));
        QTRY_VERIFY_WITH_TIMEOUT(w->isDragSelected(), kOpenMs);
        QVERIFY(realClick(plus));
        const bool read =
            reading.watchUntil([&] { return reading.seen(QStringLiteral("Operate successful")); }, kStartMs);
        QVERIFY2(reading.failures().isEmpty(), qPrintable(reading.failures().join(QLatin1Char('\n'))));
        QVERIFY2(read, qPrintable(reading.seenTexts().join(QStringLiteral(" | "))));
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    // The user sets W on the trigger page and at once asks for the profile's reset: the question box opens
    // over the notice. It waits beneath the box, its time standing still, while the user takes longer to
    // answer "No" than the notice takes to read; it is read once the box is gone.
    void aNoticeBeneathAQuestionIsReadOnceItIsAnswered()
    {
        const std::unique_ptr<NoticeReading> watched = plusOnW();
        QVERIFY(watched);
        NoticeReading &reading = *watched;
        const QString done = QStringLiteral("Operate successful");
        // The question stays open, modal to the window, until it is answered: the notice is watched, and the
        // question answered, from a timer while the test waits.
        QElapsedTimer asked;
        qint64 openMs = -1;
        bool answered = false;
        bool shownBeneath = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            reading.look();
            QWidget *box = tovrel::test::shownBox("resetQuestion");
            if (!box || answered)
                return;
            if (!asked.isValid()) {
                asked.start();
                tovrel::test::saveScreen(QStringLiteral("notices-beneath-question"), box);
            }
            shownBeneath = shownBeneath || !toast()->isWaitingUnseen();
            if (asked.elapsed() < CbNotice::readingTimeMs(done) + 500)
                return;
            answered = true;
            openMs = asked.elapsed();
            QVERIFY(realClick(buttonOfRole(box, QMessageBox::NoRole)));
        });
        watch.start(10);
        QVERIFY(realClick(child("pushButton_Reset")));
        const bool read = reading.watchUntil(
            [&] { return answered && !tovrel::test::shownBox("resetQuestion"); }, 2 * kOpenMs);
        watch.stop();
        tovrel::test::saveScreen(QStringLiteral("notices-after-question"), m_window);
        QVERIFY2(reading.failures().isEmpty(), qPrintable(reading.failures().join(QLatin1Char('\n'))));
        QVERIFY2(read, qPrintable(reading.seenTexts().join(QStringLiteral(" | "))));
        QVERIFY2(openMs > CbNotice::readingTimeMs(done), qPrintable(QString::number(openMs)));
        QVERIFY2(!shownBeneath, "the notice went on while the question was open");
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    // The user sets W and at once takes the window off the screen: minimised with the title bar's button and
    // brought back as a task bar does, or hidden with the tray menu's Minimize and brought back with its
    // Revert. The notice waits, its time standing still, and no timer of it runs; it is read once the window
    // is back.
    void aNoticeIsReadWhenItsWindowIsBack_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::newRow("minimised") << false;
        QTest::newRow("hidden in the tray") << true;
    }
    void aNoticeIsReadWhenItsWindowIsBack()
    {
        QFETCH(bool, tray);
        const std::unique_ptr<NoticeReading> watched = plusOnW();
        QVERIFY(watched);
        NoticeReading &reading = *watched;
        const QString done = QStringLiteral("Operate successful");
        if (tray)
            QVERIFY(pickFromTrayMenu(0));
        else
            QVERIFY(realClick(child("pushButton_Min")));
        QVERIFY(reading.lookUntil([&] { return toast()->isWaitingUnseen(); }, kOpenMs));
        QVERIFY(tray ? m_window->isHidden() : m_window->isMinimized());
        QVERIFY2(tovrel::test::holdsFor(
                     [&] {
                         reading.look();
                         return toast()->isWaitingUnseen() && toast()->shownTexts().contains(done) &&
                                toast()->findChild<QPropertyAnimation *>()->state() ==
                                    QAbstractAnimation::Paused;
                     },
                     CbNotice::readingTimeMs(done) + 500),
                 qPrintable(toast()->shownTexts().join(QStringLiteral(" | "))));
        if (tray)
            QVERIFY(pickFromTrayMenu(2));
        else
            QVERIFY(QProcess::execute(QStringLiteral("xdotool"),
                                      {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                       QString::number(m_window->winId())}) == 0);
        const bool read = reading.watchUntil(
            [&] { return !m_window->isHidden() && !m_window->isMinimized() && toast()->isVisible(); },
            kStartMs);
        QVERIFY2(reading.failures().isEmpty(), qPrintable(reading.failures().join(QLatin1Char('\n'))));
        QVERIFY2(read, qPrintable(reading.seenTexts().join(QStringLiteral(" | "))));
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    // The long notices of the device page, as they come one after the other, in the themes and the longest
    // languages, at a laptop's and a desktop's screen size: the pill stays inside the window and keeps the
    // newest messages; with TOVREL_SHOT_DIR set each is kept as a picture.
    void longNoticesStayInsideTheWindow_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("languageRow");
        // The themes the settings list, and those only a stored choice or a file of the user's own brings.
        QStringList themes = m_road->listedThemes();
        for (const QString &theme :
             {QStringLiteral("Blue"), QStringLiteral("Pink"), QStringLiteral("Other")}) {
            if (!themes.contains(theme))
                themes << theme;
        }
        for (const QSize &screen : {QSize(1366, 768), QSize(1920, 1080)}) {
            for (const QString &theme : themes)
                QTest::addRow("%dx%d %s English", screen.width(), screen.height(), qPrintable(theme))
                    << screen << theme << 1;
        }
        // German and French run longest, Arabic right to left, Japanese and Chinese in their own scripts.
        const QList<QPair<int, const char *>> languages{
            {8, "German"}, {11, "French"}, {12, "Arabic"}, {5, "Japanese"}, {0, "Chinese"}};
        for (const auto &language : languages)
            QTest::addRow("1366x768 %s %s", qPrintable(themes.first()), language.second)
                << QSize(1366, 768) << themes.first() << language.first;
    }
    void longNoticesStayInsideTheWindow()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, theme);
        QFETCH(int, languageRow);
        m_road->showOnScreen(screen);
        QVERIFY(m_road->chooseTheme(theme));
        QVERIFY(m_road->chooseLanguage(languageRow));
        m_road->showTab("toolButton_CustomKey");
        const QString lost =
            QCoreApplication::translate(
                "DDevicePage", "The keyboard had not told these keys' values before another profile's "
                               "were sent; their own values are lost: %1. A value set for such a key on "
                               "the trigger page gives it values of its own again")
                .arg(QStringLiteral("PrtSc, Del, `~, 1!, 2@, 3#, 4$, 5%, 6^, 7&, 8*, 9(, ..."));
        DProfileInUse::Change change;
        change.name = QStringLiteral("Profile2");
        const QString told[] = {QCoreApplication::translate(
                                    "DDevicePage", "Reading the keyboard's values into %1: the page switches "
                                                   "to %2 once they are stored")
                                    .arg(QStringLiteral("Profile1"), change.name),
                                lost, DProfileInUse::wentAheadText(change)};
        for (const QString &text : told)
            page()->onEveryPageBackTip(text);
        CbNotice *pill = toast();
        QVERIFY(pill->isVisible());
        QVERIFY2(pill->shownTexts().last() == told[2],
                 qPrintable(pill->shownTexts().join(QStringLiteral(" | "))));
        const QRect inWindow(pill->mapTo(m_window, QPoint(0, 0)), pill->size());
        QVERIFY2(QRect(QPoint(0, 0), m_window->size()).contains(inWindow),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(inWindow.x())
                                .arg(inWindow.y())
                                .arg(inWindow.width())
                                .arg(inWindow.height())));
        tovrel::test::saveScreen(
            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')),
            m_window);
        pill->hide();
    }

    // Each function starts as the user finds the program: no box or menu open over the window, the window
    // on the screen, no notice held. One that failed halfway (a question never answered) leaves none of
    // that to the functions after it.
    void cleanup()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto *dialog = qobject_cast<QDialog *>(widget))
                dialog->reject();
            else if (widget->inherits("QMenu"))
                widget->close();
        }
        if (m_window->isHidden() || m_window->isMinimized()) {
            m_window->showNormal();
            QVERIFY(QTest::qWaitForWindowExposed(m_window));
        }
        toast()->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget() && toast()->shownTexts().isEmpty(), kOpenMs);
    }

    void cleanupTestCase()
    {
        m_road.reset();
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }
};

TOVREL_PROGRAM_TEST_MAIN(TestNoticesUnderWindowManager, "tst-noticesunderwm")

#include "tst_noticesunderwm.moc"
