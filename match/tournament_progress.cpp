// The champions cup after a match: the result panel's continue button moves
// the cup on (group table, semi-final, final, knocked out) or goes back to
// the main menu; the group points of a round; the knocked-out popup.
#include <optional>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "match/pause_menus_steps.h"
#include "match/tournament_progress.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/prefs/prefs_store.h"
#include "services/flurry_integration.h"
#include "shell/cup_setup.h"
#include "shell/game_manager.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

// Coins a player needs to go on to the next cup screen.
constexpr int kNextCupMatchCoins = 1000;
// The store item the jump to the semi-final uses up.
constexpr size_t kJumpToSemiFinal = 3;

void toMainMenuScene() {
  GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  eng::SceneManager::loadScene("MainMenu");
}

// Adds n to a cell of the group table; a row outside the table books nothing.
void add(GameManager& gm, int row, GROUP_TABLE column, int n) {
  if (row < 0 || row >= 4) return;
  gm.GroupTable[static_cast<size_t>(row)][static_cast<size_t>(column)] += n;
}

}  // namespace

void TournamentProgress::skipButton() {
  gm.CallWinOnce = false;
  gm.showWinScreen = false;
  gm.isCoinsAdded = false;
  logFacadeEvent(gm.isPlayerTeamWin ? ANALYTICS_EVENTS::YOUWIN : ANALYTICS_EVENTS::YOULOSE);

  if (gm.isBattingBowling && gm.isPlayingTournament) {
    if (gm.isPlayerTeamWin) gm.updateTournamentWinCount();
    const int r = gm.playerTournamentRoundIndex;
    std::optional<GAME_STATE> next;
    if (r <= 1) {
      setGroupTablePoints();
      gm.updateTournamentRoundIndex();
      CupSetup(gm).setTournamentParameters();
      next = GAME_STATE::GROUP_POINTS_TABLE;
    } else if (r == 2 && gm.playerTournamentWinCount >= 2) {
      gm.updateTournamentRoundIndex();
      CupSetup(gm).setTournamentParameters();
      logFacadeEvent(ANALYTICS_EVENTS::SEMIFINAL);
      next = GAME_STATE::TOUR_TEAMS_MATCH;
    } else if (r == 3 && gm.isPlayerTeamWin) {
      gm.updateTournamentRoundIndex();
      CupSetup(gm).setTournamentParameters();
      logFacadeEvent(ANALYTICS_EVENTS::FINAL_MATCH);
      next = GAME_STATE::TOUR_TEAMS_MATCH;
    } else if (r >= 4) {
      gm.TournamentLoseFlag = false;
      CupSetup(gm).resetTournament();
      toMainMenuScene();
    } else {
      gm.TournamentLoseFlag = true;
    }
    if (next) {
      if (gm.Total_Coins < kNextCupMatchCoins) {
        gm.store_popup_insufficient_coins = true;
      } else {
        if (eng::GameObject* duck = eng::GameObject::find("DuckObject"); duck && duck->transform().childCount() > 0)
          duck->transform().getChild(0)->gameObject().setActive(false);
        GameStates::SetCurrent_State_TO(*next);
      }
    }
    return;
  }
  if (gm.isBattingOnly || gm.isBowlingOnly || gm.isBattingBowling) {
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    screens::ClearResultCopy(gm);
    eng::SceneManager::loadScene("MainMenu");
  }
}

void TournamentProgress::setGroupTablePoints() {
  const int p = gm.playerTeamGroupIndex, o = gm.opponentTeamGroupindex, a = gm.otherGroupTeam_1, b = gm.otherGroupTeam_2;
  using C = GROUP_TABLE;
  if (gm.isPlayerTeamWin) {
    add(gm, p, C::WIN, 1);
    add(gm, p, C::POINTS, 2);
    add(gm, o, C::LOST, 1);
  } else if (gm.isMatchDraw) {
    add(gm, p, C::TIED, 1);
    add(gm, o, C::TIED, 1);
    add(gm, p, C::POINTS, 1);
    add(gm, o, C::POINTS, 1);
  } else {
    add(gm, p, C::LOST, 1);
    add(gm, o, C::WIN, 1);
    add(gm, o, C::POINTS, 2);
  }
  // The other pair's match, never tied: 51 chances in 100 for b.
  const int r = eng::Random::range(0, 100);
  const int winner = r <= 50 ? b : a;
  const int loser = r <= 50 ? a : b;
  add(gm, winner, C::WIN, 1);
  add(gm, winner, C::POINTS, 2);
  add(gm, loser, C::LOST, 1);
  gm.saveGroupTable();
}

void TournamentProgress::Tournament_Lose_PopUp() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_QUIT_GAME_BG);
  gui::Label(300, 210, 350, 150, "You Are Not Qualified For Next Round", 24, eng::Color::white(),
             eng::TextAnchor::UpperCenter);
  // This OK shows its pressed picture at rest and the other when pressed.
  if (gui::Button(440, 350, 121, 67, I::BTN_OK_ACTIVE, I::BTN_OK_NORMAL, false, nullptr, "")) {
    gm.TournamentLoseFlag = false;
    CupSetup(gm).resetTournament();
    toMainMenuScene();
  }
}

// Kept as the game has it: nothing sets isFBShare, so this never shows, and
// nothing is posted anywhere.
void TournamentProgress::FaceBook_Confirmation_PopUp() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_PAUSE_MENU_BG);
  gui::Label(285, 230, 385, 100, "You Have Successfully Posted Your Score On FaceBook", 24, eng::Color::white(),
             eng::TextAnchor::MiddleCenter);
  if (gui::Button(407, 420, 162, 79, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, false, nullptr, "")) {
    gm.isFBShare = false;
    gm.isallowFbshare = false;
  }
}

void TournamentProgress::setJumpToSemiFinal_from_MatchEnd() {
  Prefs::setInt("ShowTournamentTeamSelectScreen", 1);
  gm.playerTournamentWinCount = 3;
  gm.playerTournamentRoundIndex = 2;
  Prefs::setInt("playerTournamentWinCount", 3);
  Prefs::setInt("playerTournamentRoundIndex", 2);
  Prefs::setInt(gm.StoreProducts[kJumpToSemiFinal], 0);
  Prefs::save();
}
