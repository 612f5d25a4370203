/*
 * Shows a picture plane that slides into place over the challenge result. The object sleeps until
 * the panel activates it; show() then picks the picture from the win flag and star count and puts
 * the plane at its start depth, and update() eases it to depth 0. Outside the GAME_DECISION state
 * it switches itself off again.
 */
#include "match/challenge_result_plane.h"

#include <algorithm>

#include "framework/game_states.h"
#include "framework/images.h"
#include "match/in_gamecontroller.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "shell/game_manager.h"

ChallengesEffects* ChallengesEffects::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<ChallengesEffects>(true);
  return _instance.get();
}

void ChallengesEffects::awake() {
  _instance = this;  // cached now: the plane spends most of its life inactive
  gameObject().setActive(false);
}

void ChallengesEffects::onEnable() { show(); }
void ChallengesEffects::start() { show(); }

void ChallengesEffects::show() {
  if (GameStates::currentState != GAME_STATE::GAME_DECISION) {
    gameObject().setActive(false);
    return;
  }
  if (!AwesomeText) AwesomeText = eng::GameObject::find("AwesomePlane");
  eng::GameObject* plane = AwesomeText.get();
  if (!plane) return;
  // Saved once, with a zero vector meaning not saved yet, so later shows start from the same x and
  // y.
  if (origPos == eng::Vec3{}) origPos = plane->transform().position();
  DisplayEffect();
  plane->transform().setPosition({origPos.x, origPos.y, kStartZ});
}

void ChallengesEffects::DisplayEffect() {
  const GameManager* gm = GameManager::SharedInstance();
  eng::GameObject* plane = AwesomeText.get();
  if (!plane || !gm) return;
  IMAGE_TYPE picture;
  if (!(gm && gm->isQuickChallengeWin)) {
    picture = IMAGE_TYPE::TEX_QUICKCHALLENGE_TRY_AGAIN;
  } else {
    switch (InGamecontroller::CurrentStarCount) {
      case 1: picture = IMAGE_TYPE::TEX_QUICKCHALLENGE_TEXT_WELLDONE; break;
      case 2: picture = IMAGE_TYPE::TEX_QUICKCHALLENGE_TEXT_FANTASTIC; break;
      case 3: picture = IMAGE_TYPE::TEX_QUICKCHALLENGE_TEXT_AWESOME; break;
      default: return;  // the picture stays as it is
    }
  }
  if (eng::Renderer* renderer = plane->getComponent<eng::Renderer>())
    if (const auto& material = renderer->material()) material->setMainTexture(Images::getTexture(picture));
}

void ChallengesEffects::update() {
  eng::GameObject* plane = AwesomeText.get();
  if (!plane) return;
  eng::Vec3 p = plane->transform().position();
  // Covers a share of the remaining distance each frame: at a share of 0.25, depth 8 becomes 6.
  // The cap of 1 keeps a long frame from overshooting 0.
  p.z += (0 - p.z) * std::min(1.f, eng::Time::deltaTime() * kSlideRate);
  plane->transform().setPosition(p);
}

void ChallengesEffects::onDestroy() {
  // Only the cached object clears the cache, so destroying another one leaves it intact.
  if (_instance.get() == this) _instance = {};
}
