#pragma once

#include <QString>

class QLabel;
class QWidget;

// A window that draws its own title bar shows its name in its heading; the window manager's task list,
// Alt-Tab and pager show the window's title. Both are the same translated text, set together.
class DWindowHeading
{
public:
    static void set(QWidget *window, QLabel *heading, const QString &text);
};
