#include "testmain.h"
#include "ui/mainwidget/devicePage/dunstoredanswers.h"

#include <QtTest>

// The keyboard's answers a store refused, as the page asks after them to show a key: what the keyboard told
// of it, or that the store's record is no longer the keyboard's, for the same store and profile only, and
// nothing once the store took them.
namespace {
const QString kStore = QStringLiteral("/data/TK75HE/serial/MagneticAxisTriggerData.xml");
// W (row 2, column 2) told, Q (row 2, column 1) left without an answer after the keyboard took its defaults.
DUnstoredAnswers::Answers refused()
{
    return {kStore, 1, {{26, 2, 2, 0, 200, 200, 5, 5}}, {{2, 1}}, 7};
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
};

TOVREL_TEST_MAIN(TestDUnstoredAnswers)
#include "tst_dunstoredanswers.moc"
