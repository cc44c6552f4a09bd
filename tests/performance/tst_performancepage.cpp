#include "testmain.h"

#include "app/ddatamanager.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/performance/dperformancepage.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QValidator>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <memory>

namespace {
// A profile file of its own with profiles 1 and 2, the first one in use.
QByteArray profileFile()
{
    const QByteArray path =
        QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("device")) + QStringLiteral("/appProfile_Default.xml"));
    CTovrelXML_CreateXMLFile(path.constData());
    CTovrelXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
    CTovrelXML_CreateProFileXmlParentNode(path.constData(), "2", "Profile2", 0);
    CTovrelXML_ModifyXMLFileProfileIndex(path.constData(), 1);
    return path;
}

// The keyboard in use as the data hub describes it.
void useKeyboard(const QString &model, bool magnetic, int deviceType, int prohibitSleep)
{
    DDataManager *hub = DDataManager::instance();
    hub->setCurrentHidName(model);
    hub->setMagneticKeyboard(magnetic);
    hub->setHidDeviceType(deviceType);
    hub->setProhibitSleep(prohibitSleep);
}

QStringList storedLocks(const QByteArray &path, const char *profile)
{
    profileFunctionInfo info{};
    if (!CTovrelXML_GetProFileFunctionInfo(path.constData(), profile, &info))
        return {};
    return {QString::fromLatin1(info.altTab), QString::fromLatin1(info.altF4), QString::fromLatin1(info.shiftTab),
            QString::fromLatin1(info.winKey)};
}
} // namespace

class TestPerformancePage : public QObject
{
    Q_OBJECT

    std::unique_ptr<DPerformancePage> m_page;
    QByteArray m_path;

    template <typename T>
    T *child(const char *name) const
    {
        T *widget = m_page->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    void openProfile(int profile = 2)
    {
        m_page->setProfileXmlPath(m_path.constData());
        m_page->setProfileIndex(profile);
        m_page->loadFunctionSettings();
    }

private slots:
    void initTestCase()
    {
        CTovrelXML_Init();
    }

    void init()
    {
        useKeyboard(QStringLiteral("TK104"), false, 2, 0);
        m_path = profileFile();
        m_page = std::make_unique<DPerformancePage>();
        m_page->resize(1427, 250);
    }

    void cleanup()
    {
        m_page.reset();
    }

    void beforeTheFirstLoad()
    {
        QCOMPARE(child<QLineEdit>("lineEdit_LightSleep")->text(), QStringLiteral("666"));
        QCOMPARE(child<QLineEdit>("lineEdit_KeyboardSleep")->text(), QStringLiteral("333"));
        QCOMPARE(child<QLineEdit>("lineEdit_LightSleep")->placeholderText(), QStringLiteral("0~60000"));
        QCOMPARE(child<QLineEdit>("lineEdit_KeyboardSleep")->placeholderText(), QStringLiteral("5~1000"));
        QCOMPARE(child<QLabel>("label_6")->text(), QStringLiteral("GamePad:"));
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QVERIFY(!child<QPushButton>("pushButton_Restore")->isVisible());
        m_page->retranslate();
        m_page->applyTheme();
        QVERIFY(!child<QPushButton>("pushButton_Restore")->isVisible());
    }

    void loadsTheStoredLockOptions_data()
    {
        // Store order: Alt+Tab, Alt+F4, Shift+Tab, Windows key.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QList<bool>>("checked"); // the same order
        QTest::newRow("nothing stored") << QStringList{} << QList<bool>{false, false, false, false};
        QTest::newRow("Alt+F4 and Windows key") << QStringList{"0", "1", "0", "1"} << QList<bool>{false, true, false, true};
    }

    void loadsTheStoredLockOptions()
    {
        QFETCH(QStringList, stored);
        QFETCH(QList<bool>, checked);
        if (!stored.isEmpty())
            QVERIFY(CTovrelXML_AddProFileFunctionInfo(m_path.constData(), "2", stored[0].toLatin1().constData(),
                                                      stored[1].toLatin1().constData(), stored[2].toLatin1().constData(),
                                                      stored[3].toLatin1().constData()));
        // What the user left on the page before does not survive a load.
        for (const char *box : {"checkBox_disableALT_TAB", "checkBox_disableALT_F4", "checkBox_disableSHIFT_TAB",
                                "checkBox_disableWindowsKey"})
            child<QCheckBox>(box)->setChecked(true);
        QSignalSpy locks(m_page.get(), &DPerformancePage::sigLockWinKeyAbout);
        openProfile();
        QCOMPARE((QList<bool>{child<QCheckBox>("checkBox_disableALT_TAB")->isChecked(),
                              child<QCheckBox>("checkBox_disableALT_F4")->isChecked(),
                              child<QCheckBox>("checkBox_disableSHIFT_TAB")->isChecked(),
                              child<QCheckBox>("checkBox_disableWindowsKey")->isChecked()}),
                 checked);
        QCOMPARE(locks.count(), 0);
    }

    void aClickStoresAndSendsTheLockOptions_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("stored");  // Alt+Tab, Alt+F4, Shift+Tab, Windows key
        QTest::addColumn<QList<int>>("signalled"); // Windows key, Shift+Tab, Alt+Tab, Alt+F4
        QTest::newRow("Windows key") << QStringList{"checkBox_disableWindowsKey"} << QStringList{"0", "0", "0", "1"}
                                     << QList<int>{1, 0, 0, 0};
        QTest::newRow("Shift+Tab") << QStringList{"checkBox_disableSHIFT_TAB"} << QStringList{"0", "0", "1", "0"}
                                   << QList<int>{0, 1, 0, 0};
        QTest::newRow("Alt+Tab") << QStringList{"checkBox_disableALT_TAB"} << QStringList{"1", "0", "0", "0"}
                                 << QList<int>{0, 0, 1, 0};
        QTest::newRow("Alt+F4") << QStringList{"checkBox_disableALT_F4"} << QStringList{"0", "1", "0", "0"}
                                << QList<int>{0, 0, 0, 1};
        QTest::newRow("Alt+F4 on and off again, Windows key on")
            << QStringList{"checkBox_disableALT_F4", "checkBox_disableWindowsKey", "checkBox_disableALT_F4"}
            << QStringList{"0", "0", "0", "1"} << QList<int>{1, 0, 0, 0};
    }

    void aClickStoresAndSendsTheLockOptions()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, stored);
        QFETCH(QList<int>, signalled);
        openProfile();
        QSignalSpy locks(m_page.get(), &DPerformancePage::sigLockWinKeyAbout);
        for (const QString &box : clicks)
            QTest::mouseClick(child<QCheckBox>(box.toLatin1().constData()), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(locks.count(), clicks.size());
        const QList<QVariant> last = locks.constLast();
        QCOMPARE((QList<int>{last[0].toInt(), last[1].toInt(), last[2].toInt(), last[3].toInt()}), signalled);
        QCOMPARE(storedLocks(m_path, "2"), stored);
        // The profile in use only.
        QCOMPARE(storedLocks(m_path, "1"), QStringList{});
    }

    void aSaveTheDiskRefusesKeepsTheStoredOptionsAndTellsWhy()
    {
        openProfile();
        QTest::mouseClick(child<QCheckBox>("checkBox_disableWindowsKey"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(storedLocks(m_path, "2"), (QStringList{"0", "0", "0", "1"}));
        QSignalSpy locks(m_page.get(), &DPerformancePage::sigLockWinKeyAbout);
        QSignalSpy tips(m_page.get(), &DPerformancePage::sigSomeMessageTip_PerformancePage);
        {
            // No file of this process may grow past a few bytes now: the store's new file cannot be written,
            // as on a full disk. The signal that limit raises is ignored, so the write fails with EFBIG.
            struct rlimit original{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &original), 0);
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit tiny = original;
            tiny.rlim_cur = 16;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
            QTest::mouseClick(child<QCheckBox>("checkBox_disableALT_TAB"), Qt::LeftButton, {}, QPoint(5, 5));
            setrlimit(RLIMIT_FSIZE, &original);
            std::signal(SIGXFSZ, previousHandler);
        }
        QVERIFY(!child<QCheckBox>("checkBox_disableALT_TAB")->isChecked());
        QVERIFY(child<QCheckBox>("checkBox_disableWindowsKey")->isChecked());
        QCOMPARE(storedLocks(m_path, "2"), (QStringList{"0", "0", "0", "1"}));
        QCOMPARE(locks.count(), 0);
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.first().first().toString(), QStringLiteral("The setting was not saved: the disk is full"));

        // With room again the same click is saved and sent.
        QTest::mouseClick(child<QCheckBox>("checkBox_disableALT_TAB"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(storedLocks(m_path, "2"), (QStringList{"1", "0", "0", "1"}));
        QCOMPARE(locks.count(), 1);
        QCOMPARE(tips.count(), 1);
    }

    void sleepTimesShowInSecondsAndMinutes_data()
    {
        QTest::addColumn<int>("light");    // stored seconds; -1: nothing stored
        QTest::addColumn<int>("keyboard"); // stored seconds
        QTest::addColumn<QString>("lightShown");
        QTest::addColumn<QString>("keyboardShown");
        QTest::newRow("nothing stored") << -1 << 0 << "600" << "30";
        QTest::newRow("whole minutes") << 300 << 3600 << "300" << "60";
        QTest::newRow("part of a minute is left out") << 0 << 330 << "0" << "5";
    }

    void sleepTimesShowInSecondsAndMinutes()
    {
        QFETCH(int, light);
        QFETCH(int, keyboard);
        QFETCH(QString, lightShown);
        QFETCH(QString, keyboardShown);
        if (light >= 0)
            QVERIFY(CTovrelXML_SetProFileIntoSleepTimeInfo(m_path.constData(), "2", light, keyboard));
        openProfile();
        QCOMPARE(child<QLineEdit>("lineEdit_LightSleep")->text(), lightShown);
        QCOMPARE(child<QLineEdit>("lineEdit_KeyboardSleep")->text(), keyboardShown);
    }

    void submitSendsSecondsAndTheProhibitFlag_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<bool>("prohibit");
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("600 s and 30 min") << "600" << "30" << false << QList<int>{600, 1800, 0};
        QTest::newRow("a keyboard time below the field's bottom still goes") << "600" << "4" << false << QList<int>{600, 240, 0};
        QTest::newRow("empty fields are 0") << "" << "" << false << QList<int>{0, 0, 0};
        QTest::newRow("prohibit sleep") << "60" << "1000" << true << QList<int>{60, 60000, 1};
    }

    void submitSendsSecondsAndTheProhibitFlag()
    {
        QFETCH(QString, light);
        QFETCH(QString, keyboard);
        QFETCH(bool, prohibit);
        QFETCH(QList<int>, sent);
        openProfile();
        child<QLineEdit>("lineEdit_LightSleep")->setText(light);
        child<QLineEdit>("lineEdit_KeyboardSleep")->setText(keyboard);
        if (prohibit)
            child<QCheckBox>("checkBox_ProhibitSleep")->click();
        QSignalSpy times(m_page.get(), &DPerformancePage::sigLightAndKeyboardSleepTime);
        child<QPushButton>("pushButton_SubmitSleepTime")->click();
        QCOMPARE(times.count(), 1);
        QCOMPARE((QList<int>{times[0][0].toInt(), times[0][1].toInt(), times[0][2].toInt()}), sent);
        QVERIFY(child<QPushButton>("pushButton_SubmitSleepTime")->isEnabled());
    }

    void submitIsOffWhileTheKeyboardIsAsked()
    {
        openProfile();
        QPushButton *submit = child<QPushButton>("pushButton_SubmitSleepTime");
        bool enabledDuringTheCall = true;
        connect(m_page.get(), &DPerformancePage::sigLightAndKeyboardSleepTime, this,
                [&] { enabledDuringTheCall = submit->isEnabled(); });
        submit->click();
        QVERIFY(!enabledDuringTheCall);
        QVERIFY(submit->isEnabled());
    }

    void validators_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        const int invalid = QValidator::Invalid, intermediate = QValidator::Intermediate, acceptable = QValidator::Acceptable;
        QTest::newRow("light 0") << "lineEdit_LightSleep" << "0" << acceptable;
        QTest::newRow("light 60000") << "lineEdit_LightSleep" << "60000" << acceptable;
        QTest::newRow("light 60001") << "lineEdit_LightSleep" << "60001" << invalid;
        QTest::newRow("light 100000") << "lineEdit_LightSleep" << "100000" << invalid;
        QTest::newRow("light negative") << "lineEdit_LightSleep" << "-1" << invalid;
        QTest::newRow("light with a group separator") << "lineEdit_LightSleep" << "1,000" << invalid;
        QTest::newRow("light letters") << "lineEdit_LightSleep" << "1a" << invalid;
        QTest::newRow("keyboard 5") << "lineEdit_KeyboardSleep" << "5" << acceptable;
        QTest::newRow("keyboard 1000") << "lineEdit_KeyboardSleep" << "1000" << acceptable;
        QTest::newRow("keyboard 1001") << "lineEdit_KeyboardSleep" << "1001" << invalid;
        QTest::newRow("keyboard 4 while typing") << "lineEdit_KeyboardSleep" << "4" << intermediate;
        QTest::newRow("keyboard empty while typing") << "lineEdit_KeyboardSleep" << "" << intermediate;
    }

    void validators()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, state);
        const QValidator *validator = child<QLineEdit>(field.toLatin1().constData())->validator();
        QVERIFY(validator);
        int position = 0;
        QCOMPARE(int(validator->validate(text, position)), state);
    }

    void typingPastTheTopIsRefused()
    {
        QLineEdit *light = child<QLineEdit>("lineEdit_LightSleep");
        light->clear();
        QTest::keyClicks(light, QStringLiteral("600009"));
        QCOMPARE(light->text(), QStringLiteral("60000"));
        QLineEdit *keyboard = child<QLineEdit>("lineEdit_KeyboardSleep");
        keyboard->clear();
        QTest::keyClicks(keyboard, QStringLiteral("10000"));
        QCOMPARE(keyboard->text(), QStringLiteral("1000"));
    }

    void sleepControlsFollowTheKeyboard_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("prohibit");
        QTest::addColumn<bool>("sleepShown");
        QTest::addColumn<bool>("prohibitShown");
        QTest::addColumn<bool>("keyboardReadOnly");
        QTest::newRow("wired keyboard") << "TK104" << false << 2 << 0 << true << false << false;
        QTest::newRow("wired keyboard, flag set elsewhere") << "TK104" << false << 2 << 1 << true << false << false;
        QTest::newRow("the model with the switch, off") << "TK98BT" << false << 3 << 0 << true << true << false;
        QTest::newRow("the model with the switch, on") << "TK98BT" << false << 3 << 1 << true << true << true;
        QTest::newRow("magnetic keyboard") << "TK75HE" << true << 4 << 0 << false << false << false;
        QTest::newRow("status-only keyboard") << "TK104" << false << 5 << 0 << false << false << false;
    }

    void sleepControlsFollowTheKeyboard()
    {
        QFETCH(QString, model);
        QFETCH(bool, magnetic);
        QFETCH(int, deviceType);
        QFETCH(int, prohibit);
        QFETCH(bool, sleepShown);
        QFETCH(bool, prohibitShown);
        QFETCH(bool, keyboardReadOnly);
        useKeyboard(model, magnetic, deviceType, prohibit);
        m_page->show();
        openProfile();
        QCOMPARE(child<QFrame>("frame_Center")->isVisible(), sleepShown);
        QCOMPARE(child<QFrame>("frame_ProhibitSleep")->isVisibleTo(child<QFrame>("frame_Center")), prohibitShown);
        QCOMPARE(child<QLineEdit>("lineEdit_KeyboardSleep")->isReadOnly(), keyboardReadOnly);
        // A hidden switch still sends the flag the hub holds.
        QCOMPARE(child<QCheckBox>("checkBox_ProhibitSleep")->isChecked(), prohibit != 0);
        QSignalSpy times(m_page.get(), &DPerformancePage::sigLightAndKeyboardSleepTime);
        child<QPushButton>("pushButton_SubmitSleepTime")->click();
        QCOMPARE(times.constLast().at(2).toInt(), prohibit);
    }

    void prohibitSleepLocksTheKeyboardField()
    {
        useKeyboard(QStringLiteral("TK98BT"), false, 3, 0);
        openProfile();
        QCheckBox *prohibit = child<QCheckBox>("checkBox_ProhibitSleep");
        QLineEdit *keyboard = child<QLineEdit>("lineEdit_KeyboardSleep");
        prohibit->click();
        QVERIFY(keyboard->isReadOnly());
        keyboard->setFocus();
        QTest::keyClicks(keyboard, QStringLiteral("9"));
        QCOMPARE(keyboard->text(), QStringLiteral("30"));
        prohibit->click();
        QVERIFY(!keyboard->isReadOnly());
    }

    void gamePadGroup()
    {
        m_page->show();
        QFrame *group = child<QFrame>("frame_GamePad");
        QRadioButton *disable = child<QRadioButton>("radioButton_GamePadDisable");
        QRadioButton *xbox = child<QRadioButton>("radioButton_GamePadXbox360");
        QRadioButton *classical = child<QRadioButton>("radioButton_GamePadClassical");
        // Keyboards without a game pad: the hub says -1.
        openProfile();
        QVERIFY(!group->isVisible());
        m_page->showGamePadMode(2);
        QVERIFY(group->isVisible());
        QVERIFY(classical->isChecked());
        m_page->showGamePadMode(7);
        QVERIFY(classical->isChecked());

        QSignalSpy modes(m_page.get(), &DPerformancePage::sigSetCurrentGamePadModeIndex);
        QTest::mouseClick(xbox, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(xbox, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(disable, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(classical, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(modes.count(), 4);
        QCOMPARE((QList<int>{modes[0][0].toInt(), modes[1][0].toInt(), modes[2][0].toInt(), modes[3][0].toInt()}),
                 (QList<int>{1, 1, 0, 2}));
        // A declined change: the mode the keyboard holds is shown again.
        QTest::mouseClick(xbox, Qt::LeftButton, {}, QPoint(5, 5));
        m_page->showGamePadMode(0);
        QVERIFY(disable->isChecked());
        QVERIFY(!xbox->isChecked());
        m_page->showGamePadMode();
        QVERIFY(!group->isVisible());
    }

    void hiddenRestoreButtonStillSignals()
    {
        QSignalSpy restore(m_page.get(), &DPerformancePage::sigResetoreCurrentProfile);
        child<QPushButton>("pushButton_Restore")->click();
        QCOMPARE(restore.count(), 1);
    }

    void aTooLongProfilePathIsRefusedNotCut()
    {
        const QByteArray tooLong = m_path + QByteArray(256 - m_path.size(), 'x');
        m_page->setProfileXmlPath(m_path.constData());
        m_page->setProfileIndex(2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("longer than 255 bytes")));
        m_page->setProfileXmlPath(tooLong.constData());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no profile file is in use")));
        QSignalSpy locks(m_page.get(), &DPerformancePage::sigLockWinKeyAbout);
        child<QCheckBox>("checkBox_disableWindowsKey")->click();
        // The keyboard still gets the option; no file, the cut one included, is written.
        QCOMPARE(locks.count(), 1);
        QCOMPARE(storedLocks(m_path, "2"), QStringList{});
        QVERIFY(!QFile::exists(QFile::decodeName(tooLong.left(255))));
    }

    void theThreeBoxesShareTheThemesBorder()
    {
        DDataManager::instance()->loadTheme(0);
        m_page->setProfileXmlPath(m_path.constData());
        m_page->showGamePadMode(1);
        m_page->applyTheme();
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        const QStringList border = DDataManager::instance()->getThemeColorInfo().DeviceBorderColor.split(QLatin1Char(','));
        const QColor expected(border.value(0).toInt(), border.value(1).toInt(), border.value(2).toInt());
        for (const char *name : {"frame_Left", "frame_Center", "frame_GamePad"}) {
            QFrame *box = child<QFrame>(name);
            const QImage image = box->grab().toImage();
            QCOMPARE(QColor(image.pixel(1, image.height() / 2)), expected);
        }
        // The checked radio button's mark is filled with the accent colour.
        const QStringList accent = DDataManager::instance()->getThemeColorInfo().TextCheckedColor.split(QLatin1Char(','));
        QRadioButton *xbox = child<QRadioButton>("radioButton_GamePadXbox360");
        QStyleOptionButton option;
        option.initFrom(xbox);
        option.state |= QStyle::State_On;
        const QPoint mark = xbox->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, xbox).center();
        QCOMPARE(QColor(xbox->grab().toImage().pixel(mark)),
                 QColor(accent.value(0).toInt(), accent.value(1).toInt(), accent.value(2).toInt()));
    }
};

TOVREL_TEST_MAIN(TestPerformancePage)
#include "tst_performancepage.moc"
