#include "shell/saved_match_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/prefs/prefs_store.h"
#include "shell/parts/match_tables.h"

using eng::Prefs;

namespace {

struct Range {
  const char* name;
  int lo, hi;
};

using Stakes = std::array<int, 10>;

// The stakes a mode's launch takes; nullptr for a mode that takes none
// (challenges, hit-and-score, weekly, league).
const Stakes* stakesOf(const MatchTables& gm, const std::string& P) {
  if (P == "Q") return &gm.bet_QuickMatch;
  if (P == "T") return &gm.bet_Tournament;
  return nullptr;
}

bool isStake(const Stakes& stakes, int value) { return std::find(stakes.begin(), stakes.end(), value) != stakes.end(); }

// The saved match's name for the player.
std::string matchName(const std::string& P) {
  if (P == "T") return "champions cup match";
  if (P == "H") return "hit-and-score match";
  if (P == "QC") return "quick challenge";
  if (P == "W") return "weekly tournament match";
  if (P == "IPL") return "league match";
  return "quick match";
}

std::string refusedNotice;  // told once, then cleared

}  // namespace

int addToTally(int64_t a, int64_t b) { return static_cast<int>(std::clamp<int64_t>(a + b, 0, kMaxTally)); }

std::string savedMatchProblem(const MatchTables& gm, const std::string& P, int squadSize) {
  std::string problem;
  auto fail = [&problem](const std::string& key, int value, const std::string& why) {
    if (problem.empty()) problem = key + " " + std::to_string(value) + " (" + why + ")";
  };
  auto outside = [&fail](const std::string& key, int value, int lo, int hi) {
    if (value < lo || value > hi) fail(key, value, std::to_string(lo) + ".." + std::to_string(hi));
  };
  auto check = [&](const std::string& key, int lo, int hi) { outside(key, Prefs::getInt(key), lo, hi); };

  // The match's length: up to the longest the set-up offers (the challenges
  // set their own; a weekly innings may have none stored, 0).
  const int overs = Prefs::getInt(P + "TotalOversToPlaySET");
  outside(P + "TotalOversToPlaySET", overs, 0, gm.overs.back());
  check(P + "TotalOversToPlay", 0, gm.overs.back());  // the set-up's, read again by the kits' set-up
  const int oversHeld = overs > 0 ? overs : gm.overs.back();
  const int lastPlayer = std::max(0, squadSize - 1);
  const int deliveries = Prefs::getInt(P + "BallsTypeList.Count");
  const int listed = std::clamp(deliveries, 0, kMaxOverDeliveries);

  // One match type at most; a one-innings match of the normal modes fixes who bats.
  const bool oneInningsSide = P == "Q" || P == "T" || P == "QC";
  const int battingOnly = Prefs::getInt(P + "isBattingOnlySET"), bowlingOnly = Prefs::getInt(P + "isBowlingOnlySET"),
            bothInnings = Prefs::getInt(P + "isBattingBowlingSET");
  for (const auto& [name, value] : {std::pair{"isBattingOnlySET", battingOnly}, std::pair{"isBowlingOnlySET", bowlingOnly},
                                    std::pair{"isBattingBowlingSET", bothInnings}})
    outside(P + name, value, 0, 1);
  if (problem.empty() && battingOnly + bowlingOnly + bothInnings > 1)
    problem = P + "isBattingOnlySET " + std::to_string(battingOnly) + ", " + P + "isBowlingOnlySET " +
              std::to_string(bowlingOnly) + ", " + P + "isBattingBowlingSET " + std::to_string(bothInnings) +
              " (one match type)";

  const Range ranges[] = {
      {"NoOfOversDoneSET", 0, oversHeld},
      {"WicketCountSET", 0, 10},
      {"goodBallCnt", 0, 6},
      {"goodBallCntSET", 0, 6},
      {"BallsTypeList.Count", 0, kMaxOverDeliveries},
      {"NoOfBallsThrownSET", listed, kMaxOverDeliveries},  // every delivery listed was thrown
      // Recounted from the list at the next ball; a closed over clears the
      // list and leaves its count until then.
      {"OverExtrasSET", 0, kMaxOverDeliveries},
      {"CurrentMatchRunsSET", 0, kMaxInningsRuns},
      {"TargetRunsSET", 0, kMaxInningsRuns + 1},
      {"TotalGameExtrasSET", 0, kMaxInningsRuns},
      {"runsRequireToWin", -kMaxInningsRuns, kMaxInningsRuns + 1},
      {"ballsRemaining", -6, oversHeld * 6},
      {"TotalWicketCountSET", 0, kMaxTally},
      {"inningChange", 0, 1},
      {"MatchEnd", 0, 1},
      {"CoinsAdded", 0, Prefs::getInt(P + "MatchEnd") == 1 ? 1 : 0},  // booked only once decided
      // The side a one-innings match fixes: held to it in the quick match, the
      // cup and the challenges (the weekly and league matches set it themselves).
      {"isPlayerBattingSET", oneInningsSide && battingOnly == 1 ? 1 : 0, oneInningsSide && bowlingOnly == 1 ? 0 : 1},
      {"BatsmanIndexSET", 0, lastPlayer},
      {"RunnerIndexSET", 0, lastPlayer},
      {"BowlerIndexSET", 0, lastPlayer},
      {"GroundIndexSET", 0, std::max(0, static_cast<int>(gm.GROUND.size()) - 1)},
  };
  for (const Range& r : ranges) check(P + r.name, r.lo, r.hi);

  // The stake: one the mode takes, and the one its launch took.
  if (const Stakes* stakes = stakesOf(gm, P)) {
    const int bet = Prefs::getInt(P + "BetValue");
    if (!isStake(*stakes, bet)) fail(P + "BetValue", bet, "not a stake of the mode");
    if (Prefs::hasKey(P + "BetValueSET") && Prefs::getInt(P + "BetValueSET") != bet)
      fail(P + "BetValueSET", Prefs::getInt(P + "BetValueSET"), "the launch's stake, but " + P + "BetValue is " +
                                                                     std::to_string(bet));
  }

  // The open over: each entry a delivery kind, and no more legal balls
  // counted than it lists (the list is what the over goes on from; a count
  // saved before the list caught up with the last ball is lower, never
  // higher). Hit-and-score counts its balls by its own keys.
  int legal = 0;
  for (int i = 0; problem.empty() && i < listed; ++i) {
    const std::string key = P + "BallsTypeList.ToString()" + std::to_string(i);
    check(key, 0, kSavedBallKinds - 1);
    if (Prefs::getInt(key) == kSavedGoodBall) ++legal;
  }
  if (P != "H") {
    const int good = std::min(legal, 6);
    for (const char* name : {"goodBallCnt", "goodBallCntSET"})
      if (Prefs::getInt(P + name) > good)
        fail(P + name, Prefs::getInt(P + name), "the over's list holds " + std::to_string(good) + " legal balls");
  }

  for (const char* key : {"Initial_coin", "Total_Runs"}) check(key, 0, kMaxTally);
  const float runRate = Prefs::getFloat(P + "RunRateSET");
  if (problem.empty() && !(std::isfinite(runRate) && runRate >= 0 && runRate <= 6.0f * kMaxOverDeliveries))
    problem = P + "RunRateSET " + std::to_string(runRate);
  return problem;
}

int stakeOwed(const MatchTables& gm, const std::string& P) {
  const Stakes* stakes = stakesOf(gm, P);
  if (!stakes || (Prefs::getInt(P + "MatchEnd") == 1 && Prefs::getInt(P + "CoinsAdded") == 1)) return 0;
  int owed = 0;
  bool found = false;
  for (const std::string& key : {P + "BetValue", P + "BetValueSET"}) {
    if (!Prefs::hasKey(key) || !isStake(*stakes, Prefs::getInt(key))) continue;
    owed = found ? std::min(owed, Prefs::getInt(key)) : Prefs::getInt(key);
    found = true;
  }
  return owed;
}

void noteRefusedMatch(const std::string& P, int stakeBack) {
  refusedNotice = "Your saved " + matchName(P) + " could not be read, so it was not resumed" +
                  (stakeBack > 0 ? "; its stake of " + std::to_string(stakeBack) + " coins was given back." : ".");
}

std::string takeRefusedMatchNotice() { return std::exchange(refusedNotice, std::string()); }
