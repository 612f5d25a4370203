#pragma once
// CupState: the champions cup in progress: the group table, the round, the
// wins, the sides and grounds of the next match.
#include <array>
#include <cstdint>

// The columns of the champions-cup group table.
enum class GROUP_TABLE : int32_t { WIN, LOST, TIED, POINTS };

struct CupState {
  std::array<std::array<int, 4>, 4> GroupTable{};  // [row][GROUP_TABLE]
  int TournamentplayerTeamIndex = 0, TournamentOppenentTeamIndex = 0;
  int playerTournamentRoundIndex = 0;
  int playerTournamentWinCount = 0;
  int TourGroundIndex = 0;
  bool isPlayerInGroupA = false;
  int playerTeamGroupIndex = 0, opponentTeamGroupindex = 0, otherGroupTeam_1 = 0, otherGroupTeam_2 = 0;
  bool Tournament_PopUp_Flag = false, TournamentLoseFlag = false;

  // The group table zeroed, stored, read back; one more win, one round on,
  // each stored and flushed (shell/match_save_data.cpp).
  void ResetGroupsPointTable();
  void saveGroupTable();
  void getGroupTableData();
  void updateTournamentWinCount();
  void updateTournamentRoundIndex();
  // The store's jump to the semi-final (shell/tournament_jump.cpp).
  void setJumpToSemiFinal_From_Menu();
};
