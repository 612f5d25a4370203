#pragma once
// MatchSaveData: the match's save data: what a match writes for resuming and the resets of a mode's keys.
#include <string>

class GameManager;

class MatchSaveData {
 public:
  explicit MatchSaveData(GameManager& gm) : gm(gm) {}

  // Every path here that writes ends with a flush of the store.
  void SaveData();
  void W_SaveData();
  void SaveInGameData();
  void OnApplicationKill();
  void beginFreshMatchSave();
  void resetnormalPrefs(const std::string& append);
  void ResetNormalMatchPrefs();
  void ResetWeeklyMatchPrefs();
  // Saves the match of the current mode for resuming (nothing in a quick
  // challenge). The resume flag is set only once the save has reached the
  // store's file; on a failed save it is cleared and the failure logged.
  // False when nothing resumable was saved.
  bool SaveMatchForResume();
  // After a match save: sets the resume flag flagKey once the store's file
  // holds everything; on a failed flush clears it and logs. True when set.
  bool SetResumeFlagAfterSave(const std::string& flagKey);

 private:
  GameManager& gm;
};
