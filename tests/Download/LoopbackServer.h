// A static file server on the loopback that can be told to misbehave. It has no thread: it works
// between the frames of a test, so a game that waited for it would hang.
#pragma once

#include <arpa/inet.h>
#include <unistd.h>

#include <list>

#include "Engine/Services/Files.h"
#include "Support/LoopbackListener.h"
#include "Tools/Parse.h"

namespace quintrel {

enum class Fault {
    None,
    Hangup,
    Stall,
    NotFound,
    ServerError,
    RedirectLoop,
    /// To the same path below the address given to `RedirectTo`.
    Redirect,
    NotHttp,
    /// Speaks first on every connection, with bytes that are no HTTP: to a TLS client, no handshake.
    Greeting,
    BrokenChunk,
    Cut,
    CutUnannounced,
    Altered,
    Endless
};

class LoopbackServer {
public:
    explicit LoopbackServer(std::filesystem::path root,
                            LoopbackListener::Family family = LoopbackListener::Family::Ipv4)
        : mRoot(std::move(root)), mListener(family) {}

    /// False when the machine has no IPv6 loopback.
    bool IsBound() const { return mListener.IsBound(); }
    /// Until then the port is taken, and refuses connections.
    void Start() const { mListener.Listen(); }
    int Port() const { return mListener.Port(); }
    std::string Url(std::string_view scheme = "http") const {
        return fmt::format("{}://{}", scheme, mListener.Authority());
    }
    /// How many connections it has taken.
    int Connections() const { return mConnections; }

    /// For the files whose path holds `part`.
    void Misbehave(Fault fault, std::string part = {}) {
        mFault = fault;
        mFaultyPart = std::move(part);
    }
    void RedirectTo(std::string base) { mRedirectBase = std::move(base); }
    /// At most that many bytes to each client at a Serve, as over a slow line.
    void Throttle(std::size_t bytesPerServe) { mMostBytes = bytesPerServe; }
    /// Drops the connections that were left hanging.
    void Recover() {
        mFault = Fault::None;
        mClients.clear();
    }

    void Serve() {
        for (int socket; (socket = accept4(mListener.Socket(), nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
            mClients.emplace_back(socket);
            ++mConnections;
        }
        mClients.remove_if([this](Client& client) { return !Serve(client); });
    }

    /// Some file is on its way to a client.
    bool IsServing() const { return !mClients.empty(); }

    /// The names of the files asked for.
    std::vector<std::string> Requests;

private:
    struct Client {
        explicit Client(int socket) : Socket(socket) {}
        ~Client() { close(Socket); }

        int Socket;
        std::string Request;
        std::optional<std::string> Answer;
        Fault Behaviour = Fault::None;
    };

    /// Answers whether the connection stays open.
    bool Serve(Client& client) {
        std::array<char, 4096> buffer{};
        const ssize_t received = recv(client.Socket, buffer.data(), buffer.size(), 0);
        if (received > 0) client.Request.append(buffer.data(), received);
        if (!client.Answer && mFault == Fault::Greeting && !client.Request.empty()) {
            client.Behaviour = mFault;
            client.Answer = std::string(kNotHttp);
        }
        if (!client.Answer && !client.Request.ends_with("\r\n\r\n")) return true;
        if (!client.Answer) {
            const std::string path(Split(client.Request, ' ').at(1));
            Requests.emplace_back(Split(path, '/').back());
            if (path.find(mFaultyPart) != std::string::npos) client.Behaviour = mFault;
            client.Answer = AnswerTo(path, client.Behaviour);
        }
        if (client.Behaviour == Fault::Stall) return true;
        if (client.Behaviour == Fault::Endless && client.Answer->empty()) client.Answer->assign(1 << 20, 'x');
        const std::size_t chunk = std::min(client.Answer->size(), mMostBytes);
        const ssize_t sent = send(client.Socket, client.Answer->data(), chunk, MSG_NOSIGNAL);
        if (sent < 0) return errno == EAGAIN;
        return !client.Answer->erase(0, sent).empty() || client.Behaviour == Fault::Endless;
    }

    std::string AnswerTo(const std::string& path, Fault fault) const {
        const Result<Bytes> file = Files::ReadBytes(mRoot / path.substr(1));
        if (fault == Fault::Hangup) return {};
        if (fault == Fault::ServerError) return "HTTP/1.0 500 Sorry\r\n\r\nSorry";
        if (fault == Fault::RedirectLoop)
            return fmt::format("HTTP/1.0 302 Found\r\nLocation: {}\r\n\r\n", path);
        if (fault == Fault::Redirect)
            return fmt::format("HTTP/1.0 302 Found\r\nLocation: {}{}\r\n\r\n", mRedirectBase, path);
        if (fault == Fault::NotHttp) return std::string(kNotHttp);
        if (fault == Fault::BrokenChunk)
            return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\nzz\r\n";
        if (fault == Fault::NotFound || !file) return "HTTP/1.0 404 Not Found\r\n\r\nNot found";
        std::string body(AsText(*file));
        const bool announces = fault != Fault::CutUnannounced && fault != Fault::Endless;
        const std::string length = announces ? fmt::format("Content-Length: {}\r\n", body.size()) : "";
        if (fault == Fault::Cut || fault == Fault::CutUnannounced) body.resize(body.size() / 2);
        if (fault == Fault::Altered) std::ranges::fill_n(body.begin() + std::ssize(body) / 3, 8, '"');
        return fmt::format("HTTP/1.0 200 OK\r\n{}\r\n{}", length, body);
    }

    static constexpr std::string_view kNotHttp = "SSH-2.0-OpenSSH\r\n\r\n";

    std::filesystem::path mRoot;
    LoopbackListener mListener;
    int mConnections = 0;
    std::list<Client> mClients;
    Fault mFault = Fault::None;
    std::string mFaultyPart;
    std::string mRedirectBase;
    std::size_t mMostBytes = SIZE_MAX;
};

}  // namespace quintrel
