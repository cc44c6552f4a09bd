#include "device/onekeyquestions.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/dprofileinuse.h"

#include <QSignalSpy>
#include <QtTest>

// The one place that decides the profile in use and the change waiting for it: what a pick means, what holds
// a change up, and the silence bound after which a read no longer holds it up.
class TestDProfileInUse : public QObject
{
    Q_OBJECT
private slots:
    // Another profile is a change; the profile in use gives up a change that waits, and is nothing otherwise.
    void aPickIsDecidedAgainstTheProfileInUse()
    {
        DProfileInUse inUse;
        inUse.setProfile(1);
        QCOMPARE(inUse.pick(2), DProfileInUse::Pick::Change);
        QCOMPARE(inUse.pick(1), DProfileInUse::Pick::Nothing);
        inUse.wait({[] {}, DProfileInUse::Kind::Choice, 2, QStringLiteral("Profile2"), {}, {}}, 60000);
        QCOMPARE(inUse.pick(1), DProfileInUse::Pick::GiveUp);
        QCOMPARE(inUse.pick(3), DProfileInUse::Pick::Change);
        QVERIFY(inUse.giveUp());
        QCOMPARE(inUse.pick(1), DProfileInUse::Pick::Nothing);
    }

    // The change's wait and the keyboard's silence are two waits: an answer starts the silence again, not the
    // wait; another bound given between the steps of an opening or a reset leaves the silence going on.
    void theSilenceIsCountedFromTheLastAnswer_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("an answer after the first bound") << true;
        QTest::newRow("another bound between two steps") << false;
    }
    void theSilenceIsCountedFromTheLastAnswer()
    {
        QFETCH(bool, answered);
        constexpr int kBoundMs = 300;
        // A timer's millisecond and the clock's may round apart.
        constexpr int kRoundingMs = 2;
        DProfileInUse inUse;
        QSignalSpy passed(&inUse, &DProfileInUse::silenceBoundPassed);
        inUse.wait({[] {}, DProfileInUse::Kind::Choice, 2, QStringLiteral("Profile2"), {}, {}}, kBoundMs);
        QVERIFY(passed.wait(10000));
        const qint64 firstBound = inUse.waitedMs();
        if (answered)
            inUse.keyboardAnswered();
        else
            inUse.waitAnotherBound();
        QVERIFY(passed.wait(10000));
        inUse.setOverdue();
        const qint64 waited = inUse.waitedMs();
        const qint64 silent = inUse.silentMs();
        const QString times = QStringLiteral("waited %1 ms, silent %2 ms").arg(waited).arg(silent);
        QVERIFY2(waited >= 2 * kBoundMs - kRoundingMs, qPrintable(times));
        if (answered)
            QVERIFY2(silent >= kBoundMs - kRoundingMs && silent <= waited - firstBound + kRoundingMs,
                     qPrintable(times));
        else
            QVERIFY2(silent >= waited - kRoundingMs, qPrintable(times));
        // Told once it is overdue: later answers do not change it.
        inUse.keyboardAnswered();
        QCOMPARE(inUse.silentMs(), silent);
    }

    // A silent keyboard holds a change up for the open question and one more, each under the bound a
    // keyboard with such answer times gets; the read stops holding it up once it is overdue, an opening and a
    // reset do not.
    void aReadHoldsAChangeUpUntilTheSilenceBound()
    {
        QCOMPARE(DProfileInUse::silenceBoundMs(0), 2 * OneKeyQuestions::AnsweringBoundMs);
        QCOMPARE(DProfileInUse::silenceBoundMs(150), 2 * OneKeyQuestions::AnsweringBoundMs);
        QCOMPARE(DProfileInUse::silenceBoundMs(1800), 2 * (2 * 1800 + OneKeyQuestions::AnswerBoundMs));
        QCOMPARE(DProfileInUse::silenceBoundMs(60000), 2 * OneKeyQuestions::LongestBoundMs);

        DProfileInUse inUse;
        QSignalSpy passed(&inUse, &DProfileInUse::silenceBoundPassed);
        int ran = 0;
        inUse.wait({[&ran] { ++ran; }, DProfileInUse::Kind::Choice, 2, QStringLiteral("Profile2"), {}, {}}, 300);
        QVERIFY(inUse.isHeldUp(false, true, false));
        // Answers start the silence again; a change in place of the one that waited keeps its silence.
        inUse.keyboardAnswered();
        inUse.wait({[&ran] { ran += 10; }, DProfileInUse::Kind::Choice, 3, QStringLiteral("Profile3"), {}, {}}, 300);
        QVERIFY(passed.wait(10000));
        QCOMPARE(passed.size(), 1);
        inUse.setOverdue();
        QVERIFY(!inUse.isHeldUp(false, true, false));
        QVERIFY(inUse.isHeldUp(true, true, false));
        QVERIFY(inUse.isHeldUp(false, false, true));
        QVERIFY2(inUse.waitedMs() >= 300, qPrintable(QString::number(inUse.waitedMs())));
        inUse.take()();
        QCOMPARE(ran, 10);
        // Nothing waits: no bound runs (the program costs nothing at rest), and the next change is held up by
        // a read again.
        QVERIFY(!inUse.isWaiting());
        QVERIFY(!inUse.isOverdue());
        QVERIFY(!passed.wait(600));
        inUse.wait({[] {}, DProfileInUse::Kind::Delete, 1, QStringLiteral("Profile1"), {}, {}}, 60000);
        QVERIFY(inUse.isHeldUp(false, true, false));
    }
};

TOVREL_TEST_MAIN(TestDProfileInUse)
#include "tst_dprofileinuse.moc"
