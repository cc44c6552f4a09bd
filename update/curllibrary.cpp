/*
 * Binds libcurl's easy interface at run time, so callers reach it through function pointers filled
 * by dlsym. The constructor first points set-up, handle creation and error text at local
 * fallbacks, then resolve() replaces them with the library's entries. If the library or one entry
 * cannot be found, the fallbacks are in force and a caller gets a failed set-up, a null handle and
 * a readable reason.
 */
#include "update/curllibrary.h"

#include <QDebug>

#include <dlfcn.h>

namespace {
CURLcode failedInit(long)
{
    return CURLE_FAILED_INIT;
}

CURL *noHandle()
{
    return nullptr;
}

const char *notLoadedText(CURLcode)
{
    return "libcurl could not be loaded";
}

template <typename Function>
bool take(void *library, const char *name, Function *entry)
{
    void *symbol = dlsym(library, name);
    // A symbol that is not found leaves *entry as it was, so a fallback set earlier survives.
    if (symbol)
        *entry = reinterpret_cast<Function>(symbol);
    return symbol != nullptr;
}
} // namespace

const CurlLibrary &CurlLibrary::instance()
{
    static const CurlLibrary library;
    return library;
}

CurlLibrary::CurlLibrary()
    : globalInit(&failedInit)
    , easyInit(&noHandle)
    , easySetopt(nullptr)
    , easyPerform(nullptr)
    , easyGetinfo(nullptr)
    , easyCleanup(nullptr)
    , easyStrerror(&notLoadedText)
{
    // Never closed: handles and libcurl's global state live as long as the process.
    void *library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        qWarning() << "libcurl could not be loaded:" << dlerror();
        return;
    }
    m_loaded = resolve(library);
    if (!m_loaded) {
        qWarning() << "libcurl lacks an entry of its easy interface";
        // resolve() stops at the first missing entry, so these pointers may already lead into the
        // library; putting them back keeps callers from getting a handle with an incomplete table.
        globalInit = &failedInit;
        easyInit = &noHandle;
        easyStrerror = &notLoadedText;
    }
}

bool CurlLibrary::resolve(void *library)
{
    return take(library, "curl_global_init", &globalInit) && take(library, "curl_easy_init", &easyInit) &&
           take(library, "curl_easy_setopt", &easySetopt) && take(library, "curl_easy_perform", &easyPerform) &&
           take(library, "curl_easy_getinfo", &easyGetinfo) && take(library, "curl_easy_cleanup", &easyCleanup) &&
           take(library, "curl_easy_strerror", &easyStrerror);
}
