// Test controls of the onboard download: answers of one kind dropped or delayed, and USB pacing.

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
    const auto kindVerb = [this](const QString &name, const QString &usage,
                                 std::function<void(uint8_t, int)> action) {
        m_control.addVerb(name, usage, 2, [action, usage](const QStringList &arguments) {
            uint8_t kind = 0;
            bool ok = false;
            const int value = arguments[1].toInt(&ok);
            if (!parseKind(arguments[0], &kind) || !ok)
                return ControlServer::error(QStringLiteral("usage: ") + usage);
            action(kind, value);
            return ControlServer::ok();
        });
    };
    kindVerb(QStringLiteral("ack-drop"), QStringLiteral("ack-drop KIND COUNT (KIND in hex, COUNT -1: all)"),
             [this](uint8_t kind, int count) { m_keyboard->answerFilter().setDrop(kind, count); });
    kindVerb(QStringLiteral("ack-delay"), QStringLiteral("ack-delay KIND MS (KIND in hex)"),
             [this](uint8_t kind, int ms) { m_keyboard->answerFilter().setDelay(kind, ms); });
    m_control.addVerb(QStringLiteral("pace"), QStringLiteral("pace MS (one report per MS each way; 0: off)"), 1,
                      [this](const QStringList &arguments) {
                          bool ok = false;
                          const int ms = arguments[0].toInt(&ok);
                          if (!ok || ms < 0)
                              return ControlServer::error(QStringLiteral("usage: pace MS"));
                          m_inPacer.setIntervalMs(ms);
                          m_outPacer.setIntervalMs(ms);
                          return ControlServer::ok();
                      });
}
