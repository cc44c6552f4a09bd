#pragma once

#include <QByteArray>
#include <QString>

#include <string>

class CurlFtpClient;

// A download that is kept only when it is what the server published: the server lays a SHA-256 beside
// every installer and package file ("<file>.sha256", the hex digest as its first word). The file arrives
// under a temporary name and becomes the local file only when its size matches the server's and its
// digest matches the published one; otherwise it is deleted and the reason is returned.
class DVerifiedDownload
{
public:
    enum class Result { Ok, NoChecksum, TransferFailed, SizeMismatch, DigestMismatch };

    static Result fetch(CurlFtpClient &client, const std::string &remotePath, const QString &localFile,
                        bool withProgress);

    // The lower-case hex digest that a ".sha256" file names, or empty when its first word is not one.
    static QByteArray parseDigest(const QByteArray &checksumFile);
    // The lower-case hex SHA-256 of a local file; empty when it cannot be read.
    static QByteArray fileDigest(const QString &path);
    // A short English reason for the log.
    static const char *describe(Result result);
};
