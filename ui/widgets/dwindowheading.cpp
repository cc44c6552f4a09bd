/*
 * Writes one string to both the label and the window title.
 */
#include "ui/widgets/dwindowheading.h"

#include <QLabel>

void DWindowHeading::set(QWidget *window, QLabel *heading, const QString &text)
{
    heading->setText(text);
    window->setWindowTitle(text);
}
