#pragma once
// MatchResult: the decided match and its result screen: who won, the runs
// and wickets, what the panels have shown, the cameras of the result ground.
#include <string>

#include "platform/core/ref.h"

namespace eng {
class GameObject;
}  // namespace eng

struct MatchResult {
  bool isMatchDraw = false, isPlayerTeamWin = false;
  int CurrentMatchRuns = 0, TargetRuns = 0, WicketCount = 0, ballsRemaining = 0;
  bool isYouWin = false, CallWinOnce = false, showWinScreen = false, showStamp = false,
       isResultScreenVideoShown = false, isCoinsAdded = false, ispostFb = false;
  int count = 0;
  bool isQuickChallengeWin = false, isGemsEarned = false;
  int gemsRoundCount = 0;
  std::string faceBookPostMsg;
  bool isFBShare = false, isallowFbshare = false;
  eng::Ref<eng::GameObject> GroundObject;
  eng::Ref<eng::GameObject> LoseGround_Camera, YouWin_CheerGirl_Camera, TieTexture_Camera;
  // The lifetime runs last sent to the leaderboard (-1: none yet this run).
  long lastSubmittedTotalRuns = -1;
  bool resultCoinsSoundPlayed = false;  // the win panel's coin sound has played
};
