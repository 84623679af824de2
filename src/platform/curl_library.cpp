// libcurl, loaded when the first transfer starts rather than when the
// program starts: the library and the two dozen it needs (TLS, Kerberos,
// LDAP, SSH...) are not mapped at all in a run that transfers nothing, which
// keeps the launcher's start short. The few libcurl routines the program
// calls are defined here and go to the library's own; when the library cannot
// be loaded, every transfer fails with CURLE_FAILED_INIT (and a session
// cannot be made), as libcurl itself answers when it cannot start.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <dlfcn.h>

#include <cstdarg>

namespace {

struct CurlLibrary {
    void* handle = nullptr;
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    void (*easyReset)(CURL*) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    char* (*easyEscape)(CURL*, const char*, int) = nullptr;
    void (*free)(void*) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;

    template <typename F> bool bind(F& f, const char* name)
    {
        f = reinterpret_cast<F>(::dlsym(handle, name));
        return f != nullptr;
    }

    CurlLibrary()
    {
        handle = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        const bool all = bind(globalInit, "curl_global_init") && bind(easyInit, "curl_easy_init") &&
                         bind(easyCleanup, "curl_easy_cleanup") && bind(easyReset, "curl_easy_reset") &&
                         bind(easyPerform, "curl_easy_perform") && bind(easySetopt, "curl_easy_setopt") &&
                         bind(easyGetinfo, "curl_easy_getinfo") && bind(easyStrerror, "curl_easy_strerror") &&
                         bind(easyEscape, "curl_easy_escape") && bind(free, "curl_free") &&
                         bind(slistAppend, "curl_slist_append") && bind(slistFreeAll, "curl_slist_free_all");
        if (!all) {
            ::dlclose(handle);
            *this = CurlLibrary{nullptr};
        }
    }
    explicit CurlLibrary(std::nullptr_t) {}
    bool loaded() const { return handle != nullptr; }
};

const CurlLibrary& curl()
{
    static const CurlLibrary library; // loaded once, by the first caller
    return library;
}

} // namespace

extern "C" {

CURLcode curl_global_init(long flags)
{
    return curl().loaded() ? curl().globalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void) { return curl().loaded() ? curl().easyInit() : nullptr; }

void curl_easy_cleanup(CURL* handle)
{
    if (handle && curl().loaded())
        curl().easyCleanup(handle);
}

void curl_easy_reset(CURL* handle)
{
    if (handle && curl().loaded())
        curl().easyReset(handle);
}

CURLcode curl_easy_perform(CURL* handle) { return curl().loaded() ? curl().easyPerform(handle) : CURLE_FAILED_INIT; }

// libcurl's own declarations fix the last named parameter of the two
// routines with a variable argument list below as an enumeration, which a
// call promotes to int: the same size and passing as the enumeration itself
// (asserted here), so the list starts where va_start looks for it.
static_assert(sizeof(CURLoption) == sizeof(int) && sizeof(CURLINFO) == sizeof(int),
              "libcurl's option and information numbers are passed as int");
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// The option's one argument is passed on as the type its number says it has,
// as libcurl itself reads it.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    if (!curl().loaded())
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode code;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = curl().easySetopt(handle, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        code = curl().easySetopt(handle, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        code = curl().easySetopt(handle, option, va_arg(args, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        code = curl().easySetopt(handle, option, va_arg(args, curl_off_t));
    else
        code = curl().easySetopt(handle, option, va_arg(args, void*));
    va_end(args);
    return code;
}

// Every kind of information is answered into the place the one argument points to.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...)
{
    if (!curl().loaded())
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, info);
    void* place = va_arg(args, void*);
    va_end(args);
    return curl().easyGetinfo(handle, info, place);
}

#if defined(__clang__)
#pragma clang diagnostic pop
#endif

const char* curl_easy_strerror(CURLcode code)
{
    return curl().loaded() ? curl().easyStrerror(code) : "libcurl could not be loaded";
}

char* curl_easy_escape(CURL* handle, const char* text, int length)
{
    return curl().loaded() ? curl().easyEscape(handle, text, length) : nullptr;
}

void curl_free(void* p)
{
    if (p && curl().loaded())
        curl().free(p);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text)
{
    return curl().loaded() ? curl().slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list)
{
    if (list && curl().loaded())
        curl().slistFreeAll(list);
}

} // extern "C"
