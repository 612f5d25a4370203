#pragma once
// The card of a whole match against its balls' lines: every run of each
// side's score in the decision is one its balls' lines tell, ball by ball,
// and every batsman's balls and runs on the card are those of his lines.
#include <string>
#include <vector>

#include "shell/parts/squad.h"
#include "tests/player_model/match_figures.h"

namespace player_model {

// The batting side's score just before each release of the match, in order
// (a ball's runs are what its side's score gained by the next release, or by
// the end of the innings).
struct ScoreAtRelease {
  bool playerBats = false;
  int score = 0;
};

// The balls and batsmen on which the card and the lines disagree, one row
// each ("" when they agree throughout). The ball by ball rows need a release
// for every line.
std::string cardAgainstLines(const MatchLines& m, const std::vector<ScoreAtRelease>& releases, const Squad& player,
                             const Squad& computer);

}  // namespace player_model
