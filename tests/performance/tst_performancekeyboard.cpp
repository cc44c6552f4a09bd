#include "../devicepage/relaysupport.h"
#include "testmain.h"
#include "wait.h"

#include "app/ddatamanager.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/performance/dperformancepage.h"
#include "ui/widgets/custombutton.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

using tovrel::test::VirtualKeyboardProcess;
using namespace relaytest;
namespace p = tovrel::protocol;

namespace {

// Bound of failure only: the page waits for the acknowledgement up to DDevicePage::SleepTimeAckMs.
constexpr int kSleepAnswerMs = 10000;

// The 0x13 reports of one sub-command the keyboard received so far.
QList<QByteArray> deviceReports(VirtualKeyboardProcess *keyboard, int sub)
{
    QList<QByteArray> found;
    for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard)) {
        if (uchar(report.at(1)) == p::out::Device && uchar(report.at(2)) == sub)
            found << report;
    }
    return found;
}

QList<int> bytes(const QByteArray &report, int from, int count)
{
    QList<int> values;
    for (int i = from; i < from + count; ++i)
        values << uchar(report.at(i));
    return values;
}

QList<int> jsonInts(const QJsonValue &value)
{
    QList<int> values;
    for (const QJsonValue &v : value.toArray())
        values << v.toInt();
    return values;
}

} // namespace

class TestPerformanceKeyboard : public RelayTest
{
    Q_OBJECT

    DPerformancePage *m_performance = nullptr;

    template <typename T>
    T *child(const char *name) const
    {
        T *widget = m_performance->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    // A keyboard of `model` and its page, showing the Performance tab as a click on it does.
    bool openOnPerformanceTab(const QString &model, const QString &tag)
    {
        m_keyboard = m_fixture->startKeyboard(model, tag);
        if (!m_keyboard)
            return false;
        m_page = m_fixture->startPage();
        auto *tab = m_page->findChild<CustomButton *>(QStringLiteral("toolButton_Performance"));
        if (!linkOf(m_page) || !tab || !tab->isEnabled())
            return false;
        QTest::mouseClick(tab, Qt::LeftButton);
        m_performance = m_page->findChild<DPerformancePage *>();
        return m_performance && m_performance->isVisibleTo(m_page);
    }

    QByteArray profilePath() const
    {
        return QFile::encodeName(m_page->currentDeviceFolder() + QStringLiteral("/appProfile_Default.xml"));
    }

    QByteArray profileInUse() const
    {
        return QByteArray::number(CTovrelXML_GetCreateXMLFileProfileIndex(profilePath().constData()));
    }

    void submitSleepTimes(const QString &light, const QString &keyboard)
    {
        for (auto field : {std::make_pair("lineEdit_LightSleep", light), std::make_pair("lineEdit_KeyboardSleep", keyboard)}) {
            QLineEdit *edit = child<QLineEdit>(field.first);
            edit->clear();
            QTest::keyClicks(edit, field.second);
        }
        QTest::mouseClick(child<QPushButton>("pushButton_SubmitSleepTime"), Qt::LeftButton);
    }

private slots:
    void lockOptionsReachTheKeyboardAndTheProfile()
    {
        QVERIFY(openOnPerformanceTab(QStringLiteral("TK104"), QStringLiteral("LOCKS")));
        // Each click stores the options in the profile and queues the report; it does not sit out an answer
        // wait of the keyboard's (the bound leaves a busy machine room for the profile's write).
        for (const char *box : {"checkBox_disableWindowsKey", "checkBox_disableALT_TAB"}) {
            QElapsedTimer click;
            click.start();
            QTest::mouseClick(child<QCheckBox>(box), Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY2(click.elapsed() < 1000, qPrintable(QString::number(click.elapsed())));
        }
        QVERIFY(tovrel::test::waitUntil([this] { return deviceReports(m_keyboard, 0).size() >= 2; }));
        // Bytes 13 to 16: Windows key, Shift+Tab, Alt+F4, Alt+Tab.
        const QList<QByteArray> sent = deviceReports(m_keyboard, 0);
        QCOMPARE(bytes(sent.at(0), 6, 11), (QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
        QCOMPARE(bytes(sent.at(1), 6, 11), (QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}));
        QCOMPARE(jsonInts(m_keyboard->dumpState().value(QStringLiteral("lockOptions"))), (QList<int>{1, 0, 0, 1}));
        profileFunctionInfo stored{};
        QVERIFY(CTovrelXML_GetProFileFunctionInfo(profilePath().constData(), profileInUse().constData(), &stored));
        QCOMPARE((QStringList{stored.altTab, stored.altF4, stored.shiftTab, stored.winKey}),
                 (QStringList{"1", "0", "0", "1"}));

        // The next visit shows what the profile holds.
        child<QCheckBox>("checkBox_disableALT_TAB")->setChecked(false);
        QTest::mouseClick(m_page->findChild<CustomButton *>(QStringLiteral("toolButton_CustomKey")), Qt::LeftButton);
        QTest::mouseClick(m_page->findChild<CustomButton *>(QStringLiteral("toolButton_Performance")), Qt::LeftButton);
        QVERIFY(child<QCheckBox>("checkBox_disableALT_TAB")->isChecked());
        QVERIFY(child<QCheckBox>("checkBox_disableWindowsKey")->isChecked());
    }

    void sleepTimesReachTheKeyboardAndTheProfile()
    {
        QVERIFY(openOnPerformanceTab(QStringLiteral("TK98BT"), QStringLiteral("SLEEP")));
        QVERIFY(child<QCheckBox>("checkBox_ProhibitSleep")->isVisibleTo(m_page));
        QTest::mouseClick(child<QCheckBox>("checkBox_ProhibitSleep"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(child<QLineEdit>("lineEdit_KeyboardSleep")->isReadOnly());
        QTest::mouseClick(child<QCheckBox>("checkBox_ProhibitSleep"), Qt::LeftButton, {}, QPoint(5, 5));
        const int before = deviceReports(m_keyboard, 1).size();
        submitSleepTimes(QStringLiteral("420"), QStringLiteral("11"));
        // The acknowledgement is awaited from the event loop: a wait that blocked would have taken it within the
        // click. (What the page's work costs the GUI thread is measured by bench_performancepage.)
        QCOMPARE(m_page->lastNoticeText(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_page->lastNoticeText(), QStringLiteral("Sleep time has been set"), kSleepAnswerMs);
        const QList<QByteArray> sent = deviceReports(m_keyboard, 1);
        QCOMPARE(sent.size(), before + 1);
        // Seconds, high byte first: 420 = 0x01a4, 660 = 0x0294; no-sleep flag after them.
        QCOMPARE(bytes(sent.last(), 5, 9), (QList<int>{p::len::Device, 0, 0, 0, 0x01, 0xa4, 0x02, 0x94, 0}));
        QCOMPARE(jsonInts(m_keyboard->dumpState().value(QStringLiteral("sleep"))), (QList<int>{420, 660, 0}));
        intoSleepTimeInfo stored{};
        QVERIFY(CTovrelXML_GetProFileIntoSleepTimeInfo(profilePath().constData(), profileInUse().constData(), &stored));
        QCOMPARE((QList<int>{stored.lightSleepSeconds, stored.keyboardSleepSeconds}), (QList<int>{420, 660}));

        // Prohibit sleep: the keyboard field's value still goes.
        QTest::mouseClick(child<QCheckBox>("checkBox_ProhibitSleep"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(child<QPushButton>("pushButton_SubmitSleepTime"), Qt::LeftButton);
        // Set once the keyboard acknowledged, with the notice.
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->isProhibitSleep(), 1, kSleepAnswerMs);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Sleep time has been set"));
        QCOMPARE(jsonInts(m_keyboard->dumpState().value(QStringLiteral("sleep"))), (QList<int>{420, 660, 1}));

        // The next visit shows the stored times.
        QTest::mouseClick(m_page->findChild<CustomButton *>(QStringLiteral("toolButton_CustomKey")), Qt::LeftButton);
        QTest::mouseClick(m_page->findChild<CustomButton *>(QStringLiteral("toolButton_Performance")), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>("lineEdit_LightSleep")->text(), QStringLiteral("420"));
        QCOMPARE(child<QLineEdit>("lineEdit_KeyboardSleep")->text(), QStringLiteral("11"));
        QVERIFY(child<QCheckBox>("checkBox_ProhibitSleep")->isChecked());
    }

    void refusedSleepTimesSendNothing_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<QString>("message");
        const QString lightLonger =
            QStringLiteral("The time when the light enters sleep cannot be longer than the keyboard enters sleep");
        QTest::newRow("4 min is shorter than 600 s of light") << "600" << "4" << lightLonger;
        QTest::newRow("4 min is too short") << "0" << "4" << "Keyboard enters sleep time is too short";
        QTest::newRow("empty keyboard field") << "" << "" << "Keyboard enters sleep time is too short";
    }

    void refusedSleepTimesSendNothing()
    {
        QFETCH(QString, light);
        QFETCH(QString, keyboard);
        QFETCH(QString, message);
        QVERIFY(openOnPerformanceTab(QStringLiteral("TK104"), QStringLiteral("REFUSE")));
        const int before = deviceReports(m_keyboard, 1).size();
        submitSleepTimes(light, keyboard);
        QCOMPARE(m_page->lastNoticeText(), message);
        // A report that went out would be in the trace by the time the keyboard answers a state dump.
        m_keyboard->dumpState();
        QCOMPARE(deviceReports(m_keyboard, 1).size(), before);
    }

    void gamePadChangeAsksFirst()
    {
        QVERIFY(openOnPerformanceTab(QStringLiteral("TK61GP"), QStringLiteral("GAMEPAD")));
        // The game-pad keyboard in its factory state: the group is there with the game pad off.
        QVERIFY(child<QFrame>("frame_GamePad")->isVisibleTo(m_page));
        QRadioButton *disable = child<QRadioButton>("radioButton_GamePadDisable");
        QRadioButton *xbox = child<QRadioButton>("radioButton_GamePadXbox360");
        QVERIFY(disable->isChecked());

        QString question;
        QTest::mouseClick(xbox, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(tovrel::test::answerOpenQuestion(QStringLiteral("No"), &question));
        QCOMPARE(question, QStringLiteral("Note that the device will restart!"));
        // Declined: nothing sent, the page shows the keyboard's mode again.
        QVERIFY(disable->isChecked());
        m_keyboard->dumpState();
        QCOMPARE(deviceReports(m_keyboard, 3).size(), 0);

        question.clear();
        QTest::mouseClick(xbox, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(tovrel::test::answerOpenQuestion(QStringLiteral("Yes"), &question));
        QCOMPARE(question, QStringLiteral("Note that the device will restart!"));
        QVERIFY(tovrel::test::waitUntil([this] { return deviceReports(m_keyboard, 3).size() == 1; }));
        QCOMPARE(bytes(deviceReports(m_keyboard, 3).first(), 5, 2), (QList<int>{1, 1}));
        // The keyboard comes back under the product id of the Xbox 360 mode.
        QVERIFY(tovrel::test::waitUntil([this] {
            return m_keyboard->info().value(QStringLiteral("devicePath")).toString().contains(QLatin1String("kbd-1209-0008-"));
        }));
        QCOMPARE(m_keyboard->dumpState().value(QStringLiteral("gamePadMode")).toInt(), 1);
    }

    // Pictures of the page for a person to look at (TOVREL_SHOTS_DIR): the wireless keyboard with every box,
    // the game-pad box shown as a game-pad keyboard would have it.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("TOVREL_SHOTS_DIR");
        if (folder.isEmpty())
            QSKIP("TOVREL_SHOTS_DIR names no folder");
        QVERIFY(openOnPerformanceTab(QStringLiteral("TK98BT"), QStringLiteral("SHOTS")));
        DDataManager::instance()->loadTheme(qEnvironmentVariableIntValue("TOVREL_SHOTS_THEME"));
        m_page->applyTheme();
        QTest::mouseClick(child<QCheckBox>("checkBox_disableWindowsKey"), Qt::LeftButton, {}, QPoint(5, 5));
        for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
            m_page->resize(size);
            m_page->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_page));
            for (int gamePad : {-1, 1}) {
                m_performance->showGamePadMode(gamePad);
                QCoreApplication::processEvents();
                m_page->grab().save(QStringLiteral("%1/performance-%2x%3-%4.png")
                                        .arg(folder)
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(gamePad < 0 ? QStringLiteral("plain") : QStringLiteral("gamepad")));
            }
        }
    }

    void keyboardPropertiesWithoutASettingsProgram()
    {
        QVERIFY(openOnPerformanceTab(QStringLiteral("TK104"), QStringLiteral("PROPS")));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("nobin"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no keyboard settings program found")));
        QTest::mouseClick(child<QPushButton>("pushButton_keyboardProperties"), Qt::LeftButton);
        // Looked for away from the GUI thread: a search within the click would have its answer by now.
        QCOMPARE(m_page->lastNoticeText(), QString());
        QVERIFY(tovrel::test::waitUntil([this] {
            return m_page->lastNoticeText() == QLatin1String("No keyboard settings program of the desktop was found");
        }));
        qputenv("PATH", path);
    }
};

TOVREL_TEST_MAIN(TestPerformanceKeyboard)
#include "tst_performancekeyboard.moc"
