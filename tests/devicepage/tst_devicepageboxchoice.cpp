#include "caseshare.h"
#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "profilesupport.h"
#include "programlog.h"
#include "screenshot.h"
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/dprofilestore.h"
#include "wait.h"

#include <QtTest>
#include <algorithm>

// A profile picked in the page's profile box while the keyboard's own values are read, or during a reset, as
// the user picks it: a click on its row in the box's list, or an arrow key on the focused box. The pick waits
// and is taken once the values are stored; only picking the profile in use again gives it up. The TK75HE's
// keys differ in every field and it answers at 150 ms; on a first or later read the TK104 is shown first and
// the TK75HE is opened from its row.
using namespace keyvalues;

namespace {
enum class When { FirstRead, LaterRead, Reset };
enum class How { Mouse, ArrowKey };

QString waitsText(int picked)
{
    return QStringLiteral(
               "Reading the keyboard's values into Profile1: the page switches to Profile%1 once they "
               "are stored")
        .arg(picked);
}

// Profile `profile` picked in the box: with the mouse in its list, or with Down from the profile it shows.
void pick(DDevicePage *page, int profile, How how)
{
    QComboBox *box = profileBox(page);
    if (how == How::Mouse) {
        chooseProfile(page, profile);
        return;
    }
    const int steps = box->findData(profile) - box->currentIndex();
    QVERIFY2(steps > 0, "the arrow key picks a profile below the one shown");
    for (int i = 0; i < steps; ++i)
        QVERIFY(tovrel::test::pressOnFocusedComboBox(box, Qt::Key_Down));
}

int storedInUse()
{
    return CTovrelXML_GetCreateXMLFileProfileIndex(profileFile().constData());
}
} // namespace

Q_DECLARE_METATYPE(When)
Q_DECLARE_METATYPE(How)

class TestDevicePageBoxChoice : public QObject
{
    Q_OBJECT
    tovrel::test::CaseShare m_share;
private slots:
    void initTestCase() { tovrel::test::ProgramLog::start(); }

    void init()
    {
        if (!m_share.takeNext())
            QSKIP("a case of another part of this test's run");
    }

    void aProfilePickedInTheBoxWaitsAndIsTaken_data()
    {
        QTest::addColumn<When>("when");
        QTest::addColumn<How>("how");
        // The profiles picked one after the other; the last one is the profile in use in the end.
        QTest::addColumn<QList<int>>("picks");
        QTest::newRow("first read, mouse") << When::FirstRead << How::Mouse << QList<int>{2};
        QTest::newRow("first read, arrow key") << When::FirstRead << How::ArrowKey << QList<int>{2};
        QTest::newRow("later read, mouse") << When::LaterRead << How::Mouse << QList<int>{2};
        QTest::newRow("later read, arrow key") << When::LaterRead << How::ArrowKey << QList<int>{2};
        QTest::newRow("reset, mouse") << When::Reset << How::Mouse << QList<int>{2};
        QTest::newRow("reset, arrow key") << When::Reset << How::ArrowKey << QList<int>{2};
        QTest::newRow("a second pick") << When::FirstRead << How::Mouse << QList<int>{2, 3};
        QTest::newRow("the profile in use again") << When::FirstRead << How::Mouse << QList<int>{2, 1};
    }

    void aProfilePickedInTheBoxWaitsAndIsTaken()
    {
        QFETCH(When, when);
        QFETCH(How, how);
        QFETCH(QList<int>, picks);
        const int created = *std::max_element(picks.cbegin(), picks.cend()) - 1;
        const int last = picks.last();
        DevicePageFixture fixture;
        // A data folder of each row's own: the stores stay from one row to the next.
        const QString tag =
            QStringLiteral("Box%1").arg(QTest::currentDataTag()).remove(QRegularExpression("\\W"));
        VirtualKeyboardProcess *shown =
            fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Shown"));
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), tag, false, everyFieldState());
        QVERIFY(shown && keyboard);
        DDevicePage *page = fixture.startPage();
        if (when != When::FirstRead) {
            // The profiles exist before the read the pick is made in.
            QVERIFY(shownFromItsRow(fixture, keyboard));
            for (int i = 0; i < created; ++i)
                createProfileFromMenu(page);
            QCOMPARE(DProfileStore(profileFile()).numbers().size(), created + 1);
        }
        if (when == When::LaterRead)
            QVERIFY(shownFromItsRow(fixture, shown));
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        const int queriesBefore = keyQueries(keyboard);
        QStringList told;
        QStringList boxShown;
        WhenProbe picking(
            [&] {
                return page->currentHidPath() == keyboard->devicePath() && keyOf(kQ) &&
                       keyQueries(keyboard) >= queriesBefore + 10 &&
                       (when == When::Reset || page->isOpeningKeyboard());
            },
            [&] {
                if (when == When::FirstRead) {
                    for (int i = 0; i < created; ++i)
                        createProfileFromMenu(page);
                }
                for (const int profile : picks) {
                    pick(page, profile, how);
                    told << page->lastNoticeText();
                    boxShown << profileBox(page)->currentText();
                }
                tovrel::test::saveScreen(QStringLiteral("boxchoice-%1").arg(tag), page);
            });
        QPushButton *reset = page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"));
        if (when == When::Reset) {
            reset->click();
            QVERIFY(answerOpenQuestion(QStringLiteral("Yes")));
        } else {
            QTest::mouseClick(DevicePageFixture::rowOf(page, keyboard), Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(picking.ran(), kReadMs);
        // Each pick was told as waiting while the box went on showing the profile in use; picking that one
        // again gave the waiting one up.
        for (const QString &shownInBox : qAsConst(boxShown))
            QCOMPARE(shownInBox, QStringLiteral("Profile1"));
        QCOMPARE(told.size(), picks.size());
        for (int i = 0; i < picks.size(); ++i) {
            const QString expected =
                picks[i] == 1 ? QStringLiteral("The choice of Profile%1 was given up").arg(picks[i - 1])
                              : waitsText(picks[i]);
            QCOMPARE(told[i], expected);
        }
        QVERIFY(openedSlowly(fixture, keyboard));
        QTRY_VERIFY_WITH_TIMEOUT(reset->isEnabled(), kReadMs);
        // Taken once the read (or the reset) is over: in use on the page and in the store, its travels at the
        // keyboard.
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), last, kReadMs);
        QCOMPARE(storedInUse(), last);
        QCOMPARE(profileBox(page)->currentText(), QStringLiteral("Profile%1").arg(last));
        if (last != 1)
            QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kQ)), kNewProfile, kReadMs);
        // Profile1 holds what the read was for: the keyboard's own values, or the factory ones after a reset.
        const auto expected = [when](int cell) { return when == When::Reset ? kFactory : ownTrigger(cell); };
        QTRY_VERIFY_WITH_TIMEOUT(storedOtherThan(1, expected).isEmpty(), kReadMs);
        QCOMPARE(storedRecords(1).size(), keysWithCodes().size());
        if (last == 1) {
            const QStringList lines = settledDisagreements(keyboard, 1);
            QVERIFY2(lines.isEmpty(), qPrintable(linesText(lines)));
        }
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // The keyboard answers a few more of its key questions after the pick made during its read, then stops:
    // the pick goes ahead with what it told, at most a silence bound after its last answer, and the user and
    // the log are told so. The log tells the two waits apart: the pick's since it was made, and the silence
    // that ended it.
    void aPickWaitingForASilentKeyboardGoesAheadAndSaysSo()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *shown =
            fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Shown"));
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(
            QStringLiteral("TK75HE"), QStringLiteral("BoxSilent"), false, everyFieldState());
        QVERIFY(shown && keyboard);
        DDevicePage *page = fixture.startPage();
        QVERIFY(shownFromItsRow(fixture, shown));
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        const int queriesBefore = keyQueries(keyboard);
        const QRegularExpression wentAhead(QStringLiteral(
            "keyboard does not answer: the choice of profile 2 went ahead with the values it told, (\\d+) ms "
            "after it was made; the wait ended after (\\d+) ms without an answer \\(a read holds a change up "
            "for at most (\\d+) ms of silence\\)"));
        QTest::ignoreMessage(QtWarningMsg, wentAhead);
        QString toldOnPick;
        int queriesAtPick = -1;
        WhenProbe picking(
            [&] {
                return page->isOpeningKeyboard() && page->currentHidPath() == keyboard->devicePath() &&
                       keyOf(kQ) && keyQueries(keyboard) >= queriesBefore + 10;
            },
            [&] {
                createProfileFromMenu(page);
                chooseProfile(page, 2);
                queriesAtPick = keyQueries(keyboard);
                toldOnPick = page->lastNoticeText();
            });
        // Four answers after the pick at least: some 600 ms.
        WhenProbe silencing([&] { return queriesAtPick >= 0 && keyQueries(keyboard) >= queriesAtPick + 5; },
                            [&] { QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers off"))); });
        tovrel::test::ProgramLog::take();
        QTest::mouseClick(DevicePageFixture::rowOf(page, keyboard), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 2, kReadMs);
        QVERIFY(silencing.ran());
        const QStringList lines = tovrel::test::ProgramLog::take().filter(wentAhead);
        QCOMPARE(lines.size(), 1);
        const QRegularExpressionMatch logged = wentAhead.match(lines.first());
        const int waitedMs = logged.captured(1).toInt();
        const int silentMs = logged.captured(2).toInt();
        QVERIFY2(silentMs > 0 && waitedMs - silentMs >= 2 * kSlowAnswerMs, qPrintable(lines.first()));
        QCOMPARE(storedInUse(), 2);
        QCOMPARE(toldOnPick, waitsText(2));
        const QString told = page->lastNoticeText();
        QVERIFY2(told.contains(QStringLiteral("The keyboard does not answer: the page switches to Profile2 "
                                              "without the values it did not tell")),
                 qPrintable(told));
        tovrel::test::saveScreen(QStringLiteral("boxchoice-silent"), page);
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kQ)), kNewProfile, kReadMs);
        QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageBoxChoice)
#include "tst_devicepageboxchoice.moc"
