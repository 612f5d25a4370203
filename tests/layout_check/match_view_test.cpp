// The layout check on the match itself: a quick match played in the real
// match scene to the views a player meets (the ground view, the walk-in,
// the tap to play, a ball's run-up, running), each checked by the layout
// rules and for a view in which no camera draws the match (black).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "field/ball_script.h"
#include "match/in_gamecontroller.h"
#include "platform/core/engine.h"
#include "platform/render/render_system.h"
#include "platform/resources/resources.h"
#include "tests/layout_check/expected_failures.h"
#include "tests/layout_check/layout_rules.h"
#include "tests/layout_check/screen_cases.h"
#include "tests/whole_match/match_driver.h"

using S = INGAME_STATES;

namespace {

struct MatchView {
  const char* state;  // the case's name after "INGAME_"
  S reached;          // the match state the view is looked at in
  double hold;        // seconds of it looked at, a look every quarter second while the state lasts
  bool hit;           // the player plays a stroke at the ball first
  eng::Vec2 pressedAt;
};

// clang-format off
const MatchView kViews[] = {
  {"ground view", S::SHOW_ENTIRE_GROUND_VIEW, 1, false, {-1, -1}},
  // The walk-in of the player's opener, as long as it lasts (up to 8 s):
  // the entering camera shows him throughout.
  {"walk-in", S::BATSMAN_ENTERING_GROUND, 8, false, {-1, -1}},
  {"tap to play", S::SHOW_PITCH, 1, false, {-1, -1}},
  // The run-up of the ball the TAP TO PLAY press started.
  {"run-up", S::START_BOWLING, 1, false, kPlayButtonMiddle},
  // The ball struck and the RUN button up.
  {"running", S::READY_TO_PLAY, 0, true, {-1, -1}},
};
// clang-format on

std::string caseName(const MatchView& v) {
  ScreenCase c{"INGAME", v.state, nullptr};
  return c.name();
}

class LayoutCheckMatchView : public WholeMatchTest, public ::testing::WithParamInterface<size_t> {
 protected:
  void SetUp() override {
    WholeMatchTest::SetUp();
    eng::Resources::setTexturePixels(true);  // the rules read the pictures
    render_ = eng::RenderSystem::createNull();  // records what each camera draws
    eng::Engine::get().addSubsystem(render_.get());
  }
  void TearDown() override {
    eng::Engine::get().removeSubsystem(render_.get());
    render_.reset();
    WholeMatchTest::TearDown();
  }
  bool runDrawn() const { return draws().findTexture("BTN_TAKE_RUN_NORMAL") != nullptr; }
  std::unique_ptr<eng::RenderSystem> render_;
};

}  // namespace

TEST_P(LayoutCheckMatchView, KeepsTheRules) {
  const MatchView& v = kViews[GetParam()];
  // One stroke button a ball, once the ball is on its way (a fresh profile
  // bats with the buttons).
  int played = -1;
  if (v.hit)
    whileBatting = [this, &played](InGamecontroller& match) {
      const BallScript* ball = BallScript::SharedInstance();
      if (ball && ball->useTranslate == 1 && played != match.NoOfBallsThrown) {
        played = match.NoOfBallsThrown;
        press(580, 440, 120, 110);
      }
    };
  launch(PlayMode::BatOnly);
  if (HasFatalFailure()) return;
  const bool reached = driveUntil(
      [&](InGamecontroller& m) { return m.currentState == v.reached && (!v.hit || runDrawn()); }, 600);
  ASSERT_TRUE(reached) << "the match never showed " << v.state << ": " << where();
  // Each fault once, however many of the looks show it.
  std::vector<std::string> found;
  auto look = [&] {
    auto faults = layout::matchViewFaults(draws(), static_cast<int>(render_->lastFrame().cameras.size()), "INGAME",
                                          v.state);
    if (v.pressedAt.x >= 0)
      for (std::string& f : layout::underThePress(draws(), v.pressedAt, "INGAME", v.state)) faults.push_back(std::move(f));
    for (std::string& f : faults)
      if (std::find(found.begin(), found.end(), f) == found.end()) found.push_back(std::move(f));
  };
  step(2);
  look();
  for (double t = 0; t < v.hold && InGamecontroller::SharedInstance() &&
                     InGamecontroller::SharedInstance()->currentState == v.reached;
       t += 0.25) {
    seconds(0.25);
    look();
  }
  layout::expectOnlyListed(caseName(v), found);
}

INSTANTIATE_TEST_SUITE_P(, LayoutCheckMatchView, ::testing::Range<size_t>(0, std::size(kViews)),
                         [](const ::testing::TestParamInfo<size_t>& info) { return caseName(kViews[info.param]); });
