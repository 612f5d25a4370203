/*
 * Draws the current result banner, or the duck animation, from the match's GUI pass. DisplayEffect
 * stores the request and installs a drawer as a member pointer, which EffectsGUI calls once per
 * pass. A NONE request lowers showEffect, resets the EffectHandler, stops the crowd sounds and
 * ends the running routines. The duck's drawer does more than draw: it watches the match state
 * and, when its run is over, may ask the match to check the game status.
 */
#include "field/effects.h"

#include "field/effect_handler.h"
#include "field/ingame_match.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "framework/images.h"
#include "platform/device/screen.h"
#include "platform/render/sprite_sheet.h"
#include "platform/resources/texture.h"
#include "shell/game_manager.h"

namespace {

constexpr float kRunBannerSeconds = 1.5f;  // hit-and-score run banners clear themselves
constexpr float kPassClock = 0.01f;        // the duck's clock per GUI pass
constexpr float kDuckStep = 5;             // the duck's run per GUI pass
constexpr float kBannerHeight = 90;

bool isRunBanner(EFFECTS e) { return static_cast<int>(e) <= static_cast<int>(EFFECTS::EFFECT_3_RUNS); }

}  // namespace

Effects* Effects::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<Effects>();
  return _instance.get();
}

void Effects::onDestroy() {
  if (_instance.get() == this) _instance.reset();
}

void Effects::DisplayEffect(EFFECTS effect) {
  const GameManager* gm = GameManager::SharedInstance();
  currentEffect = effect;
  showEffect = true;
  if (effect == EFFECTS::DUCK_ANIMATION) {
    _currentEffect = &Effects::duckAnimation;
    totalcell = rowCount * colCount;
    const auto sheet = Images::getTexture(IMAGE_TYPE::TEX_DUCK_SPRITE);
    width = sheet ? static_cast<float>(sheet->width()) : 0;
    height = sheet ? static_cast<float>(sheet->height()) : 0;
    // One cell's size, taken from the loaded sheet: 465 by 345 pixels in 3 columns and 3 rows
    // gives 155 by 115. A missing sheet gives 0 by 0.
    size = {colCount > 0 ? width / colCount : 0, rowCount > 0 ? height / rowCount : 0};
    waitTime = 0;
    duck_X = 0;
  } else if (effect == EFFECTS::NONE) {
    showEffect = false;
    if (EffectHandler* handler = EffectHandler::SharedInstance()) handler->resetEffectVariables();
    if (InGameMatch* ctl = InGameMatch::SharedInstance()) ctl->stopCrowdSounds();
    // Lowering the flag and stopping the routines both call off a banner still waiting in
    // EffectWait.
    stopcoroutine = false;
    stopAllRoutines();
  } else {
    _currentEffect = &Effects::diplayEffect;
    // Only values 0 to 2 get the timer, so a four or a six in fun mode stays up until another
    // request.
    if ((gm && gm->isFunMode) && InGameMatch::SharedInstance() && isRunBanner(currentEffect))
      startRoutine(effectWaittime(kRunBannerSeconds));
  }
}

void Effects::DisplayEffectAfter(EFFECTS effect, float sec) {
  stopcoroutine = true;
  startRoutine("EffectWait", EffectWait(effect, sec));
}

eng::Routine Effects::EffectWait(EFFECTS effect, float sec) {
  co_await eng::WaitForSeconds{sec};
  if (stopcoroutine) DisplayEffect(effect);
}

void Effects::EffectsGUI() {
  // The drawer stays installed after a NONE request, so the caller has to test showEffect before
  // the pass.
  if (_currentEffect) (this->*_currentEffect)();
}

eng::Routine Effects::effectWaittime(float sec) {
  co_await eng::WaitForSeconds{sec};
  showEffect = false;
  InGameMatch* ctl = InGameMatch::SharedInstance();
  // currentEffect is read after the wait, so a banner that replaced the run banner meanwhile does
  // not move the match to SHOW_PITCH.
  if (ctl && isRunBanner(currentEffect)) ctl->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  DisplayEffect(EFFECTS::NONE);
}

void Effects::diplayEffect() {
  const int e = static_cast<int>(currentEffect);
  if (e < 0 || e > static_cast<int>(EFFECTS::EFFECT_WIDE)) return;  // MAIN_MENU_CHARACTER draws nothing
  const auto image = static_cast<IMAGE_TYPE>(static_cast<int>(IMAGE_TYPE::TEX_EFFECT_1_RUN) + e);
  gui::DrawTexture(0, 0, 960, kBannerHeight, image);
}

void Effects::duckAnimation() {
  const GameManager* gm = GameManager::SharedInstance();
  duck_X += kDuckStep;
  const int cells = rowCount * colCount;
  if (cells > 0 && totalcell > 0 && colCount > 0) {
    // The clock gains 0.01 a pass, so at 65 frames per second the index moves 0.65 cell a pass:
    // with waitTime 0.02, 0.03 * 65 = 1.95 gives cell 1.
    index = static_cast<int>((waitTime + kPassClock) * static_cast<float>(framePerSeconds)) % cells % totalcell;
    const eng::SheetCell cell = eng::sheetCell(index, colCount, rowCount);
    // The sheet is shifted up and left behind a group one cell in size, which clips away the rest.
    // With 155 by 115 cells, column 2 of row 1 gives (-310, -115).
    offset = {-size.x * static_cast<float>(cell.column), -size.y * static_cast<float>(cell.row)};
  }
  waitTime += kPassClock;
  gui::BeginGroup(733, 450, size.x, size.y, "");
  gui::DrawTexture(offset.x, offset.y, 465, 345, IMAGE_TYPE::TEX_DUCK_SPRITE);
  gui::EndGroup();

  InGameMatch* ctl = InGameMatch::SharedInstance();
  if (!ctl || ctl->currentState != INGAME_STATES::BATSMAN_EXIT_GROUND) {
    DisplayEffect(EFFECTS::NONE);
    return;
  }
  // duck_X is not used in the drawing and serves as a pass counter: on a screen 960 wide the run
  // ends at pass 192.
  if (duck_X < static_cast<float>(eng::Screen::width())) return;
  // Any one failing condition ends the innings here: the over change, no overs left, a tenth
  // wicket, or, with inningChange set, the target reached.
  const bool inningsGoesOn = !(gm && gm->OverChange) && ctl->NoOfOversDone < ctl->TotalOversToPlay &&
                             ctl->WicketCount <= 9 && (!ctl->inningChange || ctl->CurrentMatchRuns < ctl->TargetRuns);
  if (!inningsGoesOn) {
    if (ctl->inningChange && ctl->CurrentMatchRuns >= ctl->TargetRuns) ctl->MatchEnd = false;
    ctl->CheckGameStatus();
  }
  DisplayEffect(EFFECTS::NONE);
}
