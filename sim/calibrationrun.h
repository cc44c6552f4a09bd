#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <cstdint>

class VirtualKeyboard;

// The calibration the program can start: one key (it ends when that key is pressed to the bottom), all
// keys (it ends by itself once every key was pressed to the bottom) or the keys pressed during a run.
class CalibrationRun
{
public:
    explicit CalibrationRun(VirtualKeyboard &keyboard);

    void startKey(int cell);
    void startRun(uint8_t selector);
    // Ends a run with the done status; a stop without a run is answered the same way, with `selector`.
    void stop(uint8_t selector);
    // A key went to the bottom of its travel.
    void keyBottomed(int cell);
    // Ends the calibration in progress with the failure status (a test control).
    void fail();
    QJsonObject toJson() const;

private:
    enum class Kind { None, SingleKey, AllKeys, PressedKeys };
    void sendStatus(uint8_t selector, uint8_t status, bool withBitmap);
    bool everyKeyCalibrated() const;

    VirtualKeyboard &m_keyboard;
    Kind m_kind = Kind::None;
    int m_cell = -1;
    uint8_t m_answerSelector = 0;
    QByteArray m_runBitmap;
};
