#include "app/dappllication.h"
#include "app/qtlinguist.h"
#include "testenvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The application object itself, in this process: it is the test's application.
class TestDAppllication : public QObject
{
    Q_OBJECT
private slots:
    void spaceAndEnterNeverReachAWidget_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("space") << int(Qt::Key_Space) << " " << false;
        QTest::newRow("return") << int(Qt::Key_Return) << "\r" << false;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "\r" << false;
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
    }

    void spaceAndEnterNeverReachAWidget()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, delivered);

        QLineEdit edit;
        QTest::keyClick(&edit, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(edit.text() == text.trimmed() && !text.trimmed().isEmpty(), delivered);

        QPushButton button;
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QTest::keyClick(&button, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(clicked.count(), 0);

        QLineEdit returning;
        QSignalSpy returned(&returning, &QLineEdit::returnPressed);
        QTest::keyClick(&returning, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(returned.count(), 0);
    }

    void linguistIsCreatedOnce()
    {
        DAppllication *app = DAppllication::getInstance();
        QVERIFY(app);
        QtLinguist *linguist = app->getLinguist();
        QCOMPARE(app->getLinguist(), linguist);
        QVERIFY(!app->setLanguage(0));
        QVERIFY(app->setLanguage(QtLinguist::English));
    }

    void firstInstanceIsNotHandedOver()
    {
        QVERIFY(!DAppllication::getInstance()->isAlreadyRunning());
        QVERIFY(!DAppllication::getInstance()->isSentToRunningInstance());
    }
};

int main(int argc, char *argv[])
{
    tovrel::test::isolateEnvironment();
    // Test selections on the command line must not reach the start-up's own argument handling.
    int appArgc = 1;
    DAppllication app(QStringLiteral("tst-dappllication"), appArgc, argv);
    TestDAppllication tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_dappllication.moc"
