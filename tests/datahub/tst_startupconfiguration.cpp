/*
 * Checks version comparison and the start-up read of the user configuration, which also writes to
 * the file it reads. Cases prepare INI files in a scratch directory, call read() with the user
 * file and optionally a default file, then compare both the returned values and what the user file
 * holds afterwards. Without a second argument the embedded defaults apply.
 */
#include "app/dstartupconfiguration.h"
#include "app/dversiontext.h"
#include "testmain.h"

#include <QFile>
#include <QSettings>

namespace {

// Clears the file first so that only the given keys remain. The QSettings destructor writes
// pending changes, so the content is on disk when this returns and a following read() sees it.
void writeIni(const QString &path, const QMap<QString, QVariant> &values)
{
    QSettings s(path, QSettings::IniFormat);
    s.clear();
    for (auto it = values.begin(); it != values.end(); ++it)
        s.setValue(it.key(), it.value());
}

} // namespace

// The user configuration as the program finds and leaves it at start, against the embedded defaults or a
// default configuration made for the case.
class TestStartupConfiguration : public QObject
{
    Q_OBJECT
private:
    QString m_dir;
    QString userFile() const { return m_dir + QStringLiteral("/TovrelConfig.ini"); }
    QString defaultFile() const { return m_dir + QStringLiteral("/Default.ini"); }

private slots:
    // Qt Test calls this before every test function and every data row, so the paths built from
    // m_dir are set before a case uses them.
    void init() { m_dir = tovrel::test::makeScratchDir(QStringLiteral("config")); }

    void versionsCompareByNumber_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        // Fields compare as numbers: 2 and 6 are equal despite the leading zero, then 3 is below
        // 10. A plain text comparison would decide at "6" against "0" and get the opposite order.
        QTest::newRow("narrow field") << "V_2.6.3"
                                      << "V_2.06.10" << -1;
        QTest::newRow("two digits") << "V1.9"
                                    << "V1.10" << -1;
        QTest::newRow("same fixed width") << "V_2.06.03"
                                          << "V_2.06.03" << 0;
        QTest::newRow("leading zeros") << "V_2.6.3"
                                       << "V_2.06.03" << 0;
        QTest::newRow("case") << "v_2.06.03"
                              << "V_2.06.03" << 0;
        QTest::newRow("newer major") << "V_3.00.00"
                                     << "V_2.99.99" << 1;
        QTest::newRow("missing field is zero") << "V1.2"
                                               << "V1.2.0" << 0;
        QTest::newRow("extra field newer") << "V1.2.1"
                                           << "V1.2" << 1;
        QTest::newRow("shipped default") << "V_1.00.00"
                                         << "V_2.06.03" << -1;
        // The first field doesn't fit in a 64-bit integer. It must still rank above 1, so a
        // conversion that fails and yields 0 would break this row.
        QTest::newRow("huge number") << "V99999999999999999999999.1"
                                     << "V1.1" << 1;
    }

    void versionsCompareByNumber()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const int forward = DVersionText::compare(a, b);
        const int backward = DVersionText::compare(b, a);
        // Only the sign of compare() is checked, so it may return any magnitude. The swapped call
        // must give the opposite sign, which keeps the ordering consistent whichever version comes
        // first.
        QCOMPARE(forward < 0 ? -1 : forward > 0 ? 1 : 0, order);
        QCOMPARE(backward < 0 ? -1 : backward > 0 ? 1 : 0, -order);
    }

    void firstStartWritesThemeAndVersion()
    {
        // The read must come before the file is inspected, since it is what creates the keys
        // checked below.
        const DStartupConfiguration c = DStartupConfiguration::read(userFile());
        QSettings user(userFile(), QSettings::IniFormat);
        QCOMPARE(user.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
        QCOMPARE(user.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toString(),
                 QStringLiteral("false"));
        QCOMPARE(user.value(QStringLiteral("oldVersion/VersionInfo")).toString(),
                 QStringLiteral("V_2.06.03"));
        QCOMPARE(user.allKeys().size(), 3); // the account and the server stay in the embedded defaults
        QCOMPARE(c.appVersion, QStringLiteral("V_2.06.03"));
        // Writing the version for the first time doesn't count as a rewrite; the flag is for a
        // stored version that had to be replaced.
        QVERIFY(!c.versionRewritten);
        QVERIFY(c.supportOnlineUpgrade);
        QVERIFY(!c.userConfig);
        QCOMPARE(c.ftpUser, QStringLiteral("tovrel_desktop"));
        QCOMPARE(c.ftpPassword, QStringLiteral("Pelzar4073"));
        QCOMPARE(c.ftpServerUrls.size(), 2);
        QVERIFY(c.ftpServerUrls[0].startsWith(QLatin1String("ftp://")));
        // The edition code is the number and the identifier joined by an underscore.
        QCOMPARE(c.editionCode(), QString::number(c.editionNumber) + QLatin1Char('_') + c.editionId);
    }

    void storedVersionAgainstThisBuild_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("rewritten");
        // Rewriting happens only when the stored version is newer than this build: 2.6.10 is above
        // 2.6.3, while an older or equal one is left alone.
        QTest::newRow("newer ran before") << "V_2.06.10" << true;
        QTest::newRow("newer by number, older as text") << "V_2.6.10" << true;
        QTest::newRow("older") << "V_1.00.00" << false;
        QTest::newRow("same") << "V_2.06.03" << false;
    }

    void storedVersionAgainstThisBuild()
    {
        QFETCH(QString, stored);
        QFETCH(bool, rewritten);
        // The skipped version is seeded with a value unlike any other here, so the check at the
        // end shows whether read() touched it.
        writeIni(userFile(), {{QStringLiteral("oldVersion/VersionInfo"), stored},
                              {QStringLiteral("SkipAppVersion/Version"), QStringLiteral("V_9.00.00")}});
        const DStartupConfiguration c = DStartupConfiguration::read(userFile());
        QCOMPARE(c.versionRewritten, rewritten);
        QCOMPARE(c.appVersion, QStringLiteral("V_2.06.03"));
        QSettings user(userFile(), QSettings::IniFormat);
        // An older stored version stays in the file even though appVersion reports the running
        // build. After a rewrite, both the stored and the skipped version equal this build's.
        QCOMPARE(user.value(QStringLiteral("oldVersion/VersionInfo")).toString(),
                 rewritten ? QStringLiteral("V_2.06.03") : stored);
        QCOMPARE(user.value(QStringLiteral("SkipAppVersion/Version")).toString(),
                 rewritten ? QStringLiteral("V_2.06.03") : QStringLiteral("V_9.00.00"));
    }

    void otherThemeNeedsUserConfiguration_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("theme");
        QTest::newRow("not allowed") << false << 0;
        // The user file asks for theme 4 in both rows. With userConfig off, read() returns 0 and
        // also writes 0 back, so the earlier choice is lost from the file; with it on, 4 survives
        // in both places.
        QTest::newRow("allowed") << true << 4;
    }

    void otherThemeNeedsUserConfiguration()
    {
        QFETCH(bool, allowed);
        QFETCH(int, theme);
        writeIni(defaultFile(), {{QStringLiteral("MyselfConfig/userConfig"), allowed}});
        writeIni(userFile(), {{QStringLiteral("Theme/selectThemeIndex"), 4},
                              {QStringLiteral("ThemeBgImage/BgImageIsUsing"), true}});
        const DStartupConfiguration c = DStartupConfiguration::read(userFile(), defaultFile());
        QCOMPARE(c.themeIndex, theme);
        // The background image setting isn't tied to userConfig and stays true in both rows.
        QVERIFY(c.bgImageUsing);
        QSettings user(userFile(), QSettings::IniFormat);
        QCOMPARE(user.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), theme);
    }

    void emptyDefaultsGiveTheFallbacks()
    {
        // Supplies a default file without keys, which differs from passing none: the embedded
        // defaults must not fill the gaps, so the version falls back to V_1.00.00.
        writeIni(defaultFile(), {});
        const DStartupConfiguration c = DStartupConfiguration::read(userFile(), defaultFile());
        QCOMPARE(c.appVersion, QStringLiteral("V_1.00.00"));
        QVERIFY(!c.supportOnlineUpgrade);
        QVERIFY(!c.lightSynchronize);
        QVERIFY(!c.supportAnimation);
        QCOMPARE(c.editionCode(), QStringLiteral("0_") + DStartupConfiguration::fallbackEditionId());
        QVERIFY(c.ftpUser.isEmpty());
        QVERIFY(c.ftpPassword.isEmpty());
    }

    void userFileOverridesTheServerAccount()
    {
        writeIni(userFile(), {{QStringLiteral("FtpServer/Address1"), QStringLiteral("ftp://127.0.0.1:2121")},
                              {QStringLiteral("FtpServer/Password"), QStringLiteral("other")}});
        const DStartupConfiguration c = DStartupConfiguration::read(userFile());
        // Address1 replaces the entry at index 1, so the key's number is the zero-based list
        // position. value() returns an empty string if the list is too short, which fails the
        // comparison instead of reading out of range.
        QCOMPARE(c.ftpServerUrls.value(1), QStringLiteral("ftp://127.0.0.1:2121"));
        QCOMPARE(c.ftpPassword, QStringLiteral("other"));
        // Overrides work key by key: the user name isn't in the user file, so it still comes from
        // the embedded defaults.
        QCOMPARE(c.ftpUser, QStringLiteral("tovrel_desktop"));
    }

    void unreadableUserFileActsAsEmpty()
    {
        QFile garbage(userFile());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("\x01\x02[[[=\n\xff\xfe");
        // Closing flushes the bytes to disk before read() opens the same path.
        garbage.close();
        const DStartupConfiguration c = DStartupConfiguration::read(userFile());
        QCOMPARE(c.themeIndex, 0);
        QCOMPARE(c.appVersion, QStringLiteral("V_2.06.03"));

        QFile kept(userFile() + QStringLiteral(".corrupt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The damaged content must be kept byte for byte under the ".corrupt" name. The literal
        // contains no NUL, so building the QByteArray from it loses nothing.
        QCOMPARE(kept.readAll(), QByteArray("\x01\x02[[[=\n\xff\xfe"));
        QSettings fresh(userFile(), QSettings::IniFormat);
        // The user file must parse again after the read, so the next start doesn't meet the same
        // damage.
        QCOMPARE(fresh.status(), QSettings::NoError);
        QCOMPARE(fresh.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
    }
};

TOVREL_TEST_MAIN(TestStartupConfiguration)
#include "tst_startupconfiguration.moc"
