#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The program's file and folder choosers. They open in a folder that exists and wear the theme's
// colours, whatever style sheet the page that opens them passes on to its children.
class DFileDialogs
{
public:
    // The user's desktop folder when it exists, else the home folder: a folder that is not there would
    // be typed into the name field as if it were the choice.
    static QString startFolder();
    // Empty when the user cancels.
    static QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder);
    static QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                const QString &filter);
    static void applyTheme(QFileDialog *dialog);

private:
    static QString run(QFileDialog *dialog);
};
