#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class ClipboardTextPaster;

// What the PC does for a keyboard's key reports: the host-side functions of keys (type a text, switch the
// profile, start a program) announced by report 0x20, and the answers to the key-relay reports 0x04
// (answered with 0x03 carrying the keys, filtered by the profile's key locks) and 0x05 (answered with
// 0x04). One object per opened keyboard; GUI thread.
class HostKeyActions : public QObject
{
    Q_OBJECT

public:
    // Queues one 64-byte report on the keyboard; negative when it cannot be queued.
    using ReportWriter = std::function<int(const unsigned char *report, int length)>;

    static constexpr int reportSize = 64;
    static constexpr int keyReportSize = 8;
    // A key held down repeats its "pressed" report; a program is started at most this often per key
    // even when the key is pressed anew.
    static constexpr int launchIntervalMs = 1000;

    explicit HostKeyActions(ReportWriter writeReport, QObject *parent = nullptr);
    ~HostKeyActions() override;

    // The profile store file and the profile in use, where key functions and key locks are read.
    void setProfileStore(const QString &profileXmlPath, int profileIndex);
    // The keyboard's key-relay mode from its status report.
    void setRelayMode(bool on);
    bool relayMode() const;

    // Input report 0x20: a key with a host-side function was pressed or released. Its function runs once
    // per press: a repeated "pressed" report of a key that is already down does nothing until its release.
    void runHostKeyAction(const unsigned char *report);
    // Input report 0x04: the keyboard's current keys; answered with report 0x03.
    void handleKeyRelayReport(const unsigned char *report);
    // Input report 0x05: answered with report 0x04 carrying its bytes 6 to 18.
    void handleFullKeyRelayReport(const unsigned char *report);

    // Adds or removes one usage in the outgoing key report (modifiers as bits, other keys in slots 2-7).
    void updateOutgoingKeyReport(int usage, bool pressed);
    // The usage of a modifier byte with exactly one bit set (1 -> 224 ... 128 -> 231), else -1.
    static int modifierBitToUsage(unsigned char modifierByte);
    // One press or release found by comparing key reports.
    void onRelayKeyEvent(int reportKind, int reserved, int usage, bool pressed);

    QByteArray outgoingKeyReport() const;

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);

private:
    struct KeyLocks
    {
        bool altTab = false;
        bool altF4 = false;
        bool shiftTab = false;
        bool win = false;
    };

    void launchApplication(int keyCode, const QString &program);
    void typeText(const QString &text);
    void switchProfile(const QString &value);
    void emitKeyChanges(const unsigned char *newReport);
    KeyLocks readKeyLocks() const;
    void applyKeyLocks(const KeyLocks &locks);
    void writeReport(unsigned char command, unsigned char lengthByte, const unsigned char *payload,
                     int payloadSize);

    ReportWriter m_writeReport;
    QString m_profileXmlPath;
    int m_profileIndex = 0;
    std::unique_ptr<ClipboardTextPaster> m_textPaster;

    unsigned char m_lastKeyReport[keyReportSize] = {};
    unsigned char m_outKeyReport[keyReportSize] = {};
    int m_outKeyCount = 2;
    mutable QMutex m_outKeyLock;
    bool m_relayMode = false;
    QSet<int> m_keysDown;
    QHash<int, QElapsedTimer> m_lastLaunch;
    const QVector<int> m_modifierUsages = {224, 225, 226, 227, 228, 229, 230, 231};
};
