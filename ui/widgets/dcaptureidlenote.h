#pragma once

#include <QLabel>

// Says, where a capture of keys is shown (its pop-up, its key field), that it no longer listens to the
// keyboard and that a click takes the keyboard again: the capture let the keyboard go at its bound, so
// that another program (a screen locker) could take it. Hidden while the capture listens; the text wraps,
// so a long translation is never cut.
class DCaptureIdleNote : public QLabel
{
    Q_OBJECT
public:
    explicit DCaptureIdleNote(QWidget *parent = nullptr);

    void retranslate();
    // The theme's colours. With `background` (a theme colour) the note is one of its own, drawn over what
    // lies beneath it with a frame in its text's colour (see showBelow()).
    void applyTheme(const QString &background = QString());
    // Shows the note over its parent, just below `anchor` and as wide as it (above it where the parent
    // has no room below): for a field in a panel that has no room to grow.
    void showBelow(QWidget *anchor);
};
