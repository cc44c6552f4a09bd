#include "app/dappllication.h"
#include "app/ddatamanager.h"
#include "app/qtlinguist.h"
#include "iconcontrast.h"
#include "lookcatalogue.h"
#include "lookicons.h"
#include "lookinspector.h"
#include "lookmarks.h"
#include "lookmouseuse.h"
#include "lookpopups.h"
#include "lookroad.h"
#include "renderedcolours.h"
#include "caseshare.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadview.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/cbnotice.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using looktest::Finding;
using looktest::LookRoad;
using tovrel::test::VirtualKeyboardProcess;

namespace {
constexpr int kStartMs = 30000;
constexpr int kLanguageCount = 17;
constexpr int kEnglishRow = 1; // the settings dialog lists English second
const QString kDarkTheme = QStringLiteral("Dark");
// Themes the settings list leaves out that a stored choice still brings: the user sees them too.
const QStringList kStoredOnlyThemes = {QStringLiteral("Blue"), QStringLiteral("Pink")};
const QString kOtherTheme = QStringLiteral("Other");

const QSize kScreens[] = {{1366, 768}, {1920, 1080}};
constexpr int kGamePadFunction = 45;
using tovrel::test::kDisabledDimming;
using tovrel::test::kDisabledIconContrast;
using tovrel::test::kIconContrast;
const char *const kTitleIcons[] = {"pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close"};
const char *const kMacroHeaderIcons[] = {"pushButton_Close",         "pushButton_Import", "pushButton_Add",
                                         "pushButton_ClearMacroLst", "pushButton_MoveUp", "pushButton_MoveDown"};

QString languageName(int index)
{
    return QString::fromLatin1(QMetaEnum::fromType<QtLinguist::Language>().valueToKey(index));
}

DMainWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<DMainWidget *>(widget))
            return window->isVisible() ? window : nullptr;
    }
    return nullptr;
}
} // namespace

// The program as its user sees it: every page, editor and dialog reached through the program's own
// clicks, in every theme, every language and at a laptop's and a desktop's screen size, looked at for
// texts that do not fit, widgets that leave their window and texts too faint to read.
class TestLookCheck : public QObject
{
    Q_OBJECT
private:
    VirtualKeyboardProcess m_magnetic;
    VirtualKeyboardProcess m_lighted;
    VirtualKeyboardProcess m_gamePad;
    std::unique_ptr<LookRoad> m_road;
    QStringList m_themes;
    tovrel::test::CaseShare m_share;

    // Everything a user meets on one view: the view's window (or, for a view that only opens pop-ups, the
    // pop-ups), each pop-up it opens and the balloons its controls explain themselves in.
    QStringList lookAtEveryView(const QString &row, int checks, const looktest::LookCatalogue *catalogue)
    {
        const QString shots = qEnvironmentVariable("TOVREL_SCREENSHOT_DIR");
        QStringList failures;
        QString viewName;
        const auto lookAt = [&](QWidget *window, const QString &name) {
            const QRect screen(QPoint(0, 0), m_road->screen());
            if (window->isWindow() && !screen.contains(QRect(QPoint(0, 0), window->size())))
                failures << name + QStringLiteral(": window larger than the screen");
            else if (window->isWindow() && !screen.contains(paintedArea(window)))
                failures << name + QStringLiteral(": off screen: ") + rectText(paintedArea(window));
            QList<Finding> findings = looktest::inspectWindow(window, checks);
            if (catalogue)
                findings << catalogue->untranslatedTexts(window);
            for (const Finding &finding : qAsConst(findings))
                failures << name + QStringLiteral(": ") + finding.describe();
            if (!shots.isEmpty())
                window->grab().save(QDir(shots).filePath(row + QLatin1Char('-') + name.section(QLatin1Char(' '), 0, 0)
                                                             .replace(QLatin1Char('/'), QLatin1Char('-')) +
                                                         QStringLiteral(".png")));
        };
        const auto lookAtToast = [&](CbNotice *toast, const QString &name) {
            QWidget *window = toast->window();
            const QRect inWindow(toast->mapTo(window, QPoint(0, 0)), toast->size());
            if (!window->rect().contains(inWindow))
                failures << name + QStringLiteral(": outside window: ") + rectText(inWindow);
            for (const Finding &finding : catalogue ? catalogue->untranslatedText(toast->text(), name) : QList<Finding>())
                failures << name + QStringLiteral(": ") + finding.describe();
        };
        looktest::LookPopups popups([&](QWidget *popup) {
            const QString name = viewName + QLatin1Char('/') + QString::fromLatin1(popup->metaObject()->className());
            if (auto *toast = qobject_cast<CbNotice *>(popup))
                lookAtToast(toast, name);
            else
                lookAt(popup, name);
        });
        // Every view is reached by clicks: what a click opens wears no focus ring.
        looktest::LookMouseUse mouse;
        for (const LookRoad::View &view : LookRoad::views()) {
            if (view.offered && !view.offered(*m_road))
                continue;
            viewName = view.name;
            const int popupsBefore = popups.seen();
            const int pressesBefore = mouse.presses();
            QWidget *shown = view.open(*m_road);
            if (!shown) {
                failures << view.name + QStringLiteral(": cannot be opened");
                continue;
            }
            if (!view.popupsOnly) {
                if (mouse.presses() > pressesBefore) {
                    for (const QString &finding : looktest::LookMarks::mouseOnlyFindings())
                        failures << view.name + QStringLiteral(": ") + finding;
                }
                lookAt(shown, view.name);
                LookRoad::hoverExplanations(shown);
                if (checks & looktest::Contrast)
                    failures << marksFindings(shown, view.name,
                                              shots.isEmpty()
                                                  ? QString()
                                                  : QDir(shots).filePath(row + QLatin1Char('-') + view.name));
                // A key's function clicked again, as a user does: the way to the next sub-page takes its focus
                // away. (Elsewhere a choice clicked again is sent to the keyboard, which may start anew.)
                if (view.name.startsWith(QLatin1String("keys-")))
                    looktest::LookMarks::clickChosenChoice(shown);
            } else if (!tovrel::test::waitUntil([&] { return popups.seen() > popupsBefore; }, kStartMs)) {
                failures << view.name + QStringLiteral(": opens no pop-up");
            }
            if (view.leave)
                view.leave(*m_road, shown);
        }
        return failures;
    }

    // What tells a state without words, looked at in each theme: the focus after each Tab in a dialog, the
    // chosen layer of the key-assignment page. Marks do not depend on the screen's size: one size is enough.
    QStringList marksFindings(QWidget *shown, const QString &name, const QString &shotPath)
    {
        QStringList findings;
        if (m_road->screen() != kScreens[0])
            return findings;
        // The layer buttons stand on every view of the key-assignment page; one look at them is enough.
        if (name == QLatin1String("keys-default"))
            findings << looktest::LookMarks::chosenMarkFindings(
                shown, shown->findChildren<QWidget *>(QRegularExpression(QStringLiteral("Layer$"))));
        if (shown != m_road->window())
            findings << looktest::LookMarks::focusFindings(shown, shotPath);
        for (QString &finding : findings)
            finding.prepend(name + QStringLiteral(": "));
        return findings;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tovrel::test::waitUntil([] { return mainWindow() != nullptr; }, kStartMs));
        const QString folder = qEnvironmentVariable("TOVREL_VIRTUAL_KEYBOARD_DIR");
        DMainWidget *window = mainWindow();
        // A magnetic keyboard with every page, opened first so that it is the one shown, and a lighted one
        // the firmware check offers an upgrade for.
        QVERIFY2(m_magnetic.start(QStringLiteral("TK75HE"), QString(), folder), qPrintable(m_magnetic.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(window->devicePage()->currentHidPath(), m_magnetic.devicePath(), kStartMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->devicePage()->isOpeningKeyboard(), kStartMs);
        QVERIFY2(m_lighted.start(QStringLiteral("TK104"), QString(), folder), qPrintable(m_lighted.errorString()));
        QVERIFY(tovrel::test::waitUntil([&] { return window->devicePage()->getKeyboardLinkMap().size() == 2; },
                                        kStartMs));
        // A game-pad keyboard in its Xbox 360 mode, which offers the GamePad function.
        VirtualKeyboardProcess::Options gamePad;
        gamePad.model = QStringLiteral("TK61GP");
        gamePad.folder = folder;
        gamePad.stateFile = tovrel::test::makeScratchDir(QStringLiteral("gamepad")) + QStringLiteral("/state.json");
        QFile state(gamePad.stateFile);
        QVERIFY(state.open(QIODevice::WriteOnly) && state.write("{\"gamePadMode\": 1}") > 0);
        state.close();
        QVERIFY2(m_gamePad.start(gamePad), qPrintable(m_gamePad.errorString()));
        QVERIFY(tovrel::test::waitUntil([&] { return window->devicePage()->getKeyboardLinkMap().size() == 3; },
                                        kStartMs));
        QCOMPARE(window->devicePage()->currentHidPath(), m_magnetic.devicePath());
        m_road = std::make_unique<LookRoad>(window);
        m_themes = m_road->listedThemes();
        QVERIFY(m_themes.contains(kDarkTheme));
        for (const QString &theme : kStoredOnlyThemes) {
            if (!m_themes.contains(theme))
                m_themes << theme;
        }
    }

    void cleanupTestCase()
    {
        m_road.reset();
        QCOMPARE(m_magnetic.protocolErrors(), 0);
        QCOMPARE(m_lighted.protocolErrors(), 0);
        QCOMPARE(m_gamePad.protocolErrors(), 0);
    }

    void everyViewIsWholeAndReadable_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("checks");
        for (const QSize &screen : kScreens) {
            const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
            // Colours differ by theme; texts and their room by language.
            for (const QString &theme : m_themes) {
                if (m_share.takeNext())
                    QTest::addRow("theme-%s-%s", qPrintable(theme.toLower()), qPrintable(size))
                        << theme << kEnglishRow << screen << int(looktest::TextFit | looktest::Placement | looktest::Contrast);
            }
            for (int language = 0; language < kLanguageCount; ++language) {
                if (language != kEnglishRow && m_share.takeNext())
                    QTest::addRow("language%d-%s", language, qPrintable(size))
                        << kDarkTheme << language << screen << int(looktest::TextFit | looktest::Placement);
            }
        }
    }
    void everyViewIsWholeAndReadable()
    {
        QFETCH(QString, theme);
        QFETCH(int, language);
        QFETCH(QSize, screen);
        QFETCH(int, checks);
        QVERIFY(m_road->chooseLanguage(language));
        QVERIFY(m_road->chooseTheme(theme));
        m_road->showOnScreen(screen);
        const QString row = QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('-') +
                            languageName(DDataManager::instance()->getLanguageIndex());
        // English is the catalogues' source: every other language is read for texts its catalogue translates.
        looktest::LookCatalogue catalogue;
        const int languageIndex = DDataManager::instance()->getLanguageIndex();
        const bool translated = languageIndex != QtLinguist::English;
        catalogue.keepAsTheyStand(DDataManager::instance()->getDecKeyNameMap().values());
        if (translated)
            QVERIFY2(catalogue.load(qEnvironmentVariable("TOVREL_SOURCE_DIR") + QStringLiteral("/resources/translations/") +
                                    languageName(languageIndex) + QStringLiteral(".ts")),
                     qPrintable(catalogue.errorString()));
        if (translated)
            QCoreApplication::installTranslator(&catalogue);
        QStringList found = lookAtEveryView(row, checks, translated ? &catalogue : nullptr);
        QCoreApplication::removeTranslator(&catalogue);
        for (const QString &lookup : catalogue.wrongContexts())
            found << QStringLiteral("lookup: ") + lookup;
        for (const QString &failure : qAsConst(found))
            qWarning().noquote() << row << failure;
        QVERIFY2(found.isEmpty(), qPrintable(summary(found, row)));
    }

    // The icons of the window's title bar and of the macro editor, as the program draws them in each theme,
    // stand out from what lies behind them; disabled ones (the editor's clock, the lists' buttons while a
    // recording runs) stay visible, dimmer than when enabled.
    void iconsStandOut_data()
    {
        QTest::addColumn<QString>("theme");
        // Every part of the check lists every row (a test without rows cannot run), and takes only its own.
        QTest::addColumn<bool>("taken");
        for (const QString &theme : qAsConst(m_themes))
            QTest::addRow("icons-%s", qPrintable(theme.toLower())) << theme << m_share.takeNext();
    }
    void iconsStandOut()
    {
        QFETCH(QString, theme);
        QFETCH(bool, taken);
        if (!taken)
            QSKIP("another part of the check looks at this theme's icons");
        QVERIFY(showInEnglish(theme));
        QStringList failures;
        for (const char *name : kTitleIcons)
            failures << enabledIconFindings(m_road->window(), name);

        const LookRoad::View editorView = view(QStringLiteral("macro-editor"));
        QWidget *editor = editorView.open(*m_road);
        QVERIFY(editor);
        if (!editor->findChild<QWidget *>(QStringLiteral("pushButton_MacroOperate")))
            QVERIFY(LookRoad::clickChild(editor, "pushButton_Add"));
        for (const char *name : kMacroHeaderIcons)
            failures << enabledIconFindings(editor, name);
        failures << enabledIconFindings(editor, "frame_RecordIco");
        failures << clockFindings(editor);

        // Recording: the record icon in its recording look, the lists' buttons disabled.
        auto *record = editor->findChild<QFrame *>(QStringLiteral("frame_Record"));
        QVERIFY(record);
        QTest::mouseRelease(record, Qt::LeftButton, {}, record->rect().center());
        auto *moveUp = editor->findChild<QWidget *>(QStringLiteral("pushButton_MoveUp"));
        QVERIFY(moveUp);
        QTRY_VERIFY_WITH_TIMEOUT(!moveUp->isEnabled(), kStartMs);
        failures << enabledIconFindings(editor, "frame_RecordIco");
        const QString shots = qEnvironmentVariable("TOVREL_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            editor->grab().save(QDir(shots).filePath(QStringLiteral("icons-%1-recording.png").arg(theme.toLower())));
        for (const char *name : kMacroHeaderIcons) {
            auto *icon = editor->findChild<QWidget *>(QLatin1String(name));
            if (icon && !icon->isEnabled() && iconContrast(icon) < kDisabledIconContrast)
                failures << QStringLiteral("%1 disabled: %2:1").arg(QLatin1String(name)).arg(iconContrast(icon), 0, 'f', 2);
        }
        QTest::mouseRelease(record, Qt::LeftButton, {}, record->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(moveUp->isEnabled(), kStartMs);
        editorView.leave(*m_road, editor);

        for (const QString &failure : qAsConst(failures))
            qWarning().noquote() << theme << failure;
        QVERIFY2(failures.isEmpty(), qPrintable(summary(failures, theme)));
    }

    // Every icon button a user meets, in each theme: on every view and sub-view of the road (the lighting
    // page's Snake and side-light views, renames in progress, the advanced keys' rows, every editor and
    // dialog) and in the pop-ups they open, measured on the pixels the program shows; and the title bar's
    // logo whole. Icons do not depend on the language or the screen's size: one of each is enough.
    void everyIconStandsOut_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("taken");
        // The fifth theme, which only a stored choice or a file of the user's own brings, draws icons too.
        QStringList themes = m_themes;
        if (!themes.contains(kOtherTheme))
            themes << kOtherTheme;
        for (const QString &theme : qAsConst(themes))
            QTest::addRow("every-icon-%s", qPrintable(theme.toLower())) << theme << m_share.takeNext();
    }
    void everyIconStandsOut()
    {
        QFETCH(QString, theme);
        QFETCH(bool, taken);
        if (!taken)
            QSKIP("another part of the check looks at this theme's icons");
        QVERIFY(showInEnglish(theme));
        QStringList failures = looktest::LookIcons::logoFindings(m_road->window());
        failures << looktest::LookIcons::everyViewFindings(*m_road);
        for (const QString &failure : qAsConst(failures))
            qWarning().noquote() << theme << failure;
        QVERIFY2(failures.isEmpty(), qPrintable(summary(failures, theme)));
    }

    // The game pad's controls in every theme and at both sizes, on the game-pad keyboard's page: each
    // control a frame on the page's own surface, never a light button face; the page's texts readable.
    // It comes last: the other keyboard in use would change what the views above show.
    void gamePadControlsWearTheTheme()
    {
        if (!m_share.takeNext())
            QSKIP("another part of the check looks at the game pad page");
        QVERIFY(m_road->chooseLanguage(kEnglishRow));
        QVERIFY(m_road->useKeyboard(m_gamePad.devicePath()));
        QVERIFY(m_road->offersKeyFunction(kGamePadFunction));
        const QString shots = qEnvironmentVariable("TOVREL_SCREENSHOT_DIR");
        QStringList failures;
        for (const QString &theme : qAsConst(m_themes)) {
            QVERIFY(m_road->chooseTheme(theme));
            for (const QSize &screen : kScreens) {
                m_road->showOnScreen(screen);
                QWidget *window = m_road->showKeyFunction(kGamePadFunction);
                QVERIFY(window);
                const QString row =
                    QStringLiteral("gamepad-%1-%2x%3").arg(theme.toLower()).arg(screen.width()).arg(screen.height());
                failures << faceFindings(row, window);
                for (const Finding &finding : looktest::inspectWindow(window, looktest::TextFit | looktest::Contrast)) {
                    if (finding.widget.contains(QLatin1String("DGamePadView")))
                        failures << row + QStringLiteral(": ") + finding.describe();
                }
                if (!shots.isEmpty())
                    window->grab().save(QDir(shots).filePath(row + QStringLiteral(".png")));
            }
        }
        QVERIFY(m_road->useKeyboard(m_magnetic.devicePath()));
        for (const QString &failure : qAsConst(failures))
            qWarning().noquote() << failure;
        QVERIFY2(failures.isEmpty(), qPrintable(summary(failures, QStringLiteral("the game pad page"))));
    }

private:
    // The window in English and `theme`, on the laptop screen: where the icons are measured.
    bool showInEnglish(const QString &theme)
    {
        if (!m_road->chooseLanguage(kEnglishRow) || !m_road->chooseTheme(theme))
            return false;
        m_road->showOnScreen(kScreens[0]);
        return true;
    }

    static QString rectText(const QRect &r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // A balloon is cut to its painted shape where no compositing manager draws its shadow band.
    static QRect paintedArea(QWidget *window)
    {
        const QRect shape = window->mask().isEmpty() ? window->rect() : window->mask().boundingRect();
        return shape.translated(window->geometry().topLeft());
    }

    // The first findings in the failure message itself: a busy log may drop the warnings.
    static QString summary(const QStringList &failures, const QString &where)
    {
        return QStringLiteral("%1 findings in %2, the first: %3")
            .arg(failures.size())
            .arg(where, failures.mid(0, 5).join(QStringLiteral("; ")));
    }

    static LookRoad::View view(const QString &name)
    {
        for (const LookRoad::View &v : LookRoad::views()) {
            if (v.name == name)
                return v;
        }
        return {};
    }

    // An icon as the window shows it (see tovrel::test::iconLook), and how many of its pixels are neither
    // the colour around it nor its ink nor a blend of the two.
    struct IconLook
    {
        double contrast = 1.0;
        int strayPixels = 0;
    };
    static IconLook iconLook(QWidget *icon)
    {
        QWidget *window = icon->window();
        const QImage shot = tovrel::test::rendered(window);
        const tovrel::test::IconLook measured = tovrel::test::iconLook(shot, window, icon);
        const QRect area(icon->mapTo(window, QPoint(0, 0)), icon->size());
        IconLook look;
        look.contrast = measured.contrast;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                look.strayPixels += !tovrel::test::onBlend(QColor::fromRgb(shot.pixel(x, y)), measured.behind,
                                                           measured.ink, 6);
        }
        return look;
    }
    static double iconContrast(QWidget *icon) { return iconLook(icon).contrast; }

    // An enabled icon reads, drawn in one colour on what lies behind it.
    static QStringList enabledIconFindings(QWidget *window, const char *name)
    {
        auto *icon = window->findChild<QWidget *>(QLatin1String(name));
        if (!icon || !icon->isVisible())
            return {QStringLiteral("%1 is not shown").arg(QLatin1String(name))};
        const IconLook look = iconLook(icon);
        if (look.contrast >= kIconContrast && look.strayPixels == 0)
            return {};
        return {QStringLiteral("%1: %2:1, %3 stray pixels")
                    .arg(QLatin1String(name))
                    .arg(look.contrast, 0, 'f', 2)
                    .arg(look.strayPixels)};
    }

    // The clock beside the total time is a disabled button: visible, and dimmer than it would be enabled.
    static QStringList clockFindings(QWidget *editor)
    {
        auto *clock = editor->findChild<QWidget *>(QStringLiteral("pushButton_2"));
        if (!clock || clock->isEnabled())
            return {QStringLiteral("the clock is not a disabled button")};
        const double disabled = iconContrast(clock);
        clock->setEnabled(true);
        const double enabled = iconContrast(clock);
        clock->setEnabled(false);
        if (enabled >= kIconContrast && disabled >= kDisabledIconContrast && enabled >= disabled * kDisabledDimming)
            return {};
        return {QStringLiteral("clock: %1:1 enabled, %2:1 disabled").arg(enabled, 0, 'f', 2).arg(disabled, 0, 'f', 2)};
    }

    // Between a control's 2-pixel frame and its icon, in a corner the icon leaves free, the page shows through.
    static QStringList faceFindings(const QString &row, QWidget *window)
    {
        auto *pad = window ? window->findChild<DGamePadView *>() : nullptr;
        if (!pad || !pad->isVisible())
            return {row + QStringLiteral(": the game pad page is not shown")};
        const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QStringList findings;
        for (QAbstractButton *button : pad->group(pad->shownPad())->buttons()) {
            if (button->isChecked())
                continue;
            const QPoint corner = button->mapTo(window, QPoint(0, 0));
            const QRgb face = shot.pixel(corner + QPoint(3, 3)) & 0xffffffu;
            const QRgb surface = shot.pixel(corner - QPoint(2, 2)) & 0xffffffu;
            if (face != surface)
                findings << QStringLiteral("%1: %2 has a face of its own (%3 on %4)")
                                .arg(row, button->objectName(), QString::number(face, 16), QString::number(surface, 16));
        }
        return findings;
    }
};

int main(int argc, char *argv[])
{
    tovrel::test::isolateEnvironment();
    qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("keyboards"))));
    int appArgc = 1;
    DAppllication app(QStringLiteral("tst-lookcheck"), appArgc, argv);
    TestLookCheck tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return tovrel::test::runTests(&tc, argc, argv);
}

#include "tst_lookcheck.moc"
