#include "renderedcolours.h"
#include "testmain.h"
#include "ui/widgets/dfocusmark.h"
#include "ui/widgets/dfocusring.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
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

    // What a click starts never rings: the focus a page switch, a hidden control or a new dialog moves
    // (Qt hands the focus of a hidden control on with the reason of a Tab) stays unmarked, even after the
    // keyboard was used before the click; the next Tab rings again.
    void nothingAClickStartsIsRinged_data()
    {
        QTest::addColumn<QString>("click");
        QTest::newRow("page switched") << QStringLiteral("page");
        QTest::newRow("control hidden") << QStringLiteral("hide");
        QTest::newRow("dialog opened") << QStringLiteral("dialog");
    }
    void nothingAClickStartsIsRinged()
    {
        QFETCH(QString, click);
        auto *stack = new QStackedWidget;
        QList<QPushButton *> pageButtons;
        for (const QString &caption : {QStringLiteral("On page one"), QStringLiteral("On page two")}) {
            auto *page = new QWidget;
            pageButtons << new QPushButton(caption, page);
            (new QVBoxLayout(page))->addWidget(pageButtons.last());
            stack->addWidget(page);
        }
        // Like the program's page buttons and tool buttons: a click does not take the focus.
        auto *trigger = new QPushButton(QStringLiteral("Trigger"));
        trigger->setFocusPolicy(Qt::NoFocus);
        QDialog second(m_dialog.get());
        auto *secondLayout = new QVBoxLayout(&second);
        secondLayout->addWidget(new QPushButton(QStringLiteral("Close")));
        secondLayout->addWidget(new QLineEdit);
        connect(trigger, &QPushButton::clicked, this, [&] {
            if (click == QLatin1String("page"))
                stack->setCurrentIndex(1);
            else if (click == QLatin1String("hide"))
                pageButtons.first()->hide();
            else
                second.show();
        });
        m_dialog->layout()->addWidget(stack);
        m_dialog->layout()->addWidget(trigger);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(m_mark->marked() != nullptr, kBoundMs);
        QTest::mouseClick(pageButtons.first(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(pageButtons.first()->hasFocus(), kBoundMs);
        QTest::mouseClick(trigger, Qt::LeftButton);
        QWidget *window = click == QLatin1String("dialog") ? &second : m_dialog.get();
        if (window == &second) {
            second.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&second));
        }
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() && QApplication::focusWidget() != pageButtons.first() &&
                                     QApplication::focusWidget()->window() == window,
                                 kBoundMs);
        // The ring is placed from a queued call: once the posted events are out, it would show.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_mark->marked(), nullptr);
        QVERIFY(!window->findChild<DFocusRing *>() || !window->findChild<DFocusRing *>()->isVisible());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(m_mark->marked() != nullptr && m_mark->marked() == QApplication::focusWidget(),
                                 kBoundMs);
    }

    // The arrows move the focus within a group of buttons as Tab does between controls.
    void theArrowsRingWithinAGroup()
    {
        QTest::mouseClick(m_controls.first(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_controls.first()->hasFocus(), kBoundMs);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_mark->marked(), nullptr);
        auto *neighbour = new QPushButton(QStringLiteral("Neighbour"));
        m_dialog->layout()->addWidget(neighbour);
        neighbour->show();
        for (QPushButton *button : {qobject_cast<QPushButton *>(m_controls.first()), neighbour}) {
            button->setCheckable(true);
            button->setAutoExclusive(true);
        }
        QTest::keyClick(m_controls.first(), Qt::Key_Down);
        QTRY_VERIFY_WITH_TIMEOUT(m_mark->marked() == neighbour, kBoundMs);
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
