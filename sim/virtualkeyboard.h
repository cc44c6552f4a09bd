#pragma once

#include "sim/answerfilter.h"
#include "sim/answerqueue.h"
#include "sim/calibrationrun.h"
#include "sim/firmwarecommands.h"
#include "sim/keyboardkeys.h"
#include "sim/keyboardstate.h"
#include "sim/protocolerrorprefix.h"
#include "sim/report.h"
#include "sim/reportloss.h"
#include "sim/simmodel.h"
#include "sim/statusvalues.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QTimer>

// The keyboard's firmware: it takes the program's reports, keeps the onboard state and sends answers and
// reports of its own. It knows nothing of sockets; VirtualKeyboardDevice carries its reports, and tests
// can drive it directly.
class VirtualKeyboard : public QObject
{
    Q_OBJECT
public:
    VirtualKeyboard(const SimModel &model, const KeyboardState &state, QObject *parent = nullptr);

    const SimModel &model() const { return m_model; }
    KeyboardState &state() { return m_state; }
    const KeyboardState &state() const { return m_state; }
    StatusValues &status() { return m_status; }
    CalibrationRun &calibration() { return m_calibration; }
    KeyboardKeys &keys() { return m_keys; }

    // One report from the program. Anything that is not a 64-byte report of the protocol is refused and
    // counted.
    void receive(const QByteArray &bytes);

    // Counts a report the keyboard cannot accept, logs why (a warning that starts with
    // kProtocolErrorPrefix) and tells it (protocolError).
    void refuse(const QString &reason, const QByteArray &bytes);

    int protocolErrors() const { return m_errors.size(); }
    QStringList protocolErrorLog() const { return m_errors; }

    // Test controls.
    // Answers go out `ms` late from now on; those made before keep their place ahead of them.
    void setAnswerDelay(int ms) { m_answerDelayMs = qMax(0, ms); }
    // Drops the next `count` answers; -1 drops every answer until the next call.
    void dropAnswers(int count) { m_dropAnswers = count; }
    // A keyboard that hangs while it stays plugged in: it sends nothing at all (answers, status reports,
    // key reports) until told to go on; what it receives is still taken.
    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }
    // Drops or delays the answers of one kind only (acknowledgements, for example).
    AnswerFilter &answerFilter() { return m_answerFilter; }
    // Holds back the answers of one kind until told to send them (a test that has to act while the program
    // waits for such an answer, however slow the machine): the end of the hold sends those held, in order.
    void holdAnswers(uint8_t kind, bool held);
    // Loses a chosen report on its way in: neither taken nor answered.
    ReportLoss &reportLoss() { return m_reportLoss; }
    void sendStatusReport();
    // The keyboard lost its power (it was unplugged): the answers it was about to send are never sent.
    void losePower();
    // A keyboard whose flash refuses the serial: writes are taken but nothing is stored.
    void setSerialWritable(bool writable) { m_serialWritable = writable; }
    bool isSerialWritable() const { return m_serialWritable; }
    // A keyboard that takes one-key trigger queries without answering them.
    void setKeyQueryAnswered(bool answered) { m_keyQueryAnswered = answered; }
    bool isKeyQueryAnswered() const { return m_keyQueryAnswered; }
    // The end marker of the mode lists: 0xA5, or 0x5A, which some firmware sends.
    void setModeListMarker(uint8_t marker) { m_modeListMarker = marker; }
    // The period of the status report; 0 stops it (tests that count answers).
    void setStatusPeriod(int ms);
    QJsonObject dump() const;

    // Used by the command handlers and the key logic.
    void answer(const Report &report);
    void send(const Report &report);
    void changed() { emit stateChanged(); }
    void requestRestart(uint16_t productId) { emit restartRequested(productId); }
    void requestBootloader() { emit bootloaderRequested(); }
    void noteHandshake();
    Report statusReport() const;
    Report lightConfigReport(bool side) const;
    // The keyboard's sleep times as it tells them (0x14 sub-command 2).
    Report sleepTimesReport() const;
    Report modeListReport(bool side) const;
    QByteArray trackedKeys() const { return m_trackedKeys; }
    void setTrackedKeys(const QByteArray &bitmap) { m_trackedKeys = bitmap; }
    void setStreaming(bool on) { m_streaming = on; }

signals:
    void reportOut(const QByteArray &report);
    // One report refused: why, and its bytes in hex.
    void protocolError(const QString &line);
    void stateChanged();
    void restartRequested(uint16_t productId);
    void bootloaderRequested();

private:
    SimModel m_model;
    KeyboardState m_state;
    StatusValues m_status;
    FirmwareCommands m_commands;
    CalibrationRun m_calibration;
    KeyboardKeys m_keys;
    QTimer m_statusTimer;
    QElapsedTimer m_clock;
    QStringList m_errors;
    QByteArray m_trackedKeys;
    qint64 m_lastHandshakeMs = -1;
    int m_handshakes = 0;
    bool m_streaming = false;
    bool m_serialWritable = true;
    bool m_keyQueryAnswered = true;
    uint8_t m_modeListMarker = 0xA5;
    int m_answerDelayMs = 0;
    // The answers late by m_answerDelayMs, in the order they were made.
    AnswerQueue m_answers;
    // Counts the losses of power; an answer late by its kind goes out only within the one it was made in.
    int m_powerCycle = 0;
    int m_dropAnswers = 0;
    bool m_silent = false;
    AnswerFilter m_answerFilter;
    // Answers held back by their kind, with the power cycle they were made in.
    QList<QPair<QByteArray, int>> m_heldAnswers;
    ReportLoss m_reportLoss;
};
