#pragma once
// The headless game on a fresh profile, played by the player model: each
// frame is as long as the model's next one, his touches reach the input
// layer before the frame that follows them, and he looks at what the frame
// drew. The game's own log is kept for the figures.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/boot/boot_fixture.h"
#include "tests/boot/runner_frame.h"
#include "tests/player_model/card_check.h"
#include "tests/player_model/delivery_watch.h"
#include "tests/player_model/player_model.h"

namespace player_model {

class Session : public BootTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frames until `done` holds (asked after every frame) or `maxSeconds` of real time pass.
  bool play(PlayerModel& model, const std::function<bool()>& done, double maxSeconds);
  // From the first scene to the main menu, with a profile at the difficulty
  // (0 to 2: the lifetime runs give a level of it, which a one-innings match
  // reads, and the shell holds it for a match of two innings).
  bool bootTo(PlayerModel& model, int difficulty);
  // The rest of a quick match, to its result: whether it got there, and where it stuck if not.
  bool playMatch(PlayerModel& model, double maxSeconds, std::string& stuck);
  // The game's lines of the match (deliveries and the decision).
  std::vector<std::string> matchLines() const;
  // Every release of the match: the batting side's score before it, when, the ball's line.
  const std::vector<Release>& releases() const { return releases_; }
  std::string where() const;

  RunnerFrame runner_;
  std::unique_ptr<eng::LogCapture> log_;
  // The paint, the wides and the byes of every ball played, checked from the match's objects.
  DeliveryWatch watch_;

 private:
  void noteRelease();
  void noteLine();  // the line the ball took off the pitch, once it has pitched
  size_t logSeen_ = 0;  // the log's lines handed to the watch
  int thrown_ = 0, scoreBefore_ = 0;  // after the last frame
  std::vector<Release> releases_;
  bool inFlight_ = false;  // the last release's straight flight has been seen
};

}  // namespace player_model
