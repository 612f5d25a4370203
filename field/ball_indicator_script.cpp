/*
 * Prepares a delivery in three match states: setBallCursor places the marker, setBowlingSpeed
 * fixes the meter and the no-ball flag, and SetSpinDirection moves the match on to START_BOWLING.
 * For the computer these methods draw random values and advance the state themselves; for the
 * player they wait for input. The meter value they leave behind is what GetBowlingspeed converts
 * to a speed. Separately, match and bowler state events show, animate and hide the marker.
 */
#include "field/ball_indicator_script.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "field/ball_cursor.h"
#include "field/bowler_script.h"
#include "field/ingame_match.h"
#include "field/match_scene_tags.h"
#include "field/tap_control.h"
#include "framework/gui.h"
#include "framework/my_sound.h"
#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/gui_style.h"
#include "platform/math/mathf.h"
#include "platform/render/renderer.h"
#include "shell/game_manager.h"

namespace {


// The computer's meter cap: the high one (a no-ball is possible) 5 draws in 99.
constexpr float kLowMeterCap = 0.84f;
// Only this cap reaches past kNoBallMeter (0.85), and even then the target must be drawn from the
// top of the range; the low cap of 0.84 rules a no-ball out.
constexpr float kHighMeterCap = 0.92f;
constexpr float kMeterFloor = 0.4f;
constexpr float kPlayerMeterArea[4] = {0, 120, 960, 520};

// "Speed meter stopped at 0.412", with " (no-ball)" in the no-ball band.
std::string meterStopLine(float value) {
  // The longest usual line, with a value such as 0.912 and the no-ball suffix, takes 38
  // characters, and snprintf cuts off anything beyond the buffer.
  char text[64];
  std::snprintf(text, sizeof text, "Speed meter stopped at %.3f%s", static_cast<double>(value),
                value >= BallIndicatorScript::kNoBallMeter ? " (no-ball)" : "");
  return text;
}

void setState(INGAME_STATES state) {
  if (auto* igc = InGameMatch::SharedInstance()) igc->setCurrentInGameStateTo(state);
}

}  // namespace

BallIndicatorScript* BallIndicatorScript::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<BallIndicatorScript>();
  return _instance.get();
}

// False also when there is no match, so the set-up methods then take the computer's branch.
bool BallIndicatorScript::playerBowls() const {
  auto* igc = InGameMatch::SharedInstance();
  return igc && !igc->isPlayerBatting;
}

void BallIndicatorScript::start() {
  size = {15, static_cast<float>(indicatorLength)};
  // GetBowlingspeed depends on this difference; until start has run it is 0 and the meter has no
  // effect on the speed.
  bowlingSpeedConstant = bowlingMaxSpeed - bowlingMinSpeed;
  BallCursorTrans = eng::GameObject::findWithTag(MatchSceneTags::Ball_Cursor);
  if (BallCursorTrans) {
    for (eng::Transform* child : BallCursorTrans->transform().children()) {
      if (auto* anim = child->gameObject().getComponentInChildren<eng::Animation>(true)) {
        mPitchMarkeRenderObject = &anim->gameObject();
        break;
      }
    }
  }
  // Hidden until a match state change shows it, so the marker's resting place is not seen
  // beforehand.
  EnablePithchMarkerrender(false);
  xposNeedle = 49.16f;
  topSpeed = 100;
  stopAngle = -285;
  topSpeedAngle = -430;
}

// Both subscriptions are keyed by this object, which lets onDisable remove exactly these two.
// Their callbacks capture this, so they must not outlive it.
void BallIndicatorScript::onEnable() {
  InGameMatch::InGamecontrollerOnStateChanged.add(
      [this](INGAME_STATES prev, INGAME_STATES next) { onMatchStateChanged(prev, next); }, this);
  BowlerScript::BowlerScriptOnStateChaged.add(
      [this](BOWLER_STATES prev, BOWLER_STATES next) { onBowlerStateChanged(prev, next); }, this);
}

void BallIndicatorScript::onDisable() {
  InGameMatch::InGamecontrollerOnStateChanged.removeKey(this);
  BowlerScript::BowlerScriptOnStateChaged.removeKey(this);
}

void BallIndicatorScript::playCrowdMusic() { MySound::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &gameObject(), true); }

void BallIndicatorScript::initCursorPos() {
  const GameManager* gm = GameManager::SharedInstance();
  auto* bowler = BowlerScript::SharedInstance();
  const bool shortBands = (gm && (gm->isButtonMode || gm->isFunMode)) ||
                          (bowler && bowler->bowlerType == BOWLER_TYPE::SPIN_BOWLER);
  // Integer ranges leave out the upper end: draws 70 to 99 give five bands, a 30 in 100 chance,
  // and the rest give four. Three bands yield only lengths 0 to 2.
  const int bands = shortBands ? 3 : (eng::Random::range(0, 100) > 69 ? 5 : 4);
  ballLenghtType = static_cast<BALL_LENGTH_TYPES>(eng::Random::range(0, bands));
  const auto index = static_cast<size_t>(ballLenghtType);
  // The length is already chosen here, so a missing marker leaves the new length in force while
  // the pitch marker stays where it was.
  if (!BallCursorTrans || index >= BallLengthTypes.size() || !BallLengthTypes[index]) {
    eng::log::warning("BallIndicatorScript: no pitch marker or length marker to place");
    return;
  }
  const bool yorker = ballLenghtType == BALL_LENGTH_TYPES::YORKER;
  // A yorker scatters less around its length marker, up to 2 across and 1 along the pitch, against
  // 3 and 2 for the other lengths.
  const float dx = yorker ? eng::Random::range(-2.0f, 2.0f) : eng::Random::range(-3.0f, 3.0f);
  const float dz = yorker ? eng::Random::range(-1.0f, 1.0f) : eng::Random::range(-2.0f, 2.0f);
  const eng::Vec3 marker = BallLengthTypes[index]->transform().position();
  BallCursorTrans->transform().setPosition({marker.x + dx, 0, marker.z + dz});
}

int BallIndicatorScript::nearestMarker(const std::vector<eng::Ref<eng::GameObject>>& markers, eng::Vec3 point) {
  int nearest = -1;
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < markers.size(); ++i) {
    // Unbound entries are skipped but still counted in i, because callers cast the result to an
    // enum by its position in the list.
    if (!markers[i]) continue;
    const float d = eng::Vec3::distance(markers[i]->transform().position(), point);
    if (d < best) {
      best = d;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

BALL_LENGTH_TYPES BallIndicatorScript::GetBallLengthType() const {
  if (!BallCursorTrans) return static_cast<BALL_LENGTH_TYPES>(-1);
  return static_cast<BALL_LENGTH_TYPES>(nearestMarker(BallLengthTypes, BallCursorTrans->transform().position()));
}

void BallIndicatorScript::setBallCursor() {
  playCrowdMusic();
  // Clears the last delivery's spin; the computer draws its own later, in SetSpinDirection.
  ballSpinDirection = 0;
  if (!playerBowls()) {
    initCursorPos();
    setState(INGAME_STATES::SET_BOWLING_SPEED);
    return;
  }
  // Touches are per frame, the passes several a frame: one pass reads them,
  // or a tap refused on the HUD in the first pass would confirm in the next.
  if (markerInputFrame == eng::Time::frameCount()) return;
  markerInputFrame = eng::Time::frameCount();
  if (auto* cursor = BallCursor::SharedInstance()) cursor->BallCursorUpdate();
  // Only the confirming tap is held back over the HUD or on the back key. The drag has already
  // been handled above, wherever the pointer is.
  bool onHud = gui::isBackKeyPressed;
  for (const eng::Rect& r : hudExclusionRects()) onHud = onHud || gui::Contains(r);
  if (!onHud)
    if (auto* tap = TapControl::SharedInstance()) tap->UpdateTap();
}

float BallIndicatorScript::triangleWave(float t) {
  // The wave repeats every 2 seconds: t 3.25 leaves phase 1.25, which folds back to 0.75.
  const float phase = std::fmod(std::fabs(t), 2.0f);
  return phase <= 1 ? phase : 2 - phase;
}

void BallIndicatorScript::setBowlingSpeed() {
  const GameManager* gm = GameManager::SharedInstance();
  playCrowdMusic();
  if (!playerBowls()) {
    // A meter at zero marks a new delivery. The target is drawn then and kept while the meter
    // climbs; entering with a value above zero reuses the previous target.
    if (indicatorCurrentValue == 0) {
      const float cap = (eng::Random::range(1, 100) >= 95 && !(gm && gm->isFunMode)) ? kHighMeterCap : kLowMeterCap;
      maxValue = eng::Random::range(kMeterFloor, cap);
    }
    // The factor runs on the time since the start, so after the first second
    // the meter lands on its target in one pass.
    const float k = 2 * indicatorSpeed * eng::Time::time();
    // Assigning maxValue outright from k 1 on makes the test below certain to pass, with no
    // rounding shortfall from the lerp.
    indicatorCurrentValue = k >= 1 ? maxValue : eng::lerp(indicatorCurrentValue, maxValue, k);
    if (indicatorCurrentValue >= maxValue) setState(INGAME_STATES::SET_SPIN_DIR);
  } else {
    // The wave follows the game clock, not the moment this state began, so the meter can start
    // anywhere in its swing.
    indicatorCurrentValue = triangleWave(eng::Time::time());
    if (gui::Button(kPlayerMeterArea[0], kPlayerMeterArea[1], kPlayerMeterArea[2], kPlayerMeterArea[3], "",
                    eng::GuiStyle::none())) {
      eng::log::info(meterStopLine(indicatorCurrentValue));
      setState(INGAME_STATES::SET_SPIN_DIR);
    }
  }
  // Recomputed on each pass, so the value at which the meter stopped decides; exactly 0.85 is
  // already a no-ball.
  isNoBall = indicatorCurrentValue >= kNoBallMeter;
}

void BallIndicatorScript::SetSpinDirection() {
  playCrowdMusic();
  if (!playerBowls()) {
    // The upper end is left out, so the draw gives -2 to 2, with 0 meaning no spin. A yorker gets
    // none.
    ballSpinDirection = ballLenghtType == BALL_LENGTH_TYPES::YORKER ? 0 : eng::Random::range(-2, 3);
    setState(INGAME_STATES::START_BOWLING);
    return;
  }
  // The player's spin is not touched here; this branch only waits for the bowl area.
  if (gui::Contains(kBowlArea)) setState(INGAME_STATES::START_BOWLING);
}

int BallIndicatorScript::GetBowlingspeed() const {
  // A higher meter means a slower ball. With a maximum of 30 and a minimum of 20, meter 0.45 gives
  // 25.5, cut to 25.
  return static_cast<int>(static_cast<float>(bowlingMaxSpeed) -
                          static_cast<float>(bowlingSpeedConstant) * indicatorCurrentValue);
}

void BallIndicatorScript::EnablePithchMarkerrender(bool enable_) {
  if (!mPitchMarkeRenderObject) return;
  // Only the renderer is switched, so the object stays active and its animations can still be
  // started.
  if (auto* r = mPitchMarkeRenderObject->getComponent<eng::Renderer>()) r->setEnabled(enable_);
}

void BallIndicatorScript::PlayRotationAnimation() {
  if (!mPitchMarkeRenderObject) return;
  if (auto* anim = mPitchMarkeRenderObject->getComponent<eng::Animation>()) anim->play(mRotationanimationName);
}

void BallIndicatorScript::PlayScaleAnimation() {
  if (!mPitchMarkeRenderObject) return;
  if (auto* anim = mPitchMarkeRenderObject->getComponent<eng::Animation>()) anim->play(mScaleAnimationName);
}

void BallIndicatorScript::onMatchStateChanged(INGAME_STATES, INGAME_STATES next) {
  const GameManager* gm = GameManager::SharedInstance();
  const bool playerBatting = (gm && gm->isPlayerBatting);
  // When the computer bowls, the marker appears only once bowling starts, after its spot is
  // settled; when the player bowls it shows from the placing state. A missing game manager counts
  // as the player bowling.
  if ((next == INGAME_STATES::START_BOWLING && playerBatting) ||
      (next == INGAME_STATES::SET_BALL_CURSOR && !playerBatting)) {
    EnablePithchMarkerrender(true);
    PlayRotationAnimation();
  }
}

void BallIndicatorScript::onBowlerStateChanged(BOWLER_STATES prev, BOWLER_STATES next) {
  // Leaving THROWBALL hides the marker, while entering it starts the scale animation after 0.2
  // seconds.
  if (prev == BOWLER_STATES::THROWBALL && next != BOWLER_STATES::THROWBALL) EnablePithchMarkerrender(false);
  if (next == BOWLER_STATES::THROWBALL) invoke("PlayScaleAnimation", 0.2f, [this] { PlayScaleAnimation(); });
}
