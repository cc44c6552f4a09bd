/*
 * Runs the application's main window with a virtual keyboard attached and makes exports and
 * imports fail for lack of write permission. initTestCase() brings up window and keyboard and
 * prepares the files to choose; the data function then crosses five languages with four acts. Each
 * row denies a folder, lets act() do the clicking, and compares the toast with the text
 * DStoreSaveFailure gives for EACCES. Rows share the window, the stored files and the export
 * folder, so a row has to leave all of them as it found them.
 */
#include "../look/lookroad.h"
#include "app/dappllication.h"
#include "app/ddatamanager.h"
#include "app/qtlinguist.h"
#include "deniedfolder.h"
#include "filedialogchoice.h"
#include "profileinuse.h"
#include "realclick.h"
#include "screenshot.h"
#include "testenvironment.h"
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/macro/dmacrofile.h"
#include "ui/mainwidget/macro/dmacrolistitem.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/widgets/cbnotice.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>
#include <memory>

using looktest::LookRoad;
using tovrel::test::realClick;
using tovrel::test::VirtualKeyboardProcess;
using Act = DStoreSaveFailure::Act;

using tovrel::test::profilePath;
using tovrel::test::profileText;

namespace {
// Bounds of failures only.
constexpr int kStartMs = 30000;
constexpr int kOpenMs = 15000;

QByteArray macroPath()
{
    // Zeroed, so the text is terminated. The QByteArray returned copies it up to the first zero
    // and does not depend on this local buffer.
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getMacroXmlPath(path, sizeof path);
    return QByteArray(path);
}

// Reads the macro file anew at each call, so counts taken before and after an act show what is
// stored and not what a page displays.
int storedMacros()
{
    std::vector<macroNodeInfo> macros;
    CTovrelXML_SelectMacroAllNodes(macroPath().constData(), &macros);
    return int(macros.size());
}

int storedProfiles()
{
    std::vector<profileNodeItem> profiles;
    CTovrelXML_SelectProFileAllNodes(profilePath().constData(), &profiles);
    return int(profiles.size());
}

// Decides both which folder is denied and what is picked in the dialog: a folder for an export, a
// file for an import.
bool isExport(Act act)
{
    return act == Act::ProfileExport || act == Act::MacroExport;
}

// The item of the pop-up menu shown now, clicked as the user clicks it.
bool clickInShownMenu(const char *item)
{
    // Filled in by the wait below. The && keeps findChild() from being called on a null menu when
    // the wait runs out.
    QWidget *menu = nullptr;
    return tovrel::test::waitUntil([&] { return (menu = LookRoad::shownWindow("ArrowWidget")) != nullptr; },
                                   kOpenMs) &&
           realClick(menu->findChild<QWidget *>(QLatin1String(item)));
}
} // namespace

// Lets QTest keep an Act in a data column and QFETCH read it back. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(DStoreSaveFailure::Act)

// Exports and imports of the profile and macro files the user chooses, under a window manager at a laptop's
// screen size and in the longest languages: the user clicks the profile menu, a macro row's menu or the macro
// editor's Import button, picks in the file dialog, and a folder the user may not write (the chosen one for
// an export, the program's own for an import) makes the toast say what failed and why, whole and inside its
// window. With TOVREL_SHOT_DIR set each toast is kept as a picture.
class TestFileActsUnderWindowManager : public QObject
{
    Q_OBJECT
private:
    VirtualKeyboardProcess m_keyboard;
    DMainWidget *m_window = nullptr;
    // Made in initTestCase(), once there is a window to drive, and released in cleanupTestCase().
    std::unique_ptr<LookRoad> m_road;
    QString m_exportFolder;
    // The profile and macro files picked by the import rows, written once in initTestCase().
    QString m_profileFile;
    QString m_macroFile;

    DDevicePage *page() const { return m_window->devicePage(); }

    // Drives the act as the user does, with `chosen` picked in its file dialog; the window whose toast
    // answers.
    QWidget *act(Act act, const QString &chosen)
    {
        // Has to come before the clicks: the last of them opens the file dialog, and the choice
        // must be waiting for it by then.
        tovrel::test::chooseInNextFileDialog(chosen);
        if (act == Act::ProfileExport || act == Act::ProfileImport) {
            m_road->showTab("toolButton_CustomKey");
            const bool clicked =
                realClick(m_window->findChild<QWidget *>(QStringLiteral("pushButton_ProfileOperate"))) &&
                clickInShownMenu(act == Act::ProfileExport ? "label_Export" : "label_Import");
            return clicked ? page() : nullptr;
        }
        m_road->showTab("toolButton_CustomKey");
        if (!realClick(m_window->findChild<QWidget *>(QStringLiteral("toolButton_MacroDialog"))))
            return nullptr;
        DMacroPage *editor = nullptr;
        tovrel::test::waitUntil(
            [&] { return (editor = qobject_cast<DMacroPage *>(LookRoad::shownWindow("DMacroPage"))); },
            kOpenMs);
        // The clicks that follow are real ones at screen positions, so the editor has to be
        // exposed before they are sent.
        if (!editor || !QTest::qWaitForWindowExposed(editor))
            return nullptr;
        if (act == Act::MacroImport)
            return realClick(editor->findChild<QWidget *>(QStringLiteral("pushButton_Import"))) ? editor
                                                                                                : nullptr;
        // The first row is there thanks to the macro stored by initTestCase(). The check for an
        // empty list below guards first(), which needs an element.
        const QList<DMacroListItem *> rows = editor->macroRows();
        const bool clicked =
            !rows.isEmpty() &&
            realClick(rows.first()->findChild<QWidget *>(QStringLiteral("pushButton_MacroOperate"))) &&
            clickInShownMenu("label_Export");
        return clicked ? editor : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY((m_window = LookRoad::awaitMainWindow(kStartMs)) != nullptr);
        m_road = std::make_unique<LookRoad>(m_window);
        m_road->showOnScreen(QSize(1366, 768));
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // main() sets this variable before the application is created.
        const QString folder = qEnvironmentVariable("TOVREL_VIRTUAL_KEYBOARD_DIR");
        QVERIFY2(m_keyboard.start(QStringLiteral("TK75HE"), QString(), folder),
                 qPrintable(m_keyboard.errorString()));
        // First the page has to show this very keyboard, then finish opening it; only after that
        // is its profile file copied below.
        QTRY_COMPARE_WITH_TIMEOUT(page()->currentHidPath(), m_keyboard.devicePath(), kStartMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page()->isOpeningKeyboard(), kStartMs);
        // What the imports read: the keyboard's profile and a macro, each in a file of its own.
        const QString files = tovrel::test::makeScratchDir(QStringLiteral("chosen"));
        m_profileFile = files + QStringLiteral("/Profile1.xml");
        const QByteArray profileFile = QFile::encodeName(m_profileFile);
        // The file is created first, and profile 1 of the keyboard is then exported into it.
        QVERIFY(CTovrelXML_CreateXMLFile(profileFile.constData()));
        QVERIFY(CTovrelXML_ProFileExport(profilePath().constData(), profileFile.constData(), "1", 0));
        m_macroFile = files + QStringLiteral("/Burst.xml");
        QString error;
        // One press and one release of the same key, so the macro is complete in itself.
        std::list<DMacroEvent> events{{"1", "0", "key", "4", "A", "down"}, {"1", "0", "key", "4", "A", "up"}};
        QVERIFY2(DMacroFile::write(m_macroFile, QStringLiteral("1"), QStringLiteral("Burst"), events, &error),
                 qPrintable(error));
        // A macro for the macro editor to export.
        QVERIFY(CTovrelXML_CreateMacroXmlParentNode(macroPath().constData(), "1", "Macro1"));
        // Starts empty and has to stay so through all rows, as each one checks that its act left
        // nothing in it.
        m_exportFolder = tovrel::test::makeScratchDir(QStringLiteral("exports"));
    }

    void aRefusedExportOrImportSaysWhatFailedAndWhy_data()
    {
        // Two numbers stand for one language: the row to click in the settings list and the value
        // the data manager reports. For French the row is 11, and the value is QtLinguist::French.
        QTest::addColumn<int>("languageRow");
        QTest::addColumn<int>("language");
        QTest::addColumn<Act>("act");
        QTest::addColumn<QString>("english");
        // Rows of the settings dialog's list: English, and the languages whose messages run longest.
        const struct
        {
            int row;
            QtLinguist::Language language;
            const char *name;
        } languages[] = {{1, QtLinguist::English, "English"},
                         {11, QtLinguist::French, "French"},
                         {4, QtLinguist::Russian, "Russian"},
                         {8, QtLinguist::German, "German"},
                         {6, QtLinguist::Spanish, "Spanish"}};
        const struct
        {
            Act act;
            const char *name;
            const char *english;
        } acts[] = {{Act::ProfileExport, "profile export", "Export profile failed: permission denied"},
                    {Act::ProfileImport, "profile import", "Import profile failed: permission denied"},
                    {Act::MacroExport, "macro export", "Export macro failed: permission denied"},
                    {Act::MacroImport, "macro import", "Import macro failed: permission denied"}};
        // Languages form the outer loop, so the four acts of one language run in succession and
        // the 20 rows need a switch only when the language changes.
        for (const auto &language : languages) {
            for (const auto &act : acts)
                QTest::addRow("%s, %s", act.name, language.name)
                    << language.row << int(language.language) << act.act << QString::fromLatin1(act.english);
        }
    }
    void aRefusedExportOrImportSaysWhatFailedAndWhy()
    {
        QFETCH(int, languageRow);
        QFETCH(int, language);
        QFETCH(Act, act);
        QFETCH(QString, english);
        // Skips the settings dialog when the language is already the right one.
        if (DDataManager::instance()->getLanguageIndex() != language) {
            QVERIFY(m_road->chooseLanguage(languageRow));
            QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getLanguageIndex(), language, kOpenMs);
        }
        // Taken after the switch, since the message comes in the language now in use.
        const QString told = DStoreSaveFailure::message(EACCES, act);
        // Checks both ways: in English the text must equal the literal, and in the other languages
        // it must differ, so a message left untranslated fails the row.
        QCOMPARE(told == english, language == QtLinguist::English);
        // Counted before the act, to show afterwards that a refused import added nothing.
        const int profiles = storedProfiles();
        const int macros = storedMacros();
        QWidget *answering = nullptr;
        CbNotice *toast = nullptr;
        {
            // An export is refused by the folder the user chose, an import by the program's own.
            tovrel::test::DeniedFolder denied(isExport(act) ? m_exportFolder : tovrel::test::testHome());
            // Without a real denial the act could succeed, and the row would prove nothing about
            // the message.
            QVERIFY(denied.made());
            // this-> is needed because the fetched variable act hides the method of the same name.
            answering = this->act(act, isExport(act)               ? m_exportFolder
                                       : act == Act::ProfileImport ? m_profileFile
                                                                   : m_macroFile);
            QVERIFY(answering);
            toast = answering->findChild<CbNotice *>();
            QVERIFY(toast);
            // Waits for the text as well as for visibility. contains() on the list wants an entry
            // equal to the whole message, so a shortened one does not pass. On a timeout the texts
            // shown are printed.
            QTRY_VERIFY2_WITH_TIMEOUT(toast->isVisible() && toast->shownTexts().contains(told),
                                      qPrintable(toast->shownTexts().join(QStringLiteral(" | "))), kOpenMs);
        }
        // Hidden entries count too, so a leftover temporary file with a leading dot would also
        // fail the row.
        QCOMPARE(QDir(m_exportFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QCOMPARE(storedProfiles(), profiles);
        QCOMPARE(storedMacros(), macros);
        // The whole message on the toast, and the toast inside its window.
        QWidget *window = toast->window();
        // Translates the toast's corner into the coordinates of its top-level window, whose own
        // rectangle starts at 0,0, so the two can be compared.
        const QRect inWindow(toast->mapTo(window, QPoint(0, 0)), toast->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                                   .arg(inWindow.x())
                                                                   .arg(inWindow.y())
                                                                   .arg(inWindow.width())
                                                                   .arg(inWindow.height())
                                                                   .arg(window->width())
                                                                   .arg(window->height())));
        // Turns the row's tag into a file name: "profile export, English" becomes
        // "file-act-profile-export-English".
        tovrel::test::saveScreen(
            QStringLiteral("file-act-") +
                QString::fromLatin1(QTest::currentDataTag())
                    .replace(QRegularExpression(QStringLiteral(",? ")), QStringLiteral("-")),
            window);
        // A toast still visible could answer the next row's wait, so it is hidden here.
        toast->hide();
        // The device page belongs to the main window and stays open. The macro editor is closed,
        // because the next row starts from the main window again.
        if (answering != page())
            m_road->closeDialog(answering);
    }

    void cleanupTestCase()
    {
        m_road.reset();
        // Covers the whole run: none of the traffic with the virtual keyboard may have broken its
        // protocol.
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }
};

int main(int argc, char *argv[])
{
    // Both environment steps come before the application object, so that it starts in the test's
    // own surroundings.
    tovrel::test::isolateEnvironment();
    qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR",
            QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("keyboards"))));
    // The application sees only the program name, while the test options go to runTests() with the
    // full argc. Qt keeps a reference to this variable, so it has to outlive the application.
    int appArgc = 1;
    DAppllication app(QStringLiteral("tst-fileactsunderwm"), appArgc, argv);
    // Declared after the application and so destroyed before it, along with the keyboard process
    // it holds.
    TestFileActsUnderWindowManager tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return tovrel::test::runTests(&tc, argc, argv);
}

#include "tst_fileactsunderwm.moc"
