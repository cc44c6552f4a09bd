/*
 * Offers the backlight actions a key can be bound to as a table of options and hands it to
 * DEventOptionPage, together with the page's title and the function that describes a binding. Each
 * row ties a radio button to an operate type, a second parameter and a value, and its flags say
 * which of these identify the row in a stored record. The page adds no behaviour beyond this data.
 */
#include "ui/mainwidget/devicePage/customKeys/extended/dkeyboardlightcustomeventpage.h"

#include "app/dkeyoperatedescriber.h"

namespace {
// A type 26 record with second parameter 0 and value 1 is radioButton_CloseBackLight; with second
// parameter 1 it is radioButton_StopBackLight, whatever its value.
constexpr int V = DEventOptionPage::MatchValue;
constexpr int P = DEventOptionPage::MatchParam2;
// "Close all" and "Stop back light" share type 26 and value 0: the second parameter tells them apart,
// and with it set the value is not looked at. Light recording has one value only.
const QList<DEventOptionPage::Option> kOptions = {
    {"radioButton_OverallLightList", 20, 1, 0, -1, V, 0, 1, true},
    {"radioButton_InteractionLightList", 20, 1, 1, -1, V, 1, 0, true},
    {"radioButton_AllLightList", 20, 1, 2, -1, V, 0, 0, true},
    {"radioButton_StaticMode", 20, 1, 3, -1, V, 1, 1, true},
    {"radioButton_BrightnessUp", 21, 1, 0, -1, V, 2, 0, true},
    {"radioButton_BrightnessDown", 21, 1, 1, -1, V, 2, 1, true},
    {"radioButton_SpeedAdd", 22, 1, 0, -1, V, 3, 0, true},
    {"radioButton_SpeedLessen", 22, 1, 1, -1, V, 3, 1, true},
    {"radioButton_DirectionAddOne", 23, 1, 0, -1, V, 4, 0, true},
    {"radioButton_DirectionLessenOne", 23, 1, 1, -1, V, 4, 1, true},
    {"radioButton_DirectionLoop", 23, 1, 2, -1, V, 5, 0, true},
    {"radioButton_FullColor", 24, 1, 0, -1, V, 5, 1, true},
    {"radioButton_TopColor", 24, 1, 1, -1, V, 6, 0, true},
    {"radioButton_BottomColor", 24, 1, 2, -1, V, 6, 1, true},
    {"radioButton_CloseAll", 26, 0, 0, -1, V | P, 7, 0, true},
    {"radioButton_CloseBackLight", 26, 0, 1, -1, V | P, 7, 1, true},
    {"radioButton_StopBackLight", 26, 1, 0, -1, P, 8, 0, true},
    {"radioButton_LightRecording", 27, 1, 0, -1, DEventOptionPage::TypeOnly, 8, 1, true},
    {"radioButton_IntoCustomLight01", 25, 1, 0, -1, V, 9, 0, true},
    {"radioButton_IntoCustomLight02", 25, 1, 1, -1, V, 9, 1, true},
};
} // namespace

// QT_TRANSLATE_NOOP only marks the title for extraction and yields it untranslated, so its context
// must match the one used at lookup.
DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : DEventOptionPage(20,
                       {"DKeyboardLightCustomEventPage", "label_4",
                        QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Keyboard Light"), true},
                       &DKeyOperateDescriber::keyboardLightText, kOptions, parent)
{
}
