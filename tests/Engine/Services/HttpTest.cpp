#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "Engine/Services/Http.h"
#include "Support/LoopbackListener.h"
#include "Support/ScratchFolder.h"

namespace quintrel {
namespace {

std::string Redirect(std::string_view url) {
    return fmt::format("HTTP/1.0 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", url);
}

constexpr std::string_view kHello = "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello";
/// What the plain server does once it has sent the rest of an answer that ends so: it closes its side,
/// or resets the connection.
constexpr std::string_view kHangUp = "(hang up)";
constexpr std::string_view kReset = "(reset)";
constexpr std::chrono::milliseconds kBeforeReset{20};
/// A fatal alert of a failed handshake, as a TLS server sends it.
const std::string kHandshakeRefused{"\x15\x03\x01\x00\x02\x02\x28", 7};

/// Plays a plain server on the loopback between polls.
class HttpTest : public testing::Test {
protected:
    HttpTest() { Serve(LoopbackListener::Family::Ipv4); }

    ~HttpTest() override {
        for (const int client : mClients) close(client);
        if (!mSecureServer) return;
        kill(mSecureServerId, SIGTERM);
        pclose(mSecureServer);
    }

    /// Each connection to the plain server gets the next of the answers.
    std::unique_ptr<HttpRequest> Fetch(const std::string& url, std::vector<std::string> answers = {},
                                       HttpOptions options = {.TimeoutSeconds = 60}) {
        auto request = mHttp.Get(url, options);
        for (auto answer = answers.begin(); !request->IsDone(); mHttp.Poll()) {
            std::this_thread::yield();
            const int client = answer == answers.end() ? -1 : accept(mListener->Socket(), nullptr, nullptr);
            if (client < 0) continue;
            mClients.push_back(client);
            // As a real server does, and so that the client has seen its connection made.
            for (char first = 0; !request->IsDone() && recv(client, &first, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;)
                mHttp.Poll();
            std::string_view bytes = *answer;
            const bool hangsUp = bytes.ends_with(kHangUp);
            const bool resets = bytes.ends_with(kReset);
            if (hangsUp || resets) bytes.remove_suffix(hangsUp ? kHangUp.size() : kReset.size());
            send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (hangsUp) shutdown(client, SHUT_WR);
            if (resets) {
                // Once the client has had what was sent, so that the reset does not overtake it.
                for (const auto end = std::chrono::steady_clock::now() + kBeforeReset;
                     std::chrono::steady_clock::now() < end;)
                    mHttp.Poll();
                const linger abrupt{.l_onoff = 1, .l_linger = 0};
                setsockopt(client, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
                close(client);
                mClients.pop_back();
            }
            ++answer;
        }
        return request;
    }

    /// Serves the folder's files, each a whole answer, under a certificate of its own. Answers its address.
    std::string StartSecureServer() {
        const std::string script = fmt::format(
            "cd '{}' && exec 2>/dev/null && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 "
            "-nodes "
            "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem && echo $$ && "
            "exec openssl s_server -accept 127.0.0.1:0 -no_dhe -cert cert.pem -key key.pem -HTTP",
            (mFolder / "").string());
        mSecureServer = popen(script.c_str(), "r");
        int port = 0;
        if (std::fscanf(mSecureServer, "%d ACCEPT 127.0.0.1:%d", &mSecureServerId, &port) != 2) std::abort();
        return fmt::format("https://127.0.0.1:{}/", port);
    }

    /// The plain server listens from now on as the family says. Answers whether it could.
    bool Serve(LoopbackListener::Family family) {
        mListener.emplace(family);
        if (!mListener->IsBound()) return false;
        mListener->Listen();
        mAuthority = mListener->Authority();
        mUrl = fmt::format("http://{}/", mAuthority);
        return true;
    }

    ScratchFolder mFolder;
    Http mHttp;
    /// The plain server's, as "host:port".
    std::string mAuthority;
    std::string mUrl;

private:
    std::optional<LoopbackListener> mListener;
    std::vector<int> mClients;
    std::FILE* mSecureServer = nullptr;
    int mSecureServerId = 0;
};

TEST_F(HttpTest, FetchesThroughARedirectAndTellsAWrongAnswerFromNone) {
    EXPECT_EQ(AsText(Fetch(mUrl, {Redirect(mUrl + "b"), std::string(kHello)})->Body()), "hello");
    const auto missing = Fetch(mUrl, {"HTTP/1.0 404 No\r\nContent-Length: 1\r\n\r\nx"});
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_EQ(missing->StatusCode(), 404);

    constexpr HttpOptions kPatient{.TimeoutSeconds = 60};
    constexpr HttpOptions kImpatient{.TimeoutSeconds = 0.05f};
    const std::vector<std::string> loop(3, Redirect(mUrl));
    const std::vector<std::string> twoStepLoop{Redirect(mUrl + "b"), Redirect(mUrl), Redirect(mUrl + "b")};
    const std::vector<std::string> tooMany(9, Redirect(mUrl + "b"));
    const std::vector<std::tuple<std::vector<std::string>, HttpOptions, HttpEnd, std::string>> cases{
        {{"HTTP/1.0 410 Gone\r\nContent-Length: 0\r\n\r\n"}, kPatient, HttpEnd::NotFound, "410"},
        {{"HTTP/1.0 503 Busy\r\nContent-Length: 0\r\n\r\n"}, kPatient, HttpEnd::ErrorAnswer, "503"},
        {{"HTTP/1.0 304 Same\r\nContent-Length: 0\r\n\r\n"}, kPatient, HttpEnd::ErrorAnswer, "304"},
        {loop, kPatient, HttpEnd::ErrorAnswer, "loop"},
        {twoStepLoop, kPatient, HttpEnd::ErrorAnswer, "loop"},
        {tooMany, kPatient, HttpEnd::ErrorAnswer, "redirect"},
        {{std::string(kHello)}, {.MaxBodySize = 4}, HttpEnd::TooLarge, "too large"},
        // What a server sent and the game refused, however it came.
        {{Redirect("ftp://127.0.0.1/a")}, kPatient, HttpEnd::ErrorAnswer, "protocol"},
        {{Redirect("file:///etc/hostname")}, kPatient, HttpEnd::ErrorAnswer, "protocol"},
        {{"SSH-2.0-OpenSSH\r\n\r\n"}, kPatient, HttpEnd::ErrorAnswer, "protocol"},
        {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\nzz\r\n"},
         kPatient,
         HttpEnd::ErrorAnswer,
         "receiving"},
        // Broken off: the rest of the body never comes.
        {{"HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\nhel"}, kImpatient, HttpEnd::NoAnswer, "Timeout"},
        {{}, kImpatient, HttpEnd::NoAnswer, "Timeout"},
    };
    for (const auto& [answers, options, end, reason] : cases) {
        SCOPED_TRACE(reason);
        const auto request = Fetch(mUrl, answers, options);
        EXPECT_EQ(request->End(), end);
        EXPECT_THAT(request->Error(), testing::HasSubstr(reason));
        EXPECT_THAT(request->Body(), testing::IsEmpty());
    }
    EXPECT_EQ(Fetch(Http::FileUrl(mFolder / "none"), {}, {.AllowFile = true})->End(), HttpEnd::NotFound);
    // Nothing listens on that port of the loopback.
    EXPECT_EQ(Fetch("http://127.0.0.1:1/")->End(), HttpEnd::NoAnswer);
}

// `localhost` is tried at 127.0.0.1 first, where the connect is refused, and served on [::1]. Whether a
// server spoke is judged by what came from the one that did, not by how the refused attempt failed.
TEST_F(HttpTest, AnAnswerEndsAlikeThroughANameWhoseFirstAddressRefuses) {
    constexpr HttpOptions kPatient{.TimeoutSeconds = 60};
    constexpr HttpOptions kImpatient{.TimeoutSeconds = 0.05f};
    struct Case {
        std::string What;
        std::string Scheme;
        std::vector<std::string> Answers;
        HttpOptions Options;
        HttpEnd End;
    };
    // Built for the server's address, for the redirects that lead back to it.
    const auto cases = [&] {
        const std::string secure = fmt::format("https://{}/b", mAuthority);
        return std::vector<Case>{
            {"an error status",
             "http",
             {"HTTP/1.0 503 Busy\r\nContent-Length: 0\r\n\r\n"},
             kPatient,
             HttpEnd::ErrorAnswer},
            {"a broken chunk",
             "http",
             {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\nzz\r\n"},
             kPatient,
             HttpEnd::ErrorAnswer},
            {"bytes that are no HTTP", "http", {"SSH-2.0-OpenSSH\r\n\r\n"}, kPatient, HttpEnd::ErrorAnswer},
            {"a reset once the answer has begun",
             "http",
             {fmt::format("HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\nhel{}", kReset)},
             kPatient,
             HttpEnd::ErrorAnswer},
            {"bytes that are no TLS", "https", {"HTTP/1.0 400 Bad\r\n\r\n"}, kPatient, HttpEnd::ErrorAnswer},
            {"a handshake refused", "https", {kHandshakeRefused}, kPatient, HttpEnd::ErrorAnswer},
            {"a hang-up", "http", {std::string(kHangUp)}, kPatient, HttpEnd::NoAnswer},
            {"a reset", "http", {std::string(kReset)}, kPatient, HttpEnd::NoAnswer},
            {"a hang-up in the handshake", "https", {std::string(kHangUp)}, kPatient, HttpEnd::NoAnswer},
            {"a reset in the handshake", "https", {std::string(kReset)}, kPatient, HttpEnd::NoAnswer},
            // What the redirect said was heard, but the server it leads to says nothing.
            {"a hang-up after a redirect",
             "http",
             {Redirect(secure), std::string(kHangUp)},
             kPatient,
             HttpEnd::NoAnswer},
            {"a body that stops coming",
             "http",
             {"HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\nhel"},
             kImpatient,
             HttpEnd::NoAnswer},
            {"a timeout", "http", {}, kImpatient, HttpEnd::NoAnswer},
        };
    };
    const auto fetchAll = [&] {
        for (const Case& fault : cases()) {
            SCOPED_TRACE(fmt::format("{} at {}", fault.What, mAuthority));
            const auto request =
                Fetch(fmt::format("{}://{}/", fault.Scheme, mAuthority), fault.Answers, fault.Options);
            EXPECT_EQ(request->End(), fault.End) << request->Error();
        }
    };
    fetchAll();
    if (!Serve(LoopbackListener::Family::Ipv6BehindARefusal))
        GTEST_SKIP() << "the machine has no IPv6 loopback";
    EXPECT_EQ(AsText(Fetch(mUrl, {std::string(kHello)})->Body()), "hello");
    fetchAll();
}

TEST_F(HttpTest, DroppingARequestCancelsIt) {
    auto request = mHttp.Get(mUrl);
    mHttp.Poll();
    EXPECT_TRUE(mHttp.IsBusy());
    request.reset();
    EXPECT_FALSE(mHttp.IsBusy());
}

TEST_F(HttpTest, FilesOnlyWhenAskedForAndNeverByRedirect) {
    const std::string url = Http::FileUrl(mFolder.Write("a 100% #1 ü", "local"));
    EXPECT_EQ(AsText(Fetch(url, {}, {.AllowFile = true})->Body()), "local");
    EXPECT_FALSE(Fetch(url)->Succeeded());
    EXPECT_FALSE(Fetch(mUrl, {Redirect(url)}, {.AllowFile = true})->Succeeded());
}

TEST_F(HttpTest, CertificatesAreCheckedAndHttpsIsNeverLeft) {
    mFolder.Write("hello", kHello);
    mFolder.Write("down", Redirect(mUrl));
    const std::string secure = StartSecureServer();
    EXPECT_EQ(Fetch(secure + "hello")->End(), HttpEnd::ErrorAnswer);
    EXPECT_EQ(Fetch(mUrl, {Redirect(secure + "hello")})->End(), HttpEnd::ErrorAnswer);
    mHttp.SetExtraCaFile(mFolder / "cert.pem");
    EXPECT_EQ(AsText(Fetch(mUrl, {Redirect(secure + "hello")})->Body()), "hello");
    EXPECT_FALSE(Fetch(secure + "down", {std::string(kHello)})->Succeeded());
    EXPECT_FALSE(Fetch(mUrl, {Redirect(secure + "down"), std::string(kHello)})->Succeeded());
}

}  // namespace
}  // namespace quintrel
