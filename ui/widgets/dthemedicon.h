#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

class QAbstractButton;
class QPushButton;

// The icons are drawn once, in a fixed grey (the "Def" picture) or the accent (the "Sel" picture). A theme
// whose background is near that colour swallows them (grey or orange on pink); there the picture is drawn
// in the theme's own text colour instead, which every theme makes readable on its background.
class DThemedIcon
{
public:
    // The colour of a picture's most opaque pixel: what its strokes are drawn in.
    static QColor strokeColour(const QPixmap &picture);
    // The picture with every pixel in `colour`, its alpha kept.
    static QPixmap tinted(const QPixmap &picture, const QColor &colour);
    // Whether marks in `icon` stand out from `background` (3:1, the contrast asked of non-text marks).
    static bool readsOn(const QColor &icon, const QColor &background);

    // A button drawn as "<base>Def.png", "<base>Sel.png" on hover: kept as it is where Def reads on the
    // background, otherwise drawn as an icon in `textColour`, ringed in the accent on hover.
    static void styleImageButton(QPushButton *button, const QString &base, const QColor &background,
                                 const QColor &textColour, const QColor &accent);
    // A button's icon from `path`, tinted in `textColour` when the picture does not read on the background.
    static void setReadableIcon(QAbstractButton *button, const QString &path, const QColor &background,
                                const QColor &textColour);
};
