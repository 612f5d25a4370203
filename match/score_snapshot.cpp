// The score snapshot that makes a match resumable: the counters of the
// innings in play, the target, the match type and the open over's deliveries,
// under the mode's prefix, in a fixed order.
#include <algorithm>
#include <string>

#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "match/achievement.h"
#include "match/in_gamecontroller.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/match_save_data.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"
#include "shell/saved_match_check.h"

using eng::Prefs;

namespace {

bool weeklyResumePrefix() {
  return Prefs::getInt("WisPlayingWeekly_TournamentSET") == 1 && Prefs::getInt("GroupNormal") == 0 &&
         Prefs::getInt("isPlayingWeekly_Tournament") == 1;
}

bool recountPossible() {
  const BowlerScript* bowler = BowlerScript::SharedInstance();
  return bowler && GameManager::SharedInstance() && BatsmanScript::SharedInstance() && Achievement::SharedInstance() &&
         bowler->BowlerObject;
}

}  // namespace

void InGamecontroller::SaveIngameMatchPrefs() { saveSnapshot(true); }

std::string InGamecontroller::savePrefix(bool* weekly) const {
  const PlayModes* modes = GameManager::SharedInstance();
  const bool league = modes && modes->isPlayingIPL;
  const bool w = !league && ((modes && modes->isPlayingWeekly_Tournament) || weeklyResumePrefix());
  if (weekly) *weekly = w;
  return league ? std::string("IPL") : w ? std::string("W") : Prefs::getString("DataPrefix");
}

void InGamecontroller::saveSnapshot(bool closeOver) {
  if (resultSaved) return;
  if (recountPossible()) {
    if (closeOver) setOverDetails();
    else recountOpenOver();
  }
  writeSnapshotKeys();
  // The squads' cards (who is out, the runs, the overs bowled) go with the
  // score, as the tap to play saves them: a resume before the next tap then
  // sends a dismissed batsman off. Not once the match is decided, nor in the
  // weekly and league modes, whose save offers the match again.
  const PlayModes* modes = GameManager::SharedInstance();
  GameManager* shell = GameManager::SharedInstance();
  if (closeOver && modes && !MatchEnd && !modes->isPlayingWeekly_Tournament && !modes->isPlayingIPL) MatchSaveData(*shell).SaveData();
  // On the disk at once: the match's GUI pass, which otherwise flushes the
  // store, does not run on the screens between balls (innings end, the
  // choosers), and a kill there would play the last ball again.
  Prefs::save();
}

void InGamecontroller::writeSnapshotKeys() {
  bool weekly = false;
  const std::string P = savePrefix(&weekly);
  auto put = [&P](const char* key, int value) { Prefs::setInt(P + key, value); };
  if (!weekly) {
    put("isPlayerBattingSET", isPlayerBatting ? 1 : 0);
    put("TotalOversToPlay", TotalOversToPlay);
    put("TotalOversToPlaySET", TotalOversToPlay);
  }
  put("CurrentMatchRuns", CurrentMatchRuns);
  put("CurrentMatchRunsSET", CurrentMatchRuns);
  put("TargetRuns", TargetRuns);
  put("TargetRunsSET", TargetRuns);
  put("WicketCount", WicketCount);
  put("WicketCountSET", WicketCount);
  put("FirstInningsWicketsSET", FirstInningsWickets);
  put("TotalWicketCountSET", TotalWicketCount);
  put("TotalGameExtras", TotalGameExtras);
  put("NoOfOversDone", NoOfOversDone);
  put("goodBallCnt", goodBallCnt);
  put("NoOfBallsThrown", NoOfBallsThrown);
  put("inningChange", inningChange ? 1 : 0);
  put("OverExtras", OverExtras);
  Prefs::setFloat(P + "RunRate", RunRate);
  put("runsRequireToWin", runsRequireToWin);
  put("ballsRemaining", ballsRemaining);
  for (size_t i = 0; i < BallsTypeList.size(); ++i)
    Prefs::setInt(P + "BallsTypeList.ToString()" + std::to_string(i), static_cast<int>(BallsTypeList[i]));
  put("BallsTypeList.Count", static_cast<int>(BallsTypeList.size()));
  put("TotalGameExtrasSET", Prefs::getInt(P + "TotalGameExtras"));
  put("NoOfOversDoneSET", Prefs::getInt(P + "NoOfOversDone"));
  put("goodBallCntSET", Prefs::getInt(P + "goodBallCnt"));
  put("NoOfBallsThrownSET", Prefs::getInt(P + "NoOfBallsThrown"));
  put("OverExtrasSET", Prefs::getInt(P + "OverExtras"));
  Prefs::setFloat(P + "RunRateSET", Prefs::getFloat(P + "RunRate"));
  put("isBattingOnlySET", isBattingOnly ? 1 : 0);
  put("isBowlingOnlySET", isBowlingOnly ? 1 : 0);
  put("isBattingBowlingSET", isBattingBowling ? 1 : 0);
  if (P == "H" && Prefs::getInt("isFunModeSET") == 1 && Prefs::getInt("GroupNormal") == 1) {
    Prefs::setInt("FunModeCurrentMatchRunsSET", CurrentMatchRuns);
    Prefs::setInt("no_FunBallsPlayedSET", no_FunBallsPlayed);
    Prefs::setInt("no_oldFunBallPlayedSET", no_oldFunBallPlayed);
    Prefs::setInt("no_oldMatchRunsSET", no_oldMatchRuns);
  }
}

void InGamecontroller::LoadValueFromServer() {
  BallsTypeList.clear();
  const int count = std::clamp(Prefs::getInt("IPLBallsTypeList.Count"), 0, kMaxOverDeliveries);
  for (int i = 0; i < count; ++i) BallsTypeList.push_back(ballTypeFromStored(Prefs::getInt("IPLBallsTypeList.ToString()" + std::to_string(i))));
}
