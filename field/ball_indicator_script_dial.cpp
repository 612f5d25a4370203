// The bowling dial of the HUD: the speed needle, the spin strip, the speed
// words and, while the player bowls, the spin arrows; and the HUD spots whose
// taps never confirm the pitch marker.
#include <cstdlib>

#include "field/ball_indicator_script.h"
#include "field/ingame_match.h"
#include "framework/gui.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_style.h"
#include "platform/math/mathf.h"
#include "shell/game_manager.h"

namespace {

bool invisibleButton(float x, float y, float w, float h) { return gui::Button(x, y, w, h, "", eng::GuiStyle::none()); }

constexpr float kSpinFrameWidth = 103;
constexpr float kSpeedFrameWidth = 36;

}  // namespace

// Built on the first call and shared by reference afterwards. The last two entries equal the
// invisible spin areas in DisplayIndicator, so moving those means changing these as well.
const std::vector<eng::Rect>& BallIndicatorScript::hudExclusionRects() {
  static const std::vector<eng::Rect> rects = {
      {0, 20, 100, 100}, {768, 403, 110, 130}, {785, 550, 350, 100}, {0, 0, 150, 150},   {893, 533, 150, 150},
      {10, 228, 83, 66}, {135, 575, 100, 100}, {0, 562, 181, 79},    {700, 581, 250, 52}, {26, 20, 41, 41},
      {122, 27, 26, 31}, {120, 560, 100, 200}, {0, 560, 100, 200}};
  return rects;
}

void BallIndicatorScript::DisplayIndicator() {
  const GameManager* gm = GameManager::SharedInstance();
  auto* igc = InGameMatch::SharedInstance();
  if (igc && igc->currentState == INGAME_STATES::SHOW_PITCH) indicatorCurrentValue = 0;

  gui::DrawTexture(0, 391, 77, 141, IMAGE_TYPE::TEX_BALL_INDICATOR_BG);

  // The rotation acts on whatever is drawn after it, so the matrix is saved here and restored
  // after the needle; otherwise the rest of the dial would turn too.
  const eng::Mat4 saved = eng::Gui::matrix();
  const eng::Rect pivot = gui::ScaleRect(-11.16f, 461, 0, 0);
  // A meter value of 0 leaves the needle at stopAngle; it reaches topSpeedAngle when the value
  // times 100 equals topSpeed.
  eng::Gui::rotateAroundPivot(eng::lerp(stopAngle, topSpeedAngle, indicatorCurrentValue * 100 / topSpeed),
                              {pivot.x, pivot.y});
  gui::DrawTexture(-60.32f, 445, 128, 32, IMAGE_TYPE::TEXT_NIDDLE);
  eng::Gui::setMatrix(saved);

  gui::DrawTexture(0, 562, 181, 79, IMAGE_TYPE::TEX_BALLBACK);

  const bool playerBatting = igc && igc->isPlayerBatting;
  // The strip is mirrored for the player's back view.
  const int first = (playerBatting && gm && gm->isBackview) ? 2 : -2;
  gui::BeginGroup(17, 436, 132, 195, "");
  gui::BeginGroup(17, 147, 103, 38, "");
  // The 515-wide strip holds five 103-wide frames and the group shows one. With first at -2, spin
  // 1 shifts it by 309 to the fourth frame; with first at 2, by 103 to the second.
  gui::DrawTexture(-kSpinFrameWidth * static_cast<float>(std::abs(first - ballSpinDirection)), 0, 515, 38,
                   IMAGE_TYPE::TEX_BALL_SPIN_ARROWS);
  gui::EndGroup();
  gui::EndGroup();

  // Picks one of three 36-wide frames; exactly 0.35 already gives the second, exactly 0.65 the
  // third.
  const float words = indicatorCurrentValue < 0.35f ? 0 : (indicatorCurrentValue < 0.65f ? 1 : 2);
  gui::BeginGroup(3, 455, 36, 13, "");
  gui::DrawTexture(-kSpeedFrameWidth * words, 0, 108, 13, IMAGE_TYPE::TEX_HUD_BALL_SPEED_TEXT);
  gui::EndGroup();

  if (!playerBowls()) return;
  const bool spinStep = igc && igc->currentState == INGAME_STATES::SET_SPIN_DIR;
  // Both forms are drawn and tested, as the dial always did.
  const bool left = invisibleButton(0, 560, 100, 200) |
                    gui::Button(0, 583, 31, 27, IMAGE_TYPE::BTN_INGAME_LEFT_ARROW_NORMAL,
                                IMAGE_TYPE::BTN_INGAME_LEFT_ARROW_ACTIVE, true, nullptr, "");
  // Outside SET_SPIN_DIR the arrows still show but change nothing. The strip is already drawn, so
  // a new spin appears on the next call.
  if (left && spinStep) ballSpinDirection = eng::clamp(ballSpinDirection - 1, -2, 2);
  // The single | calls both buttons even after a tap on the first; || would then skip drawing the
  // arrow.
  const bool right = invisibleButton(120, 560, 100, 200) |
                     gui::Button(139, 583, 31, 27, IMAGE_TYPE::BTN_INGAME_RIGHT_ARROW_NORMAL,
                                 IMAGE_TYPE::BTN_INGAME_RIGHT_ARROW_ACTIVE, true, nullptr, "");
  if (right && spinStep) ballSpinDirection = eng::clamp(ballSpinDirection + 1, -2, 2);
}
