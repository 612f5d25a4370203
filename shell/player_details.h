#pragma once
// Player_Details: one squad member's record for one match (identity, how the
// player bats and bowls, and the figures so far). Squads hold these by
// shared_ptr: the match keeps its striker, runner and bowler as the same
// records, so a change through any holder is a change of the squad entry.
#include <optional>
#include <string>

#include "shell/player_types.h"

class Player_Details {
 public:
  BATSMAN_TYPE batsManType = BATSMAN_TYPE::RH_BATSMAN;
  int PlayerId = 0;
  int BatsmanRuns = 0;
  int Centuries = 0;
  int Half_Centuries = 0;
  int Fours = 0;
  int Sixes = 0;
  int BallsPlayed = 0;
  bool isOut = false;
  bool isAvailable = true;
  std::string Name;
  std::string outStatus;
  std::string BatsmanTypeLabel;
  std::string Run_Rate;
  bool isRightHanded_Batsman = true;
  BOWLER_TYPE BowlerBowlingType = BOWLER_TYPE::NONE;
  BOWLER_HAND_TYPE BowlerHandType = BOWLER_HAND_TYPE::RH_BOWLER;
  std::string BowlerBowlingTypeLabel;
  int Wickets = 0;
  int Maidens = 0;
  int BowlerExtras = 0;
  int BowlerRuns = 0;
  int goodBallsThrown = 0;
  float Overs = 0;
  float Bowler_average = 0;
  float OverCount = 0;
  bool isBowlerAvailable = true;

  // Sort comparisons, highest first: 1 when player2 has more, -1 when fewer.
  static int CompareByRuns(const Player_Details& player1, const Player_Details& player2);
  static int CompareByWickets(const Player_Details& player1, const Player_Details& player2);
};

// The stored form of a record: 26 values joined by "-" (the bowling arm is
// not stored). Reading back overwrites only the match figures, the name and
// the dismissal of an entry rebuilt from the squad tables.
namespace PlayerDetailsRecord {

inline constexpr int kValueCount = 26;

// The record as one line of text.
std::string Write(const Player_Details& player);

// The values a stored line carries back into a squad entry; nullopt when the
// line has fewer than 26 values or a number or flag that does not parse.
struct Restored {
  int BatsmanRuns = 0, Fours = 0, Sixes = 0, BallsPlayed = 0;
  bool isOut = false, isAvailable = true;
  std::string Name, outStatus;
  BOWLER_TYPE BowlerBowlingType = BOWLER_TYPE::NONE;
  int Wickets = 0, Maidens = 0, BowlerRuns = 0, goodBallsThrown = 0;
  float Overs = 0, OverCount = 0;
  bool isBowlerAvailable = true;
};
std::optional<Restored> Parse(std::string_view line);

// Overwrites the restored fields of player with r.
void Apply(const Restored& r, Player_Details& player);

// Parses line and, when it is well formed, overwrites the restored fields of
// player. Returns false (player untouched) for a malformed line.
bool Read(std::string_view line, Player_Details& player);

}  // namespace PlayerDetailsRecord
