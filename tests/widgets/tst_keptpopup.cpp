#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "testmain.h"
#include "ui/widgets/dtooltipexplain.h"
#include "ui/widgets/keptpopup.h"

#include <QLabel>
#include <QPointer>
#include <QTranslator>

namespace {
// A language of the test's own: every text in capitals.
class Capitals : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QString::fromLatin1(source).toUpper();
    }
    bool isEmpty() const override { return false; }
};

QColor themeFill()
{
    return DThemeColor::color(DDataManager::instance()->getThemeColorInfo().AllBgColor);
}

QColor fillOf(ArrowWidget *popup)
{
    const QImage image = popup->grab().toImage();
    return image.pixelColor(20, image.height() / 2);
}

QString textOf(ArrowWidget *popup)
{
    return popup->contentWidget()->findChild<QLabel *>()->text();
}
} // namespace

// A pop-up kept by its host, as the explanation of a button is: made once, shown again and again, and made
// again only once the theme or the language it shows changed.
class TestKeptPopup : public QObject
{
    Q_OBJECT
private:
    int m_made = 0;

    // One line of explanation as the hosts show it, or a text that wraps into `lines` lines at least.
    ArrowWidget *make(int direction = ArrowWidget::ArrowDown, int lines = 1)
    {
        ++m_made;
        auto *popup = new ArrowWidget(direction);
        popup->setPopupSize(300, 70);
        popup->setArrowOffset(40);
        if (lines == 1) {
            auto *text = new DToolTipExplain;
            text->applyThemeTextColour();
            text->setText(tr("Release"));
            popup->setContentWidget(text);
        } else {
            auto *text = new QLabel(QStringLiteral("A line of explanation that wraps once it meets the edge.\n")
                                        .repeated(lines));
            text->setWordWrap(true);
            popup->setContentWidget(text);
        }
        return popup;
    }

private slots:
    void init()
    {
        m_made = 0;
        DDataManager::instance()->loadTheme(0);
        DDataManager::instance()->setUseLocalFont(true);
    }

    void madeAgainOnlyAfterAChangeOfThemeOrLanguage_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("madeAgain");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << "" << false << "Release";
        QTest::newRow("another theme") << "theme 2" << true << "Release";
        QTest::newRow("the same theme loaded again") << "theme 0" << true << "Release";
        QTest::newRow("the theme's fonts left") << "local font off" << true << "Release";
        QTest::newRow("the theme's fonts kept") << "local font on" << false << "Release";
        QTest::newRow("another language") << "language" << true << "RELEASE";
    }

    void madeAgainOnlyAfterAChangeOfThemeOrLanguage()
    {
        QFETCH(QString, change);
        QFETCH(bool, madeAgain);
        QFETCH(QString, text);
        KeptPopup kept;
        QCOMPARE(kept.kept(), nullptr);
        QPointer<ArrowWidget> first = kept.get([this] { return make(); });
        QCOMPARE(m_made, 1);
        first->show();
        // Shown, hidden and shown again as a pointer goes over its button: the one made first.
        for (int i = 0; i < 3; ++i) {
            kept.hide();
            QVERIFY(!first->isVisible());
            QCOMPARE(kept.get([this] { return make(); }), first.data());
            first->show();
        }
        kept.hide();

        DDataManager *hub = DDataManager::instance();
        Capitals capitals;
        if (change.startsWith(QLatin1String("theme ")))
            hub->loadTheme(change.midRef(6).toInt());
        else if (change.startsWith(QLatin1String("local font")))
            hub->setUseLocalFont(change.endsWith(QLatin1String("on")));
        else if (change == QLatin1String("language"))
            QVERIFY(QCoreApplication::installTranslator(&capitals));
        // The news of a language reaches the windows through the event loop.
        QCoreApplication::processEvents();

        ArrowWidget *now = kept.get([this] { return make(); });
        QCOMPARE(m_made, madeAgain ? 2 : 1);
        QCOMPARE(first.isNull(), madeAgain);
        QCOMPARE(kept.kept(), now);
        QCOMPARE(textOf(now), text);
        QCOMPARE(fillOf(now), themeFill());
        QCoreApplication::removeTranslator(&capitals);
        QCoreApplication::processEvents();
    }

    // Its fill is the theme's at each showing, whatever theme it was first made in.
    void followsThemeAfterTheme()
    {
        KeptPopup kept;
        for (int theme : {0, 1, 2, 3, 4, 0}) {
            DDataManager::instance()->loadTheme(theme);
            ArrowWidget *popup = kept.get([this] { return make(); });
            popup->show();
            QCOMPARE(fillOf(popup), themeFill());
            kept.hide();
        }
        QCOMPARE(m_made, 6);
    }

    void goesWithItsKeeper()
    {
        QPointer<ArrowWidget> popup;
        {
            KeptPopup kept;
            popup = kept.get([this] { return make(); });
            QVERIFY(popup);
        }
        QVERIFY(popup.isNull());
    }

    void pointAtPutsTheArrowsPointThere_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("lines");
        QTest::newRow("arrow down, as made") << int(ArrowWidget::ArrowDown) << 1;
        QTest::newRow("arrow down, grown to its text") << int(ArrowWidget::ArrowDown) << 8;
        QTest::newRow("arrow up, as made") << int(ArrowWidget::ArrowUp) << 1;
        QTest::newRow("arrow up, grown to its text") << int(ArrowWidget::ArrowUp) << 8;
    }

    // At its first showing and at every later one, from whatever place it was shown at before, a pop-up
    // taller than it was made grows to its text first.
    void pointAtPutsTheArrowsPointThere()
    {
        QFETCH(int, direction);
        QFETCH(int, lines);
        KeptPopup kept;
        constexpr int kApexFromCorner = 7;
        for (const QPoint &apex : {QPoint(400, 500), QPoint(420, 520), QPoint(300, 450)}) {
            ArrowWidget *popup = kept.get([&] { return make(direction, lines); });
            popup->pointAt(apex);
            popup->show();
            const QRect shown = popup->geometry();
            const int tipY = direction == ArrowWidget::ArrowDown ? shown.bottom() + 1 : shown.top() + 15;
            QCOMPARE(QPoint(shown.left() + popup->arrowOffset() + kApexFromCorner, tipY), apex);
            if (lines > 1)
                QVERIFY(shown.height() > 70);
            kept.hide();
        }
        QCOMPARE(m_made, 1);
    }
};

TOVREL_TEST_MAIN(TestKeptPopup)
#include "tst_keptpopup.moc"
