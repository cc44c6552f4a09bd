#pragma once

#include <QRect>
#include <QRegion>
#include <QVector>

// Which of the widgets a layer paints it may paint as opaque pictures over the opaque picture beneath
// it: those whose face can be made so, that lie wholly on the picture, on whole pixels of the screen,
// and over none of the widgets it paints before them (what lies under one of them is then no longer the
// picture alone). The area they cover needs no picture painted beneath them; a widget painted after
// one of them and over it is painted as before, over what is there.
class layerCover
{
public:
    // One widget the layer holds, in the order it paints them (the order they lie in).
    struct place
    {
        QRect rect;
        // The layer paints it (it is shown, and its painting is handed to the layer).
        bool painted = false;
        // Its face can be painted over the picture as an opaque picture.
        bool opaqueFace = false;
        bool operator==(const place &o) const
        {
            return rect == o.rect && painted == o.painted && opaqueFace == o.opaqueFace;
        }
    };

    // The widgets as they are now, the picture's rectangle in the layer (empty while there is none) and
    // the screen's pixel ratio. Worked out again only when any of them changed.
    void follow(const QVector<place> &places, const QRect &picture, qreal pixelRatio);
    bool covers(int index) const { return m_covered.at(index); }
    // The area of the widgets covered.
    const QRegion &area() const { return m_area; }

private:
    bool covered(int index) const;

    QVector<place> m_places;
    QRect m_picture;
    qreal m_pixelRatio = 0;
    QVector<bool> m_covered;
    QRegion m_area;
};
