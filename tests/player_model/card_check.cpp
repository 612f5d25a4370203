/*
 * Recounts a match from its parsed delivery lines and writes a row of text where the scores or the
 * squads' own tallies differ. The three checks share one output stream and run in a fixed order:
 * side totals, the score's rise from release to release, then the batsmen of both squads.
 */
#include "tests/player_model/card_check.h"

#include <sstream>

#include "shell/player_details.h"

namespace player_model {

namespace {

const char* sideName(bool playerBats) { return playerBats ? "player" : "computer"; }

void sideTotals(const MatchLines& m, std::ostringstream& out) {
  // The bool playerBats is the index: lines[0] sums the computer's balls, lines[1] the player's.
  int lines[2] = {0, 0};
  for (const DeliveryLine& d : m.deliveries) lines[d.playerBats] += d.runs;
  if (lines[1] != m.playerRuns)
    out << "the player's score " << m.playerRuns << ", his balls' lines " << lines[1] << "\n";
  if (lines[0] != m.opponentRuns)
    out << "the computer's score " << m.opponentRuns << ", its balls' lines " << lines[0] << "\n";
}

void ballByBall(const MatchLines& m, const std::vector<Release>& releases, std::ostringstream& out) {
  // Releases and lines are paired by index, so with unequal counts the rises could not be matched
  // to balls; one row says so and the check stops.
  if (releases.size() != m.deliveries.size()) {
    out << releases.size() << " releases, " << m.deliveries.size() << " lines\n";
    return;
  }
  for (size_t i = 0; i < releases.size(); ++i) {
    const DeliveryLine& d = m.deliveries[i];
    const bool sameSideNext = i + 1 < releases.size() && releases[i + 1].playerBats == d.playerBats;
    // The last ball of an innings has no later release of its own side, so the side's final total
    // closes it: released at 96 with a total of 100, it must have runs=4.
    const int after = sameSideNext ? releases[i + 1].score : d.playerBats ? m.playerRuns : m.opponentRuns;
    const int rose = after - releases[i].score;
    if (rose != d.runs || releases[i].playerBats != d.playerBats)
      out << "ball " << d.over << " (" << sideName(d.playerBats) << ", striker " << d.striker << ") " << d.outcome
          << (d.extra.empty() ? "" : " extra=" + d.extra) << " runs=" << d.runs << ": the score rose by " << rose
          << "\n";
  }
}

void batsmen(const MatchLines& m, const Squad& squad, bool playerBats, std::ostringstream& out) {
  for (const auto& p : squad) {
    if (!p) continue;
    int balls = 0, runs = 0;
    for (const DeliveryLine& d : m.deliveries) {
      if (d.playerBats != playerBats || d.striker != p->PlayerId) continue;
      // A no-ball with runs=5 adds no ball and 4 runs; a wide adds neither.
      balls += d.legal();
      runs += d.strikerRuns();
    }
    if (balls != p->BallsPlayed || runs != p->BatsmanRuns)
      out << sideName(playerBats) << "'s batsman " << p->PlayerId << " (" << p->Name << "): the card " << p->BatsmanRuns
          << " runs off " << p->BallsPlayed << " balls, his lines " << runs << " off " << balls << "\n";
  }
}

}  // namespace

std::string cardAgainstLines(const MatchLines& m, const std::vector<Release>& releases, const Squad& player,
                             const Squad& computer) {
  std::ostringstream out;
  sideTotals(m, out);
  ballByBall(m, releases, out);
  batsmen(m, player, true, out);
  batsmen(m, computer, false, out);
  return out.str();
}

}  // namespace player_model
