/*
 * Exercises the libcurl client against real sockets: a local listener plays the server, and each
 * test polls the client by hand in place of the engine loop. Together the tests cover what is
 * sent, how broken replies and time-outs are reported, cancelling before and during delivery, and
 * the limit on URL schemes. Most go through SendAndWait, which turns the callback into a return
 * value.
 */
#include "platform/curl/curl_web_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/headless/loopback_listener.h"

namespace ly {
namespace {

// Polls as the engine loop would, until the answer came or a few seconds passed.
std::optional<WebResponse> SendAndWait(CurlWebClient& client, WebRequest request, double maxSeconds = 5) {
    // Still empty if the deadline passes, which the tests catch with ASSERT_TRUE before reading
    // the answer.
    std::optional<WebResponse> answer;
    client.Send(std::move(request), [&](const WebResponse& r) { answer = r; });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        // Gives the listener time to work and keeps the loop from spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return answer;
}

TEST(CurlWebClientTest, PostSendsHeadersAndBodyAsGivenAndDeliversTheReply) {
    // 201 rather than 200, to show that other codes in the 2xx range count as success.
    LoopbackListener server(
        [](const RecordedRequest&) { return ListenerReply{.status = 201, .body = "{\"ok\":1}"}; });
    CurlWebClient client;
    // The escapes are the UTF-8 bytes of one non-ASCII letter; the body must arrive byte for byte,
    // as must the query string in the target.
    auto request = WebRequest::Post(server.Url("/a/b?x=1&y=2"), "{\"name\":\"Vi\xe1\xbb\x87t\"}");
    request.SetRequestHeader("Content-Type", "application/json").SetRequestHeader("X-Sign", "abc");
    auto answer = SendAndWait(client, request);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Succeeded());
    EXPECT_EQ(answer->responseCode, 201);
    EXPECT_EQ(answer->text, "{\"ok\":1}");
    ASSERT_EQ(server.Requests().size(), 1u);
    auto got = server.Requests()[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.target, "/a/b?x=1&y=2");
    EXPECT_EQ(got.Header("Content-Type"), "application/json");
    EXPECT_EQ(got.Header("X-Sign"), "abc");
    // Send adds an empty "Expect:" line for a POST, which tells libcurl to leave that header out.
    EXPECT_FALSE(got.HasHeader("Expect"));
    EXPECT_FALSE(got.HasHeader("User-Agent")) << "no agent unless the caller sets one";
    EXPECT_EQ(got.body, "{\"name\":\"Vi\xe1\xbb\x87t\"}");
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(CurlWebClientTest, EveryBrokenAnswerIsAFailureWithAnErrorText) {
    struct Case {
        const char* what;
        ListenerReply reply;
        double timeout;
        // The response code to expect; 0 means it is not checked.
        long code;
    };
    const std::string huge(64 * 1024, 'x');
    // The two failures with code 200 break after the status line has arrived, so the code alone
    // cannot tell success: the error text has to be set as well.
    const Case cases[] = {
        {"server error", {.status = 500, .body = "oops"}, 5, 500},
        {"not found", {.status = 404, .body = ""}, 5, 404},
        {"past the time-out", {.body = "{}", .delaySeconds = 3}, 0.3, 0},
        {"closed mid-reply", {.body = "{\"top\":[1,2,3,4,5,6,7,8]}", .closeMidReply = true}, 5, 200},
        {"body too large", {.body = huge}, 5, 200},
        {"not http at all", {.raw = "garbage\r\n\r\n"}, 5, 0},
    };
    for (const auto& c : cases) {
        LoopbackListener server([&](const RecordedRequest&) { return c.reply; });
        // 16 KiB allowed against the 64 KiB body of the "too large" case; the other bodies fit
        // easily.
        CurlWebClient client(CurlWebClient::Options{.maxResponseBytes = 16 * 1024});
        auto request = WebRequest::Get(server.Url("/top"));
        request.timeoutSeconds = c.timeout;
        auto answer = SendAndWait(client, request);
        ASSERT_TRUE(answer) << c.what;
        EXPECT_FALSE(answer->Succeeded()) << c.what;
        EXPECT_FALSE(answer->error.empty()) << c.what;
        if (c.code) {
            EXPECT_EQ(answer->responseCode, c.code) << c.what;
        }
    }
}

TEST(CurlWebClientTest, AServerThatIsDownFailsAtOnceAndATimeOutSaysSo) {
    int port;
    {
        // The probe serves only to obtain a port number. It is destroyed at the end of the block,
        // so the request below meets a port it no longer listens on.
        LoopbackListener probe([](const RecordedRequest&) { return ListenerReply{}; });
        port = probe.Port();
    }
    CurlWebClient client;
    auto answer = SendAndWait(client, WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/"));
    ASSERT_TRUE(answer);
    // No HTTP reply came, so there is no status to report.
    EXPECT_EQ(answer->responseCode, 0);
    EXPECT_FALSE(answer->error.empty());

    LoopbackListener slow([](const RecordedRequest&) { return ListenerReply{.delaySeconds = 3}; });
    auto request = WebRequest::Get(slow.Url("/"));
    request.timeoutSeconds = 0.2;
    auto start = std::chrono::steady_clock::now();
    auto late = SendAndWait(client, request);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->error, "Request timeout");
    // The listener would answer after 3 seconds and the limit is 0.2, so ending within 2 shows
    // that the client gave up by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(CurlWebClientTest, ACancelledRequestNeverCallsBackAndOthersGoOn) {
    LoopbackListener server([](const RecordedRequest& r) { return ListenerReply{.body = r.target}; });
    CurlWebClient client;
    bool cancelledCalled = false;
    WebRequestId first =
        client.Send(WebRequest::Get(server.Url("/one")), [&](const WebResponse&) { cancelledCalled = true; });
    // No Poll has run yet, so the request is cancelled before it could be answered.
    client.Cancel(first);
    client.Cancel(first);  // twice is harmless
    client.Cancel(12345);
    auto answer = SendAndWait(client, WebRequest::Get(server.Url("/two")));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->text, "/two");
    // Further polls give a callback that was wrongly kept a chance to show itself.
    for (int i = 0; i < 20; ++i) client.Poll();
    EXPECT_FALSE(cancelledCalled);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(CurlWebClientTest, ACallbackMayCancelARequestFinishedInTheSamePoll) {
    LoopbackListener server([](const RecordedRequest&) { return ListenerReply{.body = "{}"}; });
    CurlWebClient client;
    int calls = 0;
    // Captured by reference because b has no value yet when the first callback is made; both are
    // set before the first Poll, where callbacks run.
    WebRequestId a = 0, b = 0;
    a = client.Send(WebRequest::Get(server.Url("/a")), [&](const WebResponse&) {
        ++calls;
        client.Cancel(b);
    });
    b = client.Send(WebRequest::Get(server.Url("/b")), [&](const WebResponse&) {
        ++calls;
        client.Cancel(a);
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Pending falls to zero whether a request was delivered or cancelled by the other, so either
    // order of arrival ends the loop.
    while (client.Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(calls, 1);
    EXPECT_LE(calls, 2);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(CurlWebClientTest, OnlyHttpAndHttpsAreSpoken) {
    CurlWebClient client;
    // The client allows only the http and https schemes, so libcurl refuses this one; the empty
    // text shows that nothing of the file was read.
    auto answer = SendAndWait(client, WebRequest::Get("file:///etc/hostname"));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Succeeded());
    EXPECT_TRUE(answer->text.empty());
}

}  // namespace
}  // namespace ly
