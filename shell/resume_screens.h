#pragma once
// ResumeScreens: the resume of a saved match: the popups, what their buttons run and the reads of the saved match.

class GameManager;

class ResumeScreens {
 public:
  explicit ResumeScreens(GameManager& gm) : gm(gm) {}

  // Match resume: the popups and what their buttons run.
  void GameDataSave_Popup();
  void W_GameDataSave_Popup();
  void IPL_GameDataSave_Popup();
  void Weekly_Sure_Quit_Popup();
  void IPL_Sure_Quit_Popup();
  void LogOutPopUp();
  void Sure_Quit_Popup();
  // Resume the saved match; false (and the save treated as absent) when a
  // stored record is missing or does not parse.
  bool GetData();
  bool W_GetData();
  bool IPL_GetData();
  void ResetMatchData();
  void GetTotal_Runs_InGame();
  void LoadSelectedPlayMode();
  void LoadWeeklyTournament();
  void LoadIPL_Tournament();
  // What the popups' buttons do, one call per press.
  void GameDataSaveYes();
  void GameDataSaveNo();
  void WeeklyResumeYes();
  void WeeklyResumeNo();
  void LeagueResumeYes();
  void LeagueResumeNo();
  void WeeklyStartNewYes();
  void WeeklyStartNewNo();
  void LeagueStartNewYes();
  void LeagueStartNewNo();
  void LogOutYes();
  void LogOutNo();
  void SureQuitYes();
  void SureQuitNo();

 private:
  // Credits the league's current-match runs once (only while "IPLCoinsAdded" is 0).
  void creditLeagueRuns();
  GameManager& gm;
};
