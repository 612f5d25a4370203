#pragma once
// The quick-challenge objectives of leagues 1 and 2 (fifteen rounds each):
// a run target within 18 legal balls and two secondary objectives per round,
// the objective texts of the banner, and one evaluation that gives the met
// objectives, the stars and the coins alike.
#include <array>
#include <string>

struct ChallengeTables;
class InGamecontroller;
struct LadderState;

namespace challenge {

inline constexpr int kRounds = 15;
inline constexpr int kBallsAllowed = 18;

// What the objectives test, read from the match.
struct Counters {
  int runs = 0;
  int balls = 0;  // legal balls of the innings
  int fours = 0, sixes = 0;
  int fourHatTricks = 0, sixHatTricks = 0;
  int partnership = 0;
  int overSixes = 0;  // sixes in the current over
  int overRuns25 = -1, overRuns30 = -1;  // runs in the current over while armed, else -1
  int strikerRuns = 0, nonStrikerRuns = 0;
  std::array<int, 4> orderRuns{};  // runs of batting-order players 0..3
  bool oneRunEachOver = false;     // a completed over of six singles (latched)

  bool operator==(const Counters&) const = default;
};

// The three objectives of a round, met or not.
struct Met {
  bool primary = false, secondary1 = false, secondary2 = false;
  int stars() const { return int(primary) + int(secondary1) + int(secondary2); }
};

// An objective met "at some point in the innings" (runs in one over, one
// run per ball for an over) is latched: once seen it stays met.
struct Latch {
  bool secondary1 = false, secondary2 = false;
};

// Primary target of a round (league 1 or 2, round 0..14); 0 outside the tables.
int Target(int league, int round);
// Whether a secondary objective of the round is of the latched kind.
bool IsLatched(int league, int round, int which /*1 or 2*/);
// The objectives of the round met by these counters, latched ones included
// when their latch is set. Nothing is met outside leagues 1-2 / rounds 0-14.
Met Evaluate(int league, int round, const Counters& c, const Latch& latch);
// The banner text of the round for these counters ("" outside the tables).
// A "needed" count never shows below 0.
std::string ObjectiveText(int league, int round, const Counters& c);

// Coins per star of a round (0-based): 250, 500 or 1000; 0 outside 0..14.
int CoinUnit(int round);

// The counters of the live match.
Counters Read(const InGamecontroller& match);
// Legal balls of the innings: the completed overs and the legal deliveries
// of the open over as its list holds them (right also while the over's own
// count is being recounted).
int LegalBalls(const InGamecontroller& match);
// The round's star counter of the match (round 0..14; nullptr outside).
int* StarCounter(InGamecontroller& match, int round);
// All 45 stars of the first league open the second league and its first
// round, once: nothing is written while "SuperSlogger" is already 1. True
// when it opened the league now.
bool OpenSecondLeagueOnStars(const ChallengeTables& tables, const LadderState& ladder);

}  // namespace challenge
