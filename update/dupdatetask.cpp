/*
 * Runs one body at a time on a thread and guards the client pointer and both flags with one mutex.
 * cancel() raises a flag that the body can poll and stops the client in use, while stop() also
 * waits for the thread. Each start() clears the client and the flag, so an earlier cancel does not
 * reach the next body.
 */
#include "update/dupdatetask.h"

#include "app/ddatamanager.h"
#include "platform/crash/crashreporter.h"
#include "update/curlftpclient.h"

DUpdateTask::~DUpdateTask()
{
    stop();
}

void DUpdateTask::start(std::function<void(DUpdateTask &)> body)
{
    // Callers start a body only after the previous one reported its end; its thread is then finishing.
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_client.reset();
    m_cancelled = false;
    m_running = true;
    m_thread = std::thread([this, body = std::move(body)] {
        CrashReporter::prepareCurrentThread();
        body(*this);
        std::lock_guard<std::mutex> done(m_mutex);
        m_running = false;
    });
}

CurlFtpClient &DUpdateTask::client()
{
    {
        // The lock ends with this block because newClient() takes the same mutex, which is not
        // recursive.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_client)
            return *m_client;
    }
    ftpServerInfo server;
    DDataManager::instance()->getFtpServerInfo(&server);
    return newClient(server.user, server.password, server.url);
}

CurlFtpClient &DUpdateTask::newClient(const std::string &user, const std::string &password, const std::string &url)
{
    auto client = std::make_unique<CurlFtpClient>(user, password, url);
    std::lock_guard<std::mutex> lock(m_mutex);
    // A cancel() that came while this client was being built found none or the old one to stop, so
    // it is passed on here.
    if (m_cancelled)
        client->cancel();
    // The former client is destroyed here; references to it end with this call.
    m_client = std::move(client);
    return *m_client;
}

void DUpdateTask::cancel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancelled = true;
    if (m_client)
        m_client->cancel();
}

bool DUpdateTask::isCancelled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cancelled;
}

bool DUpdateTask::isRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

void DUpdateTask::stop()
{
    cancel();
    // Called from the body itself this only cancels, for a thread cannot join itself.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}
