#pragma once

#include <QMessageBox>

// Message boxes in the theme's colours and with their own frame, as the program's other windows. Opened
// over one of the program's dark pages, a box in Qt's light default look (or in whatever rules the page
// passes on) stands out as foreign and reads poorly. Every box goes through applyTheme before it shows.
class DThemedMessageBox
{
public:
    static void applyTheme(QMessageBox *box);
    // The box's sign in the program's own icon style and the given colour.
    static QPixmap themedIcon(QMessageBox::Icon icon, const QColor &colour);
    // As QMessageBox::question and QMessageBox::warning, in the theme's colours.
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton);

private:
    static QMessageBox::StandardButton ask(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                           const QString &text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton);
};
