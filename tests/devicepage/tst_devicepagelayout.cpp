#include "devicepagefixture.h"
#include "testmain.h"

#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/centredlabelbutton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QTest>

namespace {
QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
} // namespace

// The device page's top row laid out left to right and right to left (as in Arabic): the profile menu, the
// profile name field and the buttons with an icon.
class TestDevicePageLayout : public QObject
{
    Q_OBJECT
    DevicePageFixture *m_fixture = nullptr;
    DDevicePage *m_page = nullptr;

    template <typename T>
    T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }

private slots:
    void init()
    {
        QFETCH(bool, rightToLeft);
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        m_fixture = new DevicePageFixture;
        QVERIFY(m_fixture->startKeyboard(QStringLiteral("TK104"), QStringLiteral("Layout")));
        m_page = m_fixture->startPage();
        QVERIFY(m_page);
        m_page->resize(1366, 768);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
    }
    void cleanup()
    {
        delete m_fixture;
        m_fixture = nullptr;
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void theProfileMenuOpensInsideTheWindow_data() { directions(); }
    void theProfileMenuOpensInsideTheWindow()
    {
        QTest::mouseClick(child<QPushButton>("pushButton_ProfileOperate"), Qt::LeftButton);
        ArrowWidget *menu = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((menu = m_page->findChild<ArrowWidget *>()) && menu->isVisible(), 10000);
        const QRect window = globalRect(m_page);
        QVERIFY2(window.contains(menu->geometry()),
                 qPrintable(QStringLiteral("menu at %1, %2, window from %3 to %4")
                                .arg(menu->x()).arg(menu->y()).arg(window.left()).arg(window.right())));
    }

    // The balloon's arrow hangs from its lower edge onto the ⋮ button in either direction, and the window,
    // cut to the balloon's shape where no compositing manager blends it, keeps the arrow.
    void theProfileMenuPointsAtItsButton_data() { directions(); }
    void theProfileMenuPointsAtItsButton()
    {
        auto *button = child<QPushButton>("pushButton_ProfileOperate");
        QTest::mouseClick(button, Qt::LeftButton);
        ArrowWidget *menu = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((menu = m_page->findChild<ArrowWidget *>()) && menu->isVisible(), 10000);
        // The arrow is 15 pixels wide with its tip in the middle, at the balloon's lower edge.
        const QPoint tip(menu->arrowOffset() + 7, menu->height() - 2);
        const QPainterPath outline = ArrowWidget::outline(ArrowWidget::ArrowDown, menu->size(), menu->arrowOffset());
        QVERIFY2(outline.contains(tip), qPrintable(QStringLiteral("offset %1").arg(menu->arrowOffset())));
        const int tipX = menu->mapToGlobal(tip).x();
        const QRect target = globalRect(button);
        QVERIFY2(tipX >= target.left() && tipX <= target.right(),
                 qPrintable(QStringLiteral("arrow at %1, button from %2 to %3")
                                .arg(tipX)
                                .arg(target.left())
                                .arg(target.right())));
        if (!menu->mask().isEmpty())
            QVERIFY(menu->mask().contains(tip));
    }

    // The name field keeps a gap to the connection caption ("USB") a wired keyboard shows beside it.
    void theProfileNameFieldStandsClearOfTheConnection_data() { directions(); }
    void theProfileNameFieldStandsClearOfTheConnection()
    {
        QVERIFY(QMetaObject::invokeMethod(m_page, "onProfileModifyName"));
        auto *field = child<QLineEdit>("lineEdit_profileName");
        auto *connection = child<QLabel>("label_Mode");
        QTRY_VERIFY_WITH_TIMEOUT(field->isVisible() && connection->isVisible(), 10000);
        const QRect a = globalRect(field);
        const QRect b = globalRect(connection);
        const int gap = a.left() > b.right() ? a.left() - b.right() - 1 : b.left() - a.right() - 1;
        QVERIFY2(gap >= 4, qPrintable(QString::number(gap)));
    }

    // Icon and caption stand together in the middle, the icon first in the reading direction.
    void iconsStandBesideTheirCaptions_data() { directions(); }
    void iconsStandBesideTheirCaptions()
    {
        QFETCH(bool, rightToLeft);
        for (const char *name : {"pushButton_Reset", "pushButton_Download"}) {
            auto *button = child<CentredLabelButton>(name);
            QVERIFY2(button, name);
            const QRect icon = button->iconRect();
            const QRect caption = button->captionRect();
            QVERIFY2(button->rect().contains(icon) && button->rect().contains(caption), name);
            const int gap = rightToLeft ? icon.left() - caption.right() - 1 : caption.left() - icon.right() - 1;
            QVERIFY2(gap >= 0 && gap <= 8, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(gap)));
            const int middle = (qMin(icon.left(), caption.left()) + qMax(icon.right(), caption.right())) / 2;
            QVERIFY2(qAbs(middle - button->rect().center().x()) <= 4, name);
        }
    }

private:
    static void directions()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
};

TOVREL_TEST_MAIN(TestDevicePageLayout)
#include "tst_devicepagelayout.moc"
