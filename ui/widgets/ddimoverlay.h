#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// The dim overlay under a dialog opened over a window: a translucent child that covers the whole window,
// and takes its clicks, while the dialog is open, also when the window changes its size meanwhile (the
// window manager maximises it, the tray menu restores it, the screen changes). It goes as the dialog is
// hidden or destroyed, whichever way that happened (its ×, Escape, the window system, the program closing
// it, its deletion), so a closed dialog never leaves the window dimmed and deaf to the mouse.
class DDimOverlay : public QObject
{
    Q_OBJECT
public:
    // Covers `window` for as long as `dialog` shows; a hidden overlay (`shown` false: another dialog beneath
    // dims the window already) goes with the dialog all the same. Returns the overlay.
    static QWidget *cover(QWidget *window, QWidget *dialog, bool shown = true);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DDimOverlay(QWidget *window, QWidget *overlay, QWidget *dialog);
    ~DDimOverlay() override;

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_overlay;
};
