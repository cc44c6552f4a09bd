#include "app/ddatamanager.h"
#include "app/dlanguagetranslator.h"
#include "app/qtlinguist.h"
#include "devicepagefixture.h"
#include "mainwindowfixture.h"
#include "readingdirection.h"
#include "screenshot.h"
#include "testmain.h"
#include "tovreldatafile.h"
#include "ui/mainwidget/devicePage/customKeys/dkeywithtextpage.h"
#include "ui/mainwidget/devicePage/drefusedfiles.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/lightsConfig/lighteffecttable.h"
#include "ui/mainwidget/devicePage/triggerSetting/dkeycalibrationexplaindia.h"
#include "ui/mainwidget/devicePage/triggerSetting/triggertexts.h"
#include "ui/mainwidget/firmware/dfirmwaremisses.h"
#include "ui/mainwidget/firmware/dfirmwarewriteboxes.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/mainwidget/macro/dmacropageform.h"
#include "ui/mainwidget/settings/dsettingsdia.h"
#include "update/dupdatefailure.h"
#include "update/dverifieddownload.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTranslator>
#include <cerrno>
#include <iterator>
#include <memory>

using tovrel::test::FakeHotplugMonitor;
using tovrel::test::MainWindowUnderTest;

namespace {

// Installed beneath the language's translator, it is asked only for the texts the language left without a
// translation, and remembers them.
class MissingTextProbe : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        const QString where = QString::fromUtf8(context);
        // Qt's own widgets ask in their own contexts; those texts come with Qt's translations.
        if (!where.startsWith(QLatin1Char('Q')) || where == QLatin1String("QObject"))
            m_missing.insert(where + QStringLiteral(" | ") + QString::fromUtf8(source) +
                             (disambiguation ? QStringLiteral(" (") + QString::fromUtf8(disambiguation) + QLatin1Char(')')
                                             : QString()));
        return {};
    }
    QStringList missing() const
    {
        QStringList all(m_missing.begin(), m_missing.end());
        all.sort();
        return all;
    }

private:
    mutable QSet<QString> m_missing;
};

QString translationDir()
{
    return qEnvironmentVariable("TOVREL_BIN_DIR") + QStringLiteral("/translation");
}

// Shows every tab of the device page, so each page builds and translates its texts.
void visitTabs(QWidget *page)
{
    for (const char *name : {"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_Performance",
                             "toolButton_TriggerSetting"}) {
        auto *tab = page->findChild<QAbstractButton *>(QLatin1String(name));
        // The keyboard has every feature, so a tab left out would be a page this test never saw.
        QVERIFY2(tab && tab->isEnabled() && tab->isVisible(), name);
        tab->click();
        QCoreApplication::processEvents();
    }
}

// The glyphs a text is drawn with in a font, the faces it falls back to included.
QVector<quint32> glyphsOf(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QVector<quint32> glyphs;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<MissingTextProbe> m_probe;
    std::unique_ptr<QtLinguist> m_linguist;

    void loadLanguage(int language)
    {
        m_probe = std::make_unique<MissingTextProbe>();
        QCoreApplication::installTranslator(m_probe.get());
        m_linguist = std::make_unique<QtLinguist>(translationDir());
        QVERIFY2(m_linguist->setLanguage(language), qPrintable(m_linguist->fileName(language)));
    }

    void verifyNothingMissing()
    {
        const QStringList missing = m_probe->missing();
        // The failure message is cut short by the test library; the log has every text.
        for (const QString &text : missing)
            qWarning().noquote() << "untranslated:" << text;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("untranslated:\n  ") + missing.join(QStringLiteral("\n  "))));
    }

    static void addLanguages()
    {
        QTest::addColumn<int>("language");
        const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
        for (int i = 0; i < languages.keyCount(); ++i)
            QTest::newRow(languages.key(i)) << languages.value(i);
    }

private slots:
    void cleanup()
    {
        m_linguist.reset();
        m_probe.reset();
    }

    void layoutDirectionFollowsTheLanguage_data() { addLanguages(); }
    void layoutDirectionFollowsTheLanguage()
    {
        QFETCH(int, language);
        loadLanguage(language);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::layoutDirection(),
                 language == QtLinguist::Arabic ? Qt::RightToLeft : Qt::LeftToRight);
    }

    // Firmware the update server lacks for one keyboard that needs it is told of "this keyboard", for
    // several of "these keyboards", in every language; the firmware check, which only looks, tells it as a
    // fact that names them.
    void missingFirmwareIsToldForOneKeyboardOrSeveral_data() { addLanguages(); }
    void missingFirmwareIsToldForOneKeyboardOrSeveral()
    {
        QFETCH(int, language);
        loadLanguage(language);
        const auto told = [](const QStringList &keyboards, DFirmwareMisses::Asked asked) {
            DFirmwareMisses misses;
            for (const QString &keyboard : keyboards)
                misses.add(keyboard, DFirmwareMisses::Miss::NotOnServer);
            return misses.text(asked);
        };
        const QString one = told({QStringLiteral("K1")}, DFirmwareMisses::Asked::Update);
        const QString two =
            told({QStringLiteral("K1"), QStringLiteral("K2")}, DFirmwareMisses::Asked::Update);
        QVERIFY2(one.contains(QLatin1String("K1")) && two.contains(QLatin1String("K1, K2")),
                 qPrintable(one + '|' + two));
        QVERIFY2(QString(two).remove(QStringLiteral(", K2")) != one, qPrintable(two));
        const QString checked =
            told({QStringLiteral("K1"), QStringLiteral("K2")}, DFirmwareMisses::Asked::Check);
        QVERIFY2(checked.contains(QLatin1String("K1, K2")) && checked != two, qPrintable(checked));
        if (language == QtLinguist::English) {
            QVERIFY(one.endsWith(QLatin1String("for this keyboard.")));
            QVERIFY(two.endsWith(QLatin1String("for these keyboards.")));
            QCOMPARE(checked, QStringLiteral("The update server has no firmware for K1, K2."));
        }
        verifyNothingMissing();
    }

    // Each way the update server can fail a download (a refused file among them) is told in every
    // language, in the firmware side's boxes and on the program's own update.
    void everyFailureOfTheServerIsTold_data() { addLanguages(); }
    void everyFailureOfTheServerIsTold()
    {
        QFETCH(int, language);
        loadLanguage(language);
        using Cause = DUpdateFailure::Cause;
        for (Cause why : {Cause::ServerUnreachable, Cause::LoginRefused, Cause::TransferCut, Cause::Refused,
                          Cause::NotSaved, Cause::Unverified}) {
            DFirmwareMisses misses;
            misses.add(QStringLiteral("K1"), why);
            const QString told = misses.text(DFirmwareMisses::Asked::Update);
            QVERIFY2(told.contains(QLatin1String("K1")), qPrintable(told));
            QVERIFY2(!DUpdateFailure::text(why).isEmpty(), DUpdateFailure::describe(why));
        }
        verifyNothingMissing();
    }

    // Each reason a setting is not saved, an export or an import fails, and each reason a file is left
    // unread, is told in every language, each in words of its own; an export or an import names itself.
    void everyReasonASaveFailsIsTold_data() { addLanguages(); }
    void everyReasonASaveFailsIsTold()
    {
        QFETCH(int, language);
        loadLanguage(language);
        QSet<QString> told;
        const int reasons[] = {
            ENOSPC, EROFS, EACCES, EPERM, EOVERFLOW, ENODEV, tovrel::sdk::DataFile::tooLarge, EIO};
        using Act = DStoreSaveFailure::Act;
        const Act acts[] = {Act::Setting, Act::ProfileExport, Act::ProfileImport, Act::MacroExport,
                            Act::MacroImport};
        for (Act act : acts) {
            for (int error : reasons) {
                const QString message = DStoreSaveFailure::message(error, act);
                QVERIFY2(act == Act::Setting || message.contains(DStoreSaveFailure::failed(act)),
                         qPrintable(message));
                told.insert(message);
            }
        }
        QCOMPARE(told.size(), int(std::size(acts) * std::size(reasons)));
        QSet<QString> lines;
        const int unread[] = {EACCES, EIO, EPERM, EOVERFLOW, ENODEV};
        for (int error : unread) {
            const QString line = DRefusedFiles::unreadableLine(QStringLiteral("/home/u/file.xml"), error);
            QVERIFY2(line.contains(QStringLiteral("/home/u/file.xml")), qPrintable(line));
            lines.insert(line);
        }
        QCOMPARE(lines.size(), int(std::size(unread)));
        verifyNothingMissing();
    }

    // In Arabic the box that tells of a keyboard waiting in its firmware upgrade mode reads right to left in
    // every line, its first too, which begins with the keyboard's name: each paragraph takes the language's
    // direction, and each line stands at the right edge where the box lays it out.
    // The same holds for the boxes of a write into a waiting keyboard, whose first line is the keyboard's
    // name alone.
    void arabicBoxKeepsTheDirectionOfTheLanguage_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("lines");
        QTest::newRow("waiting without firmware") << 0 << 3;
        QTest::newRow("write under way") << 1 << 3;
        QTest::newRow("write failed") << 2 << 2;
    }
    void arabicBoxKeepsTheDirectionOfTheLanguage()
    {
        QFETCH(int, box);
        QFETCH(int, lines);
        loadLanguage(QtLinguist::Arabic);
        QCoreApplication::processEvents();
        const QString keyboard = QStringLiteral("Tovrel TK68 HE");
        DFirmwareMisses misses;
        misses.add(keyboard, DFirmwareMisses::Miss::ServerUnreachable);
        const QString text =
            box == 0 ? misses.text(DFirmwareMisses::Asked::Waiting)
            : box == 1
                ? DFirmwareWriteBoxes::progressText(keyboard, 40)
                : DFirmwareWriteBoxes::resultText(keyboard, DFirmwareUpgradeRunner::Failure::KeyboardLost);
        QMessageBox shown(QMessageBox::Warning, QObject::tr("Tip"), text, QMessageBox::Ok);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        auto *label = shown.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        const QString shots = qEnvironmentVariable("TOVREL_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                shots + QStringLiteral("/arabic-box-%1-%2x%3.png")
                            .arg(box)
                            .arg(QGuiApplication::primaryScreen()->size().width())
                            .arg(QGuiApplication::primaryScreen()->size().height()));
        QTextDocument document;
        document.setPlainText(label->text());
        QCOMPARE(document.blockCount(), lines);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            QVERIFY2(block.textDirection() == Qt::RightToLeft, qPrintable(block.text()));
        // The first line as drawn: its ink ends at the label's right edge, not at its left one.
        const QImage look = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb ground = look.pixel(look.width() - 1, look.height() - 1);
        int left = look.width();
        int right = -1;
        for (int y = 0; y < label->fontMetrics().height() && y < look.height(); ++y) {
            for (int x = 0; x < look.width(); ++x) {
                if (look.pixel(x, y) != ground) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY(right >= 0);
        QVERIFY2(
            look.width() - 1 - right < left,
            qPrintable(QStringLiteral("ink from %1 to %2 of %3").arg(left).arg(right).arg(look.width())));
    }

    // Every Arabic sentence keeps the language's direction whatever its place holders are given, and texts
    // that are names alone stay as they are; a left-to-right language is left alone.
    void rightToLeftParagraphsGetTheirMark_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString mark(QChar(0x200F));
        const QString arabic = QStringLiteral("في انتظار");
        QTest::newRow("place holder first")
            << QStringLiteral("%1 ") + arabic << mark + QStringLiteral("%1 ") + arabic;
        QTest::newRow("name first") << QStringLiteral("Snap Tap ") + arabic
                                    << mark + QStringLiteral("Snap Tap ") + arabic;
        QTest::newRow("Arabic first") << arabic + QStringLiteral(" %1") << arabic + QStringLiteral(" %1");
        QTest::newRow("numbers first") << QStringLiteral("10 ") + arabic << QStringLiteral("10 ") + arabic;
        QTest::newRow("each paragraph")
            << arabic + QStringLiteral("\n%1 ") + arabic
            << arabic + QStringLiteral("\n") + mark + QStringLiteral("%1 ") + arabic;
        QTest::newRow("a name alone") << QStringLiteral("Xbox360") << QStringLiteral("Xbox360");
        QTest::newRow("the layout direction") << QStringLiteral("RTL") << QStringLiteral("RTL");
        const QString rich = QStringLiteral("<b>Tovrel</b> ") + arabic;
        QTest::newRow("rich text") << rich << rich;
    }
    void rightToLeftParagraphsGetTheirMark()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(DLanguageTranslator::keepRightToLeft(text), kept);
    }

    void onlyARightToLeftLanguageMarksItsTexts()
    {
        const char *source = "%1 is waiting in its firmware upgrade mode.";
        loadLanguage(QtLinguist::German);
        QVERIFY(!QCoreApplication::translate("DFirmwareUpgradeManager", source).contains(QChar(0x200F)));
        loadLanguage(QtLinguist::Arabic);
        QVERIFY(QCoreApplication::translate("DFirmwareUpgradeManager", source).startsWith(QChar(0x200F)));
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    }

    // The Japanese single-key explanation is one translated text holding every step, while the trigger page
    // still joins the steps one by one.
    void japaneseCalibrationExplanationHoldsEveryStep()
    {
        loadLanguage(QtLinguist::Japanese);
        QSettings config(DDataManager::instance()->getUserConfigPath() + QStringLiteral("/TovrelConfig.ini"),
                         QSettings::IniFormat);
        config.setValue(QStringLiteral("Language/selectLanguageIndex"), int(QtLinguist::Japanese));
        config.sync();
        DKeyCalibrationExplainDia panel(0);
        QCOMPARE(panel.shownText(), triggertexts::oneKeyCalibrationSteps());
        QCOMPARE(triggertexts::oneKeyCalibrationSteps().count(QLatin1Char('\n')), 4);
        config.remove(QStringLiteral("Language"));
    }

    // Arabic in every font the style sheets ask for is drawn joined and in proportion. "font: 75 10pt" is a
    // very light weight to Qt; in it Arabic once fell back to a monospaced face, each letter in a cell of
    // its own, which cannot be read.
    void arabicIsJoinedInEveryStyleSheetFont_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::newRow("weight 75") << QStringLiteral("font: 75 10pt \"Microsoft YaHei\";");
        QTest::newRow("weight 75, Chinese family name") << QStringLiteral("font: 75 12pt \"微软雅黑\";");
        QTest::newRow("bold") << QStringLiteral("font: bold 10pt \"Microsoft YaHei\";");
        QTest::newRow("bold weight, Chinese family name")
            << QStringLiteral("font-family: \"微软雅黑\"; font-size: 12pt; font-weight: bold;");
        QTest::newRow("regular") << QStringLiteral("font: 10pt \"Microsoft YaHei\";");
    }
    void arabicIsJoinedInEveryStyleSheetFont()
    {
        QFETCH(QString, styleSheet);
        loadLanguage(QtLinguist::Arabic);
        MainWindowUnderTest window;
        auto *label = new QLabel(QStringLiteral("حدث لوحة المفاتيح"), &window);
        label->setStyleSheet(styleSheet);
        label->ensurePolished();
        const QFont font = label->font();

        QVERIFY2(!glyphsOf(label->text(), font).contains(0), "a letter without a glyph");
        // A joining letter takes another form at the start, in the middle and at the end of a word.
        const QVector<quint32> alone = glyphsOf(QStringLiteral("ب"), font);
        const QVector<quint32> joined = glyphsOf(QStringLiteral("ببب"), font);
        QCOMPARE(alone.size(), 1);
        QCOMPARE(joined.size(), 3);
        QVERIFY2(!joined.contains(alone.first()), "letters drawn in their isolated form");
        QVERIFY2(joined.at(0) != joined.at(1) && joined.at(1) != joined.at(2) && joined.at(0) != joined.at(2),
                 "letters not joined");
        // Alef is a narrow letter and meem a wide one; only a monospaced face gives them one width.
        const QFontMetricsF metrics(font);
        QVERIFY2(metrics.horizontalAdvance(QStringLiteral("ا")) <
                     metrics.horizontalAdvance(QStringLiteral("م")),
                 qPrintable(QStringLiteral("Arabic in a monospaced face, weight %1").arg(font.weight())));
    }

    void mainWindowAndSettingsDialogAreTranslated_data() { addLanguages(); }
    void mainWindowAndSettingsDialogAreTranslated()
    {
        QFETCH(int, language);
        loadLanguage(language);
        {
            MainWindowUnderTest window;
            window.watchHotplugMonitor(new FakeHotplugMonitor(&window));
            window.show();
            QCoreApplication::processEvents();
            auto *dialog = new DSettingsDia(nullptr, DDataManager::instance()->getEditionCode());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
            for (QStackedWidget *stack : dialog->findChildren<QStackedWidget *>()) {
                for (int i = 0; i < stack->count(); ++i)
                    stack->setCurrentIndex(i);
            }
            dialog->close();
            QCoreApplication::processEvents();
        }
        verifyNothingMissing();
    }

    // Texts that no form carries: the About line, read from the edition's configuration file, and the unit of
    // the macro editor's delays.
    void aboutLineAndDelayUnitAreTranslated()
    {
        loadLanguage(QtLinguist::German);
        DSettingsDia settings(nullptr, DDataManager::instance()->getEditionCode());
        QTest::mouseClick(settings.findChild<QAbstractButton *>(QStringLiteral("pushButton_About")), Qt::LeftButton);
        QCOMPARE(settings.findChild<QLabel *>(QStringLiteral("label_Copyright"))->text(),
                 QStringLiteral("Copyright (C) 2026 Tovrel, alle Rechte vorbehalten."));
        const QString shots = qEnvironmentVariable("TOVREL_SHOTS_DIR");
        if (!shots.isEmpty()) {
            settings.show();
            QVERIFY(settings.grab().save(shots + QStringLiteral("/about-german.png")));
        }
        DMacroPage macros;
        for (const char *unit : {"label_11", "label_8", "label_9"})
            QCOMPARE(macros.findChild<QLabel *>(QLatin1String(unit))->text(), QStringLiteral("ms"));
        QCOMPARE(macros.form()->label_TotalTime->text(), QStringLiteral("0 ms"));
        verifyNothingMissing();
    }

    // Two effects of one lighting view under one name leave the user guessing which button is which.
    void lightingEffectNamesAreDistinct_data() { addLanguages(); }
    void lightingEffectNamesAreDistinct()
    {
        QFETCH(int, language);
        loadLanguage(language);
        for (const lightEffectTable::Target target : {lightEffectTable::KeyLights, lightEffectTable::SideLights}) {
            int count = 0;
            const lightEffectTable::EffectRow *table = lightEffectTable::rows(target, &count);
            QHash<QString, QString> effectOfName;
            for (int i = 0; i < count; ++i) {
                const QString source = QString::fromLatin1(table[i].caption);
                const QString name = QCoreApplication::translate("QObject", table[i].caption).toCaseFolded();
                const QString earlier = effectOfName.value(name);
                QVERIFY2(earlier.isEmpty() || earlier == source,
                         qPrintable(QStringLiteral("%1 and %2 are both \"%3\"").arg(earlier, source, name)));
                effectOfName.insert(name, source);
            }
        }
        verifyNothingMissing();
    }

    // In Arabic the files the user is told of are named as they are: each path inside its right-to-left
    // sentence reads as written, its slashes and dashes where they stand, not moved to the sentence's other
    // end ("tmp/.../tovrel-/"), which names another file.
    void refusedFilesAreNamedAsTheyAreInArabic()
    {
        loadLanguage(QtLinguist::Arabic);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        DevicePageFixture fixture;
        DDevicePage *page = fixture.startPage();
        QVERIFY(page);
        page->show();
        // Folders where two downloaded firmware images should be: both refused at once, told in one notice.
        const QString downloads = DDataManager::instance()->getDownloadDirPath();
        const QStringList places{downloads + QStringLiteral("/TK75HE.bin"), downloads + QStringLiteral("/TK68HE-2.bin")};
        for (const QString &place : places) {
            QVERIFY(QDir().mkpath(place));
            QVERIFY(DVerifiedDownload::fileDigest(place).isEmpty());
        }
        QTRY_VERIFY_WITH_TIMEOUT(page->lastNoticeText().contains(places.last()), 10000);
        const QString told = page->lastNoticeText();
        tovrel::test::saveScreen(QStringLiteral("arabic-refused-files"), page);
        for (const QString &place : places)
            QCOMPARE(tovrel::test::drawnLeftToRight(told, place, page->layoutDirection(), page->font()), place);
        fixture.closePage();
        for (const QString &place : places)
            QDir(place).removeRecursively();
    }

    // A text the key cannot hold whole is told in every language, with both of its figures: what a key holds
    // and how much of this text that is.
    void aTextTooLongForAKeyIsTold_data() { addLanguages(); }
    void aTextTooLongForAKeyIsTold()
    {
        QFETCH(int, language);
        loadLanguage(language);
        DKeyWithTextPage page;
        QSignalSpy told(&page, &DKeyWithTextPage::sigTextDoesNotFit);
        page.textEdit()->setPlainText(QString(2000, QChar(0x5B57)));
        const QString text = page.tooLongLabel()->text();
        QVERIFY2(text.contains(QLatin1String("5119")) && text.contains(QLatin1String("1706")),
                 qPrintable(text));
        page.findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toString(), text);
        verifyNothingMissing();
    }

    void devicePageIsTranslated_data() { addLanguages(); }
    void devicePageIsTranslated()
    {
        QFETCH(int, language);
        loadLanguage(language);
        DevicePageFixture fixture;
        QVERIFY(fixture.startKeyboard(QStringLiteral("TK68HE"), QStringLiteral("Words")));
        DDevicePage *page = fixture.startPage();
        QVERIFY(page);
        page->show();
        visitTabs(page);
        fixture.closePage();
        verifyNothingMissing();
    }
};

TOVREL_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
