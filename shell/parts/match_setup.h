#pragma once
// MatchSetup: the match being set up or played: ground, overs, stake,
// difficulty, the two teams, the side batting and the innings kind.

struct MatchSetup {
  int GroundIndex = 0;
  int OverIndex = 0;
  int BetIndex = 0;
  int DifficultyIndex = 0;
  int DotPos = 0;
  int playerTeamIndex = 3;
  int opponentTeamIndex = 4;
  int OverLimit = 2;
  bool isPlayerBatting = false, isBattingOnly = false, isBowlingOnly = false, isBattingBowling = false;
  int LeagueSelectedNo = 0;
};
