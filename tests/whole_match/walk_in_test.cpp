// A quick match played with no SKIP tap: the fly-over and each innings'
// walk-in end by themselves, the new striker is in the picture all through his
// walk-in, and the match goes on to the bowler's choice and to its decision.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/batsman_script.h"
#include "match/in_gamecontroller.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "tests/whole_match/match_driver.h"

using S = INGAME_STATES;
using G = GAME_STATE;

namespace {

// Whether an enabled camera has the striker's chest well inside its picture.
bool strikerInPicture() {
  const BatsmanScript* batsman = BatsmanScript::SharedInstance();
  if (!batsman) return false;
  const eng::Vec3 chest = batsman->transform().position() + eng::Vec3{0, 4.5f, 0};
  for (const eng::Camera* cam : eng::Camera::allCameras()) {
    const eng::Vec3 v = cam->worldToViewportPoint(chest);
    if (v.z > 0 && v.x > 0.15f && v.x < 0.85f && v.y > 0.15f && v.y < 0.85f) return true;
  }
  return false;
}

constexpr double kStuck = 30;  // game seconds a walk-in may not last

struct WalkIn {
  bool playerBatting = false;
  double seconds = -1;     // game seconds from its start to the bowler's choice; -1 while it lasts
  int looks = 0;           // frames of the walk-in looked at
  int strikerUnseen = 0;   // of them, frames with the striker out of the picture
};

}  // namespace

class WalkInWithoutSkip : public WholeMatchTest {};

TEST_F(WalkInWithoutSkip, EachInningsWalkInEndsAtTheBowlersChoiceAndTheMatchReachesItsDecision) {
  eng::Random::seed(3);
  tapSkip = false;
  launch(PlayMode::BatAndBowl);
  if (HasFatalFailure()) return;

  std::vector<WalkIn> walkIns;
  double startedAt = 0;
  const bool decided = driveUntil(
      [&](InGamecontroller& match) {
        const bool walking = match.currentState == S::BATSMAN_ENTERING_GROUND && GameStates::currentState == G::INGAME;
        if (walking && (walkIns.empty() || walkIns.back().seconds >= 0)) {
          walkIns.push_back({match.isPlayerBatting});
          startedAt = eng::Time::time();
        }
        if (!walkIns.empty() && walkIns.back().seconds < 0) {
          WalkIn& w = walkIns.back();
          if (walking) {
            ++w.looks;
            if (!strikerInPicture()) ++w.strikerUnseen;
            if (eng::Time::time() - startedAt > kStuck) return true;
          } else if (GameStates::currentState == G::BOWLER_SELECT_SCREEN) {
            w.seconds = eng::Time::time() - startedAt;
          }
        }
        return GameStates::currentState == G::GAME_DECISION;
      },
      2400);
  ASSERT_FALSE(walkIns.empty()) << "no walk-in: " << where();
  ASSERT_GE(walkIns.back().seconds, 0) << "a walk-in went on for " << kStuck << " s: " << where();
  ASSERT_TRUE(decided) << where();
  ASSERT_EQ(GameStates::currentState, G::GAME_DECISION) << where();

  ASSERT_EQ(walkIns.size(), 2u) << "one walk-in an innings";
  EXPECT_NE(walkIns[0].playerBatting, walkIns[1].playerBatting);
  for (const WalkIn& w : walkIns) {
    SCOPED_TRACE(w.playerBatting ? "the player's innings" : "the computer's innings");
    // The walk-in clip is 4 s long; the match moves on once it has played.
    EXPECT_GE(w.seconds, 3.9);
    EXPECT_LE(w.seconds, 4.5);
    EXPECT_GT(w.looks, 200);
    EXPECT_EQ(w.strikerUnseen, 0) << "of " << w.looks << " frames";
  }
}
