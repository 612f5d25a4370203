// The objective table of the first two challenge leagues and its one
// evaluation.
#include "match/challenge_objectives.h"

#include <algorithm>
#include <string_view>

namespace challenge {
namespace {

// What a secondary objective tests.
enum class Kind {
  Fours,           // fours >= goal; the banner shows how many are still needed
  Sixes,           // sixes >= goal; likewise
  FourHatTricks,   // hat-tricks of fours >= goal; the banner shows the count
  SixHatTricks,    // hat-tricks of sixes >= goal
  Partnership,     // the current partnership >= goal
  CreaseBatsman,   // the striker or the non-striker >= goal
  BothCrease,      // the striker and the non-striker >= goal
  OrderExact25,    // three of the first four in the batting order on exactly 25
  OverSixes,       // sixes in one over >= goal (latched)
  OverRuns25,      // runs in one over >= goal (latched)
  OverRuns30,      // likewise, on the 30-run arming
  OneRunEachOver,  // an over of six singles (latched)
};

// One test of a row: holds() compares the counter picked by kind with goal. OneRunEachOver is the
// exception, since its counter is a bool and its goal is not read.
struct Objective {
  Kind kind;
  int goal;
};

// One round of a league, found by its 0-based number. The text views a string literal, so the view
// stays valid for the whole run.
struct Row {
  int target;
  Objective first, second;
  // The banner text: %1 and %2 stand for the shown value of each objective.
  std::string_view text;
};

using K = Kind;

// The texts spell fixed goals out as plain characters, such as the 45 in "%2 / 45", so a changed
// goal needs its text changed too. A row left out would still compile and give a zero-filled round
// with target 0.
constexpr Row kLeague1[kRounds] = {
    {30, {K::Fours, 2}, {K::Sixes, 2}, "4's Needed = %1\r\n\n 6's Needed = %2"},
    {43, {K::Fours, 4}, {K::Sixes, 3}, "4's Needed = %1\r\n\n 6's Needed = %2"},
    {50, {K::Fours, 5}, {K::Sixes, 3}, "4's Needed = %1\r\n\n 6's Needed = %2"},
    {50, {K::FourHatTricks, 1}, {K::Partnership, 45}, "Hattrick of 4's = %1 / 1\r\n\n Partnership Runs = %2 / 45"},
    {50, {K::SixHatTricks, 1}, {K::Partnership, 50}, "Hattrick of 6's = %1 / 1\r\n\n Partnership Runs = %2 / 50"},
    {55, {K::FourHatTricks, 1}, {K::SixHatTricks, 1}, "Hattrick of 4's = %1 / 1\r\n\n Hattrick of 6's = %2 / 1"},
    {60, {K::FourHatTricks, 2}, {K::Partnership, 50}, "Hattrick of 4's = %1 / 2\r\n\n Partnership Runs = %2 / 50"},
    {60, {K::SixHatTricks, 2}, {K::CreaseBatsman, 50}, "Hattrick of 6's = %1 / 2\r\n\n Individual Batsman Run = 50"},
    {65, {K::CreaseBatsman, 50}, {K::Partnership, 60}, "Individual Batsman Run = 50\r\n\nPartnership Runs = %2 / 60"},
    {65, {K::Fours, 10}, {K::CreaseBatsman, 50}, "4's Needed = %1\r\n\n Individual Batsman Run = 50"},
    {65, {K::FourHatTricks, 3}, {K::CreaseBatsman, 50}, "Hattrick of 4's = %1 / 3\r\n\n Individual Batsman Run = 50"},
    {70, {K::FourHatTricks, 1}, {K::SixHatTricks, 3}, "Hattrick of 4's = %1 /1\r\n\n Hattrick of 6's = %2 / 3"},
    {70, {K::Sixes, 10}, {K::CreaseBatsman, 50}, "6's Needed = %1\r\n\n Individual Batsman Run = 50"},
    {75, {K::BothCrease, 25}, {K::CreaseBatsman, 50}, "2 Batsman Score = 25 each\r\n\n Individual Batsman Run = 50"},
    {75, {K::OverSixes, 6}, {K::Partnership, 75}, "Six 6's in One Over\r\n\n Partnership Runs = %2 / 75"},
};

// For the over-run kinds, the kind picks which armed counter is read and the number beside it is
// what that counter must reach.
constexpr Row kLeague2[kRounds] = {
    {35, {K::Fours, 4}, {K::Sixes, 2}, "4's Needed = %1\r\n\n 6's Needed = %2"},
    {40, {K::Fours, 5}, {K::Sixes, 2}, "4's Needed = %1\r\n\n 6's Needed = %2"},
    {50, {K::Fours, 5}, {K::Sixes, 3}, "4's Needed = %1\r\n\n 6's Needed = %2"},
    {50, {K::Fours, 5}, {K::Sixes, 5}, "4's Needed = %1\r\n\n 6's Needed = %2"},
    {50, {K::FourHatTricks, 1}, {K::Sixes, 3}, "Hattrick of 4's = %1 / 1\r\n\n 6's Needed = %2"},
    {55, {K::SixHatTricks, 1}, {K::OverRuns25, 25}, "Hattrick of 6's = %1 / 1\r\n\n 25 Runs in One Over"},
    {60, {K::FourHatTricks, 2}, {K::Sixes, 4}, "Hattrick of 4's = %1 / 2\r\n\n 6's Needed = %2"},
    {60, {K::SixHatTricks, 2}, {K::Partnership, 55}, "Hattrick of 6's = %1 / 2\r\n\nPartnership Runs = %2 / 55"},
    {65, {K::OverRuns30, 30}, {K::CreaseBatsman, 50}, "30 Runs in One Over\r\n\n Individual Batsman Run = 50"},
    {65, {K::Fours, 12}, {K::CreaseBatsman, 55}, "4's Needed = %1\r\n\n Individual Batsman Run = 55"},
    {65, {K::FourHatTricks, 3}, {K::CreaseBatsman, 60}, "Hattrick of 4's = %1 / 3\r\n\n Individual Batsman Run = 60"},
    {70, {K::FourHatTricks, 1}, {K::SixHatTricks, 3}, "Hattrick of 4's = %1 / 1\r\n\n Hattrick of 6's = %2 / 3"},
    {75, {K::Sixes, 12}, {K::CreaseBatsman, 65}, "6's Needed = %1\r\n\n Individual Batsman Run = 65"},
    {75, {K::OrderExact25, 25}, {K::OverRuns25, 25}, "3 Batsman Score = 25 each\r\n\n 25 Runs in one Over"},
    {78, {K::OneRunEachOver, 1}, {K::Partnership, 78}, "1 Run per ball One Over\r\n\n Partnership Runs = %2 / 78"},
};

// Both tables are reached only through this bounds check. Callers take null as no such round and
// answer 0, false, nothing met or an empty text.
const Row* row(int league, int round) {
  if (round < 0 || round >= kRounds) return nullptr;
  if (league == 1) return &kLeague1[round];
  if (league == 2) return &kLeague2[round];
  return nullptr;
}

// Most of these look at the current over only, which says nothing about earlier overs, so Evaluate
// has to remember a success. Kinds not listed must hold at the moment of the check.
bool latched(Kind k) { return k == K::OverSixes || k == K::OverRuns25 || k == K::OverRuns30 || k == K::OneRunEachOver; }

// Judges the counters as they stand now, with no memory of earlier balls; remembering is left to
// Evaluate.
bool holds(const Objective& o, const Counters& c) {
  switch (o.kind) {
    case K::Fours: return c.fours >= o.goal;
    case K::Sixes: return c.sixes >= o.goal;
    case K::FourHatTricks: return c.fourHatTricks >= o.goal;
    case K::SixHatTricks: return c.sixHatTricks >= o.goal;
    case K::Partnership: return c.partnership >= o.goal;
    // One of the two is enough: with goal 50, scores of 12 and 53 pass.
    case K::CreaseBatsman: return c.strikerRuns >= o.goal || c.nonStrikerRuns >= o.goal;
    // Both must reach it: with goal 25, scores of 12 and 53 fail.
    case K::BothCrease: return c.strikerRuns >= o.goal && c.nonStrikerRuns >= o.goal;
    case K::OrderExact25: {
      const auto& r = c.orderRuns;
      auto on = [&](size_t i) { return r[i] == o.goal; };
      return (on(0) && on(1) && on(2)) || (on(1) && on(2) && on(3)) || (on(0) && on(2) && on(3));
    }
    case K::OverSixes: return c.overSixes >= o.goal;
    // The counter is -1 while the over is not armed, which can never reach the goal.
    case K::OverRuns25: return c.overRuns25 >= o.goal;
    case K::OverRuns30: return c.overRuns30 >= o.goal;
    case K::OneRunEachOver: return c.oneRunEachOver;
  }
  // Every kind returns above, so this serves only a value outside the enum.
  return false;
}

// The number the banner shows for an objective: what is still needed for a
// boundary count (never below 0), the count itself otherwise.
int shown(const Objective& o, const Counters& c) {
  switch (o.kind) {
    // With goal 4 and 6 fours hit, 4 - 6 = -2 is raised to 0.
    case K::Fours: return std::max(0, o.goal - c.fours);
    case K::Sixes: return std::max(0, o.goal - c.sixes);
    case K::FourHatTricks: return c.fourHatTricks;
    case K::SixHatTricks: return c.sixHatTricks;
    case K::Partnership: return c.partnership;
    // The remaining kinds have no placeholder in their rows' texts, so this 0 is not printed. A
    // row that wants %1 or %2 for one of them needs a case here first.
    default: return 0;
  }
}

}  // namespace

int Target(int league, int round) {
  const Row* r = row(league, round);
  return r ? r->target : 0;
}

// A value of which other than 1 asks about the second objective.
bool IsLatched(int league, int round, int which) {
  const Row* r = row(league, round);
  return r && latched(which == 1 ? r->first.kind : r->second.kind);
}

// Works from its arguments alone and changes nothing, so the live check and the booking can share
// it and cannot disagree on the rules.
Met Evaluate(int league, int round, const Counters& c, const Latch& latch) {
  Met m;
  const Row* r = row(league, round);
  if (!r) return m;
  // Both parts must hold: with target 30, 30 runs off 18 balls pass and off 19 balls fail. No
  // latch is applied to the primary objective.
  m.primary = c.runs >= r->target && c.balls <= kBallsAllowed;
  // The latch counts only for latched kinds. The live check sets the match's flags for every kind,
  // so a partnership goal reached and then lost arrives with its latch set and still fails here,
  // while a 25-run over stays met.
  m.secondary1 = holds(r->first, c) || (latched(r->first.kind) && latch.secondary1);
  m.secondary2 = holds(r->second, c) || (latched(r->second.kind) && latch.secondary2);
  return m;
}

std::string ObjectiveText(int league, int round, const Counters& c) {
  const Row* r = row(league, round);
  if (!r) return {};
  std::string out;
  // The extra room is for the digits and only saves a reallocation; a longer text still grows.
  out.reserve(r->text.size() + 8);
  for (size_t i = 0; i < r->text.size(); ++i) {
    const char ch = r->text[i];
    // The length is tested before the next character is read. A % at the very end, or before
    // anything but 1 or 2, is copied as it is.
    if (ch == '%' && i + 1 < r->text.size() && (r->text[i + 1] == '1' || r->text[i + 1] == '2')) {
      // In league 1, round 0, with 1 four and 3 sixes, %1 becomes 2 - 1 = 1 and %2 becomes 0.
      out += std::to_string(shown(r->text[i + 1] == '1' ? r->first : r->second, c));
      // Steps over the digit, which would otherwise be copied after the number.
      ++i;
    } else {
      out += ch;
    }
  }
  return out;
}

// The unit is for one star, so three stars in round 4 are worth 3 * 500 = 1500. The steps at 3 and
// 9 must match the bands of the result panel, which takes the unit from a band's first round.
int CoinUnit(int round) {
  if (round < 0 || round >= kRounds) return 0;
  if (round < 3) return 250;
  if (round < 9) return 500;
  return 1000;
}

}  // namespace challenge
