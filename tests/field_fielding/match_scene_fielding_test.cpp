// Fielding in the real match scene: a ground ball struck into the outfield is
// chased by a fielder of the field setting, picked up and thrown in, and lands
// in the keeper's gloves; a lofted one to a fielder is caught and given out,
// a flat pull by square leg in the ring.
#include "content/field_layout.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/fielder.h"
#include "field/umpire.h"
#include "field/wicket_keeper.h"
#include "framework/game_states.h"
#include "match/in_gamecontroller.h"
#include "platform/physics/rigidbody.h"
#include "tests/content_scenes/scene_fixture.h"
#include "struck_ball.h"

#include <string_view>

namespace {

const field_layout::Spot& spotNamed(std::string_view name) {
  for (const field_layout::Spot& s : field_layout::kSpots)
    if (s.name == name) return s;
  ADD_FAILURE() << "no spot " << name;
  return field_layout::kSpots[0];
}

class MatchSceneFielding : public SceneTest {
 protected:
  // The "InGame" scene with a ball just struck from the striker's feet.
  void strike(const eng::Vec3& velocity) {
    load("InGame");
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    ctl = InGamecontroller::SharedInstance();
    ball = BallScript::SharedInstance();
    keeper = WicketKeeper::SharedInstance();
    ASSERT_TRUE(ctl && ball && keeper && BatsmanScript::SharedInstance());
    ctl->currentState = INGAME_STATES::READY_TO_PLAY;
    ctl->spawnFielders();
    keeper->StartWicketKeeper();
    strikeFromTheCrease(*ball, *BatsmanScript::SharedInstance(), velocity);
  }

  InGamecontroller* ctl = nullptr;
  BallScript* ball = nullptr;
  WicketKeeper* keeper = nullptr;
};

TEST_F(MatchSceneFielding, GroundBallIsFieldedAndThrownToTheKeeper) {
  for (const eng::Vec3& direction : {eng::Vec3{1, 0, -1}, eng::Vec3{-1, 0, -0.3f}, eng::Vec3{0.2f, 0, -1}}) {
    SCOPED_TRACE(direction.toString());
    strike(direction.normalized() * 70 + eng::Vec3{0, -3, 0});
    bool thrown = false, atKeeper = false;
    for (int i = 0; i < 60 * 12 && !atKeeper; ++i) {
      step();
      thrown = thrown || ball->isBallThrownAtWeeketKeeper;
      atKeeper = atKeeper || ball->isBallAtWicketKeeper;
    }
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(atKeeper);
    ASSERT_TRUE(keeper->fielder);
    EXPECT_EQ("Fielder_Body", keeper->fielder->tag());
    TearDown();
    SetUp();
  }
}

TEST_F(MatchSceneFielding, LoftedBallToAFielderIsCaughtAndGivenOut) {
  struct Case {
    const char* name;
    eng::Vec3 velocity;
    std::string_view catcher;  // the spot of the fielder who must take it
  };
  const float g = field_layout::kGravity;
  // Midwicket stands in the ring in front of square: the drive lofted at
  // him, up for a second and a half, comes down on him.
  const field_layout::Spot& midwicket = spotNamed("Midwicket");
  const eng::Vec3 struckFrom{field_layout::kRhStance[0], 1, field_layout::kRhStance[2] - 6};
  constexpr float kUp = 1.5f;
  const eng::Vec3 toMidwicket = eng::Vec3{midwicket.x, 1, midwicket.z} - struckFrom;
  // A flat pull at 60 a second reaches square leg at his chest.
  const field_layout::Spot& squareLeg = spotNamed("Square leg");
  const eng::Vec3 toSquareLeg = eng::Vec3{squareLeg.x, 1, squareLeg.z} - struckFrom;
  const float atSquareLeg = toSquareLeg.magnitude() / 60, chest = 4;
  const float pullUp = (chest - 1 + g * atSquareLeg * atSquareLeg / 2) / atSquareLeg;
  const Case cases[] = {
      {"lofted drive", toMidwicket * (1 / kUp) + eng::Vec3{0, g * kUp / 2, 0}, "Midwicket"},
      {"flat pull off a short ball", toSquareLeg * (60 / toSquareLeg.magnitude()) + eng::Vec3{0, pullUp, 0}, "Square leg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    strike(c.velocity);
    Umpire* umpire = Umpire::SharedInstance();
    ASSERT_TRUE(umpire);
    UMPIRE_DECISION signal = UMPIRE_DECISION::IDLE;
    const Fielder* catcher = nullptr;
    for (int i = 0; i < 60 * 8; ++i) {
      step();
      for (auto& f : ctl->Fielders)
        if (!catcher && f && f->currentState == FIELDER_STATES::CATCH_BOWLER) catcher = f.get();
      if (signal == UMPIRE_DECISION::IDLE) signal = umpire->currentDecision;
    }
    ASSERT_TRUE(catcher);
    const field_layout::Spot& spot = spotNamed(c.catcher);
    EXPECT_NEAR(spot.x, catcher->IdlePosition.x, 0.01f);
    EXPECT_NEAR(spot.z, catcher->IdlePosition.z, 0.01f);
    EXPECT_EQ(UMPIRE_DECISION::OUT, signal);
    EXPECT_EQ(1, ctl->WicketCount);
    TearDown();
    SetUp();
  }
}

}  // namespace
