#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QAbstractButton;
class QFrame;
class QPushButton;

// The icons are drawn once, in a fixed grey (the "Def" picture) or the accent (the "Sel" picture). A theme
// whose background is near that colour swallows them (grey or orange on pink); there the picture is drawn
// in the theme's own text colour instead, moved just far enough to read on the background.
class DThemedIcon
{
public:
    // The colour of a picture's most opaque pixel: what its strokes are drawn in.
    static QColor strokeColour(const QPixmap &picture);
    // The picture with every pixel in `colour`, its alpha kept.
    static QPixmap tinted(const QPixmap &picture, const QColor &colour);
    // The picture in `colour`, `side` pixels square: strokes keep the width in pixels they have on the
    // picture's own grid, so that a smaller icon does not fade into thin, half-covered pixels.
    static QPixmap tintedAt(const QPixmap &picture, const QColor &colour, int side);
    // Whether marks in `icon` stand out from `background` (3:1, the contrast asked of non-text marks).
    static bool readsOn(const QColor &icon, const QColor &background);
    // What a picture's marks are shown in on `background`: their own colour where it reads, otherwise
    // `textColour`, moved just far enough to read.
    static QColor markColour(const QPixmap &picture, const QColor &background, const QColor &textColour);
    // A disabled icon's colour: `mark` moved towards the background, clearly dimmer yet still visible.
    static QColor dimmedColour(const QColor &mark, const QColor &background);
    // The picture as an icon of `side` pixels in `mark`, and in its dimmed colour while disabled: the
    // toolkit's own disabled look greys a tinted picture until it vanishes on a coloured background.
    static QIcon icon(const QPixmap &picture, int side, const QColor &mark, const QColor &background);

    // A button drawn as "<base>Def.png", "<base>Sel.png" on hover: kept as it is where Def reads on the
    // background, otherwise drawn as an icon in `textColour`, ringed in the accent on hover.
    static void styleImageButton(QPushButton *button, const QString &base, const QColor &background,
                                 const QColor &textColour, const QColor &accent);
    // A button's icon from `path`, tinted in `textColour` when the picture does not read on the background.
    static void setReadableIcon(QAbstractButton *button, const QString &path, const QColor &background,
                                const QColor &textColour);
    // A button that only shows "<base>Def.png" and never reacts (a disabled sign beside a value): the
    // picture in a colour that reads, dimmed while the button is disabled, in every theme alike.
    static void styleStillIcon(QPushButton *button, const QString &base, const QColor &background,
                               const QColor &textColour);
    // A frame that shows the picture at `path` as its border image: kept so where the picture reads on the
    // background, otherwise the picture drawn in `textColour` over the frame.
    static void showOnFrame(QFrame *frame, const QString &path, const QColor &background, const QColor &textColour);

    // The rule for every caption-less button under `root` that shows a picture through its style sheet (the
    // (?) buttons, a dialog's close cross, an editor's icons): where its picture does not read on
    // `background` it becomes an icon in `textColour` (a chosen button's picture in `accent`), ringed in
    // `accent` under the mouse; in a theme where the picture reads, the button's own style sheet is back.
    // Called by each window, page or list row after it applied its theme, and again whenever it puts its
    // buttons' own pictures back: a widget built or restyled after the window's theme step is otherwise
    // left with pictures drawn for another background. The root then looks after its own buttons: a
    // sweep over a window around it passes them by, as they stand on a background only the root knows.
    static void themeImageButtons(QWidget *root, const QColor &background, const QColor &textColour,
                                  const QColor &accent);
    // A button's icon from the picture at `path`, remembered so that themeImageButtons draws it in a colour
    // that reads in each theme.
    static void setPictureIcon(QAbstractButton *button, const QString &path);
    // The same with the current theme's text colour and accent, on a background given as a theme colour text.
    static void themeImageButtons(QWidget *root, const QString &background);
    // A picture in several colours of its own (a logo) is not an icon: the rule leaves the button as it is.
    static void keepOwnColours(QAbstractButton *button);

private:
    // Whether a widget between the button and `root` looks after the buttons under it.
    static bool themedByAnotherRoot(const QAbstractButton *button, const QWidget *root);
    static void themeImageButton(QAbstractButton *button, const QColor &background, const QColor &textColour,
                                 const QColor &accent);
    static void themeIconPicture(QAbstractButton *button, const QPixmap &picture, const QColor &background,
                                 const QColor &textColour);
    static void themeSheetPictures(QAbstractButton *button, const QColor &background,
                                   const QColor &textColour, const QColor &accent);
};
