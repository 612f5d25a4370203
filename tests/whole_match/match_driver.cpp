/*
 * Taps and swipes a match through its screens by coordinate, while a listener on the match's state
 * changes records what happened. launch() walks the menus to the match. After that run() or
 * driveUntil() looks at the game over and over, and act() picks the one input that suits the
 * current screen and match state. The listener and the two loops share run_, ball_, inBall_ and
 * ballStart_: the listener opens and closes ball records as states change, and run() reads the
 * open ball to notice one that lasts too long. When a step fails or a bound passes, where()
 * supplies the text that describes the match.
 */
#include "tests/whole_match/match_driver.h"

#include "content/control_chooser.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "field/fielder.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "field/umpire.h"
#include "field/wicket_keeper.h"
#include <algorithm>
#include <cstdio>

#include "framework/swipe_scrollable_objects.h"
#include "match/in_gamecontroller.h"
#include "platform/core/time.h"

using S = INGAME_STATES;
using G = GAME_STATE;

namespace {
constexpr double kStep = 0.25;  // game seconds between two looks at the match
}

// The base fixture comes first, then the runner, then the listener, which is registered under this
// object as its key so that TearDown can remove it.
void WholeMatchTest::SetUp() {
  BootTest::SetUp();
  runner_ = std::make_unique<RunnerFrame>();
  runner_->attach();
  InGamecontroller::InGamecontrollerOnStateChanged.add(
      [this](S, S next) {
        if (const InGamecontroller* m = InGamecontroller::SharedInstance()) {
          // The innings is the index: 0 before the change, 1 after. Growing the vector fills new
          // places with 0, so a gap is never left unset, and max keeps the highest count if
          // NoOfOversDone drops back.
          const size_t innings = m->inningChange ? 1 : 0;
          if (run_.highestOvers.size() <= innings) run_.highestOvers.resize(innings + 1, 0);
          run_.highestOvers[innings] = std::max(run_.highestOvers[innings], m->NoOfOversDone);
        }
        if (inBall_) ball_.road.push_back(next);
        // A ball opens on SET_GAMEPLAY only when none is open, so a repeat within a ball is just
        // another entry in its road. The opening state is pushed by hand because inBall_ was still
        // false at the general push above.
        if (next == S::SET_GAMEPLAY && !inBall_) {
          inBall_ = true;
          ball_ = {};
          ballStart_ = eng::Time::time();
          if (InGamecontroller* m = InGamecontroller::SharedInstance()) ball_.playerBatting = m->isPlayerBatting;
          ball_.road.push_back(next);
        } else if (next == S::SHOW_PITCH && inBall_) {
          // The closing SHOW_PITCH is already in the road by now. A SHOW_PITCH with no ball open,
          // such as one before the first delivery, makes no record.
          inBall_ = false;
          ball_.gameSeconds = eng::Time::time() - ballStart_;
          run_.balls.push_back(ball_);
        }
      },
      this);
}

void WholeMatchTest::TearDown() {
  // The listener captures this object and the event is static, so it has to go before the fixture
  // does.
  InGamecontroller::InGamecontrollerOnStateChanged.removeKey(this);
  runner_->detach();
  runner_.reset();
  BootTest::TearDown();
}

// Time is counted in requested steps, not read from a clock: a limit of 1 gives four looks a
// quarter second apart, and the return line adds a fifth after the last step.
bool WholeMatchTest::until(G screen, double maxSeconds) {
  for (double t = 0; t < maxSeconds; t += kStep) {
    if (GameStates::currentState == screen) return true;
    seconds(kStep);
  }
  return GameStates::currentState == screen;
}

// A failed ASSERT leaves only this function, so a test that must not go on has to check for a
// fatal failure after calling it.
void WholeMatchTest::launch(PlayMode mode) {
  bootFromFirstScene();
  tap(480, 470);  // consent
  ASSERT_TRUE(until(G::MAIN_MENU, 10)) << where();
  seconds(1);
  press(104, 243, 370, 72);  // Quick Match
  ASSERT_TRUE(until(G::SELECT_TEAM, 2)) << where();
  press(670, 560, 211, 68);
  ASSERT_TRUE(until(G::OTHER_SELECTION, 1)) << where();
  press(670, 530, 211, 68);
  ASSERT_TRUE(until(G::PLAY_MODE, 1)) << where();
  // The play mode is paged by swiping the carousel: leftwards to the next
  // option, rightwards to the one before.
  seconds(0.5);
  // The enum's values double as the carousel's option indexes. From option 2 to BowlOnly (0) takes
  // two rightward swipes; the limit of four tries keeps a carousel that does not move from looping
  // forever.
  const int wanted = static_cast<int>(mode);
  for (int tries = 0; tries < 4 && SwipeScrollableObjects::currentSelectedOption != wanted; ++tries) {
    if (SwipeScrollableObjects::currentSelectedOption < wanted) swipe(730, 300, 230, 300, 20);
    else swipe(230, 300, 730, 300, 20);
    seconds(1);
  }
  ASSERT_EQ(SwipeScrollableObjects::currentSelectedOption, wanted) << "the carousel shows the play mode";
  press(670, 530, 211, 68);
  ASSERT_EQ(GameStates::currentState, G::INGAME) << where();
  seconds(1);
  ASSERT_NE(InGamecontroller::SharedInstance(), nullptr) << "the match scene is up";
}

// Each object is checked for null first, so this can be called from menu screens too. It uses
// runner_, so it belongs between SetUp and TearDown.
std::string WholeMatchTest::where() const {
  std::string s = std::string("screen ") + toString(GameStates::currentState);
  if (InGamecontroller* m = InGamecontroller::SharedInstance()) {
    s += ", match state " + std::string(toString(m->currentState)) + ", " + (m->isPlayerBatting ? "player" : "computer") +
         " batting, " + std::to_string(m->CurrentMatchRuns) + "/" + std::to_string(m->WicketCount) + " after " +
         std::to_string(m->NoOfOversDone) + "." + std::to_string(m->goodBallCnt) + " overs" +
         (m->inningChange ? " (second innings)" : "");
  }
  if (const BowlerScript* bowler = BowlerScript::SharedInstance())
    s += std::string("; bowler ") + toString(bowler->currentState) + (bowler->gameObject().activeInHierarchy() ? "" : " (inactive)");
  if (const BatsmanScript* batsman = BatsmanScript::SharedInstance())
    s += std::string(", batsman ") + toString(batsman->currentState) + (batsman->isBatsManOut ? " (out)" : "");
  if (const WicketKeeper* keeper = WicketKeeper::SharedInstance()) s += std::string(", keeper ") + toString(keeper->currentState);
  if (const Umpire* umpire = Umpire::SharedInstance()) s += std::string(", umpire ") + toString(umpire->currentDecision);
  if (const BallScript* ball = BallScript::SharedInstance())
    s += ", ball phase " + std::to_string(ball->useTranslate) + (ball->isBallAtWicketKeeper ? " (keeper holds it)" : "") +
         (ball->isBallInFielderHand ? " (in a fielder's hand)" : "");
  if (const BallScript* ball = BallScript::SharedInstance()) {
    const eng::Vec3 p = ball->transform().position();
    char buf[200];
    std::snprintf(buf, sizeof buf, " at (%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    s += buf;
    if (const eng::Rigidbody* rb = ball->getComponent<eng::Rigidbody>())
      s += " speed " + std::to_string(rb->velocity().magnitude()) + (rb->isKinematic() ? " kinematic" : "") +
           (runner_->physics().isAsleep(*rb) ? " asleep" : "");
    s += std::string(ball->isHitToBat ? " hit" : "") + (ball->isHitToBody ? " body" : "") +
         (ball->isBallThrownAtWeeketKeeper ? " thrown-in" : "") + (ball->isBallGrounded ? " grounded" : "") +
         (ball->gameObject().activeInHierarchy() ? "" : " (inactive)");
  }
  s += std::string(Fielder::fieldingActivated ? "; fielding on" : "; fielding off");
  // Idle fielders are left out unless they are the chaser or the bowler, to keep the line
  // readable.
  if (InGamecontroller* m = InGamecontroller::SharedInstance())
    for (const auto& f : m->Fielders)
      if (f && (f->activate || f->currentState != FIELDER_STATES::IDLE || f->Bowler))
        s += std::string(", ") + f->gameObject().name() + " " + toString(f->currentState) + (f->activate ? " (chaser)" : "") +
             " at " + std::to_string(f->transform().position().x) + "," + std::to_string(f->transform().position().z) +
             (f->gameObject().activeInHierarchy() ? "" : " (inactive)");
  if (inBall_) {
    s += "; this ball:";
    for (S st : ball_.road) s += std::string(" ") + toString(st);
  }
  return s;
}

// The press and the release each get a frame of their own, so 20 frames of movement take 22 steps.
// From 730 to 230 the pointer moves 25 a frame: 705 first, 230 last.
void WholeMatchTest::swipe(float x1, float y1, float x2, float y2, int frames) {
  input_.pointerDown(x1, y1);
  step();
  for (int i = 1; i <= frames; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(frames);
    input_.pointerMove(x1 + (x2 - x1) * k, y1 + (y2 - y1) * k);
    step();
  }
  input_.pointerUp(x2, y2);
  step();
}

// Screen and state are read once, so a change caused by a press is handled at the next look. Some
// cases run the game forward themselves before pressing.
void WholeMatchTest::act(InGamecontroller& match) {
  const G screen = GameStates::currentState;
  const S state = match.currentState;
  switch (screen) {
    case G::START_BATSMAN_SELECT_SCREEN:
    case G::BATSMAN_SELECT_SCREEN:
    case G::BOWLER_SELECT_SCREEN:
      press(747, 80, 211, 68);  // the chooser's continue
      return;
    case G::HELP:
      press(796, 578, 130, 43);  // close the guide
      return;
    case G::INNINGS_END:
      press(747, 9, 211, 68);
      return;
    case G::INGAME:
      break;
    default:
      return;
  }
  const bool bowling = !match.isPlayerBatting;
  switch (state) {
    case S::TUTORIAL_BATTING:
    case S::TUTORIAL_BOWLING:
      press(796, 578, 130, 43);
      break;
    case S::SHOW_ENTIRE_GROUND_VIEW:
    case S::BATSMAN_ENTERING_GROUND:
      if (tapSkip) press(73, 563, 150, 68);  // skip
      break;
    case S::TOSS_RESULT:
      // When the computer wins the toss there is no choice to make, and the match is left to move
      // on.
      if (match.playerWinToss) press(670, 530, 211, 68);  // bat first
      break;
    case S::TARGET_SCREEN:
      press(670, 530, 211, 68);
      break;
    case S::SHOW_PITCH:
      seconds(0.5);
      if (eng::findObjectOfType<content::ControlChooserPanel>()) {
        // A new player's first ball at the crease: the control chooser asks first.
        const float* buttons = content::ControlChooserPanel::kButtons[1];
        press(buttons[0], buttons[1], buttons[2], buttons[3]);
        seconds(1);
      }
      press(781, 560, 179, 80);  // tap to play
      break;
    case S::SET_BALL_CURSOR:
      if (bowling) {
        seconds(0.4);  // a tap soon after the last one at the same spot would count as its second
        tap(480, 330);  // the length, on the pitch
      }
      break;
    case S::SET_BOWLING_SPEED:
      if (bowling) {
        seconds(0.4);
        tap(480, 300);  // stop the meter
      }
      break;
    case S::SET_SPIN_DIR:
      if (bowling) press(781, 560, 179, 80);  // bowl
      break;
    case S::READY_TO_PLAY:
      // An empty std::function throws when called, so a test that sets no callback simply lets the
      // ball come.
      if (!bowling && whileBatting) whileBatting(match);
      break;
    default:
      break;
  }
}

// The condition is asked every frame but act() runs at most once per kStep, counted from when it
// returns. With no match present the condition is not called and counts as not held. Waits inside
// act() can carry the clock past the limit.
bool WholeMatchTest::driveUntil(const std::function<bool(InGamecontroller&)>& done, double maxSeconds) {
  const double end = eng::Time::realtimeSinceStartup() + maxSeconds;
  double nextLook = 0;
  while (eng::Time::realtimeSinceStartup() < end) {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (match && done(*match)) return true;
    if (match && eng::Time::realtimeSinceStartup() >= nextLook) {
      act(*match);
      nextLook = eng::Time::realtimeSinceStartup() + kStep;
    }
    step();
  }
  InGamecontroller* match = InGamecontroller::SharedInstance();
  return match && done(*match);
}

MatchRun WholeMatchTest::play(double matchBound, double ballBound) { return run(matchBound, ballBound, true); }

// Without driving, act() is never called, so tapSkip and whileBatting have no effect; recording
// and both bounds work as in play().
MatchRun WholeMatchTest::playScripted(double matchBound, double ballBound) { return run(matchBound, ballBound, false); }

MatchRun WholeMatchTest::run(double matchBound, double ballBound, bool drive) {
  const double start = eng::Time::time();
  G lastScreen = GameStates::currentState;
  run_.screens.push_back(toString(lastScreen));
  while (true) {
    const double now = eng::Time::time();
    if (GameStates::currentState != lastScreen) {
      lastScreen = GameStates::currentState;
      run_.screens.push_back(toString(lastScreen));
    }
    // The result is tested before the bounds, so a match that has reached it is not reported as
    // stuck. The screen was noted just above, so it is in the list too.
    if (GameStates::currentState == G::GAME_DECISION) {
      run_.reachedResult = true;
      break;
    }
    if (now - start > matchBound) {
      run_.stuck = "the match took longer than " + std::to_string(matchBound) + " s: " + where();
      break;
    }
    // With a bound of 60 and a ball begun at 100, a look at 160 passes and one at 160.25 stops the
    // run.
    if (inBall_ && now - ballStart_ > ballBound) {
      run_.stuck = "a ball took longer than " + std::to_string(ballBound) + " s: " + where();
      break;
    }
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (match && drive) act(*match);
    seconds(kStep);
  }
  run_.gameSeconds = eng::Time::time() - start;
  // run_ is returned as a copy and not cleared: balls recorded earlier in the test, under
  // driveUntil() for instance, are included, while gameSeconds covers this call alone.
  return run_;
}
