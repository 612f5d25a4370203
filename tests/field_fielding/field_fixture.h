#pragma once
// A headless match scene in miniature for the fielding side: physics, clips
// and the GUI run; the match controller, shell, ball, batsman, bowler and
// bowling controls are present as fields only (their components are switched
// off, so nothing of theirs runs by itself), and each test adds the actor it
// checks. Match-state changes are recorded from the controller's event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../framework/framework_fixture.h"
#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "field/clip_timings.h"
#include "field/effects.h"
#include "field/fielder.h"
#include "field/umpire.h"
#include "field/wicket_keeper.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "framework/game_states.h"
#include "match/in_gamecontroller.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_system.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "shell/game_manager.h"
#include "shell/player_details.h"

class FieldTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    eng::Physics::resetForTests();
    eng::Engine::get().addSubsystem(&physics_);
    eng::Engine::get().addSubsystem(&animation_);
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);

    auto* shellObject = eng::GameObject::create("ShellStandIn");
    shellObject->setActive(false);
    gm = shellObject->addComponent<GameManager>();
    GameManager::_instance = gm;

    ctl = standIn<InGamecontroller>("Controllers");
    InGamecontroller::_instance = ctl;
    bat = standIn<BatsmanScript>("Batsman");
    bowler = standIn<BowlerScript>("Bowler");
    indicator = standIn<BallIndicatorScript>("BallIndicator");
    ball = standIn<BallScript>("Ball");
    ball->gameObject().setTag("Ball");

    ball->gameObject().addComponent<eng::Rigidbody>()->setUseGravity(false);
    ball->gameObject().addComponent<eng::SphereCollider>()->setRadius(0.2f);
    ball->start();  // binds its body; its callbacks stay off
    // Play goes on: overs and the target are far away.
    ctl->TotalOversToPlay = 5;
    ctl->TargetRuns = 1000;
    Fielder::fieldingActivated = false;
    Fielder::MoveBowlerTowardBall = false;

    striker = std::make_shared<Player_Details>();
    bowlerRecord = std::make_shared<Player_Details>();
    bat->BatsmanObject = striker;
    bowler->BowlerObject = bowlerRecord;

    states.clear();
    InGamecontroller::InGamecontrollerOnStateChanged.add(
        [this](INGAME_STATES, INGAME_STATES next) { states.push_back(next); }, this);
  }

  void TearDown() override {
    InGamecontroller::InGamecontrollerOnStateChanged.removeKey(this);
    eng::Engine::get().removeSubsystem(&physics_);
    eng::Engine::get().removeSubsystem(&animation_);
    FrameworkTest::TearDown();
  }

  // A component whose object is live but whose callbacks do not run.
  template <class T>
  T* standIn(const std::string& name) {
    T* c = eng::GameObject::create(name)->template addComponent<T>();
    c->setEnabled(false);
    return c;
  }

  // Once-playing clips named prefix + index on a fresh Animation of `object`.
  static std::vector<std::shared_ptr<eng::AnimationClip>> addClips(eng::GameObject& object, const std::string& prefix,
                                                                   int count, float length) {
    auto* anim = object.getComponent<eng::Animation>();
    if (!anim) anim = object.addComponent<eng::Animation>();
    std::vector<std::shared_ptr<eng::AnimationClip>> clips;
    for (int i = 0; i < count; ++i) {
      auto clip = eng::AnimationClip::create(prefix + std::to_string(i), length, eng::WrapMode::Once);
      anim->addClip(clip, clip->name());
      clips.push_back(clip);
    }
    return clips;
  }

  static std::shared_ptr<eng::AnimationClip> clipOf(const clip_timings::ClipSpec& entry) {
    return eng::AnimationClip::create(std::string(entry.name), entry.length,
                                      entry.wrap == clip_timings::Wrap::Loop ? eng::WrapMode::Loop : eng::WrapMode::Once);
  }

  // The fielders' shared clips, from the clip table.
  void addFielderClips() {
    ctl->FieldersAnimationClips.clear();
    for (const auto& entry : clip_timings::kFielderClips) ctl->FieldersAnimationClips.push_back(clipOf(entry));
  }

  // A fielder tagged "Fielder_Body" with a trigger, an animation and a hand, at `at`.
  Fielder* addFielder(const eng::Vec3& at, const std::string& name = "Fielder") {
    if (ctl->FieldersAnimationClips.empty()) addFielderClips();
    auto* go = eng::GameObject::create(name);
    go->setTag("Fielder_Body");
    go->transform().setPosition(at);
    go->addComponent<eng::Animation>();
    auto* trigger = go->addComponent<eng::SphereCollider>();
    trigger->setIsTrigger(true);
    trigger->setRadius(1);
    auto* hand = eng::GameObject::create(name + "Hand");
    hand->transform().setParent(&go->transform(), false);
    hand->transform().setLocalPosition({0, 1, 0.5f});
    auto* marker = eng::GameObject::create(name + "NearPoint");
    auto* f = go->addComponent<Fielder>();
    f->Ball = &ball->gameObject();
    f->Swipe = swipe();
    f->NearPointToBall = marker;
    f->DummyballPosition = hand;
    f->idleAnimationSpeed = 1;
    ctl->Fielders.emplace_back(f);
    f->StartFielder();
    return f;
  }

  // The marker behind the ball that gives its line of travel (the batsman's end).
  eng::GameObject* swipe() {
    if (!swipe_) swipe_ = eng::GameObject::create("Swipe");
    return swipe_.get();
  }

  // A keeper with its clips, standing at `at` facing up the pitch (+z, the bowler's end).
  WicketKeeper* addKeeper(const eng::Vec3& at) {
    auto* go = eng::GameObject::create("WicketKeeper");
    go->transform().setPosition(at);
    auto* anim = go->addComponent<eng::Animation>();
    auto* k = go->addComponent<WicketKeeper>();
    for (const auto& entry : clip_timings::kKeeperClips) {
      auto clip = clipOf(entry);
      anim->addClip(clip, clip->name());
      k->animationClip.push_back(clip);
    }
    auto* stand = eng::GameObject::create("KeeperStand");
    stand->transform().setPosition(at);
    k->RightSidePosition = stand;
    k->LeftSidePosition = stand;
    k->IdlePosition = stand;
    k->RH_StumpingPosition = stand;
    k->LH_StumpingPosition = stand;
    auto* stumpSpot = eng::GameObject::create("StumpPosition");
    stumpSpot->transform().setPosition({at.x, 0, at.z + 3});
    k->StumpPosition = stumpSpot;
    k->StartWicketKeeper();
    return k;
  }

  // An umpire with once-playing clips of `length` seconds.
  Umpire* addUmpire(float length = 0.5f) {
    auto* go = eng::GameObject::create("Umpire");
    go->transform().setPosition({0, 0, 60});
    auto* u = go->addComponent<Umpire>();
    u->animationClip = addClips(*go, "Umpire_", UMPIRE_DECISION_COUNT, length);
    u->animaton = go->getComponent<eng::Animation>();
    return u;
  }

  Effects* addEffects() { return eng::GameObject::create("Effects")->addComponent<Effects>(); }

  // Game seconds, a frame at a time; `each` runs after every frame.
  template <class Fn>
  void secondsWith(double s, Fn&& each) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) {
      step();
      each();
    }
  }

  bool reached(INGAME_STATES s) const {
    for (auto x : states)
      if (x == s) return true;
    return false;
  }

  GameManager* gm = nullptr;
  InGamecontroller* ctl = nullptr;
  BatsmanScript* bat = nullptr;
  BowlerScript* bowler = nullptr;
  BallIndicatorScript* indicator = nullptr;
  BallScript* ball = nullptr;
  std::shared_ptr<Player_Details> striker, bowlerRecord;
  std::vector<INGAME_STATES> states;
  eng::Ref<eng::GameObject> swipe_;

 private:
  eng::PhysicsWorld physics_;
  eng::AnimationSystem animation_;
};
