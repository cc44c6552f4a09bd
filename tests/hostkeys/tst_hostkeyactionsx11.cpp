/*
 * Sends Text key presses through HostKeyActions with no fake key factory, so Ctrl+V passes through
 * the X server to the window that has the focus. One test pastes into a line edit of its own
 * process, the other into a separate program that reports through a file. In both, the window
 * needs the focus before the key is pressed, and events must be handled afterwards, because this
 * process owns the clipboard the pasting side asks for.
 */
#include "device/hostkeyactions.h"
#include "hostkeyfixture.h"
#include "testmain.h"
#include "wait.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>

using namespace hostkeytest;

// A Text key on a real X server: the text lands in the focused window through the clipboard and Ctrl+V,
// and the user's clipboard comes back afterwards.
class TestHostKeyActionsX11 : public QObject
{
    Q_OBJECT

private slots:
    void textKeyTypesIntoTheFocusedWindow()
    {
        const QString store = profileStoreWith({{4, 6, QByteArray("Grüße, 世界!")}});
        HostKeyActions actions([](const unsigned char *, int) { return 0; });
        actions.setProfileStore(store, 1);

        QLineEdit window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setFocus();
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("the user's words"));

        actions.runHostKeyAction(reinterpret_cast<const unsigned char *>(hostKeyReport(4, true).constData()));
        // The text has to arrive before the clipboard is given back, hence the order of these two
        // waits.
        QTRY_COMPARE_WITH_TIMEOUT(window.text(), QStringLiteral("Grüße, 世界!"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(clipboard->text(), QStringLiteral("the user's words"), 5000);
    }

    void textKeyTypesIntoAnotherApplication()
    {
        const QString store = profileStoreWith({{4, 6, QByteArray("from the keyboard")}});
        HostKeyActions actions([](const unsigned char *, int) { return 0; });
        actions.setProfileStore(store, 1);
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("kept safe"));

        const QString report =
            tovrel::test::makeScratchDir(QStringLiteral("target")) + QStringLiteral("/text");
        // The target removes the old file before it renames the new one into place, so the file
        // can be missing for a moment; that reads as an empty string and the wait goes on.
        auto reported = [&] {
            QFile file(report);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QProcess target;
        target.start(tovrel::test::binDir() + QStringLiteral("/tovrel-paste-target"), {report});
        // The target writes this only once it has the focus; a press before that would paste
        // elsewhere.
        QVERIFY(tovrel::test::waitUntil([&] { return reported() == QLatin1String("ready"); }, 10000));

        actions.runHostKeyAction(reinterpret_cast<const unsigned char *>(hostKeyReport(4, true).constData()));
        QVERIFY(
            tovrel::test::waitUntil([&] { return reported() == QLatin1String("from the keyboard"); }, 5000));
        QTRY_COMPARE_WITH_TIMEOUT(clipboard->text(), QStringLiteral("kept safe"), 5000);
        target.kill();
        target.waitForFinished(5000);
    }
};

TOVREL_TEST_MAIN(TestHostKeyActionsX11)
#include "tst_hostkeyactionsx11.moc"
