/*
 * Opens libcrypto at run time and fills a table of function pointers from it. The first call of
 * instance() builds the single object, whose constructor opens the library and has resolve() look
 * up the entries by name; it counts as loaded only if all of them are found.
 */
#include "update/cryptolibrary.h"

#include <QDebug>

#include <dlfcn.h>

namespace {
// The name must match the function type of entry, because the cast checks nothing.
template <typename Function>
bool take(void *library, const char *name, Function *entry)
{
    *entry = reinterpret_cast<Function>(dlsym(library, name));
    return *entry != nullptr;
}
} // namespace

const CryptoLibrary &CryptoLibrary::instance()
{
    static const CryptoLibrary library;
    return library;
}

CryptoLibrary::CryptoLibrary()
{
    // Never closed: keys read through it live as long as their verifiers.
    void *library = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        qWarning() << "libcrypto could not be loaded:" << dlerror();
        return;
    }
    m_loaded = resolve(library);
    if (!m_loaded)
        qWarning() << "libcrypto lacks an entry the signature check needs";
}

bool CryptoLibrary::resolve(void *library)
{
    // Stops at the first missing name and leaves the earlier pointers set, so isLoaded() is the
    // test to use, not a single pointer.
    return take(library, "BIO_new_mem_buf", &bioNewMemBuf) && take(library, "BIO_free", &bioFree) &&
           take(library, "PEM_read_bio_PUBKEY", &readPublicKey) && take(library, "EVP_PKEY_get_id", &keyType) &&
           take(library, "EVP_PKEY_free", &keyFree) && take(library, "EVP_MD_CTX_new", &contextNew) &&
           take(library, "EVP_MD_CTX_free", &contextFree) && take(library, "EVP_DigestVerifyInit", &verifyInit) &&
           take(library, "EVP_DigestVerify", &verify);
}
