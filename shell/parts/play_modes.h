#pragma once
// PlayModes: which mode is being played (its store prefix and flags), and
// the first-time guides' counter.
#include <string>

struct PlayModes {
  std::string DataPrefix;  // "Q", "T", "H", "QC", "W" or "IPL"
  bool isFunMode = false;
  bool isPlayingTournament = false, isPlayingWeekly_Tournament = false, isPlayingIPL = false,
       isPlayingQuickChallenges = false;
  bool isQuickMatch = false, isQuickChallnege = false, isChampionsCup = false, isplaynearn = false;
  bool isQuickmatchStart = false, isQuickChallnegeStart = false, isChampionsCupStart = false;
  bool showstartfunmodeinfo = false;
  bool isShowPowerTip = false;
  int helpCount = 0;
};
