#include "app/ddatamanager.h"
#include "iconcontrast.h"
#include "mainwindowfixture.h"
#include "renderedcolours.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QPushButton>
#include <QSettings>
#include <QTest>

using tovrel::test::MainWindowUnderTest;
using tovrel::test::VirtualKeyboardProcess;

namespace {
constexpr int kSettledMs = 30000;

// The logo's picture is 200 x 30: a 26-pixel badge and the name beside it, about 135 x 28 of ink.
constexpr int kLogoInkWidth = 120;
constexpr int kLogoInkHeight = 24;
// A pixel belongs to the logo where it stands out from the title bar at all.
constexpr double kLogoInkContrast = 1.2;

// What a user sees of a page, with the name a finding gives it.
struct View
{
    const char *name;
    const char *tab;
    const char *click; // a button of the page clicked once the page shows; none for the page as it opens
    const char *doubleClick; // then a widget of this class double-clicked (the first one shown); or none
};

const View kViews[] = {
    {"lighting", "toolButton_LightConfig", nullptr, nullptr},
    {"lighting-snake", "toolButton_LightConfig", "toolButton_Snack", nullptr},
    {"lighting-side", "toolButton_LightConfig", "toolButton_LightSelectTypeChanged", nullptr},
    {"lighting-custom-rename", "toolButton_LightConfig", "toolButton_CustomLed", "DCustomLightListItem"},
    {"keys", "toolButton_CustomKey", nullptr, nullptr},
    {"trigger", "toolButton_TriggerSetting", nullptr, nullptr},
    {"performance", "toolButton_Performance", nullptr, nullptr},
};

// The first widget of the class the window shows.
QWidget *firstShown(QWidget *window, const char *className)
{
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->inherits(className) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The rectangle the pixels that stand out from `behind` take inside `area`.
QRect inkExtent(const QImage &shot, const QRect &area, const QColor &behind)
{
    QRect extent;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (tovrel::test::contrast(QColor::fromRgb(shot.pixel(x, y)), behind) >= kLogoInkContrast)
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}
} // namespace

// The window as it starts in each theme, the one the user chose last time: every page is built in that
// theme, after the window applied it, and shows its pictures as the theme needs them.
class TestMainWidgetThemes : public QObject
{
    Q_OBJECT
private:
    tovrel::test::KeyboardFolder m_keyboards;
    VirtualKeyboardProcess m_keyboard;

    // A window started in the theme stored as the user's choice; the data hub loads the stored theme at the
    // program's start, before any window exists.
    std::unique_ptr<MainWindowUnderTest> startInTheme(int theme)
    {
        QSettings user(DDataManager::instance()->getUserConfigFile(), QSettings::IniFormat);
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), theme);
        user.sync();
        DDataManager::instance()->loadTheme(theme);
        auto window = std::make_unique<MainWindowUnderTest>();
        window->resize(1366, 768);
        window->show();
        return window;
    }

    // Moves the pointer where it rests on nothing that answers it: a button under it would wear its hover
    // ring.
    static void restPointer(QWidget *window)
    {
        QTest::mouseMove(window, QPoint(window->width() / 3, 10));
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        m_keyboards.create();
        QVERIFY(m_keyboards.start(m_keyboard, QStringLiteral("TK75HE")));
    }

    void cleanupTestCase() { QCOMPARE(m_keyboard.protocolErrors(), 0); }

    void theLogoAndEveryIconShowInTheThemeTheWindowStartsIn_data()
    {
        QTest::addColumn<int>("theme");
        const char *const names[] = {"dark", "light", "blue", "pink", "other"};
        for (int i = 0; i < 5; ++i)
            QTest::newRow(names[i]) << i;
    }
    void theLogoAndEveryIconShowInTheThemeTheWindowStartsIn()
    {
        QFETCH(int, theme);
        const std::unique_ptr<MainWindowUnderTest> window = startInTheme(theme);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(window->devicePage()->currentHidPath(), m_keyboard.devicePath(),
                                  kSettledMs);
        const QString shots = qEnvironmentVariable("TOVREL_SHOTS_DIR");
        QStringList findings;

        // The title bar's logo whole, as wide and high as its picture, not shrunk to a speck.
        auto *logo = window->findChild<QPushButton *>(QStringLiteral("pushButton"));
        QVERIFY(logo && logo->isVisible());
        const QImage title = tovrel::test::rendered(window.get());
        const QRect logoArea(logo->mapTo(window.get(), QPoint(0, 0)), logo->size());
        const QColor bar = tovrel::test::dominantColour(title, logoArea.adjusted(-4, -4, 4, 4));
        const QRect ink = inkExtent(title, logoArea, bar);
        if (ink.width() < kLogoInkWidth || ink.height() < kLogoInkHeight)
            findings << QStringLiteral("logo drawn %1 x %2 of its %3 x %4")
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(logo->width())
                            .arg(logo->height());
        if (!shots.isEmpty())
            title.copy(0, 0, window->width(), 50)
                .save(QStringLiteral("%1/title-%2.png")
                          .arg(shots, QString::fromLatin1(QTest::currentDataTag())));

        // Every page by the mouse, as a user reaches it.
        for (const View &view : kViews) {
            auto *tab = window->findChild<QWidget *>(QLatin1String(view.tab));
            QVERIFY2(tab && tab->isVisible(), view.tab);
            QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
            if (view.click) {
                auto *button = window->findChild<QWidget *>(QLatin1String(view.click));
                QVERIFY2(button && button->isVisible(), view.click);
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            }
            if (view.doubleClick) {
                QWidget *target = nullptr;
                QVERIFY2(
                    tovrel::test::waitUntil(
                        [&] { return (target = firstShown(window.get(), view.doubleClick)); }, kSettledMs),
                    view.doubleClick);
                QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(target->width() / 2, 5));
            }
            restPointer(window.get());
            for (const QString &finding : tovrel::test::iconFindings(window.get()))
                findings << QLatin1String(view.name) + QStringLiteral(": ") + finding;
            if (!shots.isEmpty())
                tovrel::test::rendered(window.get())
                    .save(QStringLiteral("%1/%2-%3.png")
                              .arg(shots, QLatin1String(view.name),
                                   QString::fromLatin1(QTest::currentDataTag())));
            // The side lights' view is left as it was found, for the views after it.
            if (view.click && QLatin1String(view.click) == QLatin1String("toolButton_LightSelectTypeChanged"))
                QTest::mouseClick(window->findChild<QWidget *>(QLatin1String(view.click)), Qt::LeftButton);
        }
        // Each on a line of its own as well: the failure message holds the first few only.
        for (const QString &finding : qAsConst(findings))
            qWarning().noquote() << finding;
        QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 findings, the first: %2")
                                                    .arg(findings.size())
                                                    .arg(findings.mid(0, 3).join(QStringLiteral("; ")))));
    }
};

TOVREL_TEST_MAIN(TestMainWidgetThemes)
#include "tst_mainwidgetthemes.moc"
