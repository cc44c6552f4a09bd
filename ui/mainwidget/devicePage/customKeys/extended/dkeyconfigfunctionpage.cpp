#include "ui/mainwidget/devicePage/customKeys/extended/dkeyconfigfunctionpage.h"

#include "app/ddatamanager.h"
#include "app/dkeyoperatedescriber.h"

namespace {
constexpr int kKeyConfigType = 19;
constexpr int kPowerQuery = 10;
constexpr int kConnection = 11;
constexpr int V = DEventOptionPage::MatchValue;
constexpr int P = DEventOptionPage::MatchParam2;
constexpr int S = DEventOptionPage::MatchSubValue;
// The explicit Win lock and unlock and the layer functions are not offered; a record naming them (an
// imported profile) is still recognised. Lock keyboard and power query carry no value; of a connection
// only Bluetooth has a channel.
const QList<DEventOptionPage::Option> kOptions = {
    {"radioButton_SwitchLoopWin", kKeyConfigType, 2, 0, -1, V | P, 0, 0, true},
    {"radioButton_LockWin", kKeyConfigType, 2, 1, -1, V | P, 0, 1, false},
    {"radioButton_UnlockWin", kKeyConfigType, 2, 2, -1, V | P, 0, 2, false},
    {"radioButton_LockKeyboard", kKeyConfigType, 0, 0, -1, P, 1, 0, true},
    {"radioButton_PowerQuery", kKeyConfigType, kPowerQuery, 0, -1, P, 1, 1, true},
    {"radioButton_DefaultLayer", kKeyConfigType, 8, 0, -1, V | P, 2, 0, false},
    {"radioButton_FNLayer", kKeyConfigType, 8, 1, -1, V | P, 2, 1, false},
    {"radioButton_FN1Layer", kKeyConfigType, 8, 2, -1, V | P, 2, 2, false},
    {"radioButton_USB", kKeyConfigType, kConnection, 2, 0, V | P, 3, 0, true},
    {"radioButton_24G", kKeyConfigType, kConnection, 1, 0, V | P, 3, 1, true},
    {"radioButton_Pattern1", kKeyConfigType, kConnection, 0, 0, V | P | S, 4, 0, true},
    {"radioButton_Pattern2", kKeyConfigType, kConnection, 0, 1, V | P | S, 4, 1, true},
    {"radioButton_Pattern3", kKeyConfigType, kConnection, 0, 2, V | P | S, 4, 2, true},
};

// Magnetic-switch keyboards and the other wired-only kind have no battery and one connection.
bool wiredOnly(int hidDeviceType)
{
    return hidDeviceType == 4 || hidDeviceType == 5;
}
} // namespace

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent)
    : DEventOptionPage(kKeyConfigType,
                       {"DKeyConfigFunctionPage", "label", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Key Config"),
                        false},
                       &DKeyOperateDescriber::keyConfigText, kOptions, parent)
{
}

void DKeyConfigFunctionPage::chooseVisibleOptions()
{
    const bool shown = !wiredOnly(DDataManager::instance()->getHidDeviceType());
    for (int i = 0; i < optionCount(); ++i) {
        if (option(i).param2 == kPowerQuery || option(i).param2 == kConnection)
            setOptionShown(i, shown);
    }
}
