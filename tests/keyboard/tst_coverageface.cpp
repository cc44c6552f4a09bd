// A face coloured from its coverage masks looks as the two shapes painted one over the other in those
// colours would, however often and in whatever order it is coloured again.

#include "testmain.h"
#include "ui/keyboard/coverageface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRandomGenerator>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

// A shape painted in one colour: the masks take it in white.
using colouredShape = std::function<void(QPainter &, const QColor &)>;

const QSize keySize(34, 38);

void keyInside(QPainter &p, const QColor &c)
{
    p.fillRect(QRect(QPoint(1, 1), keySize - QSize(2, 2)), c);
}

void keyOutline(QPainter &p, const QColor &c)
{
    QPainterPath face;
    face.addRoundedRect(QRectF(QPointF(0, 0), keySize), 6, 6, Qt::AbsoluteSize);
    p.fillPath(QPainterPathStroker(QPen(Qt::white, 3)).createStroke(face), c);
}

// A glow brightest in the middle, across the bar.
colouredShape glow(bool horizontal)
{
    return [horizontal](QPainter &p, const QColor &c) {
        const QRect bar = horizontal ? QRect(0, 0, 60, 8) : QRect(0, 0, 8, 60);
        QLinearGradient g(0, 0, horizontal ? bar.width() : 0, horizontal ? 0 : bar.height());
        g.setColorAt(0, Qt::transparent);
        g.setColorAt(0.5, c);
        g.setColorAt(1, Qt::transparent);
        p.fillRect(bar, g);
    };
}

QImage painted(const QSize &size, qreal ratio, const colouredShape &fill, const QColor &fillColour,
               const colouredShape &border, const QColor &borderColour)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (fill)
        fill(p, fillColour);
    if (border)
        border(p, borderColour);
    return image;
}

// The largest difference of any channel of any pixel.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// Colours as the preview hands them over: lit keys, the same colour again, the outline of a hovered key,
// a key gone dark, an opaque colour, faces fading in and out, and back to the first.
QList<QPair<QColor, QColor>> previewColours()
{
    return {
        {QColor(200, 40, 10, 180), QColor(200, 40, 10, 180)},
        {QColor(200, 40, 10, 180), QColor(200, 40, 10, 180)},
        {QColor(0, 90, 255, 180), QColor(255, 49, 53)},
        {Qt::transparent, QColor(255, 49, 53)},
        {QColor(20, 255, 90), QColor(20, 255, 90)},
        {QColor(255, 255, 255, 37), QColor(255, 255, 255, 37)},
        {QColor(90, 0, 200, 181), QColor(90, 0, 200, 181)},
        {Qt::transparent, Qt::transparent},
        {QColor(200, 40, 10, 180), QColor(200, 40, 10, 180)},
    };
}

// What a failed comparison says: the colours and the largest difference.
QString offBy(const QPair<QColor, QColor> &colours, int difference)
{
    return QStringLiteral("%1 / %2: off by %3")
        .arg(colours.first.name(QColor::HexArgb), colours.second.name(QColor::HexArgb))
        .arg(difference);
}

// An opaque picture of every colour, unlike from pixel to pixel.
QImage noise(const QSize &size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

// Prepares the face from the shapes, each painted in opaque white as the masks want them.
void prepareInWhite(coverageFace &face, const QSize &size, qreal ratio, const colouredShape &fill,
                    const colouredShape &border)
{
    face.prepare(size, ratio,
                 fill ? coverageFace::shape([fill](QPainter &p) { fill(p, Qt::white); }) : coverageFace::shape(),
                 border ? coverageFace::shape([border](QPainter &p) { border(p, Qt::white); })
                        : coverageFace::shape());
}

// A widget that draws the face over a piece of the picture, as the key layer draws a key, at a place of
// its own and within its own clip when it has one.
class faceWidget : public QWidget
{
public:
    faceWidget(coverageFace &face, const QImage &picture, QWidget *parent)
        : QWidget(parent)
        , m_face(face)
        , m_picture(picture)
    {
    }
    static constexpr QPoint faceAt{3, 2};
    QColor fill;
    QColor border;
    QPoint at;
    QRect clip;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (!clip.isNull())
            p.setClipRect(clip);
        p.translate(faceAt);
        m_face.drawOver(p, fill, border, m_picture, at);
    }

private:
    coverageFace &m_face;
    const QImage &m_picture;
};

} // namespace

Q_DECLARE_METATYPE(colouredShape)

class tst_coverageface : public QObject
{
    Q_OBJECT

private slots:
    void looksAsPaintedInItsColours_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<colouredShape>("fill");
        QTest::addColumn<colouredShape>("border");
        QTest::newRow("key face") << keySize << 1.0 << colouredShape(keyInside) << colouredShape(keyOutline);
        QTest::newRow("key face, ratio 2")
            << keySize << 2.0 << colouredShape(keyInside) << colouredShape(keyOutline);
        QTest::newRow("glow along") << QSize(60, 8) << 1.0 << glow(true) << colouredShape();
        QTest::newRow("glow up") << QSize(8, 60) << 1.0 << glow(false) << colouredShape();
    }
    void looksAsPaintedInItsColours()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(colouredShape, fill);
        QFETCH(colouredShape, border);
        coverageFace face;
        prepareInWhite(face, size, ratio, fill, border);
        QVERIFY(face.isPreparedFor(size, ratio));
        for (const auto &pair : previewColours()) {
            const QImage expected = painted(size, ratio, fill, pair.first, border, pair.second);
            const int difference = largestDifference(face.face(pair.first, pair.second), expected);
            QVERIFY2(difference <= 2,
                     qPrintable(offBy(pair, difference)));
        }
    }

    // Drawn over a picture, the face gives to the last bit the pixels the painter gives drawing the
    // translucent face over it, though it is drawn as an opaque copy: colour after colour, as the face
    // moves on the picture, and on a new picture.
    void overAPictureIsTheFaceDrawnOverIt_data() { looksAsPaintedInItsColours_data(); }
    void overAPictureIsTheFaceDrawnOverIt()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(colouredShape, fill);
        QFETCH(colouredShape, border);
        coverageFace face;
        prepareInWhite(face, size, ratio, fill, border);
        const QSize pixels = size * ratio;
        QImage picture = noise(pixels + QSize(40, 30), 7);
        picture.setDevicePixelRatio(ratio);
        // The last round keeps the place and takes a new picture.
        const QList<QPoint> places = {QPoint(0, 0), QPoint(40, 30), QPoint(13, 5), QPoint(13, 5)};
        for (int round = 0; round < places.size(); ++round) {
            if (round == 3) {
                picture = noise(picture.size(), 11);
                picture.setDevicePixelRatio(ratio);
            }
            const QPoint at = places.at(round);
            for (const auto &pair : previewColours()) {
                QImage expected = picture.copy(QRect(at, pixels));
                expected.setDevicePixelRatio(ratio);
                QPainter(&expected).drawImage(0, 0, face.face(pair.first, pair.second));
                QImage drawn(pixels, QImage::Format_RGB32);
                drawn.setDevicePixelRatio(ratio);
                drawn.fill(Qt::black);
                {
                    QPainter p(&drawn);
                    face.drawOver(p, pair.first, pair.second, picture, at);
                }
                const int difference = largestDifference(drawn, expected);
                QVERIFY2(difference == 0,
                         qPrintable(QStringLiteral("round %1, ").arg(round) + offBy(pair, difference)));
            }
        }
    }

    // Painted by a widget into an image in parts (a window's dirty region), the face is drawn where the
    // parts and the widget's clip allow and nowhere else, to the last bit, at any pixel ratio.
    void inAWidgetIsDrawnWhereThePaintMayGo_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRegion>("parts");
        QTest::addColumn<QRect>("clip");
        const QRegion all(0, 0, 80, 70);
        const QRegion band(0, 20, 80, 6);
        const QRegion pieces = QRegion(0, 0, 22, 16) + QRegion(30, 24, 40, 30);
        for (const qreal ratio : {1.0, 2.0}) {
            const QByteArray at = QByteArray(", ratio ") + QByteArray::number(ratio);
            QTest::newRow("all" + at) << ratio << all << QRect();
            QTest::newRow("a band across" + at) << ratio << band << QRect();
            QTest::newRow("two pieces" + at) << ratio << pieces << QRect();
            QTest::newRow("clipped by the widget" + at) << ratio << all << QRect(10, 0, 12, 30);
        }
    }
    void inAWidgetIsDrawnWhereThePaintMayGo()
    {
        QFETCH(qreal, ratio);
        QFETCH(QRegion, parts);
        QFETCH(QRect, clip);
        coverageFace face;
        prepareInWhite(face, keySize, ratio, keyInside, keyOutline);
        const QImage picture = [ratio] {
            QImage image = noise(QSize(90, 80) * ratio, 5);
            image.setDevicePixelRatio(ratio);
            return image;
        }();
        QWidget parent;
        parent.resize(80, 70);
        auto *widget = new faceWidget(face, picture, &parent);
        widget->setGeometry(11, 7, 50, 50);
        widget->clip = clip;
        widget->at = QPoint(9, 4) * ratio;
        const QPoint faceInParent = widget->pos() + faceWidget::faceAt;
        // Where the face may go, in the image's pixels.
        const QTransform scale = QTransform::fromScale(ratio, ratio);
        QRegion allowed = scale.map(parts) & scale.mapRect(widget->geometry());
        if (!clip.isNull())
            allowed &= scale.mapRect(clip.translated(widget->pos()));
        const QRgb untouched = 0xff123456;
        for (const auto &pair : previewColours()) {
            widget->fill = pair.first;
            widget->border = pair.second;
            QImage drawn(parent.size() * ratio, QImage::Format_RGB32);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(untouched);
            // The parts at their own place in the image (render puts their top left at the offset).
            parent.render(&drawn, parts.boundingRect().topLeft(), parts, QWidget::DrawChildren);

            QImage over = picture.copy(QRect(widget->at, keySize * ratio));
            over.setDevicePixelRatio(ratio);
            QPainter(&over).drawImage(0, 0, face.face(pair.first, pair.second));
            const QPoint origin = faceInParent * ratio;
            QImage expected(drawn.size(), QImage::Format_RGB32);
            expected.fill(untouched);
            for (const QRect &part : allowed & QRect(origin, over.size()))
                for (int y = part.top(); y <= part.bottom(); ++y)
                    for (int x = part.left(); x <= part.right(); ++x)
                        expected.setPixel(x, y, over.pixel(x - origin.x(), y - origin.y()));
            expected.setDevicePixelRatio(ratio);
            const int difference = largestDifference(drawn, expected);
            QVERIFY2(difference == 0, qPrintable(offBy(pair, difference)));
        }
    }
};

TOVREL_TEST_MAIN(tst_coverageface)
#include "tst_coverageface.moc"
