#include "testmain.h"
#include "ui/mainwidget/devicePage/dunstoredanswers.h"

#include <QtTest>
#include <cerrno>

// The keyboard's answers a store refused, as the page asks after them to show a key: what the keyboard told
// of it, or that the store's record is no longer the keyboard's, for the same store and profile only, and
// nothing once the store took them; and the other values the keyboard told, tried again only over what the
// store held when it refused them.
namespace {
const QString kStore = QStringLiteral("/data/TK75HE/serial/MagneticAxisTriggerData.xml");
// W (row 2, column 2) told, Q (row 2, column 1) left without an answer after the keyboard took its defaults.
DUnstoredAnswers::Answers refused()
{
    return {kStore, 1, {{26, 2, 2, 0, 200, 200, 5, 5}}, {{2, 1}}, 7};
}

// One setting of a profile store that refuses writes while it is full.
struct FakeStore
{
    QByteArray held = "600 1800";
    bool full = true;
    int writes = 0;
};

// The keyboard told `told`, which `store` refused: the value as the keyboard's link hands it on.
ToldValue toldTo(FakeStore *store, const QByteArray &told, bool withRead)
{
    ToldValue value{ToldValue::SleepTimes,
                    QStringLiteral("/data/TK75HE/serial/appProfile_Default.xml"),
                    1,
                    [store, told] {
                        ++store->writes;
                        if (store->full)
                            return ENOSPC;
                        store->held = told;
                        return 0;
                    },
                    {},
                    {}};
    if (withRead) {
        value.read = [store] { return store->held; };
        value.heldAtRefusal = value.read();
    }
    return value;
}
} // namespace

class TestDUnstoredAnswers : public QObject
{
    Q_OBJECT
private slots:
    void toldIsWhatTheStoreHasNotTaken_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("told");
        QTest::addColumn<bool>("stale");
        QTest::newRow("the key told") << kStore << 1 << 2 << false << 200 << false;
        QTest::newRow("a key whose record is the keyboard's no more")
            << kStore << 1 << 1 << false << -1 << true;
        QTest::newRow("a key of which nothing was told") << kStore << 1 << 3 << false << -1 << false;
        QTest::newRow("another profile") << kStore << 2 << 2 << false << -1 << false;
        QTest::newRow("another store") << QStringLiteral("/data/other.xml") << 1 << 2 << false << -1 << false;
        QTest::newRow("taken by the store") << kStore << 1 << 2 << true << -1 << false;
    }
    void toldIsWhatTheStoreHasNotTaken()
    {
        QFETCH(QString, store);
        QFETCH(int, profile);
        QFETCH(int, column);
        QFETCH(bool, taken);
        QFETCH(int, told);
        QFETCH(bool, stale);
        DUnstoredAnswers answers([] {});
        answers.keep(refused());
        if (taken)
            answers.take();
        bool isStale = !stale;
        const std::optional<axisTriggerKeyData> record = answers.told(store, profile, 2, column, &isStale);
        QCOMPARE(record ? record->strengthNum_L : -1, told);
        QCOMPARE(isStale, stale);
    }

    // A value the store refused is tried again only over what the store held when it refused it: what holds
    // otherwise by then (the user's, a reset's, a profile deleted) is newer and stays. A value kept without a
    // reader (the trigger values, which guard each key themselves) is tried again over anything.
    void aLaterChangeInTheStoreStands_data()
    {
        QTest::addColumn<QByteArray>("meanwhile");
        QTest::addColumn<bool>("room");
        QTest::addColumn<bool>("withRead");
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<bool>("lost");
        QTest::newRow("nobody changed it") << QByteArray() << true << true << QByteArray("420 1260") << false;
        QTest::newRow("the user set other times")
            << QByteArray("480 900") << true << true << QByteArray("480 900") << false;
        QTest::newRow("the profile was deleted")
            << QByteArray("no profile") << true << true << QByteArray("no profile") << false;
        QTest::newRow("still no room") << QByteArray() << false << true << QByteArray("600 1800") << true;
        QTest::newRow("changed, but kept without a reader")
            << QByteArray("480 900") << true << false << QByteArray("420 1260") << false;
    }
    void aLaterChangeInTheStoreStands()
    {
        QFETCH(QByteArray, meanwhile);
        QFETCH(bool, room);
        QFETCH(bool, withRead);
        QFETCH(QByteArray, held);
        QFETCH(bool, lost);
        FakeStore store;
        DUnstoredAnswers answers([] {});
        answers.keepTold(toldTo(&store, "420 1260", withRead));
        if (!meanwhile.isEmpty())
            store.held = meanwhile;
        store.full = !room;
        const bool changed = withRead && !meanwhile.isEmpty();
        if (changed)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("changed since")));
        // The last try, as the program ends, decides as every try does.
        int error = 0;
        const QList<ToldValue::Kind> refused = answers.storeBeforeEnd(&error);
        QCOMPARE(store.held, held);
        QCOMPARE(store.writes, changed ? 0 : 1);
        QCOMPARE(refused, lost ? QList<ToldValue::Kind>{ToldValue::SleepTimes} : QList<ToldValue::Kind>());
        QCOMPARE(error, lost ? ENOSPC : 0);
    }

    // Each try decides anew: a change made after a try that the store refused still stands at the next.
    void aChangeBetweenTwoTriesStands()
    {
        FakeStore store;
        DUnstoredAnswers answers([] {});
        answers.keepTold(toldTo(&store, "420 1260", true));
        QTRY_COMPARE_WITH_TIMEOUT(store.writes, 1, DUnstoredAnswers::FirstTryMs + 5000);
        store.full = false;
        store.held = "480 900";
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("changed since")));
        QCOMPARE(answers.storeBeforeEnd(), QList<ToldValue::Kind>());
        QCOMPARE(store.writes, 1);
        QCOMPARE(store.held, QByteArray("480 900"));
    }

    // The keyboard went back to what the store held when it refused its word, and the store took that: the
    // refused word is the keyboard's no more and is not written over its later one.
    void aLaterWordTheStoreTookStands()
    {
        FakeStore store;
        DUnstoredAnswers answers([] {});
        answers.keepTold(toldTo(&store, "420 1260", true));
        store.full = false;
        ToldValue later = toldTo(&store, "600 1800", true);
        QCOMPARE(later.write(), 0);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("later word .* was stored")));
        answers.forgetTold(later);
        QCOMPARE(answers.storeBeforeEnd(), QList<ToldValue::Kind>());
        QCOMPARE(store.writes, 1);
        QCOMPARE(store.held, QByteArray("600 1800"));
    }
};

TOVREL_TEST_MAIN(TestDUnstoredAnswers)
#include "tst_dunstoredanswers.moc"
