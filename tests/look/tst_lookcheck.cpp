#include "app/dappllication.h"
#include "app/ddatamanager.h"
#include "app/qtlinguist.h"
#include "lookinspector.h"
#include "lookroad.h"
#include "testenvironment.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QApplication>
#include <QDir>
#include <QMetaEnum>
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

const QSize kScreens[] = {{1366, 768}, {1920, 1080}};

// Faults of the program that this check finds today and that are mended elsewhere; each entry is a view
// (null: every view), the start of the widget's path inside its window and the kind of finding.
// Remove an entry as soon as its fault is mended.
const struct
{
    const char *view;
    const char *widget;
    const char *kind;
} kKnownFaults[] = {
    // The trigger page's two lists lie on a black panel (a four-number colour in rgb()), which the dark
    // texts of the light themes cannot be read on. Mended with the trigger page's panel; remove then.
    {"trigger-travel", "/scrollArea/qt_scrollarea_viewport/scrollAreaWidgetContents/", "contrast"},
    {"trigger-axial", "/scrollArea_2/qt_scrollarea_viewport/scrollAreaWidgetContents_2/", "contrast"},
};

bool isKnownFault(const QString &view, const Finding &finding)
{
    for (const auto &known : kKnownFaults) {
        if (!known.kind)
            continue;
        if ((!known.view || view == QLatin1String(known.view)) &&
            finding.widget.contains(QLatin1String(known.widget)) && finding.kind == QLatin1String(known.kind))
            return true;
    }
    return false;
}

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
    std::unique_ptr<LookRoad> m_road;
    QStringList m_themes;

    QStringList lookAtEveryView(const QString &row, int checks)
    {
        const QString shots = qEnvironmentVariable("TOVREL_SCREENSHOT_DIR");
        QStringList failures;
        for (const LookRoad::View &view : LookRoad::views()) {
            if (view.offered && !view.offered(*m_road))
                continue;
            QWidget *shown = view.open(*m_road);
            if (!shown) {
                failures << view.name + QStringLiteral(": cannot be opened");
                continue;
            }
            if (shown->isWindow() && !QRect(QPoint(0, 0), m_road->screen()).contains(QRect(QPoint(0, 0), shown->size())))
                failures << view.name + QStringLiteral(": window larger than the screen");
            for (const Finding &finding : looktest::inspectWindow(shown, checks)) {
                if (!isKnownFault(view.name, finding))
                    failures << view.name + QStringLiteral(": ") + finding.describe();
            }
            if (!shots.isEmpty())
                shown->grab().save(QDir(shots).filePath(row + QLatin1Char('-') + view.name + QStringLiteral(".png")));
            if (view.leave)
                view.leave(*m_road, shown);
        }
        return failures;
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
        QVERIFY2(m_lighted.start(QStringLiteral("TK104"), QString(), folder), qPrintable(m_lighted.errorString()));
        QVERIFY(tovrel::test::waitUntil([&] { return window->devicePage()->getKeyboardLinkMap().size() == 2; },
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
            for (const QString &theme : m_themes)
                QTest::addRow("theme-%s-%s", qPrintable(theme.toLower()), qPrintable(size))
                    << theme << kEnglishRow << screen << int(looktest::TextFit | looktest::Placement | looktest::Contrast);
            for (int language = 0; language < kLanguageCount; ++language) {
                if (language != kEnglishRow)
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
        const QStringList failures = lookAtEveryView(row, checks);
        for (const QString &failure : failures)
            qWarning().noquote() << row << failure;
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 findings in %2 (the log lists them)")
                                                    .arg(failures.size())
                                                    .arg(row)));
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
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_lookcheck.moc"
