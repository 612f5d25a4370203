#pragma once
// What a match gave, read from the lines the game logs: one "Delivery:" line
// a ball as its outcome is booked, and the "Match decision:" line. The lines
// of a match are kept in a file of their own, so the figures of many matches
// (each its own test, run in parallel) can be summed afterwards.
#include <optional>
#include <string>
#include <vector>

namespace player_model {

struct DeliveryLine {
  bool playerBats = false;
  std::string over, kind, length, stroke, contact, outcome, extra;
  int runs = 0;
  int striker = -1;  // his place in the batting side
  std::optional<float> lineAtStumps;  // the ball's line at the striker's stumps off the pitch (world x), when known
  // A wide or a no-ball is no legal ball, and no ball faced.
  bool legal() const { return outcome != "WIDE" && outcome != "NO_BALL" && extra != "NO_BALL"; }
  // The runs the card gives the striker: all but the wide's and the no-ball's extras.
  int strikerRuns() const { return outcome == "WIDE" ? 0 : legal() ? runs : runs - 1; }
};

// "Delivery: over=0.3 kind=... batting=computer striker=4 stroke=PULL contact=bat outcome=RUNS runs=2"; false if not one.
bool parseDelivery(const std::string& line, DeliveryLine& out);

// One of the player's strokes: how long before the ball reached his bat it
// ended, as he saw it, and whether the bat met the ball.
struct StrokeLine {
  double lead = 0;
  bool met = false;
};

// The lines the match test adds to the game's: one "Release: line=<x>|none"
// a release (in order, so the n-th goes with the n-th delivery), one
// "Stroke: lead=<s> met=<0|1>" a stroke of the player's.
std::string releaseLine(const std::optional<float>& lineAtStumps);
std::string strokeLine(const StrokeLine& s);

struct MatchLines {
  std::vector<DeliveryLine> deliveries;
  std::vector<StrokeLine> strokes;
  bool decided = false;
  std::string result;  // WIN, LOSS, TIE
  int playerRuns = 0, playerWickets = 0, opponentRuns = 0, opponentWickets = 0;

  // Reads the game's log lines of one match (other lines are passed over).
  void read(const std::vector<std::string>& lines);
};

// A ball this near the middle stump's line at the stumps (units) would hit them.
inline constexpr float kOnTheStumps = 1.0f;

// One side's batting over many matches.
struct SideFigures {
  int balls = 0, legalBalls = 0, runs = 0, wickets = 0, runOuts = 0, bowled = 0, caught = 0;
  int batContacts = 0, batContactsWithRuns = 0;
  int wides = 0, byes = 0, legByes = 0, noBalls = 0;
  int fours = 0, sixes = 0, dots = 0;  // off the bat; dots: legal balls that brought no run
  int goodOnStumps = 0, goodOnStumpsSixes = 0;  // good-length balls on the stumps, and the sixes off them
  int innings = 0;
  double overs() const { return legalBalls / 6.0; }
  double runsPerOver() const { return legalBalls ? runs / overs() : 0; }
  double wicketsPerOver() const { return legalBalls ? wickets / overs() : 0; }
  double ballsPerWicket() const { return wickets ? static_cast<double>(legalBalls) / wickets : legalBalls; }
  double dotShare() const { return legalBalls ? static_cast<double>(dots) / legalBalls : 0; }
  void add(const DeliveryLine& d);
};

// The player's strokes by how long before the ball they ended: in bands of
// 0.05 s from 0 (the last holds every later one).
struct StrokeFigures {
  static constexpr int kBands = 11;
  static constexpr double kBand = 0.05;
  int strokes[kBands] = {}, met[kBands] = {};
  // Those ended from 0.1 to 0.4 s before the ball.
  int inSpread = 0, metInSpread = 0;
  void add(const StrokeLine& s);
};

struct Figures {
  SideFigures player, computer;  // by who bats
  StrokeFigures strokes;         // the player's
  int matches = 0, wins = 0, decided = 0;
  int matchesWithByes = 0, matchesWithLegByes = 0;  // either side
  void add(const MatchLines& m);
};

bool isWicket(const std::string& outcome);

// The lines of one match into `path` (replacing it), and back.
bool writeLines(const std::string& path, const std::vector<std::string>& lines);
std::vector<std::string> readLines(const std::string& path);

}  // namespace player_model
