#pragma once
// A small pitch with the real physics and clip player: ground, pitch, pitch
// marker, the five length markers, the ball with its shadow and accuracy
// marker, the bowler with his clips (run-up paths carrying the throw event)
// and the bowling controls. The match controller, the shell, the batsman, the
// umpire, the keeper and the banners are stand-ins: live objects whose own
// callbacks do not run, so each test drives exactly what it checks. Match
// state changes are recorded from the controller's event.
//
// Axes: the bowler runs in along +z; the striker stands at z = 11.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "field/match_scene_tags.h"
#include "field/stumps.h"
#include "field/umpire.h"
#include "framework/game_states.h"
#include "match/in_gamecontroller.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_system.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"
#include "shell/game_manager.h"
#include "shell/player_details.h"

class BallFieldTest : public FrameworkTest {
 protected:
  static constexpr float kReleaseZ = -10, kReleaseY = 2.2f;
  static constexpr float kStrikerZ = 11;
  static constexpr float kLengthZ[5] = {9, 7.5f, 6, 4.5f, 3};  // YORKER .. BOUNCER
  static constexpr float kBallRadius = 0.1f;
  static constexpr int kMaxSpeed = 40, kMinSpeed = 30;

  void SetUp() override {
    FrameworkTest::SetUp();
    eng::Physics::resetForTests();
    eng::Random::seed(1234);
    eng::Engine::get().addSubsystem(&physics_);
    eng::Engine::get().addSubsystem(&animation_);
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    BallScript::isHittedOnSlow = false;
    Fielder::fieldingActivated = false;
    Fielder::MoveBowlerTowardBall = false;

    auto* shellObject = eng::GameObject::create("ShellStandIn");
    shellObject->setActive(false);
    gm = shellObject->addComponent<GameManager>();
    GameManager::_instance = gm;

    ctl = standIn<InGamecontroller>("Controllers");
    InGamecontroller::_instance = ctl;
    ctl->isPlayerBatting = true;  // the computer bowls unless a test says otherwise
    ctl->currentState = INGAME_STATES::SHOW_PITCH;
    bat = standIn<BatsmanScript>("Batsman");
    bat->transform().setPosition({0, 0, kStrikerZ});
    striker = std::make_shared<Player_Details>();
    bat->BatsmanObject = striker;
    umpire = standIn<Umpire>("Umpire");
    effects = standIn<Effects>("Effects");

    buildPitch();
    buildIndicator();
    buildBall();
    buildBowler();
    InGamecontroller::InGamecontrollerOnStateChanged.add(
        [this](INGAME_STATES, INGAME_STATES next) { states.push_back(next); }, this);
    step();  // every start() runs
  }

  void TearDown() override {
    InGamecontroller::InGamecontrollerOnStateChanged.removeKey(this);
    BowlerScript::BowlerScriptOnStateChaged.removeKey(this);
    eng::Time::setTimeScale(1);
    eng::Engine::get().removeSubsystem(&physics_);
    eng::Engine::get().removeSubsystem(&animation_);
    FrameworkTest::TearDown();
  }

  template <class T>
  T* standIn(const std::string& name) {
    T* c = eng::GameObject::create(name)->template addComponent<T>();
    c->setEnabled(false);
    return c;
  }

  static eng::GameObject* object(const std::string& name, eng::Vec3 position, const std::string& tag = "") {
    auto* go = eng::GameObject::create(name);
    go->transform().setPosition(position);
    if (!tag.empty()) go->setTag(tag);
    return go;
  }
  static eng::BoxCollider* box(eng::GameObject* go, eng::Vec3 size, bool trigger = false) {
    auto* c = go->addComponent<eng::BoxCollider>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    return c;
  }
  static bool rendererOn(eng::GameObject* go) {
    auto* r = go ? go->getComponent<eng::MeshRenderer>() : nullptr;
    return r && r->enabled();
  }

  void buildPitch() {
    auto* cam = object("Main Camera", {0, 12, -22}, "MainCamera");
    cam->transform().lookAt({0, 0, 6});
    cam->addComponent<eng::Camera>()->setFieldOfView(50);
    box(object("Ground", {0, -0.5f, 0}, std::string(MatchSceneTags::Ground)), {1000, 1, 1000});
    pitch = object("Pitch", {0, -0.1f, 0}, std::string(MatchSceneTags::Ground));
    box(pitch, {3, 0.2f, 24});

    marker = object("BallCursor", {0, 0, kLengthZ[2]}, std::string(MatchSceneTags::Ball_Cursor));
    auto* sprite = object("MarkerSprite", marker->transform().position());
    sprite->transform().setParent(&marker->transform());
    sprite->addComponent<eng::MeshRenderer>();
    markerVisual = object("MarkerVisual", marker->transform().position());
    markerVisual->transform().setParent(&marker->transform());
    markerVisual->addComponent<eng::MeshRenderer>();
    auto* anim = markerVisual->addComponent<eng::Animation>();
    anim->addClip(eng::AnimationClip::create("Rotation", 2, eng::WrapMode::Loop), "Rotation");
    anim->addClip(eng::AnimationClip::create("Scale", 0.5f, eng::WrapMode::Once), "Scale");
    for (int i = 0; i < 5; ++i)
      lengthMarkers.push_back(object("Length" + std::to_string(i), {0, 0, kLengthZ[i]}));
  }

  void buildIndicator() {
    indicator = object("BallIndicator", {})->addComponent<BallIndicatorScript>();
    indicator->bowlingMaxSpeed = kMaxSpeed;
    indicator->bowlingMinSpeed = kMinSpeed;
    for (auto* m : lengthMarkers) indicator->BallLengthTypes.push_back(m);
  }

  void buildBall() {
    auto* go = object("Ball", {0, kReleaseY, kReleaseZ}, std::string(MatchSceneTags::Ball));
    body = go->addComponent<eng::Rigidbody>();
    body->setMass(0.16f);
    body->setIsKinematic(true);
    go->addComponent<eng::SphereCollider>()->setRadius(kBallRadius);
    go->addComponent<eng::MeshRenderer>();
    trail = go->addComponent<eng::TrailRenderer>();
    ball = go->addComponent<BallScript>();
    shadow = object("BallShadow", {0, 0.01f, kReleaseZ});
    shadow->addComponent<eng::MeshRenderer>();
    accuracy = object("AccuracyBall", {2, 0, -29.46f});
    gloves = object("Gloves", {0, 0.8f, 14});
    ball->ballShadow = shadow;
    ball->Accuracy_Ball = accuracy;
    ball->PitchCollider = pitch;
    ball->WicketKeeperGlovesPosition = gloves;
  }

  // The bowler with the clip layout of the match: the model's clips and the
  // run-up paths from the clip table, the paths calling for the throw.
  void buildBowler() {
    auto* go = object("Bowler", {0, 0, -16});
    go->addComponent<eng::Animation>();
    auto* model = object("Model", {0, 0, -16});
    model->transform().setParent(&go->transform());
    model->addComponent<eng::Animation>();
    release = object("ReleasePoint", {0, kReleaseY, kReleaseZ});
    release->addComponent<eng::MeshRenderer>();
    bowler = go->addComponent<BowlerScript>();
    for (size_t i = 0; i < clip_timings::kBowlerClipCount; ++i) {
      const auto& entry = clip_timings::kBowlerClips[i];
      auto clip = eng::AnimationClip::create(std::string(entry.name), entry.length,
                                             entry.wrap == clip_timings::Wrap::Loop ? eng::WrapMode::Loop
                                                                                   : eng::WrapMode::Once);
      if (i >= 11 && i <= 14) {
        const float at = (i == 12 || i == 14) ? clip_timings::kSpinPathThrowBallAt : clip_timings::kFastPathThrowBallAt;
        clip->addEvent(at * entry.length, std::string(clip_timings::kThrowBallFunction),
                       std::string(clip_timings::kThrowBallParameter));
      }
      bowler->animationClip.push_back(clip);
    }
    bowler->BallReleasePosition = release;
    bowler->ball = &ball->gameObject();
    bowlerRecord = std::make_shared<Player_Details>();
    bowler->BowlerObject = bowlerRecord;
  }

  // --- Driving -----------------------------------------------------------
  // The match's GUI pass for a delivery's set-up: the state's step, then the dial.
  void setUpPass() {
    switch (ctl->currentState) {
      case INGAME_STATES::SET_BALL_CURSOR: indicator->setBallCursor(); break;
      case INGAME_STATES::SET_BOWLING_SPEED: indicator->setBowlingSpeed(); break;
      case INGAME_STATES::SET_SPIN_DIR: indicator->SetSpinDirection(); break;
      default: break;
    }
    if (ctl->currentState != INGAME_STATES::UMPIRE_DECISION) indicator->DisplayIndicator();
  }

  // Frames until pred holds (true) or maxSeconds of game time pass (false).
  template <class Pred>
  bool stepUntil(Pred pred, double maxSeconds = 5) {
    for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
      if (pred()) return true;
      step();
    }
    return pred();
  }

  // A delivery set up as the controls would, then released by the bowler.
  void setUpDelivery(BOWLER_TYPE type, BALL_LENGTH_TYPES length, int spin, eng::Vec3 markerPos) {
    bowler->bowlerType = type;
    indicator->ballLenghtType = length;
    indicator->ballSpinDirection = spin;
    marker->transform().setPosition(markerPos);
    ball->resetBallVariables();
  }

  struct Landing {
    bool landed = false;
    eng::Vec3 at;        // the ball's centre when the flight ended
    eng::Vec3 velocity;  // just after the bounce step
  };
  // Releases the ball now and follows it through the pitch and the bounce.
  Landing releaseAndBounce() {
    Landing l;
    bowler->CreateBall();
    if (!stepUntil([&] { return ball->useTranslate != 1; }, 2)) return l;
    l.landed = true;
    l.at = ball->transform().position();
    stepUntil([&] { return ball->useTranslate == -1; }, 1);
    l.velocity = body->velocity();
    return l;
  }

  // What the umpire signalled and the banners showed over s seconds, in order
  // (the umpire's completion steps move the match on at once in this scene).
  struct Watch {
    std::vector<UMPIRE_DECISION> decisions;
    std::vector<EFFECTS> banners;
    bool signalled(UMPIRE_DECISION d) const { return std::find(decisions.begin(), decisions.end(), d) != decisions.end(); }
    bool shown(EFFECTS e) const { return std::find(banners.begin(), banners.end(), e) != banners.end(); }
  };
  Watch watch(double s) {
    Watch w;
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) {
      step();
      if (umpire->currentDecision != UMPIRE_DECISION::IDLE &&
          (w.decisions.empty() || w.decisions.back() != umpire->currentDecision))
        w.decisions.push_back(umpire->currentDecision);
      if (effects->currentEffect != EFFECTS::NONE && (w.banners.empty() || w.banners.back() != effects->currentEffect))
        w.banners.push_back(effects->currentEffect);
    }
    return w;
  }

  bool reached(INGAME_STATES s) const {
    for (auto x : states)
      if (x == s) return true;
    return false;
  }

  GameManager* gm = nullptr;
  InGamecontroller* ctl = nullptr;
  BatsmanScript* bat = nullptr;
  Umpire* umpire = nullptr;
  Effects* effects = nullptr;
  BallIndicatorScript* indicator = nullptr;
  BallScript* ball = nullptr;
  BowlerScript* bowler = nullptr;
  eng::Rigidbody* body = nullptr;
  eng::TrailRenderer* trail = nullptr;
  eng::GameObject *pitch = nullptr, *marker = nullptr, *markerVisual = nullptr, *shadow = nullptr,
                  *accuracy = nullptr, *gloves = nullptr, *release = nullptr;
  std::vector<eng::GameObject*> lengthMarkers;
  std::shared_ptr<Player_Details> striker, bowlerRecord;
  std::vector<INGAME_STATES> states;

 private:
  eng::PhysicsWorld physics_;
  eng::AnimationSystem animation_;
};
