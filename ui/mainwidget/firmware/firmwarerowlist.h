#pragma once

#include <QSize>

class QScrollArea;
class QVBoxLayout;
class QWidget;

// The scrolling list both firmware dialogs show their rows in: "widget_4" holding "scrollArea_2", whose
// "scrollAreaWidgetContents_2" stacks the rows in "verticalLayout_17" above a closing spacer.
struct FirmwareRowList
{
    QWidget *widget_4 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    QVBoxLayout *verticalLayout_17 = nullptr;

    static FirmwareRowList build(QWidget *parent, const QSize &contentsSize);
    // Takes out every row (deleted later: a row may still be in one of its own signals); the spacer stays.
    static void removeRows(QVBoxLayout *rows);
};
