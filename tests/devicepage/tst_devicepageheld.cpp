#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/ddevicedatafolder.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QtTest>

// A change the user makes for a key whose values the keyboard has not told yet waits for them, and the wait
// has an end: once the keyboard answers again the change reaches the keyboard and the store; when the
// program ends or the keyboard leaves first, it is applied when the key is next told. The keyboard's keys
// hold values that differ in every field and its answers come slower than half their bound.
using namespace keyvalues;

namespace {
VirtualKeyboardProcess *startKeyboardOfEveryField(DevicePageFixture &fixture, const QString &tag)
{
    return fixture.startKeyboard(QStringLiteral("TK75HE"), tag, false, everyFieldState());
}

bool isSeparate(int mode)
{
    return mode == 1 || mode == 13;
}

// What a key holds after the user set the trigger travel `set` over `told`: the travel the user set is the
// press and the release travel; the other fields keep the keyboard's, but a key that does not keep press and
// release apart has one sensitivity.
QList<int> setOnTop(const QList<int> &told, int set)
{
    QList<int> record = told;
    record[1] = set;
    record[2] = set;
    if (!isSeparate(record[0]))
        record[4] = record[3];
    return record;
}

// The answers to one-key queries the keyboard sent.
int keyAnswers(VirtualKeyboardProcess *keyboard)
{
    int count = 0;
    for (const QByteArray &report : DevicePageFixture::sentReports(keyboard)) {
        if (uchar(report.at(p::kCommandByte)) == p::in::TriggerAnswer &&
            uchar(report.at(p::trigger::AnswerSelector)) == p::trigger::KeyQuery)
            ++count;
    }
    return count;
}

QStringList dashedKeys()
{
    QStringList dashed;
    for (keyboardButCustom *key : keysWithCodes()) {
        if (!key->isTravelKnown())
            dashed << QString::number(key->getKeyCode());
    }
    return dashed;
}

// Every key with a code but `changed` holds what the keyboard told for it.
QStringList othersChanged(VirtualKeyboardProcess *keyboard, const QList<int> &changed)
{
    QStringList lines;
    for (keyboardButCustom *key : keysWithCodes()) {
        const int cell = cellOf(key->getKeyCode());
        if (!changed.contains(key->getKeyCode()) && triggerOf(keyboard, cell) != ownTrigger(cell))
            lines << QStringLiteral("key %1: %2")
                         .arg(key->getKeyCode())
                         .arg(listText(triggerOf(keyboard, cell)));
    }
    return lines;
}

// Page, store and keyboard agree key by key, the keys of `expected` hold their values and every other key
// its own; and so again after the program starts anew.
void verifyNowAndAfterRestart(DevicePageFixture &fixture, VirtualKeyboardProcess *keyboard,
                              const QMap<int, QList<int>> &expected)
{
    for (const bool restarted : {false, true}) {
        if (restarted)
            QVERIFY(startedAgain(fixture, keyboard));
        const QStringList lines = settledDisagreements(keyboard, 1);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
        QVERIFY2(dashedKeys().isEmpty(),
                 qPrintable(QStringLiteral("dashed: ") + dashedKeys().join(QLatin1Char(' '))));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(triggerOf(keyboard, cellOf(it.key())), it.value());
        const QStringList others = othersChanged(keyboard, expected.keys());
        QVERIFY2(others.isEmpty(), qPrintable(others.mid(0, 12).join(QStringLiteral("; "))));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
}
} // namespace

class TestDevicePageHeld : public QObject
{
    Q_OBJECT
private slots:
    // The keyboard answers no key question while the page opens it, nor when the trigger page starts asking
    // again for every key; Esc is selected then. The keyboard answers again; F1, told by then, is clicked too
    // and its travel raised. Esc is asked again and takes the change: page, store and keyboard agree within
    // seconds, and no key stays dashed.
    void aKeyAskedDuringASilenceIsAskedOnceTheKeyboardAnswers()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfEveryField(fixture, QStringLiteral("Silence"));
        QVERIFY(keyboard);
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers off")));
        DDevicePage *page = fixture.startPage();
        QVERIFY(tovrel::test::waitUntil(
            [&] { return !page->isOpeningKeyboard() && page->currentHidPath() == keyboard->devicePath(); },
            kSilentReadMs));
        QVERIFY(!keyOf(kEsc)->isTravelKnown());
        QVERIFY(!keyOf(kF1)->isTravelKnown());
        // The trigger page asks for every key again; Esc comes first and gets no answer either.
        const int queriesBefore = keyQueries(keyboard);
        QVERIFY(showTriggerTab(page, "toolButton_Travel"));
        QTRY_VERIFY_WITH_TIMEOUT(keyQueries(keyboard) >= queriesBefore + 3, kReadMs);
        // The click asks for Esc's values too; the next question but one goes out once that one is over.
        const int queriesAtClick = keyQueries(keyboard);
        clickKey(page, kEsc);
        QVERIFY(keyOf(kEsc)->isDragSelected());
        QTRY_VERIFY_WITH_TIMEOUT(keyQueries(keyboard) >= queriesAtClick + 2, kReadMs);
        QVERIFY(!keyOf(kEsc)->isTravelKnown());
        const int answersBefore = keyAnswers(keyboard);
        QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));
        QElapsedTimer answering;
        answering.start();
        // F1, clicked once the keyboard answers again, is told.
        QTRY_VERIFY_WITH_TIMEOUT(keyAnswers(keyboard) > answersBefore, kReadMs);
        clickKey(page, kF1);
        QPushButton *plus = plusOf(page, "widget_TriggerTravel");
        QVERIFY(offered(plus));
        QVERIFY(keyOf(kEsc)->isDragSelected() && keyOf(kF1)->isDragSelected());
        // Asked again as soon as the keyboard answered, Esc may be told by now: it then takes the values the
        // page shows, as F1 does; otherwise the travel the user set on top of its own values.
        const bool escTold = keyOf(kEsc)->isTravelKnown();
        plus->click();
        const int set = keyOf(kF1)->getTriggerTravel();
        QCOMPARE(set, ownTrigger(cellOf(kF1)).at(1) + 1);
        const QList<int> f1 = setOnTop(ownTrigger(cellOf(kF1)), set);
        const QList<int> esc = escTold ? f1 : setOnTop(ownTrigger(cellOf(kEsc)), set);
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kEsc)), esc, kReadMs);
        const qint64 escAtKeyboard = answering.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(storedTravel(1, kEsc), set, kReadMs);
        QTRY_VERIFY2_WITH_TIMEOUT(
            dashedKeys().isEmpty(),
            qPrintable(QStringLiteral("dashed: ") + dashedKeys().join(QLatin1Char(' '))), kReadMs);
        qInfo("Esc %s when the travel was raised; its change at the keyboard %lld ms after the keyboard "
              "answered "
              "again, no key dashed after %lld ms",
              escTold ? "told" : "not told yet", escAtKeyboard, answering.elapsed());
        verifyNowAndAfterRestart(fixture, keyboard, {{kEsc, esc}, {kF1, f1}});
    }

    // The user raises the travel of every key while the page opens the keyboard, before the keyboard told
    // the last key's values; the program ends, or the keyboard leaves, before it does. The change is kept and
    // applied on top of the last key's values when they are next told; no other key changes.
    void aChangeLeftHeldIsAppliedWhenTheKeyIsNextTold_data()
    {
        QTest::addColumn<bool>("programEnds");
        QTest::newRow("the program ends") << true;
        QTest::newRow("the keyboard leaves") << false;
    }

    void aChangeLeftHeldIsAppliedWhenTheKeyIsNextTold()
    {
        QFETCH(bool, programEnds);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfEveryField(fixture, QStringLiteral("Left"));
        QVERIFY(keyboard);
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        std::unique_ptr<WhenProbe> probe;
        RaisedForAll raised;
        actDuringTheOpening(probe, fixture, keyboard, 3, [&] {
            raiseTravelForAllOnQ(fixture.page(), &raised);
            // The keyboard answers no more questions, or leaves, before the last key was told.
            if (programEnds)
                QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers off")));
            else
                QVERIFY(keyboard->unplug());
        });
        DDevicePage *page = fixture.startPage();
        QVERIFY(probe && probe->ran());
        QVERIFY(raised.lateUnknown);
        const int set = raised.set;
        QCOMPARE(set, ownTrigger(cellOf(kQ)).at(1) + 1);
        const int lateCell = cellOf(raised.late);
        QVERIFY2(ownTrigger(lateCell).at(1) != set, "the last key must hold a travel of its own");
        QCOMPARE(triggerOf(keyboard, lateCell), ownTrigger(lateCell));
        if (programEnds) {
            fixture.closePage();
            QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));
            page = fixture.startPage();
        } else {
            QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceRemoved));
            QVERIFY(keyboard->plug());
            QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceArrived));
        }
        QVERIFY(openedSlowly(fixture, keyboard));
        const QList<int> expected = setOnTop(ownTrigger(lateCell), set);
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, lateCell), expected, kReadMs);
        QVERIFY(raised.told.contains(kQ) && !raised.told.contains(raised.late));
        QMap<int, QList<int>> changed;
        for (keyboardButCustom *key : keysWithCodes()) {
            const int code = key->getKeyCode();
            changed.insert(code, raised.told.contains(code) ? raised.applied
                                                            : setOnTop(ownTrigger(cellOf(code)), set));
        }
        verifyNowAndAfterRestart(fixture, keyboard, changed);
    }

    // The keyboard leaves as the user changes Q on the trigger page, before the program saw it go: the
    // reports that carry the change reach no keyboard, and none of them is answered. The change is kept and
    // applied on top of what Q tells once the keyboard is back; every other key keeps its own values, and
    // page, store and keyboard agree key by key, also after a restart.
    void aChangeTheKeyboardNeverTookIsAppliedWhenItIsBack_data()
    {
        QTest::addColumn<int>("act");
        QTest::newRow("a travel raised") << int(Act::Travel);
        QTest::newRow("quick trigger ticked") << int(Act::QuickTrigger);
        QTest::newRow("a dead zone raised") << int(Act::DeadZone);
        QTest::newRow("a switch type chosen") << int(Act::SwitchType);
    }

    void aChangeTheKeyboardNeverTookIsAppliedWhenItIsBack()
    {
        QFETCH(int, act);
        const Act what = Act(act);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("NeverTook"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        const std::function<bool()> acting = readyToActOnQ(page, what);
        QVERIFY(acting);
        const QList<int> toldOfQ = triggerOf(keyboard, cellOf(kQ));
        const QJsonObject before = keyboard->dumpState();
        // The reply comes once the keyboard is gone; the program runs nothing in between, so the reports of
        // the change go to a keyboard that is no longer there.
        QVERIFY(keyboard->commandOk(QStringLiteral("unplug")));
        QVERIFY(acting());
        const QJsonObject after = keyboard->dumpState();
        for (const char *table : {"triggers", "switchTypes", "deadZones"})
            QVERIFY2(after.value(QLatin1String(table)) == before.value(QLatin1String(table)),
                     qPrintable(QStringLiteral("the keyboard took a report after it left: %1").arg(table)));
        QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceRemoved));
        QVERIFY(keyboard->plug());
        QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceArrived));
        QVERIFY(openedSlowly(fixture, keyboard));
        verifyAfterReadAndAgain(
            fixture, keyboard, what, toldOfQ,
            [](int cell) {
                return QList<int>{0, toldTravel(cell), toldTravel(cell), toldQuick(cell), toldQuick(cell)};
            },
            toldZones);
    }

    // A file of held changes that cannot be read is kept aside and told; the keyboard opens as ever and
    // nothing is sent for it.
    void anUnreadableFileOfHeldChangesIsKeptAside()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfEveryField(fixture, QStringLiteral("Unreadable"));
        QVERIFY(keyboard);
        fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        const QString file = DDeviceDataFolder::serialFolder(
                                 DDataManager::instance()->getUserConfigPath(), QStringLiteral("TK75HE"),
                                 DevicePageFixture::serialFor(QStringLiteral("Unreadable"))) +
                             QStringLiteral("/HeldKeyChanges.json");
        fixture.closePage();
        {
            QFile garbage(file);
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            QVERIFY(garbage.write("{\"format\": 1, \"keys\": [") > 0);
        }
        const auto applies = [keyboard] {
            int count = 0;
            for (const int mode : {0, 1, 12, 13})
                count += countReceived(keyboard, p::out::Trigger, p::trigger::Selector, mode);
            return count;
        };
        const int appliesBefore = applies();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "Held key changes: .*HeldKeyChanges\\.json "
                                               "\\(.*\\); kept as .*\\.corrupt, no change waits")));
        fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(!QFile::exists(file));
        QVERIFY(QFile::exists(file + QStringLiteral(".corrupt")));
        QCOMPARE(applies(), appliesBefore);
        const QStringList lines = settledDisagreements(keyboard, 1);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 12).join(QStringLiteral("; "))));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageHeld)
#include "tst_devicepageheld.moc"
