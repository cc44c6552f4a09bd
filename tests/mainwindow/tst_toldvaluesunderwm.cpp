#include "../input/xtestinjector.h"
#include "../look/lookroad.h"
#include "app/ddatamanager.h"
#include "noroom.h"
#include "profileinuse.h"
#include "programlog.h"
#include "realclick.h"
#include "screenshot.h"
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/dunstoredanswers.h"
#include "ui/mainwidget/dmainwidget.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <cerrno>
#include <linux/input-event-codes.h>
#include <memory>

using looktest::LookRoad;
using tovrel::test::Cause;
using tovrel::test::NoRoom;
using tovrel::test::ProgramLog;
using tovrel::test::realClick;
using tovrel::test::VirtualKeyboardProcess;

using tovrel::test::profilePath;
using tovrel::test::profileText;

namespace {
// Bounds of failures only.
constexpr int kStartMs = 30000;
constexpr int kOpenMs = 15000;

// What the keyboard tells of itself when it changes on its own.
enum Told { SleepTimes, KeyLights };

// What the profile store holds of the value, in the words of held().
QString stored(Told told)
{
    if (told == SleepTimes) {
        intoSleepTimeInfo times{-1, -1};
        CTovrelXML_GetProFileIntoSleepTimeInfo(profilePath().constData(), profileText().constData(), &times);
        return QStringLiteral("sleep %1 s / %2 s").arg(times.lightSleepSeconds).arg(times.keyboardSleepSeconds);
    }
    return QStringLiteral("key effect %1")
        .arg(CTovrelXML_SelectProFileMouseLightTypeUsingIndex(profilePath().constData(), profileText().constData(), 0));
}

// What the virtual keyboard holds of it.
QString held(const QJsonObject &state, Told told)
{
    if (told == SleepTimes) {
        const QJsonArray sleep = state.value(QStringLiteral("sleep")).toArray();
        return QStringLiteral("sleep %1 s / %2 s").arg(sleep.at(0).toInt()).arg(sleep.at(1).toInt());
    }
    return QStringLiteral("key effect %1")
        .arg(state.value(QStringLiteral("keyLight")).toObject().value(QStringLiteral("current")).toInt());
}

// The keyboard changed on itself: new sleep times set there, the light key pressed for the next key effect.
QString change(Told told, int run)
{
    return told == SleepTimes ? QStringLiteral("sleep-times %1 %2 0").arg(300 + 60 * run).arg(1200 + 60 * run)
                              : QStringLiteral("light-key 2 0");
}
} // namespace

Q_DECLARE_METATYPE(Cause)

// What the keyboard tells of itself while the store refuses every write (a full disk, a read-only data
// folder), as a user meets it under a window manager: told as a setting not saved, stored once there is room
// again, and named to the user when the program ends first.
class TestToldValuesUnderWindowManager : public QObject
{
    Q_OBJECT
private:
    VirtualKeyboardProcess m_keyboard;
    std::unique_ptr<DMainWidget> m_window;
    std::unique_ptr<LookRoad> m_road;
    XTestInjector m_keys;
    int m_run = 0;
    QStringList m_log;

    DDevicePage *page() const { return m_window->devicePage(); }

    bool opened()
    {
        return tovrel::test::waitUntil(
            [this] { return page()->currentHidPath() == m_keyboard.devicePath() && !page()->isOpeningKeyboard(); },
            kStartMs);
    }

    void startProgram()
    {
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        m_road = std::make_unique<LookRoad>(m_window.get());
        m_road->showOnScreen(QSize(1366, 768));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(opened());
    }

    // The keyboard tells a new value of `told` while the store refuses it for `cause`: the user is told why,
    // the store keeps what it held. Returns what the keyboard holds now.
    QString toldWhileRefused(Told told, Cause cause)
    {
        const QString before = stored(told);
        NoRoom noRoom(cause);
        if (!noRoom.made())
            return QString();
        const QString notice = DStoreSaveFailure::message(cause == Cause::FullDisk ? EFBIG : EROFS);
        // A failure inside the checks ends the test function at its caller (QTest::currentTestFailed).
        [&] { QVERIFY2(m_keyboard.commandOk(change(told, ++m_run)), qPrintable(change(told, m_run))); }();
        const QString now = held(m_keyboard.dumpState(), told);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(page()->lastNoticeText(), notice, kOpenMs); }();
        [&] { QCOMPARE(stored(told), before); }();
        return QTest::currentTestFailed() ? QString() : now;
    }

    // Whether the program logged a line holding `text` since the log was last cleared.
    bool logged(const QString &text)
    {
        m_log += ProgramLog::take();
        return !m_log.filter(text).isEmpty();
    }
    void clearLog()
    {
        ProgramLog::take();
        m_log.clear();
    }

    template <typename T>
    T *child(const char *name) const
    {
        return m_window->findChild<T *>(QLatin1String(name));
    }

    // Clicks into the field, selects all it holds with Ctrl+A and types the digits over it.
    void typeInto(QLineEdit *field, const QString &digits)
    {
        QVERIFY(realClick(field));
        QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), kOpenMs);
        m_keys.key(KEY_LEFTCTRL, true);
        m_keys.tap(KEY_A);
        m_keys.key(KEY_LEFTCTRL, false);
        for (const QChar digit : digits)
            m_keys.tap(digit == QLatin1Char('0') ? KEY_0 : KEY_1 + digit.digitValue() - 1);
        QTRY_COMPARE_WITH_TIMEOUT(field->text(), digits, kOpenMs);
    }

private slots:
    void initTestCase()
    {
        ProgramLog::start();
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
        QVERIFY2(m_keyboard.start(QStringLiteral("TK98BT"),
                                  QStringLiteral("ToldValues0000000000000000000000"), folder),
                 qPrintable(m_keyboard.errorString()));
        QVERIFY(m_keys.isOpen());
        startProgram();
    }

    void whatTheKeyboardToldIsStoredOnceThereIsRoom_data()
    {
        QTest::addColumn<int>("toldKind");
        QTest::addColumn<Cause>("cause");
        QTest::newRow("sleep times, full disk") << int(SleepTimes) << Cause::FullDisk;
        QTest::newRow("key lights, full disk") << int(KeyLights) << Cause::FullDisk;
        QTest::newRow("sleep times, read-only folder") << int(SleepTimes) << Cause::ReadOnly;
        QTest::newRow("key lights, read-only folder") << int(KeyLights) << Cause::ReadOnly;
    }
    void whatTheKeyboardToldIsStoredOnceThereIsRoom()
    {
        QFETCH(int, toldKind);
        const Told told = Told(toldKind);
        QFETCH(Cause, cause);
        QVERIFY(opened());
        const QString now = toldWhileRefused(told, cause);
        if (QTest::currentTestFailed())
            return;
        if (now.isEmpty())
            QSKIP("no read-only mount here");
        // Stored again at the latest after the longest pause between tries.
        QTRY_COMPARE_WITH_TIMEOUT(stored(told), now, 2 * DUnstoredAnswers::LastTryMs + kOpenMs);
        QCOMPARE(held(m_keyboard.dumpState(), told), now);
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    // The keyboard's sleep times, refused on a full disk, wait for their next try; room comes back and before
    // that try the user sets other sleep times on the Performance page, which the store takes. The try finds
    // the user's in the store and leaves them: store, page and keyboard all hold the user's.
    void whatTheUserSetMeanwhileStands()
    {
        QVERIFY(opened());
        QVERIFY(realClick(child<QWidget>("toolButton_Performance")));
        QLineEdit *lightField = child<QLineEdit>("lineEdit_LightSleep");
        QLineEdit *keyboardField = child<QLineEdit>("lineEdit_KeyboardSleep");
        QTRY_VERIFY_WITH_TIMEOUT(lightField->isVisible() && keyboardField->isVisible(), kOpenMs);
        clearLog();
        {
            NoRoom full(Cause::FullDisk);
            QVERIFY(full.made());
            QVERIFY(m_keyboard.commandOk(change(SleepTimes, ++m_run)));
            QTRY_COMPARE_WITH_TIMEOUT(page()->lastNoticeText(), DStoreSaveFailure::message(EFBIG), kOpenMs);
            // Refused at every try until the pause between them is the longest: the user has that long.
            QTRY_VERIFY_WITH_TIMEOUT(
                logged(QStringLiteral("tried again after %1 ms").arg(DUnstoredAnswers::LastTryMs)),
                2 * DUnstoredAnswers::LastTryMs + kOpenMs);
        }
        // The line of a try of the keyboard's sleep times, whether it stores them or leaves them.
        const QString tried =
            QStringLiteral("what the keyboard told (kind %1)").arg(int(ToldValue::SleepTimes));
        typeInto(lightField, QStringLiteral("480"));
        typeInto(keyboardField, QStringLiteral("15"));
        QVERIFY(realClick(child<QPushButton>("pushButton_SubmitSleepTime")));
        QTRY_COMPARE_WITH_TIMEOUT(page()->lastNoticeText(), QStringLiteral("Sleep time has been set"),
                                  kOpenMs);
        const QString users = QStringLiteral("sleep 480 s / 900 s");
        QCOMPARE(stored(SleepTimes), users);
        QVERIFY2(!logged(tried), "the keyboard's sleep times were tried again before the user's were stored");

        QTRY_VERIFY_WITH_TIMEOUT(logged(tried), DUnstoredAnswers::LastTryMs + kOpenMs);
        QCOMPARE(stored(SleepTimes), users);
        QCOMPARE(held(m_keyboard.dumpState(), SleepTimes), users);
        QCOMPARE(lightField->text(), QStringLiteral("480"));
        QCOMPARE(keyboardField->text(), QStringLiteral("15"));
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    // The program ends while the store still refuses what the keyboard told: Close names what is lost and
    // why, in a box the user closes; then the program ends. In German, a long language, on both screens.
    void whatIsLostAsTheProgramEndsIsTold_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void whatIsLostAsTheProgramEndsIsTold()
    {
        QFETCH(QSize, screen);
        QTranslator german;
        QVERIFY(german.load(qEnvironmentVariable("TOVREL_BIN_DIR") + QStringLiteral("/translation/German.qm")));
        QCoreApplication::installTranslator(&german);
        const auto english = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        if (!m_window)
            startProgram();
        m_road->showOnScreen(screen);
        QVERIFY(opened());
        auto full = std::make_unique<tovrel::test::FullDisk>();
        QVERIFY(full->limited());
        for (Told told : {SleepTimes, KeyLights}) {
            const QString now = toldWhileRefused(told, Cause::FullDisk);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(!now.isEmpty());
        }
        QVERIFY(realClick(m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        QMessageBox *lost = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((lost = m_window->findChild<QMessageBox *>(QStringLiteral("toldValuesLostBox"))) &&
                                     lost->isVisible(),
                                 kOpenMs);
        const QString box = lost->text();
        // Room again while the box is read (a picture is a file too): told is told, and the end stores what it can.
        full.reset();
        tovrel::test::saveScreen(QStringLiteral("told-values-lost-%1x%2").arg(screen.width()).arg(screen.height()),
                                 lost);
        QVERIFY(m_window->isVisible());
        QVERIFY(realClick(lost->button(QMessageBox::Ok)));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), kOpenMs);
        QVERIFY2(box.contains(QStringLiteral("Ruhezeiten")) && box.contains(QStringLiteral("Tastenbeleuchtung")),
                 qPrintable(box));
        QVERIFY2(box.endsWith(DStoreSaveFailure::message(EFBIG)), qPrintable(box));
        m_road.reset();
        m_window.reset();
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    // An end the system asks for (SIGTERM, the session's end, a lost display: all reach shutDown()) waits for
    // nobody: no box, the window goes at once, and what is lost is logged.
    void anEndTheSystemAsksForWaitsForNobody()
    {
        if (!m_window)
            startProgram();
        QVERIFY(opened());
        tovrel::test::FullDisk full;
        QVERIFY(full.limited());
        QVERIFY(!toldWhileRefused(SleepTimes, Cause::FullDisk).isEmpty());
        ProgramLog::take();
        m_window->shutDown(0);
        QVERIFY(!m_window->isVisible());
        const QMessageBox *lost = m_window->findChild<QMessageBox *>(QStringLiteral("toldValuesLostBox"));
        QVERIFY(!lost || !lost->isVisible());
        QVERIFY2(ProgramLog::take().join(QLatin1Char('\n')).contains(QStringLiteral("they are not stored")),
                 "the values lost are not logged");
        m_road.reset();
        m_window.reset();
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    void cleanupTestCase()
    {
        m_road.reset();
        m_window.reset();
    }
};

TOVREL_TEST_MAIN_MAY_MOUNT(TestToldValuesUnderWindowManager)
#include "tst_toldvaluesunderwm.moc"
