#pragma once

#include "sim/bootloadersession.h"
#include "sim/controlserver.h"
#include "sim/keyboardsocket.h"
#include "sim/reportpacer.h"
#include "sim/virtualkeyboard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

struct VirtualKeyboardOptions
{
    QString modelId;
    QString serial;        // used when the state file holds none
    QString stateFile;     // empty: nothing is kept
    QString folder;        // where the keyboard's socket appears
    QString controlPath;   // empty: no control socket
    QString tracePath;     // empty: no trace
    QString errorLogPath;  // every protocol error appended as one line; empty: none
    QString tag;           // socket name part; empty: one unique in this process
    bool receiver = false; // appear through the 2.4 GHz receiver
    int paceMs = 0;        // one report per this many ms each way, as a USB endpoint; 0: no pacing
};

// A whole virtual keyboard: the firmware, its socket in the keyboard folder, its state file and its test
// control. The program tovrel-virtual-keyboard is one of these; tests can run one in their own process.
class VirtualKeyboardDevice : public QObject
{
    Q_OBJECT
public:
    explicit VirtualKeyboardDevice(QObject *parent = nullptr);
    ~VirtualKeyboardDevice() override;

    bool start(const VirtualKeyboardOptions &options, QString *error);

    VirtualKeyboard *keyboard() const { return m_keyboard.get(); }
    QString socketPath() const { return m_socketPath; }
    QString devicePath() const;
    bool isPlugged() const { return m_socket.isPresent(); }
    bool isInBootloader() const { return m_bootloader; }

    // Runs one control line, as a test would over the control socket.
    QString control(const QString &line) { return m_control.execute(line); }

    void unplug();
    bool plug(QString *error = nullptr);
    bool saveState(QString *error = nullptr);

signals:
    void quitRequested();

private:
    void registerVerbs();
    void registerKeyVerbs();
    void registerPlugVerbs();
    void registerAnswerVerbs();
    void registerOnboardVerbs();
    void registerBootloaderVerbs();
    void createBootloader();
    void leaveBootloader(const QString &version);
    void deliverIn(const QByteArray &report);
    void deliverOut(const QByteArray &report);
    void loadState(KeyboardState *state);
    void restart(uint16_t productId);
    void enterBootloader();
    tovrel::sdk::VirtualDeviceDescriptor descriptor() const;
    uint16_t currentProductId() const;
    uint16_t currentVendorId() const;
    void trace(const char *direction, const QByteArray &report);
    void logProtocolError(const QString &line);
    void onStateChanged();

    VirtualKeyboardOptions m_options;
    std::unique_ptr<VirtualKeyboard> m_keyboard;
    KeyboardSocket m_socket;
    ControlServer m_control;
    QTimer m_saveTimer;
    QString m_socketPath;
    QString m_tag;
    bool m_bootloader = false;
    std::unique_ptr<BootloaderSession> m_bootloaderSession;
    ReportPacer m_inPacer;
    ReportPacer m_outPacer;
    QFile m_trace;
    QFile m_errorLog;
    QElapsedTimer m_clock;
};
