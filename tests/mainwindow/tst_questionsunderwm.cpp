#include "../look/lookroad.h"
#include "app/dappllication.h"
#include "realclick.h"
#include "shownbox.h"
#include "testenvironment.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <csignal>
#include <memory>

using looktest::LookRoad;
using tovrel::test::realClick;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failures only.
constexpr int kStartMs = 30000;
constexpr int kOpenMs = 15000;

QMessageBox *resetQuestion()
{
    return qobject_cast<QMessageBox *>(tovrel::test::shownBox("resetQuestion"));
}
} // namespace

// The profile reset question under a window manager, asked and answered by real clicks: while it is open the
// program goes on (a keyboard that leaves is taken off the list at once, the end of the run asked for by
// SIGTERM comes at once), and an answer given afterwards does nothing to a keyboard that is gone.
class TestQuestionsUnderWindowManager : public QObject
{
    Q_OBJECT
private:
    VirtualKeyboardProcess m_keyboard;
    DMainWidget *m_window = nullptr;
    std::unique_ptr<LookRoad> m_road;

    DDevicePage *page() const { return m_window->devicePage(); }

    bool keyboardInUse() const
    {
        return page()->currentHidPath() == m_keyboard.devicePath() && !page()->isOpeningKeyboard();
    }

    // What the keyboard holds, without the count and age of its handshakes (a replug makes one more).
    QJsonObject heldState()
    {
        QJsonObject state = m_keyboard.dumpState();
        state.remove(QStringLiteral("handshakes"));
        state.remove(QStringLiteral("msSinceHandshake"));
        return state;
    }

    // The reset button clicked as the user does; the question once it shows, modal to the window.
    QMessageBox *askReset()
    {
        m_road->showTab("toolButton_CustomKey");
        if (!realClick(m_window->findChild<QWidget *>(QStringLiteral("pushButton_Reset"))))
            return nullptr;
        QMessageBox *box = nullptr;
        tovrel::test::waitUntil([&] { return (box = resetQuestion()) != nullptr; }, kOpenMs);
        return box && QTest::qWaitForWindowExposed(box) ? box : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY((m_window = LookRoad::awaitMainWindow(kStartMs)) != nullptr);
        m_road = std::make_unique<LookRoad>(m_window);
        m_road->showOnScreen(QSize(1366, 768));
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        const QString folder = qEnvironmentVariable("TOVREL_VIRTUAL_KEYBOARD_DIR");
        QVERIFY2(m_keyboard.start(QStringLiteral("TK75HE"), QString(), folder), qPrintable(m_keyboard.errorString()));
        QVERIFY(tovrel::test::waitUntil([this] { return keyboardInUse(); }, kStartMs));
    }

    void aKeyboardLeavingWhileTheQuestionIsOpenIsHandledAtOnce()
    {
        const QJsonObject before = heldState();
        const QPointer<QMessageBox> box = askReset();
        QVERIFY(box);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        const QString asked = box->text();

        // Unplugged with the question open: the window takes the keyboard off its list and the question says
        // so in its place, with the question still open.
        QVERIFY(m_keyboard.unplug());
        QVERIFY(tovrel::test::waitUntil(
            [&] { return !page()->getKeyboardLinkMap().contains(m_keyboard.devicePath()) && box->text() != asked; },
            kOpenMs));
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("Tovrel TK75 HE was unplugged or another keyboard took its place; "
                                             "nothing was changed."));
        QCOMPARE(box->buttons().size(), 1);

        // Answered afterwards, it resets nothing.
        QVERIFY(realClick(box->buttons().constFirst()));
        QVERIFY(tovrel::test::waitUntil([&] { return !box || !box->isVisible(); }, kOpenMs));
        QVERIFY(page()->lastNoticeText() != QLatin1String("Operate successful"));
        QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("pushButton_Reset"))->isEnabled());

        // Back again, the keyboard holds what it held.
        QVERIFY(m_keyboard.plug());
        QVERIFY(tovrel::test::waitUntil([this] { return keyboardInUse(); }, kStartMs));
        QCOMPARE(heldState(), before);
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    // Last: the end of the run leaves the test's own waits too.
    void anEndAskedForWhileTheQuestionIsOpenComesAtOnce()
    {
        const QJsonObject before = heldState();
        const QPointer<QMessageBox> box = askReset();
        QVERIFY(box);
        QCOMPARE(::raise(SIGTERM), 0);
        // The end goes the one road: the window closes, and the question with it, unanswered.
        QVERIFY(tovrel::test::waitUntil([&] { return !m_window->isVisible(); }, kOpenMs));
        QVERIFY(!box || !box->isVisible());
        QVERIFY(page()->lastNoticeText() != QLatin1String("Operate successful"));
        QCOMPARE(heldState(), before);
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    void cleanupTestCase() { m_road.reset(); }
};

TOVREL_PROGRAM_TEST_MAIN(TestQuestionsUnderWindowManager, "tst-questionsunderwm")

#include "tst_questionsunderwm.moc"
