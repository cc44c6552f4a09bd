/*
 * Puts the simulated keyboard on a local socket and steers it by text verbs from a control
 * channel. Reports from the socket pass m_inPacer to deliverIn(), which hands them to the keyboard
 * or, in bootloader mode, to the bootloader session; the keyboard's own reports pass m_outPacer to
 * deliverOut() and the socket. start() has to run first, as it builds the keyboard and the session
 * the other methods use. m_bootloader decides both who receives reports and which ids the device
 * shows, so it is changed between unplug() and plug(). A short timer gathers state changes into
 * one saveState().
 */
#include "sim/virtualkeyboarddevice.h"

#include "tovrelprotocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTextStream>
#include <atomic>

namespace p = tovrel::protocol;
using tovrel::sdk::VirtualDeviceFolder;

namespace {
// Changes that follow each other within this time end in a single write of the state file.
constexpr int kSaveDelayMs = 20;
// How long a restarting keyboard stays away, so that a program sees it go before it comes back.
constexpr int kRestartPauseMs = 500;

void warn(const QString &line)
{
    QTextStream(stderr) << "tovrel-virtual-keyboard: " << line << '\n';
}

// The process id keeps two simulators apart and the counter two devices in one process: "p4711_0",
// then "p4711_1". The result has only letters, digits and an underscore and stays under 32
// characters, so it passes the tag check in start().
QString uniqueTag()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("p%1_%2").arg(QCoreApplication::applicationPid()).arg(counter++);
}

// Turns ROW and COLUMN into one index, row by row: row 2, column 3 gives 2 * kColumns + 3. A
// missing argument reads as an empty string and fails like any other non-number. *cell is written
// only on success.
bool parseCell(const QStringList &arguments, int *cell)
{
    bool rowOk = false;
    bool columnOk = false;
    const int row = arguments.value(0).toInt(&rowOk);
    const int column = arguments.value(1).toInt(&columnOk);
    if (!rowOk || !columnOk || row < 0 || row >= p::kRows || column < 0 || column >= p::kColumns)
        return false;
    *cell = row * p::kColumns + column;
    return true;
}
} // namespace

// Wires up what lives as long as the device; the connections to the keyboard wait for start(),
// which creates it.
VirtualKeyboardDevice::VirtualKeyboardDevice(QObject *parent)
    : QObject(parent)
    , m_inPacer([this](const QByteArray &report) { deliverIn(report); })
    , m_outPacer([this](const QByteArray &report) { deliverOut(report); })
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { saveState(); });
    // The socket is presented by plug(), which start() reaches last, so a report that comes in
    // here finds the keyboard and the bootloader session built.
    connect(&m_socket, &KeyboardSocket::reportIn, &m_inPacer, &ReportPacer::push);
    // The times in the trace count from here, not from the first plug.
    m_clock.start();
}

VirtualKeyboardDevice::~VirtualKeyboardDevice()
{
    // A running timer means changes that are not on disk yet; without this the last 20 ms of them
    // would be lost. The keyboard is null if start() was not called or failed early, and
    // saveState() needs it.
    if (m_keyboard && m_saveTimer.isActive())
        saveState();
    m_socket.withdraw();
    m_control.close();
}

// Returns false with the reason in *error, which must point to a string: the receiver and tag
// checks write to it without testing it. The socket is presented last, when everything a
// connecting program can reach is in place.
bool VirtualKeyboardDevice::start(const VirtualKeyboardOptions &options, QString *error)
{
    m_options = options;
    SimModel model;
    if (!SimModel::load(options.modelId, &model, error))
        return false;
    if (options.receiver && !model.receiverProductId) {
        *error = QStringLiteral("the model %1 has no receiver").arg(model.id);
        return false;
    }
    m_tag = options.tag.isEmpty() ? uniqueTag() : options.tag;
    if (!VirtualDeviceFolder::isValidTag(m_tag.toStdString())) {
        *error = QStringLiteral("the tag \"%1\" is not 1 to 32 letters, digits or _").arg(m_tag);
        return false;
    }
    // Three sources in rising order of detail: the factory state is the base, loadState() merges
    // the saved file over it, and options.serial fills in only if the serial is still empty. A
    // serial in the state file therefore wins over the option.
    KeyboardState state = KeyboardState::factory(model);
    loadState(&state);
    if (state.serial.isEmpty())
        state.serial = options.serial;
    // From here on m_keyboard->state() is the live state; saving, the descriptor and the verbs all
    // read it there.
    m_keyboard = std::make_unique<VirtualKeyboard>(model, state);
    if (options.receiver)
        m_keyboard->status().connection = 1;
    connect(m_keyboard.get(), &VirtualKeyboard::reportOut, &m_outPacer, &ReportPacer::push);
    m_inPacer.setIntervalMs(options.paceMs);
    m_outPacer.setIntervalMs(options.paceMs);
    connect(m_keyboard.get(), &VirtualKeyboard::stateChanged, this, &VirtualKeyboardDevice::onStateChanged);
    connect(m_keyboard.get(), &VirtualKeyboard::restartRequested, this, &VirtualKeyboardDevice::restart);
    connect(m_keyboard.get(), &VirtualKeyboard::bootloaderRequested, this,
            &VirtualKeyboardDevice::enterBootloader);
    // Has to follow the creation of the keyboard and come before plug(), since deliverIn() and
    // unplug() use the session without testing for null in bootloader mode.
    createBootloader();
    if (!options.tracePath.isEmpty()) {
        // Opened for appending, so runs that share a path add to one file. A failure only warns:
        // the keyboard works without a trace, and trace() does nothing while the file is closed.
        m_trace.setFileName(options.tracePath);
        if (!m_trace.open(QIODevice::Append | QIODevice::Text))
            warn(QStringLiteral("cannot open the trace file %1").arg(options.tracePath));
    }
    if (!options.errorLogPath.isEmpty()) {
        m_errorLog.setFileName(options.errorLogPath);
        if (!m_errorLog.open(QIODevice::Append | QIODevice::Text))
            warn(QStringLiteral("cannot open the error log %1").arg(options.errorLogPath));
        connect(m_keyboard.get(), &VirtualKeyboard::protocolError, this, &VirtualKeyboardDevice::logProtocolError);
    }
    // The verbs are in place before the control channel listens, so the first command already
    // finds the full set. With an empty controlPath they are registered but nothing listens.
    registerVerbs();
    if (!options.controlPath.isEmpty() && !m_control.listen(options.controlPath, error))
        return false;
    return plug(error);
}

// Traced before it is passed on, so the trace also shows reports that the keyboard then refuses or
// loses.
void VirtualKeyboardDevice::deliverIn(const QByteArray &report)
{
    trace("in", report);
    if (m_bootloader) {
        m_bootloaderSession->receive(report);
        return;
    }
    m_keyboard->receive(report);
}

// The common way out for the paced reports of the keyboard and the unpaced answers of the
// bootloader, so both end up in the trace.
void VirtualKeyboardDevice::deliverOut(const QByteArray &report)
{
    trace("out", report);
    m_socket.send(report);
}

void VirtualKeyboardDevice::loadState(KeyboardState *state)
{
    // No file is the normal first start and gives no warning; the factory state stays as it is.
    if (m_options.stateFile.isEmpty() || !QFile::exists(m_options.stateFile))
        return;
    QFile file(m_options.stateFile);
    QJsonParseError parseError{};
    const QJsonDocument document = file.open(QIODevice::ReadOnly)
                                       ? QJsonDocument::fromJson(file.readAll(), &parseError)
                                       : QJsonDocument();
    // Valid JSON that is not an object, such as an array, counts as unreadable too and goes the
    // way below.
    if (document.isObject()) {
        state->mergeJson(document.object());
        return;
    }
    // Keep the unreadable file for a person to look at; the keyboard starts from its factory state.
    const QString aside = m_options.stateFile + QStringLiteral(".corrupt");
    // QFile::rename() does not overwrite, so an older copy has to go first. Only the latest
    // unreadable file is kept.
    QFile::remove(aside);
    QFile::rename(m_options.stateFile, aside);
    warn(QStringLiteral("the state file %1 is unreadable (%2); kept as %3, starting from the factory state")
             .arg(m_options.stateFile, parseError.errorString(), aside));
}

// Writes the live state at once, whether the timer or a verb asked for it. The error pointer may
// be null, as the timer has nobody to tell; the warning goes out in both cases.
bool VirtualKeyboardDevice::saveState(QString *error)
{
    // This write covers the changes the timer was waiting for, so a second one is not needed.
    m_saveTimer.stop();
    // Done even without a state file: the descriptor carries the serial and the firmware version,
    // which may just have changed.
    m_socket.updateDescriptor(descriptor());
    if (m_options.stateFile.isEmpty())
        return true;
    // QSaveFile writes to a temporary file and replaces the real one in commit(), so a write that
    // fails halfway leaves the previous state file whole.
    QSaveFile file(m_options.stateFile);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(QJsonDocument(m_keyboard->state().toJson()).toJson(QJsonDocument::Indented)) >= 0 &&
        file.commit())
        return true;
    const QString why =
        QStringLiteral("cannot write the state file %1: %2").arg(m_options.stateFile, file.errorString());
    warn(why);
    if (error)
        *error = why;
    return false;
}

// A running timer is not started again, so a steady stream of changes cannot put the write off
// forever. Changes at 0, 5 and 15 ms give one write at about 20 ms; a later one starts the next
// wait.
void VirtualKeyboardDevice::onStateChanged()
{
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

uint16_t VirtualKeyboardDevice::currentVendorId() const
{
    return m_bootloader ? m_keyboard->model().bootloaderVendorId : m_keyboard->model().vendorId;
}

// Bootloader mode comes first, then the receiver, and only a wired keyboard looks at its game-pad
// mode. The result is worked out at each call, so a changed mode shows in the socket name at the
// next plug().
uint16_t VirtualKeyboardDevice::currentProductId() const
{
    const SimModel &model = m_keyboard->model();
    if (m_bootloader)
        return model.bootloaderProductId;
    // A game-pad keyboard comes back from its restart under the product id of its new mode.
    return m_options.receiver ? model.receiverProductId : model.wiredProductId(m_keyboard->state().gamePadMode);
}

// Built anew from the mode flag and the live state at each call, so it must be taken after those
// have been changed.
tovrel::sdk::VirtualDeviceDescriptor VirtualKeyboardDevice::descriptor() const
{
    const SimModel &model = m_keyboard->model();
    tovrel::sdk::VirtualDeviceDescriptor d;
    d.vendorId = currentVendorId();
    d.productId = currentProductId();
    d.manufacturer = "Tovrel";
    d.product = (m_bootloader ? model.name + QStringLiteral(" bootloader") : model.name).toStdString();
    d.serial = m_keyboard->state().serial.toStdString();
    d.modelId = model.id.toStdString();
    // The model's own fields come first, then its id and the firmware version, joined by commas:
    // fields "A" and "B" give "A,B,id,version".
    d.identityText = (model.identityFields + QStringList{model.id, m_keyboard->state().firmwareVersion})
                         .join(QLatin1Char(','))
                         .toStdString();
    d.buildText = model.firmwareBuild.toStdString();
    d.receiver = m_options.receiver;
    return d;
}

// Derived from m_socketPath, which unplug() leaves alone, so while the keyboard is unplugged this
// still gives the last path.
QString VirtualKeyboardDevice::devicePath() const
{
    return QFile::decodeName(
        VirtualDeviceFolder::devicePathOf(QFile::encodeName(m_socketPath).toStdString()).c_str());
}

// Presents the socket under a file name made of the current ids and the tag, so a change of mode
// moves the device to another name. Callers that run from a timer pass no error pointer; for them
// the warning is the only sign of a failure.
bool VirtualKeyboardDevice::plug(QString *error)
{
    const QString name = QString::fromStdString(
        VirtualDeviceFolder::socketFileName(currentVendorId(), currentProductId(), m_tag.toStdString()));
    QString why;
    if (m_socket.present(QDir(m_options.folder).filePath(name), descriptor(), &why)) {
        m_socketPath = m_socket.socketPath();
        return true;
    }
    warn(why);
    if (error)
        *error = why;
    return false;
}

void VirtualKeyboardDevice::unplug()
{
    // A report whose write completed before the cable was pulled reached the keyboard, as over USB, where a
    // write ends when the device took the report: the socket's buffer is no place a report can be lost.
    m_socket.takePending();
    m_inPacer.clear();
    m_outPacer.clear();
    // The outgoing pacer holds only reports the keyboard has already let go. Answers still delayed
    // inside it are dropped here, or they would turn up after the next plug.
    if (m_keyboard)
        m_keyboard->losePower();
    m_socket.withdraw();
    // Without power the bootloader loses the image it was taking: a transfer cut here never completes,
    // whoever connects next must begin again.
    if (m_bootloader)
        m_bootloaderSession->restart();
}

// The product id passed in is not used: plug() asks currentProductId() once the pause is over, so
// the new mode must be in the state by then.
void VirtualKeyboardDevice::restart(uint16_t)
{
    // The program may still be writing; let this report's handling finish before the keyboard leaves.
    QTimer::singleShot(0, this, [this] {
        unplug();
        QTimer::singleShot(kRestartPauseMs, this, [this] { plug(); });
    });
}

// Deferred like restart(), but the keyboard comes back without a pause. On entry from normal mode
// unplug() does not touch the session, as m_bootloader is still false, hence the restart of its
// own before plug() lets a program in.
void VirtualKeyboardDevice::enterBootloader()
{
    QTimer::singleShot(0, this, [this] {
        unplug();
        m_bootloader = true;
        m_bootloaderSession->restart();
        plug();
    });
}

// Writes one line per report: direction, milliseconds since the device was built, and the bytes in
// hex, as in "in 1532 04ff".
void VirtualKeyboardDevice::trace(const char *direction, const QByteArray &report)
{
    if (!m_trace.isOpen())
        return;
    m_trace.write(QStringLiteral("%1 %2 %3\n")
                      .arg(QLatin1String(direction))
                      .arg(m_clock.elapsed())
                      .arg(QString::fromLatin1(report.toHex()))
                      .toLatin1());
    // Flushed after each line, so a test can read the trace while the keyboard runs.
    m_trace.flush();
}

void VirtualKeyboardDevice::logProtocolError(const QString &line)
{
    // The signal is connected whenever a path was given, even if the file could not be opened.
    if (!m_errorLog.isOpen())
        return;
    // Flushed at once: whoever reads the file may do so while this keyboard hangs or after it was killed.
    m_errorLog.write(line.toUtf8() + '\n');
    m_errorLog.flush();
}

// The number passed with each verb is its argument count. Handlers with a fixed count index their
// arguments directly and rely on it; those registered with -1 take optional arguments and test the
// size themselves.
void VirtualKeyboardDevice::registerVerbs()
{
    registerKeyVerbs();
    registerPlugVerbs();
    registerAnswerVerbs();
    registerOnboardVerbs();
    registerBootloaderVerbs();
    m_control.addVerb(QStringLiteral("dump"), QStringLiteral("dump"), 0, [this](const QStringList &) {
        return QString::fromUtf8(QJsonDocument(m_keyboard->dump()).toJson(QJsonDocument::Compact));
    });
    m_control.addVerb(QStringLiteral("errors"), QStringLiteral("errors"), 0, [this](const QStringList &) {
        return QStringLiteral("ok %1").arg(m_keyboard->protocolErrors());
    });
    m_control.addVerb(QStringLiteral("info"), QStringLiteral("info"), 0, [this](const QStringList &) {
        const QJsonObject info{{QStringLiteral("socket"), m_socketPath},
                               {QStringLiteral("devicePath"), devicePath()},
                               {QStringLiteral("plugged"), isPlugged()},
                               {QStringLiteral("bootloader"), m_bootloader}};
        return QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Compact));
    });
    // Writes now instead of waiting for the timer and puts the reason for a failure in the reply.
    m_control.addVerb(QStringLiteral("save"), QStringLiteral("save"), 0, [this](const QStringList &) {
        QString why;
        return saveState(&why) ? ControlServer::ok() : ControlServer::error(why);
    });
    m_control.addVerb(QStringLiteral("quit"), QStringLiteral("quit"), 0, [this](const QStringList &) {
        saveState();
        // Deferred so that this handler returns its reply before anyone acts on the signal.
        QTimer::singleShot(0, this, &VirtualKeyboardDevice::quitRequested);
        return ControlServer::ok();
    });
}

void VirtualKeyboardDevice::registerKeyVerbs()
{
    // Wraps an action on one cell with the parsing it shares with the other key verbs. Actions
    // that have no use for the depth ignore their second parameter.
    const auto keyVerb = [this](const QString &name, const QString &usage, int count,
                                std::function<void(int, int)> action) {
        m_control.addVerb(name, usage, count, [action, usage](const QStringList &arguments) {
            int cell = 0;
            bool depthOk = true;
            // For verbs of two arguments value(2) is an empty string, which gives depth 0 and
            // depthOk false; that is why the check below looks at depthOk only when a third
            // argument is there.
            const int depth = arguments.value(2).toInt(&depthOk);
            if (!parseCell(arguments, &cell) || (arguments.size() > 2 && !depthOk))
                return ControlServer::error(QStringLiteral("usage: ") + usage);
            action(cell, depth);
            return ControlServer::ok();
        });
    };
    keyVerb(QStringLiteral("press"), QStringLiteral("press ROW COLUMN"), 2,
            [this](int cell, int) { m_keyboard->keys().press(cell); });
    keyVerb(QStringLiteral("release"), QStringLiteral("release ROW COLUMN"), 2,
            [this](int cell, int) { m_keyboard->keys().release(cell); });
    keyVerb(QStringLiteral("travel"), QStringLiteral("travel ROW COLUMN STEPS"), 3,
            [this](int cell, int depth) { m_keyboard->keys().move(cell, depth); });
    m_control.addVerb(QStringLiteral("relay"), QStringLiteral("relay boot|full"), 1,
                      [this](const QStringList &arguments) {
                          if (arguments[0] != QLatin1String("boot") && arguments[0] != QLatin1String("full"))
                              return ControlServer::error(QStringLiteral("usage: relay boot|full"));
                          m_keyboard->keys().sendRelayReport(arguments[0] == QLatin1String("full"));
                          return ControlServer::ok();
                      });
    m_control.addVerb(QStringLiteral("light-key"), QStringLiteral("light-key KIND ARGUMENT (a light key pressed on the keyboard)"),
                      2, [this](const QStringList &arguments) {
                          bool kindOk = false;
                          bool argumentOk = false;
                          // Base 0 lets KIND be written in hex or decimal, so "0x0D" and "13" are
                          // the same; ARGUMENT is decimal only.
                          const uint kind = arguments[0].toUInt(&kindOk, 0);
                          const uint argument = arguments[1].toUInt(&argumentOk);
                          // The limits are tested before the casts to uint8_t, which would
                          // otherwise turn 0x102 into the valid-looking 0x02. pressLightKey() has
                          // the last word on the kind.
                          if (!kindOk || !argumentOk || kind > 0xFF || argument > 0xFF ||
                              !m_keyboard->keys().pressLightKey(uint8_t(kind), uint8_t(argument)))
                              return ControlServer::error(QStringLiteral("usage: light-key KIND ARGUMENT (KIND 0x02 ... 0x0D)"));
                          return ControlServer::ok();
                      });
    m_control.addVerb(QStringLiteral("sleep-times"),
                      QStringLiteral("sleep-times LIGHT KEYBOARD NOSLEEP (set on the keyboard, which tells them)"), 3,
                      [this](const QStringList &arguments) {
                          bool ok[3] = {false, false, false};
                          const int light = arguments[0].toInt(&ok[0]);
                          const int keyboard = arguments[1].toInt(&ok[1]);
                          const int noSleep = arguments[2].toInt(&ok[2]);
                          const auto inRange = [](int v, int most) { return v >= 0 && v <= most; };
                          // All three values are checked before the first is stored, so a bad
                          // command leaves the state as it was. The times have to fit 16 bits, and
                          // NOSLEEP is 0 or 1.
                          if (!ok[0] || !ok[1] || !ok[2] || !inRange(light, 0xFFFF) || !inRange(keyboard, 0xFFFF) ||
                              !inRange(noSleep, 1))
                              return ControlServer::error(QStringLiteral("usage: sleep-times LIGHT KEYBOARD NOSLEEP"));
                          KeyboardState &state = m_keyboard->state();
                          state.lightSleepSeconds = light;
                          state.keyboardSleepSeconds = keyboard;
                          state.noSleep = uint8_t(noSleep);
                          // The fields were written directly, which signals nothing; without this
                          // call the new times would not be scheduled for saving.
                          m_keyboard->changed();
                          m_keyboard->send(m_keyboard->sleepTimesReport());
                          return ControlServer::ok();
                      });
    m_control.addVerb(QStringLiteral("calibration-fail"), QStringLiteral("calibration-fail"), 0,
                      [this](const QStringList &) {
                          m_keyboard->calibration().fail();
                          return ControlServer::ok();
                      });
}

// "unplug" and "plug" have done their work when they reply. "restart" and "bootloader" only
// schedule it, so their "ok" comes first: after "restart" a test must wait about half a second for
// the device to return.
void VirtualKeyboardDevice::registerPlugVerbs()
{
    m_control.addVerb(QStringLiteral("unplug"), QStringLiteral("unplug"), 0, [this](const QStringList &) {
        unplug();
        return ControlServer::ok();
    });
    m_control.addVerb(QStringLiteral("plug"), QStringLiteral("plug"), 0, [this](const QStringList &) {
        QString why;
        return plug(&why) ? ControlServer::ok() : ControlServer::error(why);
    });
    m_control.addSwitchVerb(QStringLiteral("refuse-connections"),
                            QStringLiteral("(stays in its folder but takes no connection, as one gone for a moment)"),
                            [this](bool on) {
                                QString why;
                                return m_socket.setRefusing(on, &why) ? ControlServer::ok() : ControlServer::error(why);
                            });
    m_control.addVerb(QStringLiteral("restart"), QStringLiteral("restart"), 0, [this](const QStringList &) {
        restart(currentProductId());
        return ControlServer::ok();
    });
    m_control.addVerb(QStringLiteral("bootloader"), QStringLiteral("bootloader"), 0,
                      [this](const QStringList &) {
                          enterBootloader();
                          return ControlServer::ok();
                      });
    // Takes the steps of leaveBootloader() itself so that the reply can carry the error of plug().
    // Without VERSION the stored firmware version stays.
    m_control.addVerb(QStringLiteral("leave-bootloader"), QStringLiteral("leave-bootloader [VERSION]"), -1,
                      [this](const QStringList &arguments) {
                          if (!m_bootloader)
                              return ControlServer::error(QStringLiteral("not in bootloader mode"));
                          if (!arguments.isEmpty()) {
                              m_keyboard->state().firmwareVersion = arguments.first();
                              saveState();
                          }
                          unplug();
                          m_bootloader = false;
                          QString why;
                          return plug(&why) ? ControlServer::ok() : ControlServer::error(why);
                      });
}

void VirtualKeyboardDevice::registerAnswerVerbs()
{
    // Any whole number passes here, unlike with the bootloader verbs; the limits are left to the
    // setters. "delay -5", for example, ends as a delay of 0 in setAnswerDelay().
    const auto numberVerb = [this](const QString &name, const QString &usage,
                                   std::function<void(int)> action) {
        m_control.addVerb(name, usage, 1, [action, usage](const QStringList &arguments) {
            bool ok = false;
            const int value = arguments[0].toInt(&ok);
            if (!ok)
                return ControlServer::error(QStringLiteral("usage: ") + usage);
            action(value);
            return ControlServer::ok();
        });
    };
    numberVerb(QStringLiteral("delay"), QStringLiteral("delay MS"),
               [this](int ms) { m_keyboard->setAnswerDelay(ms); });
    numberVerb(QStringLiteral("drop"), QStringLiteral("drop COUNT (-1: all until the next drop)"),
               [this](int count) { m_keyboard->dropAnswers(count); });
    numberVerb(QStringLiteral("status-period"), QStringLiteral("status-period MS (0: no status reports)"),
               [this](int ms) { m_keyboard->setStatusPeriod(ms); });
    m_control.addSwitchVerb(QStringLiteral("silent"), QStringLiteral("(send nothing at all)"), [this](bool on) {
        m_keyboard->setSilent(on);
        return ControlServer::ok();
    });
    m_control.addSwitchVerb(QStringLiteral("serial-writable"), QString(), [this](bool on) {
        m_keyboard->setSerialWritable(on);
        return ControlServer::ok();
    });
    m_control.addSwitchVerb(QStringLiteral("key-query-answers"), QString(), [this](bool on) {
        m_keyboard->setKeyQueryAnswered(on);
        return ControlServer::ok();
    });
    m_control.addVerb(QStringLiteral("mode-marker"), QStringLiteral("mode-marker a5|5a"), 1,
                      [this](const QStringList &arguments) {
                          const QString marker = arguments[0].toLower();
                          if (marker != QLatin1String("a5") && marker != QLatin1String("5a"))
                              return ControlServer::error(QStringLiteral("usage: mode-marker a5|5a"));
                          // The marker is one of two known hex strings by now, so the conversion
                          // needs no check: "a5" gives 0xA5. Lowering the case first lets "A5"
                          // through as well.
                          m_keyboard->setModeListMarker(static_cast<uint8_t>(marker.toUInt(nullptr, 16)));
                          return ControlServer::ok();
                      });
    m_control.addVerb(QStringLiteral("status"), QStringLiteral("status NAME VALUE"), 2,
                      [this](const QStringList &arguments) {
                          bool ok = false;
                          const int value = arguments[1].toInt(&ok);
                          if (!ok || !m_keyboard->status().set(arguments[0], value))
                              return ControlServer::error(
                                  QStringLiteral("unknown status value or value outside 0 ... 255"));
                          // Sent at once, so a test sees the new value without waiting for the
                          // status period, even when that is 0.
                          m_keyboard->sendStatusReport();
                          return ControlServer::ok();
                      });
    m_control.addVerb(QStringLiteral("send"),
                      QStringLiteral("send [HEX [COUNT]] (an input report of any length, COUNT times (1 ... "
                                     "100000), for tests of bad input)"),
                      -1, [this](const QStringList &arguments) {
                          // Without HEX this is an empty report. QByteArray::fromHex() skips
                          // characters that are not hex digits, so they do not make the command
                          // fail.
                          const QByteArray bytes = QByteArray::fromHex(arguments.value(0).toLatin1());
                          bool ok = true;
                          const int count = arguments.size() > 1 ? arguments[1].toInt(&ok) : 1;
                          if (!ok || count < 1 || count > 100000)
                              return ControlServer::error(QStringLiteral("usage: send [HEX [COUNT]]"));
                          // Goes straight to the socket, past the pacer, the trace and the
                          // keyboard itself, so "silent", "delay" and "drop" have no effect on it.
                          m_socket.send(bytes, count);
                          return ControlServer::ok();
                      });
}
