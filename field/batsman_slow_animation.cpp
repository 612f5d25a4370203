#include "field/batsman_slow_animation.h"

#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace {

eng::AnimationState* slowClip(eng::Animation* anim) {
  return anim ? anim->state(Batsman_Slow_Animation::kClipName) : nullptr;
}

}  // namespace

bool Batsman_Slow_Animation::canPlay() {
  auto* model = batsManSlow.get();
  if (!model) return false;
  // Under an inactive parent showing the model starts nothing, and nothing
  // would ever let time run again.
  if (eng::Transform* parent = model->transform().parent(); parent && !parent->gameObject().activeInHierarchy())
    return false;
  auto* self = model->getComponent<Batsman_Slow_Animation>();
  auto* st = slowClip(self ? self->animation1.get() : model->getComponentInChildren<eng::Animation>(true));
  return st && st->clip() && st->length() > 0 && st->effectiveWrapMode() != eng::WrapMode::Loop;
}

void Batsman_Slow_Animation::start() {
  // The scene may bind the clip player (on a child of the model); else the model's own.
  if (!animation1) animation1 = getComponent<eng::Animation>();
  if (!animation1) animation1 = getComponentInChildren<eng::Animation>(true);
  started_ = true;
  // A handle to a model of an earlier match scene reads as empty here.
  if (!batsManSlow) {
    batsManSlow = &gameObject();
    gameObject().setActive(false);
  }
}

void Batsman_Slow_Animation::onEnable() {
  // The scene load enables the model before it hides itself: that is no cut-in.
  if (!started_ || BallScript::isHittedOnSlow) return;
  if (auto* b = BatsmanScript::SharedInstance()) b->isShowSlowMotionShot = false;
  is_BatsmanSlow_Animation_Playing = true;
  startRoutine("Play", Play(kClipName, false, [this] { OnComplete(); }));
}

void Batsman_Slow_Animation::onDisable() {
  // Hidden by anyone mid-replay: its routine is gone, so end the cut-in here.
  if (!is_BatsmanSlow_Animation_Playing) return;
  is_BatsmanSlow_Animation_Playing = false;
  eng::Time::setTimeScale(1);
}

void Batsman_Slow_Animation::update() {
  auto* ball = BallScript::SharedInstance();
  auto* batsman = BatsmanScript::SharedInstance();
  if (!ball || !batsman || !batsman->pos) return;
  ball->transform().setPosition(batsman->pos->transform().position());
}

eng::Routine Batsman_Slow_Animation::Play(std::string clipName, bool useTimeScale, std::function<void()> onComplete) {
  auto* anim = animation1.get();
  if (useTimeScale) {
    if (anim) anim->play(clipName);
    co_return;
  }
  eng::AnimationState* st = anim ? anim->state(clipName) : nullptr;
  if (!st || st->length() <= 0) {
    eng::log::warning("Slow motion: no clip " + clipName);
    co_await eng::NextFrame{};
    if (onComplete) onComplete();
    co_return;
  }
  if (st->effectiveWrapMode() == eng::WrapMode::Loop)
    eng::log::warning("Slow motion: " + clipName + " loops; the replay ends after one pass");
  bool isPlaying = true;
  float progress = 0;
  anim->play(clipName);
  double last = eng::Time::realtimeSinceStartup();
  const float length = st->length();
  while (true) {
    co_await eng::WaitForEndOfFrame{};
    if (!isPlaying) {
      co_await eng::NextFrame{};
      if (onComplete) onComplete();
      co_return;
    }
    if (!animation1) co_return;
    double now = eng::Time::realtimeSinceStartup();
    progress += static_cast<float>(now - last) * kRate;
    last = now;
    // The clip is looked up again: the model's states may have changed.
    if (auto* state = animation1->state(clipName)) {
      state->setNormalizedTime(progress / length);
      animation1->sample();
    }
    // Even a looping clip ends here, or game time would stand still for good.
    if (progress >= length) isPlaying = false;
  }
}

void Batsman_Slow_Animation::OnComplete() {
  is_BatsmanSlow_Animation_Playing = false;
  gameObject().setActive(false);
  eng::Time::setTimeScale(1);
}
