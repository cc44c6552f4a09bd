/*
 * Opens the keyboard picture for a model by name and checks where its keys and side lights land,
 * which key a point hits, how keys are selected and which photo is shown. Keys are looked up by
 * USB HID usage number, as 41 for Esc and 4 for A. The expected numbers rest on the models' own
 * data: key rectangles are stored unscaled, and zoom and a fixed margin of 10 pixels on each side
 * are applied to them. One picture is held at a time and dropped after every test.
 */
#include "app/ddatamanager.h"
#include "testmain.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyboardimageframeitem.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/keyboard/sidelightbuttoncustom.h"

#include <QFrame>
#include <QSignalSpy>
#include <memory>

// The keyboard picture: sizing, zoom, hit-testing and the multi-selection the overlay drives.
class TestKeyboardPicture : public QObject
{
    Q_OBJECT

    std::unique_ptr<hidDeviceJoinFrame> picture;

    // The returned pointer is only borrowed: the next open() or reset destroys the picture behind
    // it, along with its keys.
    hidDeviceJoinFrame *open(const QString &model)
    {
        picture.reset(new hidDeviceJoinFrame);
        picture->resize(1104, 477);
        picture->setHidInfo(model);
        picture->show();
        // A picture that is not exposed in time only gives a warning, and the test goes on.
        if (!QTest::qWaitForWindowExposed(picture.get()))
            qWarning("picture not exposed");
        return picture.get();
    }

    // Gives null for a code the model lacks. The tests use the result unchecked, so they must ask
    // only for keys the opened model has.
    keyboardButCustom *key(int code) const { return picture->keyLayer()->getDecKeyMap().value(code); }

    keyRectInfo rectOf(int code) const
    {
        for (const keyRectInfo &r : picture->keyLayer()->getKeyRectList()) {
            if (r.keyDec == code)
                return r;
        }
        // An unknown code gives a default record rather than a failure, so a wrong code shows up
        // only as a wrong position.
        return {};
    }

    // The key's top-left corner in overlay coordinates at the current zoom, as the hit-test computes it.
    QPoint cornerOf(int code) const
    {
        // The fraction is cut off here, while placed keys go through roundScaled, so the two can
        // differ by a pixel. At zoom 1.1 the x of Esc is 17 * 1.1 + 10 = 28.7: this counts 28, but
        // the key is drawn at 29.
        const keyRectInfo r = rectOf(code);
        const QPoint o = picture->pictureFramePos();
        return QPoint(int(float(r.posX) * picture->zoom() + float(o.x()) + 10.0f),
                      int(float(r.posY) * picture->zoom() + float(o.y()) + 10.0f));
    }

private slots:
    // Qt Test runs this after each test function and each data row, failed ones too, so no picture
    // carries over.
    void cleanup() { picture.reset(); }

    void roundScaled_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("expected");
        // Rounding up starts at a fraction of about 0.4, not at a half: 12.4 gives 13 and 12.39
        // gives 12.
        QTest::newRow("12.4 rounds up") << 12.4f << 13;
        QTest::newRow("12.39 stays") << 12.39f << 12;
        QTest::newRow("12.3 stays") << 12.3f << 12;
        QTest::newRow("38.5 up") << 38.5f << 39;
        QTest::newRow("whole") << 7.0f << 7;
        QTest::newRow("zero") << 0.0f << 0;
        QTest::newRow("10.96 up") << 10.96f << 11;
    }
    void roundScaled()
    {
        QFETCH(float, value);
        QFETCH(int, expected);
        QCOMPARE(hidDeviceJoinFrame::roundScaled(value), expected);
    }

    void sizeComesFromTheModelTableOrTheRecord()
    {
        open("TK104");
        // The frame is the model's 750 x 250 plus the margin of 10 on each side.
        QCOMPARE(picture->pictureFrame()->size(), QSize(770, 270));
        picture.reset(new hidDeviceJoinFrame);
        // A size passed in wins over the model's own, and a height of 0 is taken as given: 300 +
        // 20 by 0 + 20.
        picture->setHidInfo("TK104", "virtual:/x", 300, 0);
        QCOMPARE(picture->pictureFrame()->size(), QSize(320, 20));
        picture.reset(new hidDeviceJoinFrame);
        // A model that is not known has size 0, which leaves just the margins, and it has no keys.
        picture->setHidInfo("UNKNOWN1");
        QCOMPARE(picture->pictureFrame()->size(), QSize(20, 20));
        QVERIFY(picture->keyLayer()->getKeyList().isEmpty());
    }

    void zoomPlacesKeys_data()
    {
        QTest::addColumn<float>("zoom");
        QTest::addColumn<QRect>("escape");
        QTest::addColumn<QSize>("frame");
        // Esc of TK104 is at (17, 23), 28 x 28 in the file.
        QTest::newRow("1.0") << 1.0f << QRect(27, 33, 28, 28) << QSize(770, 270);
        // Only the model's sizes scale; the margin does not. Here x is 17 * 1.1 = 18.7, rounded to
        // 19, plus 10 = 29; the key's side is 28 * 1.1 = 30.8, so 31; and the frame's width is 750
        // * 1.1 + 20 = 845.
        QTest::newRow("1.1") << 1.1f << QRect(29, 35, 31, 31) << QSize(845, 295);
        QTest::newRow("1.4") << 1.4f << QRect(34, 42, 39, 39) << QSize(1070, 370);
        QTest::newRow("2.0") << 2.0f << QRect(44, 56, 56, 56) << QSize(1520, 520);
    }
    void zoomPlacesKeys()
    {
        QFETCH(float, zoom);
        QFETCH(QRect, escape);
        QFETCH(QSize, frame);
        open("TK104");
        picture->setZoom(zoom);
        QCOMPARE(key(41)->geometry(), escape);
        // The key keeps its scaled place and size itself, and both must follow the zoom together
        // with the widget's geometry.
        QCOMPARE(key(41)->keyPos(), escape.topLeft());
        QCOMPARE(key(41)->keySize(), escape.size());
        QCOMPARE(picture->pictureFrame()->size(), frame);
    }

    void zoomScalesTheEnterNotch()
    {
        open("TK98BT");
        // This flag is read from the shared DDataManager, not from the picture, so it describes
        // the model opened last.
        QVERIFY(DDataManager::instance()->isSpecialEnterKey());
        QCOMPARE(key(40)->enterNotch(), QPoint(9, 30));
        picture->setZoom(1.5f);
        QCOMPARE(key(40)->enterNotch(), QPoint(14, 45)); // 13.5 rounds up
    }

    void sideLightsFollowTheZoom()
    {
        open("TK75HE");
        keySelectFrame *layer = picture->keyLayer();
        QVERIFY(layer->hasSideLights());
        QCOMPARE(layer->getSideLightList().size(), 64);
        picture->setZoom(1.4f);
        const QSize frame = picture->pictureFrame()->size();
        for (const keyRectInfo &r : layer->getSideRectList()) {
            const QRect g = layer->getSideLightMap().value(r.keyDec)->geometry();
            // Sides 1 to 4 are left, right, top and bottom. The strips fill the margin, so they
            // stay 10 pixels thick and against the frame's edge at zoom 1.4 too; only their place
            // along the edge may scale.
            switch (r.sidePosition) {
            case 1:
                QCOMPARE(g.x(), 0);
                QCOMPARE(g.width(), 10);
                break;
            case 2:
                QCOMPARE(g.x(), frame.width() - 10);
                QCOMPARE(g.width(), 10);
                break;
            case 3:
                QCOMPARE(g.y(), 0);
                QCOMPARE(g.height(), 10);
                break;
            case 4:
                QCOMPARE(g.y(), frame.height() - 10);
                QCOMPARE(g.height(), 10);
                break;
            default:
                break;
            }
        }
    }

    void hitTestBounds_data()
    {
        QTest::addColumn<float>("zoom");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("hit");
        for (float z : {1.0f, 1.3f}) {
            const QByteArray at = "zoom " + QByteArray::number(z);
            // Offsets count from cornerOf(). A point exactly on the left or top edge misses, so
            // the first pixel that hits is (1, 1).
            QTest::newRow(at + ": on the left edge") << z << QPoint(0, 5) << false;
            QTest::newRow(at + ": on the top edge") << z << QPoint(5, 0) << false;
            QTest::newRow(at + ": just inside") << z << QPoint(1, 1) << true;
            QTest::newRow(at + ": middle") << z << QPoint(14, 14) << true;
            // Past the right edge at both zooms: 30 against a width of 28, and about 39 against
            // 36.4.
            QTest::newRow(at + ": between two keys") << z << QPoint(int(30 * z), 5) << false;
        }
        // The right edge is left out as well, so at zoom 1 the offsets 1 to 27 hit.
        QTest::newRow("zoom 1: on the right edge") << 1.0f << QPoint(28, 5) << false;
        QTest::newRow("zoom 1: last pixel") << 1.0f << QPoint(27, 27) << true;
    }
    void hitTestBounds()
    {
        QFETCH(float, zoom);
        QFETCH(QPoint, offset);
        QFETCH(bool, hit);
        open("TK104");
        picture->setZoom(zoom);
        QSignalSpy over(picture.get(), &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
        const QPoint p = cornerOf(41) + offset; // Esc; F1 is a gap of a whole key away
        picture->hoverKeyAt(p.x(), p.y(), 1);
        // The signal comes once for a miss too, carrying false, so a receiver can drop its
        // highlight.
        QCOMPARE(over.count(), 1);
        QCOMPARE(over.first().first().toBool(), hit);
        QCOMPARE(picture->hoveredKey() == key(41), hit);
        QCOMPARE(key(41)->isHovered(), hit);
    }

    void leavingTheKeysClearsTheHover()
    {
        open("TK104");
        const QPoint esc = cornerOf(41) + QPoint(5, 5);
        picture->hoverKeyAt(esc.x(), esc.y(), 4);
        const QPoint q = cornerOf(20) + QPoint(5, 5); // Q
        // Goes straight from key to key with no empty point between, so the first key must lose
        // its hover by this call alone.
        picture->hoverKeyAt(q.x(), q.y(), 4);
        QVERIFY(!key(41)->isHovered());
        QVERIFY(key(20)->isHovered());
        // This point lies in the margin, where no key can be.
        picture->hoverKeyAt(2, 2, 4);
        QVERIFY(!key(20)->isHovered());
        QVERIFY(!picture->hoveredKey());
    }

    void pressTogglesTwice()
    {
        open("TK104");
        QSignalSpy changed(picture.get(), &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
        const QPoint a = cornerOf(4) + QPoint(5, 5); // A: row 3, column 1
        picture->hoverKeyAt(a.x(), a.y(), 4);
        picture->pressOrReleaseOnKey(true);
        // While the button is down the hover stays where it was.
        picture->hoverKeyAt(1, 1, 4);
        QCOMPARE(picture->hoveredKey(), key(4));
        // A press and release together flip the key once: two pairs make two signals, and the
        // second takes the key out again.
        picture->pressOrReleaseOnKey(false);
        QCOMPARE(picture->getSelectedKeys(), QList<keyboardButCustom *>{key(4)});
        QVERIFY(key(4)->isDragSelected());
        picture->pressOrReleaseOnKey(true);
        picture->pressOrReleaseOnKey(false);
        QVERIFY(picture->getSelectedKeys().isEmpty());
        QVERIFY(!key(4)->isDragSelected());
        QCOMPARE(changed.count(), 2);
        // The last two values are the row and column of A; the second is 1 when the key joins the
        // selection and -1 when it leaves.
        QCOMPARE(changed.at(0), (QList<QVariant>{1, 1, 3, 1}));
        QCOMPARE(changed.at(1), (QList<QVariant>{1, -1, 3, 1}));
    }

    void areaSelectionUsesTopLeftCorners()
    {
        open("TK104");
        QSignalSpy changed(picture.get(), &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
        const QPoint esc = cornerOf(41);
        const QPoint f2 = cornerOf(59);
        // Bounds included, either order of the corners.
        picture->selectKeysInArea(esc.x(), esc.y(), f2.x(), f2.y());
        // Esc, F1 and F2. F2 counts although the area touches only its corner, because the corner
        // alone decides.
        QCOMPARE(picture->getSelectedKeys().size(), 3);
        // A new area replaces the old selection instead of adding to it, so the count stays at 3.
        picture->selectKeysInArea(f2.x(), f2.y(), esc.x(), esc.y());
        QCOMPARE(picture->getSelectedKeys().size(), 3);
        QVERIFY(key(58)->isDragSelected());
        // Most of Esc but not its corner: nothing.
        picture->selectKeysInArea(esc.x() + 1, esc.y() + 1, esc.x() + 27, esc.y() + 27);
        QVERIFY(picture->getSelectedKeys().isEmpty());
        QVERIFY(!key(58)->isDragSelected());
        picture->selectKeysInArea(esc.x(), esc.y(), f2.x(), f2.y());
        // Four zeros are what the drag overlay reports on a right press, and here they empty the
        // selection.
        picture->selectKeysInArea(0, 0, 0, 0);
        QVERIFY(picture->getSelectedKeys().isEmpty());
        QCOMPARE(changed.last(), (QList<QVariant>{0, -1, -1, -1}));
        picture->selectKeysInArea(esc.x(), esc.y(), f2.x(), f2.y());
        // Turning the colour view on must drop the selection made just above.
        picture->setColorView(true);
        QVERIFY(picture->getSelectedKeys().isEmpty());
    }

    void photoIsPaintedNotStyled_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("photo");
        // A mode of -1 is this test's own mark for leaving setKeyboardMode uncalled.
        QTest::newRow("plain") << "TK104" << -1 << "Keyboard_TK104.png";
        QTest::newRow("mode 1") << "TK75HE" << 1 << "Keyboard_TK75HE_1.png";
        // A mode without a photo of its own falls back to the model's plain one, as mode 7 does
        // here and mode 2 does for TK104.
        QTest::newRow("other mode") << "TK75HE" << 7 << "Keyboard_TK75HE.png";
        QTest::newRow("no photo for a mode") << "TK104" << 2 << "Keyboard_TK104.png";
        // An id that matches no photo must leave the path empty, and its text must not end up in a
        // style sheet.
        QTest::newRow("style-sheet text in the id") << "a);} QWidget{background:url(/etc/passwd" << -1 << "";
    }
    void photoIsPaintedNotStyled()
    {
        QFETCH(QString, model);
        QFETCH(int, mode);
        QFETCH(QString, photo);
        picture.reset(new hidDeviceJoinFrame);
        picture->setHidInfo(model);
        if (mode != -1)
            picture->setKeyboardMode(mode);
        keyboardImageFrameItem *layer = picture->photoLayer();
        QCOMPARE(layer->hasPhoto(), !photo.isEmpty());
        // Only the file name is compared, so the folder may change; an empty path gives an empty
        // name.
        QCOMPARE(layer->photoPath().section('/', -1), photo);
        // Looks at every widget below the layer, at any depth, but not at the layer itself.
        for (QWidget *w : layer->findChildren<QWidget *>())
            QVERIFY(w->styleSheet().isEmpty());
    }
};

TOVREL_TEST_MAIN(TestKeyboardPicture)
#include "tst_keyboardpicture.moc"
