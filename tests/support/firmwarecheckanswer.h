#pragma once

#include "ui/mainwidget/firmware/dfirmwareupgrademanager.h"

#include <QSignalSpy>

namespace tovrel::test {

// The firmware check as the program runs it, waited for until it answers: whatever it fetches from the
// update server arrives on a thread of its own, so the answer may come on a later turn of the event loop.
struct FirmwareCheckAnswer
{
    bool answered = false;
    bool found = false;
    bool offered() const { return answered && found; }
    bool nothingFound() const { return answered && !found; }
};

inline FirmwareCheckAnswer checkFirmware(DFirmwareUpgradeManager &firmware, int dealType,
                                         int timeoutMs = 60000)
{
    QSignalSpy finished(&firmware, &DFirmwareUpgradeManager::checkFinished);
    firmware.upgradeFirmwareCheck(dealType);
    FirmwareCheckAnswer answer;
    answer.answered = !finished.isEmpty() || finished.wait(timeoutMs);
    answer.found = answer.answered && finished.first().at(1).toBool();
    return answer;
}

} // namespace tovrel::test
