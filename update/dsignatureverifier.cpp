/*
 * Checks Ed25519 signatures over a block of memory or a whole file against one public key. The key
 * is read once, in the constructor; if the crypto library, the file or the key type does not fit,
 * the verifier holds no key and every verification fails. Both public forms end in the private
 * verify(), which does the actual check, and a false result does not tell a bad signature from a
 * file or library error.
 */
#include "update/dsignatureverifier.h"

#include "app/ddatafileopen.h"
#include "update/cryptolibrary.h"

#include <QDebug>
#include <QFile>

namespace {

// A PEM public key is a few hundred bytes; anything much larger is not one.
constexpr qint64 kLargestKeyFile = 16 * 1024;

EVP_PKEY *readEd25519Key(const QString &path)
{
    const CryptoLibrary &crypto = CryptoLibrary::instance();
    QFile file(path);
    // isLoaded() comes first because the calls below go through the library's entries.
    if (!crypto.isLoaded() || !file.open(QIODevice::ReadOnly) || file.size() > kLargestKeyFile)
        return nullptr;
    const QByteArray pem = file.read(kLargestKeyFile);
    // A memory BIO reads straight from the buffer it is given, so pem must stay alive and
    // unchanged until the BIO is freed.
    BIO *bio = crypto.bioNewMemBuf(pem.constData(), pem.size());
    if (!bio)
        return nullptr;
    EVP_PKEY *key = crypto.readPublicKey(bio, nullptr, nullptr, nullptr);
    crypto.bioFree(bio);
    // A PEM file can just as well hold another kind of key, such as RSA; that one parses without
    // error and has to be freed and refused here.
    if (key && crypto.keyType(key) != EVP_PKEY_ED25519) {
        crypto.keyFree(key);
        key = nullptr;
    }
    return key;
}

// Set by tests before any verifier is made.
QString &testKeyPath()
{
    static QString path;
    return path;
}

} // namespace

void DSignatureVerifier::KeyDeleter::operator()(void *key) const
{
    // A key exists only when the library was loaded.
    CryptoLibrary::instance().keyFree(static_cast<EVP_PKEY *>(key));
}

QString DSignatureVerifier::shippedKeyPath()
{
    return QStringLiteral(":/images/keys/tovrel-release-ed25519.pem");
}

void DSignatureVerifier::setReleaseKeyForTests(const QString &publicKeyPath)
{
    // Affects only verifiers made by releaseVerifier() afterwards; those already made keep the key
    // they read.
    testKeyPath() = publicKeyPath;
}

DSignatureVerifier DSignatureVerifier::releaseVerifier()
{
    return DSignatureVerifier(testKeyPath().isEmpty() ? shippedKeyPath() : testKeyPath());
}

DSignatureVerifier::DSignatureVerifier(const QString &publicKeyPath)
    : m_key(readEd25519Key(publicKeyPath))
{
    if (!m_key)
        qWarning() << "No Ed25519 release key could be read from" << publicKeyPath
                   << "- no update can be verified";
}

DSignatureVerifier::~DSignatureVerifier() = default;
DSignatureVerifier::DSignatureVerifier(DSignatureVerifier &&other) noexcept = default;
DSignatureVerifier &DSignatureVerifier::operator=(DSignatureVerifier &&other) noexcept = default;

bool DSignatureVerifier::hasKey() const
{
    return m_key != nullptr;
}

bool DSignatureVerifier::verify(const QByteArray &data, const QByteArray &signature) const
{
    return verify(reinterpret_cast<const unsigned char *>(data.constData()), static_cast<std::size_t>(data.size()),
                  signature);
}

bool DSignatureVerifier::verifyFile(const QString &path, const QByteArray &signature) const
{
    QFile file;
    if (!DDataFileOpen::forReading(file, path))
        return false;
    // An empty file cannot be mapped, so it is verified as an empty message, which can carry a
    // valid signature too.
    if (file.size() == 0)
        return verify(QByteArray(), signature);
    // Mapping presents the whole file as one block without first copying it into a buffer. The
    // pointer is valid only until unmap(), so the check has to finish before that.
    uchar *mapped = file.map(0, file.size());
    if (!mapped)
        return false;
    const bool good = verify(mapped, static_cast<std::size_t>(file.size()), signature);
    file.unmap(mapped);
    return good;
}

bool DSignatureVerifier::verify(const unsigned char *data, std::size_t size, const QByteArray &signature) const
{
    // A missing key or a signature of the wrong length is turned down before the library is
    // called.
    if (!m_key || signature.size() != signatureSize)
        return false;
    const CryptoLibrary &crypto = CryptoLibrary::instance();
    // Each call has its own context, freed below whatever the result. Both steps are compared with
    // 1 because OpenSSL may report an error as a negative number, which would count as true in a
    // plain test.
    EVP_MD_CTX *context = crypto.contextNew();
    if (!context)
        return false;
    // Ed25519 signs the message itself (no separate digest), so the whole file is given at once.
    const bool good =
        crypto.verifyInit(context, nullptr, nullptr, nullptr, static_cast<EVP_PKEY *>(m_key.get())) == 1 &&
        crypto.verify(context, reinterpret_cast<const unsigned char *>(signature.constData()),
                      static_cast<std::size_t>(signature.size()), data, size) == 1;
    crypto.contextFree(context);
    return good;
}
