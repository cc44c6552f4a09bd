#pragma once

#include "update/dupdatefailure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

class CurlFtpClient;
class DSignatureVerifier;

// A download that is kept only when it is what the project released: every installer, package file and
// firmware image on the server has the release key's signature beside it ("<file>.sig", see
// DSignatureVerifier), and installers and package files also a SHA-256 ("<file>.sha256", the hex digest
// as its first word) as a check of the transfer. The file arrives under a temporary name, within the size
// the server announces for it (and never above the caller's bound), and becomes the local file only when
// its size, digest and signature hold; otherwise it is deleted and the reason is returned.
class DVerifiedDownload
{
public:
    enum class Result {
        Ok,
        NoChecksum,
        TransferFailed,
        Missing, // the server answered it has no such file, and its folder's listing does not name it
        Refused, // the server refused a file it announces (handed out its signature, or lists it)
        TooLarge,
        SizeMismatch,
        DigestMismatch,
        NoSignature,
        BadSignature
    };

    struct Options
    {
        std::int64_t maxBytes;     // the largest file of this kind that can be genuine
        bool checksum = true;      // a ".sha256" beside the file is required
        // The signature is also written beside the local file ("<file>.sig"): the helper that installs
        // it checks it again on its own copy, which the user can no longer change.
        bool keepSignature = false;
    };

    // The bounds of the small files beside a download.
    static constexpr std::int64_t maxChecksumFileBytes = 4096;
    static constexpr std::int64_t maxSignatureFileBytes = 1024;

    // `signature` (when given) receives, on success, the release key's signature that held for the file, so
    // that a caller can check the file again when it uses it.
    static Result fetch(CurlFtpClient &client, const std::string &remotePath, const QString &localFile,
                        bool withProgress, const Options &options, const DSignatureVerifier &verifier,
                        QByteArray *signature = nullptr);

    // The lower-case hex digest that a ".sha256" file names, or empty when its first word is not one.
    static QByteArray parseDigest(const QByteArray &checksumFile);
    // The lower-case hex SHA-256 of a local file; empty when it cannot be read.
    static QByteArray fileDigest(const QString &path);
    // Removes a local file that is no release (any more) together with its companions. Nothing of it may
    // vouch for the file the next download brings.
    static void removeWithCompanions(const QString &localFile);
    // What may lie beside a local download under its name: a kept or planted signature, a checksum, the
    // unchecked copy, and the partial file of each of them and of the download itself (a run that ended
    // during a transfer leaves one).
    static QStringList companionsOf(const QString &localFile);
    // Why a fetch that did not return Ok failed, as the user is told it.
    static DUpdateFailure::Cause failureOf(Result result, const CurlFtpClient &client);
    // A short English reason for the log.
    static const char *describe(Result result);
    // Whether the result means the file is not what was released (as opposed to a failed transfer, a file
    // the server does not have or one it refused to send).
    static bool isUnverified(Result result);

private:
    // Downloads a small file beside the remote one into `content`. Ok also when the server has none (the
    // content stays empty); TooLarge or TransferFailed otherwise.
    static Result fetchBeside(CurlFtpClient &client, const std::string &remotePath, const QString &localFile,
                              const char *suffix, std::int64_t maxBytes, QByteArray *content);
    static bool keepSignature(const QString &localFile, const QByteArray &signature);
    // A transfer of the file (or of a small file beside it) failed. The server's "no such file" is taken as
    // it stands only for a file it never announced: `announced` when it handed out the file's signature,
    // else its folder's listing decides. Any other failure stays a failed transfer.
    static Result failedTransfer(CurlFtpClient &client, const std::string &remotePath, bool announced);
    static Result check(const QString &file, std::int64_t size, const QByteArray &digest,
                        const QByteArray &signature, const DSignatureVerifier &verifier);
};
