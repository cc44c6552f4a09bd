#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The synchronous FTP client of the update server, on libcurl's easy interface. One client serves one
// task on one thread (construct it from the hub's server record, call operations, destroy it); only
// cancel() may be called from another thread.
//
// - FTPS is used when the server offers it (AUTH TLS), plain FTP otherwise.
// - Every transfer has a connect time-out and a stall time-out (too few bytes a second for too long);
//   listings and size queries also have an overall time-out. A cancelled transfer ends within one libcurl
//   tick.
// - A download goes to a temporary file beside the target, which replaces the target only when the whole
//   file arrived, so a failed or cancelled download leaves neither a partial file nor a missing old one.
// - Progress is given to this client's own handler, so it always belongs to this client's transfer.
// - Every download has an upper bound on its size, enforced while it arrives: a size announced above it
//   refuses the transfer, and the transfer is cut as soon as more bytes arrive; nothing of it is kept.
//   A listing has a bound of its own.
// - The account and password are never written to the log; request URLs carry neither.
class CurlFtpClient
{
public:
    // Called on the transferring thread after every block written: bytes of the current download so far
    // and the size the server announced (0 when unknown).
    using ProgressHandler = std::function<void(std::int64_t done, std::int64_t total)>;

    // A transfer that moves less than this is no transfer a user waits for: at 1 KiB/s the largest firmware
    // image (256 KiB) still arrives in about four minutes, any link a user can work on moves many times
    // more (a weak mobile link some 8 KiB/s), and a server that trickles below it (200 bytes a second)
    // would hold a firmware image for twenty minutes and an installer for days.
    static constexpr long kMinimumBytesPerSecond = 1024;
    // How long a transfer may stay below that rate, counted from the last moment it was faster (or from its
    // start), before it is given up as cut off; also how long the server may leave a command unanswered.
    // It rides out a short drop of a wireless link or a busy server, and ends a stalled or trickling
    // transfer well before a user who watches it would give up.
    static constexpr long kStallSeconds = 15;

    struct Timeouts
    {
        // The connection phase: the TCP connection, the server's greeting and the login, so a server that
        // accepts the connection and never answers is given up after it too.
        long connectSeconds = 10;
        long minimumBytesPerSecond = kMinimumBytesPerSecond;
        long stallSeconds = kStallSeconds;
        long requestSeconds = 60; // the whole of a listing or size query
    };

    // serverUrl: "ftp://" followed by the host (and port), without a trailing slash.
    CurlFtpClient(std::string userName, std::string password, std::string serverUrl);
    ~CurlFtpClient();
    CurlFtpClient(const CurlFtpClient &) = delete;
    CurlFtpClient &operator=(const CurlFtpClient &) = delete;

    // The most a download may bring unless the caller names a smaller bound, and the most a listing reply
    // may hold.
    static constexpr std::int64_t defaultMaxBytes = std::int64_t(512) * 1024 * 1024;
    static constexpr std::size_t maxListingBytes = 256 * 1024;

    // Downloads remotePath (absolute on the server, beginning with "/") into localDir followed by the
    // path's file name (localDir ends with a separator). withProgress: the progress handler hears of it.
    // True when the file arrived completely within maxBytes. A file name that is not a plain name is
    // refused.
    bool downloadFile(const char *remotePath, const char *localDir, bool withProgress,
                      std::int64_t maxBytes = defaultMaxBytes);
    // The same, into the exact local file path.
    bool downloadFileTo(const std::string &remotePath, const std::string &localFile, bool withProgress,
                        std::int64_t maxBytes = defaultMaxBytes);
    // Whether the last download was refused or cut because the file is larger than its bound.
    bool lastDownloadTooLarge() const;
    // Whether the server answered that the last file asked for does not exist.
    bool lastRemoteFileMissing() const;
    // Bytes the last download received (also when it was cut).
    std::int64_t lastDownloadBytes() const;

    // The names in a remote folder (callers end it with "/"), in server order, without line ends; empty
    // when the listing failed.
    std::vector<std::string> getFileList(std::string remoteDir);

    // The size of a remote file in bytes; 0 when three tries failed (a missing file is not tried again).
    std::int64_t getFileSize(std::string remotePath);

    // Whether the server accepts the account and lists its root within the connect time-out.
    bool checkReachable(long connectTimeoutSeconds);

    void setProgressHandler(ProgressHandler handler);
    void setTimeouts(const Timeouts &timeouts);
    // Thread-safe: ends the running transfer and makes every later one fail at once.
    void cancel();
    bool isCancelled() const;

    // libcurl's result and its generic text (no address in it) of the last operation (0 and empty after a
    // success).
    int lastResultCode() const;
    std::string lastError() const;

    // serverUrl followed by the path, every blank written as "%20".
    std::string requestUrlFor(const std::string &remotePath) const;
    // The part after the last "/" or "\" of a path with trailing blanks dropped.
    static std::string fileNameFromPath(const std::string &path);
    // A name listing split into names; line ends with or without a carriage return, the last line with or
    // without a line end; empty lines dropped.
    static std::vector<std::string> splitListing(const std::string &reply);
    // A name that can be a file in a local folder: not empty, no separator or control character, not "."
    // or "..", no "..", at most 255 bytes.
    static bool isPlainFileName(const std::string &name);

private:
    struct Transfer;
    void *initCurlHandle(const std::string &url);
    void releaseHandle();
    bool perform(void *handle);
    void remember(int code, const std::string &text);
    void addProgressSize(std::int64_t bytes, std::int64_t total);
    static std::size_t writeToFileCallback(char *data, std::size_t size, std::size_t count, void *transfer);
    static std::size_t writeToStringCallback(char *data, std::size_t size, std::size_t count, void *text);
    static std::size_t discardCallback(char *data, std::size_t size, std::size_t count, void *unused);
    static int transferInfoCallback(void *client, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t ulTotal,
                                    std::int64_t ulNow);

    std::int64_t transferredSize = 0;
    std::int64_t announcedSize = 0;
    // The bound of the download in progress; none outside a download (a size query may name any size).
    static constexpr std::int64_t noBound = INT64_MAX;
    std::int64_t m_maxBytes = noBound;
    bool m_tooLarge = false;
    std::string serverUrl;
    std::string userName;
    std::string password;
    std::string requestUrl;
    std::vector<std::string> fileList;
    void *curlHandle = nullptr;
    Timeouts m_timeouts;
    ProgressHandler m_progress;
    bool m_reportProgress = false;
    std::atomic<bool> m_cancelled{false};
    int m_lastResult = 0;
    std::string m_lastError;
};
