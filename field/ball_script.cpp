#include "field/ball_script.h"

#include <algorithm>
#include <cmath>

#include "field/ball_indicator_script.h"
#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "field/fielder.h"
#include "field/ingame_match.h"
#include "field/match_scene_tags.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"
#include "shell/game_manager.h"

namespace {

// Depth band of the accuracy marker along the pitch.
constexpr float kAccuracyDepth = 29.46f;
// A throw this close to the gloves is the keeper's.
constexpr float kHandOverRadius = 0.2f;
// Hit-and-score: a hit ball at or below this speed on the ground is dead.
constexpr float kFunStopSpeed = 20;

// The ball's own renderer: the mesh, never the trail.
eng::Renderer* bodyRenderer(eng::GameObject& go) {
  if (auto* mesh = go.getComponent<eng::MeshRenderer>()) return mesh;
  for (auto* r : go.getComponents<eng::Renderer>())
    if (!dynamic_cast<eng::TrailRenderer*>(r)) return r;
  return nullptr;
}

void setRenderer(eng::GameObject* go, bool on) {
  if (!go) return;
  if (auto* r = bodyRenderer(*go)) r->setEnabled(on);
}


}  // namespace

BallScript* BallScript::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<BallScript>();
  return _instance.get();
}

void BallScript::fillTables() {
  std::fill(std::begin(transLateSpeed), std::end(transLateSpeed), 120.0f);
  const float bounce[5] = {0.7f, 0.65f, 0.6f, 0.6f, 0.6f};
  std::copy(std::begin(bounce), std::end(bounce), std::begin(BounceSpeed));
  const float spin[6] = {2, 2.5f, 3, 3, 3, 3};
  std::copy(std::begin(spin), std::end(spin), std::begin(spinOffset));
}

void BallScript::start() {
  mTrail = getComponent<eng::TrailRenderer>();
  rb = getComponent<eng::Rigidbody>();
  if (mTrail) mTrail->setEnabled(false);
  if (!rb) eng::log::warning("BallScript: the ball has no physics body");
  fillTables();
  // Once for the ball's life: the meter stands at 0 before the first frame.
  if (auto* indicator = BallIndicatorScript::SharedInstance())
    bowlingSpeed = indicator->GetBowlingspeed();
  else
    eng::log::warning("BallScript: no bowling controls in the scene; the bounce and the hit have no speed");
  if (auto* cursor = eng::GameObject::findWithTag(MatchSceneTags::Ball_Cursor)) {
    BallCursor = cursor;
    target = cursor;
  }
  tempSpeed = speed;
  useTranslate = -1;
}

int BallScript::bowlerTypeIndex() const {
  auto* bowler = BowlerScript::SharedInstance();
  const int type = bowler ? static_cast<int>(bowler->bowlerType) : 0;
  return std::clamp(type, 0, 4);
}

eng::Rigidbody* BallScript::body() const { return rb.get(); }

eng::Vec3 BallScript::aimPoint() const {
  // The centre aims one radius above the marker, so the ball touches down on it.
  float radius = 0;
  if (auto* sphere = getComponent<eng::SphereCollider>()) radius = sphere->radius() * transform().lossyScale().y;
  return target ? target->transform().position() + eng::Vec3{0, radius, 0} : transform().position();
}

eng::Transform& BallScript::getBallTransform() { return transform(); }

void BallScript::fixedUpdate() {
  const GameManager* gm = GameManager::SharedInstance();
  const float dt = eng::Time::deltaTime();
  auto* igc = InGameMatch::SharedInstance();

  if (useTranslate == 1) {
    if (target) transform().lookAt(aimPoint());
    transform().translate(eng::Vec3::forward() * (transLateSpeed[bowlerTypeIndex()] * dt));
    // The flight is the move alone: no gravity may build up to bend it.
    if (rb) rb->setVelocity(eng::Vec3::zero());
    moveAccuracyBall = true;
  } else {
    if (useTranslate == 0) {
      isHitToBoundaryLine = false;
      isBallGrounded = false;
      bounce();
      if (PitchCollider)
        if (auto* c = PitchCollider->getComponent<eng::Collider>()) c->setEnabled(false);
      useTranslate = -1;
    }
    // The vampire power ends as the ball comes to rest (not when it is at rest).
    if (igc && igc->use_Power_VampireBatsMan && rb) {
      const float v = rb->velocity().magnitude();
      if (v > 0.1f && v <= 0.2f) igc->use_Power_VampireBatsMan = false;
    }
  }

  if (inPlay_ && useTranslate == -1 && (gm && gm->isFunMode)) funModeStopRule();

  if (isBallThrownAtWeeketKeeper && WicketKeeperGlovesPosition) {
    LobTrajectory(transform(), WicketKeeperGlovesPosition->transform());
    if (!isBallAtWicketKeeper &&
        eng::Vec3::distance(transform().position(), WicketKeeperGlovesPosition->transform().position()) <
            kHandOverRadius)
      setBallAtWKeeper();
    setRendererON();
  }

  if (isBallAtWicketKeeper) {
    if (WicketKeeperGlovesPosition) transform().setPosition(WicketKeeperGlovesPosition->transform().position());
    setRendererOff();
    Fielder::MoveBowlerTowardBall = false;
  } else if (Fielder::fieldingActivated && !isBallThrownAtWeeketKeeper) {
    if (igc) igc->ActivateNearFielder();
    Fielder::MoveBowlerTowardBall = false;
  }

  shadowUpdate();
  HandleTrail();
}

void BallScript::bounce() {
  if (!rb) return;
  auto* igc = InGameMatch::SharedInstance();
  if (igc && igc->use_Power_FireBall) {
    FireBallHitPoint = eng::GameObject::find(MatchSceneTags::FireBallHitPoint);
    if (FireBallHitPoint) {
      const eng::Vec3 aim = FireBallHitPoint->transform().position();
      transform().lookAt(aim);
      rb->addForce((aim - transform().position()) * (static_cast<float>(bowlingSpeed) * eng::Time::deltaTime()),
                   eng::ForceMode::VelocityChange);
      return;
    }
    eng::log::warning("BallScript: no \"FireBallHitPoint\" in the scene; the fire ball bounces normally");
  }
  auto* indicator = BallIndicatorScript::SharedInstance();
  const int length = indicator ? std::clamp(static_cast<int>(indicator->ballLenghtType), 0, 4) : 0;
  const int spin = indicator ? std::clamp(indicator->ballSpinDirection, -2, 2) : 0;
  const int type = bowlerTypeIndex();
  transform().setRotation(eng::Quat::identity());
  transform().setEulerAngles({-19.5f / static_cast<float>(5 - length), static_cast<float>(spin) * spinOffset[type], 0});
  rb->addForce(transform().forward() * (static_cast<float>(bowlingSpeed) * BounceSpeed[type]),
               eng::ForceMode::VelocityChange);
}

void BallScript::funModeStopRule() {
  auto* batsman = BatsmanScript::SharedInstance();
  const bool out = batsman && batsman->isBatsManOut;
  const float v = rb ? rb->velocity().magnitude() : 0;
  // A ball rolling since it pitched is on the ground too, though it never
  // touched it again after the bounce: without it, it would roll on for ever.
  const bool grounded = isBallGrounded || isTouchingGround;
  const bool deadHit = v <= kFunStopSpeed && grounded && !isHitToBoundaryLine && !isBallAtWicketKeeper &&
                       !out && !isBallThrownAtWeeketKeeper && !ishitToStump && (isHitToBat || isHitToBody);
  if (!deadHit && !isBallInFielderHand) return;
  if (rb) rb->setIsKinematic(true);
  if (isHitToBat) {
    showRunsEffect(runIndex);
    isHitToBat = false;
  } else if (isHitToBody) {
    isHitToBody = false;
    setMatchState(INGAME_STATES::SHOW_PITCH);
  }
}

void BallScript::LobTrajectory(eng::Transform& objectTrans, eng::Transform& targetTrans) {
  if (startPos == eng::Vec3::zero()) {
    startPos = objectTrans.position();
    lerpPos = 0;
  }
  lerpPos = eng::clamp(lerpPos + eng::Time::deltaTime() * speed, 0.0f, 1.0f);
  eng::Vec3 p = eng::Vec3::lerp(startPos, targetTrans.position(), lerpPos);
  p.y += trajectoryHeight * std::sin(eng::kPI * lerpPos);
  objectTrans.setPosition(p);
}

void BallScript::setNearLobTrajectoryVariables(float Speed, float TrajectoryHeight) {
  speed = Speed - 0.2f;
  trajectoryHeight = TrajectoryHeight;
}

void BallScript::shadowUpdate() {
  const eng::Vec3 ball = transform().position();
  shadowPosition = {ball.x, 0, ball.z};
  if (ballShadow) {
    shadowPosition.y = ballShadow->transform().position().y;
    ballShadow->transform().setPosition(shadowPosition);
  }
  if (moveAccuracyBall && Accuracy_Ball) {
    eng::Vec3 marker = Accuracy_Ball->transform().position();
    marker.z = eng::clamp(shadowPosition.z, -kAccuracyDepth, kAccuracyDepth);
    Accuracy_Ball->transform().setPosition(marker);
  }
}

void BallScript::HandleTrail() {
  if (!mTrail || !rb) return;
  auto* igc = InGameMatch::SharedInstance();
  if (igc && igc->currentState == INGAME_STATES::READY_TO_PLAY) {
    mTrail->setEnabled(true);
    const float v = rb->velocity().magnitude();
    mTrail->setTime(v > 70 ? 0.5f : (v > 5 ? 0.1f : 0.0f));
  } else if (mTrail->enabled()) {
    mTrail->setEnabled(false);
  }
}

void BallScript::setRendererON() {
  setRenderer(&gameObject(), true);
  setRenderer(ballShadow.get(), true);
}

void BallScript::setRendererOff() {
  setRenderer(&gameObject(), false);
  setRenderer(ballShadow.get(), false);
}

void BallScript::setBallVelocitToZero() {
  if (rb && !rb->isKinematic()) rb->setVelocity(eng::Vec3::zero());
}

void BallScript::launchFrom(eng::Transform* releasePoint) {
  clearDeliveryFlags();
  inPlay_ = true;
  if (PitchCollider)
    if (auto* c = PitchCollider->getComponent<eng::Collider>()) c->setEnabled(true);
  isInAccuracyZone = true;
  gameObject().setActive(true);
  if (releasePoint) transform().setPosition(releasePoint->position());
  if (rb) {
    // A delivery starts from rest, whatever the ball did before it was held.
    rb->setVelocity(eng::Vec3::zero());
    rb->setAngularVelocity(eng::Vec3::zero());
    rb->setIsKinematic(false);
  }
  useTranslate = 1;
  if (target) transform().lookAt(aimPoint());
  setRendererON();
  openDeliveryLog();
}

void BallScript::onEnable() {
  InGameMatch::InGamecontrollerOnStateChanged.add([this](INGAME_STATES, INGAME_STATES next) { onMatchState(next); },
                                                  this);
}

void BallScript::onDisable() { InGameMatch::InGamecontrollerOnStateChanged.removeKey(this); }

void BallScript::onMatchState(INGAME_STATES next) {
  using S = INGAME_STATES;
  // A delivery with no signal ends as the bowler walks back (or, in
  // hit-and-score, as the next ball is set up); SHOW_PITCH resets the ball.
  if (next == S::BOWLER_RETURN_BACK || next == S::SHOW_PITCH) {
    bookDeliveryEnd();
    return;
  }
  // Any other step but the umpire's signal ends it as well: the innings' or
  // the match's end, a dismissal's celebration, the walk-off, a new batsman.
  // The ball is dead there, or a fielder would still take it in the next
  // innings and give its new striker out.
  if (inPlay_ && next != S::READY_TO_PLAY && next != S::UMPIRE_DECISION) {
    bookDeliveryEnd();
    resetBallVariables();
  }
}

void BallScript::resetBallVariables() {
  // Contacts of the physics step that ended the delivery may still be on
  // their way (a ball off the pad that lands as it meets the keeper's zone):
  // from here they find the ball out of play.
  inPlay_ = false;
  clearDeliveryFlags();
  if (rb) rb->setIsKinematic(true);
  auto* igc = InGameMatch::SharedInstance();
  if (BallCursor && BallCursor->transform().childCount() > 0)
    setRenderer(&BallCursor->transform().getChild(0)->gameObject(), !(igc && igc->isPlayerBatting));
  Fielder::fieldingActivated = false;
  if (Accuracy_Ball) {
    eng::Vec3 marker = Accuracy_Ball->transform().position();
    marker.z = -kAccuracyDepth;
    Accuracy_Ball->transform().setPosition(marker);
  }
  shotAccuracyType = SHOT_ACCURACY::NONE;
  shotAccuracyLabel.clear();
  if (auto* bowler = BowlerScript::SharedInstance(); bowler && bowler->BallReleasePosition)
    transform().setPosition(bowler->BallReleasePosition->transform().position());
  setRendererOff();
}
