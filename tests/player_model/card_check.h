#pragma once
// The card of a whole match against its balls' lines: every run of each
// side's score in the decision is one its balls' lines tell, ball by ball,
// and every batsman's balls and runs on the card are those of his lines.
#include <optional>
#include <string>
#include <vector>

#include "shell/parts/squad.h"
#include "tests/player_model/match_figures.h"

namespace player_model {

// One release of the match, in order: the batting side's score just before
// it (a ball's runs are what its side's score gained by the next release, or
// by the end of the innings), when it came (seconds of real time, after the
// frame that threw it) and the line the ball took to the striker's stumps as
// it left the pitch (world x there; none when the bat met it first).
struct Release {
  bool playerBats = false;
  int score = 0;
  double at = 0;
  std::optional<float> lineAtStumps;
};

// The balls and batsmen on which the card and the lines disagree, one row
// each ("" when they agree throughout). The ball by ball rows need a release
// for every line.
std::string cardAgainstLines(const MatchLines& m, const std::vector<Release>& releases, const Squad& player,
                             const Squad& computer);

}  // namespace player_model
