#pragma once

#include <QMessageBox>
#include <functional>

// Message boxes in the theme's colours and with their own frame, as the program's other windows. Opened
// over one of the program's dark pages, a box in Qt's light default look (or in whatever rules the page
// passes on) stands out as foreign and reads poorly. Every box goes through applyTheme before it shows.
class DThemedMessageBox
{
public:
    static void applyTheme(QMessageBox *box);
    // The box's sign in the program's own icon style and the given colour.
    static QPixmap themedIcon(QMessageBox::Icon icon, const QColor &colour);
    // The button the box was closed by (QMessageBox::clickedButton).
    using Clicked = std::function<void(QAbstractButton *clicked)>;
    using Answer = std::function<void(QMessageBox::StandardButton answer)>;

    // Opens `box` over its parent window, modal to that window, and returns at once: the program goes on
    // meanwhile (keyboard answers, hot-plug, the end of the run), so what follows the answer is in
    // `answered`, which runs once the box is closed and must look afresh at what the question was about.
    // The box is the parent's child and is deleted once closed: a parent that goes (a page closed, the
    // window at the end of the run) takes its box along, and `answered` does not run.
    static void ask(QMessageBox *box, Clicked answered);
    // As QMessageBox::question and QMessageBox::warning, in the theme's colours.
    static void question(QWidget *parent, const QString &title, const QString &text,
                         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                         Answer answered);
    static void warning(QWidget *parent, const QString &title, const QString &text,
                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                        Answer answered);

private:
    static void askStandard(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                            Answer answered);
};
