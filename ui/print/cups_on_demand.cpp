// The print system's client library, loaded when the first page is sent
// rather than with the program: it brings a score of libraries of its own
// (encryption, Kerberos, service discovery) that a lesson without a print
// would load, link and page in for nothing at every start.
//
// These are the library's functions that the program calls, by their own
// names; each finds the library's function on its first call. Where the
// library cannot be loaded, each answers as the library does when the print
// system cannot be reached, and the error string says why.

#include <cups/cups.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <type_traits>

namespace {

struct Library {
    void* handle = nullptr;
    std::string error;
};

const Library& Cups() {
    static const Library library = [] {
        Library loaded;
        loaded.handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (loaded.handle == nullptr) loaded.error = dlerror();
        return loaded;
    }();
    return library;
}

// Calls the library's function of that name, or answers `missing` without it.
template <auto& Function, class Answer, class... Arguments>
auto Call(const char* name, Answer missing, Arguments... arguments) {
    using Pointer = std::add_pointer_t<std::remove_reference_t<decltype(Function)>>;
    using Result = std::invoke_result_t<Pointer, Arguments...>;
    static const auto real =
        Cups().handle != nullptr ? reinterpret_cast<Pointer>(dlsym(Cups().handle, name)) : nullptr;
    if constexpr (std::is_void_v<Result>) {
        if (real != nullptr) real(arguments...);
    } else {
        return real != nullptr ? real(arguments...) : static_cast<Result>(missing);
    }
}

}  // namespace

extern "C" {

const char* cupsLastErrorString() {
    if (Cups().handle == nullptr) return Cups().error.c_str();
    return Call<cupsLastErrorString>("cupsLastErrorString", "");
}

const char* cupsUser() {
    return Call<cupsUser>("cupsUser", "");
}

ipp_status_t cupsLastError() {
    return Call<cupsLastError>("cupsLastError", IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
}

const char* cupsServer() {
    return Call<cupsServer>("cupsServer", "");
}

http_encryption_t cupsEncryption() {
    return Call<cupsEncryption>("cupsEncryption", HTTP_ENCRYPTION_IF_REQUESTED);
}

int ippPort() {
    return Call<ippPort>("ippPort", 631);
}

const char* cupsGetDefault2(http_t* http) {
    return Call<cupsGetDefault2>("cupsGetDefault2", nullptr, http);
}

http_t* httpConnect2(const char* host, int port, http_addrlist_t* addresses, int family,
                     http_encryption_t encryption, int blocking, int milliseconds, int* cancel) {
    return Call<httpConnect2>("httpConnect2", nullptr, host, port, addresses, family, encryption,
                              blocking, milliseconds, cancel);
}

void httpSetTimeout(http_t* http, double seconds, http_timeout_cb_t callback, void* data) {
    Call<httpSetTimeout>("httpSetTimeout", nullptr, http, seconds, callback, data);
}

void httpClose(http_t* http) {
    Call<httpClose>("httpClose", nullptr, http);
}

pwg_media_t* pwgMediaForPWG(const char* name) {
    return Call<pwgMediaForPWG>("pwgMediaForPWG", nullptr, name);
}

int cupsCreateJob(http_t* http, const char* name, const char* title, int optionCount,
                  cups_option_t* options) {
    return Call<cupsCreateJob>("cupsCreateJob", 0, http, name, title, optionCount, options);
}

http_status_t cupsStartDocument(http_t* http, const char* name, int job, const char* document,
                                const char* format, int last) {
    return Call<cupsStartDocument>("cupsStartDocument", HTTP_STATUS_ERROR, http, name, job,
                                   document, format, last);
}

http_status_t cupsWriteRequestData(http_t* http, const char* buffer, size_t length) {
    return Call<cupsWriteRequestData>("cupsWriteRequestData", HTTP_STATUS_ERROR, http, buffer,
                                      length);
}

ipp_status_t cupsFinishDocument(http_t* http, const char* name) {
    return Call<cupsFinishDocument>("cupsFinishDocument", IPP_STATUS_ERROR_INTERNAL, http, name);
}

ipp_status_t cupsCancelJob2(http_t* http, const char* name, int job, int purge) {
    return Call<cupsCancelJob2>("cupsCancelJob2", IPP_STATUS_ERROR_INTERNAL, http, name, job,
                                purge);
}

ipp_t* cupsDoRequest(http_t* http, ipp_t* request, const char* resource) {
    // The library takes the request and frees it, also when it fails.
    if (Cups().handle == nullptr) return nullptr;
    return Call<cupsDoRequest>("cupsDoRequest", nullptr, http, request, resource);
}

ipp_t* ippNewRequest(ipp_op_t operation) {
    return Call<ippNewRequest>("ippNewRequest", nullptr, operation);
}

void ippDelete(ipp_t* message) {
    Call<ippDelete>("ippDelete", nullptr, message);
}

ipp_attribute_t* ippAddString(ipp_t* message, ipp_tag_t group, ipp_tag_t valueTag, const char* name,
                              const char* language, const char* value) {
    return Call<ippAddString>("ippAddString", nullptr, message, group, valueTag, name, language,
                              value);
}

ipp_attribute_t* ippAddStrings(ipp_t* message, ipp_tag_t group, ipp_tag_t valueTag,
                               const char* name, int count, const char* language,
                               const char* const* values) {
    return Call<ippAddStrings>("ippAddStrings", nullptr, message, group, valueTag, name, count,
                               language, values);
}

ipp_attribute_t* ippFindAttribute(ipp_t* message, const char* name, ipp_tag_t valueTag) {
    return Call<ippFindAttribute>("ippFindAttribute", nullptr, message, name, valueTag);
}

int ippGetCount(ipp_attribute_t* attribute) {
    return Call<ippGetCount>("ippGetCount", 0, attribute);
}

int ippGetInteger(ipp_attribute_t* attribute, int element) {
    return Call<ippGetInteger>("ippGetInteger", 0, attribute, element);
}

const char* ippGetString(ipp_attribute_t* attribute, int element, const char** language) {
    return Call<ippGetString>("ippGetString", nullptr, attribute, element, language);
}

// As the library's own: the resource formatted, then the URI assembled.
http_uri_status_t httpAssembleURIf(http_uri_coding_t coding, char* uri, int length,
                                   const char* scheme, const char* user, const char* host, int port,
                                   const char* resourceFormat, ...) {
    char resource[1024];
    va_list values;
    va_start(values, resourceFormat);
    const int written = std::vsnprintf(resource, sizeof resource, resourceFormat, values);
    va_end(values);
    if (written < 0 || static_cast<std::size_t>(written) >= sizeof resource) {
        if (uri != nullptr && length > 0) *uri = '\0';
        return HTTP_URI_STATUS_OVERFLOW;
    }
    return Call<httpAssembleURI>("httpAssembleURI", HTTP_URI_STATUS_BAD_ARGUMENTS, coding, uri,
                                 length, scheme, user, host, port,
                                 static_cast<const char*>(resource));
}

}  // extern "C"
