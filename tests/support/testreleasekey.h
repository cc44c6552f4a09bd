#pragma once

#include "update/dsignatureverifier.h"
#include "update/dupdatepaths.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace tovrel::test {

// A release key made for one test (Ed25519, never stored outside the test's scratch folder): signs what the
// test's update server offers, and its public half replaces the shipped key: inside the test process through
// the verifier's test hook, for an installed updater as the key file of the test's own installation.
// Tests that use it link OpenSSL::Crypto.
class TestReleaseKey
{
public:
    TestReleaseKey()
    {
        EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        if (context && EVP_PKEY_keygen_init(context) == 1)
            EVP_PKEY_keygen(context, &m_key);
        EVP_PKEY_CTX_free(context);
    }
    ~TestReleaseKey() { EVP_PKEY_free(m_key); }
    TestReleaseKey(const TestReleaseKey &) = delete;
    TestReleaseKey &operator=(const TestReleaseKey &) = delete;

    bool isValid() const { return m_key != nullptr; }

    QByteArray sign(const QByteArray &data) const
    {
        QByteArray signature(64, '\0');
        std::size_t length = static_cast<std::size_t>(signature.size());
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        const bool ok = context && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key) == 1 &&
                        EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &length,
                                       reinterpret_cast<const unsigned char *>(data.constData()),
                                       static_cast<std::size_t>(data.size())) == 1;
        EVP_MD_CTX_free(context);
        return ok ? signature.left(static_cast<int>(length)) : QByteArray();
    }

    QByteArray publicPem() const { return pem(false); }
    QByteArray privatePem() const { return pem(true); }

    // Writes the public half into `folder` and makes it the key this process verifies with.
    bool install(const QString &folder) const
    {
        const QString path = QDir(folder).filePath(QStringLiteral("test-release-key.pem"));
        if (!writePublicKey(path))
            return false;
        DSignatureVerifier::setReleaseKeyForTests(path);
        return true;
    }

    // Writes the public half to `path` (its folder is made), e.g. as the key file of a test installation.
    bool writePublicKey(const QString &path) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(publicPem()) > 0;
    }

    // Writes `data` to `path` and its signature beside it, as a release lays out its files.
    bool writeSigned(const QString &path, const QByteArray &data) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QFile signature(path + QStringLiteral(".sig"));
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() &&
               signature.open(QIODevice::WriteOnly) && signature.write(sign(data)) == 64;
    }

    // The list a release signs for a data package (scripts/sign-release --package): every file in `folder`
    // but the signatures and checksums beside them, with each file's size and SHA-256, and the package's
    // `version`.
    static QByteArray packageList(const QString &folder, const QString &version)
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = it.next().mid(folder.size() + 1);
            if (!relative.endsWith(QLatin1String(".sig")) && !relative.endsWith(QLatin1String(".sha256")) &&
                relative != DUpdatePaths::packageManifest())
                files << relative;
        }
        files.sort();
        QByteArray list = "tovrel-package 1\nversion " + version.toUtf8() + '\n';
        for (const QString &file : files) {
            QFile content(folder + QLatin1Char('/') + file);
            const QByteArray bytes = content.open(QIODevice::ReadOnly) ? content.readAll() : QByteArray();
            list += "file " + QByteArray::number(bytes.size()) + ' ' +
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + ' ' + file.toUtf8() + '\n';
        }
        return list;
    }

    // Writes that list into the package with its signature beside it, as the program downloads it.
    bool signPackage(const QString &folder, const QString &version) const
    {
        return writeSigned(folder + QLatin1Char('/') + DUpdatePaths::packageManifest(), packageList(folder, version));
    }

private:
    QByteArray pem(bool withPrivate) const
    {
        BIO *bio = BIO_new(BIO_s_mem());
        const int ok = withPrivate ? PEM_write_bio_PrivateKey(bio, m_key, nullptr, nullptr, 0, nullptr, nullptr)
                                   : PEM_write_bio_PUBKEY(bio, m_key);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        const QByteArray text = ok == 1 ? QByteArray(data, static_cast<int>(size)) : QByteArray();
        BIO_free(bio);
        return text;
    }

    EVP_PKEY *m_key = nullptr;
};

} // namespace tovrel::test
