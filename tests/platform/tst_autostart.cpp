/*
 * Checks what SessionAutostart writes to disk and how it quotes the arguments of an Exec line. The
 * quoting cases call execArgument alone, while the other tests go through enable, isEnabled and
 * disable and read the file at entryPath() back as bytes or text. The entry file is the state the
 * tests share, so the ones that write it also clear it away before they end. Two tests make the
 * write fail, once by a size limit and once by a blocked folder, and expect enable to return
 * false.
 */
#include "fulldisk.h"
#include "platform/session/sessionautostart.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSettings>

// The autostart entry: written and removed, and an Exec line that starts exactly the given program.
class TestAutostart : public QObject
{
    Q_OBJECT
private slots:
    void quotesExecArguments_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("alwaysQuote");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "--AutoUp" << false << "--AutoUp";
        // The flag forces quotes where the text needs none: this path holds no blank or special
        // character, yet it comes out quoted.
        QTest::newRow("program always quoted") << "/usr/bin/tovrel-keyboard" << true
                                               << "\"/usr/bin/tovrel-keyboard\"";
        QTest::newRow("blank") << "/opt/my apps/tk" << false << "\"/opt/my apps/tk\"";
        // Two escapes stack up here. Exec quoting puts one backslash before the dollar and the
        // inner quote, and the desktop entry's string rule doubles that backslash, so the file
        // holds two before each.
        QTest::newRow("dollar and quote") << "/a/$HOME\"x" << false << "\"/a/\\\\$HOME\\\\\"x\"";
        QTest::newRow("backtick") << "/a/`id`" << false << "\"/a/\\\\`id\\\\`\"";
        // A percent sign starts a field code in an Exec line, so a literal one is doubled. That
        // needs no quotes, hence 50% becomes 50%% and stays bare.
        QTest::newRow("percent is no field code") << "/a/50%" << false << "/a/50%%";
        QTest::newRow("semicolon") << "/a;rm" << false << "\"/a;rm\"";
        // Without the pair of quotes an empty argument would vanish from the line and later ones
        // would move up.
        QTest::newRow("empty") << "" << false << "\"\"";
    }
    void quotesExecArguments()
    {
        QFETCH(QString, argument);
        QFETCH(bool, alwaysQuote);
        QTEST(SessionAutostart::execArgument(argument, alwaysQuote), "expected");
    }

    void entryAppearsAndDisappears()
    {
        SessionAutostart autostart;
        // Checked before anything is written, because a failed QVERIFY leaves the function: no
        // entry is touched outside the test's own home.
        QVERIFY(autostart.entryPath().startsWith(tovrel::test::testHome()));
        QVERIFY(!autostart.isEnabled());
        QVERIFY(autostart.disable()); // nothing to remove is fine

        QVERIFY(autostart.enable(QStringLiteral("/opt/Tovrel Keyboard/tovrel-keyboard"),
                                 {QStringLiteral("--AutoUp")}, QStringLiteral("Tovrel Keyboard")));
        QVERIFY(autostart.isEnabled());
        QFile file(autostart.entryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
        // The newlines on both sides pin a whole line, so extra arguments or a missing quote would
        // not match.
        QVERIFY(text.contains(QStringLiteral("\nExec=\"/opt/Tovrel Keyboard/tovrel-keyboard\" --AutoUp\n")));
        QVERIFY(text.contains(QStringLiteral("\nType=Application\n")));

        QVERIFY(autostart.disable());
        QVERIFY(!autostart.isEnabled());
    }

    // A full disk cuts the entry short: enabling fails and the entry there before stays whole.
    void aFullDiskKeepsTheEntryBefore()
    {
        SessionAutostart autostart(QStringLiteral("tovrel-keyboard-fulldisk"));
        QVERIFY(autostart.enable(QStringLiteral("/opt/tovrel/tovrel-keyboard"), {}, QStringLiteral("Before")));
        QFile before(autostart.entryPath());
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray whole = before.readAll();
        before.close();
        // Starts as true so that the check below can pass through the answer of enable alone.
        bool enabled = true;
        {
            tovrel::test::FullDisk full;
            QVERIFY(full.limited());
            enabled = autostart.enable(QStringLiteral("/opt/tovrel/tovrel-keyboard"), {QStringLiteral("--AutoUp")},
                                       QStringLiteral("After, with a name long enough to pass the limit"));
        }
        QVERIFY(!enabled);
        QFile after(autostart.entryPath());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), whole);
        QVERIFY(autostart.disable());
    }

    void unwritableFolderFailsCleanly()
    {
        SessionAutostart autostart;
        const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
        // A plain file where the autostart folder should be (root may write anywhere, so no permissions).
        QVERIFY(QDir(configHome + QStringLiteral("/autostart")).removeRecursively());
        // The file takes the name the folder needs, so the folder cannot be created while it is
        // there.
        QFile blocker(configHome + QStringLiteral("/autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!autostart.enable(QStringLiteral("/usr/bin/true"), {}, QStringLiteral("x")));
        QVERIFY(!autostart.isEnabled());
        QVERIFY(blocker.remove());
    }
};

TOVREL_TEST_MAIN(TestAutostart)
#include "tst_autostart.moc"
