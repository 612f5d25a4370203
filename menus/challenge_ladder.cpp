// The challenge ladder: the league carousel with its star totals and locks,
// the round carousels of leagues 1 and 2 with their stars and lock strips,
// and the offer to buy a closed round open.
#include <array>
#include <string>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "framework/swipe_control.h"
#include "framework/swipe_scrollable_objects.h"
#include "menus/challenge_ladder.h"
#include "menus/menu_strips.h"
#include "menus/quick_challenge_launch.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"
#include "services/flurry_integration.h"
#include "services/intestitial_ads_handler.h"
#include "shell/game_manager.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

// Rounds in a league. At up to three stars each they make the 45 shown after the league totals.
constexpr int kRounds = 15;

// Child 0 of a carousel object: the panel its screen shows.
eng::GameObject* panelOf(const char* carousel) {
  // Only this child is switched on and off; the root object, which is the one found by name, is
  // left alone.
  eng::GameObject* root = eng::GameObject::find(carousel);
  eng::Transform* child = root ? root->transform().getChild(0) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

void showPanel(const char* carousel, bool on) {
  // Acts only when the state differs, so a screen can call it on each pass without switching the
  // panel again.
  if (eng::GameObject* p = panelOf(carousel); p && p->activeSelf() != on) p->setActive(on);
}

// The tile parent "BackGround/Objects" of a carousel, cached in `cache`.
eng::Transform* tilesOf(const char* carousel, eng::Ref<eng::GameObject>& cache) {
  // Once the cache is filled the carousel name is no longer looked at, so each carousel needs a
  // cache of its own. A failed lookup leaves the cache empty and is tried again on the next call.
  if (!cache) {
    eng::GameObject* panel = panelOf(carousel);
    eng::Transform* tiles = panel ? panel->transform().find("BackGround/Objects") : nullptr;
    if (!tiles) return nullptr;
    cache = eng::Ref<eng::GameObject>(&tiles->gameObject());
  }
  return &cache->transform();
}

void setText(eng::Transform* tile, const char* child, const std::string& text) {
  // A null tile, a missing child or a child without a text mesh is skipped quietly, so callers can
  // pass the result of getChild unchecked.
  eng::Transform* t = tile ? tile->find(child) : nullptr;
  if (auto* mesh = t ? t->gameObject().getComponent<eng::TextMesh>() : nullptr) mesh->setText(text);
}

void setPicture(eng::Transform* t, const char* path) {
  auto* renderer = t ? t->gameObject().getComponent<eng::Renderer>() : nullptr;
  if (renderer) renderer->material()->setMainTexture(eng::Resources::load<eng::Texture>(path));
}

int starTotal(const char* key) {
  int total = 0;
  // The stored keys count rounds from 1, so the prefix is followed by 1 to 15, while tiles and
  // carousel options count from 0.
  for (int k = 1; k <= kRounds; ++k) total += Prefs::getInt(key + std::to_string(k));
  return total;
}

void resetLeagueSwipe() {
  if (SwipeControl2* swipe = SwipeControl2::SharedInstance()) swipe->ResetValues();
}

// Coins to open a closed round, by its carousel option; 0 for round 1, which
// cannot be bought, and outside the ladder.
int roundUnlockPrice(int option) {
  // Options count from 0, so option 1 is round 2 and costs 1000, option 8 is round 9 and costs
  // 2000, and option 9 is round 10 and costs 5000.
  if (option >= 1 && option <= 2) return 1000;
  if (option >= 3 && option <= 8) return 2000;
  if (option >= 9 && option <= 14) return 5000;
  return 0;
}

}  // namespace

// Shows the league carousel. The swipe is reset only on the pass that switches the panel on, since
// doing it on later passes would undo the player's swiping.
void ChallengeLadder::QuickChallenges() {
  if (eng::GameObject* p = panelOf("QuickChallenges"); p && !p->activeSelf()) {
    p->setActive(true);
    resetLeagueSwipe();
  }
  // A box wide enough for one line at this font, so the title never wraps onto the tiles.
  gui::Label(243, 26, 640, 60, "CHALLENGE MODE", 58, gm.myOrangeColor);
  if (gui::Button(113, 530, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, "")) {
    gm.isPlayingQuickChallenges = false;
    // The swipe control and the selected option are both put back to the first league, so they
    // agree the next time the carousel opens.
    if (SwipeControl2* swipe = SwipeControl2::SharedInstance()) {
      swipe->ResetValues();
      swipe->currentValue = 0;
    }
    SwipeScrollableObjects1::currentSelectedOption = 0;
    showPanel("QuickChallenges", false);
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
    return;
  }
  const int league = SwipeScrollableObjects1::currentSelectedOption;
  // The range check comes first because the carousel's option is used directly as an index into
  // the league keys.
  const bool open = league >= 0 && league < 5 &&
                    Prefs::getInt(gm.QuickChallengeIconsDetail_Prefs[static_cast<size_t>(league)]) == 1;
  // For a closed league the condition stops before the button call, so Continue is neither drawn
  // nor pressable.
  if (open && gui::Button(670, 530, 211, 68, I::BTN_CONTINUE_NORMAL, I::BTN_CONTINUE_ACTIVE, true, nullptr, "")) {
    resetLeagueSwipe();
    showPanel("QuickChallenges", false);
    // League numbers count from 1 while carousel options count from 0. The number must be set
    // before the round screen runs, because SetStar and the purchase screen choose their league by
    // it.
    gm.LeagueSelectedNo = league + 1;
    if (league == 0) GameStates::SetCurrent_State_TO(GAME_STATE::SUB_CHALLANGES_ONE);
    else if (league == 1) GameStates::SetCurrent_State_TO(GAME_STATE::SUB_CHALLANGES_TWO);
    else GameStates::SetCurrent_State_TO(GAME_STATE::QUICK_CHALLANGES);  // no round screens of their own
    return;
  }
  QuickChallengesWindow(0);
}

// Refreshes the star totals, titles and lock pictures of the league tiles. The totals are also
// stored on the game manager, and this happens even when the tiles cannot be found.
void ChallengeLadder::QuickChallengesWindow(int /*windowID*/) {
  eng::Transform* tiles = tilesOf("QuickChallenges", gm.gameObject2);
  const int first = starTotal("SC_First_StarCount");
  gm.QC_Total_Star_First = first;
  if (tiles) setText(tiles->getChild(0), "trophyStarValue", " = " + std::to_string(first) + " / 45");
  // The second league's total is counted and written only once that league is open; until then its
  // tile text and stored total are left as they are.
  if (Prefs::getInt("SuperSlogger") == 1) {
    const int second = starTotal("SC_Second_StarCount");
    gm.QC_Total_Star_Second = second;
    if (tiles) setText(tiles->getChild(1), "trophyStarValue", " = " + std::to_string(second) + " / 45");
  }
  if (!tiles) return;
  for (size_t i = 0; i < 5; ++i) {
    eng::Transform* tile = tiles->getChild(i);
    if (!tile) break;
    setText(tile, "title", gm.QuickChallengeIconsDetail[i]);
    const bool open = Prefs::getInt(gm.QuickChallengeIconsDetail_Prefs[i]) != 0;
    setPicture(tile->find("Lock"),
               open ? "TEXTURES/TEX_QUICKCHALLENGE_UNLOCK" : "TEXTURES/TEX_QUICKCHALLENGE_LOCK");
  }
}

// Shows the rounds of the first league. The win-condition popup shares this screen, so the order
// of the steps decides what can be pressed.
void ChallengeLadder::SubChallenges_One() {
  showPanel("SubChallanges1", true);
  gui::Label(243, 38, 700, 50, "RULE THE NATION LEAGUE", 45, gm.myOrangeColor);
  // While the popup is up, Back and Continue are neither drawn nor handled, which leaves the
  // popup's OK as the only button of this screen.
  if (!gm.isTrophyWin_Condition) {
    if (gui::Button(113, 530, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, "")) {
      showPanel("SubChallanges1", false);
      GameStates::SetCurrent_State_TO(GAME_STATE::QUICK_CHALLANGES);
      return;
    }
    if (gui::Button(670, 530, 211, 68, I::BTN_CONTINUE_NORMAL, I::BTN_CONTINUE_ACTIVE, true, nullptr, "")) {
      if (IntestitialAdsHandler* ads = IntestitialAdsHandler::instance()) ads->ShowInterstitialAd("HitAndScore");
      logFacadeEvent(ANALYTICS_EVENTS::SUB_CHALLANGES);
      // The panel is hidden before the launch check, because that check may move on to another
      // screen and the 3D tiles would otherwise stay up.
      showPanel("SubChallanges1", false);
      QuickChallengeLaunch(gm).CheckCoinsForQuickChallenges();
      return;
    }
  }
  SubChallenges_One_Window(0);
  // Drawn last so that it covers the heading. Its OK clears the flag, and the buttons above return
  // on the next pass.
  if (gm.isTrophyWin_Condition) Trophy_Win_Condition();
}

// Works like the first league's screen but has no popup, and passes 1 so the shared window method
// fills the second carousel.
void ChallengeLadder::SubChallenges_Two() {
  showPanel("SubChallanges2", true);
  gui::Label(230, 38, 700, 45, "SUPER SLOGGER LEAGUE", 45, gm.myOrangeColor);
  if (gui::Button(113, 530, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, "")) {
    showPanel("SubChallanges2", false);
    GameStates::SetCurrent_State_TO(GAME_STATE::QUICK_CHALLANGES);
    return;
  }
  if (gui::Button(670, 530, 211, 68, I::BTN_CONTINUE_NORMAL, I::BTN_CONTINUE_ACTIVE, true, nullptr, "")) {
    showPanel("SubChallanges2", false);
    QuickChallengeLaunch(gm).CheckCoinsForQuickChallenges();
    logFacadeEvent(ANALYTICS_EVENTS::SUB_CHALLANGES);
    return;
  }
  SubChallenges_One_Window(1);
}

// Fills the round tiles of either league: 0 is the first and 1 the second, and other values do
// nothing. Stars come first, then headings, titles and strips.
void ChallengeLadder::SubChallenges_One_Window(int windowID) {
  if (windowID != 0 && windowID != 1) return;
  const bool firstLeague = windowID == 0;
  eng::Transform* tiles = firstLeague ? tilesOf("SubChallanges1", gm.subChallange1Object)
                                      : tilesOf("SubChallanges2", gm.subChallange2Object);
  if (!tiles) return;
  const char* shownKey = firstLeague ? "StarPrefs" : "StarPrefs1";
  // Runs only while the stored flag is 0 and hides the three stars of each round. It has to come
  // before the SetStar loop, which only switches stars on, or it would hide the stars just earned.
  if (Prefs::getInt(shownKey) == 0) {
    for (size_t i = 0; i < kRounds; ++i)
      for (int s = 1; s <= 3; ++s)
        if (eng::Transform* star = tiles->getChild(i) ? tiles->getChild(i)->find("Lock/titleStar" + std::to_string(s))
                                                      : nullptr)
          star->gameObject().setActive(false);
    Prefs::setInt(shownKey, 1);
  }
  const std::string starKey = firstLeague ? "SC_First_StarCount" : "SC_Second_StarCount";
  // Round k is stored under number k but sits at tile k - 1. SetStar picks its carousel by
  // LeagueSelectedNo and not by windowID, so the two must name the same league here.
  for (int k = 1; k <= kRounds; ++k) SetStar(Prefs::getInt(starKey + std::to_string(k)), k - 1);
  const auto& roundKeys = firstLeague ? gm.SubChallengeOneIcons : gm.SubChallengeTwoIcons;
  for (size_t i = 0; i < kRounds; ++i) {
    eng::Transform* tile = tiles->getChild(i);
    // Tiles are taken in order, so the first missing child ends the loop instead of being skipped.
    if (!tile) break;
    if (firstLeague) setText(tile, "textHeading", gm.SubChallengeOneIcons[i]);
    setText(tile, "title", gm.SubChallengeOneIconsDetail[i]);
    // A stored value other than 0 means the round is open and gets the strip with stars; a closed
    // round gets the lock strip.
    const bool open = Prefs::getInt(roundKeys[i]) != 0;
    setPicture(tile->getChild(0),
               open ? "TEXTURES/TEXT_QUICKCHALLENGE_STAR_STRIP" : "TEXTURES/TEXT_QUICKCHALLENGE_LOCK_STRIP");
  }
}

// Switches on the first starValue stars of a tile: a value of 2 shows titleStar1 and titleStar2
// and leaves titleStar3 untouched. A round without stars, with value 0, returns at once, as does
// an index outside 0 to 14.
void ChallengeLadder::SetStar(int starValue, int index) {
  if (starValue < 1 || starValue > 3 || index < 0 || index >= kRounds) return;
  // Uses the same two caches as the window method, so whichever runs first does the lookup.
  // Leagues other than 1 and 2 give no tiles and end the call.
  eng::Transform* tiles = gm.LeagueSelectedNo == 1   ? tilesOf("SubChallanges1", gm.subChallange1Object)
                          : gm.LeagueSelectedNo == 2 ? tilesOf("SubChallanges2", gm.subChallange2Object)
                                                  : nullptr;
  eng::Transform* tile = tiles ? tiles->getChild(static_cast<size_t>(index)) : nullptr;
  if (!tile) return;
  for (int s = 1; s <= starValue; ++s)
    if (eng::Transform* star = tile->find("Lock/titleStar" + std::to_string(s))) star->gameObject().setActive(true);
}

// Offers to open the selected round for coins. A pass ends in one of three ways: the
// insufficient-coins popup takes over, Yes pays and moves on to loading, or the offer stays up
// until No leads back to the rounds.
void ChallengeLadder::Complete_Previous_Quick_Challenge() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  if (!gm.showppopupflag) gui::DrawTexture(110, 125, 750, 335, I::TEX_TOUR_OVERSSHADOW);
  const int option = SwipeScrollableObjects2::currentSelectedOption;
  // Only leagues 1 and 2 have their keys looked up here. For the others the pointer is null and
  // alreadyOpen stays false.
  const auto* roundKeys = gm.LeagueSelectedNo == 1 ? &gm.SubChallengeOneIcons
                          : gm.LeagueSelectedNo == 2 ? &gm.SubChallengeTwoIcons
                                                  : nullptr;
  const bool alreadyOpen = roundKeys && option >= 0 && option < kRounds &&
                           Prefs::getInt((*roundKeys)[static_cast<size_t>(option)]) == 1;
  // Round 1 and rounds already open have nothing to sell, so they go straight to the coins popup.
  // Setting the flag keeps the later passes on the popup too.
  if (option == 0 || gm.showppopupflag || alreadyOpen) {
    gm.showppopupflag = true;
    MenuStrips(gm).PopUp_Insufficient_Coins_Quick_Challenges();
    return;
  }
  const int price = roundUnlockPrice(option);
  gui::Label(265, 225, 500, 150, "Pay               coins or clear previous challenge to proceed", 22,
             eng::Color::white());
  // The price is drawn separately into the gap left in the sentence, so a change to that text, its
  // font or its position must move the number and the coin with it.
  if (price > 0) {
    gui::Label(310, 225, 60, 40, std::to_string(price), 22, eng::Color::white());
    // The coin after the price, in the rest of the sentence's gap.
    gui::DrawTexture(360, 223, 56, 28, I::TEX_COINS);
  }

  if (gui::Button(275, 345, 152, 68, I::BTN_YES_NORMAL, I::BTN_YES_ACTIVE, true, nullptr, "")) {
    // A balance equal to the price is enough: 2000 coins buy a 2000 round and leave 0. One coin
    // less raises the popup and takes nothing.
    if (price > 0 && gm.Total_Coins < price) {
      gm.showppopupflag = true;
    } else if (price > 0) {
      gm.Total_Coins -= price;
      // Pointers to the five round-key arrays, indexed by league number minus 1, so league 4 uses
      // SubChallengeFourIcons. A price above 0 already means the option is 1 to 14, which keeps
      // the round index in range.
      static constexpr std::array<std::array<std::string, 15> ChallengeTables::*, 5> kLeagueRounds{
          &ChallengeTables::SubChallengeOneIcons, &ChallengeTables::SubChallengeTwoIcons,
          &ChallengeTables::SubChallengeThreeIcons, &ChallengeTables::SubChallengeFourIcons,
          &ChallengeTables::SubChallengeFiveIcons};
      if (gm.LeagueSelectedNo >= 1 && gm.LeagueSelectedNo <= 5)
        Prefs::setInt((gm.*kLeagueRounds[static_cast<size_t>(gm.LeagueSelectedNo - 1)])[static_cast<size_t>(option)],
                      1);
      GameStates::SetCurrent_State_TO(GAME_STATE::QUICK_CHALLANGES_LOAD);
    }
    // Stores the balance after any press of Yes, so the price paid does not exist only in memory.
    Prefs::setInt("Initial_coin", gm.Total_Coins);
  }
  // Catches a refusal from the press just handled, so the popup appears in the same pass and No is
  // not offered beside it.
  if (gm.showppopupflag) {
    MenuStrips(gm).PopUp_Insufficient_Coins_Quick_Challenges();
    return;
  }
  if (gui::Button(545, 345, 152, 68, I::BTN_NO_NORMAL, I::BTN_NO_ACTIVE, true, nullptr, "")) {
    if (gm.LeagueSelectedNo == 1) GameStates::SetCurrent_State_TO(GAME_STATE::SUB_CHALLANGES_ONE);
    else if (gm.LeagueSelectedNo == 2) GameStates::SetCurrent_State_TO(GAME_STATE::SUB_CHALLANGES_TWO);
    else if (gm.LeagueSelectedNo == 3) GameStates::SetCurrent_State_TO(GAME_STATE::SUB_CHALLANGES_THREE);
  }
  if (gm.showppopupflag) MenuStrips(gm).PopUp_Insufficient_Coins_Quick_Challenges();
}

// Draws the popup over the whole screen. OK only clears the flag; the state does not change, so
// SubChallenges_One carries on with its normal buttons.
void ChallengeLadder::Trophy_Win_Condition() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_QUICKCHALLENGE_POPUP_WIN_CONDITION_BG);
  gui::DrawTexture(629, 288, 92, 175, I::TEX_QUICKCHALLENGE_POPUP_WIN_CONDITION_TROPHY_1);
  gui::DrawTexture(260, 315, 305, 125, I::TEX_QUICKCHALLENGE_POPUP_WIN_TEXT_CONDITION);
  if (gui::Button(435, 500, 132, 75, I::BTN_QUICKCHALLENGE_OK_NORMAL, I::BTN_QUICKCHALLENGE_OK_ACTIVE, true, nullptr,
                  ""))
    gm.isTrophyWin_Condition = false;
}
