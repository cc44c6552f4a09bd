/*
 * Checks what obtaining the singleton hub leaves in the user's INI file and what the hub then
 * answers from memory. The file is read back through a separate QSettings object, and the theme is
 * queried without any load call. Both tests share the process's one hub.
 */
#include "testmain.h"

#include "app/ddatamanager.h"

#include <QSettings>
#include <QSignalSpy>

#include <cstring>

// The hub as the program meets it on a fresh account: one process, one hub.
class TestDataHubFirstStart : public QObject
{
    Q_OBJECT
private slots:
    void firstStartWritesTheUserKeys()
    {
        DDataManager *hub = DDataManager::instance();
        QCOMPARE(DDataManager::instance(), hub);
        const QString file = hub->getUserConfigPath() + QStringLiteral("/TovrelConfig.ini");
        QVERIFY(QFileInfo::exists(file));
        QSettings user(file, QSettings::IniFormat);
        QCOMPARE(user.value(QStringLiteral("Theme/selectThemeIndex")).toString(), QStringLiteral("0"));
        QCOMPARE(user.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toString(), QStringLiteral("false"));
        QCOMPARE(user.value(QStringLiteral("oldVersion/VersionInfo")).toString(), QStringLiteral("V_2.06.03"));
        // A skipped version is absent on a first start, so this checks that the key itself is
        // missing; comparing its value could not tell missing from empty.
        QVERIFY(!user.contains(QStringLiteral("SkipAppVersion/Version")));
        QCOMPARE(hub->getCurrentAppVersion(), QStringLiteral("V_2.06.03"));
    }

    void themeIsLoadedAtConstruction()
    {
        const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
        QCOMPARE(colors.MainWidgetBgColor, QStringLiteral("46,46,46"));
        QCOMPARE(colors.TextFont, QStringLiteral("Microsoft YaHei"));
        QCOMPARE(DDataManager::instance()->getThemeFont(0).bold(), true);
    }
};

TOVREL_TEST_MAIN(TestDataHubFirstStart)
#include "tst_datahubfirststart.moc"
