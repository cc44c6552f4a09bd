#include "app/qtlinguist.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaEnum>

namespace {
QString softwareExit()
{
    return QCoreApplication::translate("QObject", "Software exit");
}

// Counts the language-change events the application receives.
class LanguageChangeCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};
} // namespace

class TestQtLinguist : public QObject
{
    Q_OBJECT
private slots:
    void languageTable_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("fileName");
        const char *files[] = {"Zh_SM",  "Zh_TR",     "English",  "Japanese", "Korean",    "Russian",
                               "Arabic", "Spanish",   "Portugal", "German",   "Italian",   "Polish",
                               "French", "Ukrainian", "Czech",    "Turkish",  "Vietnamese"};
        for (int i = 0; i < 17; ++i)
            QTest::newRow(files[i]) << i + 1 << QStringLiteral("%1.qm").arg(QLatin1String(files[i]));
    }

    void languageTable()
    {
        QFETCH(int, value);
        QFETCH(QString, fileName);
        QtLinguist linguist(QStringLiteral(TEST_TRANSLATION_DIR));
        QCOMPARE(linguist.fileName(value), fileName);
    }

    void noLanguageOutsideOneToSeventeen()
    {
        QtLinguist linguist(QStringLiteral(TEST_TRANSLATION_DIR));
        QCOMPARE(QMetaEnum::fromType<QtLinguist::Language>().keyCount(), 17);
        for (int value : {0, 18, -1})
            QVERIFY(linguist.fileName(value).isEmpty());
    }

    void defaultFollowsLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese, China") << "zh_CN" << 1;
        QTest::newRow("Chinese, Taiwan") << "zh_TW" << 2;
        QTest::newRow("Chinese, Hong Kong") << "zh_HK" << 2;
        QTest::newRow("English, UK") << "en_GB" << 3;
        QTest::newRow("Japanese") << "ja_JP" << 4;
        QTest::newRow("Korean") << "ko_KR" << 5;
        QTest::newRow("Russian") << "ru_RU" << 6;
        QTest::newRow("Arabic") << "ar_EG" << 7;
        QTest::newRow("Spanish, Mexico") << "es_MX" << 8;
        QTest::newRow("Portuguese, Brazil") << "pt_BR" << 9;
        QTest::newRow("German, Austria") << "de_AT" << 10;
        QTest::newRow("Italian") << "it_IT" << 11;
        QTest::newRow("Polish") << "pl_PL" << 12;
        QTest::newRow("French, Canada") << "fr_CA" << 13;
        QTest::newRow("Ukrainian") << "uk_UA" << 14;
        QTest::newRow("Czech") << "cs_CZ" << 15;
        QTest::newRow("Turkish") << "tr_TR" << 16;
        QTest::newRow("Vietnamese") << "vi_VN" << 17;
        QTest::newRow("Dutch falls back to English") << "nl_NL" << 3;
        QTest::newRow("C locale falls back to English") << "C" << 3;
    }

    void defaultFollowsLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        QCOMPARE(QtLinguist::languageForLocale(QLocale(locale)), language);
    }

    void loadingInstallsAndRepeats()
    {
        QtLinguist linguist(QStringLiteral(TEST_TRANSLATION_DIR));
        LanguageChangeCounter counter;
        qApp->installEventFilter(&counter);
        QVERIFY(linguist.setLanguage(QtLinguist::German));
        QCOMPARE(softwareExit(), QStringLiteral("Testprogramm beendet"));
        QVERIFY(linguist.setLanguage(QtLinguist::German));
        QCOMPARE(softwareExit(), QStringLiteral("Testprogramm beendet"));
        QVERIFY(linguist.setLanguage(QtLinguist::Zh_TR));
        QCOMPARE(softwareExit(), QString::fromUtf8("測試退出"));
        QCoreApplication::processEvents();
        QVERIFY(counter.count >= 1);
        qApp->removeEventFilter(&counter);
    }

    void unknownValueKeepsCurrentTranslation()
    {
        QtLinguist linguist(QStringLiteral(TEST_TRANSLATION_DIR));
        QVERIFY(linguist.setLanguage(QtLinguist::German));
        for (int value : {0, 18, -1})
            QVERIFY(!linguist.setLanguage(value));
        QCOMPARE(softwareExit(), QStringLiteral("Testprogramm beendet"));
    }

    void missingFileKeepsThePreviousLanguage()
    {
        QtLinguist linguist(QStringLiteral(TEST_TRANSLATION_DIR));
        QVERIFY(linguist.setLanguage(QtLinguist::German));
        QVERIFY(!linguist.setLanguage(QtLinguist::Korean));
        QCOMPARE(softwareExit(), QStringLiteral("Testprogramm beendet"));
        QVERIFY(linguist.setLanguage(QtLinguist::Zh_TR));
        QCOMPARE(softwareExit(), QString::fromUtf8("測試退出"));

        QtLinguist nowhere(tovrel::test::makeScratchDir(QStringLiteral("no-translations")));
        for (int value = 1; value <= 17; ++value)
            QVERIFY(!nowhere.setLanguage(value));
    }

    void defaultFolderIsBesideTheExecutable()
    {
        QtLinguist linguist;
        QCOMPARE(QFileInfo(linguist.translationDir()),
                 QFileInfo(QCoreApplication::applicationDirPath() + "/translation"));
    }

    // The program's own translations: every language has its file and it loads.
    void everyLanguageShipsAFile()
    {
        QtLinguist linguist(tovrel::test::binDir() + QStringLiteral("/translation"));
        for (int value = 1; value <= 17; ++value) {
            QVERIFY2(linguist.setLanguage(value), qPrintable(linguist.fileName(value)));
            QVERIFY(!softwareExit().isEmpty());
        }
        QVERIFY(linguist.setLanguage(QtLinguist::German));
        QCOMPARE(softwareExit(), QStringLiteral("Programm beendet"));
    }
};

TOVREL_TEST_MAIN(TestQtLinguist)
#include "tst_qtlinguist.moc"
