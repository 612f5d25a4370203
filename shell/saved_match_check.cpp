#include "shell/saved_match_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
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

// The modes whose launch writes the whole save afresh at its stake
// (MatchSaveData::beginFreshMatchSave), its overs fixed by the set-up: every
// key of theirs the check reads is there.
bool wholeSave(const std::string& P) { return P == "Q" || P == "T" || P == "QC"; }

// Runs one delivery can bring, extras and overthrows included: far above
// what is ever run, so only a score no ball could make is refused.
constexpr int64_t kMaxRunsPerDelivery = 12;

// Whether key holds an int (a missing key, or one of another type, reads as
// the default given).
bool holdsInt(const std::string& key) { return Prefs::getInt(key, 0) == Prefs::getInt(key, 1); }
bool holdsFloat(const std::string& key) {
  return std::bit_cast<uint32_t>(Prefs::getFloat(key, 0.f)) == std::bit_cast<uint32_t>(Prefs::getFloat(key, 1.f));
}

// A score the match is decided on: the deciding innings (the only one, or the
// chase of the second) with the target reached, all out or its overs bowled.
bool finishedScore(const std::string& P) {
  const int runs = Prefs::getInt(P + "CurrentMatchRunsSET"), target = Prefs::getInt(P + "TargetRunsSET");
  const bool decidingInnings = Prefs::getInt(P + "isBattingBowlingSET") == 0 || Prefs::getInt(P + "inningChange") == 1;
  return decidingInnings && ((target >= 1 && runs >= target) || Prefs::getInt(P + "WicketCountSET") >= 10 ||
                             Prefs::getInt(P + "NoOfOversDoneSET") >= Prefs::getInt(P + "TotalOversToPlaySET"));
}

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
  // A key of a whole save is there, and in any save of its type: read as 0
  // otherwise, it would restart an innings or bring back fallen wickets.
  const bool whole = wholeSave(P);
  auto read = [&](const std::string& key) {
    if (problem.empty() && (Prefs::hasKey(key) || whole) && !holdsInt(key))
      problem = key + (Prefs::hasKey(key) ? " not a whole number" : " missing");
    return Prefs::getInt(key);
  };
  auto outside = [&fail](const std::string& key, int value, int lo, int hi) {
    if (value < lo || value > hi) fail(key, value, std::to_string(lo) + ".." + std::to_string(hi));
  };
  auto check = [&](const std::string& key, int lo, int hi) { outside(key, read(key), lo, hi); };

  // The match's length: up to the longest the set-up offers (a weekly innings
  // may have none stored, 0). A whole save has a length, the same in the
  // snapshot and in the set-up's key, which the match reads again.
  const int overs = read(P + "TotalOversToPlaySET");
  const int setUpOvers = read(P + "TotalOversToPlay");
  outside(P + "TotalOversToPlaySET", overs, 0, gm.overs.back());
  outside(P + "TotalOversToPlay", setUpOvers, 0, gm.overs.back());
  if (whole && overs < 1) fail(P + "TotalOversToPlaySET", overs, "a match of no length");
  if (whole && setUpOvers != overs)
    fail(P + "TotalOversToPlay", setUpOvers, "the set-up's overs, but the saved match plays " + std::to_string(overs));
  const int oversHeld = overs > 0 ? overs : gm.overs.back();
  const int lastPlayer = std::max(0, squadSize - 1);
  const int deliveries = read(P + "BallsTypeList.Count");
  const int listed = std::clamp(deliveries, 0, kMaxOverDeliveries);

  // One match type at most; a one-innings match of the normal modes (those
  // whose launch writes the whole save) fixes who bats.
  const bool oneInningsSide = whole;
  const int battingOnly = read(P + "isBattingOnlySET"), bowlingOnly = read(P + "isBowlingOnlySET"),
            bothInnings = read(P + "isBattingBowlingSET");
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

  // The score within what the balls bowled of the innings could make, the
  // target within what its overs could (a chase's own, or the first
  // innings'), a decision only on a finished score. One delivery more is
  // allowed: its runs may be in before it is counted.
  if (whole && problem.empty()) {
    const int64_t bowled = int64_t{Prefs::getInt(P + "NoOfOversDoneSET")} * 6 + Prefs::getInt(P + "NoOfBallsThrownSET") +
                           Prefs::getInt(P + "TotalGameExtrasSET") + 1;
    const int runs = Prefs::getInt(P + "CurrentMatchRunsSET"), target = Prefs::getInt(P + "TargetRunsSET"),
              wickets = Prefs::getInt(P + "WicketCountSET");
    if (runs > kMaxRunsPerDelivery * bowled)
      fail(P + "CurrentMatchRunsSET", runs, "more than " + std::to_string(bowled) + " deliveries can make");
    if (wickets > bowled) fail(P + "WicketCountSET", wickets, "more than " + std::to_string(bowled) + " deliveries");
    const int64_t targetMost = kMaxRunsPerDelivery * kMaxOverDeliveries * overs + 1;
    if (target > targetMost) fail(P + "TargetRunsSET", target, "more than " + std::to_string(overs) + " overs can make");
    if (Prefs::getInt(P + "MatchEnd") == 1 && !finishedScore(P))
      fail(P + "MatchEnd", 1, "decided on " + std::to_string(runs) + "/" + std::to_string(wickets) + " chasing " +
                                  std::to_string(target) + ", not a finished score");
  }

  // The stake: one the mode takes, and the one its launch took, which a whole
  // save holds.
  if (const Stakes* stakes = stakesOf(gm, P)) {
    const int bet = read(P + "BetValue");
    if (!isStake(*stakes, bet)) fail(P + "BetValue", bet, "not a stake of the mode");
    const int launched = read(P + "BetValueSET");
    if (Prefs::hasKey(P + "BetValueSET") && launched != bet)
      fail(P + "BetValueSET", launched, "the launch's stake, but " + P + "BetValue is " + std::to_string(bet));
  }

  // The open over: each entry a delivery kind, and no more legal balls
  // counted than it lists (the list is what the over goes on from; a count
  // saved before the list caught up with the last ball is lower, never
  // higher). Hit-and-score counts its balls by its own keys.
  int legal = 0;
  for (int i = 0; problem.empty() && i < listed; ++i) {
    const std::string key = P + "BallsTypeList.ToString()" + std::to_string(i);
    if (!Prefs::hasKey(key)) fail(key, 0, "missing from the over's list");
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
  if (problem.empty() && (Prefs::hasKey(P + "RunRateSET") || whole) && !holdsFloat(P + "RunRateSET"))
    problem = P + "RunRateSET " + (Prefs::hasKey(P + "RunRateSET") ? "not a number" : "missing");
  if (problem.empty() && !(std::isfinite(runRate) && runRate >= 0 && runRate <= 6.0f * kMaxOverDeliveries))
    problem = P + "RunRateSET " + std::to_string(runRate);
  return problem;
}

int stakeOwed(const MatchTables& gm, const std::string& P) {
  const Stakes* stakes = stakesOf(gm, P);
  // Booked only on a finished score: a booking mark on any other was never paid.
  if (!stakes || (Prefs::getInt(P + "MatchEnd") == 1 && Prefs::getInt(P + "CoinsAdded") == 1 && finishedScore(P)))
    return 0;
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
  if (!refusedNotice.empty()) refusedNotice += " ";
  refusedNotice += "Your saved " + matchName(P) + " could not be read, so it was not resumed" +
                   (stakeBack > 0 ? "; its stake of " + std::to_string(stakeBack) + " coins was given back." : ".");
}

bool savedMatchOfferDamaged(const std::string& P) {
  // A flag never written reads as off; one of another type is damaged.
  auto flag = [](const std::string& key) { return Prefs::hasKey(key) && !holdsInt(key) ? -1 : Prefs::getInt(key); };
  const int show = flag(P + "isShowGameSaveDataPopup"), first = flag(P + "FistSaveData");
  if ((show == 1 && first == 1) || (show == 0 && first == 0)) return false;
  // Staked and not settled: a launch gives the snapshot its overs, and only
  // the booking (P"CoinsAdded" 1), or the reset of a match given up or
  // refused (no overs), settles it. The challenge's launch also sets the
  // quick match's offer flag, on a quick match long settled.
  return Prefs::getInt(P + "TotalOversToPlaySET") >= 1 && Prefs::getInt(P + "CoinsAdded") != 1;
}

std::string takeRefusedMatchNotice() { return std::exchange(refusedNotice, std::string()); }
