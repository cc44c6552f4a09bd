#include "ui/mainwidget/devicePage/customKeys/extended/dsidelightcustomeventpage.h"

#include "app/dkeyoperatedescriber.h"

namespace {
constexpr int V = DEventOptionPage::MatchValue;
constexpr int P = DEventOptionPage::MatchParam2;
// The side lights have one effect list the user steps through: the first two lists are never offered,
// but a record naming them is still recognised. Type 34 tells its two events apart by the second
// parameter alone.
const QList<DEventOptionPage::Option> kOptions = {
    {"radioButton_OverallLightList", 30, 1, 0, -1, V, 0, 1, false},
    {"radioButton_InteractionLightList", 30, 1, 1, -1, V, 1, 0, false},
    {"radioButton_AllLightList", 30, 1, 2, -1, V, 0, 0, true},
    {"radioButton_BrightnessUp", 31, 1, 0, -1, V, 2, 0, true},
    {"radioButton_BrightnessDown", 31, 1, 1, -1, V, 2, 1, true},
    {"radioButton_SpeedAdd", 32, 1, 0, -1, V, 3, 0, true},
    {"radioButton_SpeedLessen", 32, 1, 1, -1, V, 3, 1, true},
    {"radioButton_FullColor", 33, 1, 0, -1, V, 4, 0, true},
    {"radioButton_TopColor", 33, 1, 1, -1, V, 5, 0, true},
    {"radioButton_BottomColor", 33, 1, 2, -1, V, 5, 1, true},
    {"radioButton_CloseSideLight", 34, 0, 2, -1, P, 6, 0, true},
    {"radioButton_StopSideLight", 34, 1, 0, -1, P, 6, 1, true},
};
} // namespace

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : DEventOptionPage(30,
                       {"DSideLightCustomEventPage", "label_12",
                        QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Atmosphere Light"), false},
                       &DKeyOperateDescriber::atmosphereLightText, kOptions, parent)
{
}
