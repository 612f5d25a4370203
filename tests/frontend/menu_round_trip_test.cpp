// From the main menu to each mode's first screen and back, the way a player
// leaves a screen: the back key (and the return question where a screen asks
// it), or the screen's own back button where the back key does nothing. Each
// trip ends on the main menu with no coins taken and no match saved.
#include <string>
#include <vector>

#include "menus/stadium_rotation.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs_store.h"
#include "tests/boot/boot_fixture.h"

namespace mode_first_screens_round_trip {

namespace {

using eng::Prefs;
using G = GAME_STATE;

struct Point {
  float x, y;
};

class ModeFirstScreensRoundTrip : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    eng::SceneManager::loadScene("MainMenu");
    step(2);
    gm = GameManager::SharedInstance();
    ASSERT_NE(nullptr, gm);
    gm->stopAllRoutines();
  }
  // The main menu with its backdrop loaded, so its buttons take taps.
  void toMainMenu() {
    GameStates::SetCurrent_State_TO(G::MAIN_MENU);
    for (int i = 0; i < 300 && (StadiumRotation::IS_STADIUM_LOADING || !StadiumRotation::IS_MAINMENU_LOADED); ++i)
      step();
    step();
  }
  GameManager* gm = nullptr;
};

TEST_F(ModeFirstScreensRoundTrip, EachModesFirstScreenLeadsBackToTheMainMenuWithNothingSaved) {
  constexpr Point kQuickMatch{289, 279}, kChampionsCup{286, 199}, kChallenge{289, 360}, kHitAndScore{289, 440},
      kStore{885, 370}, kAbout{36, 33}, kHelp{885, 70};
  constexpr Point kReturnYes{420 + 76, 345 + 34};
  struct Trip {
    const char* what;
    Point button;
    G first;
    Point backButton;  // where the back key does nothing, the screen's own back button; else {0, 0}
  };
  const std::vector<Trip> trips{
      {"quick match", kQuickMatch, G::SELECT_TEAM, {0, 0}},
      {"champions cup", kChampionsCup, G::SELECT_TEAM_TOUR, {0, 0}},
      {"challenge mode", kChallenge, G::SELECT_TEAM_TOUR, {0, 0}},
      {"hit and score", kHitAndScore, G::HIT_N_SCORE_SUB_MENU, {48 + 80, 542 + 41}},  // back key inert there
      {"store", kStore, G::STORE, {0, 0}},
      {"about", kAbout, G::ABOUT_US, {0, 0}},
      {"help", kHelp, G::HELP, {796 + 65, 578 + 21}},  // back key inert there
  };
  const int coins = Prefs::getInt("Initial_coin");
  for (const Trip& t : trips) {
    toMainMenu();
    tap(t.button.x, t.button.y);
    step(30);  // the interstitial card closes by itself
    ASSERT_EQ(t.first, GameStates::currentState) << t.what;
    pressBack();
    if (GameStates::currentState != G::MAIN_MENU) {
      if (drewText("DO YOU WANT TO RETURN \nTO\nMAIN MENU?")) {
        tap(kReturnYes.x, kReturnYes.y);
      } else {
        ASSERT_NE(0, t.backButton.x) << t.what << ": the back key did nothing and there is no way back";
        EXPECT_EQ(t.first, GameStates::currentState) << t.what;
        tap(t.backButton.x, t.backButton.y);
      }
    }
    step();
    EXPECT_EQ(G::MAIN_MENU, GameStates::currentState) << t.what;
    EXPECT_EQ(coins, Prefs::getInt("Initial_coin")) << t.what;
    for (const char* p : {"Q", "T", "H", "QC", "W", "IPL"})
      EXPECT_NE(1, Prefs::getInt(std::string(p) + "isShowGameSaveDataPopup")) << t.what << ": " << p;
  }
}

}  // namespace

}  // namespace mode_first_screens_round_trip
