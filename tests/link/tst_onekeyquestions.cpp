#include "testmain.h"

#include "device/onekeyquestions.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

// The keyboard's answer to a one-key query names no key: it is credited only to the one question open when
// it was read, whoever asked (a read, a key clicked); an answer after its question's bound is credited to no
// key, also not to the question that follows.
namespace {
// A keyboard's command queue as the link sees it: every query gets the next ticket; `written` tells how many
// of them have gone out.
struct FakeKeyboard
{
    QList<QPoint> asked;
    quint64 queued = 0;
    quint64 written = 0;
    bool writesAtOnce = true;
    std::function<void()> inputRead;

    OneKeyQuestions::Writer writer()
    {
        OneKeyQuestions::Writer w;
        w.send = [this](int row, int column) {
            asked << QPoint(row, column);
            ++queued;
            if (writesAtOnce)
                written = queued;
            return queued;
        };
        w.written = [this] { return written; };
        w.deliverInput = [this] {
            if (inputRead)
                inputRead();
        };
        return w;
    }
};

OneKeyQuestions::Question readKey(int row, int column)
{
    return {4, row, column, false, 1};
}

OneKeyQuestions::Question clickedKey(int row, int column)
{
    return {0, row, column, true, 1};
}
} // namespace

class TestOneKeyQuestions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<OneKeyQuestions::Question>(); }

    // Whoever asks while a question is open waits for its turn; each answer goes to the question open when it
    // was read.
    void oneQuestionIsOpenAtATime()
    {
        FakeKeyboard keyboard;
        OneKeyQuestions questions(keyboard.writer());
        questions.ask(readKey(2, 1));
        questions.ask(clickedKey(2, 5));
        questions.ask(clickedKey(2, 6)); // the latest click replaces the one waiting
        questions.ask(readKey(2, 2));
        QCOMPARE(keyboard.asked, (QList<QPoint>{{2, 1}}));
        const auto first = questions.credit(keyboard.written);
        QVERIFY(first && !first->forDisplay && first->column == 1);
        QCOMPARE(keyboard.asked, (QList<QPoint>{{2, 1}, {2, 6}}));
        const auto second = questions.credit(keyboard.written);
        QVERIFY(second && second->forDisplay && second->column == 6);
        const auto third = questions.credit(keyboard.written);
        QVERIFY(third && !third->forDisplay && third->column == 2);
        QVERIFY(questions.isIdle());
        QVERIFY(!questions.credit(keyboard.written));
        QCOMPARE(questions.uncreditedAnswers(), 1);
    }

    // An answer read before the open question was written belongs to an earlier one: no key gets it.
    void anAnswerReadBeforeTheQuestionWentOutIsNoOnes()
    {
        FakeKeyboard keyboard;
        OneKeyQuestions questions(keyboard.writer());
        questions.ask(readKey(1, 1));
        QVERIFY(!questions.credit(keyboard.written - 1));
        QVERIFY(questions.credit(keyboard.written));
    }

    // A bound passed: the key is told unanswered; an answer that still comes is credited to no key, and the
    // next question goes out only once it came or one more bound passed.
    void aLateAnswerLandsOnNoKey_data()
    {
        QTest::addColumn<bool>("lateAnswerComes");
        QTest::newRow("the late answer comes") << true;
        QTest::newRow("no answer comes") << false;
    }
    void aLateAnswerLandsOnNoKey()
    {
        QFETCH(bool, lateAnswerComes);
        FakeKeyboard keyboard;
        OneKeyQuestions questions(keyboard.writer());
        QSignalSpy unanswered(&questions, &OneKeyQuestions::unanswered);
        questions.ask(readKey(3, 1));
        questions.ask(readKey(3, 2));
        QVERIFY(unanswered.wait(10000));
        QCOMPARE(unanswered.first().first().value<OneKeyQuestions::Question>().column, 1);
        // The next key is not asked while the late answer may still come.
        QCOMPARE(keyboard.asked.size(), 1);
        if (lateAnswerComes) {
            QVERIFY(!questions.credit(keyboard.written));
            QCOMPARE(keyboard.asked.size(), 2);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(keyboard.asked.size(), 2, 10000);
        }
        const auto next = questions.credit(keyboard.written);
        QVERIFY(next && next->column == 2);
        QCOMPARE(unanswered.size(), 1);
    }

    // A keyboard that answers is given the longer bound (a busy machine delays its answers); one that left a
    // question unanswered that long is given the protocol's bound until it answers again.
    void aKeyboardThatAnswersIsGivenTheLongerBound()
    {
        FakeKeyboard keyboard;
        OneKeyQuestions questions(keyboard.writer());
        QSignalSpy unanswered(&questions, &OneKeyQuestions::unanswered);
        QElapsedTimer since;
        questions.ask(readKey(6, 1));
        since.start();
        // An answer later than the protocol's bound is still its own key's.
        QVERIFY(!unanswered.wait(2 * OneKeyQuestions::AnswerBoundMs));
        const auto late = questions.credit(keyboard.written);
        QVERIFY(late && late->column == 1);
        questions.ask(readKey(6, 2));
        since.restart();
        QVERIFY(unanswered.wait(10000));
        QVERIFY2(since.elapsed() >= OneKeyQuestions::AnsweringBoundMs, qPrintable(QString::number(since.elapsed())));
        // Silent since: the short bound holds, until an answer comes again.
        QTRY_COMPARE_WITH_TIMEOUT(questions.isIdle(), true, 10000);
        questions.ask(readKey(6, 3));
        QVERIFY(unanswered.wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(questions.isIdle(), true, 10000);
        questions.ask(readKey(6, 4));
        QVERIFY(questions.credit(keyboard.written));
        questions.ask(readKey(6, 5));
        QVERIFY(!unanswered.wait(2 * OneKeyQuestions::AnswerBoundMs));
        QCOMPARE(unanswered.size(), 2);
    }

    // The keyboard answering a question, in time or late, after one went unanswered is told once: the keys
    // asked in vain can be asked again. An answer while it answers tells nothing.
    void answersAfterASilenceAreTold_data()
    {
        QTest::addColumn<bool>("late");
        QTest::newRow("in time") << false;
        QTest::newRow("after its bound") << true;
    }
    void answersAfterASilenceAreTold()
    {
        QFETCH(bool, late);
        FakeKeyboard keyboard;
        OneKeyQuestions questions(keyboard.writer());
        QSignalSpy unanswered(&questions, &OneKeyQuestions::unanswered);
        QSignalSpy again(&questions, &OneKeyQuestions::answeringAgain);
        questions.ask(readKey(2, 1));
        QVERIFY(questions.credit(keyboard.written));
        questions.ask(readKey(2, 2));
        QVERIFY(unanswered.wait(10000));
        if (late) {
            QVERIFY(!questions.credit(keyboard.written));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(questions.isIdle(), true, 10000);
            questions.ask(readKey(2, 3));
            QVERIFY(questions.credit(keyboard.written));
        }
        QVERIFY(again.wait(10000));
        questions.ask(readKey(2, 4));
        QVERIFY(questions.credit(keyboard.written));
        QCoreApplication::processEvents();
        QCOMPARE(again.size(), 1);
        // The longer bound holds again.
        questions.ask(readKey(2, 5));
        QVERIFY(!unanswered.wait(2 * OneKeyQuestions::AnswerBoundMs));
        QCOMPARE(unanswered.size(), 1);
    }

    // An answer read in time but not handed on yet when the bound is judged is still its question's.
    void anAnswerReadInTimeIsCreditedBeforeTheBound()
    {
        FakeKeyboard keyboard;
        OneKeyQuestions questions(keyboard.writer());
        QSignalSpy unanswered(&questions, &OneKeyQuestions::unanswered);
        std::optional<OneKeyQuestions::Question> credited;
        keyboard.inputRead = [&] { credited = questions.credit(keyboard.written); };
        questions.ask(readKey(4, 4));
        QTRY_VERIFY_WITH_TIMEOUT(credited.has_value(), 10000);
        QCOMPARE(credited->column, 4);
        QCOMPARE(unanswered.size(), 0);
    }

    // The bound counts from the moment the question was written: one queued behind other reports waits.
    void theBoundCountsFromTheWrite()
    {
        FakeKeyboard keyboard;
        keyboard.writesAtOnce = false;
        OneKeyQuestions questions(keyboard.writer());
        QSignalSpy unanswered(&questions, &OneKeyQuestions::unanswered);
        questions.ask(readKey(5, 5));
        QVERIFY(!unanswered.wait(3 * OneKeyQuestions::AnswerBoundMs));
        keyboard.written = keyboard.queued;
        QVERIFY(unanswered.wait(10000));
    }
};

TOVREL_TEST_MAIN(TestOneKeyQuestions)
#include "tst_onekeyquestions.moc"
