/*
 * Runs FTP downloads, name listings, size queries and a reachability check as blocking libcurl
 * transfers. Each operation gets a fresh handle from initCurlHandle(), adds its own options, runs
 * it through perform() and releases it. While a transfer runs, libcurl calls back into the static
 * functions here, which store or drop the data, count it against the bound and end the transfer on
 * a cancel. The outcome of the latest operation stays in m_lastResult and m_lastError, so it has
 * to be read before the next one starts.
 */
#include "update/curlftpclient.h"

#include "tovreldatafile.h"
#include "update/curllibrary.h"

#include <QDebug>
#include <QFile>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <unistd.h>
#include <thread>

namespace {

const CurlLibrary &libcurl()
{
    return CurlLibrary::instance();
}

// libcurl's global set-up is not safe on two threads at once, and clients live on several threads; the
// set-up runs once for the process and is never undone while a client may exist.
bool globalInit()
{
    // The first result is kept for the process: a failed set-up is not tried again, and every
    // later client gets the same answer.
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = libcurl().globalInit(CURL_GLOBAL_ALL); });
    return result == CURLE_OK;
}

QString local(const std::string &text)
{
    return QString::fromLocal8Bit(text.c_str());
}

constexpr int sizeTries = 3;
constexpr auto sizeRetryPause = std::chrono::milliseconds(200);

} // namespace

// What the write callback of a download needs. It lives on the stack of downloadFileTo(), which
// outlasts the transfer. failedWrite tells a local write error from a block refused for its size.
struct CurlFtpClient::Transfer
{
    CurlFtpClient *client;
    std::FILE *file;
    bool failedWrite;
};

namespace {

// A listing reply kept in memory up to its bound.
struct ListingReply
{
    std::string text;
    bool tooLarge = false;
};

} // namespace

CurlFtpClient::CurlFtpClient(std::string user, std::string pass, std::string url)
    : serverUrl(std::move(url))
    , userName(std::move(user))
    , password(std::move(pass))
{
    if (!globalInit())
        qWarning() << "curl_global_init() falied";
}

CurlFtpClient::~CurlFtpClient()
{
    releaseHandle();
}

void CurlFtpClient::setProgressHandler(ProgressHandler handler)
{
    m_progress = std::move(handler);
}

void CurlFtpClient::setTimeouts(const Timeouts &timeouts)
{
    m_timeouts = timeouts;
}

void CurlFtpClient::cancel()
{
    // Only sets a flag. perform() reads it before a transfer starts and transferInfoCallback()
    // while one runs, so the transferring thread ends its own transfer.
    m_cancelled.store(true);
}

bool CurlFtpClient::isCancelled() const
{
    return m_cancelled.load();
}

int CurlFtpClient::lastResultCode() const
{
    return m_lastResult;
}

std::string CurlFtpClient::lastError() const
{
    return m_lastError;
}

void CurlFtpClient::remember(int code, const std::string &text)
{
    m_lastResult = code;
    m_lastError = text;
}

std::string CurlFtpClient::requestUrlFor(const std::string &remotePath) const
{
    std::string url = serverUrl + remotePath;
    // The search resumes after the three characters just written. In "/new fw.bin" the blank at 4
    // becomes "%20" and the search goes on at 7. Characters other than blanks are passed on as
    // they are.
    for (std::size_t at = url.find(' '); at != std::string::npos; at = url.find(' ', at + 3))
        url.replace(at, 1, "%20");
    return url;
}

std::string CurlFtpClient::fileNameFromPath(const std::string &path)
{
    // Only blanks at the end are dropped: "/fw/app.bin  " gives "app.bin". A path of blanks, or
    // one that ends with a slash, gives an empty name, which isPlainFileName() refuses.
    const std::size_t end = path.find_last_not_of(' ');
    if (end == std::string::npos)
        return std::string();
    const std::string trimmed = path.substr(0, end + 1);
    const std::size_t slash = trimmed.find_last_of("/\\");
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::vector<std::string> CurlFtpClient::splitListing(const std::string &reply)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < reply.size()) {
        std::size_t end = reply.find('\n', start);
        // A last line without a line end runs to the end of the reply, and start then lies past
        // the size and ends the loop. "a.bin\r\n\r\nb.bin" gives "a.bin" and "b.bin".
        if (end == std::string::npos)
            end = reply.size();
        std::string line = reply.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            names.push_back(line);
        start = end + 1;
    }
    return names;
}

bool CurlFtpClient::isPlainFileName(const std::string &name)
{
    // Two dots are refused anywhere in the name, so "v1..2.bin" fails as well as "..".
    if (name.empty() || name.size() > 255 || name == "." || name.find("..") != std::string::npos)
        return false;
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 names, are not taken for negative
    // values and refused as control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

// Prepares the options that all operations share. It returns null when libcurl gives no handle,
// and callers must check for that before they set options of their own. The time-outs are copied
// into the handle here, so a later change of m_timeouts does not reach it.
void *CurlFtpClient::initCurlHandle(const std::string &url)
{
    // The client owns one handle at a time; one left from an earlier operation is freed first.
    releaseHandle();
    requestUrl = url;
    CURL *curl = libcurl().easyInit();
    curlHandle = curl;
    if (!curl)
        return nullptr;
    // libcurl takes its options as variable arguments and reads numeric ones as long, hence the L
    // suffixes and casts.
    libcurl().easySetopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    libcurl().easySetopt(curl, CURLOPT_USERNAME, userName.c_str());
    libcurl().easySetopt(curl, CURLOPT_PASSWORD, password.c_str());
    libcurl().easySetopt(curl, CURLOPT_URL, requestUrl.c_str());
    libcurl().easySetopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    // Keeps libcurl from using signals for its time-outs, which would not suit a process with
    // several threads.
    libcurl().easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    libcurl().easySetopt(curl, CURLOPT_CONNECTTIMEOUT, m_timeouts.connectSeconds);
    // The two low-speed options work together: the transfer is given up when it stays below the
    // rate for the whole of the stall time.
    libcurl().easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, m_timeouts.minimumBytesPerSecond);
    libcurl().easySetopt(curl, CURLOPT_LOW_SPEED_TIME, m_timeouts.stallSeconds);
    libcurl().easySetopt(curl, CURLOPT_FTP_RESPONSE_TIMEOUT, m_timeouts.stallSeconds);
    // libcurl calls the transfer info function only when progress is switched on, and both
    // cancelling and the check of the announced size depend on that call.
    libcurl().easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    libcurl().easySetopt(curl, CURLOPT_XFERINFOFUNCTION, &CurlFtpClient::transferInfoCallback);
    libcurl().easySetopt(curl, CURLOPT_XFERINFODATA, this);
    return curl;
}

void CurlFtpClient::releaseHandle()
{
    if (curlHandle)
        libcurl().easyCleanup(static_cast<CURL *>(curlHandle));
    // Cleared so that a second release, such as the destructor's after a finished operation, does
    // nothing.
    curlHandle = nullptr;
}

// Runs the prepared handle and records the outcome. The handle stays open, because getFileSize()
// still queries it afterwards; the caller releases it.
bool CurlFtpClient::perform(void *handle)
{
    // A client cancelled between two operations fails here without contacting the server, with the
    // same code as a transfer aborted midway.
    if (m_cancelled.load()) {
        remember(CURLE_ABORTED_BY_CALLBACK, libcurl().easyStrerror(CURLE_ABORTED_BY_CALLBACK));
        return false;
    }
    // libcurl's detailed error text can name the server's address, which is a setting kept out of the log;
    // its generic text for the result does not.
    const CURLcode code = libcurl().easyPerform(static_cast<CURL *>(handle));
    remember(code, code == CURLE_OK ? std::string() : std::string(libcurl().easyStrerror(code)));
    return code == CURLE_OK;
}

int CurlFtpClient::transferInfoCallback(void *client, std::int64_t dlTotal, std::int64_t, std::int64_t,
                                        std::int64_t)
{
    auto *self = static_cast<CurlFtpClient *>(client);
    // libcurl passes 0 while the size is unknown, so announcedSize keeps the 0 that the download
    // started with until a real size arrives.
    if (dlTotal > 0)
        self->announcedSize = dlTotal;
    if (dlTotal > self->m_maxBytes)
        self->m_tooLarge = true;
    // Any value other than 0 makes libcurl abort the transfer.
    return (self->m_cancelled.load() || self->m_tooLarge) ? 1 : 0;
}

// libcurl takes any return value other than the number of bytes it passed as an error and ends the
// transfer, which is how both failures below stop it. With a bound of 1000 and 900 bytes stored, a
// block of 100 is still written and one of 101 is not.
std::size_t CurlFtpClient::writeToFileCallback(char *data, std::size_t size, std::size_t count, void *transfer)
{
    auto *t = static_cast<Transfer *>(transfer);
    const std::size_t bytes = size * count;
    // Cut before the first byte over the bound is written: a server cannot fill the disk or the memory.
    if (t->client->transferredSize + static_cast<std::int64_t>(bytes) > t->client->m_maxBytes) {
        t->client->m_tooLarge = true;
        return 0;
    }
    if (std::fwrite(data, 1, bytes, t->file) != bytes) {
        t->failedWrite = true;
        return 0;
    }
    t->client->addProgressSize(static_cast<std::int64_t>(bytes), t->client->announcedSize);
    return bytes;
}

std::size_t CurlFtpClient::writeToStringCallback(char *data, std::size_t size, std::size_t count, void *reply)
{
    auto *listing = static_cast<ListingReply *>(reply);
    const std::size_t bytes = size * count;
    // Tested before appending, so the text never grows past maxListingBytes.
    if (listing->text.size() + bytes > maxListingBytes) {
        listing->tooLarge = true;
        return 0;
    }
    listing->text.append(data, bytes);
    return bytes;
}

// Reports every block as taken so that the transfer goes on. Without a write function libcurl
// would send the data to standard output.
std::size_t CurlFtpClient::discardCallback(char *, std::size_t size, std::size_t count, void *)
{
    return size * count;
}

void CurlFtpClient::addProgressSize(std::int64_t bytes, std::int64_t total)
{
    // Counted even when no progress is wanted, because the size check in writeToFileCallback() and
    // lastDownloadBytes() use this sum.
    transferredSize += bytes;
    if (m_reportProgress && m_progress)
        m_progress(transferredSize, total);
}

bool CurlFtpClient::lastDownloadTooLarge() const
{
    return m_tooLarge;
}

// Any later operation overwrites the result this reads, a listing or size query included.
bool CurlFtpClient::lastRemoteFileMissing() const
{
    return m_lastResult == CURLE_REMOTE_FILE_NOT_FOUND;
}

std::int64_t CurlFtpClient::lastDownloadBytes() const
{
    return transferredSize;
}

bool CurlFtpClient::downloadFile(const char *remotePath, const char *localDir, bool withProgress,
                                 std::int64_t maxBytes)
{
    const std::string remote = remotePath ? remotePath : "";
    const std::string name = fileNameFromPath(remote);
    // The name comes from the remote path and is appended to localDir, so it must not be able to
    // lead to another folder.
    if (!isPlainFileName(name)) {
        qWarning() << "DownLoad file:" << local(remote) << "refused: not a plain file name";
        remember(CURLE_URL_MALFORMAT, "not a plain file name");
        return false;
    }
    return downloadFileTo(remote, std::string(localDir ? localDir : "") + name, withProgress, maxBytes);
}

bool CurlFtpClient::downloadFileTo(const std::string &remotePath, const std::string &localFile, bool withProgress,
                                   std::int64_t maxBytes)
{
    // Reset before anything can fail, so that a download that never starts does not report the
    // figures of the one before.
    transferredSize = 0;
    m_tooLarge = false;
    CURL *curl = static_cast<CURL *>(initCurlHandle(requestUrlFor(remotePath)));
    if (!curl) {
        remember(CURLE_FAILED_INIT, "no transfer handle");
        return false;
    }
    const QString target = local(localFile);
    const QString partial = target + QStringLiteral(".part");
    // A file of the downloads folder: only a regular file there is written (DataFile).
    const int fd = tovrel::sdk::DataFile::openForWriting(QFile::encodeName(partial).toStdString(), 0666);
    std::FILE *file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        // When fdopen() fails the descriptor still belongs to this function; once it succeeds,
        // fclose() closes both.
        if (fd >= 0)
            ::close(fd);
        qWarning() << "file open failed!" << partial;
        remember(CURLE_WRITE_ERROR, "file open failed");
        releaseHandle();
        return false;
    }
    Transfer transfer{this, file, false};
    announcedSize = 0;
    // A caller can only lower the bound: 1 GiB is cut to the default of 512 MiB, and 0 or a
    // negative value means the default.
    m_maxBytes = maxBytes > 0 ? std::min(maxBytes, defaultMaxBytes) : defaultMaxBytes;
    m_reportProgress = withProgress;
    libcurl().easySetopt(curl, CURLOPT_WRITEFUNCTION, &CurlFtpClient::writeToFileCallback);
    libcurl().easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Lets libcurl refuse a file whose announced size is too large; the write callback covers a
    // server that announces none or a wrong one.
    libcurl().easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_maxBytes));
    bool ok = perform(curl);
    m_reportProgress = false;
    // transferInfoCallback() serves the other operations too and must not measure them against
    // this download's bound.
    m_maxBytes = noBound;
    // A transfer stopped by a callback ends with a general abort or write error; this replaces it
    // with the actual reason.
    if (!ok && (m_tooLarge || m_lastResult == CURLE_FILESIZE_EXCEEDED)) {
        m_tooLarge = true;
        remember(CURLE_FILESIZE_EXCEEDED, "the file is larger than allowed");
    }
    // fclose() comes first in the condition so that the file is closed after a failed transfer as
    // well. Its result counts because buffered data may reach the disk only now, and a full disk
    // can show up here.
    ok = (std::fclose(file) == 0) && ok && !transfer.failedWrite;
    releaseHandle();
    if (ok) {
        // QFile::rename() does not overwrite an existing file, so the old one has to go first.
        // This point is reached only when the whole file has arrived and was closed without error.
        QFile::remove(target);
        ok = QFile::rename(partial, target);
        if (!ok)
            remember(CURLE_WRITE_ERROR, "cannot replace the local file");
    }
    if (!ok) {
        QFile::remove(partial);
        qWarning() << "DownLoad file:" << local(remotePath) << "failed!" << local(m_lastError);
        return false;
    }
    qDebug() << "DownLoad file:" << local(remotePath) << "successfully!";
    return true;
}

std::vector<std::string> CurlFtpClient::getFileList(std::string remoteDir)
{
    fileList.clear();
    CURL *curl = static_cast<CURL *>(initCurlHandle(requestUrlFor(remoteDir)));
    if (!curl) {
        remember(CURLE_FAILED_INIT, "no transfer handle");
        return fileList;
    }
    ListingReply reply;
    // Asks for bare names instead of a detailed listing, which is the form splitListing() expects.
    libcurl().easySetopt(curl, CURLOPT_DIRLISTONLY, 1L);
    libcurl().easySetopt(curl, CURLOPT_TIMEOUT, m_timeouts.requestSeconds);
    libcurl().easySetopt(curl, CURLOPT_WRITEFUNCTION, &CurlFtpClient::writeToStringCallback);
    libcurl().easySetopt(curl, CURLOPT_WRITEDATA, &reply);
    // Names are taken only from a complete reply; after a failure the list stays empty, even if
    // part of it had arrived.
    if (perform(curl)) {
        fileList = splitListing(reply.text);
    } else {
        if (reply.tooLarge)
            remember(CURLE_FILESIZE_EXCEEDED, "the listing is larger than allowed");
        qWarning() << "List folder:" << local(remoteDir) << "failed!" << local(m_lastError);
    }
    releaseHandle();
    return fileList;
}

// The result 0 stands for an unknown size, but an empty file gives 0 as well; lastResultCode()
// tells them apart.
std::int64_t CurlFtpClient::getFileSize(std::string remotePath)
{
    const std::string url = requestUrlFor(remotePath);
    for (int attempt = 0; attempt < sizeTries; ++attempt) {
        CURL *curl = static_cast<CURL *>(initCurlHandle(url));
        if (curl) {
            // Asks about the file without fetching its contents.
            libcurl().easySetopt(curl, CURLOPT_NOBODY, 1L);
            libcurl().easySetopt(curl, CURLOPT_TIMEOUT, m_timeouts.requestSeconds);
            libcurl().easySetopt(curl, CURLOPT_WRITEFUNCTION, &CurlFtpClient::discardCallback);
            curl_off_t length = -1;
            // The size is read from the handle, so this has to happen before the handle is
            // released.
            const bool ok = perform(curl) &&
                            libcurl().easyGetinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK;
            releaseHandle();
            // libcurl gives -1 when the server named no size. That counts as a failed try even
            // though the transfer itself succeeded.
            if (ok && length >= 0)
                return static_cast<std::int64_t>(length);
            if (ok)
                remember(CURLE_FTP_COULDNT_RETR_FILE, "the server gave no size");
        } else {
            remember(CURLE_FAILED_INIT, "no transfer handle");
        }
        // A missing file, a refused login or a cancel will not change by asking again.
        if (m_lastResult == CURLE_REMOTE_FILE_NOT_FOUND || m_lastResult == CURLE_LOGIN_DENIED ||
            m_cancelled.load())
            break;
        std::this_thread::sleep_for(sizeRetryPause);
    }
    qWarning() << "Size of:" << local(remotePath) << "unknown:" << local(m_lastError);
    return 0;
}

bool CurlFtpClient::checkReachable(long connectTimeoutSeconds)
{
    Timeouts saved = m_timeouts;
    // initCurlHandle() copies the time-outs into the handle, so the shorter connect time is needed
    // only during that call and the caller's settings can be restored right after it.
    m_timeouts.connectSeconds = connectTimeoutSeconds;
    CURL *curl = static_cast<CURL *>(initCurlHandle(serverUrl + "/"));
    m_timeouts = saved;
    if (!curl) {
        remember(CURLE_FAILED_INIT, "no transfer handle");
        return false;
    }
    libcurl().easySetopt(curl, CURLOPT_DIRLISTONLY, 1L);
    libcurl().easySetopt(curl, CURLOPT_TIMEOUT, m_timeouts.requestSeconds);
    // Only the success of the listing matters here, so its text is dropped and no size bound is
    // needed.
    libcurl().easySetopt(curl, CURLOPT_WRITEFUNCTION, &CurlFtpClient::discardCallback);
    const bool ok = perform(curl);
    releaseHandle();
    return ok;
}
