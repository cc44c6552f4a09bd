/*
 * Fetches a file from the update server and lets it take its final name only after its size, its
 * SHA-256 where asked for, and its release signature hold. fetch() gets the small companion files,
 * loads the file under an ".unverified" name, has check() judge it and renames it.
 * failedTransfer() sorts failed requests into missing, refused and plainly failed ones. Both it
 * and failureOf() read the client's last result code, so no other request may come between a
 * failure and their call.
 */
#include "update/dverifieddownload.h"

#include "app/ddatafileopen.h"
#include "update/curlftpclient.h"
#include "update/dsignatureverifier.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

DVerifiedDownload::Result DVerifiedDownload::fetchBeside(CurlFtpClient &client, const std::string &remotePath,
                                                         const QString &localFile, const char *suffix,
                                                         std::int64_t maxBytes, QByteArray *content)
{
    const QString path = localFile + QLatin1String(suffix);
    Result result = Result::Ok;
    // A companion the server does not have is no error at this point: the result stays Ok with the
    // content empty, and fetch() decides what its absence means.
    if (client.downloadFileTo(remotePath + suffix, QFile::encodeName(path).toStdString(), false, maxBytes)) {
        QFile file;
        if (DDataFileOpen::forReading(file, path))
            *content = file.read(maxBytes);
    } else if (client.lastDownloadTooLarge()) {
        result = Result::TooLarge;
    } else if (!client.lastRemoteFileMissing()) {
        result = Result::TransferFailed;
    }
    // Removed on every road, after a failed transfer too; from here on the companion lives in
    // memory only.
    QFile::remove(path);
    return result;
}

DVerifiedDownload::Result DVerifiedDownload::fetch(CurlFtpClient &client, const std::string &remotePath,
                                                   const QString &localFile, bool withProgress,
                                                   const Options &options, const DSignatureVerifier &verifier,
                                                   QByteArray *signatureOut)
{
    // The small files first: an unsigned file is refused before any of it is fetched.
    QByteArray signature;
    const Result signatureFetched =
        fetchBeside(client, remotePath, localFile, ".sig", maxSignatureFileBytes, &signature);
    if (signatureFetched == Result::TransferFailed)
        return failedTransfer(client, remotePath, false);
    // Reported as a bad signature because TooLarge is kept for the file itself.
    if (signatureFetched == Result::TooLarge)
        return Result::BadSignature;
    // No signature: an unsigned file, unless the server has no such file at all (nothing to verify).
    if (signature.isEmpty())
        return client.getFileSize(remotePath) > 0 ? Result::NoSignature
                                                  : failedTransfer(client, remotePath, false);
    // The file must hold the raw signature and nothing else; even one added line break makes it
    // fail here.
    if (signature.size() != DSignatureVerifier::signatureSize)
        return Result::BadSignature;
    QByteArray digest;
    // Without this option the digest stays empty, and check() then leaves out the comparison.
    if (options.checksum) {
        QByteArray checksumFile;
        const Result checksumFetched =
            fetchBeside(client, remotePath, localFile, ".sha256", maxChecksumFileBytes, &checksumFile);
        // Only a failed transfer stops here. A checksum file that is missing or too large leaves
        // the content empty, so it ends as NoChecksum below, like one that holds no digest.
        if (checksumFetched == Result::TransferFailed)
            return failedTransfer(client, remotePath, true);
        digest = parseDigest(checksumFile);
        if (digest.isEmpty())
            return Result::NoChecksum;
    }

    // The signature has arrived by now, so the server has announced the file: from here on
    // failedTransfer() is told so, and a "not found" answer means Refused instead of Missing.
    const std::int64_t size = client.getFileSize(remotePath);
    if (size <= 0)
        return failedTransfer(client, remotePath, true);
    // Compared before the transfer, so a file above the caller's limit costs one size request and
    // no download.
    if (size > options.maxBytes)
        return Result::TooLarge;
    const QString unverified = localFile + QStringLiteral(".unverified");
    // The server's own size is the bound: a file that grows while it arrives is cut.
    Result result = Result::Ok;
    if (!client.downloadFileTo(remotePath, QFile::encodeName(unverified).toStdString(), withProgress, size))
        result = client.lastDownloadTooLarge() ? Result::TooLarge : failedTransfer(client, remotePath, true);
    else
        result = check(unverified, size, digest, signature, verifier);
    if (result == Result::Ok) {
        // QFile::rename() does not overwrite, so an earlier file has to go first.
        QFile::remove(localFile);
        // The signature is written before the rename, so a file that appears under its final name
        // already has its signature beside it where one is to be kept.
        if ((!options.keepSignature || keepSignature(localFile, signature)) && QFile::rename(unverified, localFile)) {
            if (signatureOut)
                *signatureOut = signature;
            return Result::Ok;
        }
        // The client's last result still says success here; failureOf() recognises that pairing
        // and reports NotSaved.
        result = Result::TransferFailed;
    }
    // Reached by each failure from the transfer onwards, so no file that failed a check stays on
    // disk.
    QFile::remove(unverified);
    return result;
}

DVerifiedDownload::Result DVerifiedDownload::failedTransfer(CurlFtpClient &client, const std::string &remotePath,
                                                           bool announced)
{
    // Only a "not there" answer needs the closer look below; other errors are failures of the
    // transfer itself.
    if (DUpdateFailure::ofCurlResult(client.lastResultCode(), false) != DUpdateFailure::Cause::NotOnServer)
        return Result::TransferFailed;
    // The server says it has no such file. Having handed out the file's signature (and perhaps its size),
    // it refused what it announces: a failure of the server, not a file it lacks.
    if (announced)
        return Result::Refused;
    // "/TovrelUIV2/E1/V_2.06.03.deb" splits into the name "V_2.06.03.deb" and the folder
    // "/TovrelUIV2/E1/", which keeps its final slash.
    const std::string name = CurlFtpClient::fileNameFromPath(remotePath);
    const std::string folder = remotePath.substr(0, remotePath.size() - name.size());
    const std::vector<std::string> listed = client.getFileList(folder);
    // An empty list with result code 0 is a folder that really is empty; it passes on to Missing.
    // The code read here is the listing's, no longer that of the failed file.
    if (listed.empty() && client.lastResultCode() != 0) {
        // The folder cannot be listed either: the server has no such folder, or the listing failed too.
        const bool noFolder =
            DUpdateFailure::ofCurlResult(client.lastResultCode(), false) == DUpdateFailure::Cause::NotOnServer;
        return noFolder ? Result::Missing : Result::TransferFailed;
    }
    for (const std::string &entry : listed) {
        // Cutting each entry to its last part lets the comparison work whether the listing gives
        // bare names or whole paths.
        const std::string listedName = CurlFtpClient::fileNameFromPath(entry);
        // A listed signature is enough to count the file as announced, even when the file itself
        // is not in the list.
        if (listedName == name || listedName == name + ".sig") {
            qWarning() << "The update server lists" << QString::fromStdString(remotePath)
                       << "and refuses to send it";
            return Result::Refused;
        }
    }
    return Result::Missing;
}

bool DVerifiedDownload::keepSignature(const QString &localFile, const QByteArray &signature)
{
    QFile file;
    // A short write counts as a failure; fetch() then does not rename the file, so it is not
    // installed without the signature it should keep.
    if (DDataFileOpen::forWriting(file, localFile + QStringLiteral(".sig")) &&
        file.write(signature) == signature.size())
        return true;
    qWarning() << "The signature could not be kept beside" << localFile << file.errorString();
    return false;
}

DVerifiedDownload::Result DVerifiedDownload::check(const QString &file, std::int64_t size, const QByteArray &digest,
                                                   const QByteArray &signature, const DSignatureVerifier &verifier)
{
    // The cheapest test comes first: a cut transfer shows in its size before the whole file is
    // read for digest and signature. A file that does not exist has size 0 and fails too, since
    // fetch() passes only sizes above 0.
    if (QFileInfo(file).size() != size)
        return Result::SizeMismatch;
    // fileDigest() returns an empty value for a file it cannot read, which never equals the digest
    // given here, so a read error ends as a mismatch.
    if (!digest.isEmpty() && fileDigest(file) != digest)
        return Result::DigestMismatch;
    if (!verifier.verifyFile(file, signature))
        return Result::BadSignature;
    return Result::Ok;
}

QByteArray DVerifiedDownload::parseDigest(const QByteArray &checksumFile)
{
    // Takes a bare digest as well as a line with the file name after it. The 64 digits must be
    // followed by white space or the end, so a run of 65 is refused instead of being cut to 64.
    static const QRegularExpression digest(QStringLiteral("^\\s*([0-9A-Fa-f]{64})(\\s|$)"));
    const QRegularExpressionMatch match = digest.match(QString::fromLatin1(checksumFile));
    // Small letters, because toHex() in fileDigest() writes them and the two are compared byte by
    // byte.
    return match.hasMatch() ? match.captured(1).toLatin1().toLower() : QByteArray();
}

QByteArray DVerifiedDownload::fileDigest(const QString &path)
{
    QFile file;
    if (!DDataFileOpen::forReading(file, path))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The device is read to its end in blocks, so a large package is not held in memory whole. A
    // read error gives no digest rather than that of a part.
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

void DVerifiedDownload::removeWithCompanions(const QString &localFile)
{
    // A name that does not exist makes remove() return false, which is ignored, so this may be
    // called after any stage of a download.
    QFile::remove(localFile);
    for (const QString &companion : companionsOf(localFile))
        QFile::remove(companion);
}

QStringList DVerifiedDownload::companionsOf(const QString &localFile)
{
    QStringList names;
    for (const char *suffix : {"", ".sig", ".sha256", ".unverified"}) {
        const QString name = localFile + QLatin1String(suffix);
        // The file's own name is left out while its ".part" name is listed: "a.deb" gives
        // "a.deb.part", "a.deb.sig", "a.deb.sig.part" and so on, seven names in all.
        // removeWithCompanions() therefore deletes the file itself separately.
        if (name != localFile)
            names << name;
        names << name + QStringLiteral(".part");
    }
    return names;
}

DUpdateFailure::Cause DVerifiedDownload::failureOf(Result result, const CurlFtpClient &client)
{
    if (result == Result::Ok)
        return DUpdateFailure::Cause::None;
    if (isUnverified(result))
        return DUpdateFailure::Cause::Unverified;
    if (result == Result::Missing)
        return DUpdateFailure::Cause::NotOnServer;
    if (result == Result::Refused)
        return DUpdateFailure::Cause::Refused;
    // Only TransferFailed gets this far, so the client's last code holds the cause. The second
    // argument tells whether any bytes had arrived.
    const DUpdateFailure::Cause cause =
        DUpdateFailure::ofCurlResult(client.lastResultCode(), client.lastDownloadBytes() > 0);
    // Every transfer succeeded, and the checked file could not take its place.
    return cause == DUpdateFailure::Cause::None ? DUpdateFailure::Cause::NotSaved : cause;
}

bool DVerifiedDownload::isUnverified(Result result)
{
    // Written as an exclusion: TooLarge, NoChecksum and the mismatches all count as unverified,
    // and so does any result added later unless it is named here.
    return result != Result::Ok && result != Result::TransferFailed && result != Result::Missing &&
           result != Result::Refused;
}

const char *DVerifiedDownload::describe(Result result)
{
    // Each text is a literal, so the returned pointer stays valid and must not be freed.
    switch (result) {
    case Result::Ok:
        return "verified";
    case Result::NoChecksum:
        return "no published SHA-256 beside it";
    case Result::TransferFailed:
        return "the transfer failed";
    case Result::Missing:
        return "the server has no such file";
    case Result::Refused:
        return "the server refused to send a file it announces";
    case Result::TooLarge:
        return "it is larger than allowed";
    case Result::SizeMismatch:
        return "its size differs from the server's";
    case Result::DigestMismatch:
        return "its SHA-256 differs from the published one";
    case Result::NoSignature:
        return "no release signature beside it";
    case Result::BadSignature:
        return "its release signature does not hold";
    }
    // Reached only by a value outside the cases above; a new result needs its own text there.
    return "unknown";
}
