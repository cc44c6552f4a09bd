#pragma once

#include <curl/curl.h>

// libcurl's easy interface, loaded when the first update client needs it rather than with the program:
// libcurl and what it pulls in (TLS, Kerberos, LDAP, SSH and more) made a good share of every start, and
// most sessions never reach the update server. When the library cannot be loaded, the set-up and the
// handle fail and the error text says why; the other entries are only reached through a handle.
class CurlLibrary
{
public:
    // Loaded on the first call, once for the process.
    static const CurlLibrary &instance();

    bool isLoaded() const { return m_loaded; }

    CURLcode (*globalInit)(long flags);
    CURL *(*easyInit)();
    CURLcode (*easySetopt)(CURL *handle, CURLoption option, ...);
    CURLcode (*easyPerform)(CURL *handle);
    CURLcode (*easyGetinfo)(CURL *handle, CURLINFO info, ...);
    void (*easyCleanup)(CURL *handle);
    const char *(*easyStrerror)(CURLcode code);

private:
    CurlLibrary();
    bool resolve(void *library);

    bool m_loaded = false;
};
