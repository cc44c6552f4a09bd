#pragma once

#include "photostyle.h"
#include "ui/keyboard/keylayoutfile.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QSize>

class QPainter;

// Paints a model's keyboard photo from its key layout: case, plate, keycaps with legends and, for models
// with several connection modes, the mode lamps (mode -1 draws them all dark).
class keyboardPhotoPainter
{
public:
    keyboardPhotoPainter(const QString &modelId, const keyLayoutFile &layout, QSize size);

    QImage paint(int mode) const;

private:
    void paintCase(QPainter &p) const;
    void paintPlate(QPainter &p) const;
    void paintKey(QPainter &p, const keyLayoutItem &key) const;
    void paintLegend(QPainter &p, const keyLayoutItem &key, const QRectF &face, const QColor &colour) const;
    void paintModeLamps(QPainter &p, int mode) const;
    QPainterPath capShape(const QRectF &rect, const keyLayoutItem &key, qreal topShrink) const;
    QRectF keysBounds() const;

    QString m_modelId;
    QList<keyLayoutItem> m_keys;
    bool m_specialEnter = false;
    bool m_sideLights = false;
    qreal m_unitFace = 1000; // face height of a one-unit cap
    QSize m_size;
    photoStyle m_style;
};
