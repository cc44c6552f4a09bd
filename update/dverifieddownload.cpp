#include "update/dverifieddownload.h"

#include "update/curlftpclient.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

DVerifiedDownload::Result DVerifiedDownload::fetch(CurlFtpClient &client, const std::string &remotePath,
                                                   const QString &localFile, bool withProgress)
{
    const QString checksumPath = localFile + QStringLiteral(".sha256");
    const std::string localChecksum = QFile::encodeName(checksumPath).toStdString();
    QByteArray expected;
    if (client.downloadFileTo(remotePath + ".sha256", localChecksum, false)) {
        QFile file(checksumPath);
        if (file.open(QIODevice::ReadOnly))
            expected = parseDigest(file.read(4096));
    }
    QFile::remove(checksumPath);
    if (expected.isEmpty())
        return Result::NoChecksum;

    const std::int64_t size = client.getFileSize(remotePath);
    const QString unverified = localFile + QStringLiteral(".unverified");
    if (size <= 0 || !client.downloadFileTo(remotePath, QFile::encodeName(unverified).toStdString(), withProgress)) {
        QFile::remove(unverified);
        return Result::TransferFailed;
    }
    Result result = Result::Ok;
    if (QFileInfo(unverified).size() != size)
        result = Result::SizeMismatch;
    else if (fileDigest(unverified) != expected)
        result = Result::DigestMismatch;
    if (result == Result::Ok) {
        QFile::remove(localFile);
        if (QFile::rename(unverified, localFile))
            return Result::Ok;
        result = Result::TransferFailed;
    }
    QFile::remove(unverified);
    return result;
}

QByteArray DVerifiedDownload::parseDigest(const QByteArray &checksumFile)
{
    static const QRegularExpression digest(QStringLiteral("^\\s*([0-9A-Fa-f]{64})(\\s|$)"));
    const QRegularExpressionMatch match = digest.match(QString::fromLatin1(checksumFile));
    return match.hasMatch() ? match.captured(1).toLatin1().toLower() : QByteArray();
}

QByteArray DVerifiedDownload::fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

const char *DVerifiedDownload::describe(Result result)
{
    switch (result) {
    case Result::Ok:
        return "verified";
    case Result::NoChecksum:
        return "no published SHA-256 beside it";
    case Result::TransferFailed:
        return "the transfer failed";
    case Result::SizeMismatch:
        return "its size differs from the server's";
    case Result::DigestMismatch:
        return "its SHA-256 differs from the published one";
    }
    return "unknown";
}
