// The virtual keyboard's bootloader mode: its session and the test verbs that steer it.

#include "sim/virtualkeyboarddevice.h"

#include <QJsonDocument>

// Needs m_keyboard, whose model and state the session uses, so start() calls it after building the
// keyboard. Answers go straight to deliverOut() and so skip m_outPacer.
void VirtualKeyboardDevice::createBootloader()
{
    BootloaderSession::Hooks hooks;
    hooks.answer = [this](const QByteArray &report) { deliverOut(report); };
    hooks.refuse = [this](const QString &why, const QByteArray &report) { m_keyboard->refuse(why, report); };
    hooks.flashed = [this](const QString &version) {
        // The answer is out; the keyboard restarts with the new firmware after this report's handling.
        QTimer::singleShot(0, this, [this, version] { leaveBootloader(version); });
    };
    // Deferred because unplug() restarts the session, which must not happen while the session is
    // still inside the call that ran this hook.
    hooks.unplug = [this] { QTimer::singleShot(0, this, [this] { unplug(); }); };
    // The version is read through a function at each call, so the session sees one that
    // leaveBootloader() stored later.
    m_bootloaderSession = std::make_unique<BootloaderSession>(
        m_keyboard->model(), [this] { return m_keyboard->state().firmwareVersion; }, std::move(hooks));
}

// An empty version keeps the stored one. The order matters: unplug() restarts the session only
// while m_bootloader is set, and plug() takes its ids from that flag, so it is cleared between the
// two.
void VirtualKeyboardDevice::leaveBootloader(const QString &version)
{
    if (!version.isEmpty()) {
        m_keyboard->state().firmwareVersion = version;
        saveState();
    }
    unplug();
    m_bootloader = false;
    plug();
}

void VirtualKeyboardDevice::registerBootloaderVerbs()
{
    const auto numberVerb = [this](const QString &name, const QString &usage, std::function<void(int)> action) {
        m_control.addVerb(name, usage, 1, [action, usage](const QStringList &arguments) {
            bool ok = false;
            const int value = arguments[0].toInt(&ok);
            // Both verbs give -1 a meaning of its own, so it is the lowest value taken; "-2" or
            // "x" gets the usage text.
            if (!ok || value < -1)
                return ControlServer::error(QStringLiteral("usage: ") + usage);
            action(value);
            return ControlServer::ok();
        });
    };
    numberVerb(QStringLiteral("bootloader-fail"), QStringLiteral("bootloader-fail COUNT (-1: always)"),
               [this](int count) { m_bootloaderSession->setFailures(count); });
    numberVerb(QStringLiteral("bootloader-unplug-at"), QStringLiteral("bootloader-unplug-at BYTES (-1: never)"),
               [this](int bytes) { m_bootloaderSession->setUnplugAt(bytes); });
    m_control.addVerb(QStringLiteral("bootloader-stats"), QStringLiteral("bootloader-stats"), 0,
                      [this](const QStringList &) {
                          return QString::fromUtf8(
                              QJsonDocument(m_bootloaderSession->stats()).toJson(QJsonDocument::Compact));
                      });
}
