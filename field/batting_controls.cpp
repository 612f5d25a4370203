// The batting controls of one GUI pass: the joystick's visibility, the
// side-step arrows, the joystick mode's stroke and loft buttons, and the shot
// buttons of button mode and hit-and-score.
#include "field/batting_controls.h"

#include <array>

#include "field/batsman_script.h"
#include "field/batsman_script_context.h"
#include "field/swipe_control.h"
#include "framework/gui.h"
#include "platform/core/random.h"
#include "platform/gui/gui_style.h"
#include "platform/joystick/joystick.h"
#include "shell/game_manager.h"
#include "shell/parts/shell_profile.h"

namespace {

using S = BATSMAN_STATES;
using I = IMAGE_TYPE;

// Fills the second cell of a fixed stroke. press reaches that cell only through one of two flags,
// and fixed leaves both off, so NONE is never played from here.
constexpr ShotButtonChoice kNoChoice{0, S::NONE};

// One fixed stroke.
constexpr ShotButton fixed(I normal, I active, float x, float y, bool lifted, ShotButtonChoice a, int funDir = -1,
                           float imageHeight = ButtonModeShotLayout::kHeight) {
  // The braces fill ShotButton in its order of declaration, so a field added or moved there has to
  // be followed in all three helpers. A funDir of -1 means that hit-and-score keeps a.dir.
  return {normal, active, x, y, lifted, false, a, kNoChoice, false, false, funDir, imageHeight};
}
// A stroke by the 40 % draw.
constexpr ShotButton drawn(I normal, I active, float x, float y, bool lifted, ShotButtonChoice a, ShotButtonChoice b,
                           bool hiddenInFunBack = false, float imageHeight = ButtonModeShotLayout::kHeight) {
  return {normal, active, x, y, lifted, true, a, b, false, hiddenInFunBack, -1, imageHeight};
}
// `a`, or `b` against a bouncer.
constexpr ShotButton byLength(I normal, I active, float x, float y, bool lifted, ShotButtonChoice a,
                              ShotButtonChoice bouncer) {
  return {normal, active, x, y, lifted, false, a, bouncer, true, false, -1, ButtonModeShotLayout::kHeight};
}

constexpr I LT_N = I::BTN_LFT_TOP_NORMAL, LT_A = I::BTN_LFT_TOP_ACTIVE;
constexpr I LM_N = I::BTN_LFT_MID_NORMAL, LM_A = I::BTN_LFT_MID_ACTIVE;
constexpr I LB_N = I::BTN_LFT_BTM_NORMAL, LB_A = I::BTN_LFT_BTM_ACTIVE;
constexpr I RT_N = I::BTN_RH_TOP_NORMAL, RT_A = I::BTN_RH_TOP_ACTIVE;
constexpr I RM_N = I::BTN_RH_MID_NORMAL, RM_A = I::BTN_RH_MID_ACTIVE;
constexpr I RB_N = I::BTN_RH_BTM_NORMAL, RB_A = I::BTN_RH_BTM_ACTIVE;

// Each row pairs a pad with sector and stroke. Only the first row looks at the length: LATE_CUT to
// sector 4, or UPPER_CUT to sector 5 against a bouncer.
constexpr std::array<ShotButton, 6> kRightFront{{
    byLength(LT_N, LT_A, 225, 185, true, {4, S::LATE_CUT}, {5, S::UPPER_CUT}),
    fixed(LM_N, LM_A, 160, 312, true, {5, S::FRONTFOOT_COVER_DRIVE}),
    drawn(LB_N, LB_A, 230, 440, true, {7, S::STRAIGHT_DRIVE}, {6, S::OFF_DRIVE}),
    drawn(RT_N, RT_A, 600, 185, true, {0, S::SCOOP}, {10, S::LEG_GLANCE}),
    fixed(RM_N, RM_A, 650, 312, true, {9, S::PULL}),
    drawn(RB_N, RB_A, 580, 440, true, {7, S::STRAIGHT_DRIVE}, {8, S::BIG_SHOT}),
}};

// The only layout with sectors of its own for hit-and-score: COVER_DRIVE goes to 6 otherwise and
// to 0 there. Its two drawn rows are hidden in that mode, so four of the six buttons remain.
constexpr std::array<ShotButton, 6> kRightBack{{
    fixed(RT_N, RT_A, 600, 140, false, {6, S::COVER_DRIVE}, 0),
    fixed(RM_N, RM_A, 650, 280, false, {5, S::OFF_DRIVE}, 1),
    drawn(RB_N, RB_A, 580, 415, false, {12, S::SCOOP}, {4, S::LATE_CUT}, true),
    fixed(LT_N, LT_A, 215, 140, false, {8, S::BIG_SHOT}),
    fixed(LM_N, LM_A, 170, 280, false, {9, S::PULL}, 8),
    drawn(LB_N, LB_A, 230, 415, false, {0, S::SCOOP}, {10, S::LEG_GLANCE}, true),
}};

// The last row's image is 120 high over a press area of 110, so its lowest 10 px answer through
// the image button alone.
constexpr std::array<ShotButton, 6> kLeftFront{{
    byLength(RT_N, RT_A, 600, 185, true, {8, S::LATE_CUT}, {9, S::UPPER_CUT}),
    fixed(RM_N, RM_A, 650, 312, true, {9, S::FRONTFOOT_COVER_DRIVE}),
    drawn(RB_N, RB_A, 580, 440, true, {7, S::STRAIGHT_DRIVE}, {10, S::OFF_DRIVE}),
    fixed(LT_N, LT_A, 225, 185, true, {6, S::LEG_GLANCE}),
    fixed(LM_N, LM_A, 160, 312, true, {5, S::PULL}),
    drawn(LB_N, LB_A, 230, 440, true, {7, S::STRAIGHT_DRIVE}, {4, S::BIG_SHOT}, false, 120),
}};

// No row is hidden or redirected for hit-and-score, so a left-hander keeps all six buttons and the
// same sectors in the back view.
constexpr std::array<ShotButton, 6> kLeftBack{{
    fixed(LT_N, LT_A, 225, 140, false, {8, S::STRAIGHT_DRIVE}),
    fixed(LM_N, LM_A, 160, 270, false, {9, S::OFF_DRIVE}),
    drawn(LB_N, LB_A, 230, 400, false, {12, S::SCOOP}, {10, S::LATE_CUT}),
    fixed(RT_N, RT_A, 600, 140, false, {6, S::BIG_SHOT}),
    fixed(RM_N, RM_A, 650, 280, false, {5, S::PULL}),
    drawn(RB_N, RB_A, 580, 415, false, {8, S::STRAIGHT_DRIVE}, {4, S::LEG_GLANCE}),
}};

// Side-step arrows and the joystick mode's buttons. The arrows stand 40 and
// 38 px out from where they were laid out, 10 px clear of the middle shot
// pads: a press where the two met took either.
constexpr eng::Rect kLeftArrow{60, 290, 90, 90};
constexpr eng::Rect kRightArrow{780, 290, 90, 90};
// SHOT stands just right of LOFT (10 px right of where the two once shared
// a strip, the middle of RUN in it).
constexpr eng::Rect kStrokeButton{872, 552, 82, 84};
constexpr eng::Rect kLoftButton{790, 552, 82, 84};
constexpr float kSideLimit = 5;
constexpr int kLoftPrice = 500;

void setJoystick(const BatsmanScript& b, bool on) {
  const GameManager* gm = GameManager::SharedInstance();
  if ((gm && gm->isFunMode) || !b.objSwipe) return;
  if (auto* stick = b.objSwipe->joystick.get()) stick->setActive(on);
}

// Asks only whether the loft can be paid: 500 coins or one power-up will do, and 499 coins with
// none will not. Tournament power-ups count just while that tournament is being played. Nothing is
// deducted here.
bool canPayForLoft(const ShellProfile& profile) {
  const GameManager* gm = GameManager::SharedInstance();
  return profile.Total_Coins >= kLoftPrice || profile.Total_PowerUp >= 1 ||
         (gm && gm->isPlayingIPL && profile.IPL_Total_PowerUp >= 1) ||
         (gm && gm->isPlayingWeekly_Tournament && profile.Weekly_Total_PowerUp >= 1);
}

}  // namespace

namespace ButtonModeShotLayout {

std::span<const ShotButton> layout(bool leftHanded, bool backView) {
  if (leftHanded) return backView ? std::span<const ShotButton>(kLeftBack) : std::span<const ShotButton>(kLeftFront);
  return backView ? std::span<const ShotButton>(kRightBack) : std::span<const ShotButton>(kRightFront);
}

// The order of the tests decides: length first, then the draw, then the single cell. With r from 0
// to 9, the values 0 to 3 give a and 4 to 9 give b, which is 40 to 60.
ShotButtonChoice press(const ShotButton& button, bool bouncer, bool funMode, int r) {
  if (button.bouncerVariant) return bouncer ? button.b : button.a;
  if (button.fourtyPercent) return r < 4 ? button.a : button.b;
  ShotButtonChoice c = button.a;
  // Sector 0 is a real target, hence the test for at least 0 and not for non-zero. Only the copy
  // is changed, so the table keeps its 6 for COVER_DRIVE.
  if (funMode && button.funDir >= 0) c.dir = button.funDir;
  return c;
}

}  // namespace ButtonModeShotLayout

void BatsmanScript::BatsManOnGUI() {
  const GameManager* gm = GameManager::SharedInstance();
  const ShellProfile* profile = GameManager::SharedInstance();
  auto* ctrl = batting::controller();
  bool player = batting::isPlayerBatting();
  bool joystickMode = (gm && gm->isJoyStickMode);
  bool back = (gm && gm->isBackview);
  INGAME_STATES match = batting::matchState();

  // 1. The joystick shows only for the player's batting in joystick mode.
  setJoystick(*this, joystickMode && player);

  // 2. Side-steps, per GUI pass while held.
  if (isBattingPos) {
    // Both arrows change this one copy, which is written back once; held together away from the
    // limits they cancel out.
    eng::Vec3 p = transform().position();
    if (gui::RepeatButton(kLeftArrow.x, kLeftArrow.y, kLeftArrow.width, kLeftArrow.height,
                          I::BTN_INGAME_LEFT_ARROW_NORMAL, I::BTN_INGAME_LEFT_ARROW_ACTIVE, "")) {
      // The back view swaps the signs: the left arrow lowers x in the front view and raises it in
      // the back view, so he moves the way the arrow points on screen.
      if (!back && p.x > -kSideLimit) p.x -= sideStepsspeed;
      if (back && p.x < kSideLimit) p.x += sideStepsspeed;
    }
    if (gui::RepeatButton(kRightArrow.x, kRightArrow.y, kRightArrow.width, kRightArrow.height,
                          I::BTN_INGAME_RIGHT_ARROW_NORMAL, I::BTN_INGAME_RIGHT_ARROW_ACTIVE, "")) {
      if (!back && p.x < kSideLimit) p.x += sideStepsspeed;
      if (back && p.x > -kSideLimit) p.x -= sideStepsspeed;
    }
    transform().setPosition(p);
  }

  // 3. The joystick mode's stroke and loft buttons, one stroke per delivery.
  if (joystickMode && player && ctrl) {
    // Read before the buttons and tested last in both conditions, so the buttons are still drawn
    // when no stroke may be played and a press is then simply ignored.
    bool mayPlay = !isJoystickShotPlayed && match == INGAME_STATES::READY_TO_PLAY;
    if (ctrl->showStrokeButton &&
        gui::Button(kStrokeButton.x, kStrokeButton.y, kStrokeButton.width, kStrokeButton.height,
                    I::BTN_HUD_PLAY_SHOT_NORMAL, I::BTN_HUD_PLAY_SHOT_ACTIVE, false, nullptr, "") &&
        mayPlay) {
      joystickHandler();
      isJoystickShotPlayed = true;
      isPlayJoyStickShot = true;
      // Without this a loft press reported in the same pass would start a second stroke for the
      // delivery.
      mayPlay = false;
    }
    if (profile && canPayForLoft(*profile) && ctrl->showLaftButton &&
        gui::Button(kLoftButton.x, kLoftButton.y, kLoftButton.width, kLoftButton.height, I::BTN_LOFT_NORMAL,
                    I::BTN_LOFT_ACTIVE, false, nullptr, "") &&
        mayPlay) {
      ctrl->isLaftShot = true;
      joystickHandler();
      isJoystickShotPlayed = true;
    }
  }

  // 4. And again, now also hidden during the umpire's signal and without the HUD.
  setJoystick(*this, joystickWanted());

  // 5. The shot buttons.
  bool fun = (gm && gm->isFunMode);
  auto* b = batting::ball();
  if (!player || !(fun || (gm && gm->isButtonMode)) || (gm && gm->showstartfunmodeinfo) ||
      match == INGAME_STATES::UMPIRE_DECISION || match == INGAME_STATES::SHOW_PITCH || (b && b->isHitToBat))
    return;
  if (batsManType != BATSMAN_TYPE::RH_BATSMAN && batsManType != BATSMAN_TYPE::LH_BATSMAN) return;
  auto* indicator = BallIndicatorScript::SharedInstance();
  // Without an indicator the ball counts as no bouncer, and the byLength rows play their first
  // cell.
  bool bouncer = indicator && indicator->ballLenghtType == BALL_LENGTH_TYPES::BOUNCER;
  for (const ShotButton& button : ButtonModeShotLayout::layout(batsManType == BATSMAN_TYPE::LH_BATSMAN, back)) {
    if (fun && back && button.hiddenInFunBack) continue;
    // Front-view pads ride up with tempX: at 20, a pad laid out at 312 is drawn at 292.
    float y = button.lifted ? button.y - static_cast<float>(tempX) : button.y;
    // The unseen button is asked first, and the image button only if that one reported nothing, so
    // a press on the shared area is taken once.
    bool pressed = gui::Button(button.x, y, ButtonModeShotLayout::kWidth, ButtonModeShotLayout::kHeight, "",
                               eng::GuiStyle::none());
    if (!pressed)
      pressed = gui::Button(button.x, y, ButtonModeShotLayout::kWidth, button.imageHeight, button.normal,
                            button.active, true, nullptr, "");
    // isShotButtonVisible is tested after both buttons, so while it is off the pads are still
    // drawn but start nothing.
    if (!pressed || !isShotButtonVisible) continue;
    ShotButtonChoice choice = ButtonModeShotLayout::press(button, bouncer, fun, eng::Random::range(0, 10));
    CurrenShotDirection = choice.dir;
    ArcadeModeControls(choice.shot);
  }
}
