#pragma once
// A small batting scene, headless: the striker with a clip player on his
// first child and a bat collider for every stroke, the runner, the four
// running points, the swipe direction indicator, and a ball that a probe
// moves down the pitch each physics step. The shell and the match controller
// are stand-ins (their fields without their behaviour); the ball's and the
// bowling controls' components are present but switched off, as data only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../framework/framework_fixture.h"
#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/batsman_states.h"
#include "field/clip_timings.h"
#include "field/runner.h"
#include "field/swipe_control.h"
#include "match/in_gamecontroller.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_system.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "shell/game_manager.h"
#include "shell/player_details.h"

inline void PrintTo(BATSMAN_STATES s, std::ostream* os) { *os << toString(s); }

// Moves the ball by a fixed amount every physics step and records the bat
// contacts it meets: the striker's clip time at that moment and the bat-off
// point in force.
class BallProbe : public eng::Behaviour {
 public:
  eng::Vec3 velocity;  // units per second
  struct Contact {
    BATSMAN_STATES shot;
    float clipTime;
    float batOff;
  };
  std::vector<Contact> batContacts;

  void fixedUpdate() override {
    transform().setPosition(transform().position() + velocity * eng::Time::deltaTime());
  }
  void onTriggerEnter(eng::Collider& other) override {
    if (other.tag() != "Bat") return;
    auto* b = BatsmanScript::SharedInstance();
    if (!b) return;
    float t = -1;
    if (auto* st = b->animation_Child->state(toString(b->currentState))) t = st->normalizedTime();
    batContacts.push_back({b->currentState, t, b->batOffLength});
  }
};

class BattingTest : public FrameworkTest {
 protected:
  static constexpr float kBatZ = 1.0f;  // where every bat collider stands

  void SetUp() override {
    FrameworkTest::SetUp();
    eng::Physics::resetForTests();
    eng::Screen::setSize(960, 640);
    eng::Engine::get().addSubsystem(&physics_);
    eng::Engine::get().addSubsystem(&animation_);
    eng::Random::seed(7);
    GameStates::currentState = GAME_STATE::INGAME;

    gm = standIn<GameManager>("Shell");
    GameManager::_instance = gm;
    ctrl = standIn<InGamecontroller>("Match");
    InGamecontroller::_instance = ctrl;
    for (const auto& clip : clip_timings::kBatsmanClips)
      ctrl->BatsmanAnimationClips.push_back(eng::AnimationClip::create(
          std::string(clip.name), clip.length,
          clip.wrap == clip_timings::Wrap::Loop ? eng::WrapMode::Loop : eng::WrapMode::Once));
    // Keeper's end at z = 0 (indices 0, 1), bowler's end at z = 20 (2, 3).
    const eng::Vec3 points[4] = {{-1, 0, 0}, {1, 0, 0}, {-1, 0, 20}, {1, 0, 20}};
    for (const auto& p : points) {
      auto* o = eng::GameObject::create("RunPosition");
      o->transform().setPosition(p);
      ctrl->RunPositons.push_back(o);
    }

    auto* indicator = eng::GameObject::create(SwipeControl::kIndicatorName);
    (void)indicator;
    auto* cursor = eng::GameObject::create("Ball_Cursor");
    cursor->setTag("Ball_Cursor");
    cursorObj = cursor;

    // Bat colliders for every state that has one.
    for (int i = 0; i < kBatsmanClipCount; ++i) {
      auto* c = eng::GameObject::create(std::string("Collider - ") + toString(static_cast<BATSMAN_STATES>(i)));
      c->setTag("Bat");
      c->transform().setPosition({0, 1, kBatZ});
      auto* box = c->addComponent<eng::BoxCollider>();
      box->setSize({0.6f, 0.6f, 0.3f});
      box->setIsTrigger(true);
    }

    auto* ballObj = eng::GameObject::create("Ball");
    ballObj->transform().setPosition({0, 1, 19});
    ball = ballObj->addComponent<BallScript>();
    ball->setEnabled(false);
    auto* rb = ballObj->addComponent<eng::Rigidbody>();
    rb->setIsKinematic(true);
    ballObj->addComponent<eng::SphereCollider>()->setRadius(0.1f);
    probe = ballObj->addComponent<BallProbe>();

    auto* indicatorScript = eng::GameObject::create("BowlingControls")->addComponent<BallIndicatorScript>();
    indicatorScript->setEnabled(false);
    bowling = indicatorScript;

    runner = figure<Runner>("Runner");
    batsman = figure<BatsmanScript>("Batsman");
    batsman->StartBatsMan();
    step();
  }

  void TearDown() override {
    eng::Engine::get().removeSubsystem(&physics_);
    eng::Engine::get().removeSubsystem(&animation_);
    FrameworkTest::TearDown();
    GameStates::currentState = GAME_STATE::LOADING;
  }

  // A fresh scene inside one test (for tables of cases).
  void resetScene() {
    TearDown();
    SetUp();
  }

  // A component's fields without its behaviour: on an inactive object.
  template <class T>
  static T* standIn(const std::string& name) {
    auto* go = eng::GameObject::create(name);
    go->setActive(false);
    return go->addComponent<T>();
  }

  // A figure: the component on the object, the clip player on its first child.
  template <class T>
  static T* figure(const std::string& name) {
    auto* go = eng::GameObject::create(name);
    auto* model = eng::GameObject::create(name + "Model");
    model->transform().setParent(&go->transform());
    model->addComponent<eng::Animation>();
    return go->addComponent<T>();
  }

  // Squads of two for the side at the crease.
  void bindBatsmen(BATSMAN_TYPE strikerHand = BATSMAN_TYPE::RH_BATSMAN) {
    for (int i = 0; i < 11; ++i) {
      auto p = std::make_shared<Player_Details>();
      p->PlayerId = i;
      p->batsManType = i == 2 ? strikerHand : BATSMAN_TYPE::RH_BATSMAN;
      gm->PlayerTeam.push_back(p);
      gm->OpponentTeam.push_back(std::make_shared<Player_Details>(*p));
    }
    gm->BatsManIndex = 2;
    gm->RunnerIndex = 0;
    batsman->setBatsManDetailsObject();
  }

  // The batsman ready for the delivery with the ball in the air.
  void readyToPlay(bool playerBats = true) {
    ctrl->isPlayerBatting = playerBats;
    ctrl->currentState = INGAME_STATES::READY_TO_PLAY;
    batsman->setCurrentStateTo(BATSMAN_STATES::IDLE_TAP);
  }

  // A swipe on the screen (top-left pixels), pressed, moved and released in
  // three frames.
  void swipe(eng::Vec2 from, eng::Vec2 to) {
    input_.pointerDown(from.x, from.y);
    step();
    input_.pointerMove(to.x, to.y);
    step();
    input_.pointerUp(to.x, to.y);
    // Two frames: at 60 frames a second one of them runs a physics step.
    step(2);
  }

  eng::AnimationState* strikerClip() const { return batsman->animation_Child->state(toString(batsman->currentState)); }

  bool colliderOn(BATSMAN_STATES s) const {
    auto* o = batsman->shotColliders[static_cast<size_t>(s)].get();
    return o && o->getComponent<eng::Collider>()->enabled();
  }

  eng::PhysicsWorld physics_;
  eng::AnimationSystem animation_;
  GameManager* gm = nullptr;
  InGamecontroller* ctrl = nullptr;
  BallScript* ball = nullptr;
  BallProbe* probe = nullptr;
  BallIndicatorScript* bowling = nullptr;
  BatsmanScript* batsman = nullptr;
  Runner* runner = nullptr;
  eng::GameObject* cursorObj = nullptr;
};
