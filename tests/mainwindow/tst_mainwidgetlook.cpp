#include "app/ddatamanager.h"
#include "app/qtlinguist.h"
#include "iconcontrast.h"
#include "mainwindowfixture.h"
#include "renderedcolours.h"
#include "testmain.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dmacrocmdpage.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/widgets/custombutton.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractScrollArea>
#include <QMetaEnum>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

using tovrel::test::MainWindowUnderTest;
using tovrel::test::VirtualKeyboardProcess;

namespace {
constexpr int kSettledMs = 30000;
const QSize kLaptopScreen(1366, 768);
constexpr int kKeyA = 4;
constexpr int kMacroFunction = 1;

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

} // namespace

// The window as it starts in the theme and language the user chose last time: every page is built in
// them, after the window applied them, and shows its pictures and choices as they need.
class TestMainWidgetLook : public QObject
{
    Q_OBJECT
private:
    tovrel::test::KeyboardFolder m_keyboards;
    VirtualKeyboardProcess m_keyboard;
    QtLinguist m_linguist;

    // A window started with the theme and language stored as the user's choice, on a screen of this size;
    // the program loads both at its start, before any window exists. The keyboard is open in it.
    std::unique_ptr<MainWindowUnderTest> start(int theme, int language, const QSize &screen)
    {
        QSettings user(DDataManager::instance()->getUserConfigFile(), QSettings::IniFormat);
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), theme);
        user.sync();
        DDataManager::instance()->loadTheme(theme);
        if (!m_linguist.setLanguage(language))
            return nullptr;
        DDataManager::instance()->setLanguageIndex(language);
        auto window = std::make_unique<MainWindowUnderTest>();
        // The window as it fills a screen of this size (it asks for more than a laptop's screen has).
        window->setMinimumSize(window->minimumSize().boundedTo(screen));
        window->setGeometry(QRect(QPoint(0, 0), screen));
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()) ||
            !tovrel::test::waitUntil(
                [&] {
                    return window->devicePage()->currentHidPath() == m_keyboard.devicePath() &&
                           !window->devicePage()->isOpeningKeyboard();
                },
                kSettledMs))
            return nullptr;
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

    void cleanupTestCase()
    {
        QVERIFY(m_linguist.setLanguage(QtLinguist::English));
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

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
        const std::unique_ptr<MainWindowUnderTest> window = start(theme, QtLinguist::English, kLaptopScreen);
        QVERIFY(window);
        const QString shots = qEnvironmentVariable("TOVREL_SHOTS_DIR");
        QStringList findings;

        // The title bar's logo whole, as wide and high as its picture, not shrunk to a speck.
        findings << tovrel::test::logoFindings(window.get());
        if (!shots.isEmpty())
            tovrel::test::rendered(window.get())
                .copy(0, 0, window->width(), 50)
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

    // The macro binding page on a laptop's screen, in every language: the choice the page exists for, the
    // macro, shows whole without scrolling, below the play modes and the repeat count in that order.
    void theMacroChoiceShowsWithoutScrollingOnALaptopScreen_data()
    {
        QTest::addColumn<int>("language");
        const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
        for (int i = 0; i < languages.keyCount(); ++i)
            QTest::newRow(languages.key(i)) << languages.value(i);
    }
    void theMacroChoiceShowsWithoutScrollingOnALaptopScreen()
    {
        QFETCH(int, language);
        const std::unique_ptr<MainWindowUnderTest> window = start(0, language, kLaptopScreen);
        QVERIFY(window);
        auto *tab = window->findChild<QWidget *>(QStringLiteral("toolButton_CustomKey"));
        QVERIFY(tab && tab->isVisible());
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        keyboardButCustom *key = DDataManager::instance()->getDecKeyButtonMap().value(kKeyA);
        QVERIFY(key && key->isVisible());
        QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
        auto *keysPage = window->findChild<DCustomKeysPage *>();
        QVERIFY(keysPage && keysPage->functionButton(kMacroFunction));
        QWidget *function = keysPage->functionButton(kMacroFunction);
        QTest::mouseClick(function, Qt::LeftButton, Qt::NoModifier, function->rect().center());
        auto *page = window->findChild<DMacroCmdPage *>();
        QVERIFY(page && page->isVisible());
        auto *scroll = page->findChild<QAbstractScrollArea *>(QStringLiteral("scrollArea"));
        QVERIFY(scroll);
        QCOMPARE(scroll->verticalScrollBar()->value(), scroll->verticalScrollBar()->minimum());
        if (!qEnvironmentVariableIsEmpty("TOVREL_SHOTS_DIR"))
            tovrel::test::rendered(window.get())
                .save(QStringLiteral("%1/macro-binding-%2.png")
                          .arg(qEnvironmentVariable("TOVREL_SHOTS_DIR"),
                               QString::fromLatin1(QTest::currentDataTag())));

        // The page's controls in reading order (a title may stand beside its field), each whole inside what
        // the box shows of it.
        const char *const order[] = {"label",
                                     "radioButton_playOne",
                                     "radioButton_playMany",
                                     "radioButton_playKeyPressRelStop",
                                     "radioButton_playWhellKeyPress",
                                     "label_3",
                                     "lineEdit_playMany",
                                     "label_2",
                                     "comboBox_Macro"};
        QWidget *viewport = scroll->viewport();
        // What the box shows, cut by every widget around it up to the window.
        QRect shown(viewport->mapTo(window.get(), QPoint(0, 0)), viewport->size());
        for (QWidget *w = viewport->parentWidget(); w && w != window.get(); w = w->parentWidget())
            shown &= QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size());
        const bool rightToLeft = page->layoutDirection() == Qt::RightToLeft;
        QRect before;
        for (const char *name : order) {
            auto *control = page->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(control && control->isVisible(), name);
            const QRect at(control->mapTo(window.get(), QPoint(0, 0)), control->size());
            QVERIFY2(shown.contains(at), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside %6,%7 %8x%9")
                                                        .arg(QLatin1String(name))
                                                        .arg(at.x())
                                                        .arg(at.y())
                                                        .arg(at.width())
                                                        .arg(at.height())
                                                        .arg(shown.x())
                                                        .arg(shown.y())
                                                        .arg(shown.width())
                                                        .arg(shown.height())));
            const bool below = before.isNull() || at.top() >= before.bottom();
            const bool besideAfter = at.top() < before.bottom() && at.bottom() > before.top() &&
                                     (rightToLeft ? at.right() < before.left() : at.left() > before.right());
            QVERIFY2(below || besideAfter, name);
            before = at;
        }
    }
};

TOVREL_TEST_MAIN(TestMainWidgetLook)
#include "tst_mainwidgetlook.moc"
