/*
 * Runs one download at a time and hands its result back through the event loop. start() either
 * launches a request or parks it; launch() ties a channel to the keyboard and starts a worker
 * thread, which builds the plan and sends it in execute(). The result is queued to this object's
 * thread, where finish() joins the worker, releases the keyboard, emits the signal and launches a
 * parked request. A non-null m_thread marks a run as going until finish() clears it.
 */
#include "ddownloadrun.h"

#include "device/ddevicekeyboardlink.h"
#include "device/mainhidinterface.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>
#include <utility>

DDownloadRun::DDownloadRun(SnapshotFunction snapshotFunction, QObject *parent)
    : QObject(parent)
    , m_snapshotFunction(std::move(snapshotFunction))
{}

DDownloadRun::~DDownloadRun()
{
    // The worker captures this object, so it must have ended before the members go. Detaching
    // first ends its pauses and waits early, which keeps the unbounded wait short.
    cancel();
    wait(-1);
    delete m_thread;
    if (m_writer)
        m_writer->setInputTap({});
}

void DDownloadRun::start(int signalFrom)
{
    // Any value other than 1 becomes 0, so the result is a valid index for the two-element arrays.
    // The result signal carries this mapped origin: start(5) is reported as 0.
    const int origin = originOf(signalFrom);
    if (!isRunning()) {
        launch(origin, m_snapshotFunction());
        return;
    }
    qDebug() << "[Download] a download is going; the request of signalFrom" << signalFrom
             << "waits for its end";
    // A second request of the origin before the first one's turn is the same request.
    if (!m_waiting[origin])
        m_waitingTarget[origin] = m_snapshotFunction();
    m_waiting[origin] = true;
}

void DDownloadRun::launch(int signalFrom, const downloadTarget &target)
{
    qDebug() << "[Download start] signalFrom:" << signalFrom;
    MainHidInterFace *writer = target.link ? target.link->getHidInterface() : nullptr;
    if (!writer) {
        qDebug() << "[Download] no keyboard in use";
        qDebug() << "[Download over] status -> Failed";
        // The failure is queued, so it arrives after start() has returned, as the result of a real
        // run does. m_thread stays null on this path.
        QMetaObject::invokeMethod(
            this,
            [this, signalFrom, target] {
                emit sigDownloadFinished(signalFrom, 0, QString(), target.keyboardPath, target.keyboardName);
            },
            Qt::QueuedConnection);
        return;
    }
    m_link = target.link;
    m_keyboardPath = target.keyboardPath;
    m_keyboardName = target.keyboardName;
    connect(target.link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this,
            &DDownloadRun::onRuningOnboardDownloadStatus);
    m_downloadStatus = -1;
    // The writer is captured as a plain pointer, so cancel() has to come before the keyboard's
    // reader is destroyed.
    m_channel = std::make_shared<downloadChannel>([writer](const unsigned char *report) {
        return writer->hidApi_Write(report);
    });
    // The tap and the thread each hold a share of the channel, so it outlives the
    // m_channel.reset() in finish() for as long as either still uses it.
    const std::shared_ptr<downloadChannel> channel = m_channel;
    // The acknowledgements the download thread waits for are taken where the keyboard is read: through
    // the window's thread they would wait for whatever it is busy with (opening another keyboard), and
    // the download would fail for a keyboard that answered in time.
    m_writer = writer;
    writer->setInputTap([channel](const unsigned char *report, int length) { channel->takeReport(report, length); });
    const downloadSender::Timing timing = m_timing;
    const downloadSnapshot snapshot = target.snapshot;
    m_thread = QThread::create([this, snapshot, channel, timing, signalFrom] {
        QString message;
        const int status = execute(snapshot, *channel, timing, &message);
        // finish() waits for the worker to end, so it cannot run on the worker itself; the queued
        // call moves it to this object's thread.
        QMetaObject::invokeMethod(
            this, [this, signalFrom, status, message] { finish(signalFrom, status, message); },
            Qt::QueuedConnection);
    });
    m_thread->setObjectName(QStringLiteral("onboard download"));
    m_thread->start();
}

int DDownloadRun::execute(const downloadSnapshot &snapshot, downloadChannel &channel,
                          const downloadSender::Timing &timing, QString *message)
{
    downloadPlan plan;
    int status = 0;
    if (!plan.build(snapshot)) {
        *message = plan.refusal();
    } else {
        // The plan is built once, so both attempts send the same reports. A detached channel gets
        // no second attempt.
        for (int attempt = 0; attempt < Attempts && !channel.isDetached(); ++attempt) {
            downloadSender sender(channel, plan, snapshot.magnetic, snapshot.snapTap);
            sender.setTiming(timing);
            if (sender.runAttempt()) {
                // A fully sent plan still counts as failed when a key found no slot. Sending it
                // again would not change that, so the loop ends either way.
                status = plan.keysWithoutSlot() == 0 ? 1 : 0;
                break;
            }
            qWarning() << "[Download] attempt" << attempt + 1 << "failed";
        }
        if (plan.keysWithoutSlot() > 0)
            *message = QCoreApplication::translate(
                "DDevicePage", "Too many macro or advanced keys: at most 10 and 40 fit the keyboard");
    }
    qDebug() << (status == 1 ? "[Download over] status -> Successful" : "[Download over] status -> Failed");
    return status;
}

void DDownloadRun::finish(int signalFrom, int statusNum, const QString &message)
{
    wait(-1);
    delete m_thread;
    m_thread = nullptr;
    if (m_link)
        disconnect(m_link, nullptr, this, nullptr);
    m_link = nullptr;
    if (m_writer)
        m_writer->setInputTap({});
    m_writer = nullptr;
    m_channel.reset();
    // The run's members are released before the signal, so a directly connected slot that calls
    // start() launches at once instead of being parked.
    emit sigDownloadFinished(signalFrom, statusNum, message, m_keyboardPath, m_keyboardName);
    for (int origin : {FromCustomKeysPage, FromMainWindow}) {
        // isRunning() is asked for each origin because a slot of the signal or the launch before
        // may have started a run. With both origins parked, 0 starts and 1 stays parked until the
        // next finish(); if 0 finds no keyboard, 1 follows immediately.
        if (m_waiting[origin] && !isRunning()) {
            m_waiting[origin] = false;
            launch(origin, std::exchange(m_waitingTarget[origin], downloadTarget()));
        }
    }
}

void DDownloadRun::cancel()
{
    // The thread and the channel stay in place; the run still ends through finish().
    if (m_channel)
        m_channel->detach();
}

QString DDownloadRun::cutOff()
{
    // The parked requests go first, since finish() would otherwise launch them after the cut.
    for (int origin : {FromCustomKeysPage, FromMainWindow}) {
        if (m_waiting[origin])
            qDebug() << "[Download] the program ends; the request of signalFrom" << origin
                     << "that waited for its turn is dropped";
        m_waiting[origin] = false;
        m_waitingTarget[origin] = downloadTarget();
    }
    // A worker that has ended but whose finish() is still queued counts as not running, so no name
    // is returned for it.
    if (!m_channel || m_channel->isDetached() || !m_thread || m_thread->isFinished())
        return QString();
    cancel();
    return m_keyboardName;
}

bool DDownloadRun::wait(int timeoutMs)
{
    if (!m_thread)
        return true;
    const QDeadlineTimer deadline = timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    return m_thread->wait(deadline);
}

void DDownloadRun::onRuningOnboardDownloadStatus(int statusNun)
{
    m_downloadStatus = statusNun;
}
