/*
 * Tracks one calibration at a time and reports its progress in trigger answers. startKey() or
 * startRun() sets m_kind, keyBottomed() then advances the calibration, and it ends by completion,
 * stop() or fail(), which send the closing status. A run collects the pressed cells in
 * m_runBitmap, one byte per column with one bit per row.
 */
#include "sim/calibrationrun.h"

#include "sim/simmodel.h"
#include "sim/virtualkeyboard.h"
#include "tovrelprotocol.h"

namespace p = tovrel::protocol;

CalibrationRun::CalibrationRun(VirtualKeyboard &keyboard)
    : m_keyboard(keyboard)
    , m_runBitmap(static_cast<int>(p::kBitmapSize), '\0')
{}

void CalibrationRun::sendStatus(uint8_t selector, uint8_t status, bool withBitmap)
{
    Report report = Report::input(p::in::TriggerAnswer);
    report[p::trigger::AnswerSelector] = selector;
    report[p::trigger::CalibrationStatus] = status;
    if (withBitmap)
        report.setBytes(p::trigger::CalibrationBitmap, m_runBitmap);
    m_keyboard.answer(report);
}

void CalibrationRun::startKey(int cell)
{
    m_kind = Kind::SingleKey;
    m_cell = cell;
    sendStatus(p::trigger::CalibrateKey, p::trigger::CalibrationRunning, false);
}

void CalibrationRun::startRun(uint8_t selector)
{
    m_kind = selector == p::trigger::CalibrateAll ? Kind::AllKeys : Kind::PressedKeys;
    m_answerSelector = selector;
    m_runBitmap.fill('\0');
    sendStatus(m_answerSelector, p::trigger::CalibrationRunning, true);
}

// A run is closed under the selector it started with, whatever the caller passes. A single-key
// calibration does not count as a run: it ends too, but with the caller's selector and an empty
// bitmap.
void CalibrationRun::stop(uint8_t selector)
{
    const bool running = m_kind == Kind::AllKeys || m_kind == Kind::PressedKeys;
    if (!running)
        m_runBitmap.fill('\0');
    sendStatus(running ? m_answerSelector : selector, p::trigger::CalibrationDone, true);
    m_kind = Kind::None;
}

void CalibrationRun::fail()
{
    if (m_kind == Kind::SingleKey)
        sendStatus(p::trigger::CalibrateKey, p::trigger::CalibrationFailed, false);
    else if (m_kind != Kind::None)
        sendStatus(m_answerSelector, p::trigger::CalibrationFailed, true);
    m_kind = Kind::None;
}

bool CalibrationRun::everyKeyCalibrated() const
{
    // Cells without a key are skipped, as they would keep the run from ending.
    for (int cell = 0; cell < p::kCells; ++cell) {
        if (m_keyboard.model().keyTable.isKey(cell) &&
            !(m_runBitmap[cell % p::kColumns] & (1 << (cell / p::kColumns))))
            return false;
    }
    return true;
}

void CalibrationRun::keyBottomed(int cell)
{
    if (m_kind == Kind::None)
        return;
    // Recorded in the keyboard state even when a single-key calibration waits for another cell.
    m_keyboard.state().calibrated[cell] = 1;
    m_keyboard.changed();
    if (m_kind == Kind::SingleKey) {
        if (cell == m_cell) {
            sendStatus(p::trigger::CalibrateKey, p::trigger::CalibrationDone, false);
            m_kind = Kind::None;
        }
        return;
    }
    // With 22 columns, cell 47 is column 3, row 2, so the bit of value 4 is set in byte 3.
    const char bit = static_cast<char>(1 << (cell / p::kColumns));
    const int column = cell % p::kColumns;
    // A key bottomed again in the same run sends no second status.
    if (m_runBitmap.at(column) & bit)
        return;
    m_runBitmap[column] = static_cast<char>(m_runBitmap.at(column) | bit);
    if (m_kind == Kind::AllKeys && everyKeyCalibrated()) {
        sendStatus(m_answerSelector, p::trigger::CalibrationDone, true);
        m_kind = Kind::None;
        return;
    }
    sendStatus(m_answerSelector, p::trigger::CalibrationRunning, true);
}

QJsonObject CalibrationRun::toJson() const
{
    // The order must match enum Kind, whose value is the index.
    static const char *kinds[] = {"none", "singleKey", "allKeys", "pressedKeys"};
    return QJsonObject{{QStringLiteral("kind"), QLatin1String(kinds[static_cast<int>(m_kind)])},
                       {QStringLiteral("cell"), m_cell},
                       {QStringLiteral("bitmap"), QString::fromLatin1(m_runBitmap.toHex())}};
}
