// The player model itself, in the real game: from the menus he gets to the
// match he chose, in each play mode; with each batting control he plays a
// whole match, his strokes ending a lead before the ball as he meant them
// (give or take a person's error) and meeting it, and his deliveries pitched
// where he meant them, at many lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <set>

#include "content/field_layout.h"
#include "match/in_gamecontroller.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "shell/game_manager.h"
#include "tests/player_model/batting_play.h"
#include "tests/player_model/match_figures.h"
#include "tests/player_model/session.h"

namespace player_model {
namespace {

using Step = INGAME_STATES;

struct ModeCase {
  const char* name;
  int playMode;
  bool batFirst;
  bool playerBats;  // at the first ball
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class PlayerModelMenus : public Session, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PlayerModelMenus, StartsTheQuickMatchHeChose) {
  const ModeCase c = GetParam();
  eng::Random::seed(4);
  Style style;
  style.playMode = c.playMode;
  style.batFirst = c.batFirst;
  PlayerModel model(4, style);
  ASSERT_TRUE(bootTo(model, 0)) << where();
  const bool bowled = play(model, [] {
    const InGamecontroller* m = InGamecontroller::SharedInstance();
    return m && m->currentState == Step::READY_TO_PLAY;
  }, 120);
  ASSERT_TRUE(bowled) << where();
  const InGamecontroller* match = InGamecontroller::SharedInstance();
  // With this seed he wins the toss, so his call decides who bats first.
  if (c.playMode == 1) {
    ASSERT_TRUE(match->playerWinToss);
  }
  EXPECT_EQ(match->isPlayerBatting, c.playerBats);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayerModelMenus,
                         ::testing::Values(ModeCase{"BowlOnly", 0, true, false}, ModeCase{"BatOnly", 2, false, true},
                                           ModeCase{"BatAndBowlBattingFirst", 1, true, true},
                                           ModeCase{"BatAndBowlBowlingFirst", 1, false, false}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

struct ControlCase {
  const char* name;
  Control control;
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

class PlayerModelControls : public Session, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(PlayerModelControls, BatsAndBowlsAWholeMatch) {
  const Control control = GetParam().control;
  eng::Random::seed(11);
  Style style;
  style.control = control;
  style.batFirst = false;  // a whole innings of his bowling, whatever becomes of his batting
  PlayerModel model(11, style);
  ASSERT_TRUE(bootTo(model, 0)) << where();
  std::string stuck;
  ASSERT_TRUE(playMatch(model, 3000, stuck)) << stuck;
  const GameManager* shell = GameManager::SharedInstance();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->isButtonMode, control == Control::Buttons) << "the control he chose";
  EXPECT_EQ(shell->isJoyStickMode, control == Control::Joystick) << "the control he chose";

  MatchLines lines;
  lines.read(matchLines());
  int played = 0, met = 0;
  std::set<std::string> lengths;
  for (const DeliveryLine& d : lines.deliveries) {
    if (!d.playerBats) lengths.insert(d.length);
    if (!d.playerBats || d.stroke == "none" || d.stroke == "SKIP_SHOT") continue;
    ++played;
    met += d.contact == "bat";
  }
  ASSERT_GT(played, 6);
  // The joystick's stroke is two gestures, the knob pushed and then the
  // stroke button tapped (a fifth of a second): to a full ball, at the bat
  // 0.7 s after the release, he cannot finish it in time once he has judged
  // the ball, and half his strokes end late.
  const int share = control == Control::Joystick ? 4 : 7;
  EXPECT_GE(met * 10, played * share) << met << " of his " << played << " strokes met the ball";

  // Each stroke ended about the lead he meant before the ball came.
  int timed = 0, asMeant = 0, inSpread = 0;
  for (const StrokeTry& t : model.strokes()) {
    if (t.stroke < 0 || t.arrivedAt < 0) continue;
    const double lead = t.arrivedAt - t.strokeAt;
    ++timed;
    asMeant += std::fabs(lead - t.meantLead) < 0.15;
    inSpread += lead >= style.profile.leadFrom - 0.1 && lead <= style.profile.leadTo + 0.15;
  }
  ASSERT_GT(timed, 6);
  EXPECT_GE(asMeant * 10, timed * 8) << asMeant << " of " << timed << " strokes ended within 0.15 s of the lead meant";
  EXPECT_GE(inSpread * 10, timed * 8) << inSpread << " of " << timed << " leads in a person's spread";

  // His deliveries pitched where he meant them, at many lengths.
  int bowled = 0, there = 0;
  for (const BowlTry& b : model.deliveries()) {
    ++bowled;
    there += std::fabs(b.markerX - b.meantLine) < 0.5f &&
             std::fabs(b.markerZ - (field_layout::kStumpsZ - b.meantDistance)) < 1.0f;
  }
  ASSERT_GT(bowled, 6);
  EXPECT_GE(there * 10, bowled * 8) << there << " of " << bowled << " markers where he meant them";
  EXPECT_GE(lengths.size(), 3u) << "lengths he bowled";
}

INSTANTIATE_TEST_SUITE_P(Controls, PlayerModelControls,
                         ::testing::Values(ControlCase{"Swipe", Control::Swipe}, ControlCase{"Buttons", Control::Buttons},
                                           ControlCase{"Joystick", Control::Joystick}),
                         [](const ::testing::TestParamInfo<ControlCase>& info) { return info.param.name; });

}  // namespace
}  // namespace player_model

namespace player_model {
namespace {

// What he knows of the ground he takes from what the frame draws: paint the
// wide guidelines nearer the stumps than the umpire's line and he leaves
// the balls between the two; draw the bowler's stumps halfway down the
// pitch and he takes a run sooner. (Reading the scene's own wide line or a
// fixed ring instead, he would play the same in both.)
class PlayerModelSight : public Session {
 protected:
  // A whole match of a seed (4: he wins the toss and bats first), with the
  // ground changed as `redraw` changes it once the match scene is up.
  void playWith(PlayerModel& model, const std::function<void()>& redraw, uint32_t seed = 4) {
    eng::Random::seed(seed);
    ASSERT_TRUE(bootTo(model, 0)) << where();
    ASSERT_TRUE(play(model, [] { return InGamecontroller::SharedInstance() != nullptr; }, 120)) << where();
    redraw();
    std::string stuck;
    ASSERT_TRUE(playMatch(model, 3000, stuck)) << stuck;
  }
  static Style batsFirst() {
    Style s;
    s.batFirst = true;
    return s;
  }
};

TEST_F(PlayerModelSight, HeLeavesTheBallsOutsideTheWideGuidelineAsPainted) {
  constexpr float kPainted = 1.2f;  // off the middle; the umpire's line stays where it is
  PlayerModel model(4, batsFirst());
  int moved = 0;
  playWith(model, [&] {
    for (eng::Renderer* r : eng::Renderer::all()) {
      if (r->gameObject().name() != "WideGuideline") continue;
      r->setStatic(false);
      eng::Vec3 at = r->transform().position();
      at.x = at.x < 0 ? -kPainted : kPainted;
      r->transform().setPosition(at);
      ++moved;
    }
  });
  ASSERT_EQ(moved, 2) << "the wide guidelines at the striker's end, one for each hand";
  // The balls he judged between the painted line and the umpire's.
  int between = 0, left = 0;
  for (const StrokeTry& t : model.strokes()) {
    const float off = std::fabs(t.judgedLine);
    if (off < kPainted + 0.1f || off > field_layout::kWideLineX - 0.2f) continue;
    ++between;
    left += t.stroke < 0;
  }
  ASSERT_GE(between, 5);
  EXPECT_GE(left * 10, between * 7) << left << " of the " << between << " balls he judged outside the painted line left";
}

TEST_F(PlayerModelSight, HeRunsByThePitchAsDrawn) {
  // His calls and the strokes he played, over a few matches (two innings
  // of his need not last as long, nor go alike ball by ball).
  struct Tally {
    int calls = 0, strokes = 0;
  };
  auto play = [this](bool shortPitch) {
    Tally t;
    for (uint32_t seed : {4u, 5u, 6u}) {
      PlayerModel model(seed, batsFirst());
      playWith(model, [shortPitch] {
        if (eng::GameObject* stumps = eng::GameObject::find("Stumps_Bowler"); stumps && shortPitch)
          stumps->transform().setPosition({0, 0, 0});
      }, seed);
      t.calls += model.runCalls();
      for (const StrokeTry& s : model.strokes()) t.strokes += s.stroke >= 0;
      TearDown();
      SetUp();
    }
    return t;
  };
  const Tally asDrawn = play(false), halfway = play(true);
  ASSERT_GT(asDrawn.strokes, 0);
  ASSERT_GT(halfway.strokes, 0);
  EXPECT_GT(halfway.calls * asDrawn.strokes, asDrawn.calls * halfway.strokes)
      << "a pitch that looks half as long, a ball looks twice as far away: " << halfway.calls << " calls in "
      << halfway.strokes << " strokes, as drawn " << asDrawn.calls << " in " << asDrawn.strokes;
}

}  // namespace
}  // namespace player_model
