// The striker's part of running between the wickets: the RUN and CANCEL_RUN
// entries, the crease zones and the booking of each completed run.
#include "field/batsman_script.h"
#include "field/batsman_script_context.h"
#include "field/camera_manager.h"
#include "field/fielder.h"
#include "field/match_scene_tags.h"
#include "field/runner.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "shell/player_details.h"

namespace {

// Limit per delivery, compared with the completed runs: with 3 done another run may start, with 4
// done it is refused.
constexpr int kMaxRunsRun = 4;

bool leftSideBowler() {
  auto* c = batting::controller();
  return c && c->isLeftSideBowler;
}

// Gives nullptr for a bad index or an absent controller; callers then skip the move or the turn.
eng::GameObject* runPosition(int index) {
  auto* c = batting::controller();
  if (!c || index < 0 || static_cast<size_t>(index) >= c->RunPositons.size()) return nullptr;
  return c->RunPositons[static_cast<size_t>(index)].get();
}

}  // namespace

bool BatsmanScript::enterRun() {
  // A second request during a run is refused, as it would reverse him. A cancelled run passes
  // because its tick is cancelRun by then.
  if (_currentState == &BatsmanScript::run || RunningRuns >= kMaxRunsRun) return false;
  auto* runner = Runner::SharedInstance();
  isBatsmanAtCreaseEndLine = false;
  transform().setLocalScale(eng::Vec3::one());
  _currentState = &BatsmanScript::run;
  animationShotSpeed = runner ? runner->runClipSpeed() : 1;
  bool left = leftSideBowler();
  // First run of the delivery: he is moved from the stance to the starting point of his lane,
  // index 0 or 1.
  if (currentRunIndex == -1) {
    currentRunIndex = left ? 0 : 1;
    if (auto* p = runPosition(currentRunIndex)) transform().setPosition(p->transform().position());
  }
  // Flips between the two ends of a lane. With a left-side bowler 2 - 0 gives 2 and 2 - 2 gives 0;
  // otherwise 4 - 1 gives 3 and 4 - 3 gives 1.
  currentRunIndex = (left ? 2 : 4) - currentRunIndex;
  if (auto* p = runPosition(currentRunIndex)) transform().lookAt(p->transform().position());
  insideCrease = false;
  bool keeperEnd = currentRunIndex == 0 || currentRunIndex == 1;
  // Just the line at the end being run to is active, so the one he leaves cannot report a
  // completed run.
  if (auto* o = CreaseLineAtWK.get()) o->setActive(keeperEnd);
  if (auto* o = CreaseLineAtUmpire.get()) o->setActive(!keeperEnd);
  isBatsmanAtKeeperEnd = keeperEnd;
  if (runner) runner->setCurrentStateTo(BATSMAN_STATES::RUN);
  if (auto* cams = CameraManager::SharedInstance())
    if (auto* cam = cams->BatsManRunningCamera.get()) cam->setEnabled(true);
  if (!Fielder::fieldingActivated && !Fielder::MoveBowlerTowardBall) Fielder::MoveBowlerTowardBall = true;
  // Toggled at the start of each run: two runs cancel out, and a cancelled run is undone when
  // cancelRun enters RUN again.
  isStrikeChanged = !isStrikeChanged;
  return true;
}

bool BatsmanScript::enterCancelRun() {
  // Once he has crossed the line the run is booked and can no longer be called back.
  if (_currentState != &BatsmanScript::run || insideCrease) return false;
  auto* runner = Runner::SharedInstance();
  _currentState = &BatsmanScript::cancelRun;
  animationShotSpeed = runner ? runner->cancelAnimationSpeed : 1;
  runCancel = true;
  if (runner) runner->setCurrentStateTo(BATSMAN_STATES::CANCEL_RUN);
  return true;
}

void BatsmanScript::RunComplete() {
  ++RunningRuns;
  if (auto* c = batting::controller()) {
    ++c->CurrentMatchRuns;
    // Stores the running count, not a total: three runs append 1, 2 and 3.
    c->RunsSequenceList.push_back(RunningRuns);
    ++c->MatchPartnerShip;
  }
  if (BatsmanObject) ++BatsmanObject->BatsmanRuns;
  isLastBallRunComplete = true;
}

void BatsmanScript::onTriggerEnter(eng::Collider& other) {
  const std::string& tag = other.tag();
  if (tag == MatchSceneTags::CreasePoint) {
    if (_currentState == &BatsmanScript::run) setCurrentStateTo(BATSMAN_STATES::CREASE_BAT);
  } else if (tag == MatchSceneTags::CreaseLine_WK || tag == MatchSceneTags::CreaseLine_Umpire) {
    auto* b = batting::ball();
    bool atBoundary = b && b->isHitToBoundaryLine;
    // insideCrease is still false on the first contact and becomes true just below, so a second
    // contact with the line books nothing. A cancelled run, a dismissal or a ball at the boundary
    // also books none.
    if (!runCancel && !insideCrease && !isBatsManOut && !atBoundary) RunComplete();
    insideCrease = true;
    isBatsmanAtKeeperEnd = tag == MatchSceneTags::CreaseLine_WK;
    if (auto* c = batting::controller()) c->toggleRunButton = true;
    runCancel = false;
  } else if (tag == MatchSceneTags::CreaseEnd) {
    isBatsmanAtCreaseEndLine = true;
    setCurrentStateTo(BATSMAN_STATES::RUNNER_STAND);
  }
}

void BatsmanScript::creaseDeley() { insideCrease = false; }

void BatsmanScript::removeRuns() {}

void BatsmanScript::run() {
  float speed = Runner::SharedInstance() ? Runner::SharedInstance()->runMoveSpeed : Runner::kPlayerRunSpeed;
  transform().translate({0, 0, speed * eng::Time::deltaTime()});
}

// He keeps moving while the bat is grounded, until the CreaseEnd zone puts him in RUNNER_STAND.
void BatsmanScript::creaseBatAction() { run(); }

// Lasts a single step: entering RUN again flips the target index, so he heads back to the end he
// left.
void BatsmanScript::cancelRun() { setCurrentStateTo(BATSMAN_STATES::RUN); }

void BatsmanScript::runnerStand() {}
