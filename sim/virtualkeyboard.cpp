/*
 * Plays the keyboard's side of the report exchange. receive() checks the size, lets the loss
 * control swallow a chosen report, and hands the rest to the command handler, whose non-empty
 * reason goes to refuse(). Replies passed to answer() run through the silence flag, the per-kind
 * filter and the drop counter before they leave as reportOut; send(), used by the status timer,
 * obeys the silence flag alone. Held and delayed answers carry a power-cycle number, so that those
 * from before losePower() are not sent.
 */
#include "sim/virtualkeyboard.h"

#include "tovrelprotocol.h"

#include <QJsonArray>
#include <QDebug>

namespace p = tovrel::protocol;

namespace {
constexpr int kStatusPeriodMs = 1000;
constexpr int kMaxErrorLog = 200;
} // namespace

VirtualKeyboard::VirtualKeyboard(const SimModel &model, const KeyboardState &state, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_state(state)
    , m_commands(*this)
    , m_calibration(*this)
    , m_keys(*this)
    , m_trackedKeys(static_cast<int>(p::kBitmapSize), '\0')
    , m_answers([this](const QByteArray &answer) { emit reportOut(answer); })
{
    m_status.features = model.features;
    m_status.snapTap = model.snapTap ? 1 : 0;
    // Replaces the default of 100 in StatusValues: a wired model reports 0.
    m_status.battery = model.wireless ? 80 : 0;
    m_clock.start();
    m_statusTimer.setInterval(kStatusPeriodMs);
    connect(&m_statusTimer, &QTimer::timeout, this, &VirtualKeyboard::sendStatusReport);
    m_statusTimer.start();
}

void VirtualKeyboard::receive(const QByteArray &bytes)
{
    Report report;
    if (!Report::fromBytes(bytes, &report)) {
        refuse(QStringLiteral("a report of %1 bytes instead of 64").arg(bytes.size()), bytes);
        return;
    }
    // A lost report is not logged as a protocol error and gets no answer.
    if (!m_reportLoss.takes(report.command(), report.sub(), report.packet()))
        return;
    const QString reason = m_commands.handle(report);
    if (!reason.isEmpty())
        refuse(reason, bytes);
}

void VirtualKeyboard::refuse(const QString &reason, const QByteArray &bytes)
{
    const QString line = QStringLiteral("%1 [%2]").arg(reason, QString::fromLatin1(bytes.toHex()));
    // Through Qt's log, so that a test running this keyboard in its own process sees the line.
    qWarning().noquote() << kProtocolErrorPrefix + line;
    // The 201st line overwrites the 200th with the marker, so the list stays at 200 entries, 199
    // of them real. The log and the signal still get each line.
    if (m_errors.size() < kMaxErrorLog)
        m_errors.append(line);
    else
        m_errors.last() = QStringLiteral("... and more");
    emit protocolError(line);
}

void VirtualKeyboard::answer(const Report &report)
{
    if (m_silent)
        return;
    // Decided before the drop counter below, so an answer the filter drops or holds does not use
    // up a count.
    const int kindDelayMs = m_answerFilter.decide(report.command(), m_clock.elapsed());
    if (kindDelayMs == AnswerFilter::Drop)
        return;
    if (kindDelayMs == AnswerFilter::Hold) {
        m_heldAnswers.append({report.toByteArray(), m_powerCycle});
        return;
    }
    // A positive count drops that many answers: 2 falls to 1, then 0, and the third passes. A
    // negative one is never counted down and drops them all.
    if (m_dropAnswers != 0) {
        if (m_dropAnswers > 0)
            --m_dropAnswers;
        return;
    }
    const QByteArray bytes = report.toByteArray();
    // Firmware answers its queries in the order it took them, however its pace changes.
    if (kindDelayMs == 0) {
        m_answers.push(bytes, m_answerDelayMs);
        return;
    }
    // These do not go through the queue, so an undelayed answer of another kind can overtake them.
    // losePower() does not cancel the timer; the cycle number compared when it fires drops the
    // answer instead.
    QTimer::singleShot(m_answerDelayMs + kindDelayMs, this, [this, bytes, cycle = m_powerCycle] {
        if (cycle == m_powerCycle)
            emit reportOut(bytes);
    });
}

// Releasing sends the stored answers of this kind at once, in the order they were held, and keeps
// those of other kinds.
void VirtualKeyboard::holdAnswers(uint8_t kind, bool held)
{
    m_answerFilter.setHeld(kind, held);
    if (held)
        return;
    QList<QPair<QByteArray, int>> kept;
    // Answers of this kind from an earlier power cycle fall into neither branch and vanish.
    for (const auto &answer : qAsConst(m_heldAnswers)) {
        if (uint8_t(answer.first.at(1)) != kind)
            kept.append(answer);
        else if (answer.second == m_powerCycle)
            emit reportOut(answer.first);
    }
    m_heldAnswers = kept;
}

void VirtualKeyboard::losePower()
{
    // Makes held answers and running delay timers stale; the queue gets no cycle number and has to
    // be emptied separately.
    ++m_powerCycle;
    m_answers.clear();
}

void VirtualKeyboard::send(const Report &report)
{
    if (m_silent)
        return;
    emit reportOut(report.toByteArray());
}

void VirtualKeyboard::noteHandshake()
{
    m_lastHandshakeMs = m_clock.elapsed();
    ++m_handshakes;
}

Report VirtualKeyboard::statusReport() const
{
    Report report = Report::input(p::in::Status);
    report[p::kLengthByte] = p::len::Status;
    report[p::status::RelayMode] = m_status.relayMode;
    report[p::status::Charging] = m_status.charging;
    report[p::status::Battery] = m_status.battery;
    report[p::status::Connection] = m_status.connection;
    report[p::status::ReceiverOutOfReach] = m_status.receiverOutOfReach;
    report[p::status::DownloadStatus] = m_status.downloadStatus;
    // A working mode set by a test shows only on models that report one.
    report[p::status::WorkingMode] = m_model.reportsWorkingMode ? m_status.workingMode : 0;
    report[p::status::SnapTap] = m_status.snapTap;
    report[p::status::Features] = m_status.features;
    return report;
}

void VirtualKeyboard::setStatusPeriod(int ms)
{
    // 0 or less leaves the periodic report off; otherwise a new full period starts now.
    m_statusTimer.stop();
    if (ms > 0)
        m_statusTimer.start(ms);
}

void VirtualKeyboard::sendStatusReport()
{
    send(statusReport());
}

Report VirtualKeyboard::lightConfigReport(bool side) const
{
    const LightState &light = side ? m_state.sideLight : m_state.keyLight;
    Report report = Report::input(side ? p::in::SideLightConfig : p::in::KeyLightConfig);
    QByteArray block = light.currentBlock();
    // A block of the wrong length is replaced by zeros with just the effect number, so the report
    // keeps its full layout.
    if (block.size() != static_cast<int>(p::light::BlockSize)) {
        block = QByteArray(p::light::BlockSize, '\0');
        block[0] = static_cast<char>(light.currentEffect);
    }
    report[p::kLengthByte] = static_cast<uint8_t>(p::light::BlockSize);
    report.setBytes(p::light::Effect, block);
    return report;
}

Report VirtualKeyboard::sleepTimesReport() const
{
    Report report = Report::input(p::in::SleepAnswer, p::device::SleepQuery);
    report[p::kLengthByte] = 8;
    report.put16HighFirst(p::device::LightSleepHigh, m_state.lightSleepSeconds);
    report.put16HighFirst(p::device::KeyboardSleepHigh, m_state.keyboardSleepSeconds);
    report[p::device::NoSleep] = m_state.noSleep;
    return report;
}

Report VirtualKeyboard::modeListReport(bool side) const
{
    Report report = Report::input(side ? p::in::SideModeList : p::in::KeyModeList);
    const QVector<uint8_t> &effects = side ? m_model.sideEffects : m_model.keyEffects;
    std::size_t at = p::kPayloadStart;
    for (uint8_t effect : effects)
        report[at++] = effect;
    // The marker follows the effects; a model without effects sends it alone. Three effects give 3
    // + 1 + 2 = 6 as the length byte, none gives 1. The list has to fit the report, since the
    // index is not checked.
    report[at++] = m_modeListMarker;
    if (!effects.isEmpty()) {
        report[at++] = static_cast<uint8_t>(side ? m_model.sideSpeedSteps : m_model.keySpeedSteps);
        report[at++] = static_cast<uint8_t>(side ? m_model.sideBrightnessSteps : m_model.keyBrightnessSteps);
    }
    report[p::kLengthByte] = static_cast<uint8_t>(at - p::kPayloadStart);
    return report;
}

QJsonObject VirtualKeyboard::dump() const
{
    QJsonObject json = m_state.toJson();
    json.insert(QStringLiteral("model"), m_model.id);
    json.insert(QStringLiteral("protocolErrors"), protocolErrors());
    json.insert(QStringLiteral("protocolErrorLog"), QJsonArray::fromStringList(m_errors));
    json.insert(QStringLiteral("status"), m_status.toJson());
    json.insert(QStringLiteral("keys"), m_keys.toJson());
    json.insert(QStringLiteral("calibration"), m_calibration.toJson());
    json.insert(QStringLiteral("trackedKeys"), QString::fromLatin1(m_trackedKeys.toHex()));
    json.insert(QStringLiteral("streaming"), m_streaming);
    json.insert(QStringLiteral("droppedAnswers"), m_answerFilter.toJson());
    json.insert(QStringLiteral("lostReports"), m_reportLoss.toJson());
    json.insert(QStringLiteral("serialWritable"), m_serialWritable);
    json.insert(QStringLiteral("handshakes"), m_handshakes);
    // -1 stands for no handshake yet; 0 would mean one just now.
    json.insert(QStringLiteral("msSinceHandshake"),
                m_lastHandshakeMs < 0 ? -1 : m_clock.elapsed() - m_lastHandshakeMs);
    return json;
}
