#pragma once
// The seeded whole matches the balance is taken from: which, how the player
// plays each, and where their lines are kept.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/player_model/player_model.h"

namespace player_model {

// Set by the build (tests/player_model/CMakeLists.txt), which makes a test of each match.
inline constexpr int kDifficulties = PLAYER_MODEL_DIFFICULTIES;
inline constexpr int kSeeds = PLAYER_MODEL_SEEDS;
inline constexpr int kOvers = 3;  // a fresh profile's quick match

// The seed of the first match at each difficulty: PLAYER_MODEL_SEED_BASE,
// else 1; the matches take the seeds from there on.
inline uint32_t seedBase() {
  const char* base = std::getenv("PLAYER_MODEL_SEED_BASE");
  return base && *base ? static_cast<uint32_t>(std::strtoul(base, nullptr, 10)) : 1;
}

// Who plays the matches: the player as he plays; one who swipes a stroke at
// random whatever the ball (the timing his own), for the bands that tell
// broken batting from his; or a person, bowling and timing as people do in
// the window (profile.h), by swipe in half his matches and by the shot
// buttons in the others.
enum class Batter { Timed, RandomStroke, Person };

struct MatchCase {
  int difficulty;
  uint32_t match;  // 1 to kSeeds: its place among the difficulty's matches
  Batter batter = Batter::Timed;
  uint32_t seed() const { return seedBase() + match - 1; }
};

inline std::string caseName(const MatchCase& c) {
  const char* who = c.batter == Batter::RandomStroke ? "random_" : c.batter == Batter::Person ? "person_" : "";
  return who + ("d" + std::to_string(c.difficulty)) + "_seed" + std::to_string(c.match);
}

// How the player plays the match of a seed: both innings by swipe (the
// person by the buttons in every other pair of seeds); he bats first or
// bowls first when he wins the toss by turns, and picks his side among the
// first few.
inline Style styleOf(const MatchCase& c) {
  Style s;
  s.control = Control::Swipe;
  s.playMode = 1;
  s.batFirst = c.seed() % 2 == 1;
  s.teamChanges = static_cast<int>(c.seed() % 3);
  s.randomStroke = c.batter == Batter::RandomStroke;
  if (c.batter == Batter::Person) {
    s.profile = kPerson;
    s.control = c.seed() / 2 % 2 ? Control::Buttons : Control::Swipe;
  }
  return s;
}

// The folder the matches write their lines to (CTest sets it), or "".
inline std::string linesFolder() {
  const char* dir = std::getenv("PLAYER_MODEL_LINES");
  return dir ? dir : "";
}
inline std::string linesFile(const MatchCase& c) { return linesFolder() + "/" + caseName(c) + ".log"; }

}  // namespace player_model
