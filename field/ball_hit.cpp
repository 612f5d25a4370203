// The bat contact: whether a touch of the bat zone counts, the power of the
// hit by difficulty, loft and stroke, the force that sends the ball off, the
// slow-motion chance of a lofted hit, the timing grade and the hit-and-score
// booking of a stopped hit.
#include <string>

#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/batsman_slow_animation.h"
#include "field/effects.h"
#include "field/ingame_match.h"
#include "field/wicket_keeper.h"
#include "framework/my_sound.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs_store.h"
#include "shell/difficulty.h"
#include "shell/game_manager.h"

namespace {


// The normalised time of the striker's current clip (the controller's clip
// of his state, else the clip named after the state); -1 when the clip or
// its player is missing, and such a touch never counts.
float strikerClipTime(BatsmanScript& batsman) {
  auto* player = batsman.animation_Child.get();
  if (!player) return -1;
  auto* igc = InGameMatch::SharedInstance();
  const auto index = static_cast<size_t>(batsman.currentState);
  std::string name = toString(batsman.currentState);
  if (igc && index < igc->BatsmanAnimationClips.size() && igc->BatsmanAnimationClips[index])
    name = igc->BatsmanAnimationClips[index]->name();
  const auto* state = player->state(name);
  return state ? state->normalizedTime() : -1;
}

// Power bands [lo, hi) of a hit by "DifficultyIndex": loft armed, no loft (the player bats), computer.
struct PowerBand {
  int lo, hi;
};
constexpr auto kPowerTable = byDifficulty<std::array<PowerBand, 3>>({
    {{{40, 60}, {40, 50}, {30, 40}}},
    {{{40, 55}, {35, 45}, {35, 45}}},
    {{{40, 50}, {30, 40}, {40, 50}}},
});
constexpr PowerBand kScoopLofted{35, 40};
constexpr PowerBand kScoop{20, 35};
constexpr float kFunModePower = 80;
constexpr int kSlowMotionChance = 20;  // of 100

float draw(PowerBand band) { return static_cast<float>(eng::Random::range(band.lo, band.hi)); }

}  // namespace

void BallScript::onBatZone() {
  const GameManager* gm = GameManager::SharedInstance();
  auto* batsman = BatsmanScript::SharedInstance();
  if (!batsman) return;
  const float t = strikerClipTime(*batsman);
  if (t < 0 || t < batsman->batOffLength || isHitToBody) return;

  MySound::playSound(SOUND_CLIP::BALL_HIT, &gameObject(), false);
  moveAccuracyBall = false;
  const bool onTheGrass = isTouchingGround;
  isBallGrounded = isTouchingGround = false;  // held at the bat, off the ground
  if (!isHitToBat && !ishitToStump) {
    setRendererOff();
    setBallVelocitToZero();
    const bool fun = gm && gm->isFunMode;
    if (fun)
      setShortPercentFoFunMode();
    else
      setShortPercentForNormalMode();
    OnBatHit();
    isHitToBat = true;
    isHitToBody = false;
    // Met on the grass and struck along it (not lifted to the bat point),
    // the ball never leaves the ground, and no landing will say it has
    // touched it since the bat: it has. Left ungrounded it was caught
    // rolling, or reached the rope for six. (Hit-and-score's stop rule
    // would take the ball held at the bat for one that has stopped.)
    const bool lifted = isUsedBatPos && batsman->pos;
    if (onTheGrass && !lifted && !fun && batsman->shotDirection.y <= 0) isBallGrounded = true;
  }
  if (auto* igc = InGameMatch::SharedInstance()) igc->takeRunDecision = true;
  if (auto* keeper = WicketKeeper::SharedInstance()) keeper->runFlag = true;
  ActivateBowlerAsFielder();
}

void BallScript::OnBatHit() {
  auto* batsman = BatsmanScript::SharedInstance();
  // A ball struck before its bounce (a full toss, or a yorker met as it
  // pitches, the bounce due next step) is free from here: its straight flight
  // would carry it on to the pitch marker, the bounce would add the
  // delivery's speed to the hit. It skips the bounce, so it clears the last
  // delivery's boundary as the bounce does.
  if (useTranslate != -1) {
    // Met in its straight flight, it never touched the pitch: faced all the same.
    if (useTranslate == 1) countBallFaced();
    useTranslate = -1;
    isHitToBoundaryLine = false;
  }
  if (isUsedBatPos && batsman && batsman->pos) transform().setPosition(batsman->pos->transform().position());
  if (rb && batsman)
    rb->addForce(batsman->shotDirection * (shotPowerPercent * static_cast<float>(bowlingSpeed)),
                 eng::ForceMode::Acceleration);
  setRendererON();
  SetBatsmanSlowMotionShot();
}

void BallScript::setShortPercentForNormalMode() {
  auto* igc = InGameMatch::SharedInstance();
  const bool lofted = igc && igc->isLaftShot;
  // A difficulty outside the levels keeps the power the last hit had.
  if (const auto difficulty = difficultyOf(eng::Prefs::getInt("DifficultyIndex"))) {
    const auto& row = kPowerTable[*difficulty];
    const bool playerBats = igc && igc->isPlayerBatting;
    shotPowerPercent = draw(playerBats ? (lofted ? row[0] : row[1]) : row[2]);
  }
  auto* batsman = BatsmanScript::SharedInstance();
  if (batsman && batsman->currentState == BATSMAN_STATES::SCOOP) shotPowerPercent = draw(lofted ? kScoopLofted : kScoop);
}

void BallScript::setShortPercentFoFunMode() { shotPowerPercent = kFunModePower; }

void BallScript::SetBatsmanSlowMotionShot() {
  const GameManager* gm = GameManager::SharedInstance();
  auto* igc = InGameMatch::SharedInstance();
  if ((gm && gm->isFunMode) || !igc || !igc->isLaftShot) return;
  if (eng::Random::range(0, 100) >= kSlowMotionChance) return;
  // Time stops only for a cut-in that ends by itself.
  if (!Batsman_Slow_Animation::canPlay()) return;
  Batsman_Slow_Animation::batsManSlow->setActive(true);
  if (auto* batsman = BatsmanScript::SharedInstance()) batsman->isShowSlowMotionShot = false;
  eng::Time::setTimeScale(0);
}

void BallScript::setShotAccuracyType() {
  if (!Accuracy_Ball) return;
  const int nearest = BallIndicatorScript::nearestMarker(shotAccuracyTypes, Accuracy_Ball->transform().position());
  if (nearest < 0) return;
  shotAccuracyType = static_cast<SHOT_ACCURACY>(nearest);
  shotAccuracyLabel = shotAccuracyTypes[static_cast<size_t>(nearest)]->name();
}

void BallScript::showRunsEffect(int runs) {
  EFFECTS banner;
  switch (runs) {
    case 1: banner = EFFECTS::EFFECT_1_RUN; break;
    case 2: banner = EFFECTS::EFFECT_2_RUNS; break;
    case 3: banner = EFFECTS::EFFECT_3_RUNS; break;
    case 4: banner = EFFECTS::EFFECT_4_RUNS; break;
    case 6: banner = EFFECTS::EFFECT_6_RUNS; break;
    default: return;
  }
  // One booking per hit, whoever stops the ball first.
  if (isHitRunsBooked) return;
  isHitRunsBooked = true;
  hitRunsBooked_ = runs;
  if (auto* igc = InGameMatch::SharedInstance()) igc->CurrentMatchRuns += runs;
  if (auto* effects = Effects::SharedInstance()) effects->DisplayEffect(banner);
  if (runs == 4) invokeRepeating("waitForBallToGround_Four", 0.4f, 0.1f, [this] { waitForBallToGround_Four(); });
  if (runs == 6) invokeRepeating("waitForBallToGround_Six", 0.1f, 0.1f, [this] { waitForBallToGround_Six(); });
}
