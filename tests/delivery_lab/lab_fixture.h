#pragma once
// The delivery lab: the real match scene, one delivery at a time, released
// from the bowler's real release point at a chosen kind, length, spin and
// line, and followed frame by frame through physics until the ball meets the
// bat, the body, the stumps, the keeper or the rope. Each test collects one
// row per delivery and prints the whole table when a row fails.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/field_ball/ball_in_play.h"
#include "content/field_layout.h"
#include "field/ball_cursor.h"
#include "field/ball_indicator_script.h"
#include "field/ball_length_types.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/batsman_states.h"
#include "field/bowler_script.h"
#include "field/bowler_states.h"
#include "field/fielder.h"
#include "field/shot_accuracy.h"
#include "field/swipe_control.h"
#include "field/stumps.h"
#include "field/umpire.h"
#include "field/wicket_keeper.h"
#include "framework/game_states.h"
#include "match/in_gamecontroller.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/gui/gui_skin.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/player_details.h"
#include "shell/player_types.h"
#include "tests/content_scenes/scene_fixture.h"

namespace lab {

inline constexpr std::initializer_list<BOWLER_TYPE> kAllKinds = {BOWLER_TYPE::FAST_BOWLER, BOWLER_TYPE::MEDIUM_FAST_BOWLER,
                                                                  BOWLER_TYPE::SPIN_BOWLER, BOWLER_TYPE::ALL_ROUNDER};
// The pace kinds and the two that bowl at the spinner's bounce factor.
inline constexpr std::initializer_list<BOWLER_TYPE> kPace = {BOWLER_TYPE::FAST_BOWLER, BOWLER_TYPE::MEDIUM_FAST_BOWLER};
inline constexpr std::initializer_list<BOWLER_TYPE> kSlower = {BOWLER_TYPE::SPIN_BOWLER, BOWLER_TYPE::ALL_ROUNDER};
inline constexpr BALL_LENGTH_TYPES kLengths[] = {BALL_LENGTH_TYPES::YORKER, BALL_LENGTH_TYPES::FULL_PITCHED,
                                                 BALL_LENGTH_TYPES::GOOD_LENGTH, BALL_LENGTH_TYPES::SHORT_PITCHED,
                                                 BALL_LENGTH_TYPES::BOUNCER};
inline constexpr int kSpins[] = {-2, -1, 0, 1, 2};
inline constexpr float kLines[] = {-1, 0, 1};  // the marker at -xLimit, 0, +xLimit

// The stroke a player swipes at a straight delivery of each length (the
// computer's choice at the stumps' line, before its variant for a rising ball).
inline BATSMAN_STATES straightStroke(BALL_LENGTH_TYPES length) {
  switch (length) {
    case BALL_LENGTH_TYPES::SHORT_PITCHED: return BATSMAN_STATES::COVER_DRIVE;
    case BALL_LENGTH_TYPES::BOUNCER: return BATSMAN_STATES::PULL;
    default: return BATSMAN_STATES::ON_DRIVE;
  }
}

// A fielder's throw on its way in, this near the keeper's gloves: a run
// called now is beaten by it.
inline bool throwArriving(const BallScript& ball, float within = 60) {
  const eng::GameObject* gloves = ball.WicketKeeperGlovesPosition.get();
  return ball.isBallThrownAtWeeketKeeper && !ball.isBallAtWicketKeeper && gloves &&
         eng::Vec3::distance(ball.transform().position(), gloves->transform().position()) < within;
}

struct Delivery {
  BOWLER_TYPE kind = BOWLER_TYPE::FAST_BOWLER;
  BALL_LENGTH_TYPES length = BALL_LENGTH_TYPES::GOOD_LENGTH;
  int spin = 0;
  float x = 0;  // the pitch marker's x
  BATSMAN_TYPE hand = BATSMAN_TYPE::RH_BATSMAN;
  float dz = 0;  // the pitch marker's z off its length marker
  bool noBall = false;  // called at the release (the speed meter's top)
};

// What became of one delivery.
struct Result {
  BATSMAN_STATES stroke = BATSMAN_STATES::NONE;  // the stroke played (none when left)
  std::string contact = "none";                  // bat, body, stumps, keeper, rope, none
  float releasedAt = -1;                         // game seconds of the release
  float strokeAt = -1;                           // when the stroke's state was entered
  float contactAt = -1;
  float arrivalAt = -1;  // when the ball reached the striker's contact line
  eng::Vec3 pitchedAt, atStriker, atStumpsLine;
  eng::Vec3 hitVelocity;  // the ball's velocity just after the bat
  eng::Vec3 shotDirection;
  bool wide = false;
  SHOT_ACCURACY grade = SHOT_ACCURACY::NONE;
};

inline std::string describe(const Delivery& d) {
  std::ostringstream s;
  s << toString(d.kind) << ' ' << toString(d.length) << " spin " << d.spin << " x " << d.x
    << (d.hand == BATSMAN_TYPE::LH_BATSMAN ? " LH" : " RH");
  return s.str();
}

inline std::string describe(const Result& r) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(2);
  s << "stroke " << (r.stroke == BATSMAN_STATES::NONE ? "none" : toString(r.stroke)) << " contact " << r.contact;
  if (r.wide) s << " (wide)";
  s << " pitched (" << r.pitchedAt.x << ", " << r.pitchedAt.z << ") at striker (" << r.atStriker.x << ", "
    << r.atStriker.y << ") at stumps line (" << r.atStumpsLine.x << ", " << r.atStumpsLine.y << ")";
  if (r.strokeAt >= 0) s << " stroke +" << r.strokeAt - r.releasedAt << "s";
  if (r.contactAt >= 0) s << " contact +" << r.contactAt - r.releasedAt << "s";
  if (r.grade != SHOT_ACCURACY::NONE) s << " grade " << toString(r.grade);
  return s.str();
}

// The outcome and what follows it in a delivery's log line ("outcome=RUNS
// runs=2"); "not booked" for no line.
inline std::string outcomeOf(const std::string& line) {
  const size_t at = line.find(" outcome=");
  return at == std::string::npos ? "not booked" : line.substr(at + 1);
}

// The rows of one test; failed rows are marked, and the table is printed
// when any row failed.
class Table {
 public:
  void add(const std::string& delivery, const std::string& result, const std::string& problem = "") {
    rows_.push_back({delivery, result, problem});
    if (!problem.empty()) ++failed_;
  }
  int failed() const { return failed_; }
  // The whole table on standard output when DELIVERY_LAB_TABLE is set (for
  // the balance figures in docs/delivery-lab.md).
  void report() const {
    if (std::getenv("DELIVERY_LAB_TABLE")) std::printf("%s", str().c_str());
  }
  size_t size() const { return rows_.size(); }
  std::string str() const {
    std::ostringstream s;
    s << failed_ << " of " << rows_.size() << " deliveries failed\n";
    for (const auto& r : rows_)
      s << (r.problem.empty() ? "   " : "!! ") << r.delivery << " -> " << r.result
        << (r.problem.empty() ? "" : "   <- " + r.problem) << '\n';
    return s.str();
  }

 private:
  struct Row {
    std::string delivery, result, problem;
  };
  std::vector<Row> rows_;
  int failed_ = 0;
};

class DeliveryLab : public SceneTest {
 public:  // the suites' helpers in each file use the lab directly
  static constexpr float kStrikerContactZ = 42.5f;  // the bat meets the ball about here
  static constexpr float kStumpsLineZ = 50.0f;
  static constexpr float kGiveUpAfter = 4.0f;  // seconds after the release
  static constexpr float kPastKeeperZ = 90.0f;  // an untouched ball here has beaten the keeper

  // The match scene with a stand-in shell, the striker of the given side.
  void loadMatch(const std::string& scene = "InGame") {
    // The framework fixture's resource reset drops the skin loader the GUI
    // system registered; without it every label of the match screen would
    // read and parse the skin file again.
    eng::GuiSkin::registerLoader();
    // The draws of the match (the computer's strokes and lines, the power
    // of a hit) start from the lab's seed, so a rerun gives the same balls.
    eng::Random::seed(seed);
    load(scene);
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    auto* shell = eng::GameObject::create("ShellStandIn");
    shell->setActive(false);
    GameManager::_instance = shell->addComponent<GameManager>();
    GameManager::_instance->isFunMode = scene == "FunGame";
    ctl = InGamecontroller::SharedInstance();
    ball = BallScript::SharedInstance();
    bat = BatsmanScript::SharedInstance();
    bowler = BowlerScript::SharedInstance();
    indicator = BallIndicatorScript::SharedInstance();
    keeper = WicketKeeper::SharedInstance();
    ASSERT_TRUE(ctl && ball && bat && bowler && indicator && keeper);
    ASSERT_EQ(5u, indicator->BallLengthTypes.size());
    release = eng::GameObject::create("LabReleasePoint");
    // The match screen's GUI pass while a delivery is in play, as the shell
    // runs it: the computer's run calls and the player's run button. (The
    // lab sets each delivery up itself, so the passes between balls stay out.)
    addGui([this] {
      if (playsOut && ctl && ctl->currentState == INGAME_STATES::READY_TO_PLAY) ctl->UpdateState();
    }, "LabMatchScreen");
  }

  // Where the real bowler lets go of the ball, by kind: one real run-up each
  // (pace or spin), on a scene of its own.
  eng::Vec3 releasePoint(BOWLER_TYPE kind) {
    const bool spin = kind == BOWLER_TYPE::SPIN_BOWLER;
    auto& cached = spin ? spinRelease_ : paceRelease_;
    if (cached) return *cached;
    reload();
    bowler->bowlerType = kind;
    bowler->StartBowler();
    bowler->setCurrentStateTo(BOWLER_STATES::IDLE_TO_RUN_POSE);
    eng::Vec3 at = bowler->BallReleasePosition->transform().position();
    for (int i = 0; i < 50 * 8 && ball->useTranslate != 1; ++i) {
      at = bowler->BallReleasePosition->transform().position();
      physicsStep();
    }
    EXPECT_EQ(1, ball->useTranslate) << "the bowler never let go of the ball";
    cached = at;
    dirty_ = true;
    return at;
  }

  // One frame of one physics step.
  static void physicsStep() { eng::Engine::get().frame(eng::Time::kFixedDeltaTime); }

  void reload() {
    TearDown();
    SetUp();
    loadMatch(scene_);
    dirty_ = false;
  }

  // The ground as it stands before a delivery: the match's own reset of the
  // actors (the batting side's rig, the fielders, the keeper, the bowler) and
  // fresh stumps where broken ones stood.
  void readyForDelivery(const Delivery& d, bool playerBats) {
    if (dirty_ || !ctl) reload();
    input_.reset();  // a swipe cut short by the last delivery's end is lifted
    if (Stumps* stumps = Stumps::SharedInstance(); stumps && stumps->isStumpHit) {
      eng::GameObject* broken = eng::GameObject::find("Stumps_Batsman(Clone)");
      const eng::Vec3 at = broken ? broken->transform().position() : eng::Vec3::zero();
      if (broken) eng::destroyImmediate(broken);
      eng::Templates::instantiate(ctl->stumps, at);
    }
    // The last delivery's timed steps (a delayed signal, the keeper's throw,
    // the return to the stance) end with it.
    for (eng::Behaviour* actor : std::initializer_list<eng::Behaviour*>{ball, ctl, keeper, Umpire::SharedInstance()}) {
      if (!actor) continue;
      actor->stopAllRoutines();
      actor->cancelInvoke();
    }
    ball->resetBallVariables();
    // Left set by the last delivery's boundary until this one bounces; the
    // lab reads it as this delivery's.
    ball->isHitToBoundaryLine = false;
    ball->useTranslate = -1;
    ball->isInAccuracyZone = false;
    eng::Prefs::setInt("DifficultyIndex", difficulty);
    ctl->isPlayerBatting = playerBats;
    ctl->takeRunDecision = false;  // as SHOW_PITCH clears it
    // The reset of the actors belongs to SHOW_PITCH, as in a match: the ball
    // leaving the zones it stood in is nothing to the delivery in play.
    ctl->currentState = INGAME_STATES::SHOW_PITCH;
    ctl->ActivateBatsMen();
    bat = BatsmanScript::SharedInstance();
    bat->stopAllRoutines();
    bat->isBatsManOut = false;  // the next batsman is in
    // Fresh cards for the two batsmen: the dismissal is read off the striker's.
    bat->BatsmanObject = std::make_shared<Player_Details>();
    bat->RunnerObject = std::make_shared<Player_Details>();
    bat->isStrikeChanged = false;
    bat->setBatsManType(d.hand);
    // The match's reset stood the keeper for the striker it had; he stands
    // for this one's hand, as in a match.
    keeper->spawnKeeper();
    bat->setCurrentStateTo(BATSMAN_STATES::IDLE_TAP);
    Fielder::MoveBowlerTowardBall = false;
    bowler->bowlerType = d.kind;
    indicator->ballLenghtType = d.length;
    indicator->ballSpinDirection = d.spin;
    indicator->isNoBall = d.noBall;
    // As between balls in a match, the held ball leaves the zones it was in
    // before it is bowled again.
    physicsStep();
    if (playsOut) {
      // The match's own handler of the delivery (the computer's run calls).
      ctl->currentState = INGAME_STATES::SET_SPIN_DIR;
      ctl->setCurrentInGameStateTo(INGAME_STATES::READY_TO_PLAY);
    } else {
      ctl->currentState = INGAME_STATES::READY_TO_PLAY;
    }
  }

  // The delivery set up and let go from its kind's release point, the pitch
  // marker on its length (off by d.x, d.dz).
  void releaseDelivery(const Delivery& d, bool playerBats) {
    const eng::Vec3 from = releasePoint(d.kind);
    readyForDelivery(d, playerBats);
    eng::Vec3 marker = indicator->BallLengthTypes[static_cast<size_t>(d.length)]->transform().position();
    marker.x = d.x;
    marker.y = 0;
    marker.z += d.dz;
    indicator->BallCursorTrans->transform().setPosition(marker);
    release->transform().setPosition(from);
    auto realHand = bowler->BallReleasePosition;
    bowler->BallReleasePosition = release;
    bowler->CreateBall();
    bowler->BallReleasePosition = realHand;
  }

  // One delivery. `duringFlight` runs before every frame after the release
  // (the test's batting: a swipe, nothing, ...).
  // `watch` sees the ball's place after every frame.
  Result bowl(const Delivery& d, bool playerBats, const std::function<void(float sinceRelease)>& duringFlight = {},
              const std::function<void(const eng::Vec3&)>& watch = {}) {
    Result r;
    releaseDelivery(d, playerBats);
    r.releasedAt = eng::Time::time();
    if (playsOut) {
      // As after his follow-through: his fielding double takes over there.
      bowler->transform().setPosition({-field_layout::kFollowThroughSideX, 0, field_layout::kFollowThroughEndZ});
      bowler->setCurrentStateTo(BOWLER_STATES::FIELDER);
    }

    eng::Vec3 last = ball->transform().position();
    int afterHit = -1;
    while (eng::Time::time() - r.releasedAt < kGiveUpAfter) {
      if (duringFlight) duringFlight(eng::Time::time() - r.releasedAt);
      physicsStep();
      const eng::Vec3 p = ball->transform().position();
      if (watch) watch(p);
      if (r.pitchedAt == eng::Vec3::zero() && ball->useTranslate != 1) r.pitchedAt = p;
      if (r.arrivalAt < 0 && last.z < kStrikerContactZ && p.z >= kStrikerContactZ) {
        r.arrivalAt = eng::Time::time();
        r.atStriker = p;
      }
      if (r.atStumpsLine == eng::Vec3::zero() && last.z < kStumpsLineZ && p.z >= kStumpsLineZ) r.atStumpsLine = p;
      last = p;
      if (r.strokeAt < 0 && (isShotState(bat->currentState) || bat->currentState == BATSMAN_STATES::SKIP_SHOT)) {
        r.strokeAt = eng::Time::time();
        r.stroke = bat->currentState;
        r.grade = ball->shotAccuracyType;
        r.shotDirection = bat->shotDirection;
      }
      r.wide = r.wide || ball->isWideBall;
      if (afterHit >= 0) {
        if (--afterHit == 0) {
          r.hitVelocity = ball->body()->velocity();
          break;
        }
        continue;
      }
      if (ball->isHitToBat) {
        r.contact = "bat";
        r.contactAt = eng::Time::time();
        afterHit = 1;  // the hit's force acts in the next physics step: where the bat sent it
        continue;
      }
      const char* contact = ball->isHitToBody           ? "body"
                            : ball->ishitToStump        ? "stumps"
                            : ball->isBallAtWicketKeeper ? "keeper"
                            : ball->isHitToBoundaryLine ? "rope"
                            : p.z > kPastKeeperZ        ? "past keeper"
                                                        : nullptr;
      if (contact) {
        r.contact = contact;
        r.contactAt = eng::Time::time();
        break;
      }
    }
    return r;
  }

  // Every kind (or the kinds given) x length x spin x line, for one hand.
  static std::vector<Delivery> matrix(BATSMAN_TYPE hand, std::initializer_list<BOWLER_TYPE> kinds = kAllKinds) {
    std::vector<Delivery> out;
    for (BOWLER_TYPE k : kinds)
      for (BALL_LENGTH_TYPES l : kLengths)
        for (int spin : kSpins)
          for (float line : kLines) out.push_back({k, l, spin, line * markerXLimit(), hand});
    return out;
  }

  // A delivery of `kind` as the computer bowls it: the marker's own draw of
  // length, line and depth, and the spin it gives (none for a yorker).
  Delivery computersDelivery(BOWLER_TYPE kind, BATSMAN_TYPE hand) {
    if (dirty_ || !ctl) reload();
    bowler->bowlerType = kind;
    indicator->initCursorPos();
    Delivery d;
    d.kind = kind;
    d.hand = hand;
    d.length = indicator->ballLenghtType;
    const eng::Vec3 at = indicator->BallCursorTrans->transform().position();
    d.x = at.x;
    d.dz = at.z - indicator->BallLengthTypes[static_cast<size_t>(d.length)]->transform().position().z;
    d.spin = d.length == BALL_LENGTH_TYPES::YORKER ? 0 : eng::Random::range(-2, 3);
    return d;
  }

  // The swipe angle (degrees, y up) in the middle of a stroke's sector, for a hand.
  static float sectorAngle(int sector, bool leftHanded) {
    // The middle of the run of angles, around the circle (a sector may wrap at 0).
    float sx = 0, sy = 0;
    for (float a = 0; a < 360; a += 0.5f)
      if (SwipeControl::swipeSector(a, leftHanded) == sector) {
        sx += std::cos(a * kDegToRad);
        sy += std::sin(a * kDegToRad);
      }
    return std::atan2(sy, sx) / kDegToRad;
  }
  static constexpr float kDegToRad = 3.14159265f / 180;

  // A swipe of the stroke `sector` that ends `endsAt` seconds after the
  // release: the batting for bowl(). Pressed two frames before its end, near
  // the middle of the screen, clear of the HUD.
  std::function<void(float)> swipeEndingAt(int sector, float endsAt) {
    const float a = sectorAngle(sector, bat->batsManType == BATSMAN_TYPE::LH_BATSMAN) * kDegToRad;
    const eng::Vec2 from{480, 330}, to{480 + 100 * std::cos(a), 330 - 100 * std::sin(a)};
    auto stage = std::make_shared<int>(0);
    return [this, from, to, endsAt, stage](float t) {
      const float dt = eng::Time::kFixedDeltaTime;
      if (*stage == 0 && t >= endsAt - 2 * dt - 1e-4f) {
        input_.pointerDown(from.x, from.y);
        *stage = 1;
      } else if (*stage == 1 && t >= endsAt - dt - 1e-4f) {
        input_.pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2);
        *stage = 2;
      } else if (*stage == 2 && t >= endsAt - 1e-4f) {
        input_.pointerUp(to.x, to.y);
        swipeEndedAt_ = eng::Time::time();
        *stage = 3;
      }
    };
  }
  // A finger's report on the glass, `at` seconds after the release.
  struct FingerEvent {
    double at;
    int kind;  // 0 press, 1 move, 2 lift
    eng::Vec2 p;
  };
  // A person's swipe of a stroke lifted `endsAt` seconds after the release:
  // pressed 0.04 s before it lifts, a move every 8 ms as a window reports a
  // finger drawn across the glass, the last where it lifts; 100 pixels long,
  // from where a thumb rests, right of and below the middle of the screen (a
  // tap reads as a swipe from the middle, so a swipe from there would hide a
  // lost start). A right-hander's sectors.
  static std::vector<FingerEvent> personSwipe(BATSMAN_STATES stroke, double endsAt) {
    constexpr double kSwipeTime = 0.04, kMoveEvery = 0.008;
    constexpr float kFromX = 600, kFromY = 420, kLength = 100;
    const float a = sectorAngle(static_cast<int>(stroke), false) * kDegToRad;
    const eng::Vec2 start{kFromX, kFromY}, end{kFromX + kLength * std::cos(a), kFromY - kLength * std::sin(a)};
    std::vector<FingerEvent> events{{endsAt - kSwipeTime, 0, start}};
    for (double t = kMoveEvery; t < kSwipeTime + 1e-9; t += kMoveEvery)
      events.push_back({endsAt - kSwipeTime + t, 1, start + (end - start) * static_cast<float>(t / kSwipeTime)});
    events.push_back({endsAt, 2, end});
    return events;
  }

  // The delivery is over and the bat never met it: the body, the stumps or
  // the keeper took it, or it beat him.
  bool endedUnmet() const {
    return ball->isHitToBody || ball->ishitToStump || ball->isBallAtWicketKeeper ||
           ball->transform().position().z > kPastKeeperZ;
  }

  float swipeEndedAt_ = -1;       // game time of the last swipe's release
  std::function<void(float)> swipe_;  // the swipe being played

  // The heading (degrees about y, 0 along +z) of a direction on the ground.
  static float heading(const eng::Vec3& v) { return std::atan2(v.x, v.z) * 180 / 3.14159265f; }

  static float markerXLimit() {
    BallCursor* c = BallCursor::SharedInstance();
    return c ? c->xLimit : 0;
  }

  // Plays the delivery bowl() just ended on to its booking; its log line
  // ("" when nothing was booked within the time). `eachFrame` runs before
  // every frame (the player's presses of the run button, ...).
  std::string playOut(float seconds = 12, const std::function<void()>& eachFrame = {}) {
    const float from = eng::Time::time();
    while (eng::Time::time() - from < seconds && ball->deliveryLog.isOpen()) {
      if (eachFrame) eachFrame();
      physicsStep();
    }
    return ball->deliveryLog.isOpen() ? std::string() : ball->deliveryLog.lastLine();
  }

  // The player's tap on the run button (RUN, or CANCEL while he runs), as a
  // finger gives it: down in one frame, up in the next.
  void tapRunButton() {
    input_.pointerDown(kRunButtonX, kRunButtonY);
    physicsStep();
    input_.pointerUp(kRunButtonX, kRunButtonY);
    physicsStep();
  }
  static constexpr float kRunButtonX = 781 + 179 / 2.0f, kRunButtonY = 560 + 80 / 2.0f;
  bool playsOut = false;  // deliveries go on to their booking (see playOut)
  // The seed of every scene the lab loads: DELIVERY_LAB_SEED, else 1.
  uint32_t seed = std::getenv("DELIVERY_LAB_SEED") ? static_cast<uint32_t>(std::atoi(std::getenv("DELIVERY_LAB_SEED"))) : 1;

  std::string scene_ = "InGame";
  int difficulty = 2;  // the computer's every stroke connects
  InGamecontroller* ctl = nullptr;
  BallScript* ball = nullptr;
  BatsmanScript* bat = nullptr;
  BowlerScript* bowler = nullptr;
  BallIndicatorScript* indicator = nullptr;
  WicketKeeper* keeper = nullptr;
  eng::GameObject* release = nullptr;

 private:
  std::optional<eng::Vec3> paceRelease_, spinRelease_;
  bool dirty_ = true;
};

}  // namespace lab
