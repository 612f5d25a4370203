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

using Stakes = std::array<int, 10>;

// The match types, as the set-up stores them (shell/play_mode_keys.h).
enum PlayType : unsigned { kBowlingOnly = 1u, kBattingBowling = 2u, kBattingOnly = 4u };
constexpr unsigned kAnyType = kBowlingOnly | kBattingBowling | kBattingOnly;
constexpr std::pair<const char*, PlayType> kTypeKeys[] = {
    {"isBattingOnly", kBattingOnly}, {"isBowlingOnly", kBowlingOnly}, {"isBattingBowling", kBattingBowling}};

// The modes, one bit each, for the keys only some of them hold.
enum ModeBit : unsigned {
  kQuick = 1u,
  kCup = 2u,
  kChallenge = 4u,
  kHitAndScore = 8u,
  kWeekly = 16u,
  kLeague = 32u,
  kOtherPrefix = 64u,
};
constexpr unsigned kEveryMode = kQuick | kCup | kChallenge | kHitAndScore | kWeekly | kLeague | kOtherPrefix;

// What a mode's save holds and its resume reads back, by the mode's prefix.
struct SavedMode {
  const char* prefix;
  unsigned bit;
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
    {.prefix = "Q", .bit = kQuick, .name = "quick match", .stakes = &MatchTables::bet_QuickMatch, .whole = true,
     .types = kAnyType, .modeFlag = nullptr, .playerSide = "playerTeamIndexSET", .opponentSide = "opponentTeamIndexSET",
     .sidesOwnKeys = false, .playerSideCopy = "playerTeamIndex", .opponentSideCopy = "opponentTeamIndex",
     .targetBeforeFirstBall = true},
    {.prefix = "T", .bit = kCup, .name = "champions cup match", .stakes = &MatchTables::bet_Tournament, .whole = true,
     .types = kBattingBowling, .modeFlag = "isPlayingTournamentSET", .playerSide = "TournamentplayerTeamIndex",
     .opponentSide = "TournamentOppenentTeamIndex", .sidesOwnKeys = true, .playerSideCopy = nullptr,
     .opponentSideCopy = nullptr, .targetBeforeFirstBall = true},
    {.prefix = "QC", .bit = kChallenge, .name = "quick challenge", .stakes = nullptr, .whole = true,
     .types = kBattingOnly, .modeFlag = nullptr, .playerSide = "playerTeamIndexSET",
     .opponentSide = "opponentTeamIndexSET", .sidesOwnKeys = false, .playerSideCopy = nullptr,
     .opponentSideCopy = nullptr},
    {.prefix = "H", .bit = kHitAndScore, .name = "hit-and-score match", .stakes = nullptr, .whole = false,
     .types = kBattingOnly, .modeFlag = "isFunModeSET", .playerSide = nullptr, .opponentSide = nullptr,
     .sidesOwnKeys = false, .playerSideCopy = nullptr, .opponentSideCopy = nullptr, .oversEnd = false,
     .countsRunOn = true, .resumeDecides = false},
    {.prefix = "W", .bit = kWeekly, .name = "weekly tournament match", .stakes = nullptr, .whole = false,
     .types = kBattingOnly, .modeFlag = nullptr, .playerSide = "playerTeamIndexSET",
     .opponentSide = "opponentTeamIndexSET", .sidesOwnKeys = false, .playerSideCopy = nullptr,
     .opponentSideCopy = nullptr, .oversEnd = false, .resumeDecides = false},
    {.prefix = "IPL", .bit = kLeague, .name = "league match", .stakes = nullptr, .whole = false,
     .types = kBattingOnly, .modeFlag = nullptr, .playerSide = "playerTeamIndexSET",
     .opponentSide = "opponentTeamIndexSET", .sidesOwnKeys = false, .playerSideCopy = nullptr,
     .opponentSideCopy = nullptr, .resumeDecides = false},
};
// A prefix no mode uses: held to the rules every save shares.
constexpr SavedMode kOtherMode{.prefix = "", .bit = kOtherPrefix, .name = "quick match", .stakes = nullptr,
                               .whole = false, .types = kAnyType, .modeFlag = nullptr,
                               .playerSide = "playerTeamIndexSET", .opponentSide = "opponentTeamIndexSET",
                               .sidesOwnKeys = false, .playerSideCopy = nullptr, .opponentSideCopy = nullptr};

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

// Overs done of an innings its overs do not end, or of counts that run on
// from innings to innings: nothing in play bounds them, so only so many that
// the legal balls they make (six an over) stay within the tally.
constexpr int kMaxOpenOvers = kMaxTally / 6;

// What the bounds of one save are made from, as it stores them.
struct Bounds {
  int longest = 0;        // the longest match the set-up offers
  int oversKept = 0;      // the match's overs, within 0..longest
  int oversHeld = 0;      // those, or the longest for a match stored with none
  int oversDoneMost = 0;  // its overs where they end the innings, else no bound of play
  int wicketsMost = 0, extrasMost = 0;
  int lastTeam = 0, lastPlayer = 0, lastGround = 0;
  int listed = 0;  // entries of the open over's list, as many as the check reads
  bool decided = false;
  bool resumeDecides = true;
  bool whole = false;
  bool battingOnly = false, bowlingOnly = false;  // the one match type stored
};

struct Span {
  int lo, hi;
};
using SpanOf = Span (*)(const Bounds&);

constexpr Span flag(const Bounds&) { return {0, 1}; }
constexpr Span tally(const Bounds&) { return {0, kMaxTally}; }
constexpr Span inningsRuns(const Bounds&) { return {0, kMaxInningsRuns}; }
constexpr Span inningsDeliveries(const Bounds&) { return {0, kMaxInningsDeliveries}; }
constexpr Span overs(const Bounds& b) { return {0, b.longest}; }
constexpr Span player(const Bounds& b) { return {0, b.lastPlayer}; }
constexpr Span ground(const Bounds& b) { return {0, b.lastGround}; }
// The side a one-innings match fixes (batting only: the player bats;
// bowling only: the computer), any in a match of two innings.
constexpr Span side(const Bounds& b) {
  return {b.battingOnly && !b.bowlingOnly ? 1 : 0, b.bowlingOnly && !b.battingOnly ? 0 : 1};
}

// How the check holds a saved value.
enum class Held : uint8_t {
  Int,          // an int within its span
  RunRate,      // a finite float within its span
  Copy,         // the set-up's key the resume's own save copies over the snapshot's (`of`), which the match
                // then plays: as it reads (missing or of another type: 0), the same
  Stake,        // one of the mode's stakes
  LaunchStake,  // the stake the launch took, kept apart: when there, the stake key's
  List,         // "<key><i>" for each entry of the open over's list: a delivery kind, and no more legal balls
                // counted than it lists
  Records,      // "<key><i>" for each player of a squad: a record that parses whole; the sides' rebuild
                // (readSide) refuses the match on one that does not
  Text,         // any text: the bats, owned only when "true"
  AnyInt,       // any int: the difficulty, a value outside the levels told and read as the easiest
                // (difficultyOf) wherever it is read
};

// One saved value: its key (under the mode's prefix, or its own), the modes
// that hold it and how.
struct SavedKey {
  const char* name;
  unsigned modes;
  Held held;
  SpanOf span = nullptr;       // Int, RunRate
  const char* of = nullptr;    // Copy: the snapshot's key it copies over, under the prefix
  const char* what = nullptr;  // Copy: what it is, for the warning
  bool own = false;            // a key of its own, not under the prefix
  // Checked only when there (a missing one leaves what a fresh innings has).
  // Any other key of a whole save must be there; in any save, of its type.
  bool whenThere = false;
};

// Every value of a saved match the check holds, after the mode's own flag,
// sides and stakes (kModes), in the order it reads them. The bounds of each
// and the play that sets them: docs/prefs.md, "What bounds each saved value".
constexpr SavedKey kSavedKeys[] = {
    // The match's length, up to the longest the set-up offers (a weekly
    // innings may have none stored, 0).
    {.name = "TotalOversToPlaySET", .modes = kEveryMode, .held = Held::Int, .span = overs},
    {.name = "TotalOversToPlay", .modes = kEveryMode, .held = Held::Int, .span = overs},
    // The match type as the snapshot holds it, and the set-up's keys the
    // resume's own save copies over it.
    {.name = "isBattingOnlySET", .modes = kEveryMode, .held = Held::Int, .span = flag},
    {.name = "isBattingOnly", .modes = kEveryMode, .held = Held::Copy, .of = "isBattingOnlySET",
     .what = "the set-up's match type"},
    {.name = "isBowlingOnlySET", .modes = kEveryMode, .held = Held::Int, .span = flag},
    {.name = "isBowlingOnly", .modes = kEveryMode, .held = Held::Copy, .of = "isBowlingOnlySET",
     .what = "the set-up's match type"},
    {.name = "isBattingBowlingSET", .modes = kEveryMode, .held = Held::Int, .span = flag},
    {.name = "isBattingBowling", .modes = kEveryMode, .held = Held::Copy, .of = "isBattingBowlingSET",
     .what = "the set-up's match type"},
    // The score of the innings in play and of its open over.
    {.name = "NoOfOversDoneSET", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds& b) { return Span{0, b.oversDoneMost}; }},
    {.name = "WicketCountSET", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds& b) { return Span{0, b.wicketsMost}; }},
    {.name = "goodBallCnt", .modes = kEveryMode, .held = Held::Int, .span = [](const Bounds&) { return Span{0, 6}; }},
    {.name = "goodBallCntSET", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds&) { return Span{0, 6}; }},
    {.name = "BallsTypeList.Count", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds&) { return Span{0, kMaxOverDeliveries}; }},
    // Every delivery listed was thrown.
    {.name = "NoOfBallsThrownSET", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds& b) { return Span{b.listed, kMaxOverDeliveries}; }},
    // Recounted from the list at the next ball; a closed over clears the
    // list and leaves its count until then.
    {.name = "OverExtrasSET", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds&) { return Span{0, kMaxOverDeliveries}; }},
    {.name = "CurrentMatchRunsSET", .modes = kEveryMode, .held = Held::Int, .span = inningsRuns},
    {.name = "TargetRunsSET", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds&) { return Span{0, kMaxInningsRuns + 1}; }},
    {.name = "TotalGameExtrasSET", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds& b) { return Span{0, b.extrasMost}; }},
    {.name = "runsRequireToWin", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds&) { return Span{-kMaxInningsRuns, kMaxInningsRuns + 1}; }},
    // The overs left as the match counts them, (its overs - overs done) x 6
    // - the open over's legal balls: below -6 only past its overs.
    {.name = "ballsRemaining", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds& b) { return Span{(b.oversKept - b.oversDoneMost) * 6 - 6, b.oversHeld * 6}; }},
    {.name = "TotalWicketCountSET", .modes = kEveryMode, .held = Held::Int, .span = tally},
    {.name = "inningChange", .modes = kEveryMode, .held = Held::Int, .span = flag},
    {.name = "MatchEnd", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds& b) { return Span{0, b.resumeDecides ? 1 : 0}; }},
    // Booked only once decided.
    {.name = "CoinsAdded", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds& b) { return Span{0, b.decided ? 1 : 0}; }},
    // The side a one-innings match fixes: held to it in the quick match, the
    // cup and the challenges (the weekly and league matches play it from
    // the set-up's key, below).
    {.name = "isPlayerBattingSET", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds& b) { return b.whole ? side(b) : Span{0, 1}; }},
    {.name = "OverChange", .modes = kEveryMode, .held = Held::Int, .span = flag},
    {.name = "BatsmanIndexSET", .modes = kEveryMode, .held = Held::Int, .span = player},
    {.name = "RunnerIndexSET", .modes = kEveryMode, .held = Held::Int, .span = player},
    {.name = "BowlerIndexSET", .modes = kEveryMode, .held = Held::Int, .span = player},
    {.name = "GroundIndexSET", .modes = kEveryMode, .held = Held::Int, .span = ground},
    // Keys a missing one leaves as a fresh innings has them: the first
    // innings' wickets (saved from its end on; an older save has none), the
    // striker's dismissal, the set-up's ground, which the resume plays on.
    {.name = "FirstInningsWicketsSET", .modes = kEveryMode, .held = Held::Int,
     .span = [](const Bounds&) { return Span{0, 10}; }, .whenThere = true},
    {.name = "isBatsManOutSET", .modes = kEveryMode, .held = Held::Int, .span = flag, .whenThere = true},
    {.name = "GroundIndex", .modes = kEveryMode, .held = Held::Int, .span = ground, .whenThere = true},
    // The weekly and league resumes' own save copies the set-up's side over
    // the snapshot's (the other modes' resume writes it from the snapshot
    // first), and the match plays it.
    {.name = "isPlayerBatting", .modes = kWeekly | kLeague, .held = Held::Int, .span = side},
    // The offer's first flag, which the match screen reads (the offer itself
    // is checked at start: savedMatchOfferDamaged).
    {.name = "FistSaveData", .modes = kEveryMode, .held = Held::Int, .span = flag, .whenThere = true},
    {.name = "BallsTypeList.ToString()", .modes = kEveryMode, .held = Held::List},
    {.name = "player", .modes = kEveryMode, .held = Held::Records},
    {.name = "opponent", .modes = kEveryMode, .held = Held::Records},
    {.name = "Initial_coin", .modes = kEveryMode, .held = Held::Int, .span = tally, .own = true},
    {.name = "Total_Runs", .modes = kEveryMode, .held = Held::Int, .span = tally, .own = true},
    // Runs an over: at most an innings' runs off its one legal ball.
    {.name = "RunRateSET", .modes = kEveryMode, .held = Held::RunRate,
     .span = [](const Bounds&) { return Span{0, 6 * kMaxInningsRuns}; }},
    // Hit-and-score's innings and the best one, which its result books.
    {.name = "FunModeCurrentMatchRunsSET", .modes = kHitAndScore, .held = Held::Int, .span = inningsRuns, .own = true},
    {.name = "no_FunBallsPlayedSET", .modes = kHitAndScore, .held = Held::Int, .span = inningsDeliveries,
     .own = true},
    {.name = "no_oldFunBallPlayedSET", .modes = kHitAndScore, .held = Held::Int, .span = inningsDeliveries,
     .own = true},
    {.name = "no_oldMatchRunsSET", .modes = kHitAndScore, .held = Held::Int, .span = inningsRuns, .own = true},
    // The weekly's and the league's power-ups and run totals, which their
    // save keeps beside the match.
    {.name = "WPowerUp", .modes = kWeekly, .held = Held::Int, .span = tally, .own = true},
    {.name = "WWeekly_Tournament_TotalRuns", .modes = kWeekly, .held = Held::Int, .span = tally, .own = true},
    {.name = "IPLTotal_PowerUp", .modes = kLeague, .held = Held::Int, .span = tally, .own = true},
    {.name = "IPL_TotalRuns", .modes = kLeague, .held = Held::Int, .span = tally, .own = true},
    {.name = "Bat0", .modes = kEveryMode, .held = Held::Text, .own = true},
    {.name = "Bat1", .modes = kEveryMode, .held = Held::Text, .own = true},
    {.name = "Bat2", .modes = kEveryMode, .held = Held::Text, .own = true},
    {.name = "DifficultyIndex", .modes = kEveryMode, .held = Held::AnyInt, .own = true},
};

// Every key mode m's save holds, in the order the check reads them: the
// mode's flag, its sides (and the set-up's copies of them), the values
// above, its stakes.
std::vector<SavedKey> savedKeysOf(const SavedMode& m) {
  std::vector<SavedKey> keys;
  if (m.modeFlag)
    keys.push_back(
        {.name = m.modeFlag, .modes = m.bit, .held = Held::Int, .span = [](const Bounds&) { return Span{1, 1}; },
         .own = true});
  if (m.playerSide) {
    const std::pair<const char*, const char*> sides[] = {{m.playerSide, m.playerSideCopy},
                                                         {m.opponentSide, m.opponentSideCopy}};
    for (const auto& [key, copy] : sides) {
      keys.push_back({.name = key, .modes = m.bit, .held = Held::Int,
                      .span = [](const Bounds& b) { return Span{0, b.lastTeam}; }, .own = m.sidesOwnKeys});
      if (copy)
        keys.push_back({.name = copy, .modes = m.bit, .held = Held::Copy, .of = key, .what = "the set-up's side"});
    }
  }
  for (const SavedKey& k : kSavedKeys)
    if (k.modes & m.bit) keys.push_back(k);
  if (m.stakes) {
    keys.push_back({.name = "BetValue", .modes = m.bit, .held = Held::Stake});
    keys.push_back({.name = "BetValueSET", .modes = m.bit, .held = Held::LaunchStake});
  }
  return keys;
}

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

std::vector<std::string> savedMatchKeys(const std::string& P) {
  std::vector<std::string> out;
  for (const SavedKey& k : savedKeysOf(modeOf(P))) {
    const bool list = k.held == Held::List || k.held == Held::Records;
    out.push_back((k.own ? std::string() : P) + k.name + (list ? "<i>" : ""));
  }
  return out;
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

  // What the bounds are made from, as stored (each is checked below).
  const int overs = Prefs::getInt(P + "TotalOversToPlaySET");
  unsigned types = 0;
  int typeCount = 0;
  std::string typesText;
  for (const auto& [name, bit] : kTypeKeys) {
    const std::string saved = P + name + "SET";
    const int value = Prefs::getInt(saved);
    if (value == 1) {
      types |= bit;
      ++typeCount;
    }
    typesText += (typesText.empty() ? "" : ", ") + saved + " " + std::to_string(value);
  }
  Bounds b;
  b.longest = gm.overs.back();
  b.oversKept = std::clamp(overs, 0, b.longest);
  b.oversHeld = b.oversKept > 0 ? b.oversKept : b.longest;
  // The most overs the innings can have done: its overs where they end it
  // (a match saved with none plays on past them all), else no bound of play.
  b.oversDoneMost = mode.oversEnd && b.oversKept > 0 ? b.oversKept : kMaxOpenOvers;
  // Wickets and extras: ten and those of one innings, or counts that run on.
  b.wicketsMost = mode.countsRunOn ? kMaxTally : 10;
  b.extrasMost = mode.countsRunOn ? kMaxTally : kMaxInningsDeliveries;
  b.lastTeam = std::max(0, static_cast<int>(gm.TEAMS.size()) - 1);
  b.lastPlayer = std::max(0, squadSize - 1);
  b.lastGround = std::max(0, static_cast<int>(gm.GROUND.size()) - 1);
  b.listed = std::clamp(Prefs::getInt(P + "BallsTypeList.Count"), 0, kMaxOverDeliveries);
  b.decided = Prefs::getInt(P + "MatchEnd") == 1;
  b.resumeDecides = mode.resumeDecides;
  b.whole = whole;
  b.battingOnly = (types & kBattingOnly) != 0;
  b.bowlingOnly = (types & kBowlingOnly) != 0;

  int legal = 0;  // legal balls the open over lists
  const Stakes* stakes = stakesOf(gm, P);
  for (const SavedKey& k : savedKeysOf(mode)) {
    const std::string key = (k.own ? std::string() : P) + k.name;
    switch (k.held) {
      case Held::Int:
        if (!k.whenThere || Prefs::hasKey(key)) {
          const Span s = k.span(b);
          check(key, s.lo, s.hi);
        }
        break;
      case Held::RunRate: {
        const float runRate = Prefs::getFloat(key);
        if (problem.empty() && (Prefs::hasKey(key) || whole) && !holdsFloat(key))
          problem = key + (Prefs::hasKey(key) ? " not a number" : " missing");
        const Span s = k.span(b);
        if (problem.empty() && !(std::isfinite(runRate) && runRate >= static_cast<float>(s.lo) &&
                                 runRate <= static_cast<float>(s.hi)))
          problem = key + " " + std::to_string(runRate);
        break;
      }
      case Held::Copy: {
        const std::string saved = P + k.of;
        const int value = Prefs::getInt(key), savedValue = Prefs::getInt(saved);
        if (value == savedValue) break;
        const std::string as = !Prefs::hasKey(key) ? "missing" : !holdsInt(key) ? "not a whole number" : k.what;
        fail(key, value, as + ", but the saved match plays " + saved + " " + std::to_string(savedValue));
        break;
      }
      case Held::Stake: {
        const int bet = read(key);
        if (stakes && !isStake(*stakes, bet)) fail(key, bet, "not a stake of the mode");
        break;
      }
      case Held::LaunchStake: {
        const int launched = read(key), bet = Prefs::getInt(P + "BetValue");
        if (Prefs::hasKey(key) && launched != bet)
          fail(key, launched, "the launch's stake, but " + P + "BetValue is " + std::to_string(bet));
        break;
      }
      case Held::List:
        // Each entry a delivery kind; hit-and-score counts its balls by its
        // own keys, the others are held to the list below.
        for (int i = 0; problem.empty() && i < b.listed; ++i) {
          const std::string entry = key + std::to_string(i);
          if (!Prefs::hasKey(entry)) fail(entry, 0, "missing from the over's list");
          check(entry, 0, kSavedBallKinds - 1);
          if (Prefs::getInt(entry) == kSavedGoodBall) ++legal;
        }
        break;
      case Held::Records:  // read and parsed by the sides' rebuild before the check
      case Held::Text:     // every value reads as a setting
      case Held::AnyInt:
        break;
    }
  }

  // Values that go together. A whole save has a length, the same in the
  // snapshot and in the set-up's key, which the match reads again.
  const int setUpOvers = Prefs::getInt(P + "TotalOversToPlay");
  if (whole && overs < 1) fail(P + "TotalOversToPlaySET", overs, "a match of no length");
  if (whole && setUpOvers != overs)
    fail(P + "TotalOversToPlay", setUpOvers, "the set-up's overs, but the saved match plays " + std::to_string(overs));
  // One match type, one its mode's launch sets (a whole save has one: with
  // none the match never ends).
  if (problem.empty() && typeCount > 1) problem = typesText + " (one match type)";
  if (problem.empty() && whole && typeCount == 0) problem = typesText + " (a match of no type)";
  if (problem.empty() && (types & ~mode.types) != 0)
    problem = typesText + " (not a match type of the " + mode.name + ")";

  // The score within what the balls bowled of the innings could make, a
  // drawn target within what its overs could, a decision only on a finished
  // score. One delivery more is allowed: its runs may be in before it is
  // counted. A chase's target from a first innings is that innings' runs and
  // one, bounded as the runs are.
  if (whole && problem.empty()) {
    const int64_t bowled = int64_t{Prefs::getInt(P + "NoOfOversDoneSET")} * 6 + Prefs::getInt(P + "NoOfBallsThrownSET") +
                           Prefs::getInt(P + "TotalGameExtrasSET") + 1;
    const int runs = Prefs::getInt(P + "CurrentMatchRunsSET"), target = Prefs::getInt(P + "TargetRunsSET"),
              wickets = Prefs::getInt(P + "WicketCountSET");
    if (runs > kMaxRunsPerDelivery * bowled)
      fail(P + "CurrentMatchRunsSET", runs, "more than " + std::to_string(bowled) + " deliveries can make");
    if (wickets > bowled) fail(P + "WicketCountSET", wickets, "more than " + std::to_string(bowled) + " deliveries");
    const bool secondInnings = Prefs::getInt(P + "inningChange") == 1;
    // A drawn target (or a challenge's) is at most 19 runs an over: held
    // within what the legal balls of its overs could make.
    const int64_t drawnMost = int64_t{kMaxRunsPerDelivery} * 6 * overs + 1;
    if (!((types & kBattingBowling) != 0 && secondInnings) && target > drawnMost)
      fail(P + "TargetRunsSET", target, "more than a target drawn for " + std::to_string(overs) + " overs");
    // A chase has its target from its first ball on (the second innings from
    // the first's end): a resume without one draws a new one mid-match.
    const bool anyBall = bowled > 1 || b.listed > 0 || runs > 0 || wickets > 0;
    const bool chaseBegun = secondInnings || ((types & kBattingBowling) == 0 && anyBall);
    if (mode.targetBeforeFirstBall && target < 1 && chaseBegun)
      fail(P + "TargetRunsSET", target, "a chase under way with no target");
    if (b.decided && !finishedScore(P))
      fail(P + "MatchEnd", 1, "decided on " + std::to_string(runs) + "/" + std::to_string(wickets) + " chasing " +
                                  std::to_string(target) + ", not a finished score");
  }

  // The open over: no more legal balls counted than it lists (the list is
  // what the over goes on from; a count saved before the list caught up with
  // the last ball is lower, never higher).
  if (P != "H") {
    const int good = std::min(legal, 6);
    for (const char* name : {"goodBallCnt", "goodBallCntSET"})
      if (Prefs::getInt(P + name) > good)
        fail(P + name, Prefs::getInt(P + name), "the over's list holds " + std::to_string(good) + " legal balls");
  }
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
