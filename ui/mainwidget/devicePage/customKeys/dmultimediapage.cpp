/*
 * Supplies the table of media and launcher functions; the base page does the layout, loading and
 * storing from it.
 */
#include "ui/mainwidget/devicePage/customKeys/dmultimediapage.h"

#include <QtGlobal>

namespace {
// The first number is the code kept in the record, followed by grid row, column and visibility.
// Entries can be reordered freely, but a changed code gives keys already stored another meaning. A
// record with 8 selects Player, while 7 belongs to no entry and leaves all buttons clear.
const QList<DOptionListPage::Option> kOptions = {
    {"radioButton_playOrPause", QT_TRANSLATE_NOOP("DMultimediaPage", "Play/Pause"), 3, 0, 0, true},
    {"radioButton_videoStop", QT_TRANSLATE_NOOP("DMultimediaPage", "Stop"), 6, 0, 1, true},
    {"radioButton_next", QT_TRANSLATE_NOOP("DMultimediaPage", "Next track"), 4, 1, 0, true},
    {"radioButton_previous", QT_TRANSLATE_NOOP("DMultimediaPage", "Prev track"), 5, 1, 1, true},
    {"radioButton_volAdd", QT_TRANSLATE_NOOP("DMultimediaPage", "Volume +"), 0, 2, 0, true},
    {"radioButton_volLower", QT_TRANSLATE_NOOP("DMultimediaPage", "Volume -"), 1, 2, 1, true},
    {"radioButton_mute", QT_TRANSLATE_NOOP("DMultimediaPage", "Mute"), 2, 3, 0, true},
    {"radioButton_Player", QT_TRANSLATE_NOOP("DMultimediaPage", "Player"), 8, 3, 1, true},
    {"radioButton_Calculator", QT_TRANSLATE_NOOP("DMultimediaPage", "Calculator"), 9, 4, 0, true},
    {"radioButton_Browser", QT_TRANSLATE_NOOP("DMultimediaPage", "Browser"), 11, 4, 1, true},
    {"radioButton_Computer", QT_TRANSLATE_NOOP("DMultimediaPage", "Computer"), 10, 5, 0, true},
    {"radioButton_Email", QT_TRANSLATE_NOOP("DMultimediaPage", "Email"), 12, 5, 1, true},
    {"radioButton_wwwSearch", QT_TRANSLATE_NOOP("DMultimediaPage", "Search"), 15, 6, 0, true},
    {"radioButton_ScreenBrightnessAdd", QT_TRANSLATE_NOOP("DMultimediaPage", "Screen brightness+"), 13, 7, 0, true},
    {"radioButton_ScreenBrightnessLess", QT_TRANSLATE_NOOP("DMultimediaPage", "Screen brightness-"), 14, 7, 1, true},
};
} // namespace

// Type 3 marks the records of this page. The name given first is also the context in which the
// base page looks up the captions.
DMultimediaPage::DMultimediaPage(QWidget *parent)
    : DOptionListPage(3, {"DMultimediaPage", "frame_8", "label_6", QT_TRANSLATE_NOOP("DMultimediaPage", "Multimedia")},
                      kOptions, parent)
{
}
