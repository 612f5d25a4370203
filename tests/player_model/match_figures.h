#pragma once
// What a match gave, read from the lines the game logs: one "Delivery:" line
// a ball as its outcome is booked, and the "Match decision:" line. The lines
// of a match are kept in a file of their own, so the figures of many matches
// (each its own test, run in parallel) can be summed afterwards.
#include <string>
#include <vector>

namespace player_model {

struct DeliveryLine {
  bool playerBats = false;
  std::string over, kind, length, stroke, contact, outcome, extra;
  int runs = 0;
  int striker = -1;  // his place in the batting side
  // A wide or a no-ball is no legal ball, and no ball faced.
  bool legal() const { return outcome != "WIDE" && outcome != "NO_BALL" && extra != "NO_BALL"; }
  // The runs the card gives the striker: all but the wide's and the no-ball's extras.
  int strikerRuns() const { return outcome == "WIDE" ? 0 : legal() ? runs : runs - 1; }
};

// "Delivery: over=0.3 kind=... batting=computer striker=4 stroke=PULL contact=bat outcome=RUNS runs=2"; false if not one.
bool parseDelivery(const std::string& line, DeliveryLine& out);

struct MatchLines {
  std::vector<DeliveryLine> deliveries;
  bool decided = false;
  std::string result;  // WIN, LOSS, TIE
  int playerRuns = 0, playerWickets = 0, opponentRuns = 0, opponentWickets = 0;

  // Reads the game's log lines of one match (other lines are passed over).
  void read(const std::vector<std::string>& lines);
};

// One side's batting over many matches.
struct SideFigures {
  int balls = 0, legalBalls = 0, runs = 0, wickets = 0, runOuts = 0;
  int batContacts = 0, batContactsWithRuns = 0;
  int wides = 0, byes = 0, legByes = 0;
  int innings = 0;
  double overs() const { return legalBalls / 6.0; }
  double runsPerOver() const { return legalBalls ? runs / overs() : 0; }
  double wicketsPerOver() const { return legalBalls ? wickets / overs() : 0; }
  void add(const DeliveryLine& d);
};

struct Figures {
  SideFigures player, computer;  // by who bats
  int matches = 0, wins = 0, decided = 0;
  int matchesWithByes = 0, matchesWithLegByes = 0;  // either side
  void add(const MatchLines& m);
};

bool isWicket(const std::string& outcome);

// The lines of one match into `path` (replacing it), and back.
bool writeLines(const std::string& path, const std::vector<std::string>& lines);
std::vector<std::string> readLines(const std::string& path);

}  // namespace player_model
