#pragma once

#include <QString>
#include <functional>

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
    // The path chosen; empty when the user cancels.
    using Chosen = std::function<void(const QString &path)>;

    // Each opens its dialog over the parent window, modal to that window, and returns at once; `chosen`
    // runs once the dialog is closed. The dialog is the parent's child and is deleted once closed: a
    // parent that goes takes its dialog along, and `chosen` does not run.
    static void existingDirectory(QWidget *parent, const QString &caption, const QString &folder, Chosen chosen);
    static void openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                             Chosen chosen);
    // The same for a dialog its caller set up (made with `new`, its parent given).
    static void open(QFileDialog *dialog, Chosen chosen);
    static void applyTheme(QFileDialog *dialog);
};
