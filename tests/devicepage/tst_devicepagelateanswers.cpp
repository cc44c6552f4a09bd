#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "testmain.h"
#include "wait.h"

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

};

TOVREL_TEST_MAIN(TestDevicePageLateAnswers)
#include "tst_devicepagelateanswers.moc"
