// Test controls of the onboard download: answers of one kind dropped or delayed, a chosen report lost on its
// way in, and USB pacing.

#include "sim/virtualkeyboarddevice.h"

namespace {
// "19", "0x19": an answer kind in hex.
bool parseKind(const QString &text, uint8_t *kind)
{
    bool ok = false;
    QString digits = text.toLower();
    if (digits.startsWith(QLatin1String("0x")))
        digits = digits.mid(2);
    const uint value = digits.toUInt(&ok, 16);
    if (!ok || value > 0xFF)
        return false;
    *kind = static_cast<uint8_t>(value);
    return true;
}
} // namespace

void VirtualKeyboardDevice::registerOnboardVerbs()
{
    // KIND VALUE, and an optional second value (-1 when not given).
    const auto kindVerb = [this](const QString &name, const QString &usage, bool secondValue,
                                 std::function<void(uint8_t, int, int)> action) {
        m_control.addVerb(name, usage, -1, [action, usage, secondValue](const QStringList &arguments) {
            uint8_t kind = 0;
            bool ok = arguments.size() == 2 || (secondValue && arguments.size() == 3);
            const int value = ok ? arguments[1].toInt(&ok) : 0;
            int second = -1;
            if (ok && arguments.size() == 3)
                second = arguments[2].toInt(&ok);
            if (!ok || !parseKind(arguments[0], &kind))
                return ControlServer::error(QStringLiteral("usage: ") + usage);
            action(kind, value, second);
            return ControlServer::ok();
        });
    };
    kindVerb(QStringLiteral("ack-drop"), QStringLiteral("ack-drop KIND COUNT (KIND in hex, COUNT -1: all)"),
             false,
             [this](uint8_t kind, int count, int) { m_keyboard->answerFilter().setDrop(kind, count); });
    kindVerb(
        QStringLiteral("ack-delay"),
        QStringLiteral("ack-delay KIND MS [MAXMS] (KIND in hex; each answer MS to MAXMS late, in order)"),
        true,
        [this](uint8_t kind, int ms, int maxMs) { m_keyboard->answerFilter().setDelay(kind, ms, maxMs); });
    kindVerb(
        QStringLiteral("lose-report"),
        QStringLiteral("lose-report KIND NTH (KIND in hex; the NTH report of the kind from now, 1 the next, "
                       "is lost: neither taken nor answered; 0 none)"),
        false, [this](uint8_t kind, int nth, int) { m_keyboard->reportLoss().loseNth(kind, nth); });
    m_control.addVerb(QStringLiteral("pace"), QStringLiteral("pace MS (one report per MS each way; 0: off)"),
                      1, [this](const QStringList &arguments) {
                          bool ok = false;
                          const int ms = arguments[0].toInt(&ok);
                          if (!ok || ms < 0)
                              return ControlServer::error(QStringLiteral("usage: pace MS"));
                          m_inPacer.setIntervalMs(ms);
                          m_outPacer.setIntervalMs(ms);
                          return ControlServer::ok();
                      });
}
