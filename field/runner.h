#pragma once
// Runner: the non-striker. It takes the striker's BATSMAN_STATES for its
// clips and, while running, mirrors the striker's progress along the pitch.
// Its tick runs only through the striker's physics step (RunnerUpdate).
#include <memory>

#include "field/batsman_states.h"
#include "field/ground_speeds.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/math/vector.h"
#include "shell/batsman_type.h"

namespace eng {
class Animation;
class Mesh;
class SkinnedMeshRenderer;
}  // namespace eng

class Runner : public eng::Behaviour {
 public:
  using CurrentState = void (Runner::*)();

  BATSMAN_TYPE batsManType = BATSMAN_TYPE::RH_BATSMAN;  // not used
  BATSMAN_STATES currentState = BATSMAN_STATES::NONE;
  CurrentState _currentState = nullptr;
  eng::Ref<eng::Animation> animation_Child;   // on the model's first child
  eng::Ref<eng::Animation> animation_Parent;  // on the own object; not played
  float animationShotSpeed = 1;
  float idleAnimationSpeed = 1;    // scene; RUNNER_STAND, both batsmen
  float cancelAnimationSpeed = 1;  // scene; CANCEL_RUN, both batsmen
  float runMoveSpeed = 45;         // units per second: 45 player, 35 computer
  float runAnimationspeed = 1;     // scene; RUN, both batsmen
  static inline eng::Ref<Runner> _instance;
  int currentRunIndex = -1;  // RunPositons index of the runner's target
  std::shared_ptr<eng::Mesh> FlipMesh, NormalMesh;          // scene
  eng::Ref<eng::SkinnedMeshRenderer> skinnedMeshRenderer;  // scene
  eng::Vec3 NormalAngle, FlipAngle;  // scene; stance angles for a left- / right-side bowler

  static constexpr float kPlayerRunSpeed = ground_speeds::kPlayerRun.groundSpeed;
  static constexpr float kComputerRunSpeed = ground_speeds::kComputerRun.groundSpeed;
  static constexpr float kRunUpClipSpeed = 1.09f;
  static constexpr float kWalkInSpeed = ground_speeds::kWalkIn.groundSpeed;

  static Runner* SharedInstance();
  // The RUN clip's rate: its strides are laid for the player's batsmen, so a
  // slower runner plays it slower and his feet still stay planted.
  float runClipSpeed() const {
    return runAnimationspeed * runMoveSpeed * ground_speeds::kPlayerRun.clipSpeed / ground_speeds::kPlayerRun.groundSpeed;
  }
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void StartRunner();
  void spawnRunner();
  void setCurrentStateTo(BATSMAN_STATES state);
  void setproperMesh();
  // The runner's tick; called by the striker's physics step.
  void RunnerUpdate();

  void runnerStand();
  void runUp();
  void cancelRun();
  void run();
  void creaseBatAction();
  void EnterGround();

 private:
  // The start of the runner's lane for the bowler's side (3 left, 2 right).
  int laneStart() const;
  void placeAt(int runIndex);
};
