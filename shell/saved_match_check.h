#pragma once
// What a saved match can hold, and the check of every value read back from
// one before it is played: the store is outside input (cut short, edited,
// damaged), so nothing stored sizes a loop or enters arithmetic unchecked.
// What each mode's resume reads is one table (saved_match_check.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include "framework/coin_tally.h"

struct MatchTables;
class GameManager;

// Deliveries of one over, extras included, as its list stores them: an over
// closes at its sixth legal ball only, so its no-balls and wides are bounded
// by nothing but the bowler. Far above any over a person bowls (at about five
// seconds a delivery, six days of no-balls on end); small enough that the
// walks over a stored count (a refusal's reset, the resume's list) stay short
// and small, whatever the count says (docs/prefs.md).
constexpr int kMaxOverDeliveries = 100000;
// Deliveries of one innings, extras included: bounded by nothing but the
// bowler either; about two years of deliveries on end.
constexpr int kMaxInningsDeliveries = 10000000;
// Runs one delivery can bring, extras and overthrows included: far above
// what is ever run.
constexpr int kMaxRunsPerDelivery = 12;
// Runs of one innings (and so a target, less one): that much a delivery for
// the most deliveries an innings has, far below where the match's sums of
// them (the booking's, the target's) could overflow.
constexpr int kMaxInningsRuns = kMaxRunsPerDelivery * kMaxInningsDeliveries;
// The delivery kinds the open over stores, 0 .. kSavedBallKinds - 1, the
// legal ball among them kSavedGoodBall (field/ball_type.cpp holds BALL_TYPE to them).
constexpr int kSavedBallKinds = 3;
constexpr int kSavedGoodBall = 0;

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

// Every key the check holds in a saved match of mode P, from the same tables
// it checks by; a key of a list (the open over's deliveries, the squads'
// records) once, as "<key><i>". What each mode's resume reads is held to it
// (tests/match/resume_keys_test.cpp).
std::vector<std::string> savedMatchKeys(const std::string& P);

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
