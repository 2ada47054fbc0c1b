// HTTP GET without threads of ours: transfers move when the frame loop polls.
// Certificates are checked, and a redirect never leads to a file, from HTTPS to plain HTTP, or back to
// an address of its own chain.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Types.h"
#include "Engine/Services/Files.h"

namespace quintrel {

struct HttpOptions {
    /// For the whole transfer, in real time; 0 waits for ever.
    float TimeoutSeconds = 0;
    std::size_t MaxBodySize = Files::kLargestFile;
    /// Whether the address may be a `file:` one.
    bool AllowFile = false;
};

/// How a transfer ended. A caller that tries again can tell a server that answered wrongly, which it
/// should ask less and less often, from a network that let no answer through.
enum class HttpEnd {
    Pending,
    Success,
    /// No server spoke: the name did not resolve, the connection was refused or timed out, it broke
    /// before anything came, or the answer ended short or stopped coming. Judged by what the transfer
    /// received, whichever of a name's addresses served it.
    NoAnswer,
    /// What a server sent and the game refused: a status of error, a certificate, a handshake or a
    /// protocol that fails, bytes that are no HTTP, a broken chunk, or redirects that go round in a
    /// loop, go on too long or lead where no request may go. A line that is reset once the answer has
    /// begun counts here too, since that cannot be told from bytes that were refused.
    ErrorAnswer,
    /// A status of 404 or 410, or a `file:` address with no file there.
    NotFound,
    /// More body than the request allows.
    TooLarge,
};

/// One transfer. Dropping it cancels the transfer.
class HttpRequest {
public:
    ~HttpRequest();

    bool IsDone() const { return mEnd != HttpEnd::Pending; }
    /// Done, with neither a network error nor an HTTP one.
    bool Succeeded() const { return mEnd == HttpEnd::Success; }
    HttpEnd End() const { return mEnd; }
    /// Why it failed; empty otherwise.
    const std::string& Error() const { return mError; }
    /// 0 until the transfer is done, when no server answered, and for a file.
    int StatusCode() const { return mStatusCode; }
    /// From 0 to 1; it stays 0 until the end when the server does not tell the length.
    float Progress() const;
    /// Empty after a failure.
    const Bytes& Body() const { return mBody; }

private:
    friend class Http;
    struct Transfer;

    explicit HttpRequest(const HttpOptions& options);
    static std::size_t Receive(const char* data, std::size_t, std::size_t size, void* self);
    void Finish(int code);

    HttpOptions mOptions;
    std::unique_ptr<Transfer> mTransfer;
    Bytes mBody;
    std::string mError;
    int mStatusCode = 0;
    HttpEnd mEnd = HttpEnd::Pending;
};

class Http {
public:
    Http();
    ~Http();

    /// The request is never done before the next poll. It may outlive this object.
    [[nodiscard]] std::unique_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options = {});
    void Poll();
    /// Whether any transfer is under way.
    bool IsBusy() const;

    /// Trusts the authorities of a PEM file besides those of the system.
    void SetExtraCaFile(std::filesystem::path file) { mExtraCaFile = std::move(file); }

    /// The `file:` address of a path, with whatever needs it escaped.
    static std::string FileUrl(const std::filesystem::path& path);
    /// A path as part of an address: slashes stay, and nothing else keeps a meaning of its own.
    static std::string EscapePath(std::string_view path);
    /// Whether the address is HTTPS, or plain HTTP to this machine. No other is ever sent a request.
    static bool IsSecure(const std::string& url);

private:
    friend class HttpRequest;
    struct Session;

    /// Made by the first request: most runs of the game start without one.
    std::shared_ptr<Session> mSession;
    std::filesystem::path mExtraCaFile;
};

}  // namespace quintrel
