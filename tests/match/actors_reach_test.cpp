// The actors reach the match through InGameMatch: they find the controller the
// match finds, share its fields, and find none once it is gone.
#include "field/ingame_match.h"
#include "tests/match/match_fixture.h"

class ActorsReach : public MatchTest {};

TEST_F(ActorsReach, TheActorsFindTheLiveControllerAndNoneOnceItIsGone) {
  InGameMatch* seen = InGameMatch::SharedInstance();
  ASSERT_EQ(seen, static_cast<InGameMatch*>(InGamecontroller::SharedInstance()));
  seen->CurrentMatchRuns += 4;
  seen->BallsTypeList.push_back(BALL_TYPE::NO_BALL);
  EXPECT_EQ(match->CurrentMatchRuns, 4);
  EXPECT_EQ(match->BallsTypeList, std::vector<BALL_TYPE>{BALL_TYPE::NO_BALL});

  eng::destroyImmediate(&match->gameObject());
  InGamecontroller::_instance.reset();
  EXPECT_EQ(InGamecontroller::SharedInstance(), nullptr);
  EXPECT_EQ(InGameMatch::SharedInstance(), nullptr);
}
