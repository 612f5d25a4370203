// The analytics client: request bytes, the session start, failures into the
// offline queue, and the resend.
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"
#include "platform/net/reachability_checker.h"
#include "platform/net/web_form.h"
#include "services/analytics_check.h"
#include "services_fixture.h"

namespace {

constexpr const char* kBase = "https://analytics.example.test";
const std::string kSessionUrl = std::string(kBase) + "/zun/analyticsapi/1.0/sessionstart";
const std::string kEventUrl = std::string(kBase) + "/zun/analyticsapi/1.0/events";

class AnalyticsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    savedTz_ = std::getenv("TZ") ? std::getenv("TZ") : "";
    savedLcAll_ = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    setenv("TZ", "UTC", 1);
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    tzset();
    AnalyticsCheck::clock = [] { return std::time_t{1700000000}; };  // 2023-11-14 22:13:20 UTC
    int n = 0;
    AnalyticsCheck::uuidSource = [n]() mutable { return "key-" + std::to_string(++n); };
    eng::Application::setDeviceModelOverride("Pixel 3a");
    eng::Application::setOperatingSystemOverride("Android OS 9 / API-28 (PQ3B.190801.002)");
    eng::Application::setPlatformNameOverride("Android");
    eng::Prefs::setInt("consent", 1);  // the player has agreed (consent cases set it back)
    useWeb();
  }
  void TearDown() override {
    ServicesTest::TearDown();
    restore("TZ", savedTz_);
    restore("LC_ALL", savedLcAll_);
    tzset();
  }
  static void restore(const char* name, const std::string& value) {
    if (value.empty())
      unsetenv(name);
    else
      setenv(name, value.c_str(), 1);
  }
  void configure(const std::string& key = "k3y") {
    eng::Settings::setForTests("analytics_service_base_url", kBase);
    eng::Settings::setForTests("analytics_api_key", key);
  }
  AnalyticsCheck* makeClient(bool withChecker = false) {
    auto* object = eng::GameObject::create("AnalyticsCheck");
    if (withChecker) checker_ = object->addComponent<eng::ReachabilityChecker>();
    return object->addComponent<AnalyticsCheck>();
  }
  std::vector<eng::FakeWebClient::Sent> posts() const {
    std::vector<eng::FakeWebClient::Sent> out;
    for (const auto& s : web().sent())
      if (s.method == eng::WebMethod::Post) out.push_back(s);
    return out;
  }
  static std::string enc(const std::string& s) { return eng::WebForm::encode(s); }
  std::string deviceId() const { return eng::Application::deviceUniqueIdentifier(); }
  std::string common() const {
    return "device_id=" + deviceId() + "&session_id=" + enc(sessionId_) + "&user_code=&game_id=" +
           enc(eng::Application::identifier()) + "&game_version=" + enc(eng::Application::version());
  }
  int queued() { return AnalyticsCheck::Instance()->queue().size(); }

  std::string savedTz_, savedLcAll_, sessionId_;
  eng::ReachabilityChecker* checker_ = nullptr;
};

TEST_F(AnalyticsTest, EventRequestByteForByte) {
  configure();
  GameManager* gm = makeGameManager(0);
  sessionId_ = gm->UniquesessionId = "20231114221320" + deviceId() + "3";
  AnalyticsCheck* client = makeClient();
  client->LogEvent("MATCH_END", "QUICK_MATCH", "3", "4", "", "", "", "", "", "", "", "Source", "1", "200", "",
                   "Zürich & co=1");
  ASSERT_EQ(posts().size(), 1u);
  const auto sent = posts()[0];
  EXPECT_EQ(sent.url, kEventUrl);
  EXPECT_EQ(sent.headers, (eng::WebHeaders{{"Authorization", "key=k3y"},
                                           {"Content-Type", "application/x-www-form-urlencoded"}}));
  EXPECT_EQ(sent.bodyText(),
            "event_name=MATCH_END&time_stamp=2023-11-14+22%3A13%3A20&" + common() +
                "&param1=QUICK_MATCH&param2=3&param3=4&param4=&param5=&param6=&param7=&param8=&param9=&param10="
                "&param11=Source&param12=1&param13=200&param14=&param15=Z%C3%BCrich+%26+co%3D1");

  // No parameters: all fifteen still there, empty; a fresh key per request.
  client->LogEvent("GAMELAUNCH");
  const std::string body = posts()[1].bodyText();
  EXPECT_NE(body.find("&param1=&param2=&param3=&param4=&param5=&param6=&param7=&param8=&param9=&param10="
                      "&param11=&param12=&param13=&param14=&param15="),
            std::string::npos);
  EXPECT_EQ(body.substr(body.size() - 9), "&param15=");
}

TEST_F(AnalyticsTest, SessionStartEightSecondsIntoTheRun) {
  configure();
  sessionId_ = makeGameManager(0)->UniquesessionId = "20231114221320" + deviceId() + "1";
  makeClient();
  eng::Engine::get().runFor(7.9);
  EXPECT_TRUE(posts().empty());
  eng::Engine::get().runFor(0.2);
  ASSERT_EQ(posts().size(), 1u);
  const auto sent = posts()[0];
  EXPECT_EQ(sent.url, kSessionUrl);
  EXPECT_EQ(sent.headers.at("Authorization"), "key=k3y");
  EXPECT_EQ(sent.bodyText(), "time_stamp=2023-11-14+22%3A13%3A20&" + common().substr(0, common().find("&game_id")) +
                                 "&country=NA&city=NA&make_model=Pixel+3a&OS=Android&language=French"
                                 "&os_version=Android+OS+9+%2F+API-28&game_id=" +
                                 enc(eng::Application::identifier()) + "&game_version=" +
                                 enc(eng::Application::version()) + "&source_of_acquisition=");
  eng::Engine::get().runFor(20);
  EXPECT_EQ(posts().size(), 1u);  // once per run
}

TEST_F(AnalyticsTest, SessionStartWaitsWhileTimeStandsStill) {
  configure();
  makeGameManager(0)->UniquesessionId = "20231114221320" + deviceId() + "1";
  makeClient();
  eng::Time::setTimeScale(0);
  eng::Engine::get().runFor(20);
  EXPECT_TRUE(posts().empty());
  eng::Time::setTimeScale(1);
  eng::Engine::get().runFor(7.9);
  EXPECT_TRUE(posts().empty());
  eng::Engine::get().runFor(0.2);
  EXPECT_EQ(posts().size(), 1u);
}

TEST_F(AnalyticsTest, OsVersionCut) {
  struct Case {
    const char* os;
    const char* cut;
  } cases[] = {
      {"Android OS 9 / API-28 (PQ3B.190801.002)", "Android OS 9 / API-28"},
      {"A (x) B (y) ", "A  B "},  // both runs go, the blanks stay, only the last char is dropped
      {"Android OS 9", "Android OS "},
      {"", ""},
      {"(only)", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AnalyticsCheck::OsVersionText(c.os), c.cut) << c.os;
}

TEST_F(AnalyticsTest, WithoutAnAddressNothingIsSentOrQueued) {
  web().setDefaultReply(eng::FakeWebReply::unreachable());
  AnalyticsCheck* client = makeClient(true);
  client->LogEvent("GAMELAUNCH", "GAMELAUNCH");
  eng::Engine::get().runFor(12);
  client->CheckForOfflineEntry();
  frames(2);
  EXPECT_TRUE(web().sent().empty());
  for (int n = 0; n < 4; ++n) EXPECT_FALSE(std::filesystem::exists(dataDir_ / ("OfflineData" + std::to_string(n) + ".bin")));
}

TEST_F(AnalyticsTest, FailedPostIsQueuedWithoutTheKeyAndResentWithTheCurrentOne) {
  configure("old-key");
  web().respond(kEventUrl, eng::FakeWebReply::unreachable());
  web().respond(kBase, eng::FakeWebReply::unreachable());
  AnalyticsCheck* client = makeClient(true);
  client->LogEvent("GAMEINSTALL", "GAMEINSTALL");
  frames(2);
  const std::string firstBody = posts()[0].bodyText();

  auto file = SaveData::LoadLocalFile("OfflineData0");
  ASSERT_EQ(file.state, SaveData::FileState::Ok);
  ASSERT_EQ(file.list.OfflineAnalyticConatainerObjectlist.size(), 1u);
  const auto& record = file.list.OfflineAnalyticConatainerObjectlist[0];
  EXPECT_EQ(record.uniqueKey, "key-1");
  EXPECT_EQ(record.webRequestType, 1);
  EXPECT_EQ(eng::toText(record.formData), firstBody);
  EXPECT_EQ(record.headers, (eng::WebHeaders{{"Content-Type", "application/x-www-form-urlencoded"}}));

  // The shell's start-up request finds the service unverified: nothing yet.
  client->CheckForOfflineEntry();
  frames(10);
  EXPECT_FALSE(client->offlineFlushStarted());

  // The service comes back later in the run: the queue goes out then, once.
  eng::Settings::setForTests("analytics_api_key", "new-key");
  web().respond(kBase, eng::FakeWebReply::ok());
  web().respond(kEventUrl, eng::FakeWebReply::ok());
  web().clearSent();
  eng::Engine::get().runFor(6);
  ASSERT_TRUE(checker_->verified());
  EXPECT_TRUE(client->offlineFlushStarted());
  auto resent = posts();
  ASSERT_EQ(resent.size(), 1u);
  EXPECT_EQ(resent[0].url, kEventUrl);
  EXPECT_EQ(resent[0].bodyText(), firstBody);
  EXPECT_EQ(resent[0].headers.at("Authorization"), "key=new-key");
  EXPECT_EQ(queued(), 0);
  EXPECT_TRUE(std::filesystem::exists(dataDir_ / "OfflineData0.bin"));  // an emptied file stays

  // A later failure waits for the next run.
  web().respond(kEventUrl, eng::FakeWebReply::status(503));
  client->LogEvent("MODE_SELECTION", "QUICK_MATCH");
  eng::Engine::get().runFor(2);
  web().respond(kEventUrl, eng::FakeWebReply::ok());
  client->CheckForOfflineEntry();
  eng::Engine::get().runFor(2);
  EXPECT_EQ(queued(), 1);
}

TEST_F(AnalyticsTest, ReplyDecidesWhatIsKept) {
  struct Case {
    eng::FakeWebReply reply;
    bool queuedLive;   // a live request with this answer is queued
    bool keptResend;   // a resend with this answer stays queued
  } cases[] = {
      {eng::FakeWebReply::ok("whatever"), false, false},
      {eng::FakeWebReply::status(302), false, false},
      {eng::FakeWebReply::unreachable(), true, true},
      {eng::FakeWebReply::status(500), true, true},
      {eng::FakeWebReply::status(408), true, true},
      {eng::FakeWebReply::status(429), true, true},
      {eng::FakeWebReply::status(401), true, true},  // a rejected key: resent with the current one
      {eng::FakeWebReply::status(403), true, true},
      {eng::FakeWebReply::status(404), true, true},  // a wrong address
      {eng::FakeWebReply::status(400), false, false},  // malformed: the only answers that drop a record
      {eng::FakeWebReply::status(413), false, false},
      {eng::FakeWebReply::status(422), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.reply.code) + " " + c.reply.failure);
    eng::Engine::get().resetForTests();
    for (int n = 0; n < 4; ++n) SaveData::DeleteLocalFile("OfflineData" + std::to_string(n));
    configure();
    web().respond(kEventUrl, c.reply);
    web().respond(kBase, eng::FakeWebReply::unreachable());
    AnalyticsCheck* client = makeClient(true);
    client->LogEvent("GAMELAUNCH", "GAMELAUNCH");
    frames(2);
    EXPECT_EQ(queued(), c.queuedLive ? 1 : 0);

    OfflineAnalyticConatainerObject record{"resend-me", 1, eng::toBytes("event_name=X"), {}};
    client->queue().append(record);
    web().respond(kBase, eng::FakeWebReply::ok());
    eng::Engine::get().runFor(6);
    ASSERT_TRUE(client->offlineFlushStarted());
    auto file = SaveData::LoadLocalFile("OfflineData0");
    bool kept = false;
    for (const auto& r : file.list.OfflineAnalyticConatainerObjectlist) kept |= r.uniqueKey == "resend-me";
    EXPECT_EQ(kept, c.keptResend);
  }
}

TEST_F(AnalyticsTest, FlushSendsOneRecordPerFrameFromEveryReadableFile) {
  configure();
  OfflineAnalyticConatainerList big, small;
  for (int i = 0; i < 25; ++i)
    big.OfflineAnalyticConatainerObjectlist.push_back({"a" + std::to_string(i), i % 2, eng::toBytes("n=" + std::to_string(i)), {}});
  small.OfflineAnalyticConatainerObjectlist.push_back({"b0", 0, eng::toBytes("s=1"), {}});
  ASSERT_TRUE(SaveData::StoreLocalFile("OfflineData0", big));
  {
    std::ofstream corrupt(dataDir_ / "OfflineData1.bin", std::ios::binary);
    corrupt << "CQF1 this is not a queue";
  }
  ASSERT_TRUE(SaveData::StoreLocalFile("OfflineData2", small));
  AnalyticsCheck* client = makeClient(true);
  frames(1);
  web().deliver();  // the checker's answer
  ASSERT_TRUE(posts().empty());
  // Replies come in the frame after each post: one post a frame, 25 + 1
  // records on 26 consecutive frames from the frame the flush starts, then nothing.
  std::vector<size_t> perFrame;
  for (int f = 0; f < 30; ++f) {
    const size_t before = posts().size();
    frames(1);
    if (f == 0) {
      ASSERT_TRUE(client->offlineFlushStarted());
    }
    perFrame.push_back(posts().size() - before);
  }
  std::vector<size_t> expected(26, 1);
  expected.resize(30, 0);
  EXPECT_EQ(perFrame, expected);
  EXPECT_EQ(posts().size(), 26u);
  EXPECT_EQ(posts()[1].url, kEventUrl);    // type 1
  EXPECT_EQ(posts()[0].url, kSessionUrl);  // type 0
  EXPECT_EQ(posts().back().bodyText(), "s=1");
  frames(2);
  EXPECT_EQ(queued(), 0);
  // The damaged file, with no whole record in it, was moved aside: its slot is free.
  EXPECT_FALSE(std::filesystem::exists(dataDir_ / "OfflineData1.bin"));
  int kept = 0;
  for (const auto& e : std::filesystem::directory_iterator(dataDir_))
    kept += e.path().filename().string().rfind("OfflineData1.bin.damaged-", 0) == 0;
  EXPECT_EQ(kept, 1);
}

TEST_F(AnalyticsTest, AtMostFourRequestsAreOpenAtOnce) {
  configure();
  OfflineAnalyticConatainerList list;
  for (int i = 0; i < 10; ++i)
    list.OfflineAnalyticConatainerObjectlist.push_back({"q" + std::to_string(i), 1, eng::toBytes("n=" + std::to_string(i)), {}});
  ASSERT_TRUE(SaveData::StoreLocalFile("OfflineData0", list));
  AnalyticsCheck* client = makeClient(true);
  frames(1);
  web().deliver();  // the checker's answer
  web().setHolding(true);  // a stalled service: no reply comes
  frames(20);
  EXPECT_EQ(posts().size(), 4u);
  // Live records wait their turn too, and go out as slots free.
  for (int i = 0; i < 3; ++i) client->LogEvent("GAMELAUNCH");
  frames(5);
  EXPECT_EQ(posts().size(), 4u);
  EXPECT_EQ(client->openRequests(), 4);
  web().setHolding(false);
  web().deliver();
  for (int f = 0; f < 40; ++f) {
    frames(1);
    EXPECT_LE(client->openRequests(), 4);
  }
  EXPECT_EQ(posts().size(), 13u);
  EXPECT_EQ(queued(), 0);
}

TEST_F(AnalyticsTest, NothingLeavesBeforeConsent) {
  configure();
  eng::Prefs::setInt("consent", 0);
  web().setDefaultReply(eng::FakeWebReply::ok());
  // The first scene: the client and its checker, no shell yet, the panel up.
  auto* object = eng::GameObject::create("AnalyticsCheck");
  checker_ = object->addComponent<eng::ReachabilityChecker>();
  AnalyticsCheck* client = object->addComponent<AnalyticsCheck>();
  client->LogEvent("GAMEINSTALL", "GAMEINSTALL");
  eng::Engine::get().runFor(30);
  EXPECT_TRUE(web().sent().empty());  // no reachability request, no record
  EXPECT_EQ(checker_->checksSent(), 0);
  EXPECT_EQ(queued(), 1);  // the record waits in the queue

  // Accepted; the shell boots and makes its session id.
  eng::Prefs::setInt("consent", 1);
  sessionId_ = makeGameManager(0)->UniquesessionId = "20231114221320" + deviceId() + "1";
  eng::Engine::get().runFor(3);
  ASSERT_TRUE(checker_->verified());
  ASSERT_TRUE(client->offlineFlushStarted());
  frames(5);
  std::vector<std::string> urls;
  for (const auto& p : posts()) urls.push_back(p.url);
  EXPECT_EQ(urls, (std::vector<std::string>{kSessionUrl, kEventUrl}));
  EXPECT_NE(posts()[0].bodyText().find("&session_id=" + enc(sessionId_) + "&"), std::string::npos);
  EXPECT_EQ(posts()[1].bodyText().rfind("event_name=GAMEINSTALL&", 0), 0u);
  EXPECT_EQ(queued(), 0);
}

TEST_F(AnalyticsTest, UnusableAddressOrKeyIsReportedOnceAndTurnsAnalyticsOff) {
  struct Case {
    const char* setting;
    const char* value;
    const char* problem;
  } cases[] = {
      {"analytics_service_base_url", "https://user:s3cret@analytics.example.test", "user name or password"},
      {"analytics_service_base_url", "https://analytics.example.test/?x=1#frag", "query or fragment"},
      {"analytics_service_base_url", "ftp://analytics.example.test", "not an http"},
      {"analytics_service_base_url", "https://analytics.example.test\r\nX-s3cret: 1", "control characters"},
      {"analytics_api_key", "k3y\r\nX-s3cret: 1", "control characters"},
      {"analytics_api_key", "s3cret with spaces", "control characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    restart();
    configure();
    eng::Settings::setForTests(c.setting, c.value);
    web().setDefaultReply(eng::FakeWebReply::unreachable());
    eng::LogCapture cap;
    AnalyticsCheck* client = makeClient(true);
    client->LogEvent("GAMELAUNCH", "GAMELAUNCH");
    eng::Engine::get().runFor(12);
    EXPECT_FALSE(AnalyticsCheck::Configured());
    EXPECT_TRUE(web().sent().empty());
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(cap.count(std::string("Settings: ") + c.setting + " "), 1u);  // once, by name
    EXPECT_TRUE(cap.contains(c.problem));
    for (const auto& line : cap.lines()) EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
  }
}

TEST_F(AnalyticsTest, OneClientPerRun) {
  auto* first = makeClient();
  EXPECT_EQ(makeClient(), nullptr);
  EXPECT_EQ(AnalyticsCheck::Instance(), first);
  eng::Engine::get().resetForTests();
  EXPECT_EQ(AnalyticsCheck::Instance(), nullptr);
}

}  // namespace
