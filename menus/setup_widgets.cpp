/*
 * Draws the controls shared by the match set-up screens, as free functions that keep no state
 * between calls. The button helpers fix the size and artwork, so a caller gives just a position
 * and gets back the result of gui::Button. The picture helpers turn an index straight into an
 * offset without checking it, so an index of doubtful origin has to go through clampIndex first.
 */
#include "menus/setup_widgets.h"

#include <string>

#include "framework/gui.h"
#include "framework/strip_level.h"
#include "shell/parts/shell_profile.h"

using I = IMAGE_TYPE;

namespace setup_widgets {

bool leftArrow(float x, float y) {
  return gui::Button(x, y, 90, 90, I::BTN_BLACK_LEFTARROW_NORMAL, I::BTN_BLACK_LEFTARROW_ACTIVE, true, nullptr, "");
}
bool rightArrow(float x, float y) {
  return gui::Button(x, y, 90, 90, I::BTN_BLACK_RIGHTARROW_NORMAL, I::BTN_BLACK_RIGHTARROW_ACTIVE, true, nullptr, "");
}
bool backButton(float x, float y) {
  return gui::Button(x, y, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, "");
}
bool continueButton(float x, float y) {
  return gui::Button(x, y, 211, 68, I::BTN_CONTINUE_NORMAL, I::BTN_CONTINUE_ACTIVE, true, nullptr, "");
}

// The whole strip is shifted up by n cells and the group cuts off the rest: with cell 40 and n 2
// the texture starts at -80, so its third cell fills the group.
void stripCell(float x, float y, float w, float cell, IMAGE_TYPE strip, int cells, int n) {
  gui::BeginGroup(x, y, w, cell, "");
  gui::DrawTexture(0, -cell * static_cast<float>(n), w, cell * static_cast<float>(cells), strip);
  gui::EndGroup();
}

void powerStrip(const ShellProfile& profile, int stake) {
  const eng::Color white = eng::Color::white();
  gui::DrawTexture(498, 0, 681, 42, I::TEX_STRIP_POWERUP);
  gui::Label(554, 9, 200, 50, std::to_string(profile.Total_Runs), 20, white);
  gui::Label(698, 9, 200, 50, std::to_string(profile.Total_PowerUp), 20, white);
  gui::Label(695, -2, 250, 50, std::to_string(profile.Total_Coins - stake), 20, white, eng::TextAnchor::MiddleCenter);
  const eng::Rect& level = strip_level::kBox;
  gui::Label(level.x, level.y, level.width, level.height, std::to_string(profile.Total_level), 20, white,
             eng::TextAnchor::UpperCenter);
}

void groundPicture(int ground) {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(139, 70, 358, 32, I::TEX_GROUNDOPTIONS);
  gui::DrawTexture(107, 131, 759, 386, I::TEX_GROUNDOPTIONS_SCREEN);
  // The picture and the name are found by adding ground to the first image of each run, so both
  // runs must stay consecutive and in the same order in IMAGE_TYPE.
  gui::DrawTexture(138, 200, 689, 215, static_cast<IMAGE_TYPE>(static_cast<int>(I::TEX_GROUND1_NEWTAFFORD) + ground));
  gui::DrawTexture(333, 440, 284, 30,
                   static_cast<IMAGE_TYPE>(static_cast<int>(I::TEX_GROUND1_NAME_NEWTAFFORD) + ground));
}

// A bad index goes to 0, not to the nearest end: with size 5, both 7 and -1 give 0. A size of 0
// also gives 0, so the caller must still know its list is not empty.
int clampIndex(int index, int size) { return index >= 0 && index < size ? index : 0; }

}  // namespace setup_widgets
