#pragma once

#include "device/keybitmap.h"

#include <QList>
#include <QPair>
#include <array>
#include <vector>

// Builders of the reports that set up magnetic switches: trigger values and their live view (0x29),
// calibration (0x29), switch types per key (0x91), dead zones per key (0x92) and the SnapTap status
// (0x90). Each report is 64 zero-filled bytes; the device page queues them on the keyboard's I/O object.
class MagneticReports
{
public:
    using Frame = std::array<unsigned char, 64>;
    // Press, release, rapid-trigger press and rapid-trigger release, in device steps.
    using TriggerValues = std::array<int, 4>;

    static Frame applyTrigger(int selMode, const KeyBitmap &keys, const TriggerValues &values);
    static Frame liveTravel(const KeyBitmap &keys);
    static Frame liveTravelOff();
    static Frame keyQuery(int row, int column);
    static Frame factoryValues();
    static Frame setReportRate(int rate);
    static Frame setAntiShake(int value);
    static Frame calibrateKey(int row, int column);
    static Frame calibrateAll(bool stop);
    static Frame calibratePressedKeys(bool start);

    // One switch-type id per cell of the 6 x 22 matrix, row by row (missing cells send 0).
    static std::vector<Frame> switchTypePackets(const QList<int> &typesByCell);
    // Top and bottom dead zone per cell, row by row (missing cells send 0).
    static std::vector<Frame> deadZonePackets(const QList<QPair<int, int>> &zonesByCell);

    static Frame snapTapStatusQuery();
    static Frame snapTapStatusSet(int status);

private:
    static Frame frame(unsigned char command, unsigned char subCommand, unsigned char length);
    static Frame trigger(unsigned char selector);
    static Frame triggerWithBitmap(unsigned char selector, const KeyBitmap &keys);
    static std::vector<Frame> tablePackets(unsigned char command, const QByteArray &payload);
};
