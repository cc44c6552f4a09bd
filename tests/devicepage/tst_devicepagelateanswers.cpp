#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "testmain.h"
#include "wait.h"

#include "device/ddevicekeyboardlink.h"
#include "ui/keyboard/keytriggerface.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"

#include <QElapsedTimer>
#include <QtTest>

// A keyboard that answers its key questions later than their bound: each answer is stored under the key it
// was asked for. The TK75HE's keys differ in every field.
using namespace keyvalues;

class TestDevicePageLateAnswers : public QObject
{
    Q_OBJECT
private slots:
    // A keyboard that answers later than the questions' bound is read slower, not wrong: each key's answer is
    // stored under that key alone. It answers at once until the read has asked one key, then `answerMs` late
    // for `slowKeys` questions, then at once again (the whole read when TOVREL_TEST_SLOW_WHOLE_READ is set).
    void lateAnswersAreStoredUnderTheirOwnKeys_data()
    {
        QTest::addColumn<int>("answerMs");
        QTest::newRow("600 ms") << 600;
        QTest::newRow("1800 ms") << 1800;
        QTest::newRow("3000 ms") << 3000;
    }
    void lateAnswersAreStoredUnderTheirOwnKeys()
    {
        QFETCH(int, answerMs);
        const bool wholeRead = qEnvironmentVariableIsSet("TOVREL_TEST_SLOW_WHOLE_READ");
        const int slowKeys = wholeRead ? 1000 : 6;
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(
            QStringLiteral("TK75HE"), QStringLiteral("Late%1").arg(answerMs), false, everyFieldState());
        QVERIFY(keyboard);
        QElapsedTimer read;
        const auto queries = [&] { return keyQueries(keyboard); };
        WhenProbe slow([&] { return queries() >= 1; },
                       [&] {
                           read.start();
                           QVERIFY(keyboard->setAnswerDelay(answerMs));
                       });
        WhenProbe fast([&] { return slow.ran() && queries() >= 1 + slowKeys; },
                       [&] { QVERIFY(keyboard->setAnswerDelay(0)); });
        fixture.startPage();
        const int readMs = wholeRead ? 20 * kReadMs : kReadMs;
        QVERIFY(openedSlowly(fixture, keyboard, readMs));
        QVERIFY(slow.ran());
        // Keys the opening's read left untold are asked again once the late answer showed the keyboard's pace.
        QStringList lines;
        int unknown = -1;
        tovrel::test::waitUntil(
            [&] {
                lines = disagreements(keyboard, 1, &unknown);
                return lines.isEmpty() && unknown == 0;
            },
            readMs);
        qInfo().noquote() << QStringLiteral("keys answering %1 ms late: every key told and stored %2 ms after the "
                                            "first slow answer, %3 questions")
                                 .arg(answerMs)
                                 .arg(read.elapsed())
                                 .arg(queries());
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
        QCOMPARE(unknown, 0);
        // Every key stored with its own values, and the keyboard still holds them.
        const QMap<int, QList<int>> stored = storedRecords(1);
        QCOMPARE(stored.size(), keysWithCodes().size());
        QStringList wrong;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            if (it.value() != ownTrigger(it.key()))
                wrong << QStringLiteral("cell %1: %2").arg(it.key()).arg(listText(it.value()));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 keys hold another's values: %2")
                                                 .arg(wrong.size())
                                                 .arg(wrong.mid(0, 12).join(QStringLiteral("; ")))));
        const QStringList changed = notOwn(keyboard, 0);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.mid(0, 12).join(QStringLiteral("; "))));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // Opens a keyboard that answers `lateMs` late until the page has built its picture; true once opened,
    // with `toldAfterPicture` saying whether its travel limits came after the picture.
    bool openWithLimitsLate(DevicePageFixture &fixture, int answerMs, int lateMs, VirtualKeyboardProcess **keyboard,
                            DDevicePage **page, bool *toldAfterPicture)
    {
        *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Limits%1").arg(answerMs), false,
                                          everyFieldState());
        if (!*keyboard || !(*keyboard)->setAnswerDelay(lateMs))
            return false;
        // Once the picture is built the keyboard answers at once again; the answers on their way stay late.
        VirtualKeyboardProcess *answering = *keyboard;
        WhenProbe built([&] { return fixture.page() && keyOf(kQ); }, [answering] { answering->setAnswerDelay(0); });
        static int toldLate = 0;
        toldLate = 0;
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.contains(QLatin1String("told its travel limits after its picture was built")))
                ++toldLate;
            previous(type, context, text);
        });
        *page = fixture.startPage();
        const bool opened = openedSlowly(fixture, *keyboard, kReadMs);
        qInstallMessageHandler(previous);
        *toldAfterPicture = toldLate == 1;
        if (!*toldAfterPicture)
            qInfo() << "the travel limits came before the picture with answers" << lateMs << "ms late";
        return opened && built.ran();
    }

    // A keyboard that answers `answerMs` late during its opening tells its travel limits after the page built
    // its picture: the trigger page takes them then, and every key shows its own travel in millimetres, the
    // key clicked too; the sliders reach the keyboard's longest travel.
    void travelLimitsToldLateAreTaken_data()
    {
        QTest::addColumn<int>("answerMs");
        QTest::newRow("700 ms") << 700;
        QTest::newRow("1800 ms") << 1800;
    }
    void travelLimitsToldLateAreTaken()
    {
        QFETCH(int, answerMs);
        // The limits must come after the picture, which a loaded machine (or the sanitizer build) builds
        // later: while they came first, the keyboard is opened again, twice as late.
        std::unique_ptr<DevicePageFixture> fixture;
        VirtualKeyboardProcess *keyboard = nullptr;
        DDevicePage *page = nullptr;
        bool toldAfterPicture = false;
        for (int lateMs = tovrel::test::scaledMs(answerMs); !toldAfterPicture; lateMs *= 2) {
            if (lateMs > tovrel::test::scaledMs(answerMs) * 8)
                QFAIL("the limits came before the picture however late the keyboard was: the test shows nothing");
            fixture.reset();
            fixture = std::make_unique<DevicePageFixture>();
            QVERIFY(openWithLimitsLate(*fixture, answerMs, lateMs, &keyboard, &page, &toldAfterPicture));
        }
        const DDeviceKeyboardLink *link = linkOf(page);
        QVERIFY(link && link->getReportedMaxTravel() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getMaxTravel(), link->getReportedMaxTravel(), kReadMs);
        QVERIFY(showTriggerTab(page, "toolButton_Travel"));
        const int unit = link->getReportedTravelUnit();
        const int decimals = unit == 10 ? 1 : DDataManager::instance()->getTravelDecimals();
        const auto travelText = [unit, decimals](int steps) {
            return QString::number(double(steps) * unit / 100.0, 'f', decimals);
        };
        QStringList wrong;
        tovrel::test::waitUntil(
            [&] {
                wrong.clear();
                for (keyboardButCustom *key : keysWithCodes()) {
                    QStringList shown;
                    for (const keyFaceText &text : key->faceTexts())
                        shown << text.text;
                    const QString expected = travelText(ownTrigger(cellOf(key->getKeyCode())).at(1));
                    if (!shown.contains(expected))
                        wrong << QStringLiteral("%1: %2, not %3")
                                     .arg(key->getKeyChar(), shown.join(QLatin1Char(' ')), expected);
                }
                return wrong.isEmpty();
            },
            kReadMs);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 keys: %2")
                                                 .arg(wrong.size())
                                                 .arg(wrong.mid(0, 8).join(QStringLiteral("; ")))));
        clickKey(page, kQ);
        auto *slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_TriggerTravel"));
        QCOMPARE(slider->maximum(), link->getReportedMaxTravel());
        QCOMPARE(slider->value(), ownTrigger(cellOf(kQ)).at(1));
        auto *entry = page->findChild<QWidget *>(QStringLiteral("widget_TriggerTravel"))
                          ->findChild<DTriggerSettingCustomControl *>();
        QCOMPARE(entry->text(), travelText(ownTrigger(cellOf(kQ)).at(1)));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageLateAnswers)
#include "tst_devicepagelateanswers.moc"
