#pragma once

#include "update/dupdatefailure.h"
#include "update/dupdatetask.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

// The online version check: finds the update server (DFtpServerProbe), fetches the edition's version file
// and decides whether the application update dialog is offered. The network work runs on a task thread;
// the decision and every signal happen on the GUI thread, which never waits for the server.
//
// The automatic check runs once per run. A manual check asks the server afresh every time (probe and
// version file), so a server that was away, or a version read earlier in the run, never decides what the
// user is told now: a failure names its cause, and an offer is made from the version just read, with the
// server that answered in the hub's record for the download that follows.
class DOnlineVersionCheck : public QObject
{
    Q_OBJECT
public:
    // Status of a manual check (and of a firmware check that met the server), as the settings dialog words
    // it: nothing newer, no server reached (or offline), or the cause the server's answer named.
    enum ManualStatus {
        NothingNewer = 0,
        NotConnected = 1,
        LoginRefused = 2,
        TransferCut = 3,
        NotSaved = 4,
        NotOnServer = 5 // the server answered and has no version file for this edition
    };
    static constexpr int firmwareCheckDelayMs = 1000;
    // The version file is a few lines; a larger one is cut while it arrives.
    static constexpr std::int64_t maxVersionFileBytes = 16 * 1024;

    struct Outcome
    {
        enum Status { NoServer, DownloadFailed, Read } status = NoServer;
        QString offeredVersion;
        int mode = -1;
        // Why the version file was not read (None once it was).
        DUpdateFailure::Cause failure = DUpdateFailure::Cause::ServerUnreachable;
    };

    explicit DOnlineVersionCheck(QObject *parent = nullptr);
    ~DOnlineVersionCheck() override;

    void startAutomaticCheck();
    // `requester` hears the answer through sigManualCheckAnswered unless the dialog is offered.
    void startManualCheck(QObject *requester);

    // Online upgrade is on and the computer is online, asked afresh (DUpdateServerReach); the task then
    // probes the servers again, so a 404 earlier in the run blocks no later check.
    static bool isOnline();
    // What a downloaded version file offers this edition (the text as it stands, checked on acceptance).
    static Outcome readVersionFile(const QString &path, const QString &edition);
    // The manual status that tells a failure of this cause (a server not reached for any other), and back
    // (None for a status that names no failure).
    static ManualStatus statusFor(DUpdateFailure::Cause cause);
    static DUpdateFailure::Cause causeOf(int status);
    // The version text offered by the last version file read (empty until one was read).
    QString serverVersion() const;
    bool isRunning() const;

signals:
    // Offer the update dialog for `version`; withOverlay for the automatic check.
    void sigOfferUpdate(QString version, bool withOverlay);
    void sigManualCheckAnswered(QObject *requester, int status);
    // The automatic firmware check is due (1000 ms after the version check, when it did not offer).
    void sigFirmwareCheckDue();
    // A check ended (tests and logs).
    void sigCheckFinished();

private:
    void startTask();
    static Outcome fetchVersion(DUpdateTask &task);
    void onTaskDone(const Outcome &outcome);
    bool acceptOutcome(const Outcome &outcome);
    void finishAutomatic(bool runFirmwareCheck);
    void answerManual();
    QString skippedVersion() const;

    DUpdateTask m_task;
    bool m_running = false;
    // The outcome of the check that ended last; a manual check is answered from its own, fresh one.
    Outcome m_lastOutcome;
    QString m_strServerAppVersion;
    bool m_automaticPending = false;
    QList<QPointer<QObject>> m_waitingRequesters;
};
