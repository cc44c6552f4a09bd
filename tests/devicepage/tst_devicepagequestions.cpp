#include "devicepagefixture.h"
#include "programrun.h"
#include "testenvironment.h"
#include "testmain.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using tovrel::test::VirtualKeyboardProcess;

namespace {
constexpr int kListedMs = 30000;
// What the keyboard that takes the asked one's place holds of the question's matter, and what the question
// would have sent it.
constexpr int kReportRateSent = 3;
constexpr int kGamePadModeSent = 1;
} // namespace

// A question about the keyboard in use (its reset, its report rate, its game pad mode) ends when that
// keyboard is unplugged or another takes its place: the box says so in place of its question, with OK
// alone, and no answer reaches the keyboard that came after it. The keyboards come and go through the
// window's own hot-plug road.
class TestDevicePageQuestions : public QObject
{
    Q_OBJECT
private:
    enum class Question { Reset, ReportRate, GamePadMode };

    QString m_folder;

    static void ask(DDevicePage *page, Question question)
    {
        switch (question) {
        case Question::Reset:
            page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"))->click();
            break;
        case Question::ReportRate:
            QMetaObject::invokeMethod(page, "onKeyRateOfReturnCurrentNum", Q_ARG(int, kReportRateSent));
            break;
        case Question::GamePadMode:
            QMetaObject::invokeMethod(page, "onSetCurrentGamePadModeIndex", Q_ARG(int, kGamePadModeSent));
            break;
        }
    }

    // What the box showed once its keyboard had gone (and the other one, if any, was in use).
    struct Seen
    {
        bool asked = false;
        QString question;
        QString text;
        bool onlyOk = false;
        bool replaced = false;
    };

private slots:
    void initTestCase()
    {
        m_folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(m_folder));
    }

    void aQuestionEndsWhenItsKeyboardLeaves_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QStringList>("models"); // the keyboard asked about, then the one that takes its place
        QTest::addColumn<QString>("told");
        const QString told = QStringLiteral("%1 was unplugged or another keyboard took its place; nothing was changed.");
        QTest::newRow("reset, unplugged")
            << int(Question::Reset) << QStringList{QStringLiteral("TK75HE")} << told.arg(QStringLiteral("Tovrel TK75 HE"));
        QTest::newRow("reset, another in its place")
            << int(Question::Reset) << QStringList{QStringLiteral("TK75HE"), QStringLiteral("TK104")}
            << told.arg(QStringLiteral("Tovrel TK75 HE"));
        QTest::newRow("report rate, another in its place")
            << int(Question::ReportRate) << QStringList{QStringLiteral("TK75HE"), QStringLiteral("TK68HE")}
            << told.arg(QStringLiteral("Tovrel TK75 HE"));
        QTest::newRow("game pad mode, another in its place")
            << int(Question::GamePadMode) << QStringList{QStringLiteral("TK61GP"), QStringLiteral("TK75HE")}
            << told.arg(QStringLiteral("Tovrel TK61 GamePad"));
    }
    void aQuestionEndsWhenItsKeyboardLeaves()
    {
        QFETCH(int, question);
        QFETCH(QStringList, models);
        QFETCH(QString, told);
        tovrel::test::ProgramRun run;
        QVERIFY(run.start(m_folder, models, {}, kListedMs));
        DDevicePage *page = run.window->devicePage();
        VirtualKeyboardProcess *asked = run.keyboards.front().get();
        VirtualKeyboardProcess *other = run.keyboards.size() > 1 ? run.keyboards.back().get() : nullptr;
        QVERIFY(DevicePageFixture::waitUntilOpened(page, page->currentHidPath()));
        if (page->currentHidPath() != asked->devicePath()) {
            QTest::mouseClick(DevicePageFixture::rowOf(page, asked), Qt::LeftButton);
            QVERIFY(DevicePageFixture::waitUntilOpened(page, asked->devicePath()));
        }
        const QJsonObject otherBefore = other ? other->dumpState() : QJsonObject();

        Seen seen;
        // The question opens and the test goes on with it open: the keyboard goes, then the box is answered as
        // the user would, Yes while it is still offered.
        ask(page, Question(question));
        [&] {
            const QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen.asked = true;
            seen.question = box->text();
            QVERIFY2(asked->unplug(), qPrintable(asked->errorString()));
            tovrel::test::waitUntil([&] { return !box || box->text() != seen.question; }, kListedMs);
            if (other)
                seen.replaced = tovrel::test::waitUntil(
                    [&] { return !page->isOpeningKeyboard() && page->currentHidPath() == other->devicePath(); },
                    kListedMs);
            if (!box)
                return;
            seen.text = box->text();
            seen.onlyOk = box->buttons().size() == 1 && box->standardButton(box->buttons().first()) == QMessageBox::Ok;
            QAbstractButton *press = box->buttons().value(0);
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QLatin1String("Yes"))
                    press = button;
            }
            press->click();
        }();

        QVERIFY(seen.asked);
        if (other) {
            QVERIFY(seen.replaced);
            // Nothing the question was about reached the keyboard in its place.
            const QJsonObject otherAfter = other->dumpState();
            QCOMPARE(otherAfter.value(QStringLiteral("reportRate")), otherBefore.value(QStringLiteral("reportRate")));
            QCOMPARE(otherAfter.value(QStringLiteral("gamePadMode")), otherBefore.value(QStringLiteral("gamePadMode")));
            QCOMPARE(page->currentHidPath(), other->devicePath());
            QCOMPARE(other->protocolErrors(), 0);
        }
        QCOMPARE(seen.text, told);
        QVERIFY(seen.onlyOk);
        QVERIFY(page->lastNoticeText() != QLatin1String("The reset did not finish: another profile was chosen"));
    }
};

TOVREL_TEST_MAIN(TestDevicePageQuestions)
#include "tst_devicepagequestions.moc"
