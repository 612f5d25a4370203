// The quick-challenge result staging: the plane some 3 s after the panel
// with this match's picture, the stamp 2.5 s later, and the plane hidden on
// every other screen.
#include "framework/swipe_scrollable_objects.h"
#include "match/challenge_result_panel.h"
#include "match/challenge_result_plane.h"
#include "match_screens_fixture.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {

// Builds the plane and its effects object by hand and draws the result panel from a GUI hook, so
// the tests steer the staging just by letting time pass and tapping.
class ChallengeResult : public MatchScreensTest {
 protected:
  void SetUp() override {
    MatchScreensTest::SetUp();
    plane = eng::GameObject::create("AwesomePlane");
    plane->transform().setPosition({1, 2, 3});
    renderer = plane->addComponent<eng::MeshRenderer>();
    renderer->setSharedMaterial(eng::Material::create("plane"));
    effects = eng::GameObject::create("ChallengesEffects")->addComponent<ChallengesEffects>();
    // The frame run here comes before the panel is hooked in, so the panel is first drawn in
    // frames that the test itself runs.
    show(GAME_STATE::GAME_DECISION);
    addGui([this] {
      // The state check stops the panel from drawing once a tap has left the decision screen. A
      // new panel object is made on each pass, so the progress of the staging has to live outside
      // it.
      if (GameStates::currentState == GAME_STATE::GAME_DECISION) ChallengeResultPanel(*gm).QuickChallengesAftergamedecision();
    });
  }
  std::string picture() {
    const auto& tex = renderer->material()->mainTexture();
    // A plane without a texture gives an empty name, which fails a comparison instead of
    // dereferencing null.
    return tex ? tex->name() : "";
  }
  eng::GameObject* plane = nullptr;
  eng::MeshRenderer* renderer = nullptr;
  ChallengesEffects* effects = nullptr;
};

}  // namespace

// The checks sit on both sides of the two delays: 2.9 s is too early for the plane, 3.1 s shows it
// without the stamp, and 5.7 s is past the stamp's moment at about 5.5 s.
TEST_F(ChallengeResult, PlaneThenStampOnAWin) {
  EXPECT_FALSE(effects->gameObject().activeSelf());  // hidden from the start
  // The instance must be reachable while its object is inactive, since the panel has to find it to
  // switch it on.
  EXPECT_EQ(ChallengesEffects::SharedInstance(), effects);
  gm->isQuickChallengeWin = true;
  InGamecontroller::CurrentStarCount = 2;
  seconds(2.9);
  EXPECT_FALSE(effects->gameObject().activeSelf());
  seconds(0.2);
  EXPECT_TRUE(effects->gameObject().activeSelf());
  EXPECT_EQ(picture(), "TEX_QUICKCHALLENGE_TEXT_FANTASTIC");
  // The plane has already left its starting depth and moves along z only; x keeps the 1 given in
  // SetUp.
  EXPECT_LT(plane->transform().position().z, ChallengesEffects::kStartZ);
  EXPECT_FLOAT_EQ(plane->transform().position().x, 1);
  EXPECT_FALSE(gm->showStamp);
  seconds(2.6);
  EXPECT_TRUE(gm->showStamp);
  EXPECT_TRUE(drewTexture("TEX_QUICKCHALLENGE_LEVEL_COMPLETE"));
  EXPECT_NEAR(plane->transform().position().z, 0, 0.01);
}

TEST_F(ChallengeResult, TryAgainPictureAndFailStamp) {
  gm->isQuickChallengeWin = false;
  // Six seconds covers both delays, so picture and stamp can be checked together.
  seconds(6);
  EXPECT_EQ(picture(), "TEX_QUICKCHALLENGE_TRY_AGAIN");
  EXPECT_TRUE(drewTexture("TEX_QUICKCHALLENGE_LEVEL_FAIL"));
  EXPECT_FALSE(drewTexture("BTN_QUICKCHALLENGE_NEXT_NORMAL"));
  tap(800, 490);  // main menu
  EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
  EXPECT_FALSE(gm->showStamp);
}

// No frame runs between the activation and the check, so the plane has to hide itself during the
// activation, not at some later update.
TEST_F(ChallengeResult, PlaneStaysHiddenOnOtherScreens) {
  GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  effects->gameObject().setActive(true);  // a late activation
  EXPECT_FALSE(effects->gameObject().activeSelf());
}

TEST_F(ChallengeResult, NextLeadsToTheLeaguesRounds) {
  gm->isQuickChallengeWin = true;
  gm->LeagueSelectedNo = 2;
  gm->CurrentMatchRuns = 60;
  // An empty handler gives the switch a registered state to land on without building the real
  // screen.
  GameStates::RegisterStates(GAME_STATE::SUB_CHALLANGES_TWO, [] {});  // the rounds screen
  step();
  tap(796, 499);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::SUB_CHALLANGES_TWO);
  // The finished round's runs and win must not carry over into the next one.
  EXPECT_EQ(gm->CurrentMatchRuns, 0);
  EXPECT_FALSE(gm->isQuickChallengeWin);
}

TEST_F(ChallengeResult, RetryLeavesTheNextPanelToStageItselfAfresh) {
  // As after a booked result: the panel's 3 s staging has run.
  gm->CallWinOnce = true;
  gm->showWinScreen = true;
  gm->LeagueSelectedNo = 1;
  SwipeScrollableObjects2::currentSelectedOption = 0;  // the first round, always open
  step();
  // The capture has to exist before the tap, as it is the launch message written during the tap
  // that is looked for. Checking the log also works if the launch moves on to another state at
  // once.
  eng::LogCapture log;
  tap(160, 499);  // retry
  EXPECT_TRUE(log.contains("Currrent State QUICK_CHALLANGES_LOAD")) << "the round is launched again";
  EXPECT_FALSE(gm->CallWinOnce);
  EXPECT_FALSE(gm->showWinScreen);
}

TEST_F(MatchScreensTest, ResultPlaneInTheMainMenuScene) {
  eng::SceneManager::loadScene("MainMenu");
  step(2);
  // The decision state must come before LoadAnimation, because the plane hides itself when
  // activated on another screen.
  GameStates::SetCurrent_State_TO(GAME_STATE::GAME_DECISION);
  ChallengesEffects* plane = ChallengesEffects::SharedInstance();
  ASSERT_NE(plane, nullptr);
  EXPECT_FALSE(plane->gameObject().activeSelf());
  gm->isQuickChallengeWin = true;
  InGamecontroller::CurrentStarCount = 1;
  // Calling this directly skips the wait of about 3 s. One star picks the "well done" picture,
  // where two stars pick "fantastic".
  ChallengeResultPanel(*gm).LoadAnimation();
  EXPECT_TRUE(plane->gameObject().activeSelf());
  eng::GameObject* awesome = eng::GameObject::find("AwesomePlane");
  ASSERT_NE(awesome, nullptr);
  const auto* renderer = awesome->getComponent<eng::Renderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_TRUE(renderer->sharedMaterial());
  // The cast is needed because material() cannot be called through the const pointer.
  const auto& tex = const_cast<eng::Renderer*>(renderer)->material()->mainTexture();
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->name(), "TEX_QUICKCHALLENGE_TEXT_WELLDONE");
  step(30);
  EXPECT_LT(awesome->transform().position().z, plane->origPos.z);
}

// The objective banner slides in from the right edge and comes to rest whole
// on the canvas, so its text is never cut by the edge.
TEST_F(MatchScreensTest, TheObjectiveBannerComesToRestWholeOnTheCanvas) {
  constexpr float kBannerWidth = 367;
  match->isObjectiveAchieved = true;
  // The cap on passes turns a banner that never comes to rest into a failed assertion instead of
  // an endless loop.
  for (int pass = 0; pass < 1000 && !match->reverse1; ++pass) match->moveBannerForQuickChallenge_move();
  ASSERT_TRUE(match->reverse1);
  // The offset is measured from the right edge of the 960-wide canvas. To be whole, the banner
  // needs an offset from 367, which puts x at 593, up to 960, which puts it at 0.
  const float x = 960 - match->PlateOffset1;
  EXPECT_GE(x, 0);
  EXPECT_LE(x + kBannerWidth, 960);
}
