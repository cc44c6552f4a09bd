#pragma once

#include <QImage>
#include <QRect>
#include <vector>

class QPainter;

// Opaque faces over the picture beneath a layer, made side by side along one band (the same top and
// height, each right of the one before, nothing else painted between them) and drawn as one image, the
// picture itself showing between them. Clipped to a dirty region of many areas, the painter cuts each line of an image it draws by the
// areas beside it: drawn a row at a time, each line is cut once per row instead of once per face.
class opaqueRow
{
public:
    // A paint pass over this picture (Format_RGB32, at this whole pixel ratio) begins.
    void begin(const QImage &beneath, qreal pixelRatio);
    // Where the face at this place on the picture (in the layer's coordinates) is to be made, its lines
    // stride() pixels apart. A place on another band than the row under way draws that row first.
    QRgb *placeFor(QPainter &p, const QRect &place, int band);
    int stride() const { return m_beneath.width(); }
    // Draws the row under way, if any.
    void draw(QPainter &p);

private:
    void showBeneath(int left, int right);

    QImage m_beneath;
    int m_ratio = 1;
    std::vector<QRgb> m_pixels;
    // The row under way, in the layer's coordinates; empty when there is none.
    QRect m_row;
    int m_band = -1;
};
