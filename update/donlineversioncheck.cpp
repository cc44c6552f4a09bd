/*
 * Runs one version check at a time and shares its result between the automatic check and any
 * manual requests that are waiting. startTask() sends fetchVersion() to the task thread, which
 * touches no member of this object and returns an Outcome by value. That outcome is queued back to
 * onTaskDone(), which stores it, accepts the version, and then settles the automatic check before
 * the manual ones. The order matters, because both decisions compare against the version that
 * acceptOutcome() has just stored.
 */
#include "update/donlineversioncheck.h"
#include "app/dsettingsfile.h"

#include "app/ddatamanager.h"
#include "app/dversiontext.h"
#include "update/curlftpclient.h"
#include "update/dftpserverprobe.h"
#include "update/dupdatepaths.h"
#include "update/dupdateserverreach.h"

#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QTimer>

DOnlineVersionCheck::DOnlineVersionCheck(QObject *parent)
    : QObject(parent)
{}

DOnlineVersionCheck::~DOnlineVersionCheck()
{
    // The task's work captures this object, so it is stopped while the members still exist.
    m_task.stop();
}

bool DOnlineVersionCheck::isOnline()
{
    return DUpdateServerReach::isOnline();
}

QString DOnlineVersionCheck::serverVersion() const
{
    return m_strServerAppVersion;
}

bool DOnlineVersionCheck::isRunning() const
{
    return m_running;
}

void DOnlineVersionCheck::startAutomaticCheck()
{
    if (!isOnline()) {
        qDebug() << "[SupportOnlineUpgrade!=OK Or Interner!=OK]";
        // Being offline does not hold back the firmware check; it is scheduled as after a check
        // that offered nothing.
        finishAutomatic(true);
        return;
    }
    // If a manual check is already running, the flag alone is enough: onTaskDone() settles the
    // automatic check from the same outcome.
    m_automaticPending = true;
    if (!m_running)
        startTask();
}

void DOnlineVersionCheck::startManualCheck(QObject *requester)
{
    if (!isOnline()) {
        // Offline, the answer is sent from within this call, so the requester must be ready for it
        // before asking.
        emit sigManualCheckAnswered(requester, NotConnected);
        return;
    }
    // A check that runs now asks the server afresh too: its answer serves this request as well.
    m_waitingRequesters << QPointer<QObject>(requester);
    if (!m_running)
        startTask();
}

void DOnlineVersionCheck::startTask()
{
    // Stays set until onTaskDone() runs on this object's thread, so requests arriving in between
    // join this check instead of starting a second task.
    m_running = true;
    m_task.start([this](DUpdateTask &task) {
        const Outcome outcome = fetchVersion(task);
        if (task.isCancelled())
            return;
        // The queued call carries its own copy of the outcome and runs in this object's thread, so
        // the members need no lock. With this object as context, Qt drops the call if the object
        // is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, outcome] { onTaskDone(outcome); }, Qt::QueuedConnection);
    });
}

DOnlineVersionCheck::Outcome DOnlineVersionCheck::fetchVersion(DUpdateTask &task)
{
    // Starts as NoServer, which is what is returned when the probe finds none; the probe fills in
    // the cause.
    Outcome outcome;
    if (DFtpServerProbe::run(task, &outcome.failure) == DFtpServerProbe::noServer)
        return outcome;
    qDebug() << "Connect To Server [SupportOnlineUpgrade==OK And Interner==OK And Server==OK]";
    DDataManager *hub = DDataManager::instance();
    const QString edition = hub->getEditionCode();
    // A server has answered from here on, so these values describe the early returns below until
    // the file has been read.
    outcome.status = Outcome::DownloadFailed;
    outcome.failure = DUpdateFailure::Cause::NotOnServer;
    // The code becomes part of the path on the server, so it is checked before versionFile()
    // builds that path.
    if (!DUpdatePaths::isEditionCode(edition)) {
        qWarning() << "Connect To Server [Start DownloadFile] Failed: the edition code is not a folder name";
        return outcome;
    }
    qDebug() << "Connect To Server [Start]";
    const QString local = hub->getDownloadDirPath() + QStringLiteral("/VersionInfo.ini");
    qDebug() << "Connect To Server [Start DownloadFile]";
    // The probe's client: the server that answered it.
    CurlFtpClient &client = task.client();
    if (!client.downloadFileTo(DUpdatePaths::versionFile(edition).toStdString(), QFile::encodeName(local).toStdString(),
                               false, maxVersionFileBytes)) {
        qWarning() << "Connect To Server [Start DownloadFile] Failed"
                   << (client.lastDownloadTooLarge() ? "the version file is larger than allowed, cut after"
                                                     : client.lastError().c_str())
                   << (client.lastDownloadTooLarge() ? client.lastDownloadBytes() : 0);
        // A file over the limit keeps NotOnServer: one of 20 KB is cut at 16384 bytes and counts
        // as no usable version file. Other failures are classified by curl's result and by whether
        // any bytes had arrived.
        if (!client.lastDownloadTooLarge())
            outcome.failure =
                DUpdateFailure::ofCurlResult(client.lastResultCode(), client.lastDownloadBytes() > 0);
        return outcome;
    }
    qDebug() << "Connect To Server [Start DownloadFile] OK";
    return readVersionFile(local, edition);
}

DOnlineVersionCheck::Outcome DOnlineVersionCheck::readVersionFile(const QString &path, const QString &edition)
{
    Outcome outcome;
    QSettings file(DSettingsFile::pathFor(path), QSettings::IniFormat);
    // The codec has to be set before the first value is read, since QSettings does not assume
    // UTF-8 for INI files.
    file.setIniCodec("UTF-8");
    outcome.status = Outcome::Read;
    outcome.failure = DUpdateFailure::Cause::None;
    // A file without this edition's entry still counts as Read and offers the fallback version.
    outcome.offeredVersion = file.value(edition + QStringLiteral("/Version"), DUpdatePaths::fallbackVersion()).toString();
    bool numeric = false;
    outcome.mode = file.value(QStringLiteral("UpgradeModel/Model"), -1).toInt(&numeric);
    // toInt() returns 0 for text such as "abc", which would pass for a real mode 0; -1 keeps the
    // two apart.
    if (!numeric)
        outcome.mode = -1;
    return outcome;
}

void DOnlineVersionCheck::onTaskDone(const Outcome &outcome)
{
    // Cleared before any signal is emitted, so a slot that asks for another check can start one.
    m_running = false;
    m_lastOutcome = outcome;
    const bool read = acceptOutcome(outcome);
    if (m_automaticPending) {
        m_automaticPending = false;
        // With no server reached, the automatic check ends without scheduling the firmware check,
        // unlike a download that failed.
        if (outcome.status == Outcome::NoServer) {
            qWarning() << "The ftp Server [404] Not found";
        } else if (!read) {
            finishAutomatic(true);
        } else {
            const QString running = DDataManager::instance()->getCurrentAppVersion();
            // The version must be newer than both the skipped and the running one. With 2.1.0
            // running and 2.2.0 skipped, a server version of 2.2.0 is not offered, but 2.3.0 is.
            const bool offer = DVersionText::compare(m_strServerAppVersion, skippedVersion()) > 0 &&
                               DVersionText::compare(m_strServerAppVersion, running) > 0;
            if (offer)
                emit sigOfferUpdate(m_strServerAppVersion, true);
            finishAutomatic(!offer);
        }
    }
    answerManual();
    emit sigCheckFinished();
}

bool DOnlineVersionCheck::acceptOutcome(const Outcome &outcome)
{
    // A failed check leaves the version from an earlier successful one in place, so callers must
    // look at the outcome's status before using it.
    if (outcome.status != Outcome::Read)
        return false;
    DDataManager *hub = DDataManager::instance();
    hub->setOnlineUpgradeMode(outcome.mode);
    QString offered = outcome.offeredVersion;
    // The text comes from the server and is checked before it is stored or shown. A refused text
    // is replaced by the fallback version and the check still counts as read.
    if (!DUpdatePaths::isVersionText(offered)) {
        qWarning() << "Server AppOnlineVersion refused: not a version text";
        offered = DUpdatePaths::fallbackVersion();
    }
    qDebug() << "Server AppOnlineVersion:" << offered << " SkipAppVersion:" << skippedVersion()
             << " strCurrentAppVersion:" << hub->getCurrentAppVersion() << " UpgradeModel:" << outcome.mode;
    m_strServerAppVersion = offered;
    return true;
}

void DOnlineVersionCheck::finishAutomatic(bool runFirmwareCheck)
{
    qDebug() << "APP Version Checked [Over]";
    if (runFirmwareCheck && DDataManager::instance()->isAutoCheckFirmware())
        QTimer::singleShot(firmwareCheckDelayMs, this, &DOnlineVersionCheck::sigFirmwareCheckDue);
}

void DOnlineVersionCheck::answerManual()
{
    // Works on a copy and empties the list first, so a slot that asks again during the loop joins
    // the next check and does not alter the list being walked.
    const QList<QPointer<QObject>> requesters = m_waitingRequesters;
    m_waitingRequesters.clear();
    const QString running = DDataManager::instance()->getCurrentAppVersion();
    bool offered = false;
    for (const QPointer<QObject> &requester : requesters) {
        // The QPointer is null once its requester has been destroyed, for example a dialog closed
        // while the check ran.
        if (!requester)
            continue;
        if (m_lastOutcome.status != Outcome::Read) {
            qDebug() << "Software upgrade check: the version file was not read:"
                     << DUpdateFailure::describe(m_lastOutcome.failure);
            emit sigManualCheckAnswered(requester, statusFor(m_lastOutcome.failure));
        } else if (DVersionText::compare(m_strServerAppVersion, running) <= 0) {
            // Only the running version counts here; a version the user skipped earlier is offered
            // again on a manual request.
            emit sigManualCheckAnswered(requester, NothingNewer);
        } else if (!offered) {
            // One dialog however many requests waited for the answer.
            offered = true;
            // The offer names no requester, and further requesters in the list get no signal of
            // their own.
            emit sigOfferUpdate(m_strServerAppVersion, false);
        }
    }
}

DOnlineVersionCheck::ManualStatus DOnlineVersionCheck::statusFor(DUpdateFailure::Cause cause)
{
    switch (cause) {
    case DUpdateFailure::Cause::LoginRefused:
        return LoginRefused;
    case DUpdateFailure::Cause::TransferCut:
        return TransferCut;
    case DUpdateFailure::Cause::NotSaved:
        return NotSaved;
    case DUpdateFailure::Cause::NotOnServer:
        return NotOnServer;
    // Takes in ServerUnreachable and every cause without a status of its own, None included.
    default:
        return NotConnected;
    }
}

// Not an exact inverse of statusFor(): None becomes NotConnected there, and NotConnected comes
// back as ServerUnreachable. The status is an int, as the signal carries it, so unknown numbers
// are possible and give None.
DUpdateFailure::Cause DOnlineVersionCheck::causeOf(int status)
{
    switch (status) {
    case NothingNewer:
        return DUpdateFailure::Cause::None;
    case LoginRefused:
        return DUpdateFailure::Cause::LoginRefused;
    case TransferCut:
        return DUpdateFailure::Cause::TransferCut;
    case NotSaved:
        return DUpdateFailure::Cause::NotSaved;
    case NotOnServer:
        return DUpdateFailure::Cause::NotOnServer;
    case NotConnected:
        return DUpdateFailure::Cause::ServerUnreachable;
    default:
        return DUpdateFailure::Cause::None;
    }
}

QString DOnlineVersionCheck::skippedVersion() const
{
    // Read anew on each call, so a version skipped since the last check is taken into account.
    QSettings user(DSettingsFile::pathFor(DDataManager::instance()->getUserConfigFile()),
                   QSettings::IniFormat);
    return user.value(QStringLiteral("SkipAppVersion/Version"), DUpdatePaths::fallbackVersion()).toString();
}
