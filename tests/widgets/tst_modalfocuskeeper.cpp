#include "testmain.h"
#include "ui/widgets/dmodalfocuskeeper.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {
constexpr int kBoundMs = 10000;

QWidget *active()
{
    return QApplication::activeWindow();
}
} // namespace

// On an X server, as the program runs: the keyboard stays on the dialog that blocks the windows beneath it.
class TestModalFocusKeeper : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QWidget> m_root;
    QDialog *m_settings = nullptr;
    QDialog *m_upgrade = nullptr;

    QDialog *showDialog()
    {
        auto *dialog = new QDialog(m_root.get());
        dialog->setWindowModality(Qt::WindowModal);
        dialog->show();
        dialog->activateWindow();
        return dialog;
    }

private slots:
    void init()
    {
        m_root = std::make_unique<QWidget>();
        new DModalFocusKeeper(m_root.get());
        m_root->show();
        m_root->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_root.get()));
        m_settings = showDialog();
    }

    void cleanup() { m_root.reset(); }

    // The settings dialog loses the focus to the dialog it opened; Qt's X11 relay hands it on to the main
    // window both dialogs block, and left alone it stayed there: keys reached a window that takes none.
    void aDialogOverAnotherTakesTheKeyboard()
    {
        m_upgrade = showDialog();
        QTRY_COMPARE_WITH_TIMEOUT(active(), static_cast<QWidget *>(m_upgrade), kBoundMs);
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), m_upgrade->windowHandle(), kBoundMs);
    }

    // Once the dialogs are closed the main window takes the focus it is given.
    void withoutDialogsNothingIsMoved()
    {
        m_settings->close();
        m_root->activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(active(), m_root.get(), kBoundMs);
        QCoreApplication::processEvents();
        QCOMPARE(active(), m_root.get());
    }

    // A window of another tree (a tray menu, another program window) keeps the focus it was given.
    void aWindowOutsideTheTreeIsLeftAlone()
    {
        QTRY_COMPARE_WITH_TIMEOUT(active(), static_cast<QWidget *>(m_settings), kBoundMs);
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(active(), &other, kBoundMs);
        QCoreApplication::processEvents();
        QCOMPARE(active(), &other);
    }
};

TOVREL_TEST_MAIN(TestModalFocusKeeper)
#include "tst_modalfocuskeeper.moc"
