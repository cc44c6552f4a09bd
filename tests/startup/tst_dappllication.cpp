#include "app/dappllication.h"
#include "app/qtlinguist.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

// The application object itself, in this process: it is the test's application.
class TestDAppllication : public QObject
{
    Q_OBJECT
private slots:
    // Typed text keeps its spaces and line breaks; nothing else sees Space, Return or Enter.
    void typedKeysReachOnlyTextEntry_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    }

    void typedKeysReachOnlyTextEntry()
    {
        QFETCH(int, key);
        const bool space = key == Qt::Key_Space;

        QLineEdit edit;
        QTest::keyClicks(&edit, QStringLiteral("My"));
        QTest::keyClick(&edit, Qt::Key(key), Qt::NoModifier);
        QTest::keyClicks(&edit, QStringLiteral("Game"));
        QCOMPARE(edit.text(), space ? QStringLiteral("My Game") : QStringLiteral("MyGame"));

        QTextEdit textEdit;
        QTest::keyClicks(&textEdit, QStringLiteral("Hello"));
        QTest::keyClick(&textEdit, Qt::Key(key), Qt::NoModifier);
        QTest::keyClicks(&textEdit, QStringLiteral("world"));
        QCOMPARE(textEdit.toPlainText(),
                 space ? QStringLiteral("Hello world") : QStringLiteral("Hello\nworld"));

        QPlainTextEdit plain;
        QTest::keyClick(&plain, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(plain.toPlainText(), space ? QStringLiteral(" ") : QStringLiteral("\n"));

        // Read-only fields take nothing typed.
        QLineEdit readOnly;
        readOnly.setReadOnly(true);
        QSignalSpy readOnlyReturned(&readOnly, &QLineEdit::returnPressed);
        QTest::keyClick(&readOnly, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(readOnlyReturned.count(), 0);

        // A spin box takes Return as the end of typing.
        QSpinBox spin;
        QSignalSpy finished(&spin, &QSpinBox::editingFinished);
        QTest::keyClick(&spin, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(finished.count(), space ? 0 : 1);
    }

    // Buttons and dialogs are never triggered by these keys, also when a field hands Return on to them.
    void typedKeysTriggerNoButtonNorDialog_data() { typedKeysReachOnlyTextEntry_data(); }

    void typedKeysTriggerNoButtonNorDialog()
    {
        QFETCH(int, key);

        QPushButton button;
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QTest::keyClick(&button, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(clicked.count(), 0);

        QCheckBox box;
        QTest::keyClick(&box, Qt::Key(key), Qt::NoModifier);
        QVERIFY(!box.isChecked());

        QDialog dialog;
        auto *field = new QLineEdit(&dialog);
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        QSignalSpy okClicked(ok, &QPushButton::clicked);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QTest::keyClick(field, Qt::Key(key), Qt::NoModifier);
        QTest::keyClick(&dialog, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(okClicked.count(), 0);
        QCOMPARE(accepted.count(), 0);

        // Other keys pass everywhere.
        QTest::keyClick(&box, Qt::Key_A, Qt::NoModifier);
        QTest::keyClick(field, Qt::Key_A, Qt::NoModifier);
        QCOMPARE(field->text().trimmed(), QStringLiteral("a"));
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
    return tovrel::test::runTests(&tc, argc, argv);
}

#include "tst_dappllication.moc"
