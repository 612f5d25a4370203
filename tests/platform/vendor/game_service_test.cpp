/*
 * Tests the desktop game service, which keeps best scores and achievement progress in a local
 * file, then its scripted fake, then the registry that hands out vendor services. The desktop
 * tests imitate separate runs: start() signs a service in, stop() destroys it, and a second
 * start() can know the old values only from the file. Reports finish later, so frames() must run
 * before a test looks at the results. The fake does the same through deliver().
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "platform/core/files.h"
#include "platform/vendor/desktop_ad_network.h"
#include "platform/vendor/desktop_game_service.h"
#include "platform/vendor/fake_game_service.h"
#include "platform/vendor/vendors.h"
#include "vendor_fixture.h"

using namespace eng;

namespace {

class DesktopGameServiceTest : public VendorTest {
 protected:
  // A service as one run has it: activated and signed in.
  std::unique_ptr<DesktopGameService> start() {
    auto s = std::make_unique<DesktopGameService>();
    hook(s->frameHook());
    s->activate();
    bool ok = false;
    // The callback writes to a local variable, so the frame that completes the sign-in must run
    // before this function returns.
    s->authenticate([&](bool r) { ok = r; });
    frames(1);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(s->isAuthenticated());
    return s;
  }
  void stop(std::unique_ptr<DesktopGameService>& s) {
    // The hook belongs to the service. Both the engine and the fixture's list must let go of it
    // before the service is destroyed, or they would keep a dangling pointer.
    Engine::get().removeSubsystem(&s->frameHook());
    std::erase(hooks_, &s->frameHook());
    s.reset();
  }
};

TEST_F(DesktopGameServiceTest, ScoresAndAchievementsSurviveARestart) {
  auto s = start();
  std::vector<bool> results;
  auto note = [&](bool ok) { results.push_back(ok); };
  s->reportScore(120, "leaderboard_global_runs", note);
  s->reportScore(80, "leaderboard_global_runs", note);  // lower: the best stays
  s->reportProgress("achievement_a", 100.0, note);
  s->reportProgress("achievement_b", 40.0, note);
  s->reportProgress("achievement_b", 10.0, note);  // progress never goes back
  EXPECT_TRUE(results.empty());  // completions come in the frame hook
  frames(1);
  // Five successes for five reports: the lower score and the lower progress change nothing, yet
  // they do not count as failures.
  EXPECT_EQ(results, (std::vector<bool>(5, true)));
  stop(s);

  auto again = start();
  EXPECT_EQ(again->bestScores().at("leaderboard_global_runs"), 120);
  EXPECT_DOUBLE_EQ(again->achievementProgress().at("achievement_a"), 100.0);
  EXPECT_DOUBLE_EQ(again->achievementProgress().at("achievement_b"), 40.0);
  EXPECT_TRUE(std::filesystem::exists(dataDir_ / DesktopGameService::kFileName));
}

TEST_F(DesktopGameServiceTest, SignedOutReportsFailAndChangeNothing) {
  auto s = start();
  s->signOut();
  EXPECT_FALSE(s->isAuthenticated());
  std::vector<bool> results;
  s->reportScore(5, "board", [&](bool ok) { results.push_back(ok); });
  s->reportProgress("ach", 100, [&](bool ok) { results.push_back(ok); });
  frames(1);
  // A refused report still gets its completion, and gets it through a frame like any other.
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  EXPECT_TRUE(s->bestScores().empty());
  EXPECT_TRUE(s->achievementProgress().empty());
}

TEST_F(DesktopGameServiceTest, SignInCanBeMadeToFail) {
  Settings::setForTests("game_service_sign_in", "fail");
  DesktopGameService s;
  hook(s.frameHook());
  int calls = 0;
  // Starts as true so that the false below can only come from the callback.
  bool result = true;
  s.authenticate([&](bool ok) {
    ++calls;
    result = ok;
  });
  // More frames than needed, to show that the completion runs once and not in each frame.
  frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(result);
  EXPECT_FALSE(s.isAuthenticated());
}

TEST_F(DesktopGameServiceTest, UnreadableFileStartsEmpty) {
  // Written before start(), so the service meets the broken file on its first read.
  std::ofstream(dataDir_ / DesktopGameService::kFileName) << "{ not json";
  auto s = start();
  EXPECT_TRUE(s->bestScores().empty());
  // A null completion is allowed. This report also shows that the next save replaces the
  // unreadable file.
  s->reportScore(7, "b", nullptr);
  frames(1);
  stop(s);
  auto again = start();
  EXPECT_EQ(again->bestScores().at("b"), 7);
}

TEST_F(DesktopGameServiceTest, AFullDiskKeepsTheSavedScores) {
  auto s = start();
  s->reportScore(120, "runs", nullptr);
  frames(1);
  // The hook returns an errno value to make a step fail, or 0 to let it go on. Here only the write
  // step fails.
  eng::setWriteFaultForTests([](WriteStep step, const std::string&) { return step == WriteStep::Write ? ENOSPC : 0; });
  std::vector<bool> results;
  s->reportScore(300, "runs", [&](bool ok) { results.push_back(ok); });
  s->reportProgress("ach", 100, [&](bool ok) { results.push_back(ok); });
  frames(1);
  // Cleared before the restart, so that the fault cannot touch anything the second run or a later
  // test writes.
  eng::setWriteFaultForTests(nullptr);
  EXPECT_EQ(results, (std::vector<bool>{false, false}));  // reported, not claimed
  stop(s);
  auto again = start();
  EXPECT_EQ(again->bestScores().at("runs"), 120);
}

TEST_F(DesktopGameServiceTest, ScreensShowAsOverlaysAndClose) {
  auto s = start();
  s->reportScore(321, "leaderboard_global_runs", nullptr);
  s->reportProgress("achievement_x", 100, nullptr);
  frames(1);

  s->showLeaderboardUI("leaderboard_global_runs");
  frames(1);
  EXPECT_EQ(s->view(), DesktopGameService::View::Leaderboard);
  EXPECT_NE(drawn().findText("LEADERBOARD"), nullptr);
  EXPECT_NE(drawn().findText("321"), nullptr);

  // Opened while the leaderboard is still up; no close is needed in between.
  s->showAchievementsUI();
  frames(1);
  EXPECT_NE(drawn().findText("ACHIEVEMENTS"), nullptr);
  EXPECT_NE(drawn().findText("UNLOCKED"), nullptr);

  // y is 640 - 70 + 25 = 595, near the lower edge of the 640-high screen.
  tap(480, 640 - 70 + 25);  // CLOSE
  frames(1);
  EXPECT_EQ(s->view(), DesktopGameService::View::None);
  EXPECT_EQ(drawn().findText("ACHIEVEMENTS"), nullptr);
}

TEST(FakeGameService, SignInAndGatingByScript) {
  FakeGameService fake;
  std::vector<bool> results;
  auto note = [&](bool ok) { results.push_back(ok); };

  fake.reportScore(10, "board", note);  // signed out
  fake.setSignInResult(false);
  fake.authenticate(note);
  fake.deliver();
  EXPECT_FALSE(fake.isAuthenticated());
  fake.setSignInResult(true);
  fake.authenticate(note);
  fake.deliver();
  EXPECT_TRUE(fake.isAuthenticated());
  fake.reportScore(20, "board", note);
  fake.reportProgress("ach", 100.0, note);
  // Set before deliver(), yet the two reports above still succeed: the answer is fixed when the
  // report is made, not when it is delivered.
  fake.setReportResult(false);
  fake.reportProgress("ach2", 50.0, note);
  fake.deliver();
  // In order: the signed-out score, the refused sign-in, the accepted sign-in, the score of 20,
  // the progress of 100, and the progress of 50 after failure was scripted.
  EXPECT_EQ(results, (std::vector<bool>{false, false, true, true, true, false}));

  const auto scores = fake.callsNamed("reportScore");
  // The score refused while signed out is recorded too, which puts the accepted one at index 1.
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[1].id, "board");
  EXPECT_EQ(scores[1].value, 20);
  fake.showLeaderboardUI("board");
  fake.showAchievementsUI();
  EXPECT_EQ(fake.count("showLeaderboardUI"), 1);
  EXPECT_EQ(fake.count("showAchievementsUI"), 1);
}

TEST(Vendors, MissingServicesReadAsNull) {
  // The registry is shared by the process, so services left by an earlier test must go first.
  Vendors::reset();
  EXPECT_EQ(Vendors::adNetwork(), nullptr);
  EXPECT_EQ(Vendors::store(), nullptr);
  EXPECT_EQ(Vendors::gameService(), nullptr);
  {
    // The inner scope matters: when desktop is destroyed, its services must vanish from the
    // registry, so that later lookups give null and not a dangling pointer.
    DesktopVendors desktop;
    desktop.install();
    // The cast compares both sides as pointers to the same base class.
    EXPECT_EQ(Vendors::adNetwork(), static_cast<AdNetwork*>(&desktop.ads()));
    EXPECT_NE(Vendors::store(), nullptr);
    EXPECT_NE(Vendors::gameService(), nullptr);
  }
  EXPECT_EQ(Vendors::adNetwork(), nullptr);
  EXPECT_EQ(Vendors::store(), nullptr);
}

}  // namespace
