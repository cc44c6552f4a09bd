#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>

// The few entries of libcrypto that check a release signature, loaded when the first signature is read
// rather than with the program: the library is large (twenty thousand relocations, a good share of the
// page faults of a start) and most sessions never verify a download. When it cannot be loaded,
// isLoaded() is false and no entry may be called; a verifier then has no key and says so.
class CryptoLibrary
{
public:
    // Loaded on the first call, once for the process.
    static const CryptoLibrary &instance();

    bool isLoaded() const { return m_loaded; }

    decltype(&::BIO_new_mem_buf) bioNewMemBuf = nullptr;
    decltype(&::BIO_free) bioFree = nullptr;
    decltype(&::PEM_read_bio_PUBKEY) readPublicKey = nullptr;
    decltype(&::EVP_PKEY_get_id) keyType = nullptr;
    decltype(&::EVP_PKEY_free) keyFree = nullptr;
    decltype(&::EVP_MD_CTX_new) contextNew = nullptr;
    decltype(&::EVP_MD_CTX_free) contextFree = nullptr;
    decltype(&::EVP_DigestVerifyInit) verifyInit = nullptr;
    decltype(&::EVP_DigestVerify) verify = nullptr;

private:
    CryptoLibrary();
    bool resolve(void *library);

    bool m_loaded = false;
};
