#include "app/dthemecolor.h"
#include "testmain.h"
#include "ui/widgets/cbnotice.h"
#include "wait.h"
#include "widgettesthelpers.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <functional>

namespace {
// The core of the glyphs in the middle of a toast: the pixel that stands out most from its pill.
QColor inkOf(const QImage &image, const QColor &fill)
{
    QColor ink = fill;
    const QRect middle(image.width() / 4, image.height() / 4, image.width() / 2, image.height() / 2);
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            if (DThemeColor::contrast(image.pixelColor(x, y), fill) > DThemeColor::contrast(ink, fill))
                ink = image.pixelColor(x, y);
    return ink;
}

// A screen that owns a toast and counts the presses that reach it.
class Screen : public QWidget
{
public:
    Screen() { resize(600, 400); }
    int presses = 0;
    // A toast's time runs only while its screen is seen.
    bool putOnScreen()
    {
        show();
        return QTest::qWaitForWindowExposed(this);
    }

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

QPropertyAnimation *animationOf(CbNotice &toast)
{
    return toast.findChild<QPropertyAnimation *>();
}

qreal opacityOf(CbNotice &toast)
{
    return static_cast<QGraphicsOpacityEffect *>(toast.graphicsEffect())->opacity();
}

// Shows `text` at the default place and returns what the call took, in whole milliseconds rounded up and one
// more (two clocks of whole milliseconds): a message's time counts from its layout and the run from its start
// later in the same call, so a run falls short of the message's time by up to this much.
qint64 showTimed(CbNotice &toast, const QString &text)
{
    QElapsedTimer showing;
    showing.start();
    toast.showTextAt(text, QPoint());
    return (showing.nsecsElapsed() + 999999) / 1000000 + 1;
}

int pillWidth(const CbNotice &toast, const QString &text)
{
    return QFontMetrics(toast.font()).horizontalAdvance(text) + 36;
}

// When a widget was first drawn.
class PaintSeen : public QObject
{
public:
    explicit PaintSeen(QWidget *widget) { widget->installEventFilter(this); }
    bool drawn() const { return m_clock.isValid(); }
    qint64 sinceFirstDrawing() const { return m_clock.elapsed(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_clock.isValid())
            m_clock.start();
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer m_clock;
};

// Counts the timer events of the whole program while it lives.
class TimerEvents : public QObject
{
public:
    TimerEvents() { qApp->installEventFilter(this); }
    ~TimerEvents() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            ++count;
            qWarning() << "a timer event of" << watched->metaObject()->className();
        }
        return QObject::eventFilter(watched, event);
    }
};

QString longMessage()
{
    return QStringLiteral("The profile could not be saved because the keyboard stopped answering in time");
}
} // namespace

class TestCbNotice : public QObject
{
    Q_OBJECT
private slots:
    void sizesAndCentres_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QPoint>("expectedCentre");
        QTest::newRow("empty text at the null point") << QString() << QPoint() << QPoint(300, 266);
        QTest::newRow("message at a point") << QStringLiteral("Saved") << QPoint(100, 50) << QPoint(100, 50);
        QTest::newRow("message at the screen centre")
            << QStringLiteral("Name must not be empty") << QPoint(300, 200) << QPoint(300, 200);
    }

    void sizesAndCentres()
    {
        QFETCH(QString, text);
        QFETCH(QPoint, centre);
        QFETCH(QPoint, expectedCentre);
        Screen screen;
        QVERIFY(screen.putOnScreen());
        CbNotice toast(&screen);
        toast.setFontPixelSize(24);
        toast.showTextAt(text, centre);

        const int width = pillWidth(toast, text);
        QCOMPARE(toast.size(), QSize(width, 40));
        QCOMPARE(toast.minimumSize(), toast.maximumSize());
        QCOMPARE(toast.pos(), QPoint(expectedCentre.x() - width / 2, expectedCentre.y() - 20));
        QVERIFY(!toast.isHidden());
        if (text.isEmpty())
            QCOMPARE(toast.size(), QSize(36, 40));
    }

    // A message longer than the screen is wide wraps inside a bounded pill that stays on the screen, every
    // word of it shown; on a wide screen the pill still keeps to a readable width.
    void longMessageWrapsWithinBounds_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::newRow("narrow screen") << 600;
        QTest::newRow("wide screen") << 1366;
    }
    void longMessageWrapsWithinBounds()
    {
        QFETCH(int, screenWidth);
        Screen screen;
        screen.resize(screenWidth, 400);
        CbNotice toast(&screen);
        toast.setFontPixelSize(24);
        const QString message = longMessage() + QStringLiteral(": ") + longMessage();
        toast.showTextAt(message, screen.rect().center());
        QVERIFY(toast.width() < pillWidth(toast, message));
        QVERIFY(toast.width() <= qMin(600, screenWidth - 40));
        QVERIFY(screen.rect().contains(toast.geometry()));
        const QFontMetrics metrics(toast.font());
        const QRect lines = metrics.boundingRect(QRect(0, 0, toast.width() - 36, 0), Qt::AlignCenter | Qt::TextWordWrap,
                                                 message);
        QVERIFY2(lines.height() >= 2 * metrics.height() && lines.height() <= toast.height(),
                 qPrintable(QString("%1 in %2").arg(lines.height()).arg(toast.height())));
    }

    // The toast keeps off the screen's buttons and texts, as near to the place asked for as it can; where
    // every place is taken it stays where it was asked to be.
    void keepsOffControls_data()
    {
        QTest::addColumn<QRect>("control");
        QTest::addColumn<bool>("roomElsewhere");
        QTest::newRow("button at the centre") << QRect(200, 180, 200, 40) << true;
        QTest::newRow("label across the centre") << QRect(0, 190, 600, 20) << true;
        QTest::newRow("button over the whole screen") << QRect(0, 0, 600, 400) << false;
    }
    void keepsOffControls()
    {
        QFETCH(QRect, control);
        QFETCH(bool, roomElsewhere);
        Screen screen;
        auto *button = new QPushButton(QStringLiteral("Apply"), &screen);
        button->setGeometry(control);
        screen.show();
        CbNotice toast(&screen);
        toast.showTextAt(QStringLiteral("Operate successful"), QPoint(300, 200));
        QCOMPARE(!toast.geometry().intersects(button->geometry()), roomElsewhere);
        if (roomElsewhere)
            QVERIFY(qAbs(toast.geometry().center().y() - 200) <= control.height() / 2 + toast.height());
        else
            QCOMPARE(toast.pos(), QPoint(300 - toast.width() / 2, 200 - toast.height() / 2));
    }

    void showTextAndShowAgainUseTheDefaultCentre()
    {
        Screen screen;
        QVERIFY(screen.putOnScreen());
        CbNotice toast(&screen);
        toast.showText(QStringLiteral("Saved"));
        const int width = pillWidth(toast, QStringLiteral("Saved"));
        QCOMPARE(toast.geometry(), QRect(300 - width / 2, 246, width, 40));

        toast.showTextAt(QStringLiteral("Elsewhere"), QPoint(50, 50));
        toast.hide();
        toast.showAgain();
        const int againWidth = pillWidth(toast, QStringLiteral("Elsewhere"));
        QCOMPARE(toast.geometry(), QRect(300 - againWidth / 2, 246, againWidth, 40));
        QVERIFY(!toast.isHidden());
    }

    void withoutParentItIsAWindowOnThePrimaryScreen()
    {
        CbNotice toast;
        QVERIFY(toast.isWindow());
        QVERIFY(toast.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(toast.windowType(), Qt::Tool);
        QVERIFY(toast.testAttribute(Qt::WA_TranslucentBackground));
        toast.showText(QString());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint centre = screen.topLeft() + QPoint(screen.width() / 2, screen.height() * 2 / 3);
        QCOMPARE(toast.geometry(), QRect(centre.x() - 18, centre.y() - 20, 36, 40));
    }

    void opacityTimeline_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("start") << 0 << 1.0;
        QTest::newRow("still opaque") << 1299 << 1.0;
        QTest::newRow("fade begins") << 1300 << 1.0;
        QTest::newRow("half faded") << 1800 << 0.5;
        QTest::newRow("nearly gone") << 2290 << 0.01;
    }

    void opacityTimeline()
    {
        QFETCH(int, ms);
        QFETCH(qreal, opacity);
        Screen screen;
        QVERIFY(screen.putOnScreen());
        CbNotice toast(&screen);
        const qint64 showingMs = showTimed(toast, QStringLiteral("Saved"));
        QPropertyAnimation *animation = animationOf(toast);
        const int late = 2300 - animation->duration();
        QVERIFY2(late >= 0 && late <= showingMs, qPrintable(QStringLiteral("run of %1 ms").arg(animation->duration())));
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        // The message's time.
        animation->setCurrentTime(ms - late);
        QVERIFY2(qAbs(opacityOf(toast) - opacity) < 1e-6,
                 qPrintable(QStringLiteral("opacity %1 at %2 ms").arg(opacityOf(toast)).arg(ms)));
        QVERIFY(!toast.isHidden());
    }

    void runEndsHiddenWithOneFinished()
    {
        Screen screen;
        QVERIFY(screen.putOnScreen());
        CbNotice toast(&screen);
        QSignalSpy finished(&toast, &CbNotice::sigFinished);
        toast.showTextAt(QStringLiteral("Saved"), QPoint());
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(toast.isHidden());
        QCOMPARE(animationOf(toast)->state(), QAbstractAnimation::Stopped);
    }

    // The toast of a dialog tells while the user types in it: the dialog keeps the keyboard.
    void aToastLeavesTheKeyboardWhereItIs()
    {
        Screen screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QDialog dialog(&screen);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.show();
        dialog.activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(&dialog), 5000);
        QSignalSpy focus(qApp, &QGuiApplication::focusWindowChanged);
        CbNotice toast(&dialog);
        toast.showTextAt(QStringLiteral("Saved"), QPoint());
        QVERIFY(toast.isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(focus.count(), 0);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&dialog));
    }

    // A question box that opens over a toast's window hides the toast, which would otherwise show through the
    // box beneath its text; a message asked for while the box is open waits with those shown. Once the box
    // closes, the toast shows them all. A toast of the box itself shows.
    void aQuestionBoxHidesTheToastsBeneathItUntilItCloses()
    {
        Screen screen;
        QVERIFY(screen.putOnScreen());
        CbNotice toast(&screen);
        toast.showTextAt(QStringLiteral("Saved"), QPoint());
        QVERIFY(toast.isVisible());
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tip"),
                        QStringLiteral("Restore the factory settings?"), QMessageBox::Yes | QMessageBox::No,
                        &screen);
        box.show();
        QVERIFY(!toast.isVisible());
        QVERIFY(toast.isWaitingUnseen());
        toast.showTextAt(QStringLiteral("Saved again"), QPoint());
        QCoreApplication::processEvents();
        QVERIFY(!toast.isVisible());
        CbNotice own(&box);
        own.showTextAt(QStringLiteral("Answer first"), QPoint());
        QVERIFY(own.isVisible());
        box.hide();
        QVERIFY(toast.isVisible());
        QCOMPARE(toast.shownTexts(), (QStringList{QStringLiteral("Saved"), QStringLiteral("Saved again")}));
        toast.showTextAt(QStringLiteral("Saved at last"), QPoint());
        QVERIFY(toast.isVisible());
        QCOMPARE(toast.shownTexts().size(), 3);
    }

    // A message is only read while it is seen: while a modal window of the program is open over the toast's
    // window, or that window is minimised or hidden (as in the tray), the pill is hidden, its clock and every
    // timer of it stand still, and no message goes; seen again, each message stays for the time it had left.
    // A modal window of another window does not stop it.
    void theClockStandsStillWhileTheToastIsUnseen_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("stops");
        QTest::newRow("a question box") << QStringLiteral("box") << true;
        QTest::newRow("a dialog over the window") << QStringLiteral("dialog") << true;
        QTest::newRow("the window minimised") << QStringLiteral("minimised") << true;
        QTest::newRow("the window hidden") << QStringLiteral("hidden") << true;
        QTest::newRow("a dialog over another window") << QStringLiteral("other") << false;
    }
    void theClockStandsStillWhileTheToastIsUnseen()
    {
        QFETCH(QString, what);
        QFETCH(bool, stops);
        Screen screen;
        QVERIFY(screen.putOnScreen());
        Screen other;
        QDialog dialog(what == QStringLiteral("other") ? &other : &screen);
        dialog.setWindowModality(Qt::WindowModal);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tip"), QStringLiteral("Reset the profile?"),
                        QMessageBox::Yes | QMessageBox::No, &screen);
        const std::function<void(bool)> cover = [&](bool on) {
            if (what == QStringLiteral("box"))
                box.setVisible(on);
            else if (what == QStringLiteral("minimised"))
                on ? screen.showMinimized() : screen.showNormal();
            else if (what == QStringLiteral("hidden"))
                screen.setVisible(!on);
            else
                dialog.setVisible(on);
        };
        CbNotice toast(&screen);
        QSignalSpy finished(&toast, &CbNotice::sigFinished);
        // Two messages: one goes once read while the other stays, on a timer of its own.
        const QString first = QStringLiteral("Saved");
        const QString second = QStringLiteral("Saved to the keyboard as well");
        QElapsedTimer seen;
        seen.start();
        toast.showTextAt(first, QPoint());
        toast.showTextAt(second, QPoint());
        QVERIFY(tovrel::test::holdsFor([&] { return toast.isVisible() && opacityOf(toast) == 1.0; }, 400));
        cover(true);
        const qint64 seenBefore = seen.elapsed();
        const QStringList both{first, second};
        const int longest = CbNotice::readingTimeMs(second) + 1000;
        if (!stops) {
            QVERIFY(finished.wait(longest + 5000));
            QVERIFY(toast.isHidden());
            return;
        }
        QVERIFY(tovrel::test::waitUntil([&] { return toast.isWaitingUnseen(); }));
        // Nothing runs meanwhile: no timer of the toast, nor the animation's (Qt's animation driver stops at
        // the frame after the last animation paused).
        const auto unseen = [&] {
            return !toast.isVisible() && toast.shownTexts() == both &&
                   animationOf(toast)->state() == QAbstractAnimation::Paused;
        };
        QVERIFY(tovrel::test::holdsFor(unseen, 100));
        TimerEvents timers;
        QVERIFY2(tovrel::test::holdsFor([&] { return unseen() && timers.count == 0; }, longest),
                 qPrintable(QStringLiteral("%1 timer events").arg(timers.count)));
        cover(false);
        QVERIFY(tovrel::test::waitUntil([&] { return toast.isVisible(); }));
        QVERIFY(!toast.isWaitingUnseen());
        // Qt's animation clock ticks in frames: a fade may begin a frame or two early.
        QVERIFY2(tovrel::test::holdsFor([&] { return toast.shownTexts() == both && opacityOf(toast) == 1.0; },
                                        CbNotice::readingTimeMs(first) - int(seenBefore) - 100),
                 "the first message went before it was read");
        QVERIFY2(tovrel::test::holdsFor(
                     [&] { return toast.shownTexts().contains(second) && opacityOf(toast) == 1.0; },
                     CbNotice::readingTimeMs(second) - CbNotice::readingTimeMs(first) - 100),
                 "the second message faded before it was read");
        QVERIFY(finished.wait(longest + 5000));
        QCOMPARE(finished.count(), 1);
    }

    // A toast hidden while its messages wait unseen lets them go; its run ends unseen with its one signal,
    // and the next message shows at once.
    void aToastHiddenWhileUnseenEndsItsRun()
    {
        Screen screen;
        QVERIFY(screen.putOnScreen());
        CbNotice toast(&screen);
        QSignalSpy finished(&toast, &CbNotice::sigFinished);
        toast.showTextAt(QStringLiteral("Saved"), QPoint());
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tip"), QStringLiteral("Reset the profile?"),
                        QMessageBox::Yes | QMessageBox::No, &screen);
        box.show();
        QVERIFY(toast.isWaitingUnseen());
        toast.hide();
        QVERIFY(!toast.isWaitingUnseen());
        QVERIFY(toast.shownTexts().isEmpty());
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        box.hide();
        QVERIFY(!toast.isVisible());
        toast.showTextAt(QStringLiteral("Saved again"), QPoint());
        QVERIFY(toast.isVisible());
        QCOMPARE(toast.shownTexts(), QStringList{QStringLiteral("Saved again")});
    }

    // A message stays opaque for the time it takes to read it: the shortest ones keep the toast's 1.3 s, a
    // notice of seven lines some twenty seconds, a list of any length no more than the ceiling; the same
    // notice takes about as long in Chinese, Japanese and Korean as in English.
    void readingTimeGrowsWithTheMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("leastMs");
        QTest::addColumn<int>("mostMs");
        const QString lost = QStringLiteral("The keyboard had not told these keys' values before another "
                                            "profile's were sent; their own values "
                                            "are lost: 2@, 3#, 4$, 5%, 6^, 7&, 8*, 9(, 0), -_, =+, Back, "
                                            ".... A value set for such a key on the "
                                            "trigger page gives it values of its own again");
        const int english = CbNotice::readingTimeMs(lost);
        QTest::newRow("a word") << QStringLiteral("Saved") << 1300 << 1300;
        QTest::newRow("a short result") << QStringLiteral("Operate successful") << 1300 << 1500;
        QTest::newRow("seven lines") << lost << 15000 << 25000;
        QTest::newRow("a long list") << QString(5000, QLatin1Char('x')) << 30000 << 30000;
        QTest::newRow("seven lines in Chinese")
            << QStringLiteral("在发送另一配置文件的数值之前，键盘未告知这些按键的数值；它们自身的数值已丢失："
                              "2@, 3#, 4$, "
                              "5%, 6^, 7&, 8*, 9(, 0), -_, =+, Back, "
                              "...。在触发页面为此类按键设置数值即可让它重新拥有自身的数值")
            << english * 8 / 10 << english * 5 / 4;
        QTest::newRow("seven lines in Japanese")
            << QStringLiteral(
                   "別のプロファイルの値が送信される前に、キーボードはこれらのキーの値を知らせていませんでし"
                   "た。"
                   "キー固有の値は失われました: 2@, 3#, 4$, 5%, 6^, 7&, 8*, 9(, 0), -_, =+, Back, ...。"
                   "トリガーページでそのキーに値を設定すると、再びキー固有の値になります")
            << english * 8 / 10 << english * 5 / 4;
        QTest::newRow("seven lines in Korean")
            << QStringLiteral(
                   "다른 프로필의 값이 전송되기 전에 키보드가 이 키들의 값을 알려 주지 않았습니다. 고유한 "
                   "값이 "
                   "손실되었습니다: 2@, 3#, 4$, 5%, 6^, 7&, 8*, 9(, 0), -_, =+, Back, .... 트리거 페이지에서 "
                   "해당 키의 값을 설정하면 다시 고유한 값을 갖게 됩니다")
            << english * 8 / 10 << english * 5 / 4;
    }
    void readingTimeGrowsWithTheMessage()
    {
        QFETCH(QString, text);
        QFETCH(int, leastMs);
        QFETCH(int, mostMs);
        const int reading = CbNotice::readingTimeMs(text);
        QVERIFY2(
            reading >= leastMs && reading <= mostMs,
            qPrintable(QStringLiteral("%1 ms, not within %2..%3").arg(reading).arg(leastMs).arg(mostMs)));
        // The run: opaque for the reading time, then the fade.
        Screen screen;
        CbNotice toast(&screen);
        const qint64 showingMs = showTimed(toast, text);
        QPropertyAnimation *animation = animationOf(toast);
        const int late = reading + 1000 - animation->duration();
        QVERIFY2(late >= 0 && late <= showingMs, qPrintable(QStringLiteral("run of %1 ms").arg(animation->duration())));
        animation->setCurrentTime(animation->duration() - 1001);
        QCOMPARE(opacityOf(toast), 1.0);
    }

    // A message that comes while another is shown joins it, below, and each is shown for its own reading
    // time: the first goes once it is read, the second stays until it is read and then fades with the pill.
    // The wait is bounded; the times are measured.
    void aSecondMessageJoinsTheFirst()
    {
        Screen screen;
        screen.show();
        CbNotice toast(&screen);
        QSignalSpy finished(&toast, &CbNotice::sigFinished);
        const QString first = QStringLiteral("First");
        const QString second = QStringLiteral("A second message,\nlonger than the first,\nwith more to read");
        QElapsedTimer clock;
        clock.start();
        toast.showTextAt(first, QPoint());
        const int singleHeight = toast.height();
        animationOf(toast)->setCurrentTime(1200);
        toast.showTextAt(second, QPoint());
        QCOMPARE(toast.shownTexts(), (QStringList{first, second}));
        QCOMPARE(toast.text(), second);
        QCOMPARE(opacityOf(toast), 1.0);
        QCOMPARE(toast.width(), pillWidth(toast, QStringLiteral("longer than the first,")));
        const int bothHeight = toast.height();
        QVERIFY(bothHeight >= 4 * singleHeight * 3 / 4);
        QCOMPARE(finished.count(), 0);

        QTRY_COMPARE_WITH_TIMEOUT(toast.shownTexts(), QStringList{second}, 10000);
        QVERIFY2(clock.elapsed() >= CbNotice::readingTimeMs(first),
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(toast.isVisible());
        QVERIFY(toast.height() < bothHeight);
        QVERIFY(finished.wait(CbNotice::readingTimeMs(second) + 5000));
        // Qt's animation clock ticks in frames: the run may end a frame or two before the wall clock's time.
        QVERIFY2(clock.elapsed() >= CbNotice::readingTimeMs(second) + 1000 - 100,
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(finished.count(), 1);
        QVERIFY(toast.isHidden());
        QVERIFY(toast.shownTexts().isEmpty());
    }

    // The same message again is shown once, read anew; a message past the most the pill holds takes the place
    // of the oldest; messages that do not fit the screen at once leave the newest.
    void theMessagesShownAreBounded()
    {
        Screen screen;
        CbNotice toast(&screen);
        toast.setFontPixelSize(24);
        toast.showTextAt(QStringLiteral("Operate successful"), QPoint());
        toast.showTextAt(QStringLiteral("Please select one Key first"), QPoint());
        toast.showTextAt(QStringLiteral("Operate successful"), QPoint());
        QCOMPARE(toast.shownTexts(), (QStringList{QStringLiteral("Please select one Key first"),
                                                  QStringLiteral("Operate successful")}));

        QStringList all;
        for (int i = 1; i <= CbNotice::MostShown + 2; ++i) {
            all << QStringLiteral("Message %1").arg(i);
            toast.showTextAt(all.last(), QPoint());
        }
        QCOMPARE(toast.shownTexts(), all.mid(all.size() - CbNotice::MostShown));

        screen.resize(600, 240);
        CbNotice low(&screen);
        low.setFontPixelSize(24);
        toast.hide();
        for (int i = 0; i < 3; ++i)
            low.showTextAt(longMessage() + QStringLiteral(" ") + QString::number(i), QPoint());
        QVERIFY(low.shownTexts().size() < 3);
        QCOMPARE(low.shownTexts().last(), longMessage() + QStringLiteral(" 2"));
        QVERIFY(screen.rect().contains(low.geometry()));
    }

    // A window thread busy right after messages were asked for (a page built anew by the same act) does not
    // use up their time unseen: each counts its reading time from the moment it is drawn.
    void messagesDrawnLateCountFromTheirDrawing()
    {
        Screen screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        CbNotice toast(&screen);
        PaintSeen seen(&toast);
        const QString first = QStringLiteral("The keyboard had not told these keys' values: Q, W, E");
        const QString second = QStringLiteral("The keyboard does not answer: the page switches to Profile2");
        toast.showTextAt(first, QPoint());
        toast.showTextAt(second, QPoint());
        // What the same act does next keeps the thread for longer than either message's time.
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < CbNotice::readingTimeMs(second) + 1500) {
        }
        QTRY_VERIFY_WITH_TIMEOUT(seen.drawn(), 5000);
        // Qt's animation clock ticks in frames: a fade may begin a frame or two early.
        QVERIFY2(tovrel::test::holdsFor(
                     [&] {
                         return toast.shownTexts() == QStringList{first, second} && opacityOf(toast) == 1.0;
                     },
                     CbNotice::readingTimeMs(first) - 100 - int(seen.sinceFirstDrawing())),
                 qPrintable(toast.shownTexts().join(QStringLiteral(" | "))));
        QVERIFY2(tovrel::test::holdsFor(
                     [&] { return toast.shownTexts().contains(second) && opacityOf(toast) == 1.0; },
                     CbNotice::readingTimeMs(second) - 100 - int(seen.sinceFirstDrawing())),
                 "the second message faded before it was read");
    }

    void pressHidesAndPassesOnOnlyRightOfTheEdge_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("screenPresses");
        QTest::newRow("leftmost pixel") << 0 << 0;
        QTest::newRow("5 px in") << 5 << 0;
        QTest::newRow("6 px in") << 6 << 1;
        QTest::newRow("middle") << 40 << 1;
    }

    void pressHidesAndPassesOnOnlyRightOfTheEdge()
    {
        QFETCH(int, x);
        QFETCH(int, screenPresses);
        Screen screen;
        CbNotice toast(&screen);
        screen.show();
        QSignalSpy finished(&toast, &CbNotice::sigFinished);
        toast.showTextAt(QStringLiteral("Saved to the keyboard"), QPoint());
        QTest::mousePress(&toast, Qt::LeftButton, Qt::NoModifier, QPoint(x, 20));
        QVERIFY(toast.isHidden());
        QCOMPARE(screen.presses, screenPresses);

        // The run goes on behind the hidden toast and still ends once.
        QCOMPARE(animationOf(toast)->state(), QAbstractAnimation::Running);
        animationOf(toast)->setCurrentTime(animationOf(toast)->duration());
        QCOMPARE(finished.count(), 1);
    }

    void pillColours_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("alpha");
        QTest::newRow("defaults, opaque") << QColor() << QColor() << 0 << 200;
        QTest::newRow("theme colours") << QColor(42, 42, 70, 200) << QColor(255, 143, 31, 255) << 0 << 200;
        // A highlight too close to the pill is drawn in a readable shade of itself.
        QTest::newRow("highlight close to the pill") << QColor(45, 85, 205, 255) << QColor(0, 28, 145, 255) << 0 << 255;
        QTest::newRow("half way through the fade") << QColor() << QColor() << 1800 << 100;
    }

    void pillColours()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(int, ms);
        QFETCH(int, alpha);
        Screen screen;
        QVERIFY(screen.putOnScreen());
        screen.setAutoFillBackground(true);
        QPalette palette = screen.palette();
        palette.setColor(QPalette::Window, Qt::white);
        screen.setPalette(palette);
        CbNotice toast(&screen);
        if (background.isValid())
            toast.setBackgroundColor(background);
        if (text.isValid())
            toast.setTextColor(text);
        const QColor expectedBackground = background.isValid() ? background : QColor(52, 52, 85, 200);
        const QColor expectedText = text.isValid() ? text : QColor(255, 143, 31, 255);
        toast.setFontPixelSize(24);
        toast.showTextAt(QStringLiteral("HH"), QPoint(200, 100));
        animationOf(toast)->setCurrentTime(ms);
        const QImage image = screen.grab(toast.geometry()).toImage().convertToFormat(QImage::Format_RGB32);

        // The see-through pill over the white screen.
        const auto over = [alpha](int channel) { return (channel * alpha + 255 * (255 - alpha)) / 255; };
        const QColor fill(over(expectedBackground.red()), over(expectedBackground.green()),
                          over(expectedBackground.blue()));
        QVERIFY2(tovrel::test::sameColour(image.pixelColor(8, 20), fill),
                 qPrintable(image.pixelColor(8, 20).name()));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white)); // rounded ends
        QCOMPARE(image.pixelColor(image.width() - 1, 39), QColor(Qt::white));
        if (ms != 0)
            return;
        if (expectedBackground.alpha() == 255) {
            // On a pill that hides what lies behind it the text reads, whatever colour it was given.
            QVERIFY2(DThemeColor::contrast(inkOf(image, fill), fill) >= 3.0, qPrintable(fill.name()));
        }
        // A colour that reads already is drawn as it is.
        QColor opaquePill = expectedBackground;
        opaquePill.setAlpha(255);
        if (DThemeColor::contrast(expectedText, opaquePill) >= 3.1)
            QVERIFY(tovrel::test::countColour(image, image.rect(), expectedText, 2) > 0);
    }
};

TOVREL_TEST_MAIN(TestCbNotice)
#include "tst_cbnotice.moc"
