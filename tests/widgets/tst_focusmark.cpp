#include "renderedcolours.h"
#include "testmain.h"
#include "ui/widgets/dfocusmark.h"
#include "ui/widgets/dfocusring.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {
constexpr int kBoundMs = 10000;
constexpr double kMarkContrast = 3.0;
} // namespace

// On an X server, as the program runs: after the keyboard moves the focus, a ring that reads on what lies
// around it marks the control holding it, in whatever window; a click puts it away.
class TestFocusMark : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QDialog> m_dialog;
    DFocusMark *m_mark = nullptr;
    QList<QWidget *> m_controls;

    DFocusRing *ring() const { return m_dialog->findChild<DFocusRing *>(); }

private slots:
    void init()
    {
        m_dialog = std::make_unique<QDialog>();
        m_mark = new DFocusMark(m_dialog.get());
        auto *layout = new QVBoxLayout(m_dialog.get());
        m_controls = {new QPushButton(QStringLiteral("First")), new QLineEdit,
                      new QPushButton(QStringLiteral("Last"))};
        for (QWidget *control : qAsConst(m_controls))
            layout->addWidget(control);
        m_controls.first()->setFocus();
        m_dialog->show();
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    }

    void cleanup() { m_dialog.reset(); }

    void tabMarksEachControlInTurn()
    {
        for (int step = 1; step <= m_controls.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = m_controls.at(step % m_controls.size());
            QTRY_COMPARE_WITH_TIMEOUT(m_mark->marked(), focus, kBoundMs);
            QVERIFY(ring() && ring()->isVisible());
            const QRect around(focus->mapTo(m_dialog.get(), QPoint(0, 0)), focus->size());
            QVERIFY(ring()->geometry().contains(around));
            QVERIFY(!around.contains(ring()->geometry()));
            // The ring's own pixels read on the dialog's surface.
            const QImage shot = tovrel::test::rendered(m_dialog.get());
            const QColor surface = tovrel::test::dominantColour(shot);
            const QColor ink = shot.pixelColor(ring()->geometry().topLeft() + QPoint(ring()->width() / 2, 0));
            QVERIFY2(tovrel::test::contrast(ink, surface) >= kMarkContrast,
                     qPrintable(ink.name() + QLatin1Char('/') + surface.name()));
        }
    }

    void aClickPutsTheRingAway()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(m_mark->marked() != nullptr, kBoundMs);
        QTest::mouseClick(m_controls.last(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_mark->marked() == nullptr, kBoundMs);
        QVERIFY(!ring()->isVisible());
    }
};

TOVREL_TEST_MAIN(TestFocusMark)
#include "tst_focusmark.moc"
