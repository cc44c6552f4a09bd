#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// Checks that a file was signed with the project's release key (Ed25519). The public key ships with the
// program; where it is read from is the user setting "Update/ReleaseKey" (a PEM file), the shipped key
// being the default. Its private half never leaves the release machine (see scripts/sign-release).
//
// A signature is the raw 64-byte Ed25519 signature of the whole file, as `openssl pkeyutl -sign -rawin`
// writes it; the server lays it beside the file as "<file>.sig".
class DSignatureVerifier
{
public:
    static constexpr int signatureSize = 64;

    static QString shippedKeyPath();
    // The key file the setting names, or the shipped one.
    static QString configuredKeyPath();
    // A verifier with the configured key.
    static DSignatureVerifier fromSettings();

    // Reads an Ed25519 public key in PEM form; any other key or an unreadable file leaves it without key,
    // and such a verifier accepts nothing.
    explicit DSignatureVerifier(const QString &publicKeyPath);
    ~DSignatureVerifier();
    DSignatureVerifier(DSignatureVerifier &&other) noexcept;
    DSignatureVerifier &operator=(DSignatureVerifier &&other) noexcept;

    bool hasKey() const;
    bool verify(const QByteArray &data, const QByteArray &signature) const;
    // The file is mapped, not read into memory, so a large package costs no heap.
    bool verifyFile(const QString &path, const QByteArray &signature) const;

private:
    bool verify(const unsigned char *data, std::size_t size, const QByteArray &signature) const;

    struct KeyDeleter
    {
        void operator()(void *key) const;
    };
    std::unique_ptr<void, KeyDeleter> m_key;
};
