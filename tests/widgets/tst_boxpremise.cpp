#include "testmain.h"
#include "ui/widgets/dboxpremise.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QtTest>

// A box tied to its premise: whoever asked hears exactly one answer, the user's only while the premise held,
// and the user is told when it ended, in the box while it is open or in a box of its own once it closed.
class TestBoxPremise : public QObject
{
    Q_OBJECT
private:
    enum class Road { Holds, EndsWhileOpen, EndedBeforeTheAnswer, ClosedUnanswered, Dismissed };

    static QList<QMessageBox *> shownBoxes(QWidget &window)
    {
        QList<QMessageBox *> shown;
        for (QMessageBox *box : window.findChildren<QMessageBox *>()) {
            if (box->isVisible())
                shown << box;
        }
        return shown;
    }

private slots:
    void theAskerHearsOneAnswer_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<QList<int>>("heard"); // what the asker hears
        QTest::addColumn<QString>("told"); // the box shown at the end, empty: none
        const QString gone = QStringLiteral("The keyboard is gone.");
        const QList<int> ended{QMessageBox::NoButton};
        QTest::newRow("the premise holds") << int(Road::Holds) << QList<int>{QMessageBox::Yes} << QString();
        QTest::newRow("it ends while the box is open") << int(Road::EndsWhileOpen) << ended << gone;
        QTest::newRow("it ended before the answer, unheard of") << int(Road::EndedBeforeTheAnswer) << ended << gone;
        QTest::newRow("the box goes unanswered") << int(Road::ClosedUnanswered) << ended << QString();
        QTest::newRow("its owner dismisses it") << int(Road::Dismissed) << QList<int>() << QString();
    }
    void theAskerHearsOneAnswer()
    {
        QFETCH(int, road);
        QFETCH(QList<int>, heard);
        QFETCH(QString, told);
        QWidget window;
        window.show();
        bool present = true;
        QList<int> answers;
        QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Question, QStringLiteral("Tip"),
                                                    QStringLiteral("Go on?"), QMessageBox::Yes | QMessageBox::No,
                                                    &window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        DBoxPremise *premise = DBoxPremise::tie(
            box, [&present] { return present ? QString() : QStringLiteral("The keyboard is gone."); },
            [&answers](int result) { answers << result; });
        box->open();
        switch (Road(road)) {
        case Road::Holds:
            premise->recheck();
            box->button(QMessageBox::Yes)->click();
            break;
        case Road::EndsWhileOpen:
            present = false;
            premise->recheck();
            break;
        case Road::EndedBeforeTheAnswer:
            present = false;
            box->button(QMessageBox::Yes)->click();
            break;
        case Road::ClosedUnanswered:
            delete box;
            break;
        case Road::Dismissed:
            present = false;
            DBoxPremise::dismiss(box);
            break;
        }
        QCOMPARE(answers, heard);
        const QList<QMessageBox *> shown = shownBoxes(window);
        QCOMPARE(shown.size(), told.isEmpty() ? 0 : 1);
        if (told.isEmpty())
            return;
        QMessageBox *telling = shown.first();
        QCOMPARE(telling->text(), told);
        // What is left to do is to read it: OK alone, and the answer stays the one given.
        QCOMPARE(telling->buttons().size(), 1);
        telling->button(QMessageBox::Ok)->click();
        QCOMPARE(answers, heard);
        QCOMPARE(shownBoxes(window).size(), 0);
    }
};

TOVREL_TEST_MAIN(TestBoxPremise)
#include "tst_boxpremise.moc"
