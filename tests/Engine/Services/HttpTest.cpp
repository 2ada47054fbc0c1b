#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "Engine/Services/Http.h"
#include "Support/ScratchFolder.h"

namespace quintrel {
namespace {

std::string Redirect(std::string_view url) {
    return fmt::format("HTTP/1.0 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", url);
}

constexpr std::string_view kHello = "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello";

/// Plays a plain server on the loopback between polls.
class HttpTest : public testing::Test {
protected:
    HttpTest() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(mListener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(mListener, 4);
        getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size);
        mUrl = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        setenv("no_proxy", "127.0.0.1", 1);
    }

    ~HttpTest() override {
        for (const int client : mClients) close(client);
        close(mListener);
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
            const int client = answer == answers.end() ? -1 : accept(mListener, nullptr, nullptr);
            if (client < 0) continue;
            mClients.push_back(client);
            send(client, answer->data(), answer->size(), MSG_NOSIGNAL);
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

    ScratchFolder mFolder;
    Http mHttp;
    std::string mUrl;

private:
    int mListener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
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
