// Test controls of the onboard download: answers of one kind dropped or delayed, a chosen report lost on its
// way in, and USB pacing.

#include "sim/virtualkeyboarddevice.h"

#include <QVector>

namespace {
// "19", "0x19": an answer kind in hex.
bool parseKind(const QString &text, uint8_t *kind)
{
    bool ok = false;
    // Lower case first, so that "0X19" loses its prefix too; "0x19" and "19" both become 0x19, or
    // 25.
    QString digits = text.toLower();
    if (digits.startsWith(QLatin1String("0x")))
        digits = digits.mid(2);
    const uint value = digits.toUInt(&ok, 16);
    // A kind is one byte: "100" is 256 when read as hex and is refused, and so is a bare "0x",
    // which leaves no digits.
    if (!ok || value > 0xFF)
        return false;
    *kind = static_cast<uint8_t>(value);
    return true;
}
} // namespace

void VirtualKeyboardDevice::registerOnboardVerbs()
{
    // KIND (hex) followed by `least` to `most` decimal values.
    const auto kindVerb = [this](const QString &name, const QString &usage, int least, int most,
                                 std::function<void(uint8_t, const QVector<int> &)> action) {
        // `action` and `usage` are captured by value because the verb runs on later commands, when
        // this function has returned.
        m_control.addVerb(name, usage, -1, [action, usage, least, most](const QStringList &arguments) {
            uint8_t kind = 0;
            // The kind itself counts as an argument: ack-delay with 1 to 2 values takes 2 or 3 in
            // all. The size test comes first, so arguments[0] exists when parseKind() reads it.
            bool ok =
                arguments.size() > least && arguments.size() <= most + 1 && parseKind(arguments[0], &kind);
            QVector<int> values;
            // `ok` is part of the loop condition, so the first value that is not a number ends the
            // loop with `ok` still false.
            for (int i = 1; ok && i < arguments.size(); ++i)
                values.append(arguments[i].toInt(&ok));
            if (!ok)
                return ControlServer::error(QStringLiteral("usage: ") + usage);
            action(kind, values);
            return ControlServer::ok();
        });
    };
    kindVerb(QStringLiteral("ack-drop"), QStringLiteral("ack-drop KIND COUNT (KIND in hex, COUNT -1: all)"),
             1, 1, [this](uint8_t kind, const QVector<int> &values) {
                 m_keyboard->answerFilter().setDrop(kind, values[0]);
             });
    kindVerb(
        QStringLiteral("ack-delay"),
        QStringLiteral("ack-delay KIND MS [MAXMS] (KIND in hex; each answer MS to MAXMS late, in order)"), 1,
        2, [this](uint8_t kind, const QVector<int> &values) {
            // value(1) gives 0 when MAXMS is left out; values[1] would be out of range there.
            m_keyboard->answerFilter().setDelay(kind, values[0], values.value(1));
        });
    // Goes through the keyboard and not straight to its filter, because ON 0 must also send the
    // answers stored meanwhile.
    kindVerb(QStringLiteral("ack-hold"),
             QStringLiteral("ack-hold KIND ON (KIND in hex; ON 1: hold its answers back, 0: send those held)"), 1, 1,
             [this](uint8_t kind, const QVector<int> &values) { m_keyboard->holdAnswers(kind, values[0] != 0); });
    kindVerb(QStringLiteral("lose-report"),
             QStringLiteral(
                 "lose-report KIND SUB PACKET (KIND in hex; the next such report is lost, neither taken "
                 "nor answered; a copy sent again is taken)"),
             2, 2, [this](uint8_t kind, const QVector<int> &values) {
                 // SUB and PACKET are decimal: lose-report 18 0 10 picks command 0x18, sub-command
                 // 0, packet 10.
                 m_keyboard->reportLoss().loseFirst(kind, uint8_t(values[0]), uint8_t(values[1]));
             });
    m_control.addVerb(QStringLiteral("pace"), QStringLiteral("pace MS (one report per MS each way; 0: off)"),
                      1, [this](const QStringList &arguments) {
                          bool ok = false;
                          const int ms = arguments[0].toInt(&ok);
                          if (!ok || ms < 0)
                              return ControlServer::error(QStringLiteral("usage: pace MS"));
                          // An interval of 0 also lets the reports waiting in each pacer pass at
                          // once.
                          m_inPacer.setIntervalMs(ms);
                          m_outPacer.setIntervalMs(ms);
                          return ControlServer::ok();
                      });
}
