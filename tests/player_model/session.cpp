#include "tests/player_model/session.h"

#include <cstdio>

#include "content/field_layout.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/fielder.h"
#include "match/in_gamecontroller.h"
#include "platform/core/time.h"
#include "platform/gui/gui_skin.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "tests/player_model/sight.h"

namespace player_model {

namespace {
// A ball is bowled, played and booked within this much real time, or the match is stuck.
constexpr double kQuietest = 120;
}  // namespace

void Session::SetUp() {
  BootTest::SetUp();
  // The profile lives in memory: a match saves ball by ball, and these tests
  // need nothing of it on disk.
  eng::prefs().close();
  // The labels' skin as the game loads it (the fixture's reset of the
  // resources dropped its loader).
  eng::GuiSkin::registerLoader();
  runner_.attach();
  log_ = std::make_unique<eng::LogCapture>();
}

void Session::TearDown() {
  log_.reset();
  runner_.detach();
  BootTest::TearDown();
}

bool Session::play(PlayerModel& model, const std::function<bool()>& done, double maxSeconds) {
  auto& engine = eng::Engine::get();
  const double end = eng::Time::realtimeSinceStartup() + maxSeconds;
  while (eng::Time::realtimeSinceStartup() < end) {
    if (done()) return true;
    const double dt = model.nextFrame();
    model.hand().feed(eng::Time::realtimeSinceStartup() + dt, input_);
    engine.frame(dt);
    noteRelease();
    noteLine();
    std::vector<std::string> written;
    if (logSeen_ > log_->lines().size()) logSeen_ = 0;  // the log was cleared
    for (; logSeen_ < log_->lines().size(); ++logSeen_) written.push_back(log_->lines()[logSeen_].text);
    watch_.afterFrame(written);
    const Sight sight(draws(), &runner_.physics());
    model.see(sight, eng::Time::realtimeSinceStartup());
  }
  return done();
}

bool Session::bootTo(PlayerModel& model, int difficulty) {
  bootFromFirstScene();
  if (!play(model, [] { return GameStates::currentState == GAME_STATE::MAIN_MENU; }, 30)) return false;
  // Lifetime runs that put the player at a level of that difficulty (a
  // one-innings match takes its difficulty from the level); a match of two
  // innings keeps the shell's own difficulty, which the launcher copies and
  // no screen chooses, so it is set here as a scene would set it.
  static constexpr int kRunsFor[] = {0, 600, 1600};
  const int level = std::clamp(difficulty, 0, 2);
  const int runs = kRunsFor[level];
  eng::Prefs::setInt("Total_Runs", runs);
  GameManager* shell = GameManager::SharedInstance();
  if (!shell) return false;
  shell->Total_Runs = runs;
  shell->SetGameLevel();
  eng::Prefs::setInt("Total_level", shell->Total_level);
  shell->DifficultyIndex = level;
  return true;
}

bool Session::playMatch(PlayerModel& model, double maxSeconds, std::string& stuck) {
  size_t lines = 0;
  GAME_STATE screen = GameStates::currentState;
  INGAME_STATES step = INGAME_STATES::NONE;
  double lastChange = eng::Time::realtimeSinceStartup();
  const bool over = play(model, [&] {
    const double now = eng::Time::realtimeSinceStartup();
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    const INGAME_STATES s = match ? match->currentState : INGAME_STATES::NONE;
    if (log_->lines().size() != lines || GameStates::currentState != screen || s != step) {
      lines = log_->lines().size();
      screen = GameStates::currentState;
      step = s;
      lastChange = now;
    }
    if (GameStates::currentState == GAME_STATE::GAME_DECISION) return true;
    if (now - lastChange > kQuietest) {
      stuck = "nothing happened for " + std::to_string(kQuietest) + " s: " + where();
      return true;
    }
    return false;
  }, maxSeconds);
  if (!over) stuck = "the match took longer than " + std::to_string(maxSeconds) + " s: " + where();
  return stuck.empty() && GameStates::currentState == GAME_STATE::GAME_DECISION;
}

void Session::noteRelease() {
  const InGamecontroller* match = InGamecontroller::SharedInstance();
  if (!match) return;
  // A ball thrown this frame: the score as the frame before left it (the
  // release itself may book a no-ball).
  if (match->NoOfBallsThrown != thrown_ && match->NoOfBallsThrown > 0) {
    releases_.push_back({match->isPlayerBatting, scoreBefore_, eng::Time::realtimeSinceStartup(), std::nullopt});
    inFlight_ = false;
  }
  thrown_ = match->NoOfBallsThrown;
  scoreBefore_ = match->CurrentMatchRuns;
}

void Session::noteLine() {
  const BallScript* ball = BallScript::SharedInstance();
  if (!ball || releases_.empty() || releases_.back().lineAtStumps) return;
  if (ball->useTranslate == 1) inFlight_ = true;
  if (!inFlight_ || ball->useTranslate != -1 || ball->isHitToBat || ball->isHitToBody) return;
  // Off the pitch, on its way: straight on along the ground to the stumps.
  const eng::Rigidbody* body = ball->getComponent<eng::Rigidbody>();
  const eng::Vec3 p = ball->transform().position(), v = body ? body->velocity() : eng::Vec3{};
  if (v.z < 10 || p.z > field_layout::kStumpsZ) return;
  releases_.back().lineAtStumps = p.x + v.x / v.z * (field_layout::kStumpsZ - p.z);
}

std::vector<std::string> Session::matchLines() const {
  std::vector<std::string> out;
  for (const auto& l : log_->lines())
    if (l.text.rfind("Delivery: ", 0) == 0 || l.text.rfind("Match decision: ", 0) == 0) out.push_back(l.text);
  return out;
}

std::string Session::where() const {
  std::string s = std::string("screen ") + toString(GameStates::currentState);
  if (const InGamecontroller* m = InGamecontroller::SharedInstance())
    s += std::string(", match step ") + toString(m->currentState) + (m->isPlayerBatting ? ", player batting" : ", player bowling") +
         ", " + std::to_string(m->CurrentMatchRuns) + "/" + std::to_string(m->WicketCount);
  if (const BatsmanScript* b = BatsmanScript::SharedInstance()) s += std::string(", batsman ") + toString(b->currentState);
  if (const BallScript* ball = BallScript::SharedInstance()) {
    const eng::Vec3 p = ball->transform().position();
    const eng::Rigidbody* body = ball->getComponent<eng::Rigidbody>();
    const eng::Vec3 v = body ? body->velocity() : eng::Vec3{};
    char buf[160];
    std::snprintf(buf, sizeof buf, ", ball at (%.1f, %.1f, %.1f) going (%.1f, %.1f, %.1f)", p.x, p.y, p.z, v.x, v.y, v.z);
    s += buf;
    s += std::string(ball->isHitToBat ? " hit" : "") + (ball->isHitToBoundaryLine ? " at the rope" : "") +
         (ball->isBallGrounded ? " grounded" : "") + (ball->isBallInFielderHand ? " in a fielder's hand" : "") +
         (ball->isBallAtWicketKeeper ? " with the keeper" : "") + (body && body->isKinematic() ? " kinematic" : "") +
         (body && runner_.physics().isAsleep(*body) ? " asleep" : "");
  }
  // The fielders, for a ball that stays in the field: where each is and what he does.
  s += std::string(" fielding ") + (Fielder::fieldingActivated ? "on" : "off");
  for (Fielder* f : eng::findObjectsOfType<Fielder>()) {
    const eng::Vec3 p = f->transform().position();
    char b[128];
    std::snprintf(b, sizeof b, " [%s %s (%.0f %.0f)]", f->gameObject().name().c_str(), toString(f->currentState), p.x,
                  p.z);
    s += b;
  }
  s += "; on screen:";
  for (const auto& c : draws().commands) {
    const std::string& what = c.texture.empty() ? c.text : c.texture;
    if (!what.empty() && what.size() < 40) s += " " + what;
  }
  return s;
}

}  // namespace player_model
