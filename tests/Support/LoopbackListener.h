// A socket bound on the loopback at a port of the system's choosing, for a test's server. On IPv6 it is
// bound on [::1] alone, and the same port of 127.0.0.1 is held bound without listening, so that it
// refuses: `localhost`, which is tried at 127.0.0.1 first, reaches the server only after a refused
// connect, as on a machine whose server listens on IPv6 alone.
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace quintrel {

class LoopbackListener {
public:
    enum class Family { Ipv4, Ipv6BehindARefusal };

    explicit LoopbackListener(Family family = Family::Ipv4) : mFamily(family) {
        // Whatever the environment says of proxies, the loopback is reached directly.
        setenv("no_proxy", "127.0.0.1,localhost,::1", 1);
        if (mFamily == Family::Ipv4) {
            mSocket = BindIpv4(0);
            if (mSocket < 0) std::abort();
            return;
        }
        // The port that [::1] was given may be taken on 127.0.0.1; another is tried then.
        for (int attempt = 0; attempt < kAttempts && mRefuser < 0; ++attempt) {
            Close();
            mSocket = BindIpv6();
            if (mSocket >= 0) mRefuser = BindIpv4(Port());
        }
        if (mRefuser < 0) Close();
    }
    ~LoopbackListener() {
        Close();
        if (mRefuser >= 0) close(mRefuser);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    /// False when the machine has no IPv6 loopback.
    bool IsBound() const { return mSocket >= 0; }
    /// Non-blocking, and not yet listening: until `Listen`, connections to it are refused.
    int Socket() const { return mSocket; }
    void Listen() const { listen(mSocket, SOMAXCONN); }

    int Port() const {
        sockaddr_in6 address{};
        socklen_t size = sizeof address;
        getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size);
        // The port lies at the same place in both families' addresses.
        return ntohs(address.sin6_port);
    }
    /// The name and port by which a client reaches it.
    std::string Authority() const {
        return fmt::format("{}:{}", mFamily == Family::Ipv4 ? "127.0.0.1" : "localhost", Port());
    }

private:
    static constexpr int kAttempts = 20;

    static int BindIpv4(int port) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
        close(socket);
        return -1;
    }

    static int BindIpv6() {
        const int socket = ::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int only = 1;
        setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
        sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
        if (socket >= 0 && bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            return socket;
        if (socket >= 0) close(socket);
        return -1;
    }

    void Close() {
        if (mSocket >= 0) close(mSocket);
        mSocket = -1;
    }

    Family mFamily;
    int mSocket = -1;
    /// On IPv6, the same port of 127.0.0.1, bound and never listening.
    int mRefuser = -1;
};

}  // namespace quintrel
