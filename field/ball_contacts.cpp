// The ball's contacts and zones: what it touches and passes decides the
// delivery (bowled, body hit, boundary, wide, the keeper's take), and the
// ball's timed steps that move the match on afterwards.
#include <algorithm>

#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "field/camera_manager.h"
#include "field/effects.h"
#include "field/fielder.h"
#include "field/ingame_match.h"
#include "field/match_scene_tags.h"
#include "field/stumps.h"
#include "field/umpire.h"
#include "field/umpire_striker_out_flag.h"
#include "field/wicket_keeper.h"
#include "field/wide_guideline.h"
#include "framework/my_sound.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/renderer.h"
#include "shell/game_manager.h"
#include "shell/player_details.h"

namespace {


bool strikerOut() {
  auto* batsman = BatsmanScript::SharedInstance();
  return batsman && batsman->isBatsManOut;
}

void camera(CAMERA_TYPES type) {
  if (auto* cm = CameraManager::SharedInstance()) cm->setCurrentCameraTypeTo(type);
}

void umpireAfter(UMPIRE_DECISION decision, float sec) {
  if (auto* umpire = Umpire::SharedInstance()) umpire->setUmpireDecisionAfter(decision, sec);
}

bool keeperStumping() {
  auto* keeper = WicketKeeper::SharedInstance();
  return keeper && keeper->isStumping();
}

void keeperTakes() {
  if (auto* keeper = WicketKeeper::SharedInstance()) keeper->setWicketKeeperState();
}

// The picture is the marker's first child. Only its renderer is switched, so the marker object
// itself stays active and keeps its place.
void setPitchMarkerVisual(eng::GameObject* marker, bool on) {
  if (!marker || marker->transform().childCount() == 0) return;
  if (auto* r = marker->transform().getChild(0)->gameObject().getComponent<eng::Renderer>()) r->setEnabled(on);
}

// A clip of a commentary group (first .. first + count - 1), the offset
// wrapped into the group and the result checked against the clip list.
SOUND_CLIP groupClip(SOUND_CLIP first, int count, int offset) {
  // The remainder of a negative number is negative in C++, hence the second step: offset -1 in a
  // group of 3 gives -1, then 2, the last clip. The clips of a group must have consecutive values
  // in SOUND_CLIP.
  const int wrapped = ((offset % count) + count) % count;
  const int value = static_cast<int>(first) + wrapped;
  if (value < 0 || value >= SOUND_CLIP_COUNT) {
    eng::log::warning("BallScript: commentary clip out of range");
    return first;
  }
  return static_cast<SOUND_CLIP>(value);
}

constexpr int kFourClips = 4;
constexpr int kSixClips = 3;
// These names are the keys by which the timed steps are started and later stopped, so a start and
// its stop must use the same constant.
constexpr const char* kWaitFour = "waitForBallToGround_Four";
constexpr const char* kWaitSix = "waitForBallToGround_Six";
constexpr const char* kAIRunDelay = "AIRunDelay";
constexpr const char* kSetInGameState = "setInGameState";
constexpr const char* kActivateBowlerAsFielder = "ActivateBowlerAsFielder";
// A six is signalled as the ball lands beyond the rope; a ball slower than
// this there has landed on something (a fielder's head), and one not down
// this long after the rope is signalled all the same.
constexpr float kSixAtRest = 0.5f;
constexpr float kSixLandsWithin = 3;

}  // namespace

void BallScript::setMatchState(INGAME_STATES state) {
  if (auto* igc = InGameMatch::SharedInstance()) igc->setCurrentInGameStateTo(state);
}

// ---- Solid contacts -----------------------------------------------------------

void BallScript::onCollisionEnter(const eng::Collision& collision) {
  if (!inPlay_) return;
  // The first solid contact of any kind, even one whose tag is ignored below, ends the translated
  // flight. It also hides the pitch marker and counts the ball as faced.
  if (useTranslate == 1) {
    useTranslate = 0;
    setPitchMarkerVisual(BallCursor.get(), false);
    countBallFaced();
  }
  const std::string_view tag = collision.tag;
  if (tag.empty() || tag == "Untagged" || tag == MatchSceneTags::Fielder_Body) return;
  if (tag == MatchSceneTags::Ground) {
    // A bounce on the pitch still counts as grounded through onGroundContact(), but it does not
    // set isTouchingGround, which is kept for the ground outside the pitch.
    if (collision.gameObject != PitchCollider.get()) isTouchingGround = true;
    onGroundContact();
  }
  else if (tag == MatchSceneTags::Stumps)
    onStumpsContact();
  else if (tag == MatchSceneTags::BatsMan)
    onBatsManContact();
}

void BallScript::onCollisionExit(const eng::Collision& collision) {
  if (!inPlay_) return;
  if (collision.tag == MatchSceneTags::Ground && collision.gameObject != PitchCollider.get()) isTouchingGround = false;
}

// Counts a delivery once. The flag is set only after a batsman has been found, so a call that
// finds none leaves a later one free to count.
void BallScript::countBallFaced() {
  if (ballFacedCounted_) return;
  auto* batsman = BatsmanScript::SharedInstance();
  if (!batsman || !batsman->BatsmanObject) return;
  ballFacedCounted_ = true;
  ++batsman->BatsmanObject->BallsPlayed;
  // Remembers who was credited, so that takeBackBallFaced() corrects the same player even if the
  // striker has changed since.
  ballFacedBy_ = batsman->BatsmanObject;
}

// Undoes the count for the remembered player and then forgets him, so a second call does nothing.
// The count cannot go below zero, and ballFacedCounted_ stays set, so the same delivery is not
// counted again.
void BallScript::takeBackBallFaced() {
  if (const std::shared_ptr<Player_Details> faced = ballFacedBy_.lock(); faced && faced->BallsPlayed > 0)
    --faced->BallsPlayed;
  ballFacedBy_.reset();
}

void BallScript::onGroundContact() {
  const GameManager* gm = GameManager::SharedInstance();
  ballPartical_object.reset();
  isBallGrounded = true;
  // In fun mode a ball that comes off the body ends the play when it lands, unless the striker is
  // out or it has already reached the boundary.
  if ((gm && gm->isFunMode) && !strikerOut() && isHitToBody && !isHitToBoundaryLine) setMatchState(INGAME_STATES::SHOW_PITCH);
}

void BallScript::onStumpsContact() {
  const GameManager* gm = GameManager::SharedInstance();
  moveAccuracyBall = false;
  // Only the first hit by a delivery is judged here. A throw to the keeper, or a ball already in
  // his gloves, is not a bowled dismissal.
  if (!isBallThrownAtWeeketKeeper && !ishitToStump && !isBallAtWicketKeeper) {
    auto* igc = InGameMatch::SharedInstance();
    auto* indicator = BallIndicatorScript::SharedInstance();
    auto* batsman = BatsmanScript::SharedInstance();
    auto* bowler = BowlerScript::SharedInstance();
    throwBallOnStump = false;
    if (rb) rb->setIsKinematic(false);
    camera(CAMERA_TYPES::STEADY);

    const bool ballMad = igc && igc->use_Power_BallMadUmpire;
    const bool batMad = igc && igc->use_Power_BatMadUmpire;
    const bool freeHit = igc && igc->isFreeHit;
    const bool noBall = indicator && indicator->isNoBall;
    // The BallMad power comes first and gives the striker out even on a free hit or a no-ball.
    // Without it, any one of the BatMad power, a stumping under way, a free hit or a no-ball saves
    // him.
    const bool out = ballMad || (!batMad && !keeperStumping() && !freeHit && !noBall);
    if (out) {
      if (batsman) {
        batsman->isBatsManOut = true;
        if (batsman->BatsmanObject) {
          batsman->BatsmanObject->outStatus = "Bowled out";
          batsman->BatsmanObject->isOut = true;
        }
      }
      if (igc) {
        ++igc->WicketCount;
        ++igc->THE_DESOLATOR_overWicketCount;
        ++igc->THE_WRECKING_BALL_overWicketCount;
        igc->updateTournamentWicketCount();
        igc->updateTotalWicketCount();
        // Turns the newest entry of the sequence into a wicket. The check is needed because back()
        // on an empty list is undefined.
        if (!igc->WicketSequenceList.empty()) igc->WicketSequenceList.back() = 1;
      }
      if (bowler && bowler->BowlerObject) ++bowler->BowlerObject->Wickets;
      StrikerOutFlag::Write();
      umpireAfter(UMPIRE_DECISION::OUT, 1.2f);
      if (!(gm && gm->isFunMode))
        MySound::playCommentary(eng::Random::range(0, 100) < 50 ? SOUND_CLIP::COMMENTARY_OUT_ONE
                                                                 : SOUND_CLIP::COMMENTARY_OUT_TWO,
                                &gameObject(), false);
      else if (igc)
        eng::Prefs::setInt(igc->DataPrefix + "isBatsManOutSET", 1);
      if (auto* keeper = WicketKeeper::SharedInstance()) keeper->setCurrentStateTo(WICKET_KEEPER_STATES::APPEAL);
    } else if (freeHit) {
      // The free hit is tested before the no-ball, so a ball that is both gets the nod here and
      // not the no-ball signal.
      if (auto* effects = Effects::SharedInstance()) effects->DisplayEffectAfter(EFFECTS::EFFECT_NOT_OUT, 1.2f);
      umpireAfter(UMPIRE_DECISION::NODDING, 1.2f);
    } else {
      umpireAfter(UMPIRE_DECISION::NO_BALL, 1.2f);
    }

    Fielder::fieldingActivated = false;
    // Set whatever the decision was, so that a second touch of the stumps cannot count another
    // wicket or replay the animation.
    ishitToStump = true;
    if (auto* stumps = Stumps::SharedInstance()) {
      const bool spinner = bowler && bowler->bowlerType == BOWLER_TYPE::SPIN_BOWLER;
      if (spinner)
        stumps->play(eng::Random::range(0, 100) > 60 ? STUMPS_ANIMATION::SPIN_BALL_2 : STUMPS_ANIMATION::SPIN_BALL_1);
      else
        stumps->play(STUMPS_ANIMATION::FAST_BALL_1);
    }
  }
  // Outside the check above, so a throw that hits the stumps also stops the bowler's chase.
  Fielder::MoveBowlerTowardBall = false;
}

void BallScript::onBatsManContact() {
  moveAccuracyBall = false;
  // A ball that came off the bat first keeps its course as a shot, and a throw striking the
  // batsman is not a body hit.
  if (isBallThrownAtWeeketKeeper || isHitToBat) return;
  auto* igc = InGameMatch::SharedInstance();
  auto* batsman = BatsmanScript::SharedInstance();
  if (igc) {
    igc->takeRunDecision = true;
    if (!igc->AIRunDecision) AIRunDelay();
  }
  // With this power a body hit is played like a shot. The velocity is cleared first so that the
  // new push alone sets the ball's course, and the push grows with the bowling speed: at 65
  // percent and a speed of 100 it is 6500.
  if (igc && igc->use_Power_VampireBatsMan && rb) {
    rb->setVelocity(eng::Vec3::zero());
    shotPowerPercent = eng::Prefs::getInt(igc->DataPrefix + "GroundIndex") <= 0 ? 65.0f : 75.0f;
    const float force = shotPowerPercent * static_cast<float>(bowlingSpeed);
    eng::Vec3 direction;
    if (batsman && batsman->_currentState == BatsmanScript::tickOf(BATSMAN_STATES::IDLE_TAP)) {
      // With no shot chosen the direction is random within 70 degrees either side of yaw 180. The
      // ball always leaves towards -z, from (0.94, 0, -0.34) at 110 to (-0.94, 0, -0.34) at 250.
      const float yaw = static_cast<float>(eng::Random::range(110, 250));
      direction = eng::Quat::euler(0, yaw, 0) * eng::Vec3::forward();
    } else if (batsman) {
      direction = batsman->shotDirection;
    }
    rb->addForce(direction * force, eng::ForceMode::Acceleration);
  }
  isHitToBody = true;
  if (rb) rb->setIsKinematic(false);
  if (batsman) {
    batsman->isEnableSwipeHandler = false;
    batsman->isShotButtonVisible = false;
  }
  if (auto* keeper = WicketKeeper::SharedInstance()) keeper->runFlag = true;
  ActivateBowlerAsFielder();
}

// ---- Zones ----------------------------------------------------------------------

void BallScript::onTriggerEnter(eng::Collider& other) {
  if (!inPlay_) return;
  const GameManager* gm = GameManager::SharedInstance();
  auto* igc = InGameMatch::SharedInstance();
  if (igc && (igc->currentState == INGAME_STATES::TOSS_SCREEN ||
              igc->currentState == INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW))
    return;
  // Once the striker is out, entering a zone changes nothing more, so a ball that bowls him and
  // runs on is neither taken by the keeper nor scored as a boundary.
  if (strikerOut()) return;
  auto* batsman = BatsmanScript::SharedInstance();
  switch (MatchSceneTags::zoneCase(other.tag())) {
    case 0:  // "Bat"
      onBatZone();
      break;
    case 2:  // "AccuracyZone"
      isInAccuracyZone = true;
      // Asked only while useTranslate is still 1, that is before the ball's first solid contact,
      // and only when the player is not the one batting.
      if (igc && !igc->isPlayerBatting && useTranslate == 1 && batsman) batsman->setopponentState();
      break;
    case 3:  // "Wk_Body": a scoop carried into the keeper is not his
      // A throw is not taken on the keeper's body; it has to reach his catching zone, the next
      // case.
      if (isBallThrownAtWeeketKeeper) break;
      if (isHitToBat && batsman &&
          (batsman->currentState == BATSMAN_STATES::SCOOP || batsman->currentState == BATSMAN_STATES::SCOOP_RETURN))
        break;
      setBallAtWKeeper();
      break;
    case 4:  // "WK_catchPos"
      setBallAtWKeeper();
      break;
    case 5:  // "BackSide"
      if (gm && gm->isFunMode) setInGameState(1.3f, INGAME_STATES::BOWLER_RETURN_BACK);
      break;
    case 6:  // "StadiumBoundary"
      onBoundaryZone();
      break;
    case 7:  // "Fielder_DeadZone"
      // Entering this zone stops the fielding and the run decision; leaving it, in
      // onTriggerExit(), starts them again.
      Fielder::fieldingActivated = false;
      if (igc) igc->AIRunDecision = false;
      break;
    case 8:  // "WK_RightSide"
    case 9:  // "WK_LeftSide"
      // Only a throw sets the side, because it tells the keeper on which side of the stumps the
      // ball reached him.
      if (isBallThrownAtWeeketKeeper)
        if (auto* keeper = WicketKeeper::SharedInstance()) keeper->stumpRightSide = other.tag() == MatchSceneTags::WK_RightSide;
      break;
    case 11:  // "Wide"
      onWideZone();
      break;
    case 12:  // "FunRun"
      setRendererOff();
      setBallVelocitToZero();
      break;
    default:  // "Ball_Cursor", "NearPointToBall", other tags: nothing
      break;
  }
}

// Fours and sixes share one index, and groupClip() wraps it into the group in use. After three
// fours the index is 3: a fourth four plays its last clip, while a six plays its first (3 % 3 =
// 0), and either way the index returns to 0.
SOUND_CLIP BallScript::nextBoundaryCommentary(bool six) {
  const int count = six ? kSixClips : kFourClips;
  const SOUND_CLIP clip =
      groupClip(six ? SOUND_CLIP::COMMENTARY_SIX_ONE : SOUND_CLIP::COMMENTARY_FOUR_ONE, count, FourCommentryIndex);
  FourCommentryIndex = FourCommentryIndex + 1 >= count || FourCommentryIndex < 0 ? 0 : FourCommentryIndex + 1;
  return clip;
}

void BallScript::onBoundaryZone() {
  const GameManager* gm = GameManager::SharedInstance();
  auto* igc = InGameMatch::SharedInstance();
  if (igc) {
    igc->AIRunDecision = false;
    igc->stopCrowdSounds();
  }
  // Only the first crossing scores. isHitToBoundaryLine is set at the end of this method, so a
  // ball that meets the zone again only repeats the clean-up above.
  if (!isHitToBoundaryLine && !ishitToStump && !strikerOut()) {
    // The powers bend the result: BallMad makes every boundary four, and BatMad turns a shot that
    // bounced into six. Neither gives six for a ball that missed the bat.
    const bool ballMad = igc && igc->use_Power_BallMadUmpire;
    const bool batMad = igc && igc->use_Power_BatMadUmpire;
    // Six runs come only off the bat: byes and leg byes over the rope are four.
    const bool four = (isBallGrounded && !batMad) || ballMad || !isHitToBat;
    auto* effects = Effects::SharedInstance();
    if (effects) effects->DisplayEffectAfter(four ? EFFECTS::EFFECT_4_RUNS : EFFECTS::EFFECT_6_RUNS, four ? 0.4f : 0.2f);
    if (gm && gm->isFunMode) {
      // Marking the ball grounded makes the direct call below signal a six at once, where it would
      // otherwise wait for the landing.
      isBallGrounded = true;
      if (four)
        waitForBallToGround_Four();
      else
        waitForBallToGround_Six();
    } else {
      MySound::playCommentary(nextBoundaryCommentary(!four), &gameObject(), false);
      if (four) {
        // Started as a repeat, but its first tick signals the four and signalBoundary() then
        // cancels it, so it acts once, 0.4 seconds after the rope.
        invokeRepeating(kWaitFour, 0.4f, 0.1f, [this] { waitForBallToGround_Four(); });
      } else {
        sixAt_ = eng::Time::time();
        invokeRepeating(kWaitSix, 0.1f, 0.1f, [this] { waitForBallToGround_Six(); });
      }
      if (gm && gm->isBackview) camera(CAMERA_TYPES::JUST_LOOK_AT_BALL);
    }
  }
  isHitToBoundaryLine = true;
}

void BallScript::waitForBallToGround_Four() { signalBoundary(false); }

// Polled every tenth of a second until one of three things holds. A six that crosses the rope at
// time 10 is signalled on the first poll after it lands or nearly stops, and otherwise on the
// first poll at or after 13.
void BallScript::waitForBallToGround_Six() {
  const bool still = rb && rb->velocity().magnitude() < kSixAtRest;
  if (isBallGrounded || still || eng::Time::time() - sixAt_ >= kSixLandsWithin) signalBoundary(true);
}

void BallScript::signalBoundary(bool six) {
  auto* indicator = BallIndicatorScript::SharedInstance();
  auto* umpire = Umpire::SharedInstance();
  UMPIRE_DECISION decision = six ? UMPIRE_DECISION::SIX : UMPIRE_DECISION::FOUR;
  // A no-ball is signalled in place of the boundary, and the four or six is left in the umpire's
  // matching flag so that it is not lost.
  if (indicator && indicator->isNoBall) {
    decision = UMPIRE_DECISION::NO_BALL;
    if (umpire) (six ? umpire->showSixDecision : umpire->showFourDecision) = true;
  }
  if (umpire) umpire->setUmpireDecisionTo(decision);
  setBallVelocitToZero();
  if (auto* igc = InGameMatch::SharedInstance()) igc->spawnFielders();
  // Ends the repeat that led here. Without this the boundary would be signalled again a tenth of a
  // second later.
  cancelInvoke(six ? kWaitSix : kWaitFour);
}

void BallScript::onWideZone() {
  auto* batsman = BatsmanScript::SharedInstance();
  if (!batsman) return;
  const float x = transform().position().x;
  const float bx = batsman->transform().position().x;
  // Beyond the striker on his leg side, where the wide guideline is painted:
  // a left-hander's test mirrors a right-hander's.
  const float side = wideSide(batsman->batsManType);
  // Multiplying by side lets one test serve both hands. With side -1, a ball at x = -1.2 gives
  // 1.2, which passes the limit of 1. It is wide if the batsman stands at -0.5 (1.2 >= 0.5), but
  // not if he has moved across to -2.
  const bool wide = side * x >= 1 && side * x >= side * bx;
  if (!wide) return;
  auto* igc = InGameMatch::SharedInstance();
  // A ball that has touched bat, body or stumps, or that someone already holds, cannot be wide,
  // and a no-ball takes precedence.
  auto* indicator = BallIndicatorScript::SharedInstance();
  if ((indicator && indicator->isNoBall) || ishitToStump || isHitToBat || isHitToBody ||
      (igc && igc->use_Power_BallMadUmpire) || isBallThrownAtWeeketKeeper || isBallAtWicketKeeper)
    return;
  isWideBall = true;
  if (rb) rb->setIsKinematic(false);
  keeperTakes();
}

void BallScript::onTriggerExit(eng::Collider& other) {
  if (!inPlay_) return;
  const GameManager* gm = GameManager::SharedInstance();
  const std::string& tag = other.tag();
  auto* igc = InGameMatch::SharedInstance();
  if (tag == MatchSceneTags::AccuracyZone) {
    isInAccuracyZone = false;
  } else if (tag == MatchSceneTags::cameraDeadZone) {
    // The camera follows only a live shot; once a fielder or the keeper has the ball, the view
    // chosen for that moment stays.
    if (isHitToBat && !isBallAtWicketKeeper && !isBallThrownAtWeeketKeeper && !isBallInFielderHand)
      camera(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
  } else if (tag == MatchSceneTags::CameraBoundary) {
    if (Fielder::fieldingActivated && !(gm && gm->isFunMode) && !isBallInFielderHand && !isFielderWaitingForBall)
      camera(isBallGrounded ? CAMERA_TYPES::JUST_LOOK_AT_BALL : CAMERA_TYPES::SWITCH_TO_NEAREST_STADIUM_CAMERA);
  } else if (tag == MatchSceneTags::Fielder_DeadZone) {
    // This is where fielding begins. The bowler's flag keeps it from starting twice when
    // ActivateBowlerAsFielderRoutine() has already sent him after the ball.
    if (igc && igc->currentState == INGAME_STATES::READY_TO_PLAY && !isActivateBowlerAsFielder) {
      if (!isBallAtWicketKeeper && !isBallThrownAtWeeketKeeper && !(gm && gm->isFunMode)) {
        if (!isHitToBat) camera(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
        if (!igc->AIRunDecision) AIRunDelay();
      }
      Fielder::fieldingActivated = true;
    }
  } else if (tag == MatchSceneTags::Run_1) {
    runIndex = 2;
  } else if (tag == MatchSceneTags::Run_2) {
    runIndex = 3;
  }
}

// ---- The keeper's take and the timed steps ----------------------------------------

void BallScript::setBallAtWKeeper() {
  moveAccuracyBall = false;
  // A run delay still waiting is dropped together with the decision, because the batsmen should
  // not set off once the keeper has the ball.
  stopRoutine(kAIRunDelay);
  auto* igc = InGameMatch::SharedInstance();
  if (igc) igc->AIRunDecision = false;
  if (isBallThrownAtWeeketKeeper) {
    // A throw already in his gloves is not taken again when it meets the
    // gloves' zone once more as he moves to the stumps: that would make a
    // stumping under way a catch, the batsman home by then.
    if (isBallAtWicketKeeper) return;
    // The order differs between the branches: the keeper's code runs with isBallAtWicketKeeper
    // still false for a throw, and already true for a ball taken straight from the delivery or the
    // bat. Keep it when changing either one.
    keeperTakes();
    isBallAtWicketKeeper = true;
    camera(CAMERA_TYPES::STEADY);
  } else {
    if (isBallAtWicketKeeper) return;
    isBallAtWicketKeeper = true;
    camera(CAMERA_TYPES::STEADY);
    keeperTakes();
  }
  auto* keeper = WicketKeeper::SharedInstance();
  // During a dive no return is timed from here, so the bowler is not sent back by this step while
  // the keeper is still diving.
  if (!keeper || !keeper->isPlayingDive) setInGameState(1.3f, INGAME_STATES::BOWLER_RETURN_BACK);
}

void BallScript::clearDeliveryFlags() {
  // Assigns a fresh object to the base part only, which resets every flag declared in
  // BallDeliveryFlags to its default. A new flag placed there is cleared without a change here,
  // while members of BallScript itself need their own line.
  static_cast<BallDeliveryFlags&>(*this) = BallDeliveryFlags{};
  startPos = eng::Vec3::zero();  // no lob under way
  speed = tempSpeed;
  // A step of the last delivery would act on the next one (a take's return
  // ending the next ball as it is bowled).
  for (const char* routine : {kSetInGameState, kAIRunDelay, kActivateBowlerAsFielder}) stopRoutine(routine);
  cancelInvoke(kWaitFour);
  cancelInvoke(kWaitSix);
}

void BallScript::setInGameState(float sec, INGAME_STATES state) {
  startRoutine(kSetInGameState, setInGameStateRoutine(sec, state));
}

eng::Routine BallScript::setInGameStateRoutine(float sec, INGAME_STATES state) {
  co_await eng::WaitForSeconds{sec};
  // Looked up after the wait, not before it, because the match can move on or the objects can go
  // while the routine sleeps.
  auto* igc = InGameMatch::SharedInstance();
  auto* batsman = BatsmanScript::SharedInstance();
  // If another step has already changed the state, this late one must not overwrite it.
  if (!igc || igc->currentState != INGAME_STATES::READY_TO_PLAY) co_return;
  // With the batsman out of his crease, a stumping under way or a throw aimed at the stumps, the
  // play is still undecided, so this step gives up and does not try again.
  if ((batsman && !batsman->insideCrease) || keeperStumping() || throwBallOnStump) co_return;
  auto* indicator = BallIndicatorScript::SharedInstance();
  // On a no-ball the free hit is announced and the umpire signals; the requested state is not set
  // from here.
  if (indicator && indicator->isNoBall) {
    if (auto* effects = Effects::SharedInstance()) effects->DisplayEffect(EFFECTS::EFFECT_FREE_HITS);
    if (auto* umpire = Umpire::SharedInstance()) umpire->setUmpireDecisionTo(UMPIRE_DECISION::NO_BALL);
  } else {
    igc->setCurrentInGameStateTo(state);
  }
}

void BallScript::AIRunDelay() {
  // Stopping first restarts the wait, so the delay always counts from the latest call.
  stopRoutine(kAIRunDelay);
  startRoutine(kAIRunDelay, AIRunDelayRoutine());
}

eng::Routine BallScript::AIRunDelayRoutine() {
  // The decision stays off during the wait and is turned on only if nobody has gathered the ball
  // by then. A ball picked up within 0.7 seconds therefore brings no run.
  if (auto* igc = InGameMatch::SharedInstance()) igc->AIRunDecision = false;
  co_await eng::WaitForSeconds{0.7f};
  if (!isBallThrownAtWeeketKeeper && !isBallAtWicketKeeper && !isBallInFielderHand)
    if (auto* igc = InGameMatch::SharedInstance()) igc->AIRunDecision = true;
}

void BallScript::ActivateBowlerAsFielder() {
  startRoutine(kActivateBowlerAsFielder, ActivateBowlerAsFielderRoutine());
}

eng::Routine BallScript::ActivateBowlerAsFielderRoutine() {
  co_await eng::WaitForSeconds{1.2f};
  // If the ball left the dead zone during the wait, the fielders already have it, and the bowler
  // is only marked as active. Otherwise it lies close to the pitch, as after a soft blow on the
  // pads, and he goes for it himself.
  if (Fielder::fieldingActivated) {
    isActivateBowlerAsFielder = true;
  } else if (!isBallAtWicketKeeper && !isBallThrownAtWeeketKeeper && !ishitToStump && !strikerOut()) {
    Fielder::MoveBowlerTowardBall = true;
    isActivateBowlerAsFielder = true;
    // Without this a delay still waiting could turn the run decision on again just after it is
    // cleared below.
    stopRoutine(kAIRunDelay);
    if (auto* igc = InGameMatch::SharedInstance()) {
      igc->AIRunDecision = false;
      igc->use_Power_VampireBatsMan = false;
    }
  }
}
