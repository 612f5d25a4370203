// A fresh profile from the main menu through the quick-match set-up into the
// match scene, through the toss to the first delivery, on the headless game
// with the built assets.
#include <cstdlib>
#include <set>
#include <string>

#include "content/control_chooser.h"
#include "framework/game_states.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/in_gamecontroller.h"
#include "platform/core/random.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "tests/boot/boot_fixture.h"
#include "tests/boot/runner_frame.h"

using S = INGAME_STATES;
using G = GAME_STATE;

class QuickMatchScenario : public BootTest {
 protected:
  // The game's runner adds physics, animation and rendering to the frame;
  // the boot harness does not, so the scenario adds them itself.
  void SetUp() override {
    BootTest::SetUp();
    runner_.attach();
  }
  void TearDown() override {
    runner_.detach();
    BootTest::TearDown();
  }
  RunnerFrame runner_;
  void press(float x, float y, float w, float h) { tap(x + w / 2, y + h / 2); }
  // Steps until the screen is the one wanted (at most the given seconds).
  // A seed from MATCH_SCENARIO_SEED, else the given one.
  static uint32_t seed(uint32_t otherwise) {
    const char* s = std::getenv("MATCH_SCENARIO_SEED");
    return s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 10)) : otherwise;
  }
  void playToTheFirstBall(uint32_t seedValue);
  bool until(G screen, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += 0.25) {
      if (GameStates::currentState == screen) return true;
      seconds(0.25);
    }
    return GameStates::currentState == screen;
  }
};

void QuickMatchScenario::playToTheFirstBall(uint32_t seedValue) {
  eng::LogCapture log;
  eng::Random::seed(seedValue);
  bootFromFirstScene();
  tap(480, 470);  // consent
  ASSERT_TRUE(until(G::MAIN_MENU, 10));
  seconds(1);
  press(104, 243, 370, 72);  // Quick Match
  ASSERT_TRUE(until(G::SELECT_TEAM, 2));
  press(670, 560, 211, 68);
  ASSERT_TRUE(until(G::OTHER_SELECTION, 1));
  press(670, 530, 211, 68);
  ASSERT_TRUE(until(G::PLAY_MODE, 1));
  // The play-mode carousel opens on bat and bowl (there is a toss) and slides
  // there from its last page; a tap before it has settled flicks it, so wait.
  seconds(1);
  ASSERT_EQ(SwipeScrollableObjects::currentSelectedOption, 1);
  std::vector<std::string> road;
  std::set<S> seen;
  float tossFrom = -1, tossFor = -1;  // game seconds of the toss screen
  InGamecontroller::InGamecontrollerOnStateChanged.add(
      [&](S, S next) {
        road.push_back(toString(next));
        seen.insert(next);
        if (next == S::TOSS_SCREEN) tossFrom = eng::Time::time();
        if (next == S::TOSS_RESULT && tossFrom >= 0) tossFor = eng::Time::time() - tossFrom;
      },
      &road);
  press(670, 530, 211, 68);
  ASSERT_EQ(GameStates::currentState, G::INGAME);
  EXPECT_EQ(eng::Prefs::getInt("Initial_coin"), 4000 - 50) << "the first stake is taken once";
  seconds(2);
  EXPECT_TRUE(log.contains("Currrent State INGAME"));
  InGamecontroller* match = InGamecontroller::SharedInstance();
  ASSERT_NE(match, nullptr) << "the match scene is up";

  // Drive the match as a player would until the first ball is bowled.
  bool delivered = false;
  for (double t = 0; t < 120 && !delivered; t += 0.25) {
    match = InGamecontroller::SharedInstance();
    ASSERT_NE(match, nullptr);
    const S state = match->currentState;
    const G screen = GameStates::currentState;
    if (screen == G::START_BATSMAN_SELECT_SCREEN || screen == G::BATSMAN_SELECT_SCREEN ||
        screen == G::BOWLER_SELECT_SCREEN) {
      press(747, 80, 211, 68);  // the chooser's continue
    } else if (screen == G::HELP || state == S::TUTORIAL_BATTING || state == S::TUTORIAL_BOWLING) {
      press(796, 578, 130, 43);  // close the guide
    } else if (state == S::SHOW_ENTIRE_GROUND_VIEW || state == S::BATSMAN_ENTERING_GROUND) {
      press(73, 563, 150, 68);  // skip
    } else if (state == S::TOSS_RESULT && match->playerWinToss) {
      press(670, 530, 211, 68);  // bat first
    } else if (state == S::SHOW_PITCH && eng::findObjectOfType<content::ControlChooserPanel>()) {
      // A new player's first ball at the crease: the control chooser asks first.
      const float* buttons = content::ControlChooserPanel::kButtons[1];
      press(buttons[0], buttons[1], buttons[2], buttons[3]);
    } else if (state == S::SHOW_PITCH) {
      seconds(0.5);
      press(781, 560, 179, 80);  // tap to play
    } else if (state == S::SET_BALL_CURSOR && !match->isPlayerBatting) {
      seconds(0.6);
      // The length: a tap on the pitch in front of the batsman.
      static const float kY[] = {420, 380, 460, 340};
      tap(480, kY[static_cast<int>(t * 4) % 4]);
    } else if (state == S::SET_BOWLING_SPEED && !match->isPlayerBatting) {
      seconds(0.6);  // not a double tap after the length
      tap(480, 400);  // stop the speed meter
    } else if (state == S::SET_SPIN_DIR && !match->isPlayerBatting) {
      seconds(0.6);
      press(781, 560, 179, 80);  // bowl
    } else if (state == S::READY_TO_PLAY || !match->BallsTypeList.empty()) {
      // The bowler has let go: the first delivery is in the air.
      delivered = true;
      break;
    }
    seconds(0.25);
  }
  std::string visited;
  for (const std::string& r : road) visited += r + " ";
  InGamecontroller::InGamecontrollerOnStateChanged.removeKey(&road);
  SCOPED_TRACE(visited);
  EXPECT_TRUE(seen.count(S::TOSS_SCREEN)) << "a two-innings match starts with the toss";
  EXPECT_TRUE(seen.count(S::TOSS_RESULT));
  // Nothing skips the toss here: it lasts as long as the umpire's toss clip.
  EXPECT_GT(tossFor, 2.5f) << "the toss screen ended before the umpire's toss";
  EXPECT_TRUE(delivered) << "stuck in " << toString(InGamecontroller::SharedInstance()->currentState) << " on "
                         << toString(GameStates::currentState);
}

// With these seeds the player wins the toss and bats, or loses it and bowls
// (then the length, the speed meter and the bowl tap are the player's).
TEST_F(QuickMatchScenario, FromTheMainMenuThroughTheTossToTheFirstBallBatting) { playToTheFirstBall(seed(2)); }
TEST_F(QuickMatchScenario, FromTheMainMenuThroughTheTossToTheFirstBallBowling) { playToTheFirstBall(seed(1)); }
