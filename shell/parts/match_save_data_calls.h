#pragma once
// MatchSaveDataCalls: the shell's match saves, as code outside the shell's
// save files calls them. Every path that writes ends with a flush of the store.
#include <string>

class MatchSaveDataCalls {
 public:
  virtual void SaveData() = 0;
  virtual void W_SaveData() = 0;
  virtual void SaveInGameData() = 0;
  virtual void OnApplicationKill() = 0;
  virtual void ResetNormalMatchPrefs() = 0;
  virtual void ResetWeeklyMatchPrefs() = 0;
  // Saves the match of the current mode for resuming (nothing in a quick
  // challenge). The resume flag is set only once the save has reached the
  // store's file; on a failed save it is cleared and the failure logged.
  // False when nothing resumable was saved.
  virtual bool SaveMatchForResume() = 0;
  // After a match save: sets the resume flag flagKey once the store's file
  // holds everything; on a failed flush clears it and logs. True when set.
  virtual bool SetResumeFlagAfterSave(const std::string& flagKey) = 0;

 protected:
  ~MatchSaveDataCalls() = default;
};
