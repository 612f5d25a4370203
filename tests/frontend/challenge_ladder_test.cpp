// The challenge ladder on the main menu's own carousels: league locks and
// star totals, round stars and strips, the round check, and buying a closed
// round open.
#include <string>

#include "framework/swipe_control.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/sub_challenges_unlock.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "tests/boot/boot_fixture.h"

namespace challenge_ladder_test {

namespace {

using eng::Prefs;
using G = GAME_STATE;

// These tests load the real main menu scene and walk its challenge screens by setting prefs,
// moving the carousels' controls and tapping buttons at fixed points. The outcome is read from the
// tiles' text and textures, from GameStates::currentState and from the saved prefs. A moved
// control counts only after a step, when the carousel publishes its selection, so the order is
// select, step, tap. The selections are static and are therefore cleared before and after each
// test.
struct Point {
  float x, y;
};
// Each point is a button's corner plus an offset that lands inside it, so kContinue is (775, 564).
constexpr Point kContinue{670 + 105, 530 + 34}, kYes{275 + 76, 345 + 34}, kNo{545 + 76, 345 + 34};

class ChallengeLadderTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    for (const char* t : {"TEX_QUICKCHALLENGE_UNLOCK", "TEX_QUICKCHALLENGE_LOCK", "TEXT_QUICKCHALLENGE_STAR_STRIP",
                          "TEXT_QUICKCHALLENGE_LOCK_STRIP"})
      addTexture(t);
    // Stand-ins for the screens the ladder leads to (the first registration wins).
    for (G s : {G::SELECT_TEAM_TOUR, G::STORE, G::QUICK_CHALLANGES_LOAD}) GameStates::RegisterStates(s, [] {});
    eng::SceneManager::loadScene("MainMenu");
    step(2);
    gm = GameManager::SharedInstance();
    ASSERT_NE(nullptr, gm);
    // Stops the routines the menu has started on the manager, so they cannot change the state
    // while a test steps frames.
    gm->stopAllRoutines();
    SwipeScrollableObjects1::currentSelectedOption = 0;
    SwipeScrollableObjects2::currentSelectedOption = 0;
  }
  void TearDown() override {
    // Static values would carry a chosen round over into the next test.
    SwipeScrollableObjects1::currentSelectedOption = 0;
    SwipeScrollableObjects2::currentSelectedOption = 0;
    BootTest::TearDown();
  }
  // The carousels publish their own selection each pass: move their controls.
  template <class Control>
  static void select(int value) {
    // Writing currentSelectedOption directly would be lost at the next pass, so the control's own
    // value is set and needs a step to take effect.
    for (Control* c : eng::findObjectsOfType<Control>(true)) c->currentValue = value;
  }
  // Tile i of a carousel's "BackGround/Objects".
  eng::Transform* tile(const char* carousel, int i) {
    // Null means that the carousel or its tile container was not found. The tests assert on the
    // last tile they need before they read the others.
    eng::GameObject* root = eng::GameObject::find(carousel);
    if (!root) return nullptr;
    eng::Transform* objects = root->transform().getChild(0)->find("BackGround/Objects");
    return objects ? objects->getChild(static_cast<size_t>(i)) : nullptr;
  }
  // There are no null checks here: the tile, the named child and its TextMesh must all exist.
  std::string text(eng::Transform* t, const char* child) {
    return t->find(child)->gameObject().getComponent<eng::TextMesh>()->text();
  }
  std::string picture(eng::Transform* t) {
    auto& tex = t->gameObject().getComponent<eng::Renderer>()->material()->mainTexture();
    return tex ? tex->name() : "";
  }
  // The round counts from 0 and the star from 1, so starShown(1, 3) asks for the third star of the
  // second round.
  bool starShown(int round, int star) {
    return tile("SubChallanges1", round)->find("Lock/titleStar" + std::to_string(star))->gameObject().activeSelf();
  }
  GameManager* gm = nullptr;
};

TEST_F(ChallengeLadderTest, LeagueScreenShowsLocksAndStarTotalsAndOpensTheRoundScreen) {
  // The league's total is the sum of its rounds' counts: 3 + 2 gives the 5 shown on the first
  // tile.
  Prefs::setInt("SC_First_StarCount1", 3);
  Prefs::setInt("SC_First_StarCount2", 2);
  GameStates::SetCurrent_State_TO(G::QUICK_CHALLANGES);
  step(2);  // the row starts on the frame after its panel first shows
  ASSERT_NE(nullptr, tile("QuickChallenges", 4));
  EXPECT_EQ(" = 5 / 45", text(tile("QuickChallenges", 0), "trophyStarValue"));
  EXPECT_EQ(5, gm->QC_Total_Star_First);
  EXPECT_EQ("Rule The Nation \nLeague", text(tile("QuickChallenges", 0), "title"));
  EXPECT_EQ("TEX_QUICKCHALLENGE_UNLOCK", picture(tile("QuickChallenges", 0)->find("Lock")));
  EXPECT_EQ("TEX_QUICKCHALLENGE_LOCK", picture(tile("QuickChallenges", 1)->find("Lock")));

  select<SwipeControl2>(1);  // locked: no continue button
  step();
  tap(kContinue.x, kContinue.y);
  EXPECT_EQ(G::QUICK_CHALLANGES, GameStates::currentState);

  // Opens the third league, so the tap below is accepted and records the league, yet the state
  // stays because no round screen follows.
  Prefs::setInt("GetaLobOn", 1);
  select<SwipeControl2>(2);  // league 3 has no round screen
  step();
  tap(kContinue.x, kContinue.y);
  EXPECT_EQ(G::QUICK_CHALLANGES, GameStates::currentState);
  // The control counts from 0 and LeagueSelectedNo from 1: value 2 is stored as 3.
  EXPECT_EQ(3, gm->LeagueSelectedNo);

  select<SwipeControl2>(0);
  step();
  tap(kContinue.x, kContinue.y);
  EXPECT_EQ(G::SUB_CHALLANGES_ONE, GameStates::currentState);
  EXPECT_EQ(1, gm->LeagueSelectedNo);
}

TEST_F(ChallengeLadderTest, RoundScreenShowsStarsAndStripsAndRoutesTheChosenRound) {
  Prefs::setInt("SC_First_StarCount1", 3);
  Prefs::setInt("SC_First_StarCount2", 2);
  // Marks the second round open. The key "03" stays unset, so the third tile must show the lock
  // strip.
  Prefs::setInt("02", 1);
  // Set by hand because the test enters the round screen without passing through the league screen
  // that normally sets it.
  gm->LeagueSelectedNo = 1;
  GameStates::SetCurrent_State_TO(G::SUB_CHALLANGES_ONE);
  step(2);
  ASSERT_NE(nullptr, tile("SubChallanges1", 14));
  EXPECT_TRUE(starShown(0, 3));
  EXPECT_TRUE(starShown(1, 2));
  EXPECT_FALSE(starShown(1, 3));
  EXPECT_FALSE(starShown(2, 1));
  EXPECT_EQ("01", text(tile("SubChallanges1", 0), "textHeading"));
  EXPECT_EQ("ROUND", text(tile("SubChallanges1", 0), "title"));
  EXPECT_EQ("TEXT_QUICKCHALLENGE_STAR_STRIP", picture(tile("SubChallanges1", 1)->getChild(0)));
  EXPECT_EQ("TEXT_QUICKCHALLENGE_LOCK_STRIP", picture(tile("SubChallanges1", 2)->getChild(0)));

  // Value 2 is the third round, which is still closed, so continue leads to the purchase offer
  // instead of a match.
  select<SwipeControl3>(2);  // closed: the offer
  step();
  tap(kContinue.x, kContinue.y);
  EXPECT_EQ(G::COMPLETE_PREVIOUS_QUICK_CHALLANGES, GameStates::currentState);
  tap(kNo.x, kNo.y);
  EXPECT_EQ(G::SUB_CHALLANGES_ONE, GameStates::currentState);
}

TEST_F(ChallengeLadderTest, ClosedRoundsAreBoughtOpenByPriceAndRoundOneNever) {
  gm->LeagueSelectedNo = 1;
  struct Case {
    int option, coins;
    bool opens;
    int coinsAfter;
  };
  // Round 1 is always open (the first run opens it) and is never sold.
  for (const Case& c : {Case{1, 1000, true, 0}, Case{9, 4999, false, 4999}, Case{9, 5000, true, 0},
                        Case{5, 2500, true, 500}, Case{0, 90000, false, 90000}}) {
    // A refused purchase raises this flag, so it is lowered again before the next case.
    gm->showppopupflag = false;
    // The balance is held both in memory and in the prefs, and the two must agree before the
    // purchase.
    gm->Total_Coins = c.coins;
    Prefs::setInt("Initial_coin", c.coins);
    // The round screen published its selection before it hid its carousel.
    SwipeScrollableObjects2::currentSelectedOption = c.option;
    GameStates::SetCurrent_State_TO(G::COMPLETE_PREVIOUS_QUICK_CHALLANGES);
    step();
    tap(kYes.x, kYes.y);
    const std::string key = gm->SubChallengeOneIcons[static_cast<size_t>(c.option)];
    // Option 0 reads 1 although nothing was sold, because its key was set before the purchase was
    // tried.
    EXPECT_EQ(c.opens || c.option == 0 ? 1 : 0, Prefs::getInt(key)) << "option " << c.option;
    EXPECT_EQ(c.coinsAfter, Prefs::getInt("Initial_coin")) << "option " << c.option;
    // A sale moves on to the loading state, while a refusal stays on the offer with the popup flag
    // raised.
    EXPECT_EQ(c.opens ? G::QUICK_CHALLANGES_LOAD : G::COMPLETE_PREVIOUS_QUICK_CHALLANGES, GameStates::currentState)
        << "option " << c.option;
    EXPECT_EQ(!c.opens, gm->showppopupflag) << "option " << c.option;
  }
}

TEST_F(ChallengeLadderTest, RoundRegistryOpensEachRoundOnce) {
  SubChallenges_Unlock* registry = SubChallenges_Unlock::SharedInstance();  // the menu scene's own
  ASSERT_NE(nullptr, registry);
  registry->UnLock(SUBCHALLENGE_ONE::ROUND_03);
  // Opening the same round again must not add a second list entry, and NONE must add nothing, so
  // the list ends with one.
  registry->UnLock(SUBCHALLENGE_ONE::ROUND_03);
  registry->UnLock(SUBCHALLENGE_ONE::NONE);
  EXPECT_EQ(1, Prefs::getInt("03"));
  EXPECT_TRUE(SubChallenges_Unlock::isUnLock(SUBCHALLENGE_ONE::ROUND_03));
  EXPECT_EQ(1u, registry->subChallengesList.size());
  registry->UnLock_Second(SUBCHALLENGE_TWO::ROUND_01);
  // The second league's rounds continue the key numbers of the first: its ROUND_01 is saved under
  // "16", so it cannot open the first league's "01".
  EXPECT_EQ(1, Prefs::getInt("16"));
  EXPECT_EQ(1u, registry->subChallengesList_2.size());
}

}  // namespace

}  // namespace challenge_ladder_test
