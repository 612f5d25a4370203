#pragma once
// What a saved match can hold, and the check of every value read back from
// one before it is played: the store is outside input (cut short, edited,
// damaged), so nothing stored sizes a loop or enters arithmetic unchecked.
// What each mode's resume reads is one table (saved_match_check.cpp).
#include <cstdint>
#include <string>
#include <vector>

struct MatchTables;
class GameManager;

// Deliveries of one over, extras included: far above any over played, small
// enough to bound every loop over the stored entries.
constexpr int kMaxOverDeliveries = 60;
// The delivery kinds the open over stores, 0 .. kSavedBallKinds - 1, the
// legal ball among them kSavedGoodBall (field/ball_type.cpp holds BALL_TYPE to them).
constexpr int kSavedBallKinds = 3;
constexpr int kSavedGoodBall = 0;
// Runs of one innings, and the coin balance and lifetime runs: far above what
// the game pays, far below where sums of them could overflow.
constexpr int kMaxInningsRuns = 100000;
constexpr int kMaxTally = 1000000000;

// a + b held within 0..kMaxTally (a balance or a lifetime total).
int addToTally(int64_t a, int64_t b);

// The stored team indices the resume of mode P builds the two sides from;
// both empty when the mode plays fixed sides (fixedPlayer, fixedOpponent).
struct SavedSides {
  std::string playerKey, opponentKey;
  int fixedPlayer = 0, fixedOpponent = 1;
  int player() const;    // as stored (the fixed side when none is)
  int opponent() const;
};
SavedSides savedSidesOf(const std::string& P);

// The first value of the saved match under prefix P (both halves: squad
// places and score snapshot) outside what the rules of its mode can produce,
// alone or with the values it depends on, as "QWicketCountSET 11 (0..10)";
// "" when every value holds. A key of another type, or missing from a save
// its launch writes whole (quick match, cup, challenge), is such a value;
// so is a key the resume's own save copies into the snapshot (the set-up's
// match type and sides) that differs from the snapshot's copy.
// squadSize is the number of players of each rebuilt squad.
std::string savedMatchProblem(const MatchTables& gm, const std::string& P, int squadSize);

// The stake a refused saved match under P gives back: what its launch took
// (P"BetValue", and its copy P"BetValueSET" made at the launch: the smaller
// when both are stakes of the mode, the copy when the stake key is not one).
// Without a readable copy the launch's stake cannot be told: no more than
// the mode's smallest stake comes back (smallest set). Nothing once the match
// was decided and booked on a finished score, nor in a mode that takes no
// stake, nor when neither key holds a stake of the mode.
struct StakeBack {
  int coins = 0;
  bool smallest = false;
};
StakeBack stakeOwed(const MatchTables& gm, const std::string& P);

// A refused saved match, told once: the player's words the first time they
// are asked after noteRefusedMatch (every match refused since), "" otherwise.
// The words belong to the live shell object (a new shell starts with none);
// the runner shows them on the profile's notice card.
void noteRefusedMatch(GameManager& gm, const std::string& P, StakeBack stake);
std::string takeRefusedMatchNotice();

// The prefixes of the modes whose launch takes a stake (quick match, cup).
std::vector<std::string> stakedModes();

// Whether the resume offer of mode P is damaged: its two flags neither both
// on (offered) nor both off (no match), on a match staked and not settled.
bool savedMatchOfferDamaged(const std::string& P);

// At start: a staked match (quick match, cup) whose resume offer is damaged
// is refused as an unreadable one is, its stake back and the player told,
// never left in the store unoffered.
void refuseMatchesWithoutOffer(GameManager& gm);
