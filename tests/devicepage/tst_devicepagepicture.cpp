#include "devicepagefixture.h"
#include "testmain.h"

#include "app/ddatamanager.h"
#include "ui/keyboard/dragshowarea.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"

#include <QTest>
#include <algorithm>

using tovrel::test::VirtualKeyboardProcess;

namespace {
// A key's rectangle in the overlay's pixels (overlay and picture share their place).
QRect keyRect(const keyboardButCustom *key, const QWidget *overlay)
{
    return QRect(key->mapTo(overlay->parentWidget(), QPoint(0, 0)) - overlay->pos(), key->size());
}
} // namespace

// The keyboard picture on the device page: picking keys with the rubber band and the room it is shown in.
class TestDevicePagePicture : public QObject
{
    Q_OBJECT
private slots:
    void dragOverThePictureSelectsTheKeysInside_data()
    {
        QTest::addColumn<bool>("fromRight");
        QTest::addColumn<bool>("fromBottom");
        QTest::newRow("left to right, down") << false << false;
        QTest::newRow("right to left, up") << true << true;
        QTest::newRow("right to left, down") << true << false;
        QTest::newRow("left to right, up") << false << true;
    }

    void dragOverThePictureSelectsTheKeysInside()
    {
        QFETCH(bool, fromRight);
        QFETCH(bool, fromBottom);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK68HE"), QStringLiteral("Drag"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        auto *overlay = page->findChild<dragShowArea *>();
        auto *picture = page->findChild<hidDeviceJoinFrame *>();
        QVERIFY(overlay && picture);
        const QMap<int, keyboardButCustom *> keys = DDataManager::instance()->getDecKeyButtonMap();
        const QRect w = keyRect(keys.value(26), overlay); // W
        const QRect r = keyRect(keys.value(21), overlay); // R
        // Corners in the gaps around W, E and R.
        const QPoint topLeft = w.topLeft() - QPoint(2, 2);
        const QPoint bottomRight = r.bottomRight() + QPoint(2, 2);
        const QPoint start(fromRight ? bottomRight.x() : topLeft.x(), fromBottom ? bottomRight.y() : topLeft.y());
        const QPoint end(fromRight ? topLeft.x() : bottomRight.x(), fromBottom ? topLeft.y() : bottomRight.y());
        const auto drag = [overlay, start, end] {
            QTest::mousePress(overlay, Qt::LeftButton, {}, start);
            QTest::mouseRelease(overlay, Qt::LeftButton, {}, end);
        };
        const auto selectedCodes = [picture] {
            QList<int> codes;
            for (const keyboardButCustom *key : picture->getSelectedKeys())
                codes << key->getKeyCode();
            std::sort(codes.begin(), codes.end());
            return codes;
        };

        // On the key-assignment page the keys take the mouse themselves: a band selects nothing.
        drag();
        QVERIFY(selectedCodes().isEmpty());

        QVERIFY(QMetaObject::invokeMethod(page, "onCurIndexChangedMainPage", Q_ARG(int, 4)));
        QVERIFY(overlay->isDragEnabled());
        drag();
        QCOMPARE(selectedCodes(), (QList<int>{8, 21, 26})); // E, R, W
        QVERIFY(keys.value(8)->isDragSelected());
        QVERIFY(!keys.value(20)->isDragSelected()); // Q
        // A click off the keys keeps the selection; a right click clears it.
        QTest::mouseClick(overlay, Qt::LeftButton, {}, topLeft);
        QCOMPARE(selectedCodes().size(), 3);
        QTest::mouseClick(overlay, Qt::RightButton, {}, topLeft);
        QVERIFY(selectedCodes().isEmpty());

        // Leaving the page turns the band off.
        QVERIFY(QMetaObject::invokeMethod(page, "onCurIndexChangedMainPage", Q_ARG(int, 0)));
        QVERIFY(!overlay->isDragEnabled());
    }

    void thePictureIsWholeInTheRoomThereIs_data()
    {
        QTest::addColumn<QString>("model");
        for (const char *model : {"TK104", "TK68HE", "TK75HE", "TK98BT", "TK87RGB", "TK61GP"})
            QTest::newRow(model) << QString::fromLatin1(model);
    }

    // The page's size inside the window on a 1366 x 768 screen and on a 1920 x 1080 one.
    void thePictureIsWholeInTheRoomThereIs()
    {
        QFETCH(QString, model);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(model, QStringLiteral("Room"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        auto *picture = page->findChild<hidDeviceJoinFrame *>();
        QWidget *room = page->findChild<QWidget *>(QStringLiteral("hidDeviceShowFrame"));
        QWidget *below = page->findChild<QWidget *>(QStringLiteral("widget_RightBottom"));
        QVERIFY(picture && room && below);
        for (const QSize size : {QSize(1366, 700), QSize(1460, 760)}) {
            page->resize(size);
            QTRY_COMPARE(room->window()->size(), size);
            // The picture frame lies inside the room and above the row below it.
            const auto whole = [picture, room, below, page] {
                QWidget *frame = picture->pictureFrame();
                const QRect inPage(frame->mapTo(page, QPoint(0, 0)), frame->size());
                const QRect roomInPage(room->mapTo(page, QPoint(0, 0)), room->size());
                return roomInPage.contains(inPage) && inPage.bottom() < below->mapTo(page, QPoint(0, 0)).y();
            };
            QTRY_VERIFY2(whole(), qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        }
        QVERIFY(picture->zoom() >= 1.0f);
    }

};

TOVREL_TEST_MAIN(TestDevicePagePicture)
#include "tst_devicepagepicture.moc"
