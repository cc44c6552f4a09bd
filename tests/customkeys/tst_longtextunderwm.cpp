#include "../input/xtestinjector.h"
#include "../look/lookroad.h"
#include "app/ddatamanager.h"
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeywithtextpage.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <cstring>
#include <linux/input-event-codes.h>
#include <memory>

using looktest::LookRoad;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failures only.
constexpr int kListedMs = 30000;
constexpr int kOpenMs = 15000;

// A Chinese sentence of six characters, three bytes each in UTF-8, repeated to `characters` characters.
QString chinese(int characters)
{
    const QString sentence = QString::fromUtf8("键盘上的文字");
    return sentence.repeated(characters / sentence.size() + 1).left(characters);
}

QString tooLong(int characters)
{
    return QStringLiteral(
               "The text is too long: a key holds at most 5119 bytes of text, which is about %1 characters "
               "of this text. Please shorten it.")
        .arg(characters);
}
} // namespace

// The Text function as a user fills it under a window manager: Chinese text copied from elsewhere and pasted
// with Ctrl+V, letters typed and deleted on the keyboard, OK clicked with the pointer. A text whose bytes the
// key's record cannot hold whole is told under the box while it is there, OK stores nothing of it and says
// why, and the text shortened to fit is stored whole.
class TestLongTextUnderWindowManager : public QObject
{
    Q_OBJECT
private:
    VirtualKeyboardProcess m_keyboard;
    std::unique_ptr<DMainWidget> m_window;
    std::unique_ptr<LookRoad> m_road;
    XTestInjector m_keys;

    bool realClick(QWidget *widget)
    {
        if (!widget || !widget->isVisible())
            return false;
        const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
        return m_keys.clickInWindow(widget->window()->winId(), at.x(), at.y());
    }

    void withCtrl(int code)
    {
        m_keys.key(KEY_LEFTCTRL, true);
        m_keys.tap(code);
        m_keys.key(KEY_LEFTCTRL, false);
    }

    // What key A holds in the profile in use: its type and value.
    static QPair<QByteArray, QString> storedFunctionOfA()
    {
        char path[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getXmlProfilePath(path);
        keyOperateInfo stored;
        std::memset(&stored, 0, sizeof stored);
        const QByteArray profile = QByteArray::number(DDataManager::instance()->getProfileIndex());
        if (!CTovrelXML_SelectProFileKeyOperateInfo(path, profile.constData(), "4", &stored))
            return {QByteArrayLiteral("none"), QString()};
        return {QByteArray(stored.type), QString::fromUtf8(stored.value)};
    }

    DKeyWithTextPage *textPage() const
    {
        auto *keys = m_window->findChild<DCustomKeysPage *>();
        return keys ? qobject_cast<DKeyWithTextPage *>(keys->subPage(DCustomKeysPage::FunctionText))
                    : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_keys.isOpen());
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY2(m_keyboard.start(QStringLiteral("TK75HE"), QString(), folder),
                 qPrintable(m_keyboard.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->currentHidPath(), m_keyboard.devicePath(),
                                  kListedMs);
        m_road = std::make_unique<LookRoad>(m_window.get());
    }

    void aPastedTextThatDoesNotFitIsToldAndStoredOnlyWhole()
    {
        // The key picture takes clicks once the keyboard's profile is shown.
        QVERIFY(tovrel::test::waitUntil(
            [&] { return m_road->showKeyFunction(DCustomKeysPage::FunctionText); }, kListedMs));
        DKeyWithTextPage *page = textPage();
        QVERIFY(page);
        QTextEdit *box = page->textEdit();
        QLabel *told = page->tooLongLabel();
        auto *ok = page->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
        const QPair<QByteArray, QString> before = storedFunctionOfA();
        QVERIFY(realClick(box));
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), kOpenMs);

        // 2000 characters, 6000 bytes: told at once, with what a key holds and how much of this text that is.
        const QString pasted = chinese(2000);
        QApplication::clipboard()->setText(pasted);
        withCtrl(KEY_V);
        QTRY_COMPARE_WITH_TIMEOUT(box->toPlainText(), pasted, kOpenMs);
        QVERIFY(told->isVisible());
        QCOMPARE(told->text(), tooLong(1706));
        QVERIFY2(box->height() >= box->fontMetrics().lineSpacing() * 3, "the notice leaves the box no room");

        // OK stores nothing of it and says why; the text stays for the user to shorten.
        QVERIFY(realClick(ok));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->lastNoticeText(), tooLong(1706), kOpenMs);
        QCOMPARE(storedFunctionOfA(), before);
        QCOMPARE(box->toPlainText(), pasted);

        // Shortened: back in the box, all of it replaced by 1706 characters (5118 bytes) pasted, and a letter
        // typed (5119).
        QVERIFY(realClick(box));
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), kOpenMs);
        const QString shorter = chinese(1706);
        QApplication::clipboard()->setText(shorter);
        withCtrl(KEY_A);
        withCtrl(KEY_V);
        QTRY_COMPARE_WITH_TIMEOUT(box->toPlainText(), shorter, kOpenMs);
        QVERIFY(told->isHidden());
        m_keys.tap(KEY_A);
        QTRY_COMPARE_WITH_TIMEOUT(box->toPlainText(), shorter + QLatin1Char('a'), kOpenMs);
        QVERIFY(told->isHidden());
        // One letter more does not fit; taken back, it fits again.
        m_keys.tap(KEY_B);
        QTRY_COMPARE_WITH_TIMEOUT(box->toPlainText(), shorter + QStringLiteral("ab"), kOpenMs);
        QVERIFY(told->isVisible());
        QCOMPARE(told->text(), tooLong(1707));
        m_keys.tap(KEY_BACKSPACE);
        QTRY_COMPARE_WITH_TIMEOUT(box->toPlainText(), shorter + QLatin1Char('a'), kOpenMs);
        QVERIFY(told->isHidden());

        QVERIFY(realClick(ok));
        const QPair<QByteArray, QString> whole{QByteArrayLiteral("6"), shorter + QLatin1Char('a')};
        QTRY_COMPARE_WITH_TIMEOUT(storedFunctionOfA(), whole, kOpenMs);
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    void cleanupTestCase()
    {
        m_road.reset();
        m_window.reset();
    }
};

TOVREL_TEST_MAIN(TestLongTextUnderWindowManager)
#include "tst_longtextunderwm.moc"
