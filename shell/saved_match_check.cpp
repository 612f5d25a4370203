#include "shell/saved_match_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/parts/match_tables.h"

using eng::Prefs;

namespace {

struct Range {
  const char* name;
  int lo, hi;
};

using Stakes = std::array<int, 10>;

// The match types, as the set-up stores them (shell/play_mode_keys.h).
enum PlayType : unsigned { kBowlingOnly = 1u, kBattingBowling = 2u, kBattingOnly = 4u };
constexpr unsigned kAnyType = kBowlingOnly | kBattingBowling | kBattingOnly;
constexpr std::pair<const char*, PlayType> kTypeKeys[] = {
    {"isBattingOnly", kBattingOnly}, {"isBowlingOnly", kBowlingOnly}, {"isBattingBowling", kBattingBowling}};

// What a mode's save holds and its resume reads back, by the mode's prefix.
struct SavedMode {
  const char* prefix;
  const char* name;                   // the saved match's name for the player
  const Stakes MatchTables::*stakes;  // the stakes its launch takes; nullptr: none
  // The launch writes the whole save afresh at its stake
  // (MatchSaveData::beginFreshMatchSave), its overs fixed by the set-up:
  // every key the check reads is there.
  bool whole;
  unsigned types;        // the match types its launch sets
  const char* modeFlag;  // the store's flag the resume takes the mode from (1); nullptr: none
  // Where the resume reads the two sides: keys under the prefix, or keys of
  // their own (sidesOwnKeys); nullptr: fixed sides (team 0 against team 1).
  const char* playerSide;
  const char* opponentSide;
  bool sidesOwnKeys;
  // The set-up's keys the resume's own save copies over the sides' keys
  // (MatchSaveData::SaveData), which the match start reads again; nullptr: none.
  const char* playerSideCopy;
  const char* opponentSideCopy;
  // A one-innings match has its target before its first ball.
  bool targetBeforeFirstBall = false;
  // Its innings ends at its overs (the end test at the last one). Else it
  // runs past them: hit-and-score bats until out, the weekly tournament
  // until its tenth wicket.
  bool oversEnd = true;
  // Its overs done, wickets and extras run on from innings to innings:
  // hit-and-score's next innings after a resume ("Try Again") goes on from
  // the counts the last one left.
  bool countsRunOn = false;
  // Its resume decides a match saved decided (the resume's decision step).
  // The hit-and-score, weekly and league resumes play on: a decision
  // restored there keeps every out from moving on, and the match stands.
  bool resumeDecides = true;
};

constexpr SavedMode kModes[] = {
    {.prefix = "Q", .name = "quick match", .stakes = &MatchTables::bet_QuickMatch, .whole = true, .types = kAnyType,
     .modeFlag = nullptr, .playerSide = "playerTeamIndexSET", .opponentSide = "opponentTeamIndexSET",
     .sidesOwnKeys = false, .playerSideCopy = "playerTeamIndex", .opponentSideCopy = "opponentTeamIndex",
     .targetBeforeFirstBall = true},
    {.prefix = "T", .name = "champions cup match", .stakes = &MatchTables::bet_Tournament, .whole = true,
     .types = kBattingBowling, .modeFlag = "isPlayingTournamentSET", .playerSide = "TournamentplayerTeamIndex",
     .opponentSide = "TournamentOppenentTeamIndex", .sidesOwnKeys = true, .playerSideCopy = nullptr,
     .opponentSideCopy = nullptr, .targetBeforeFirstBall = true},
    {.prefix = "QC", .name = "quick challenge", .stakes = nullptr, .whole = true, .types = kBattingOnly,
     .modeFlag = nullptr, .playerSide = "playerTeamIndexSET", .opponentSide = "opponentTeamIndexSET",
     .sidesOwnKeys = false, .playerSideCopy = nullptr, .opponentSideCopy = nullptr},
    {.prefix = "H", .name = "hit-and-score match", .stakes = nullptr, .whole = false, .types = kBattingOnly,
     .modeFlag = "isFunModeSET", .playerSide = nullptr, .opponentSide = nullptr, .sidesOwnKeys = false,
     .playerSideCopy = nullptr, .opponentSideCopy = nullptr, .oversEnd = false, .countsRunOn = true,
     .resumeDecides = false},
    {.prefix = "W", .name = "weekly tournament match", .stakes = nullptr, .whole = false, .types = kBattingOnly,
     .modeFlag = nullptr, .playerSide = "playerTeamIndexSET", .opponentSide = "opponentTeamIndexSET",
     .sidesOwnKeys = false, .playerSideCopy = nullptr, .opponentSideCopy = nullptr, .oversEnd = false,
     .resumeDecides = false},
    {.prefix = "IPL", .name = "league match", .stakes = nullptr, .whole = false, .types = kBattingOnly,
     .modeFlag = nullptr, .playerSide = "playerTeamIndexSET", .opponentSide = "opponentTeamIndexSET",
     .sidesOwnKeys = false, .playerSideCopy = nullptr, .opponentSideCopy = nullptr, .resumeDecides = false},
};
// A prefix no mode uses: held to the rules every save shares.
constexpr SavedMode kOtherMode{.prefix = "", .name = "quick match", .stakes = nullptr, .whole = false,
                               .types = kAnyType, .modeFlag = nullptr, .playerSide = "playerTeamIndexSET",
                               .opponentSide = "opponentTeamIndexSET", .sidesOwnKeys = false,
                               .playerSideCopy = nullptr, .opponentSideCopy = nullptr};

const SavedMode& modeOf(const std::string& P) {
  for (const SavedMode& m : kModes)
    if (P == m.prefix) return m;
  return kOtherMode;
}

const Stakes* stakesOf(const MatchTables& gm, const std::string& P) {
  const SavedMode& m = modeOf(P);
  return m.stakes ? &(gm.*m.stakes) : nullptr;
}

bool isStake(const Stakes& stakes, int value) { return std::find(stakes.begin(), stakes.end(), value) != stakes.end(); }

// Runs one delivery can bring, extras and overthrows included: far above
// what is ever run, so only a score no ball could make is refused.
constexpr int64_t kMaxRunsPerDelivery = 12;

// Overs done of an innings its overs do not end, or of counts that run on
// from innings to innings: nothing in play bounds them, so only so many that
// the legal balls they make (six an over) stay within the tally.
constexpr int kMaxOpenOvers = kMaxTally / 6;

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

}  // namespace

int addToTally(int64_t a, int64_t b) { return static_cast<int>(std::clamp<int64_t>(a + b, 0, kMaxTally)); }

int SavedSides::player() const { return playerKey.empty() ? fixedPlayer : Prefs::getInt(playerKey); }
int SavedSides::opponent() const { return opponentKey.empty() ? fixedOpponent : Prefs::getInt(opponentKey); }

SavedSides savedSidesOf(const std::string& P) {
  const SavedMode& m = modeOf(P);
  SavedSides sides;
  if (!m.playerSide) return sides;
  sides.playerKey = m.sidesOwnKeys ? m.playerSide : P + m.playerSide;
  sides.opponentKey = m.sidesOwnKeys ? m.opponentSide : P + m.opponentSide;
  return sides;
}

std::string savedMatchProblem(const MatchTables& gm, const std::string& P, int squadSize) {
  const SavedMode& mode = modeOf(P);
  std::string problem;
  auto fail = [&problem](const std::string& key, int value, const std::string& why) {
    if (problem.empty()) problem = key + " " + std::to_string(value) + " (" + why + ")";
  };
  // A key of a whole save is there, and in any save of its type: read as 0
  // otherwise, it would restart an innings or bring back fallen wickets.
  const bool whole = mode.whole;
  auto read = [&](const std::string& key) {
    if (problem.empty() && (Prefs::hasKey(key) || whole) && !holdsInt(key))
      problem = key + (Prefs::hasKey(key) ? " not a whole number" : " missing");
    return Prefs::getInt(key);
  };
  auto outside = [&fail](const std::string& key, int value, int lo, int hi) {
    if (value < lo || value > hi) fail(key, value, std::to_string(lo) + ".." + std::to_string(hi));
  };
  auto check = [&](const std::string& key, int lo, int hi) { outside(key, read(key), lo, hi); };
  // A key the resume's own save copies over the snapshot's, which the match
  // then plays: as it reads (missing or of another type: 0), the same as the
  // snapshot's copy.
  auto copyOf = [&](const std::string& plain, const std::string& saved, int savedValue, const char* what) {
    const int value = Prefs::getInt(plain);
    if (value == savedValue) return;
    const std::string as = !Prefs::hasKey(plain) ? "missing" : !holdsInt(plain) ? "not a whole number" : what;
    fail(plain, value, as + ", but the saved match plays " + saved + " " + std::to_string(savedValue));
  };

  // The mode itself, where the resume reads it from the store.
  if (mode.modeFlag) check(mode.modeFlag, 1, 1);

  // The sides: teams of the tables, and the set-up's copies the same.
  const SavedSides sides = savedSidesOf(P);
  const int lastTeam = std::max(0, static_cast<int>(gm.TEAMS.size()) - 1);
  if (!sides.playerKey.empty()) {
    const std::pair<const std::string&, const char*> both[] = {{sides.playerKey, mode.playerSideCopy},
                                                               {sides.opponentKey, mode.opponentSideCopy}};
    for (const auto& [key, copy] : both) {
      const int team = read(key);
      outside(key, team, 0, lastTeam);
      if (copy) copyOf(P + copy, key, team, "the set-up's side");
    }
  }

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
  // The overs the bounds below are made from (a length outside is refused above).
  const int oversKept = std::clamp(overs, 0, gm.overs.back());
  const int oversHeld = oversKept > 0 ? oversKept : gm.overs.back();
  // The most overs the innings can have done: its overs where they end it
  // (a match saved with none plays on past them all), else no bound of play.
  const int oversDoneMost = mode.oversEnd && oversKept > 0 ? oversKept : kMaxOpenOvers;
  // Wickets and extras: ten and those of one innings, or counts that run on.
  const int wicketsMost = mode.countsRunOn ? kMaxTally : 10;
  const int extrasMost = mode.countsRunOn ? kMaxTally : kMaxInningsRuns;
  const int lastPlayer = std::max(0, squadSize - 1);
  const int lastGround = std::max(0, static_cast<int>(gm.GROUND.size()) - 1);
  const int deliveries = read(P + "BallsTypeList.Count");
  const int listed = std::clamp(deliveries, 0, kMaxOverDeliveries);

  // One match type, one its mode's launch sets (a whole save has one: with
  // none the match never ends), the set-up's keys the same as the snapshot's.
  unsigned types = 0;
  int typeCount = 0;
  std::string typesText;
  for (const auto& [name, bit] : kTypeKeys) {
    const std::string saved = P + name + "SET";
    const int value = read(saved);
    outside(saved, value, 0, 1);
    copyOf(P + name, saved, value, "the set-up's match type");
    if (value == 1) {
      types |= bit;
      ++typeCount;
    }
    typesText += (typesText.empty() ? "" : ", ") + saved + " " + std::to_string(value);
  }
  if (problem.empty() && typeCount > 1) problem = typesText + " (one match type)";
  if (problem.empty() && whole && typeCount == 0) problem = typesText + " (a match of no type)";
  if (problem.empty() && (types & ~mode.types) != 0)
    problem = typesText + " (not a match type of the " + mode.name + ")";
  const bool battingOnly = (types & kBattingOnly) != 0, bowlingOnly = (types & kBowlingOnly) != 0;

  const Range ranges[] = {
      {"NoOfOversDoneSET", 0, oversDoneMost},
      {"WicketCountSET", 0, wicketsMost},
      {"goodBallCnt", 0, 6},
      {"goodBallCntSET", 0, 6},
      {"BallsTypeList.Count", 0, kMaxOverDeliveries},
      {"NoOfBallsThrownSET", listed, kMaxOverDeliveries},  // every delivery listed was thrown
      // Recounted from the list at the next ball; a closed over clears the
      // list and leaves its count until then.
      {"OverExtrasSET", 0, kMaxOverDeliveries},
      {"CurrentMatchRunsSET", 0, kMaxInningsRuns},
      {"TargetRunsSET", 0, kMaxInningsRuns + 1},
      {"TotalGameExtrasSET", 0, extrasMost},
      {"runsRequireToWin", -kMaxInningsRuns, kMaxInningsRuns + 1},
      // The overs left as the match counts them, (its overs - overs done) x 6
      // - the open over's legal balls: below -6 only past its overs.
      {"ballsRemaining", (oversKept - oversDoneMost) * 6 - 6, oversHeld * 6},
      {"TotalWicketCountSET", 0, kMaxTally},
      {"inningChange", 0, 1},
      {"MatchEnd", 0, mode.resumeDecides ? 1 : 0},
      {"CoinsAdded", 0, Prefs::getInt(P + "MatchEnd") == 1 ? 1 : 0},  // booked only once decided
      // The side a one-innings match fixes: held to it in the quick match, the
      // cup and the challenges (the weekly and league matches set it themselves).
      {"isPlayerBattingSET", whole && battingOnly ? 1 : 0, whole && bowlingOnly ? 0 : 1},
      {"OverChange", 0, 1},
      {"BatsmanIndexSET", 0, lastPlayer},
      {"RunnerIndexSET", 0, lastPlayer},
      {"BowlerIndexSET", 0, lastPlayer},
      {"GroundIndexSET", 0, lastGround},
  };
  for (const Range& r : ranges) check(P + r.name, r.lo, r.hi);
  // Keys a missing one leaves as a fresh innings has them: the first
  // innings' wickets (saved from its end on; an older save has none), the
  // striker's dismissal, the set-up's ground, which the resume plays on.
  for (const Range& r : {Range{"FirstInningsWicketsSET", 0, 10}, Range{"isBatsManOutSET", 0, 1},
                         Range{"GroundIndex", 0, lastGround}})
    if (Prefs::hasKey(P + r.name)) check(P + r.name, r.lo, r.hi);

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
    // A chase has its target from its first ball on (the second innings from
    // the first's end): a resume without one draws a new one mid-match.
    const bool anyBall = bowled > 1 || listed > 0 || runs > 0 || wickets > 0;
    const bool chaseBegun = Prefs::getInt(P + "inningChange") == 1 || ((types & kBattingBowling) == 0 && anyBall);
    if (mode.targetBeforeFirstBall && target < 1 && chaseBegun)
      fail(P + "TargetRunsSET", target, "a chase under way with no target");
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

StakeBack stakeOwed(const MatchTables& gm, const std::string& P) {
  const Stakes* stakes = stakesOf(gm, P);
  // Booked only on a finished score: a booking mark on any other was never paid.
  if (!stakes || (Prefs::getInt(P + "MatchEnd") == 1 && Prefs::getInt(P + "CoinsAdded") == 1 && finishedScore(P)))
    return {};
  auto stakeIn = [&](const std::string& key) {
    return Prefs::hasKey(key) && holdsInt(key) && isStake(*stakes, Prefs::getInt(key));
  };
  const bool bet = stakeIn(P + "BetValue"), launched = stakeIn(P + "BetValueSET");
  if (launched) {
    const int copy = Prefs::getInt(P + "BetValueSET");
    return {bet ? std::min(copy, Prefs::getInt(P + "BetValue")) : copy, false};
  }
  // What the launch took cannot be told; it took at least the smallest stake.
  if (bet) return {*std::min_element(stakes->begin(), stakes->end()), true};
  return {};
}

void noteRefusedMatch(GameManager& gm, const std::string& P, StakeBack stake) {
  std::string& notice = gm.refusedMatchNotice;
  if (!notice.empty()) notice += " ";
  notice += "Your saved " + std::string(modeOf(P).name) + " could not be read, so it was not resumed";
  if (stake.coins <= 0)
    notice += ".";
  else if (stake.smallest)
    notice += "; the stake it was played for could not be read either, so the smallest stake, " +
              std::to_string(stake.coins) + " coins, was given back.";
  else
    notice += "; its stake of " + std::to_string(stake.coins) + " coins was given back.";
}

std::string takeRefusedMatchNotice() {
  GameManager* gm = GameManager::SharedInstance();
  return gm ? std::exchange(gm->refusedMatchNotice, std::string()) : std::string();
}

std::vector<std::string> stakedModes() {
  std::vector<std::string> out;
  for (const SavedMode& m : kModes)
    if (m.stakes) out.emplace_back(m.prefix);
  return out;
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
