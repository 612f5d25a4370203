/*
 * Exercises CurlWebClient over real sockets, against an HTTP server that runs on its own thread on
 * 127.0.0.1. A get or post hands back a request handle, and the handle completes while the client
 * is polled, so the tests start requests, pump poll until isDone holds, and then read the error,
 * code and text. What the server logged shows what really went over the wire, or that nothing did.
 * Timeout, cancellation and the Web facade with no client set are covered as well.
 */
#include "platform/net/curl_web_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "local_server.h"
#include "platform/net/web_form.h"

using namespace eng;

namespace {

// gtest builds a new fixture for each test, so the server's log starts empty every time. Members
// die in reverse order: the client goes first, then the server joins its thread, and release_
// last.
class CurlWebClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server is already listening here, but no request is made before the test body starts, so
    // the routes are in place in time.
    server_.server().Post("/form", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("stored", "text/plain");
    });
    server_.server().Get("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello \xE2\x9C\x93", "text/plain; charset=utf-8");
    });
    server_.server().Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("broken", "text/plain");
    });
    server_.server().Get("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/text");
    });
  }
  // Runs before the members are destroyed. A handler parked by hang() sees the flag within about 5
  // ms and returns; otherwise the server's destructor would wait for it until the 60 s guard ran
  // out.
  void TearDown() override { release_ = true; }
  // Polls client_ only, so a request made by another client needs its own pump. False means the
  // guard time passed first.
  bool finish(const WebRequestPtr& r) {
    return pumpUntil([&] { return r->isDone(); }, [&] { client_.poll(); });
  }
  // A path whose reply comes only once the test is over (or after the wait
  // guard), so the client's own timeout is always first, however slow the
  // machine.
  void hang(const std::string& path) {
    server_.server().Get(path, [this](const httplib::Request&, httplib::Response& res) {
      const auto until = std::chrono::steady_clock::now() + kWaitGuard;
      while (!release_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.set_content("late", "text/plain");
    });
  }
  std::atomic<bool> release_{false};  // outlives the server, whose handler reads it
  LocalServer server_;
  CurlWebClient client_;
};

TEST_F(CurlWebClientTest, PostsTheFormBodyByteForByteWithItsHeaders) {
  WebForm form;
  form.addField("device_id", "abc");
  form.addField("empty", "");
  form.addField("time", "2024-05-01 10:20:30");
  // The literal is split because a hex escape takes every hex digit that follows: the "a" of "ais"
  // would otherwise become part of \xA7.
  form.addField("language", "Fran\xC3\xA7" "ais");
  auto headers = form.headers();
  headers["Authorization"] = "key=k123";

  auto r = client_.post(server_.url("/form"), form.data(), headers);
  EXPECT_FALSE(r->isDone());  // never before a poll
  ASSERT_TRUE(finish(r));
  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->text(), "stored");

  const auto got = server_.receivedAtLeast(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  EXPECT_EQ(got[0].body, "device_id=abc&empty=&time=2024-05-01+10%3A20%3A30&language=Fran%C3%A7ais");
  auto header = [&](const char* name) {
    auto it = got[0].headers.find(name);
    return it == got[0].headers.end() ? std::string("<none>") : it->second;
  };
  EXPECT_EQ(header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(header("Authorization"), "key=k123");
  // libcurl may add "Expect: 100-continue" to a POST by itself and hold the body back until the
  // server agrees; the client must not let that header out.
  EXPECT_EQ(header("Expect"), "<none>");
}

TEST_F(CurlWebClientTest, GetsTextAndFollowsRedirects) {
  auto r = client_.get(server_.url("/text"));
  // Both requests are in flight on one client before the first poll, so pumping for one also moves
  // the other along.
  auto moved = client_.get(server_.url("/moved"));
  ASSERT_TRUE(finish(r));
  ASSERT_TRUE(finish(moved));
  for (const auto& req : {r, moved}) {
    EXPECT_EQ(req->error(), "");
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->text(), "hello \xE2\x9C\x93");
  }
  EXPECT_EQ(client_.pendingCount(), 0u);
}

TEST_F(CurlWebClientTest, FailuresSetTheError) {
  const ClosedPort closed;
  ASSERT_GT(closed.port(), 0);
  // The code is the HTTP status when a reply came, even a bad one, and 0 when the request never
  // got that far.
  struct Case {
    std::string url;
    WebErrorKind kind;
    long code;
  } cases[] = {
      {server_.url("/fail"), WebErrorKind::HttpStatus, 500},
      {server_.url("/nowhere"), WebErrorKind::HttpStatus, 404},
      {closed.url("/x"), WebErrorKind::Unreachable, 0},
      {"ftp://127.0.0.1/x", WebErrorKind::InvalidRequest, 0},
      {"not a url", WebErrorKind::InvalidRequest, 0},
  };
  for (const auto& c : cases) {
    auto r = client_.get(c.url);
    ASSERT_TRUE(finish(r)) << c.url;
    EXPECT_NE(r->error(), "") << c.url;
    EXPECT_EQ(r->errorKind(), c.kind) << c.url;
    EXPECT_EQ(r->responseCode(), c.code) << c.url;
  }
  auto fail = client_.get(server_.url("/fail"));
  ASSERT_TRUE(finish(fail));
  EXPECT_EQ(fail->text(), "broken");  // the body of an error reply is kept
}

TEST_F(CurlWebClientTest, RefusesHeaderInjectionWithoutSending) {
  // A CR LF inside the value would end this header and start a second one, "Injected: 1". The next
  // request has a space in the header name, which HTTP does not allow.
  auto r = client_.post(server_.url("/form"), toBytes("a=b"), {{"X-Evil", "v\r\nInjected: 1"}});
  auto r2 = client_.post(server_.url("/form"), toBytes("a=b"), {{"Bad Name", "v"}});
  ASSERT_TRUE(finish(r));
  ASSERT_TRUE(finish(r2));
  EXPECT_EQ(r->errorKind(), WebErrorKind::InvalidRequest);
  EXPECT_EQ(r2->errorKind(), WebErrorKind::InvalidRequest);
  EXPECT_TRUE(server_.received().empty());
}

TEST_F(CurlWebClientTest, CallbacksRunInPollOnTheCallingThread) {
  const auto mainThread = std::this_thread::get_id();
  int calls = 0;
  auto r = client_.get(server_.url("/text"));
  r->onDone([&](const WebRequest& done) {
    ++calls;
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    EXPECT_TRUE(done.isDone());
  });
  ASSERT_TRUE(finish(r));
  // One more poll after completion shows that the callback is not run a second time.
  client_.poll();
  EXPECT_EQ(calls, 1);
  r->onDone([&](const WebRequest&) { ++calls; });  // already done: at once
  EXPECT_EQ(calls, 2);
}

TEST_F(CurlWebClientTest, ShortTimeoutEndsAHangingRequest) {
  hang("/hang");
  CurlWebClientOptions o;
  o.totalTimeoutMs = 200;
  // A client with its own options, so the pump below polls it directly instead of using finish().
  CurlWebClient quick(o);
  auto r = quick.get(server_.url("/hang"));
  ASSERT_TRUE(pumpUntil([&] { return r->isDone(); }, [&] { quick.poll(); }));
  EXPECT_EQ(r->errorKind(), WebErrorKind::Timeout);
}

TEST_F(CurlWebClientTest, DestroyingTheClientCancelsWhatIsInFlight) {
  server_.server().Get("/hang", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    res.set_content("late", "text/plain");
  });
  // Declared outside the block so that the handle and the flag outlive the client, whose
  // destructor must complete the request as Cancelled without running the callback.
  WebRequestPtr r;
  bool called = false;
  {
    CurlWebClient shortLived;
    r = shortLived.get(server_.url("/hang"));
    r->onDone([&](const WebRequest&) { called = true; });
  }
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->errorKind(), WebErrorKind::Cancelled);
  EXPECT_FALSE(called);
}

TEST(WebFacade, WithoutAClientNothingIsSent) {
  // The client is process-wide state, so it is cleared first. The handle then comes back already
  // done, with no poll.
  Web::setClient(nullptr);
  auto r = Web::post("http://127.0.0.1:1/x", toBytes("a=b"), {});
  EXPECT_TRUE(r->isDone());
  EXPECT_NE(r->error(), "");
}

}  // namespace
