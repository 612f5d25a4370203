// The champions cup's progress: which round the player's side is in, whom it
// meets there and on which ground, and the draws for the semi-final and final.
// Group positions are not stored; every call works them out again from the
// stored team and round, so a resumed or restarted cup books the right rows.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"
#include "services/flurry_integration.h"
#include "shell/cup_setup.h"
#include "shell/game_manager.h"

using eng::Prefs;

namespace {

// Position of name in list, -1 when absent.
int indexIn(const std::vector<std::string>& list, const std::string& name) {
  const auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::vector<std::string> splitOnHash(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find('#', from)) != std::string::npos; from = at + 1)
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// TEAMS index of the team at pos in list; 0 when there is none.
int teamAt(const std::vector<std::string>& teams, const std::vector<std::string>& list, int pos) {
  if (pos < 0 || pos >= static_cast<int>(list.size())) return 0;
  return std::max(0, indexIn(teams, list[static_cast<size_t>(pos)]));
}

// One uniform draw of 0..99, "above 50" picking the higher index of a pair.
bool drawHigher() { return eng::Random::range(0, 100) > 50; }

// A stored draw (a position 0-3 in a group list); -1 when not drawn. A value
// outside 0-3 (a damaged store) counts as not drawn, so it is drawn again.
int storedDraw(const char* key) {
  const int v = Prefs::getInt(key, -1);
  return v >= 0 && v <= 3 ? v : -1;
}

}  // namespace

int CupSetup::GetTournamentOpponentTeam(const std::string& Player) {
  const int r = gm.playerTournamentRoundIndex;
  std::vector<std::string>& own = gm.isPlayerInGroupA ? gm.Group_A : gm.Group_B;
  std::vector<std::string>& other = gm.isPlayerInGroupA ? gm.Group_B : gm.Group_A;

  if (r >= 0 && r <= 2) {
    const auto fixture = gm.Matches.find(Player);
    const std::vector<std::string> f = fixture == gm.Matches.end() ? std::vector<std::string>{} : splitOnHash(fixture->second);
    const int opponent = f.size() == 6 ? indexIn(gm.TEAMS, f[static_cast<size_t>(r)]) : -1;
    if (opponent < 0) {
      eng::log::warning("GetTournamentOpponentTeam: no fixture for " + Player);
      resetTournament();
      return 0;
    }
    static constexpr int kOtherPairing[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    // Positions are used as table rows, so a name missing from the tables maps to row 0.
    const auto position = [](const std::vector<std::string>& list, const std::string& name) {
      return std::max(0, indexIn(list, name));
    };
    gm.TourGroundIndex = position(gm.GROUND, f[static_cast<size_t>(r + 3)]);
    gm.opponentTeamGroupindex = position(own, f[static_cast<size_t>(r)]);
    gm.otherGroupTeam_1 = position(own, f[static_cast<size_t>(kOtherPairing[r][0])]);
    gm.otherGroupTeam_2 = position(own, f[static_cast<size_t>(kOtherPairing[r][1])]);
    Prefs::setInt("SemiFinalTeamIndex", -1);
    Prefs::setInt("FinalTeamIndex", -1);
    return opponent;
  }

  if (r == 3) {
    if (storedDraw("SemiFinalTeamIndex") < 0) {
      logFacadeEvent(ANALYTICS_EVENTS::SEMIFINAL);
      if (drawHigher())
        selectFromPart2(other);
      else
        selectFromPart1(other);
    }
    const int semi = storedDraw("SemiFinalTeamIndex");
    gm.TourGroundIndex = semi > 1 ? 2 : 0;
    return teamAt(gm.TEAMS, other, semi);
  }

  if (r == 4) {
    gm.TourGroundIndex = 1;
    if (storedDraw("FinalTeamIndex") < 0) {
      if (storedDraw("SemiFinalTeamIndex") <= 1)
        selectFromFinalPart2();
      else
        SelectFromFinalPart1();
    }
    return teamAt(gm.TEAMS, other, storedDraw("FinalTeamIndex"));
  }

  resetTournament();
  return 0;
}

void CupSetup::setTournamentParameters() {
  gm.playerTournamentRoundIndex = Prefs::getInt("playerTournamentRoundIndex");
  gm.playerTournamentWinCount = Prefs::getInt("playerTournamentWinCount");
  // The cup's side is the stored one: a side picked for challenge mode, which
  // shares the field, never becomes the cup's.
  gm.TournamentplayerTeamIndex = Prefs::getInt("TournamentplayerTeamIndex");
  if (gm.TEAMS.empty()) {
    eng::log::warning("setTournamentParameters: built-in tables not loaded");
    return;
  }
  if (gm.TournamentplayerTeamIndex < 0 || gm.TournamentplayerTeamIndex >= static_cast<int>(gm.TEAMS.size())) {
    // Only a damaged store gets here; the cup starts again with the first team.
    eng::log::warning("setTournamentParameters: no team " + std::to_string(gm.TournamentplayerTeamIndex));
    gm.TournamentplayerTeamIndex = 0;
    resetTournament();
  }
  Prefs::setInt("TournamentplayerTeamIndex", gm.TournamentplayerTeamIndex);

  const std::string& side = gm.TEAMS[static_cast<size_t>(gm.TournamentplayerTeamIndex)];
  const int inA = indexIn(gm.Group_A, side);
  gm.isPlayerInGroupA = inA >= 0;
  Prefs::setInt("isPlayerInGroupA", gm.isPlayerInGroupA ? 0 : 1);
  gm.playerTeamGroupIndex = std::max(0, gm.isPlayerInGroupA ? inA : indexIn(gm.Group_B, side));

  gm.TournamentOppenentTeamIndex = GetTournamentOpponentTeam(side);
  Prefs::setInt(gm.DataPrefix + "GroundIndex", gm.TourGroundIndex);
  Prefs::setInt("TournamentOppenentTeamIndex", gm.TournamentOppenentTeamIndex);
  // Flushed so a drawn semi-final or final opponent cannot be drawn again by
  // killing the game before the next save.
  Prefs::save();
}

void CupSetup::resetTournament() {
  Prefs::setInt("TournamentplayerTeamIndex", 0);
  Prefs::setInt("ShowTournamentTeamSelectScreen", 0);
  Prefs::setInt("playerTournamentRoundIndex", 0);
  Prefs::setInt("SemiFinalTeamIndex", -1);
  Prefs::setInt("FinalTeamIndex", -1);
  Prefs::setInt("playerTournamentWinCount", 0);
  gm.playerTournamentRoundIndex = 0;
  gm.playerTournamentWinCount = 0;
  gm.ResetGroupsPointTable();
}

void CupSetup::selectFromPart1(std::vector<std::string>&) { Prefs::setInt("SemiFinalTeamIndex", drawHigher() ? 1 : 0); }

void CupSetup::selectFromPart2(std::vector<std::string>&) { Prefs::setInt("SemiFinalTeamIndex", drawHigher() ? 3 : 2); }

void CupSetup::SelectFromFinalPart1() { Prefs::setInt("FinalTeamIndex", drawHigher() ? 1 : 0); }

void CupSetup::selectFromFinalPart2() { Prefs::setInt("FinalTeamIndex", drawHigher() ? 3 : 2); }
