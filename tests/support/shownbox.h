#pragma once

#include <QApplication>
#include <QWidget>

namespace tovrel::test {

// The message box of that object name now shown, or null: boxes are top-level windows of their own.
inline QWidget *shownBox(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits("QMessageBox") && widget->objectName() == QLatin1String(name))
            return widget;
    }
    return nullptr;
}

} // namespace tovrel::test
