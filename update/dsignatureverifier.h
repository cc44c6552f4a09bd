#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// Checks that a file was signed with the project's release key (Ed25519). The program trusts only the key
// built into it; the updater the key its installation ships (DUpdatePaths::releaseKeyFile). Nothing the
// user's settings say changes either: whatever may write them could otherwise have its own installer,
// package or firmware accepted. The private half never leaves the release machine (see
// scripts/sign-release).
//
// A signature is the raw 64-byte Ed25519 signature of the whole file, as `openssl pkeyutl -sign -rawin`
// writes it; the server lays it beside the file as "<file>.sig".
class DSignatureVerifier
{
public:
    static constexpr int signatureSize = 64;

    static QString shippedKeyPath();
    // A verifier with the key the program trusts: the shipped one.
    static DSignatureVerifier releaseVerifier();
    // Tests sign their own releases: the program then trusts this key file instead of the shipped key
    // (an empty path returns to the shipped key). Only code inside the process can call it.
    static void setReleaseKeyForTests(const QString &publicKeyPath);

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
