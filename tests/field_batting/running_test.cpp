// Running between the wickets: the lanes by the bowler's side, each run
// booked as its crease line is crossed, the refused requests, the strike
// change, and the runner mirroring the striker.
#include "batting_fixture.h"
#include "field/match_scene_tags.h"
#include "platform/physics/character_controller.h"

namespace {
using S = BATSMAN_STATES;
}

class RunningTest : public BattingTest {
 protected:
  void SetUp() override {
    BattingTest::SetUp();
    bindBatsmen();
    readyToPlay();
    for (const char* tag : {"CreasePoint", "CreaseLine_WK", "CreaseLine_Umpire", "CreaseEnd"}) {
      auto* zone = eng::GameObject::create(tag);
      zone->setTag(tag);
      auto* box = zone->addComponent<eng::BoxCollider>();
      box->setIsTrigger(true);
      zones.push_back(box);
    }
    crease_wk = eng::GameObject::create("CreaseLineAtWK");
    crease_umpire = eng::GameObject::create("CreaseLineAtUmpire");
    batsman->CreaseLineAtWK = crease_wk;
    batsman->CreaseLineAtUmpire = crease_umpire;
    runner->StartRunner();
  }

  // The striker enters a crease zone.
  void enter(const char* tag) {
    for (auto* z : zones)
      if (z->tag() == tag) batsman->onTriggerEnter(*z);
  }
  // One run: the crease line of the target end, the bat grounded, the stop.
  void completeRun() {
    enter(batsman->isBatsmanAtKeeperEnd ? "CreaseLine_WK" : "CreaseLine_Umpire");
    enter("CreasePoint");
    enter("CreaseEnd");
  }
  eng::Vec3 at(int runIndex) const { return ctrl->RunPositons[static_cast<size_t>(runIndex)]->transform().position(); }

  std::vector<eng::Collider*> zones;
  eng::GameObject* crease_wk = nullptr;
  eng::GameObject* crease_umpire = nullptr;
};

TEST_F(RunningTest, TheLanesFollowTheBowlersSide) {
  struct {
    bool leftSide;
    int strikerFrom, strikerTo, strikerBack;
    int runnerFrom, runnerTo, runnerBack;
  } cases[] = {{true, 0, 2, 0, 3, 1, 3}, {false, 1, 3, 1, 2, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leftSide ? "left-side bowler" : "right-side bowler");
    ctrl->isLeftSideBowler = c.leftSide;
    readyToPlay();
    runner->StartRunner();
    EXPECT_EQ(runner->currentRunIndex, c.runnerFrom);
    batsman->setCurrentStateTo(S::RUN);
    EXPECT_EQ(batsman->currentRunIndex, c.strikerTo);
    EXPECT_EQ(batsman->transform().position(), at(c.strikerFrom));
    EXPECT_EQ(runner->currentRunIndex, c.runnerTo);
    EXPECT_EQ(runner->transform().position(), at(c.runnerFrom));
    // Only the target end's crease line is live.
    EXPECT_EQ(crease_wk->activeSelf(), c.strikerTo <= 1);
    EXPECT_EQ(crease_umpire->activeSelf(), c.strikerTo >= 2);
    completeRun();
    batsman->setCurrentStateTo(S::RUN);
    EXPECT_EQ(batsman->currentRunIndex, c.strikerBack);
    EXPECT_EQ(runner->currentRunIndex, c.runnerBack);
  }
}

TEST_F(RunningTest, EachRunIsBookedAsItsCreaseLineIsCrossed) {
  const int runsBefore = ctrl->CurrentMatchRuns;
  for (int run = 1; run <= 3; ++run) {
    batsman->setCurrentStateTo(S::RUN);
    ASSERT_EQ(batsman->currentState, S::RUN);
    EXPECT_FALSE(batsman->insideCrease);
    completeRun();
    EXPECT_EQ(batsman->RunningRuns, run);
    EXPECT_EQ(batsman->currentState, S::RUNNER_STAND);
    EXPECT_TRUE(ctrl->toggleRunButton);
  }
  EXPECT_EQ(ctrl->CurrentMatchRuns, runsBefore + 3);
  EXPECT_EQ(ctrl->MatchPartnerShip, 3);
  EXPECT_EQ(batsman->BatsmanObject->BatsmanRuns, 3);
  EXPECT_EQ(ctrl->RunsSequenceList, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(batsman->isLastBallRunComplete);
  // Three runs leave the strike change pending: the next stance applies it.
  EXPECT_TRUE(batsman->isStrikeChanged);
  auto striker = batsman->BatsmanObject;
  batsman->setCurrentStateTo(S::IDLE_STAND);
  EXPECT_EQ(batsman->RunnerObject, striker);
  EXPECT_EQ(gm->RunnerIndex, 2);
  EXPECT_EQ(gm->BatsManIndex, 0);
  EXPECT_FALSE(batsman->isStrikeChanged);
}

TEST_F(RunningTest, TwoRunsKeepTheStrike) {
  for (int run = 0; run < 2; ++run) {
    batsman->setCurrentStateTo(S::RUN);
    completeRun();
  }
  EXPECT_FALSE(batsman->isStrikeChanged);
}

TEST_F(RunningTest, NoRunIsBookedAfterTheBoundaryOrOnATurnedBackRunOrForAnOutBatsman) {
  ball->isHitToBoundaryLine = true;
  batsman->setCurrentStateTo(S::RUN);
  completeRun();
  EXPECT_EQ(batsman->RunningRuns, 0);
  ball->isHitToBoundaryLine = false;

  batsman->setCurrentStateTo(S::RUN);
  batsman->setCurrentStateTo(S::CANCEL_RUN);
  EXPECT_TRUE(batsman->runCancel);
  step();  // the cancel tick turns him back
  EXPECT_EQ(batsman->currentState, S::RUN);
  enter("CreaseLine_WK");
  enter("CreaseLine_Umpire");
  EXPECT_EQ(batsman->RunningRuns, 0);
  EXPECT_FALSE(batsman->runCancel);

  batsman->isBatsManOut = true;
  enter("CreasePoint");
  enter("CreaseEnd");
  batsman->setCurrentStateTo(S::RUN);
  completeRun();
  EXPECT_EQ(batsman->RunningRuns, 0);
}

TEST_F(RunningTest, RefusedRequestsChangeOnlyTheEntryFlags) {
  batsman->setCurrentStateTo(S::RUN);
  const int target = batsman->currentRunIndex;
  // A second RUN while running is refused.
  batsman->isShotButtonVisible = true;
  batsman->setCurrentStateTo(S::RUN);
  EXPECT_EQ(batsman->currentRunIndex, target);
  EXPECT_FALSE(batsman->isShotButtonVisible);
  EXPECT_TRUE(ball->isUsedBatPos);
  // CANCEL inside the crease is refused: the tick stays the run.
  completeRun();
  batsman->setCurrentStateTo(S::RUN);
  enter(batsman->isBatsmanAtKeeperEnd ? "CreaseLine_WK" : "CreaseLine_Umpire");
  batsman->setCurrentStateTo(S::CANCEL_RUN);
  EXPECT_EQ(batsman->currentState, S::CANCEL_RUN);  // the refused value is kept
  EXPECT_TRUE(batsman->_currentState == &BatsmanScript::run);
  EXPECT_FALSE(batsman->runCancel);
}

TEST_F(RunningTest, TheFifthRunIsRefused) {
  for (int run = 0; run < 4; ++run) {
    batsman->setCurrentStateTo(S::RUN);
    completeRun();
  }
  EXPECT_EQ(batsman->RunningRuns, 4);
  batsman->setCurrentStateTo(S::RUN);
  EXPECT_TRUE(batsman->_currentState == &BatsmanScript::runnerStand);
  EXPECT_EQ(batsman->RunningRuns, 4);
}

TEST_F(RunningTest, TheRunnerMirrorsTheStrikerAlongThePitchOnTheGround) {
  ctrl->isLeftSideBowler = true;
  runner->transform().setPosition({3, 2, 20});
  batsman->setCurrentStateTo(S::RUN);
  seconds(0.2);
  const eng::Vec3 s = batsman->transform().position();
  const eng::Vec3 r = runner->transform().position();
  EXPECT_GT(s.z, 1.0f);  // on his way at 45 units a second
  EXPECT_FLOAT_EQ(r.z, -s.z);
  EXPECT_FLOAT_EQ(r.y, 0);
  EXPECT_FLOAT_EQ(r.x, 3);  // it keeps its lane's x
}

TEST_F(RunningTest, TheStrikerCrossesTheCreaseZonesByPhysics) {
  // The crease zones where the striker runs through them, at the bowler's end.
  for (auto* z : zones) {
    const std::string& tag = z->tag();
    float zAt = tag == "CreaseLine_Umpire" ? 16 : tag == "CreasePoint" ? 17.5f : tag == "CreaseEnd" ? 19.5f : -30;
    z->transform().setPosition({at(2).x, 1, zAt});
    static_cast<eng::BoxCollider*>(z)->setSize({2, 2, 0.5f});
  }
  ctrl->isLeftSideBowler = true;
  auto* controller = batsman->gameObject().addComponent<eng::CharacterController>();
  controller->setCenter({0, 1, 0});
  // A bat collider left on from a stroke rides along and must not count as the striker.
  batsman->setCurrentStateTo(S::COVER_DRIVE);
  auto* bat = batsman->shotColliders[static_cast<size_t>(S::COVER_DRIVE)].get();
  bat->transform().setParent(&batsman->transform(), false);
  bat->transform().setLocalPosition({0, 1, 3});
  bat->getComponent<eng::Collider>()->setEnabled(true);
  batsman->setCurrentStateTo(S::RUN);
  seconds(1.0);
  EXPECT_EQ(batsman->RunningRuns, 1);
  EXPECT_EQ(batsman->currentState, S::RUNNER_STAND);
  EXPECT_TRUE(batsman->isBatsmanAtCreaseEndLine);
  // He stopped where he himself reached the end zone, not where his bat did.
  EXPECT_GT(batsman->transform().position().z, 18.0f);
}

// The striker runs at 45 units a second for the player and 35 for the
// computer, from the runner's set-up of the delivery.
TEST_F(RunningTest, TheComputersBatsmenRunSlowerThanThePlayers) {
  for (bool playerBats : {true, false}) {
    SCOPED_TRACE(playerBats ? "player" : "computer");
    TearDown();
    SetUp();
    readyToPlay(playerBats);
    runner->StartRunner();
    const eng::Vec3 from = batsman->transform().position();
    batsman->setCurrentStateTo(S::RUN);
    seconds(0.2);  // ten physics steps
    const float ran = (batsman->transform().position() - from).magnitude();
    EXPECT_NEAR(ran, (playerBats ? 45.0f : 35.0f) * 0.2f, 0.6f);
  }
}

// A run cut short by the ball's end (a boundary, a run-out) leaves the button
// at CANCEL; the next ball's restart of the striker offers RUN again.
TEST_F(RunningTest, ANewBallOffersTheRunButtonAgain) {
  batsman->setCurrentStateTo(S::RUN);
  ctrl->toggleRunButton = false;  // as the press of RUN leaves it; the ball ends before he gets in
  batsman->StartBatsMan();
  EXPECT_TRUE(ctrl->toggleRunButton);
}
