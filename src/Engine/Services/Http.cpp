#include "Engine/Services/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace quintrel {
namespace {

constexpr long kMaxRedirects = 8;
constexpr long kFirstErrorStatus = 400;
constexpr long kFirstRedirectStatus = 300;
constexpr std::array kNotFoundStatuses{404L, 410L};

/// Empty when the address cannot be read.
std::string UrlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parsed.get(), part, &text, 0);
    }
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

/// Whether the failure is the network's: no server spoke, or the line broke before the answer or
/// its body had come whole. Whatever else ends a transfer (a certificate, a protocol, a redirect's
/// target, bytes that are no HTTP, a broken chunk) is what a server sent and the game refused.
/// `heard` tells whether anything came from the server of the last request: its status line, headers,
/// body bytes or handshake.
bool IsSilence(CURLcode code, bool heard) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE: return true;
        // These stand both for a socket that failed and for bytes that were read and refused, such as a
        // chunk that is no chunk or a handshake that the server got wrong. The system's error number
        // cannot tell them apart: it is kept from the last failed connect, which may have been to
        // another address of the name.
        case CURLE_RECV_ERROR:
        case CURLE_SSL_CONNECT_ERROR: return !heard;
        default: return false;
    }
}

/// A status of error tells more than how the transfer broke off; a redirect that was not followed is
/// an answer too.
HttpEnd EndOf(CURLcode code, long status, bool heard) {
    if (status >= kFirstErrorStatus) {
        const bool isMissing = std::ranges::find(kNotFoundStatuses, status) != kNotFoundStatuses.end();
        return isMissing ? HttpEnd::NotFound : HttpEnd::ErrorAnswer;
    }
    switch (code) {
        case CURLE_OK: return status >= kFirstRedirectStatus ? HttpEnd::ErrorAnswer : HttpEnd::Success;
        case CURLE_WRITE_ERROR: return HttpEnd::TooLarge;
        case CURLE_FILE_COULDNT_READ_FILE:
        case CURLE_REMOTE_FILE_NOT_FOUND: return HttpEnd::NotFound;
        default: return IsSilence(code, heard) ? HttpEnd::NoAnswer : HttpEnd::ErrorAnswer;
    }
}

void ApplyOptions(CURL* handle, const HttpOptions& options) {
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, options.AllowFile ? "http,https,file" : "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(options.TimeoutSeconds * 1000)));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Giving up on a transfer must not hold the frame until a slow name lookup has ended.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
}

}  // namespace

struct Http::Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Multi = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(Multi);
        curl_global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CURLM* Multi = nullptr;
    int Transfers = 0;
};

struct HttpRequest::Transfer {
    explicit Transfer(std::shared_ptr<Http::Session> session) : Session(std::move(session)) {
        ++Session->Transfers;
        curl_easy_setopt(Handle, CURLOPT_PREREQFUNCTION, BeforeEachRequest);
        curl_easy_setopt(Handle, CURLOPT_PREREQDATA, this);
        // What comes in is reported only to a transfer that tells all; nothing of it is written out.
        curl_easy_setopt(Handle, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(Handle, CURLOPT_DEBUGFUNCTION, Observe);
        curl_easy_setopt(Handle, CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(Handle, CURLOPT_SOCKOPTFUNCTION, OnNewSocket);
        curl_easy_setopt(Handle, CURLOPT_SOCKOPTDATA, this);
    }
    ~Transfer() {
        curl_multi_remove_handle(Session->Multi, Handle);
        curl_easy_cleanup(Handle);
        --Session->Transfers;
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Runs before each request of a chain of redirects: once the chain is on HTTPS it stays there, and
    /// an address that it has been to already is not asked again, since the same answer would follow.
    static int BeforeEachRequest(void* self, char*, char*, int, int) {
        auto& transfer = *static_cast<Transfer*>(self);
        const char* url = "";
        curl_easy_getinfo(transfer.Handle, CURLINFO_EFFECTIVE_URL, &url);
        const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
        if (scheme == "https") curl_easy_setopt(transfer.Handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        if (std::ranges::find(transfer.Chain, url) != transfer.Chain.end()) {
            transfer.Refusal = "The server redirects in a loop";
        } else if (scheme != "file" && !Http::IsSecure(url)) {
            transfer.Refusal = "A redirect leads where no request may go";
        }
        transfer.Chain.emplace_back(url);
        return transfer.Refusal.empty() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    /// Notes whether the server of the request under way has sent anything. A request sent, or a new
    /// connection for the next one of a chain, begins the count again.
    static int Observe(CURL*, curl_infotype type, char*, std::size_t, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (type == CURLINFO_HEADER_OUT) transfer.Heard = false;
        const bool arrived =
            type == CURLINFO_HEADER_IN || type == CURLINFO_DATA_IN || type == CURLINFO_SSL_DATA_IN;
        if (arrived) transfer.Heard = true;
        return 0;
    }
    static int OnNewSocket(void* self, curl_socket_t, curlsocktype) {
        static_cast<Transfer*>(self)->Heard = false;
        return CURL_SOCKOPT_OK;
    }

    std::shared_ptr<Http::Session> Session;
    CURL* Handle = curl_easy_init();
    /// The addresses asked so far, the first one first.
    std::vector<std::string> Chain;
    /// Why the last of them was not asked; empty while all were.
    std::string Refusal;
    /// Whether anything came from the server of the last request.
    bool Heard = false;
};

HttpRequest::HttpRequest(const HttpOptions& options) : mOptions(options) {}

HttpRequest::~HttpRequest() = default;

float HttpRequest::Progress() const {
    if (IsDone()) return 1;
    curl_off_t length = 0;
    curl_easy_getinfo(mTransfer->Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? Clamp01(static_cast<float>(mBody.size()) / static_cast<float>(length)) : 0;
}

std::size_t HttpRequest::Receive(const char* data, std::size_t, std::size_t size, void* self) {
    auto& request = *static_cast<HttpRequest*>(self);
    if (request.mBody.size() + size > request.mOptions.MaxBodySize) return CURL_WRITEFUNC_ERROR;
    request.mBody.insert(request.mBody.end(), data, data + size);
    return size;
}

void HttpRequest::Finish(int code) {
    long status = 0;
    curl_easy_getinfo(mTransfer->Handle, CURLINFO_RESPONSE_CODE, &status);
    mStatusCode = static_cast<int>(status);
    mEnd = EndOf(static_cast<CURLcode>(code), mStatusCode, mTransfer->Heard);
    if (mEnd == HttpEnd::Success) {
        mError.clear();
    } else if (!mTransfer->Refusal.empty()) {
        mError = mTransfer->Refusal;
    } else if (mEnd == HttpEnd::TooLarge) {
        mError = "The body is too large";
    } else if (code != CURLE_OK) {
        mError = curl_easy_strerror(static_cast<CURLcode>(code));
    } else {
        mError = fmt::format("HTTP status {}", status);
    }
    if (mEnd != HttpEnd::Success) mBody = Bytes();
    mTransfer.reset();
}

Http::Http() = default;

Http::~Http() = default;

std::unique_ptr<HttpRequest> Http::Get(const std::string& url, const HttpOptions& options) {
    if (!mSession) mSession = std::make_shared<Session>();
    std::unique_ptr<HttpRequest> request(new HttpRequest(options));
    request->mTransfer = std::make_unique<HttpRequest::Transfer>(mSession);

    CURL* handle = request->mTransfer->Handle;
    ApplyOptions(handle, options);
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, HttpRequest::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, request.get());
    // The system's folder of authorities stays in force beside this file.
    if (!mExtraCaFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, mExtraCaFile.c_str());
    curl_multi_add_handle(mSession->Multi, handle);
    return request;
}

void Http::Poll() {
    if (!IsBusy()) return;
    int remaining = 0;
    curl_multi_perform(mSession->Multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(mSession->Multi, &remaining)) {
        void* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        static_cast<HttpRequest*>(request)->Finish(message->data.result);
    }
}

bool Http::IsBusy() const {
    return mSession && mSession->Transfers > 0;
}

std::string Http::FileUrl(const std::filesystem::path& path) {
    std::error_code error;
    return "file://" + EscapePath(std::filesystem::absolute(path, error).string());
}

bool Http::IsSecure(const std::string& url) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(UrlPart(url, CURLUPART_HOST)));
}

std::string Http::EscapePath(std::string_view path) {
    std::string url;
    for (const unsigned char c : path) {
        const bool plain = (c < 0x80 && std::isalnum(c)) || c == '/' || c == '.' || c == '-' || c == '_';
        url += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace quintrel
