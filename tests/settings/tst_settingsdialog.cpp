/*
 * Drives the real settings dialog through its widgets, found by object name, and checks what comes
 * out: signals, stored configuration keys, the autostart entry, toasts and rendered pixels. Each
 * test starts from the state init() sets (simplified Chinese, no autostart or tray choice stored),
 * opens its dialogs through the helpers and leaves them to cleanup() to delete. The toasts go to
 * one recorder shared by the dialogs of a test. The configuration file and the data manager
 * outlive a test, so a test that changes more than init() resets has to put it back itself.
 */
#include "app/dappllication.h"
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "app/qtlinguist.h"
#include "platform/session/sessionautostart.h"
#include "renderedcolours.h"
#include "testmain.h"
#include "ui/mainwidget/settings/dsettingsdia.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/cbnoticeinterface.h"
#include "ui/widgets/dfocusmark.h"
#include "ui/widgets/dfocusring.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

// Records what the dialog shows in its toast.
class RecordingNotice : public CbNoticeInterface
{
public:
    // Nothing to record: the tests compare only texts and where they were asked for.
    void showAgain() override {}
    // A null point is added for a text without a place, so that texts and centres keep the same
    // length and the same index means the same toast.
    void showText(QString text) override
    {
        texts << text;
        centres << QPoint();
    }
    void showTextAt(QString text, QPoint centre) override
    {
        texts << text;
        centres << centre;
    }
    QStringList texts;
    QList<QPoint> centres;
};

// Takes the addresses the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices calls its handler by slot name, so this must stay a slot named open that
    // takes a QUrl, and the class needs Q_OBJECT.
    void open(const QUrl &url) { opened << url; }

public:
    QList<QUrl> opened;
};

const char kLanguageKey[] = "Language/selectLanguageIndex";
// An upper limit for waiting, not a delay: the QTRY macros go on as soon as their condition holds.
constexpr int kWaitMs = 20000;
constexpr int kMaxTabs = 30; // more than the dialog has controls

// Asked anew on each call, so the tests read and write the same file the data manager names.
QString userConfigFile()
{
    return DDataManager::instance()->getUserConfigFile();
}

// A missing key gives an invalid variant, which reads as 0, false or an empty string. Comparisons
// with those values therefore do not tell a missing key from a stored default.
QVariant storedValue(const QString &key)
{
    return QSettings(userConfigFile(), QSettings::IniFormat).value(key);
}

// An invalid value removes the key, which is how a test gets the state of a setting never chosen.
// The QSettings object lives only for this call and writes its changes out when it is destroyed,
// so a dialog opened next finds them.
void storeValue(const QString &key, const QVariant &value)
{
    QSettings settings(userConfigFile(), QSettings::IniFormat);
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

// Turns a theme text of the form "r,g,b" into a colour: "12,34,56" becomes QColor(12, 34, 56). A
// part that is absent or no number counts as 0, and parts after the third are ignored.
QColor colorOf(const QString &themeText)
{
    const QStringList parts = themeText.split(QLatin1Char(','));
    return QColor(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());
}

// Looks through all descendants for a widget with this name and of type T. A miss, or a widget of
// another type, ends the whole run through qFatal, so callers use the result without a null check.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

} // namespace

// The settings dialog in a process whose application object is the program's own, so language changes
// go through the real translator (loading this test's small translations).
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private:
    // Shared by the dialogs of one test, so its texts gather over all of them in the order shown.
    // As a member it outlives the dialogs, which cleanup() deletes.
    RecordingNotice m_notice;
    // Guarded pointers, because a dialog that is closed deletes itself; its entry then turns null
    // and cleanup() does not delete it twice.
    QList<QPointer<DSettingsDia>> m_dialogs;

    // Makes a dialog without showing it, its toasts going to the recorder. The default edition is
    // looked up at each call. Whoever needs exposure, focus or activation has to show the dialog
    // too.
    DSettingsDia *openDialog(const QString &edition = DDataManager::instance()->getEditionCode())
    {
        auto *dialog = new DSettingsDia(nullptr, edition);
        dialog->setNoticeInterface(&m_notice);
        m_dialogs << dialog;
        return dialog;
    }
    // The first edition of the list stands for all that have the Help page; the list must not be
    // empty.
    DSettingsDia *openHelpEditionDialog()
    {
        return openDialog(DSettingsDia::helpPageEditions().constFirst());
    }
    // Brings three places into line: the translator, the data manager's index and the stored key.
    // A dialog takes its list entry from the stored key, so leaving that one out would show a
    // language other than the one the texts are in.
    static void useLanguage(int index)
    {
        QVERIFY(DAppllication::getInstance()->setLanguage(index));
        DDataManager::instance()->setLanguageIndex(index);
        storeValue(QLatin1String(kLanguageKey), index);
    }
    static QString autostartEntry() { return SessionAutostart().entryPath(); }
    // Exposure alone is not enough for the keyboard tests: hasFocus() is true only in the active
    // window. False means that the window was not exposed or not activated within Qt Test's
    // default waiting time.
    static bool showActive(QDialog *dialog)
    {
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            return false;
        QApplication::setActiveWindow(dialog);
        return QTest::qWaitForWindowActive(dialog);
    }

    // The help edition's dialog with the program's focus ring, shown, its page `shown` chosen by the mouse
    // after another one was; null when it does not take the keyboard.
    DSettingsDia *showPageByMouse(const QString &shown, DFocusMark **mark)
    {
        // The mark is made before the dialog is shown, so it is there for the first focus change.
        // The caller gets it through the second parameter even when null is returned.
        DSettingsDia *dialog = openHelpEditionDialog();
        *mark = new DFocusMark(dialog);
        if (!showActive(dialog))
            return nullptr;
        // The wanted page must be reached by a change. For Help and General, About is chosen
        // first; for About itself the page the dialog opens with, General, is already the other
        // one.
        if (shown != QLatin1String("pushButton_About"))
            QTest::mouseClick(child<QPushButton>(dialog, "pushButton_About"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(dialog, qPrintable(shown)), Qt::LeftButton);
        return dialog;
    }

private slots:
    // Runs before every test function and every data row. The two box keys are removed rather than
    // set to false, so each row starts as if the user had never chosen.
    void init()
    {
        m_notice.texts.clear();
        m_notice.centres.clear();
        useLanguage(QtLinguist::Zh_SM);
        storeValue(QStringLiteral("AutoStart/isAutoStart"), QVariant());
        storeValue(QStringLiteral("CloseToTray/isCloseToTray"), QVariant());
        // A leftover entry would make the checks that no autostart file exists fail. Removing a
        // file that is not there just returns false, which is ignored.
        QFile::remove(autostartEntry());
    }

    // Runs after a failed test too, where a QVERIFY or QCOMPARE has left the function early; that
    // is why tests do not delete their dialogs themselves.
    void cleanup()
    {
        for (const QPointer<DSettingsDia> &dialog : qAsConst(m_dialogs))
            delete dialog.data();
        m_dialogs.clear();
    }

    void choosingALanguageStoresItsIndex_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        // The list position and the stored index differ.
        QTest::newRow("English") << "English" << 3 << "Settings";
        QTest::newRow("Arabic") << QString::fromUtf8("عربي ،") << 7 << QString::fromUtf8("الإعدادات");
        QTest::newRow("German") << "Deutsch" << 10 << "Einstellungen";
    }

    // One choice in the list has to reach the stored key, the data manager, the dialog's own title
    // and, through one signal, the rest of the program. No toast goes with it.
    void choosingALanguageStoresItsIndex()
    {
        QFETCH(QString, caption);
        QFETCH(int, index);
        QFETCH(QString, title);

        DSettingsDia *dialog = openDialog();
        auto *list = child<QComboBox>(dialog, "comboBox_Language");
        // A spy records only what is emitted after it was made, so it has to stand before the
        // choice.
        QSignalSpy retranslated(dialog, &DSettingsDia::sigUpdataAllUI);
        // In a list that cannot be edited this picks the entry with exactly that text, and does
        // nothing when there is none. The check of currentText() next therefore also catches a
        // caption missing from the list.
        list->setCurrentText(caption);

        QCOMPARE(list->currentText(), caption);
        QCOMPARE(storedValue(QLatin1String(kLanguageKey)).toInt(), index);
        QCOMPARE(DDataManager::instance()->getLanguageIndex(), index);
        QCOMPARE(child<QLabel>(dialog, "label_Title")->text(), title);
        QCOMPARE(retranslated.count(), 1);
        QVERIFY(m_notice.texts.isEmpty());
    }

    void languageChangeRetranslatesBeforeTellingTheMainWindow()
    {
        DSettingsDia *dialog = openHelpEditionDialog();
        QStringList seenByMainWindow;
        // The lambda runs inside the emission, as sender and receiver share a thread, and so notes
        // the texts as a main window would find them at that moment. Reading them after the choice
        // would not show whether the signal came too early.
        connect(dialog, &DSettingsDia::sigUpdataAllUI, this, [&] {
            seenByMainWindow << child<QLabel>(dialog, "label_Title")->text()
                             << child<QPushButton>(dialog, "pushButton_Help")->text()
                             << QObject::tr("Settings");
        });
        // Fixes the starting language, so that the German texts below can only come from the
        // change.
        QCOMPARE(child<QLabel>(dialog, "label_Title")->text(), QString::fromUtf8("设置"));

        child<QComboBox>(dialog, "comboBox_Language")->setCurrentText(QStringLiteral("Deutsch"));

        // Code texts come from "QObject", form texts from the dialog's own context.
        QCOMPARE(seenByMainWindow, QStringList({"Einstellungen", "Hilfe", "Einstellungen"}));
        QCOMPARE(child<QPushButton>(dialog, "pushButton_General")->text(), QStringLiteral("Allgemein"));
        QCOMPARE(child<QLabel>(dialog, "label")->text(), QStringLiteral("Sprache"));
        QCOMPARE(child<QLabel>(dialog, "label_APP")->text(), QStringLiteral("Anwendungssoftware"));
        auto *themes = child<QComboBox>(dialog, "comboBox_Theme");
        QCOMPARE(themes->itemText(0), QStringLiteral("Dunkel"));
        QCOMPARE(themes->itemText(1), QStringLiteral("Hell"));
        // Filling the texts anew must neither drop nor double the entries: one for each of the
        // indexes 1 to 17.
        QCOMPARE(child<QComboBox>(dialog, "comboBox_Language")->count(), 17);
        // The form's text step does not leave its placeholders on the About page.
        QCOMPARE(child<QLabel>(dialog, "label_AppName")->text(), QStringLiteral("Tovrel"));
    }

    void aLanguageThatCannotLoadChangesNothing()
    {
        DSettingsDia *dialog = openDialog();
        auto *list = child<QComboBox>(dialog, "comboBox_Language");
        QSignalSpy retranslated(dialog, &DSettingsDia::sigUpdataAllUI);

        // No Korean translation lies beside this test.
        list->setCurrentText(QString::fromUtf8("한국어"));

        // The list was already on the Korean entry when loading failed, so it has to be set back
        // to the language still in use.
        QCOMPARE(list->currentText(), QString::fromUtf8("简体中文"));
        QCOMPARE(storedValue(QLatin1String(kLanguageKey)).toInt(), 1);
        QCOMPARE(DDataManager::instance()->getLanguageIndex(), 1);
        QCOMPARE(retranslated.count(), 0);
        QCOMPARE(child<QLabel>(dialog, "label_Title")->text(), QString::fromUtf8("设置"));
        // The previous language is still the one the program translates with.
        QCOMPARE(QObject::tr("Settings"), QString::fromUtf8("设置"));

        // And a later choice works as usual.
        list->setCurrentText(QStringLiteral("English"));
        // Index 3 and a single signal over the whole test: neither the refused choice nor setting
        // the list back may have sent one.
        QCOMPARE(storedValue(QLatin1String(kLanguageKey)).toInt(), 3);
        QCOMPARE(retranslated.count(), 1);
    }

    // Caption and picture follow the stored value separately. Without a key, or with 0 or 18,
    // which lie outside 1 to 17, the list falls back to simplified Chinese while the picture is
    // the English one. Only the stored values 1 and 2 give the Chinese picture.
    void storedLanguageDecidesListAndHelpPicture_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("picture");
        const QString chinese = QString::fromUtf8("简体中文");
        QTest::newRow("no key") << QVariant() << chinese << "English";
        QTest::newRow("zero") << QVariant(0) << chinese << "English";
        QTest::newRow("eighteen") << QVariant(18) << chinese << "English";
        QTest::newRow("simplified Chinese") << QVariant(1) << chinese << "Chinese";
        QTest::newRow("traditional Chinese") << QVariant(2) << QString::fromUtf8("繁體中文") << "Chinese";
        QTest::newRow("English") << QVariant(3) << "English"
                                 << "English";
        QTest::newRow("Japanese") << QVariant(4) << QString::fromUtf8("日本語") << "English";
        QTest::newRow("Arabic") << QVariant(7) << QString::fromUtf8("عربي ،") << "English";
        QTest::newRow("Vietnamese") << QVariant(17) << QString::fromUtf8("TiếngViệt") << "English";
    }

    void storedLanguageDecidesListAndHelpPicture()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, caption);
        QFETCH(QString, picture);
        // Replaces the 1 that init() stored. The data manager keeps its own index, so the caption
        // expected below can only come from the file.
        storeValue(QLatin1String(kLanguageKey), stored);

        DSettingsDia *dialog = openHelpEditionDialog();
        QCOMPARE(child<QComboBox>(dialog, "comboBox_Language")->currentText(), caption);
        auto *help = child<QPushButton>(dialog, "pushButton_Help");
        help->click();

        // The page buttons exclude each other: checking Help has to uncheck General, which was
        // checked when the dialog opened.
        QVERIFY(help->isChecked());
        QVERIFY(!child<QPushButton>(dialog, "pushButton_General")->isChecked());
        QCOMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentWidget(),
                 child<QWidget>(dialog, "page_Help"));
        QCOMPARE(child<QFrame>(dialog, "frame_Help")->styleSheet(),
                 QStringLiteral("border-image: url(:/images/Help/%1.png);").arg(picture));
        // Reading the dialog stores nothing.
        QCOMPARE(storedValue(QLatin1String(kLanguageKey)).toString(), stored.toString());
    }

    void pageButtonsShowTheirPage()
    {
        // This dialog is never shown, so isVisible() would be false for every child. isVisibleTo()
        // asks whether a child would show if the dialog did, and that is what the link check
        // needs.
        DSettingsDia *dialog = openHelpEditionDialog();
        auto *pages = child<QStackedWidget>(dialog, "stackedWidget");
        QCOMPARE(pages->currentWidget(), child<QWidget>(dialog, "page_Settings"));

        child<QPushButton>(dialog, "pushButton_About")->click();
        QCOMPARE(pages->currentWidget(), child<QWidget>(dialog, "page_TipInfo"));
        QCOMPARE(child<QLabel>(dialog, "label_AppName")->text(), QStringLiteral("Tovrel"));
        QCOMPARE(child<QLabel>(dialog, "label_AppVersion")->text(),
                 DDataManager::instance()->getCurrentAppVersion());
        QVERIFY(child<QLabel>(dialog, "label_Copyright")->text().contains(QStringLiteral("Tovrel")));
        // The default configuration keeps the link switched off.
        QVERIFY(!child<QLabel>(dialog, "label_Link")->isVisibleTo(dialog));

        child<QPushButton>(dialog, "pushButton_General")->click();
        QCOMPARE(pages->currentWidget(), child<QWidget>(dialog, "page_Settings"));
        QVERIFY(!child<QPushButton>(dialog, "pushButton_About")->isChecked());
    }

    void theHiddenThemeRowStillWorks()
    {
        DDataManager *hub = DDataManager::instance();
        // Copies of the colours are taken before and after the choice, because the data manager
        // replaces its own when the theme changes.
        const themeColorInfo dark = hub->getThemeColorInfo();
        DSettingsDia *dialog = openDialog();
        QSignalSpy themeChanged(dialog, &DSettingsDia::sigChangAppTheme);

        child<QComboBox>(dialog, "comboBox_Theme")->setCurrentText(QStringLiteral("Light"));
        const themeColorInfo light = hub->getThemeColorInfo();
        // Goes back to theme 0 before the first comparison: a failing one leaves the function, and
        // the light colours would stay for the tests that follow.
        hub->loadTheme(0);

        QCOMPARE(themeChanged.count(), 1);
        // The first argument of the first emission: the index of the chosen entry, 1 for Light.
        QCOMPARE(themeChanged.constFirst().constFirst().toInt(), 1);
        QCOMPARE(storedValue(QStringLiteral("Theme/selectThemeIndex")).toInt(), 1);
        QVERIFY(light != dark);
        QVERIFY(child<QFrame>(dialog, "frame_16")->styleSheet().contains(light.SettingsBgColor));
        // init() does not reset the theme key, so this test does it for those after it.
        storeValue(QStringLiteral("Theme/selectThemeIndex"), 0);
    }

    void theLinkOpensTheConfiguredAddress()
    {
        UrlCatcher catcher;
        // While this is set, https addresses go to the catcher's open slot and no browser starts.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        DSettingsDia *dialog = openDialog();
        // Emits the label's signal as a click on the link would, which also works while the label
        // is hidden. The address passed differs from the configured one on purpose, to show which
        // of the two is opened.
        QVERIFY(QMetaObject::invokeMethod(child<QLabel>(dialog, "label_Link"), "linkActivated",
                                          Q_ARG(QString, QStringLiteral("https://elsewhere.example"))));
        // Comes before the comparison, since a failure there would return with the handler still
        // pointing at a catcher that is about to be destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // The address of the default configuration, whatever the link text says.
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.tovrel.example"))});
    }

    void helpPageOnlyInItsEditions_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("help");
        QTest::addColumn<QSize>("size");
        // Expects that the edition being built is not one of the help editions; for one that is,
        // this row would need true and the larger size.
        QTest::newRow("this build") << DDataManager::instance()->getEditionCode() << false << QSize(700, 500);
        QTest::newRow("help edition")
            << DSettingsDia::helpPageEditions().constFirst() << true << QSize(1000, 650);
        QTest::newRow("empty code") << QString() << false << QSize(700, 500);
    }

    void helpPageOnlyInItsEditions()
    {
        QFETCH(QString, edition);
        QFETCH(bool, help);
        QFETCH(QSize, size);
        DSettingsDia *dialog = openDialog(edition);
        QCOMPARE(child<QPushButton>(dialog, "pushButton_Help")->isVisibleTo(dialog), help);
        QCOMPARE(dialog->size(), size);
        // Minimum and maximum equal to the size mean that the user cannot resize the window: 700
        // by 500 without the Help page, 1000 by 650 with it.
        QCOMPARE(dialog->minimumSize(), size);
        QCOMPARE(dialog->maximumSize(), size);
    }

    void unusedRowsStayHidden()
    {
        DSettingsDia *dialog = openDialog();
        // The name is passed as the failure message, because the loop would otherwise not tell
        // which widget failed.
        for (const char *name : {"frame_6", "frame_15", "frame_18", "frame_19", "checkBox_UsingBgImage"})
            QVERIFY2(!child<QWidget>(dialog, name)->isVisibleTo(dialog), name);
        for (const char *name : {"frame_5", "frame_7", "frame_11"})
            QVERIFY2(child<QWidget>(dialog, name)->isVisibleTo(dialog), name);
        // Whether this row shows depends on the build, so the expected value is asked from the
        // data manager instead of being written down.
        QCOMPARE(child<QWidget>(dialog, "frame_20")->isVisibleTo(dialog),
                 DDataManager::instance()->isSupportAppOnLineUpgrade());
    }

    // Both boxes go through the same steps. The last column says whether checking the box must
    // also create the autostart entry; for the tray box the file must stay absent.
    void boxesStoreTheirChoice_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("autostart");
        QTest::newRow("start with the session") << "checkBox_AutoStart"
                                                << "AutoStart/isAutoStart" << true;
        QTest::newRow("close to tray") << "checkBox_Close"
                                       << "CloseToTray/isCloseToTray" << false;
    }

    void boxesStoreTheirChoice()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(bool, autostart);

        DSettingsDia *dialog = openDialog();
        auto *check = child<QCheckBox>(dialog, box.toLatin1().constData());
        QVERIFY(!check->isChecked());

        // click() behaves as the user's click does, with toggle and signals, and returns when the
        // directly connected slots are done, so the results can be read at once.
        check->click();
        QVERIFY(check->isChecked());
        QCOMPARE(storedValue(key).toBool(), true);
        QCOMPARE(QFile::exists(autostartEntry()), autostart);
        if (autostart) {
            QFile entry(autostartEntry());
            QVERIFY(entry.open(QIODevice::ReadOnly));
            // Split into lines so that the Exec line is compared whole: the program's path in
            // quotes, then the argument. A search in the full text would accept a longer line too.
            const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
            QVERIFY(lines.contains(
                QStringLiteral("Exec=\"%1\" --AutoUp").arg(QCoreApplication::applicationFilePath())));
        }

        check->click();
        QVERIFY(!check->isChecked());
        QCOMPARE(storedValue(key).toBool(), false);
        QVERIFY(!QFile::exists(autostartEntry()));

        // One toast for each of the two clicks, switching on and switching off. The third click
        // comes after this comparison and is not counted.
        QCOMPARE(m_notice.texts, QStringList({"Set config success", "Set config success"}));
        QCOMPARE(m_notice.centres.constFirst(), dialog->rect().center());

        // The next opening shows what was stored.
        check->click();
        // A second dialog beside the first one shares no widgets with it, so its checked box must
        // come from what was stored.
        DSettingsDia *again = openDialog();
        QVERIFY(child<QCheckBox>(again, box.toLatin1().constData())->isChecked());
    }

    // Each row blocks one of the two places a choice is written to. The autostart box needs both,
    // so it has a row for each; the tray box writes only the configuration.
    void failedWritesAreReportedAndUndone_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("configBlocked");
        QTest::addColumn<bool>("autostartBlocked");
        QTest::newRow("close to tray, configuration unwritable") << "checkBox_Close" << true << false;
        QTest::newRow("start with the session, configuration unwritable")
            << "checkBox_AutoStart" << true << false;
        QTest::newRow("start with the session, autostart folder unwritable")
            << "checkBox_AutoStart" << false << true;
    }

    void failedWritesAreReportedAndUndone()
    {
        QFETCH(QString, box);
        QFETCH(bool, configBlocked);
        QFETCH(bool, autostartBlocked);

        DSettingsDia *dialog = openDialog();
        auto *check = child<QCheckBox>(dialog, box.toLatin1().constData());
        const QString config = userConfigFile();
        const QString configAside = config + QStringLiteral(".aside");
        const QString autostartDir = QFileInfo(autostartEntry()).absolutePath();
        const QString autostartAside = autostartDir + QStringLiteral(".aside");
        // A folder where the file should be, and a file where the folder should be, refuse every write.
        if (configBlocked) {
            // The file is there to be moved, because init() has just stored the language in it.
            QVERIFY(QFile::rename(config, configAside));
            QVERIFY(QDir().mkpath(config));
        }
        if (autostartBlocked) {
            // The autostart folder need not exist yet; then there is nothing to put aside and the
            // check passes by its first half.
            QVERIFY(!QFileInfo::exists(autostartDir) || QDir().rename(autostartDir, autostartAside));
            // Local to this block, so the empty file is closed again before the click.
            QFile blocker(autostartDir);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }

        check->click();

        // The blocks are taken away before anything is compared: storedValue() needs the real file
        // back, and a failing comparison would leave the folder or the file in the way of later
        // tests.
        if (configBlocked) {
            // rmdir() removes only an empty folder, so this also shows that nothing was written
            // into it.
            QVERIFY(QDir().rmdir(config));
            QVERIFY(QFile::rename(configAside, config));
        }
        if (autostartBlocked) {
            QVERIFY(QFile::remove(autostartDir));
            // The same condition as when blocking: only a folder that was put aside is moved back.
            QVERIFY(!QFileInfo::exists(autostartAside) || QDir().rename(autostartAside, autostartDir));
        }
        // A file that cannot be written says the setting was not saved and why (a folder stands in the settings
        // file's place); a desktop that refuses the entry fails.
        QCOMPARE(m_notice.texts,
                 QStringList{configBlocked ? "The setting was not saved: its file is not an ordinary file"
                                           : "Set config failed"});
        QVERIFY(!check->isChecked());
        // Holds for the configuration rows as well: when the choice cannot be stored, no autostart
        // entry may stay behind, or the program would start with the session although the box is
        // unchecked.
        QVERIFY(!QFile::exists(autostartEntry()));
        QCOMPARE(storedValue(QStringLiteral("AutoStart/isAutoStart")).toBool(), false);
        QCOMPARE(storedValue(QStringLiteral("CloseToTray/isCloseToTray")).toBool(), false);
    }

    // Within this table the server index matters for status 1 alone: 404 gives the text about the
    // server, 0 and 1 the one about the network. Numbers outside 0 to 5, -1 and 6 here, share one
    // text, spelt as the program has it.
    void updateAnswersShowTheirToast_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("serverIndex");
        QTest::addColumn<QString>("text");
        QTest::newRow("not newer") << 0 << 0 << "No new software version found";
        QTest::newRow("no server answered") << 1 << 404 << "Failed to connect to server";
        QTest::newRow("offline, first server") << 1 << 0 << "Network abnormality, please check";
        QTest::newRow("offline, second server") << 1 << 1 << "Network abnormality, please check";
        QTest::newRow("login refused") << 2 << 0 << "The update server refused the login";
        QTest::newRow("transfer cut off") << 3 << 0 << "The transfer from the update server was cut off";
        QTest::newRow("not saved") << 4 << 0 << "The download could not be saved on this computer";
        QTest::newRow("not on the server")
            << 5 << 0 << "The update server has no update information for this program";
        QTest::newRow("other status") << 6 << 0 << "Unknow";
        QTest::newRow("negative status") << -1 << 0 << "Unknow";
    }

    void updateAnswersShowTheirToast()
    {
        QFETCH(int, status);
        QFETCH(int, serverIndex);
        QFETCH(QString, text);
        // The expected texts are English, while init() has set Chinese.
        useLanguage(QtLinguist::English);
        DDataManager *hub = DDataManager::instance();
        ftpServerInfo saved;
        hub->getFtpServerInfo(&saved);
        // Only the index is replaced; address, user and password are passed back as they were
        // read, so the restoring call below brings back the full former state.
        hub->setFtpServerInfo(serverIndex, saved.url, saved.user, saved.password);

        DSettingsDia *dialog = openHelpEditionDialog();
        // Called directly, as if the answer had arrived; no server takes part. The second call
        // adds a text that does not depend on the status.
        dialog->showUpdateCheckResult(status);
        dialog->showNoUpgradeableDevicesTip();
        hub->setFtpServerInfo(saved.serverIndex, saved.url, saved.user, saved.password);

        QCOMPARE(m_notice.texts, QStringList({text, "No upgradeable devices found"}));
        // The middle of the help edition's dialog in whole pixels: a rectangle of 1000 by 650 runs
        // from 0 to 999 and 0 to 649, and half of that, rounded down, is 499 and 324.
        QCOMPARE(m_notice.centres, QList<QPoint>({QPoint(499, 324), QPoint(499, 324)}));
    }

    // Two buttons, one on each page, ask for the same program update; only the first row asks for
    // firmware.
    void updateButtonsAsk_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("firmware");
        QTest::newRow("firmware check") << "pushButton_UpgradeCheck" << true;
        QTest::newRow("software upgrade") << "pushButton_SoftwareUpgrade" << false;
        QTest::newRow("About page check") << "pushButton_CheckAppUpdate" << false;
    }

    void updateButtonsAsk()
    {
        QFETCH(QString, button);
        QFETCH(bool, firmware);
        DSettingsDia *dialog = openDialog();
        // Both signals are watched for every button, so that a button sending the wrong one, or
        // both, fails.
        QSignalSpy firmwareCheck(dialog, &DSettingsDia::sigFirmwareUpgradeCheck);
        QSignalSpy appUpdate(dialog, &DSettingsDia::sigUpdateApp);
        child<QPushButton>(dialog, button.toLatin1().constData())->click();
        QCOMPARE(firmwareCheck.count(), firmware ? 1 : 0);
        QCOMPARE(appUpdate.count(), firmware ? 0 : 1);
        QVERIFY(m_notice.texts.isEmpty());
    }

    void closingReportsOnceAndDeletes_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("escape key") << true;
    }

    void closingReportsOnceAndDeletes()
    {
        QFETCH(bool, escape);
        // Turns null when the dialog is destroyed, which is what the last check waits for.
        QPointer<DSettingsDia> dialog = openDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QSignalSpy closed(dialog.data(), &DSettingsDia::sigSettingsWindowClose);
        if (escape)
            QTest::keyClick(dialog.data(), Qt::Key_Escape);
        else
            child<QPushButton>(dialog, "pushButton_Close")->click();
        // Either way of closing must report exactly once; a second report could come from the
        // close and the reject path both sending it.
        QCOMPARE(closed.count(), 1);
        // The deletion may come only when the event loop runs, so the check keeps processing
        // events for up to five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 5000);
    }

    void theThemeColoursThePageButtons()
    {
        DSettingsDia *dialog = openHelpEditionDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
        auto *general = child<QPushButton>(dialog, "pushButton_General");
        auto *about = child<QPushButton>(dialog, "pushButton_About");
        // Draws the button into an image and takes the pixel two in from its top left corner as
        // the button's fill.
        const auto corner = [](QWidget *w) { return w->grab().toImage().pixelColor(2, 2); };

        QCOMPARE(corner(general), colorOf(colors.SettingsControlSelectedBgColor));
        QCOMPARE(corner(about), colorOf(colors.SettingsControlDefaultColor));
        QCOMPARE(corner(child<QPushButton>(dialog, "pushButton_Help")),
                 colorOf(colors.SettingsControlDefaultColor));
        // The two fills must change places, which shows that they follow the checked state and are
        // not fixed to a button.
        about->click();
        QCOMPARE(corner(general), colorOf(colors.SettingsControlDefaultColor));
        QCOMPARE(corner(about), colorOf(colors.SettingsControlSelectedBgColor));
        QVERIFY(child<QFrame>(dialog, "frame_16")->styleSheet().contains(colors.TextCheckedColor));
        // The Help page's thin scroll bar, although sheets above it were set first.
        QCOMPARE(child<QScrollArea>(dialog, "scrollArea_2")->verticalScrollBar()->sizeHint().width(), 4);
    }

    // Tab reaches every control of the dialog's pages, and the one it reaches is ringed, as the main window's
    // ring marks the focus in every window of the program.
    void focusIsVisible_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        // Of the page buttons, a group, Tab reaches the current one; the arrow keys move between them.
        QTest::newRow("page button") << QString() << QStringLiteral("pushButton_General");
        QTest::newRow("language list") << QString() << QStringLiteral("comboBox_Language");
        QTest::newRow("check box") << QString() << QStringLiteral("checkBox_AutoStart");
        QTest::newRow("close box") << QString() << QStringLiteral("checkBox_Close");
        QTest::newRow("upgrade button") << QString() << QStringLiteral("pushButton_SoftwareUpgrade");
    }
    void focusIsVisible()
    {
        QFETCH(QString, page);
        QFETCH(QString, control);
        DSettingsDia *dialog = openDialog();
        // Without a mark on the dialog nothing would be ringed: openDialog() does not make one.
        auto *mark = new DFocusMark(dialog);
        QVERIFY(showActive(dialog));
        if (!page.isEmpty())
            QTest::mouseClick(child<QPushButton>(dialog, qPrintable(page)), Qt::LeftButton);
        QWidget *widget = child<QWidget>(dialog, qPrintable(control));
        QVERIFY(widget->isVisible());
        QVERIFY(widget->focusPolicy() & Qt::TabFocus);
        // At least one Tab: the control the dialog opens with is not ringed before the keyboard is used.
        int tabs = 0;
        // Sends Tab at least once and stops as soon as the control has the focus, or after 30
        // tries so that an unreachable control fails instead of looping forever. Each key goes to
        // the widget that has the focus then, or to the dialog while none has.
        do
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Tab);
        while (++tabs < kMaxTabs && !widget->hasFocus());
        QVERIFY(widget->hasFocus());
        // The mark may follow the focus a little later, so this waits for it instead of comparing
        // once.
        QTRY_COMPARE_WITH_TIMEOUT(mark->marked(), widget, kWaitMs);
        auto *ring = dialog->findChild<DFocusRing *>();
        QVERIFY(ring && ring->isVisible());
        // The control's rectangle is brought into the dialog's coordinates, since it may sit
        // several widgets deep. The ring has to enclose it whole, not just touch it.
        QVERIFY(ring->geometry().contains(QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size())));
    }

    // The page buttons tell which page shows and nothing else: opened and switched by the mouse, the dialog
    // frames no button and rings none, so that only the chosen one looks chosen.
    void onlyTheShownPageLooksChosen_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("About") << QStringLiteral("pushButton_About");
        QTest::newRow("Help") << QStringLiteral("pushButton_Help");
        QTest::newRow("General again") << QStringLiteral("pushButton_General");
    }
    void onlyTheShownPageLooksChosen()
    {
        QFETCH(QString, shown);
        DFocusMark *mark = nullptr;
        DSettingsDia *dialog = showPageByMouse(shown, &mark);
        QVERIFY(dialog);
        const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
        // Delivers what is still queued, so that no ring in the check below means none is coming,
        // not one that has yet to be handled.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(mark->marked(), nullptr);
        for (const char *name : {"pushButton_General", "pushButton_About", "pushButton_Help"}) {
            auto *button = child<QPushButton>(dialog, name);
            QCOMPARE(button->isChecked(), shown == QLatin1String(name));
            // The expected fill depends on the button's own state, which the line before has just
            // tied to the chosen page.
            const QColor fill = colorOf(button->isChecked() ? colors.SettingsControlSelectedBgColor
                                                            : colors.SettingsControlDefaultColor);
            // Its edge, where a frame would be drawn, is its own fill all round.
            const QImage look = button->grab().toImage();
            // The middle of each side, on the outermost pixel. For a button of 100 by 40 these are
            // (0, 20), (50, 0), (99, 20) and (50, 39).
            for (const QPoint &edge : {QPoint(0, look.height() / 2), QPoint(look.width() / 2, 0),
                                       QPoint(look.width() - 1, look.height() / 2), QPoint(look.width() / 2, look.height() - 1)})
                QVERIFY2(look.pixelColor(edge) == fill, qPrintable(QLatin1String(name) + QLatin1Char(' ') +
                                                                 look.pixelColor(edge).name() + QLatin1Char('/') +
                                                                 fill.name()));
        }
    }

    // The first Tab after the mouse chose a page rings the control the focus is on, and the focus stands on
    // the chosen page's button (the page's one Tab stop of the row) or past it: no other page button looks
    // chosen, framed or ringed. The arrows then walk the row as tabs do.
    void theFirstTabRingsTheFocusBesideOneChosenPage_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("ringed");
        // The About page holds no control of its own: the chosen button keeps the focus. The Help page's
        // picture scrolls.
        QTest::newRow("About") << QStringLiteral("pushButton_About") << QStringLiteral("pushButton_About");
        QTest::newRow("Help") << QStringLiteral("pushButton_Help") << QStringLiteral("scrollArea_2");
        QTest::newRow("General again") << QStringLiteral("pushButton_General") << QStringLiteral("comboBox_Language");
    }
    void theFirstTabRingsTheFocusBesideOneChosenPage()
    {
        QFETCH(QString, shown);
        QFETCH(QString, ringed);
        DFocusMark *mark = nullptr;
        DSettingsDia *dialog = showPageByMouse(shown, &mark);
        QVERIFY(dialog);
        const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Tab);
        // Null is ruled out first: with no focus and no mark both sides would be null and compare
        // equal.
        QTRY_VERIFY_WITH_TIMEOUT(mark->marked() && mark->marked() == QApplication::focusWidget(), kWaitMs);
        QCOMPARE(mark->marked()->objectName(), ringed);
        // The whole dialog is drawn, not each button alone, so that a ring laid over a button by
        // another widget shows in the picture as well.
        const QImage look = dialog->grab().toImage();
        for (const char *name : {"pushButton_General", "pushButton_About", "pushButton_Help"}) {
            auto *button = child<QPushButton>(dialog, name);
            QCOMPARE(button->isChecked(), shown == QLatin1String(name));
            // The chosen button may carry the ring, as in the About row, so only the others are
            // checked for a plain edge.
            if (button->isChecked())
                continue;
            QVERIFY2(!button->hasFocus(), name);
            // Its edge, where a frame would be drawn, is its own plain fill all round.
            const QRect edge(button->mapTo(dialog, QPoint(0, 0)), button->size());
            // right() and bottom() of a QRect are its last pixels, left + width - 1 and top +
            // height - 1, so all four points lie on the button.
            for (const QPoint &at : {QPoint(edge.left(), edge.center().y()), QPoint(edge.center().x(), edge.top()),
                                     QPoint(edge.right(), edge.center().y()), QPoint(edge.center().x(), edge.bottom())})
                QCOMPARE(look.pixelColor(at), colorOf(colors.SettingsControlDefaultColor));
        }
        // Only in the About row does the focus stand on a page button after the Tab, and the arrow
        // keys can be tried only from there.
        if (shown != QLatin1String("pushButton_About"))
            return;
        // Up goes from About to the button before it, General. Within the group the arrow also
        // checks the button it reaches, so the page has to change along with the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        auto *general = child<QPushButton>(dialog, "pushButton_General");
        QTRY_VERIFY_WITH_TIMEOUT(mark->marked() == general, kWaitMs);
        QVERIFY(general->isChecked() && general->hasFocus());
        QCOMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentWidget(), child<QWidget>(dialog, "page_Settings"));
    }

    // The dialog's own toast as it draws itself over the dialog: an outlined pill that hides what lies
    // beneath it (a see-through pill in the dialog's own colour could not be told from the page, and the
    // caption under it ran through its text).
    void theToastIsAPillThatCoversWhatIsBeneath()
    {
        useLanguage(QtLinguist::English);
        // Made by hand, because openDialog() would put the recorder in place of the toast that is
        // to be drawn. It is still added to the list, so cleanup() deletes it.
        DSettingsDia *dialog = new DSettingsDia(nullptr, DDataManager::instance()->getEditionCode());
        m_dialogs << dialog;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->showNoUpgradeableDevicesTip();
        auto *toast = dialog->findChild<CbNotice *>();
        QVERIFY(toast && toast->isVisible());
        // The toast's rectangle is used directly as a place in the picture, which holds as long as
        // the toast is a direct child of the dialog and the picture has one pixel for each unit.
        const QRect pill = toast->geometry();
        const QImage shot = tovrel::test::rendered(dialog);
        const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
        const QColor fill = DThemeColor::color(colors.AllBgColor);
        const QColor accent = DThemeColor::color(colors.TextCheckedColor);
        // The page behind the pill has its own theme colour, apart from the pill's fill, so a
        // see-through pill would show it.
        const QColor page = DThemeColor::color(colors.SettingsBgColor);

        // The outline stands out from the page.
        const QColor edge = shot.pixelColor(pill.left() + 1, pill.center().y());
        QVERIFY2(tovrel::test::contrast(edge, page) >= 3.0, qPrintable(edge.name()));
        // Inside: the fill and the text only, and the text reads on the fill.
        // Left and right the rounded ends leave room for the page; the band between them is all pill.
        const QRect inside = pill.adjusted(pill.height() / 2 + 2, 4, -pill.height() / 2 - 2, -4);
        // A pill of 200 by 40 gives adjusted(22, 4, -22, -4), a band of 156 by 32 clear of the
        // rounded ends and of the outline. Most of it has to be the fill, with 2 allowed for
        // rounding.
        QVERIFY(tovrel::test::sameColour(tovrel::test::dominantColour(shot, inside), fill, 2));
        QVERIFY(tovrel::test::contrast(tovrel::test::inkOn(shot, fill, inside), fill) >= 3.0);
        // Smoothed letters give pixels between the text colour and the fill, so every mix of these
        // two passes. A pixel off that line, such as one from a caption beneath, fails and is
        // reported with its colour and place.
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                QVERIFY2(tovrel::test::onBlend(c, fill, accent, 6),
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(x).arg(y)));
            }
        }
    }

    void everyPictureIsDrawn()
    {
        for (const char *path : {":/images/Help/English.png", ":/images/Help/Chinese.png"}) {
            const QImage picture{QString::fromLatin1(path)};
            // A QImage is null both when the resource is not built in and when it cannot be
            // decoded.
            QVERIFY2(!picture.isNull(), path);
            QVERIFY2(picture.height() >= 4000 && picture.width() >= 700, path);
        }
        for (const char *path : {":/images/publicIco/checkBoxDef.png", ":/images/publicIco/checkBoxSel.png",
                                 ":/images/publicIco/comboxDef.png", ":/images/publicIco/comboxSel.png"})
            QVERIFY2(!QImage(QLatin1String(path)).isNull(), path);
    }

    void everyPageRendersWhole()
    {
        // Set TOVREL_SHOT_DIR to keep a picture of each page.
        const QString shots = qEnvironmentVariable("TOVREL_SHOT_DIR");
        useLanguage(QtLinguist::English);
        DSettingsDia *dialog = openHelpEditionDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QStringList pages = {"pushButton_General", "pushButton_About", "pushButton_Help"};
        for (const QString &button : pages) {
            child<QPushButton>(dialog, button.toLatin1().constData())->click();
            const QImage shot = dialog->grab().toImage();
            // The picture is counted in device pixels, so this equals the dialog's size only at a
            // pixel ratio of 1.
            QCOMPARE(shot.size(), QSize(1000, 650));
            // mid(11) cuts off "pushButton_", eleven characters, so the picture of
            // pushButton_General is saved as General.png. The folder must exist already; a failed
            // save fails the test.
            if (!shots.isEmpty())
                QVERIFY(shot.save(shots + QLatin1Char('/') + button.mid(11) + QStringLiteral(".png")));
        }
        // This build's own edition: no Help page, the smaller window.
        DSettingsDia *plain = openDialog();
        // The help dialog stays open beside this one; both are deleted by cleanup().
        plain->show();
        QVERIFY(QTest::qWaitForWindowExposed(plain));
        const QImage shot = plain->grab().toImage();
        QCOMPARE(shot.size(), QSize(700, 500));
        if (!shots.isEmpty())
            QVERIFY(shot.save(shots + QStringLiteral("/General-plain.png")));
    }
};

int main(int argc, char *argv[])
{
    // Stands before the application object, so that its start-up already runs in the test's own
    // environment.
    tovrel::test::isolateEnvironment();
    // Test selections on the command line must not reach the start-up's own argument handling.
    int appArgc = 1;
    // QApplication keeps a reference to the count it is given, so appArgc has to live as long as
    // app does; declared before it, it is destroyed after it.
    DAppllication app(QStringLiteral("tst-settingsdialog"), appArgc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Made after app and so destroyed before it: the tests use widgets, which need a living
    // application object.
    TestSettingsDialog tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return tovrel::test::runTests(&tc, argc, argv);
}

#include "tst_settingsdialog.moc"
