#include "ui/mainwidget/devicePage/customKeys/dmultimediapage.h"

#include <QtGlobal>

namespace {
#define MEDIA(name, caption, code, row, column) {name, QT_TRANSLATE_NOOP("DMultimediaPage", caption), code, row, column, true}
const QList<DOptionListPage::Option> kOptions = {
    MEDIA("radioButton_playOrPause", "Play/Pause", 3, 0, 0),
    MEDIA("radioButton_videoStop", "Stop", 6, 0, 1),
    MEDIA("radioButton_next", "Next track", 4, 1, 0),
    MEDIA("radioButton_previous", "Prev track", 5, 1, 1),
    MEDIA("radioButton_volAdd", "Volume +", 0, 2, 0),
    MEDIA("radioButton_volLower", "Volume -", 1, 2, 1),
    MEDIA("radioButton_mute", "Mute", 2, 3, 0),
    MEDIA("radioButton_Player", "Player", 8, 3, 1),
    MEDIA("radioButton_Calculator", "Calculator", 9, 4, 0),
    MEDIA("radioButton_Browser", "Browser", 11, 4, 1),
    MEDIA("radioButton_Computer", "Computer", 10, 5, 0),
    MEDIA("radioButton_Email", "Email", 12, 5, 1),
    MEDIA("radioButton_wwwSearch", "Search", 15, 6, 0),
    MEDIA("radioButton_ScreenBrightnessAdd", "Screen brightness+", 13, 7, 0),
    MEDIA("radioButton_ScreenBrightnessLess", "Screen brightness-", 14, 7, 1),
};
#undef MEDIA
} // namespace

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : DOptionListPage(3, {"DMultimediaPage", "frame_8", "label_6", QT_TRANSLATE_NOOP("DMultimediaPage", "Multimedia")},
                      kOptions, parent)
{
}
