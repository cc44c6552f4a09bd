#include "../input/xtestinjector.h"
#include "../look/lookroad.h"
#include "app/dappllication.h"
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "hoverroad.h"
#include "popupsshown.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/arrowwidget.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <memory>

using hovertest::Explanation;
using hovertest::HoverRoad;
using looktest::LookRoad;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failures only.
constexpr int kStartMs = 30000;
constexpr int kHiddenMs = 5000;
// As the settings dialog lists them.
constexpr int kEnglishRow = 1;
constexpr int kGermanRow = 8;

QColor themeColour(QString themeColorInfo::*colour)
{
    return DThemeColor::color(DDataManager::instance()->getThemeColorInfo().*colour);
}
} // namespace

// The buttons that explain themselves in a pop-up while the pointer rests on them, under a window manager,
// after the user chose another theme and another language in the settings: every explanation, those the
// pages keep and those of the editors opened again, shows the new language's words in the new theme's
// colours, and is kept again from then on; and so once more back in the first theme and language.
class TestExplanationsUnderWindowManager : public QObject
{
    Q_OBJECT
private:
    VirtualKeyboardProcess m_keyboard;
    DMainWidget *m_window = nullptr;
    std::unique_ptr<LookRoad> m_road;
    XTestInjector m_pointer;
    std::unique_ptr<HoverRoad> m_hover;
    QHash<QString, QString> m_english;

    // Over each explanation's button twice: what it shows in the language and theme in use, and the same
    // pop-up the second time.
    void hoverAll(bool german)
    {
        for (const Explanation &explanation : hovertest::explanations()) {
            QPointer<QWidget> editor;
            QWidget *button = m_hover->reach(explanation, editor);
            QVERIFY2(button, explanation.name);
            QPointer<ArrowWidget> popup = m_hover->restOn(button);
            QVERIFY2(popup, explanation.name);
            const QString text = explanation.text();
            QCOMPARE(tovrel::test::shownText(popup->contentWidget()), text);
            if (german)
                QVERIFY2(text != m_english.value(QLatin1String(explanation.name)), explanation.name);
            QCOMPARE(hovertest::fillOf(popup), themeColour(&themeColorInfo::AllBgColor));
            QCOMPARE(hovertest::otherTextColours(popup->contentWidget()), QStringList());
            for (int i = 0; i < 2; ++i) {
                m_pointer.pointerTo(0, 0);
                QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), kHiddenMs);
                if (i == 0)
                    QCOMPARE(m_hover->restOn(button), popup.data());
            }
            m_hover->leave(editor);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pointer.isOpen());
        QVERIFY(tovrel::test::waitUntil(
            [this] { return (m_window = mainWidgetInstance) != nullptr && m_window->isVisible(); }, kStartMs));
        m_road = std::make_unique<LookRoad>(m_window);
        m_road->showOnScreen(QSize(1366, 768));
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        const QString folder = qEnvironmentVariable("TOVREL_VIRTUAL_KEYBOARD_DIR");
        QVERIFY2(m_keyboard.start(QStringLiteral("TK75HE"), QString(), folder), qPrintable(m_keyboard.errorString()));
        DDevicePage *page = m_window->devicePage();
        QTRY_COMPARE_WITH_TIMEOUT(page->currentHidPath(), m_keyboard.devicePath(), kStartMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isOpeningKeyboard() && !page->isUpdatingHidDeviceList(), kStartMs);
        m_hover = std::make_unique<HoverRoad>(m_window, m_road.get(), &m_pointer);
        for (const Explanation &explanation : hovertest::explanations())
            m_english.insert(QLatin1String(explanation.name), explanation.text());
    }

    void cleanupTestCase()
    {
        m_hover.reset();
        m_road.reset();
        QVERIFY(m_keyboard.stop());
    }

    // One change at a time, each followed by the pointer over every explanation.
    void explanationsFollowThemeAndLanguage()
    {
        const QStringList themes = m_road->listedThemes();
        QVERIFY(themes.size() > 1);
        hoverAll(false);
        if (QTest::currentTestFailed())
            return;
        const QColor before = themeColour(&themeColorInfo::AllBgColor);
        QVERIFY(m_road->chooseTheme(themes.at(1)));
        QVERIFY(themeColour(&themeColorInfo::AllBgColor) != before);
        hoverAll(false);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_road->chooseLanguage(kGermanRow));
        hoverAll(true);
        // Back, also after a failure.
        QVERIFY(m_road->chooseLanguage(kEnglishRow));
        if (QTest::currentTestFailed())
            return;
        hoverAll(false);
        QVERIFY(m_road->chooseTheme(themes.at(0)));
        hoverAll(false);
    }
};

// The whole program as it starts on a desktop, so that the settings switch its language as for the user.
TOVREL_PROGRAM_TEST_MAIN(TestExplanationsUnderWindowManager, "tst-explanationsunderwm")

#include "tst_explanationsunderwm.moc"
