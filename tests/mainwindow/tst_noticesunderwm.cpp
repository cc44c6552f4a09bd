#include "../look/lookroad.h"
#include "app/dappllication.h"
#include "app/ddatamanager.h"
#include "realclick.h"
#include "screenshot.h"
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
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QPushButton>
#include <QTest>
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

DMainWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<DMainWidget *>(widget))
            return window->isVisible() ? window : nullptr;
    }
    return nullptr;
}

// The toast as the user reads it. Every message it shows must stay on it, opaque and with nothing over
// the pill, for its reading time from the moment it is first seen; look() is called at every turn of the
// event loop.
class NoticeReading
{
public:
    // Messages shown already came at a time the watch does not know: they are not judged.
    explicit NoticeReading(CbNotice *toast)
        : m_toast(toast)
        , m_before(toast->isVisible() ? toast->shownTexts() : QStringList())
    {
        m_clock.start();
    }

    void look()
    {
        const qint64 now = m_clock.elapsed();
        const QStringList shown = m_toast->isVisible() ? m_toast->shownTexts() : QStringList();
        for (const QString &text : shown) {
            if (!m_firstSeen.contains(text) && !m_before.contains(text))
                m_firstSeen.insert(text, now);
        }
        for (auto it = m_firstSeen.cbegin(); it != m_firstSeen.cend(); ++it) {
            const qint64 seenFor = now - it.value();
            if (seenFor >= CbNotice::readingTimeMs(it.key()) - kSeenLateMs || m_failed.contains(it.key()))
                continue;
            QString why;
            if (!shown.contains(it.key()))
                why = QStringLiteral("gone");
            else if (opacity() < 1.0)
                why = QStringLiteral("fading");
            else if (QWidget *over = coveredBy())
                why =
                    QStringLiteral("covered by %1").arg(QString::fromLatin1(over->metaObject()->className()));
            if (!why.isEmpty()) {
                m_failed << it.key();
                m_failures << QStringLiteral("\"%1\": %2 after %3 ms of %4 ms")
                                  .arg(it.key().left(60), why)
                                  .arg(seenFor)
                                  .arg(CbNotice::readingTimeMs(it.key()));
            }
        }
    }

    // Looks until `done` holds and every message seen has had its time (or `timeoutMs` passes).
    bool watchUntil(const std::function<bool()> &done, int timeoutMs)
    {
        return tovrel::test::waitUntil(
            [&] {
                look();
                return done() && allRead();
            },
            timeoutMs);
    }

    bool allRead() const
    {
        const qint64 now = m_clock.elapsed();
        for (auto it = m_firstSeen.cbegin(); it != m_firstSeen.cend(); ++it) {
            if (now - it.value() < CbNotice::readingTimeMs(it.key()))
                return false;
        }
        return true;
    }
    bool seen(const QString &part) const
    {
        for (auto it = m_firstSeen.cbegin(); it != m_firstSeen.cend(); ++it) {
            if (it.key().contains(part))
                return true;
        }
        return false;
    }
    QStringList seenTexts() const { return m_firstSeen.keys(); }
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
    QHash<QString, qint64> m_firstSeen;
    QStringList m_failed;
    QStringList m_failures;
};

// A row of the box's list picked as the user picks it: a click opens the list, a click on the row picks it.
bool pickWithTheMouse(QComboBox *box, int row)
{
    if (!realClick(box))
        return false;
    QAbstractItemView *list = box->view();
    if (!tovrel::test::waitUntil([list] { return list->window()->isVisible(); }, kOpenMs))
        return false;
    const QModelIndex index = list->model()->index(row, box->modelColumn(), box->rootModelIndex());
    const QRect shown = list->visualRect(index).intersected(list->viewport()->rect());
    return realClickAt(list->viewport()->mapToGlobal(shown.center())) &&
           tovrel::test::waitUntil([list] { return !list->window()->isVisible(); }, kOpenMs);
}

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

private slots:
    void initTestCase()
    {
        QVERIFY(tovrel::test::waitUntil([this] { return (m_window = mainWindow()) != nullptr; }, kStartMs));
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
        QVERIFY(pickWithTheMouse(box, box->findData(2)));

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

    void cleanupTestCase()
    {
        m_road.reset();
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }
};

int main(int argc, char *argv[])
{
    tovrel::test::isolateEnvironment();
    qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR",
            QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("keyboards"))));
    int appArgc = 1;
    DAppllication app(QStringLiteral("tst-noticesunderwm"), appArgc, argv);
    TestNoticesUnderWindowManager tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return tovrel::test::runTests(&tc, argc, argv);
}

#include "tst_noticesunderwm.moc"
