#include "testmain.h"
#include "wait.h"

#include "device/onekeyquestions.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include <deque>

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

// A keyboard that answers every query in the order it was written, `answerMs` after it, and drops the answers
// it is told to drop: a one-key answer carries its key (the test knows it, the questions do not), a fence's
// answer nothing.
struct InOrderKeyboard
{
    struct Query
    {
        bool fence = false;
        QPoint key;
        quint64 ticket = 0;
        qint64 dueMs = 0;
        bool dropped = false;
    };
    int answerMs = 0;
    // Answers of the next queries written that are lost.
    int dropNext = 0;
    // Every one-key answer is lost; the fences are answered.
    bool dropKeyAnswers = false;
    // When each one-key query was written, in ms of `clock`.
    QList<qint64> keyQueriesAt;
    quint64 written = 0;
    QElapsedTimer clock;
    std::deque<Query> pending;
    QTimer timer;
    OneKeyQuestions *questions = nullptr;
    // What each credited answer said, and the key it was credited to.
    QList<QPair<QPoint, QPoint>> credited;
    int fences = 0;

    InOrderKeyboard()
    {
        clock.start();
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] { answerDue(); });
    }
    quint64 queue(bool fence, QPoint key)
    {
        if (!fence)
            keyQueriesAt << clock.elapsed();
        pending.push_back({fence, key, ++written, clock.elapsed() + answerMs, dropNext > 0 || (!fence && dropKeyAnswers)});
        if (dropNext > 0)
            --dropNext;
        if (!timer.isActive())
            timer.start(answerMs);
        return written;
    }
    OneKeyQuestions::Writer writer()
    {
        OneKeyQuestions::Writer w;
        w.send = [this](int row, int column) { return queue(false, QPoint(row, column)); };
        w.sendFence = [this] {
            ++fences;
            return queue(true, QPoint());
        };
        w.written = [this] { return written; };
        return w;
    }
    void answerDue()
    {
        while (!pending.empty() && pending.front().dueMs <= clock.elapsed()) {
            const Query query = pending.front();
            pending.pop_front();
            if (query.dropped)
                continue;
            if (query.fence) {
                questions->fenceAnswered(written);
            } else if (const auto asked = questions->credit(written)) {
                credited << qMakePair(query.key, QPoint(asked->row, asked->column));
            }
        }
        if (!pending.empty())
            timer.start(int(qMax<qint64>(0, pending.front().dueMs - clock.elapsed())));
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
        // A silent keyboard is asked again only once its gap passed: a question before is told unanswered.
        // It is asked again a moment later, as the page's retry does.
        QObject::connect(&questions, &OneKeyQuestions::unanswered, &questions,
                         [&questions](const OneKeyQuestions::Question &question) {
                             if (question.column == 4)
                                 QTimer::singleShot(100, &questions, [&questions] { questions.ask(readKey(6, 4)); });
                         });
        questions.ask(readKey(6, 4));
        QTRY_COMPARE_WITH_TIMEOUT(keyboard.asked.size(), 4, 10000);
        QVERIFY(questions.credit(keyboard.written));
        const int told = unanswered.size();
        questions.ask(readKey(6, 5));
        QVERIFY(!unanswered.wait(2 * OneKeyQuestions::AnswerBoundMs));
        QCOMPARE(unanswered.size(), told);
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

    // However late the keyboard answers, an answer is credited only to the key it tells: a keyboard slower
    // than the bound is read slower, not wrong. Keys asked in vain are asked again, as a read does.
    void everyAnswerLandsOnItsOwnKeyAtAnySpeed_data()
    {
        QTest::addColumn<int>("answerMs");
        QTest::addColumn<int>("lost");
        QTest::newRow("600 ms") << 600 << 0;
        QTest::newRow("1800 ms") << 1800 << 0;
        QTest::newRow("3000 ms") << 3000 << 0;
        QTest::newRow("at once, the first answers lost") << 0 << 4;
    }
    void everyAnswerLandsOnItsOwnKeyAtAnySpeed()
    {
        QFETCH(int, answerMs);
        QFETCH(int, lost);
        InOrderKeyboard keyboard;
        keyboard.answerMs = answerMs;
        keyboard.dropNext = lost;
        OneKeyQuestions questions(keyboard.writer());
        keyboard.questions = &questions;
        const QList<QPoint> keys{{1, 1}, {1, 2}, {2, 3}};
        int unansweredCount = 0;
        connect(&questions, &OneKeyQuestions::unanswered, this, [&](const OneKeyQuestions::Question &question) {
            ++unansweredCount;
            // As a read does: the key asked in vain is asked again after the others, a moment later (a silent
            // keyboard's questions are told unanswered at once until its gap passed).
            QTimer::singleShot(50, &questions,
                               [&questions, question] { questions.ask(readKey(question.row, question.column)); });
        });
        for (const QPoint &key : keys)
            questions.ask(readKey(key.x(), key.y()));
        QTRY_COMPARE_WITH_TIMEOUT(keyboard.credited.size(), keys.size(), 120000);
        QSet<int> told;
        for (const auto &answer : qAsConst(keyboard.credited)) {
            QCOMPARE(answer.second, answer.first);
            told.insert(answer.first.x() * 100 + answer.first.y());
        }
        QCOMPARE(told.size(), keys.size());
        if (answerMs > OneKeyQuestions::AnsweringBoundMs || lost > 0) {
            QVERIFY(unansweredCount > 0);
            QVERIFY(keyboard.fences > 0);
        }
        // Once the keyboard showed how long it takes, its answers come within the bound.
        if (answerMs > OneKeyQuestions::AnsweringBoundMs)
            QVERIFY2(questions.boundMs() > answerMs, qPrintable(QString::number(questions.boundMs())));
    }

    // An old fence's answer cannot end the wait for a late answer of a question asked after it: the answer is
    // taken for the oldest fence awaited.
    void anOldFencesAnswerDoesNotEndTheWaitOfALaterQuestion()
    {
        FakeKeyboard keyboard;
        quint64 fenceTickets = 0;
        OneKeyQuestions::Writer writer = keyboard.writer();
        writer.sendFence = [&] {
            ++fenceTickets;
            ++keyboard.queued;
            keyboard.written = keyboard.queued;
            return keyboard.queued;
        };
        OneKeyQuestions questions(writer);
        QSignalSpy unanswered(&questions, &OneKeyQuestions::unanswered);
        questions.ask(readKey(1, 1));
        QVERIFY(unanswered.wait(10000)); // fence 1 written
        QVERIFY(questions.awaitsLateAnswer());
        // The late answer of (1, 1) comes: the next key goes out; fence 1 is still awaited.
        QVERIFY(!questions.credit(keyboard.written));
        questions.ask(readKey(1, 2));
        QCOMPARE(keyboard.asked.size(), 2);
        QVERIFY(unanswered.wait(10000)); // (1, 2) in vain: fence 2 written
        QCOMPARE(fenceTickets, quint64(2));
        // Fence 1's answer: (1, 2)'s answer may still come after it.
        questions.fenceAnswered(keyboard.written);
        QVERIFY(questions.awaitsLateAnswer());
        questions.ask(readKey(1, 3));
        QCOMPARE(keyboard.asked.size(), 2);
        // (1, 2)'s late answer goes to no key, and (1, 3) is asked.
        QVERIFY(!questions.credit(keyboard.written));
        QCOMPARE(keyboard.asked.size(), 3);
        questions.fenceAnswered(keyboard.written); // fence 2, long after
        const auto third = questions.credit(keyboard.written);
        QVERIFY(third && third->column == 3);
    }

    // A keyboard that answers its fences but no key question is asked again at once, then after 2 s, 4 s,
    // 8 s, doubling up to 16 s, whoever asks in between (here: every status report, and a read asking every
    // 100 ms); what is asked meanwhile is told unanswered without a query. The silence is logged once, with
    // its end, and once the keyboard answers a question the next one goes at once.
    void aSilentKeyboardIsAskedWithABackOff()
    {
        InOrderKeyboard keyboard;
        keyboard.answerMs = 10;
        keyboard.dropKeyAnswers = true;
        OneKeyQuestions questions(keyboard.writer());
        keyboard.questions = &questions;
        QSignalSpy unanswered(&questions, &OneKeyQuestions::unanswered);
        static QStringList logged;
        logged.clear();
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type != QtDebugMsg)
                logged << text;
            previous(type, context, text);
        });
        // The status reports of a keyboard (every 100 ms here) and a read that asks again every 100 ms.
        QTimer reports;
        QObject::connect(&reports, &QTimer::timeout, [&] {
            questions.keyboardReported();
            questions.ask(readKey(1, 1));
        });
        QObject::connect(&questions, &OneKeyQuestions::chanceToAsk, [&] { questions.ask(readKey(1, 2)); });
        questions.ask(readKey(1, 1));
        reports.start(100);
        // The first, its retry at once, then 2, 4 and 8 s later.
        QVERIFY(tovrel::test::waitUntil([&] { return keyboard.keyQueriesAt.size() >= 5; }, 40000));
        reports.stop();
        qInstallMessageHandler(previous);
        const QList<qint64> at = keyboard.keyQueriesAt;
        QList<qint64> apart;
        for (int i = 1; i < at.size(); ++i)
            apart << at.at(i) - at.at(i - 1);
        QStringList gaps;
        for (const qint64 ms : apart)
            gaps << QString::number(ms);
        const QString text = QStringLiteral("queries %1 ms apart").arg(gaps.join(QStringLiteral(", ")));
        // The retry goes after the bound and the fence's answer; then the gaps, each measured from the query
        // before, with room for a busy machine.
        QVERIFY2(apart.at(0) < OneKeyQuestions::SilenceFirstGapMs, qPrintable(text));
        for (int i = 1; i < 4; ++i) {
            const int gap = OneKeyQuestions::SilenceFirstGapMs << (i - 1);
            // Two clocks, each rounding to the millisecond.
            QVERIFY2(apart.at(i) >= gap - 5 && apart.at(i) < gap + 1500, qPrintable(text));
        }
        QCOMPARE(questions.silenceGapMs(), 16000);
        QVERIFY(questions.isSilent());
        // Every read asked in between was told unanswered without a query.
        QVERIFY2(unanswered.size() > 100, qPrintable(QString::number(unanswered.size())));
        // The keyboard answers again: the next question goes at once and the end of the silence is logged.
        keyboard.dropKeyAnswers = false;
        const int before = keyboard.keyQueriesAt.size();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type != QtDebugMsg)
                logged << text;
            previous(type, context, text);
        });
        QTRY_VERIFY_WITH_TIMEOUT((questions.ask(readKey(1, 3)), !questions.isSilent()), 40000);
        qInstallMessageHandler(previous);
        QCOMPARE(questions.silenceGapMs(), 0);
        questions.ask(readKey(1, 4));
        QVERIFY(keyboard.keyQueriesAt.size() > before);
        QCOMPARE(logged.size(), 2);
        QVERIFY2(logged.first().contains(QLatin1String("left a key question unanswered")), qPrintable(logged.first()));
        QVERIFY2(logged.last().contains(QLatin1String("answers its key questions again")), qPrintable(logged.last()));
    }

    // After a question went unanswered, the keyboard reporting anything is told as a chance to ask, at most
    // about once a second; while it answers, or a question is out, it is not.
    void aReportAfterASilenceIsAChanceToAsk()
    {
        FakeKeyboard keyboard;
        OneKeyQuestions questions(keyboard.writer());
        QSignalSpy chance(&questions, &OneKeyQuestions::chanceToAsk);
        QSignalSpy unanswered(&questions, &OneKeyQuestions::unanswered);
        questions.keyboardReported();
        QCOMPARE(chance.size(), 0);
        questions.ask(readKey(2, 2));
        QVERIFY(unanswered.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(questions.isIdle(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT((questions.keyboardReported(), chance.size() == 1), 10000);
        questions.keyboardReported();
        QCOMPARE(chance.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT((questions.keyboardReported(), chance.size() == 2), 10000);
        // The keyboard answers: no more chances are told.
        questions.ask(readKey(2, 3));
        QVERIFY(questions.credit(keyboard.written));
        questions.keyboardReported();
        QCOMPARE(chance.size(), 2);
    }
};

TOVREL_TEST_MAIN(TestOneKeyQuestions)
#include "tst_onekeyquestions.moc"
