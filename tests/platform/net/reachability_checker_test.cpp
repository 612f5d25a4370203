/*
 * Drives ReachabilityChecker through engine frames: it reads an address from Settings, sends a GET
 * through the Web facade and turns the outcome into a status. Two tests use the curl client with a
 * local server or a refusing port, the others a fake client with scripted replies. Engine, Web and
 * Settings are global, so the fixture resets them around each test. Replies only arrive while
 * frames run, because the client is also an engine subsystem.
 */
#include "platform/net/reachability_checker.h"

#include <gtest/gtest.h>

#include <memory>

#include "local_server.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/net/curl_web_client.h"
#include "platform/net/fake_web_client.h"
#include "platform/settings/settings.h"

using namespace eng;

namespace {

class ReachabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::get().resetForTests();
    Settings::reset();
  }
  void TearDown() override {
    Engine::get().resetForTests();
    for (auto* s : added_) Engine::get().removeSubsystem(s);
    Web::setClient(nullptr);
    Settings::reset();
  }
  // Both arguments are the same object seen through its two interfaces: Web sends through it, and
  // the engine runs it every frame so that replies are delivered.
  void use(WebClient* client, FrameSubsystem* sub) {
    Web::setClient(client);
    Engine::get().addSubsystem(sub);
    added_.push_back(sub);
  }
  ReachabilityChecker* makeChecker() {
    return GameObject::create("Reachability")->addComponent<ReachabilityChecker>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) Engine::get().frame(1.0 / 60.0);
  }
  std::vector<FrameSubsystem*> added_;
};

TEST_F(ReachabilityTest, VerifiesAgainstALocalServerWhateverTheStatus) {
  LocalServer server;  // no handlers: every path answers 404
  CurlWebClient client;
  use(&client, &client);
  Settings::setForTests(ReachabilityChecker::kAddressSetting, server.url());
  auto* checker = makeChecker();
  std::vector<ReachabilityStatus> seen;
  checker->statusChanged.add([&](ReachabilityStatus s) { seen.push_back(s); });
  ASSERT_TRUE(pumpUntil([&] { return checker->verified(); }, [&] { frames(1); }));
  // Pins the number behind NetVerified as well as its name, so renumbering the enum fails here.
  EXPECT_EQ(static_cast<int>(checker->status()), 4);
  EXPECT_EQ(seen.back(), ReachabilityStatus::NetVerified);
  const auto got = server.receivedAtLeast(1);
  ASSERT_GE(got.size(), 1u);
  EXPECT_EQ(got[0].method, "GET");

  // Verified is final: no more checks.
  const int sent = checker->checksSent();
  // Twenty seconds span several 5 s retry intervals, enough for a checker that had not stopped to
  // send again.
  Engine::get().runFor(20);
  EXPECT_EQ(checker->checksSent(), sent);
}

TEST_F(ReachabilityTest, RetriesAClosedPortEveryInterval) {
  CurlWebClient client;
  use(&client, &client);
  const ClosedPort closed;
  ASSERT_GT(closed.port(), 0);
  Settings::setForTests(ReachabilityChecker::kAddressSetting, closed.url());
  auto* checker = makeChecker();
  // A second check can only follow a failed first one. The status is tested too, since it is
  // pending while that second check is in flight. Each pump advances the engine by 6/60 = 0.1 s
  // but sleeps only 2 ms, so the interval passes quickly.
  ASSERT_TRUE(pumpUntil([&] { return checker->checksSent() >= 2 && checker->status() == ReachabilityStatus::Offline; },
                        [&] { frames(6); }));
  EXPECT_FALSE(checker->verified());
}

TEST_F(ReachabilityTest, NeverChecksWithoutAnAddress) {
  FakeWebClient fake;
  use(&fake, &fake);
  auto* checker = makeChecker();
  // SetUp cleared the settings, so there is no address; 30 s would have held several retries.
  Engine::get().runFor(30);
  EXPECT_EQ(checker->checksSent(), 0);
  EXPECT_EQ(checker->status(), ReachabilityStatus::Offline);
  EXPECT_TRUE(fake.sent().empty());
}

// Scripted replies: which answers verify, and the retry cadence in real time.
TEST_F(ReachabilityTest, AnyReplyVerifiesAndFailuresRetryInRealTime) {
  // Any HTTP status proves that the host answered, so even 500 and 404 verify. A refused
  // connection means Offline, while a TLS failure or a timeout counts as Error.
  struct Case {
    FakeWebReply reply;
    ReachabilityStatus after;
  } cases[] = {
      {FakeWebReply::ok("x"), ReachabilityStatus::NetVerified},
      {FakeWebReply::status(500), ReachabilityStatus::NetVerified},
      {FakeWebReply::status(404), ReachabilityStatus::NetVerified},
      {FakeWebReply::unreachable(), ReachabilityStatus::Offline},
      {{0, "", "handshake failed", WebErrorKind::Tls}, ReachabilityStatus::Error},
      {{0, "", "timed out", WebErrorKind::Timeout}, ReachabilityStatus::Error},
  };
  const std::string url = "https://analytics.invalid";
  for (const auto& c : cases) {
    // SetUp runs once per test, not per case, so the loop clears the previous checker itself.
    Engine::get().resetForTests();
    FakeWebClient fake;
    Web::setClient(&fake);
    Engine::get().addSubsystem(&fake);
    fake.respond(url, c.reply);
    Settings::setForTests(ReachabilityChecker::kAddressSetting, url);
    auto* checker = makeChecker();
    frames(1);  // start: the check goes out
    EXPECT_EQ(checker->status(), ReachabilityStatus::PendingVerification);
    frames(2);  // delivered, then read
    EXPECT_EQ(checker->status(), c.after) << c.reply.code << " " << c.reply.failure;
    ASSERT_EQ(fake.sent().size(), 1u);
    EXPECT_EQ(fake.sent()[0].url, url);

    // Game time stopped: the retry still comes, after 5 s of real time.
    Time::setTimeScale(0);
    // The check went out about three frames ago, so this stops just short of 5 s and the next
    // second crosses it: one retry at most, as a second would be due near 10 s.
    Engine::get().runFor(4.5);
    EXPECT_EQ(fake.sent().size(), 1u);
    Engine::get().runFor(1.0);
    EXPECT_EQ(fake.sent().size(), c.after == ReachabilityStatus::NetVerified ? 1u : 2u);
    Time::setTimeScale(1);
    // The fake dies with this iteration, so the engine and Web must drop their pointers to it
    // first.
    Engine::get().removeSubsystem(&fake);
    Web::setClient(nullptr);
  }
}

TEST_F(ReachabilityTest, AClosedGateSendsNothingUntilItOpens) {
  FakeWebClient web;
  web.setDefaultReply(FakeWebReply::ok());
  use(&web, &web);
  Settings::setForTests(ReachabilityChecker::kAddressSetting, "https://service.example.test");
  // Shared, because the checker keeps the gate until TearDown, after this test's locals are gone.
  auto open = std::make_shared<bool>(false);
  auto* checker = makeChecker();
  checker->setGate([open] { return *open; });
  // The address is set and a reply is ready, so only the gate can be holding the checks back.
  Engine::get().runFor(30);
  EXPECT_TRUE(web.sent().empty());
  EXPECT_EQ(checker->checksSent(), 0);
  EXPECT_FALSE(checker->verified());
  *open = true;
  Engine::get().runFor(1);
  EXPECT_EQ(checker->checksSent(), 1);
  EXPECT_TRUE(checker->verified());
}

}  // namespace
