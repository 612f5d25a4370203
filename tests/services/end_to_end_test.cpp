// The analytics client against a real HTTP peer on 127.0.0.1 (cpp-httplib):
// a run delivers its session start; with the peer down the records land in
// the queue files; a later run with the peer back delivers them and the files
// empty. Every wait is for an event, with a wall-time guard against a fault.
#include <atomic>
#include <chrono>
#include <thread>

#include "../platform/net/local_server.h"
#include "platform/net/curl_web_client.h"
#include "services/analytics_check.h"
#include "services/service_objects.h"
#include "services_fixture.h"

namespace {

class EndToEndTest : public ServicesTest {
 protected:
  // One run of the game's first scene with the analytics service at `base`.
  struct Run {
    EndToEndTest& t;
    eng::CurlWebClient client;
    Run(EndToEndTest& test, const std::string& base) : t(test) {
      eng::Engine::get().resetForTests();
      eng::Settings::setForTests("analytics_service_base_url", base);
      eng::Settings::setForTests("analytics_api_key", "e2ekey0123456789abcdefghijklmnopqrs");
      eng::Web::setClient(&client);
      eng::Engine::get().addSubsystem(&client);
      // A player who has agreed, and the shell's session id for the session start.
      eng::Prefs::setInt("consent", 1);
      t.makeGameManager(0)->UniquesessionId = "20231114221320e2e1";
      addServiceObjects();
    }
    ~Run() {
      eng::Engine::get().resetForTests();
      eng::Engine::get().removeSubsystem(&client);
      eng::Web::setClient(nullptr);
    }
    // Frames until `done` (kWaitGuard at most). While a transfer is under way
    // the game's clock waits for it, so what the game does at a time of its
    // own (the session start at 8 s) never depends on how fast the machine
    // answers.
    bool until(const std::function<bool()>& done) {
      return pumpUntil(done, [this] {
        if (client.pendingCount() > 0 && client.poll() == 0) return;  // a frame once the reply is in
        eng::Engine::get().frame(1.0 / 60.0);
      });
    }
  };

  int queuedOnDisk() const { return OfflineAnalyticsQueue().size(); }
  static size_t postsTo(LocalServer& s, const std::string& path) {
    size_t n = 0;
    for (const auto& r : s.received()) n += r.method == "POST" && r.path == path;
    return n;
  }
};

TEST_F(EndToEndTest, SessionStartDeliveredQueuedWhileDownAndResentLater) {
  const std::string session = AnalyticsCheck::kSessionPath;
  const std::string events = AnalyticsCheck::kEventPath;
  {
    LocalServer up;
    up.server().Post(session, [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    Run run(*this, up.url());
    eng::Engine::get().runFor(7.5);
    EXPECT_EQ(postsTo(up, session), 0u);
    ASSERT_TRUE(run.until([&] { return postsTo(up, session) == 1; }));
    const auto got = up.received();
    const ReceivedRequest* post = nullptr;
    for (const auto& r : got)
      if (r.method == "POST") post = &r;
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->body.rfind("time_stamp=", 0), 0u);
    EXPECT_NE(post->body.find("&country=NA&city=NA&"), std::string::npos);
    EXPECT_EQ(post->headers.find("Authorization")->second, "key=e2ekey0123456789abcdefghijklmnopqrs");
    EXPECT_EQ(post->headers.find("Content-Type")->second, "application/x-www-form-urlencoded");
    EXPECT_TRUE(run.until([&] { return run.client.pendingCount() == 0; }));  // the reply has landed
  }
  EXPECT_EQ(queuedOnDisk(), 0);

  // The service is down for a whole run: its records go to the files.
  {
    const ClosedPort closed;
    ASSERT_GT(closed.port(), 0);
    Run run(*this, closed.url());
    AnalyticsCheck::Instance()->LogEvent("GAMELAUNCH", "GAMELAUNCH");
    eng::Engine::get().runFor(8.2);
    ASSERT_TRUE(run.until([&] { return queuedOnDisk() == 2; }));
  }
  EXPECT_TRUE(std::filesystem::exists(dataDir_ / "OfflineData0.bin"));

  // Back again: a later run delivers them, and the files empty.
  LocalServer back;
  back.server().Post(session, [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  back.server().Post(events, [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  {
    Run run(*this, back.url());
    ASSERT_TRUE(run.until([&] { return queuedOnDisk() == 0 && postsTo(back, events) == 1; }));
    EXPECT_TRUE(AnalyticsCheck::Instance()->offlineFlushStarted());
    EXPECT_EQ(postsTo(back, session), 1u);  // the queued one; this run's own comes at 8 s
    bool resentEvent = false;
    for (const auto& r : back.received())
      resentEvent |= r.path == events && r.body.rfind("event_name=GAMELAUNCH&", 0) == 0 &&
                     r.headers.find("Authorization")->second == "key=e2ekey0123456789abcdefghijklmnopqrs";
    EXPECT_TRUE(resentEvent);
  }
  EXPECT_EQ(queuedOnDisk(), 0);
}

// The game quits while a stalled service holds its records: they are queued
// (on the queue's worker thread) before the client goes, and a later run
// delivers them.
TEST_F(EndToEndTest, RecordsInFlightAtQuitAreQueued) {
  AnalyticsCheck::queueOnWorkerThread = true;
  const std::string events = AnalyticsCheck::kEventPath;
  std::atomic<int> arrived{0};
  std::atomic<bool> release{false};
  {
    LocalServer stalled;
    stalled.server().Post(events, [&](const httplib::Request&, httplib::Response& res) {
      ++arrived;
      const auto until = std::chrono::steady_clock::now() + kWaitGuard;
      while (!release && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.set_content("late", "text/plain");
    });
    {
      Run run(*this, stalled.url());
      for (const char* name : {"GAMEINSTALL", "GAMELAUNCH", "MODE_SELECTION"})
        AnalyticsCheck::Instance()->LogEvent(name, name);
      ASSERT_TRUE(run.until([&] { return arrived == 3; }));
      EXPECT_EQ(queuedOnDisk(), 0);  // nothing failed yet
    }  // the run ends: the client is destroyed with three requests open
    release = true;
  }
  EXPECT_EQ(queuedOnDisk(), 3);

  LocalServer back;
  back.server().Post(events, [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  {
    Run run(*this, back.url());
    ASSERT_TRUE(run.until([&] { return postsTo(back, events) == 3 && queuedOnDisk() == 0; }));
  }
}

}  // namespace
