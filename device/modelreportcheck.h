#pragma once

#include <QString>

// Which commands a model's keyboard understands, from the model's rows of the model table: the commands
// of magnetic switches (trigger values, travel, live travel, calibration, report rate, anti-shake, advanced
// keys), SnapTap, switch types, dead zones, side lights and the game-pad mode only where the model has
// them. A keyboard takes any other command as a protocol error, so the I/O object sends none of them,
// whichever page or road asks.
class ModelReportCheck
{
public:
    explicit ModelReportCheck(const QString &modelId);

    // Empty when the model understands the command report; else why it does not.
    QString refusal(const unsigned char *report) const;

private:
    QString triggerRefusal(unsigned char selector) const;

    bool m_magnetic = false;
    bool m_snapTap = false;
    bool m_switchTypes = false;
    bool m_deadZones = false;
    bool m_reportRate = false;
    bool m_sideLights = false;
    bool m_gamePad = false;
};
