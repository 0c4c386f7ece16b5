/*
 * Runs CurlHttp against servers on this machine and checks what a response holds after success,
 * refusal, a cut-off and a timeout. A request starts with send and moves on through awaitActivity
 * and poll. Time comes from a virtual clock, so timeouts pass without waiting. Two servers on bare
 * sockets misbehave on purpose, and a last test checks isLoopbackUrl by itself.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "devserver/DevServer.h"
#include "support/TestHost.h"

namespace {

using namespace platform;
using testing::HasSubstr;

class CurlHttp : public testing::Test {
protected:
    HttpResponse exchange(const HttpRequest& request) {
        const auto response = http.send(request);
        // Waits for network activity, then lets poll take it in, which is what completes a
        // response. The clock stands still here, so a request to a server that never answers would
        // keep this loop running.
        while (!response->isDone) {
            http.awaitActivity(100);
            http.poll();
        }
        return *response;
    }

    // Declared before the client that holds on to it, and so destroyed after it.
    support::VirtualClock clock;
    desktop::CurlHttp http{clock};
    devserver::DevServer server;
};

/// Takes connections and never reads from them.
class SilentServer {
public:
    SilentServer() {
        // The port is left at 0, so the system picks a free one; getsockname then reads it back
        // for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, generic, size), 0);
        // Connections are completed by the system and queue up without an accept, so a client gets
        // through and then waits for an answer.
        EXPECT_EQ(listen(socket_, 4), 0);
        getsockname(socket_, generic, &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~SilentServer() { close(socket_); }

    std::string url;

protected:
    int listening() const { return socket_; }

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
};

/// Answers one request with a head that promises more than the body it then sends.
class CuttingServer : public SilentServer {
public:
    CuttingServer() {
        thread_ = std::jthread([this] {
            const int connection = accept(listening(), nullptr, nullptr);
            char request[4096];
            (void)read(connection, request, sizeof request);
            // Promises 100 bytes and sends 3 before the connection closes.
            const std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc";
            (void)write(connection, answer.data(), answer.size());
            close(connection);
        });
    }
    CuttingServer(const CuttingServer&) = delete;
    CuttingServer& operator=(const CuttingServer&) = delete;
    // Ends a wait for a request that never came.
    ~CuttingServer() { shutdown(listening(), SHUT_RDWR); }

private:
    // Joined after the destructor's shutdown has ended a waiting accept, and before the base class
    // closes the socket that the thread uses.
    std::jthread thread_;
};

TEST_F(CurlHttp, GetsPostsAndFollowsRedirects) {
    // The length is given because the zero byte would otherwise end the text after "a".
    const std::string binary("a\0b", 3);
    server.serve("/file", binary);
    server.redirect("/moved", "/file");
    server.answerPosts("/echo", [](const std::string& body) { return body + body; });

    EXPECT_EQ(exchange({server.url() + "/moved"}).body, binary);
    EXPECT_EQ(exchange({server.url() + "/echo", binary}).body, binary + binary);
    const HttpResponse missing = exchange({server.url() + "/nothing"});
    EXPECT_EQ(missing.status, 404);
    // A 404 is an answer like others: it sets the status and leaves the error empty.
    EXPECT_EQ(missing.error, "");
}

TEST_F(CurlHttp, RefusesOtherProtocolsAndOverlongAnswers) {
    // One byte over the limit of 100 set below.
    server.serve("/long", std::string(101, 'x'));
    server.redirect("/file", "file:///etc/passwd");
    server.redirect("/loop", "/loop");
    for (const std::string& url :
         {std::string(), std::string("file:///etc/passwd"), server.url() + "/file",
          server.url() + "/loop", server.url() + "/long"}) {
        const HttpResponse response = exchange({.url = url, .maxAnswerBytes = 100});
        EXPECT_NE(response.error, "") << url;
        // A refused answer leaves no partial body behind.
        EXPECT_EQ(response.body, "") << url;
    }
    EXPECT_EQ(exchange({.url = server.url() + "/long", .maxAnswerBytes = 100}).error,
              "The answer is too long, over 100 bytes");
}

TEST_F(CurlHttp, TellsACutOffAnswerFromASilentServer) {
    const CuttingServer cutting;
    const HttpResponse cut = exchange({cutting.url});
    EXPECT_EQ(cut.error, "The answer was cut off");
    EXPECT_FALSE(cut.isTimedOut);
    EXPECT_EQ(cut.body, "");
}

TEST_F(CurlHttp, ALongAnswerArrivesBetweenPollsAndOnePollTakesItIn) {
    const std::string bundle(14 << 20, 'x');
    server.serve("/bundle", bundle);
    const auto response = http.send({.url = server.url() + "/bundle", .maxAnswerBytes = 16 << 20});
    http.awaitActivity(10'000);
    EXPECT_FALSE(response->isDone) << "only a poll changes a response";
    http.poll();
    ASSERT_TRUE(response->isDone);
    EXPECT_EQ(response->body.size(), bundle.size());
}

TEST_F(CurlHttp, ASilentServerHoldsUpNothing) {
    const SilentServer silent;
    const auto timed = http.send({.url = silent.url, .timeoutSeconds = 8});
    auto untimed = http.send({silent.url});
    server.serve("/file", "here");
    EXPECT_EQ(exchange({server.url() + "/file"}).body, "here");
    EXPECT_FALSE(timed->isDone);

    // Moves the virtual clock to the limit of the timed request; the one without a limit goes on.
    clock.advance(8);
    http.poll();
    EXPECT_THAT(timed->error, HasSubstr("timed out"));
    EXPECT_TRUE(timed->isTimedOut);
    EXPECT_FALSE(untimed->isDone);
    // Giving up the response drops its request, and after the next poll the client has nothing
    // left to do.
    untimed.reset();
    http.poll();
    EXPECT_FALSE(http.isBusy());
}

TEST(Urls, OnlyThisMachineIsLoopback) {
    for (const char* url : {"http://127.0.0.1:80/a", "https://localhost", "http://[::1]:8/"}) {
        EXPECT_TRUE(isLoopbackUrl(url)) << url;
    }
    // The loopback name stands here in a longer host name, before an "@", in a query, or behind
    // another scheme.
    for (const char* url : {"http://127.example.com", "http://localhost:1@example.com/",
                            "http://example.com/?http://127.0.0.1", "ftp://localhost"}) {
        EXPECT_FALSE(isLoopbackUrl(url)) << url;
    }
}

}  // namespace
