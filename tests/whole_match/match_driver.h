#pragma once
// Plays a quick match in the headless game the way a player would: from the
// main menu through the set-up screens, the toss, every ball of both
// innings, to the result screen. Each ball must come back to SHOW_PITCH
// within a bound of game time; when one does not, the driver stops and says
// where the match stood.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_states.h"
#include "field/ingame_states.h"
#include "tests/boot/boot_fixture.h"
#include "tests/boot/runner_frame.h"

class InGamecontroller;

// How the player plays: 0 bowl only, 1 bat and bowl, 2 bat only (the
// set-up screen's options).
enum class PlayMode { BowlOnly = 0, BatAndBowl = 1, BatOnly = 2 };

struct BallRecord {
  bool playerBatting = false;
  std::vector<INGAME_STATES> road;  // states from leaving SHOW_PITCH back to it
  double gameSeconds = 0;
};

struct MatchRun {
  bool reachedResult = false;
  std::string stuck;  // where the match stopped, when it did
  std::vector<BallRecord> balls;
  std::vector<std::string> screens;  // every screen switch, in order
  std::vector<int> highestOvers;     // the completed-over count each innings reached
  double gameSeconds = 0;
};

class WholeMatchTest : public BootTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // From a fresh boot to the first screen of the match (INGAME).
  void launch(PlayMode mode);
  // Plays until the result screen, the bound of game time for the whole
  // match, or a ball that takes longer than `ballBound` game seconds.
  MatchRun play(double matchBound, double ballBound);
  // The same, with the input left to a script played by the input system.
  MatchRun playScripted(double matchBound, double ballBound);

  // Plays as play() does until `done` holds for the match (asked every
  // frame) or `maxSeconds` of the clock have passed; whether it held.
  bool driveUntil(const std::function<bool(InGamecontroller&)>& done, double maxSeconds);

  // Called before each quarter-second step while the ball is live
  // (READY_TO_PLAY) and the player bats: a test may press or swipe.
  std::function<void(InGamecontroller&)> whileBatting;
  // Whether the driver taps SKIP on the fly-over and the walk-in, or leaves
  // them to end by themselves.
  bool tapSkip = true;

  void press(float x, float y, float w, float h) { tap(x + w / 2, y + h / 2); }
  // A drag from one point to another over `frames` frames.
  void swipe(float x1, float y1, float x2, float y2, int frames);
  bool until(GAME_STATE screen, double maxSeconds);
  std::string where() const;

 private:
  std::unique_ptr<RunnerFrame> runner_;  // physics, clips, a null renderer, as the runner has them
  void act(InGamecontroller& match);
  MatchRun run(double matchBound, double ballBound, bool drive);
  MatchRun run_;
  BallRecord ball_;
  bool inBall_ = false;
  double ballStart_ = 0;
};
