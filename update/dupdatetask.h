#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class CurlFtpClient;

// One background task of the online update on a thread of its own, with the one FTP client it uses. The
// owner's destructor ends it: cancel() stops the running transfer at once and the thread is joined, so the
// task never outlives what it reports to.
class DUpdateTask
{
public:
    DUpdateTask() = default;
    ~DUpdateTask();
    DUpdateTask(const DUpdateTask &) = delete;
    DUpdateTask &operator=(const DUpdateTask &) = delete;

    // Starts `body` on a new thread, after the thread of an earlier body has ended (callers start one
    // only after the earlier one reported its end).
    void start(std::function<void(DUpdateTask &)> body);
    // The task's client, built on first use from the data hub's server record (on the task's thread).
    CurlFtpClient &client();
    // Replaces the task's client by one for another server or account (the server probe).
    CurlFtpClient &newClient(const std::string &user, const std::string &password, const std::string &url);
    void cancel();
    bool isCancelled() const;
    bool isRunning() const;
    // Cancels and joins; safe to call more than once, never from the task's own thread.
    void stop();

private:
    mutable std::mutex m_mutex;
    std::unique_ptr<CurlFtpClient> m_client;
    std::thread m_thread;
    bool m_cancelled = false;
    bool m_running = false;
};
