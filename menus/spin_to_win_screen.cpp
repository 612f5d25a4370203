// The spin-to-win purchase screen: six spin packs, one ticked at a time, the
// pack's cost taken on Continue, then the machine's scene.
#include <algorithm>
#include <charconv>
#include <string>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "menus/menu_strips.h"
#include "menus/spin_to_win_screen.h"
#include "menus/spin_to_win_toggle_action.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/gui/gui.h"
#include "platform/math/color.h"
#include "platform/prefs/prefs_store.h"
#include "services/analytics_check.h"
#include "shell/game_manager.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

constexpr const char* kGachaScene = "MINI_GAME_GECHA";

// Top of row i on the design canvas: row 0 is at 248 and row 5 at 418. Drawing and tap areas both
// use it, so they move together.
float rowY(size_t i) { return 248.0f + 34.0f * static_cast<float>(i); }

// The spins of a row's text; the row's shown count when the text is not a
// whole number (a mis-set row must not break the screen).
int spinsOf(const ToggleAction& row, int shown) {
  // from_chars stops at the first character that is not part of the number, so the end check is
  // what rejects text such as "12a". Empty text and values too large for an int come back as an
  // error and take the same fallback.
  const std::string& s = row.currentValue;
  int value = 0;
  const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (err != std::errc() || end != s.data() + s.size()) {
    eng::log::warning("Spin pack text \"" + s + "\" is not a number; " + std::to_string(shown) + " spins are used");
    return shown;
  }
  return value;
}

void whiteLabel(float x, float y, float w, float h, const std::string& text) {
  gui::Label(x, y, w, h, text, 20, eng::Color::white());
}

}  // namespace

// The screen calls this on each draw, so it must be cheap and must not add rows twice. One entry
// that still tests true keeps the whole list; the list is rebuilt only when it is empty or none of
// its entries does.
void makeSpinPackRows(GameManager& gm) {
  for (const auto& row : gm.buttonList)
    if (row) return;
  gm.buttonList.clear();
  for (size_t i = 0; i < gm.ballCount.size(); ++i) {
    auto* row = gm.gameObject().addComponent<ToggleAction>();
    if (!row) return;
    row->currentValue = std::to_string(gm.ballCount[i]);
    // The area is larger than the 21 by 21 box drawn at (230, rowY): row 0 takes taps from 215 to
    // 275 across and from 243 to 274 down.
    row->position = {215, rowY(i) - 5, 60, 31};  // around the row's tick box
    gm.buttonList.emplace_back(row);
  }
}

void SpinToWinScreen::Spin_To_Win() {
  gm.isgatchGame = true;
  gui::isBackKeyPressed = false;
  makeSpinPackRows(gm);
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(108, 108, 760, 434, I::TEX_SPINTOWIN_BG);

  // The coins popup is modal: nothing under it takes a tap.
  const bool modal = gm.showppopupflag;
  // This must come before the rows are drawn, since it is what keeps their toggles still under the
  // popup. The enabled state belongs to the whole GUI, so each way out of this method turns it on
  // again.
  eng::Gui::setEnabled(!modal);
  // The row list can be shorter than the price list when adding a component failed, so the loop
  // stops at the shorter of the two.
  const size_t rows = std::min(gm.buttonList.size(), gm.DeductCoins.size());
  bool anySelected = false;
  for (size_t i = 0; i < rows; ++i) {
    gm.toggleBtn = gm.buttonList[i];
    ToggleAction* row = gm.toggleBtn.get();
    if (!row) continue;
    const float y = rowY(i);
    whiteLabel(282, y, 100, 25, std::to_string(gm.DeductCoins[i]));
    whiteLabel(449, y, 100, 25, std::to_string(gm.ballCount[i]));
    whiteLabel(567, y, 250, 25, "Runs x " + std::to_string(gm.rewardList[i]) + " Coins");
    gui::DrawTexture(230, y, 21, 21, I::TEX_SPINTOWIN_CHECKBOX_BG);
    // The toggle has no content or style of its own; the box and tick textures are what the player
    // sees.
    row->isSelected = eng::Gui::toggle(row->position, row->isSelected, eng::GuiContent::none(), eng::GuiStyle::none());
    if (row->isSelected) {
      gui::DrawTexture(230, y, 21, 21, I::TEX_SPINTOWIN_TICK_SIGN);
      // The choice is written again on each draw while the row is ticked. Should two rows be
      // ticked in one pass, the later one sets purchasedBalls and currentIndex.
      gm.purchasedBalls = spinsOf(*row, gm.ballCount[i]);
      gm.currentIndex = static_cast<int>(i);
      MenuStrips(gm).resetOtherButtons(static_cast<int>(i));
      anySelected = true;
    }
  }
  // Worked out afresh on each draw, so unticking the last row disables Continue at once, although
  // currentIndex still holds the old pack.
  gm.isAllowContinue = anySelected;

  if (gui::Button(93, 542, 162, 83, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, !modal, nullptr, "")) {
    eng::Gui::setEnabled(true);
    GameStates::SetCurrent_State_TO(GAME_STATE::HIT_N_SCORE_SUB_MENU);
    return;
  }

  const bool canContinue = gm.isAllowContinue && !modal;
  eng::Gui::setEnabled(canContinue);
  if (gui::Button(670, 542, 211, 83, I::BTN_CONTINUE_NORMAL, I::BTN_CONTINUE_ACTIVE, canContinue, nullptr, "")) {
    const size_t pack = static_cast<size_t>(gm.currentIndex);
    // A negative currentIndex becomes a huge size_t in the cast and fails the bound check. Coins
    // equal to the cost are enough: 500 coins buy a pack of 500 and leave 0.
    if (pack >= gm.DeductCoins.size() || gm.Total_Coins < gm.DeductCoins[pack]) {
      gm.showppopupflag = true;
    } else {
      gm.Total_Coins -= gm.DeductCoins[pack];
      Prefs::setInt("Initial_coin", gm.Total_Coins);
      // The pack replaces whatever spins an earlier visit left.
      Prefs::setInt("totalBalls", gm.purchasedBalls);
      // Coins and spins are saved together before the scene changes, so the stored values agree
      // when the next scene starts.
      Prefs::save();
      logAnalyticsEvent("MATCH_START", "SPIN_TO_WIN");
      GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
      gm.isLoading = true;
      eng::Gui::setEnabled(true);
      eng::SceneManager::loadScene(kGachaScene);
      return;
    }
  }
  eng::Gui::setEnabled(true);

  // Drawn last and with the GUI enabled again, so the popup lies over the screen and can take
  // taps. A refused Continue shows it in the same pass.
  if (gm.showppopupflag) MenuStrips(gm).PopUp_Insufficient_Coins_Quick_Challenges();
}
