// Match start and resume: the start step (fresh or restored from the score
// snapshot), the ground scene loaded on top, the fielders and fielding spots,
// the match-type set-up and the kits of both sides.
#include <algorithm>
#include <string>

#include "field/batsman_script.h"
#include "field/batsman_states.h"
#include "field/bowler_script.h"
#include "field/fielder.h"
#include "match/in_gamecontroller.h"
#include "match/match_entry_steps.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/resources/resources.h"
#include "platform/resources/text_asset.h"
#include "platform/resources/texture.h"
#include "shell/game_manager.h"
#include "shell/parts/match_result.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/squad_state.h"
#include "shell/resume_offer.h"
#include "shell/saved_match_check.h"

using eng::Prefs;

namespace {

// Keeps empty pieces, so positions stay aligned with the text: "a//b" cut at '/' gives "a", "" and
// "b". An empty text gives one empty piece, so the result has at least one entry.
std::vector<std::string> splitAt(const std::string& text, char sep) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(sep, from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    // After a trailing separator this equals text.size(). The next find then fails and substr
    // yields the final empty piece, so the loop still ends.
    from = at + 1;
  }
}

// GROUND[index]; an index outside the table falls back to 0.
std::string groundName(const MatchTables* tables, int index) {
  // Without the table there is no name to give. The empty string makes LoadStadium log a warning
  // and return without loading.
  if (!tables || tables->GROUND.empty()) return std::string();
  if (index < 0 || index >= static_cast<int>(tables->GROUND.size())) {
    eng::log::warning("Ground index " + std::to_string(index) + " outside the grounds; ground 0 is used");
    index = 0;
  }
  return tables->GROUND[static_cast<size_t>(index)];
}

void skyBox(bool night) {
  eng::RenderSettings::setSkybox(
      eng::Resources::load<eng::Material>(night ? "SkyBox/StarryNight Skybox" : "SkyBox/Sunny3 Skybox"));
}

std::shared_ptr<eng::Texture> texture(const std::string& path) { return eng::Resources::load<eng::Texture>(path); }

// A material that is not there is skipped, so callers can pass each slot without testing it. The
// texture is handed on as it is, even when it is null.
void setMain(const std::shared_ptr<eng::Material>& m, std::shared_ptr<eng::Texture> t) {
  if (m) m->setMainTexture(std::move(t));
}

std::shared_ptr<eng::Texture> mainOf(const std::shared_ptr<eng::Material>& m) {
  return m ? m->mainTexture() : nullptr;
}

// The controls of a match from the settings: swipe, buttons or joystick.
void controlsFromSettings(ShellSettings& shell) {
  // Any camera count other than 0 selects the back view.
  shell.isBackview = shell.cameraCount != 0;
  // The two mode flags are set as a pair, so button and joystick mode are not both on after a
  // match here; swipe is both off. A control count outside 0 to 2 leaves the flags as they were.
  if (shell.controlCount == 2) {
    shell.isButtonMode = false;
    shell.isJoyStickMode = true;
  } else if (shell.controlCount == 1) {
    shell.isButtonMode = true;
    shell.isJoyStickMode = false;
  } else if (shell.controlCount == 0) {
    shell.isButtonMode = false;
    shell.isJoyStickMode = false;
  }
}

}  // namespace

// A team index that names a team; out of range falls back to 0.
int InGamecontroller::validTeam(int index) {
  // With no shell or an empty team table the count is 0, so the fallback 0 is returned although no
  // such entry exists. A caller that indexes TEAMS must check that it is not empty first, as
  // setTeamTextures does.
  const MatchTables* tables = GameManager::SharedInstance();
  const int teams = tables ? static_cast<int>(tables->TEAMS.size()) : 0;
  if (index >= 0 && index < teams) return index;
  eng::log::warning("Team index " + std::to_string(index) + " outside the teams; team 0 is used");
  return 0;
}

// Publishes this controller's result and mode fields to the shell. It copies the values as they
// stand at the call, so it must run after they are set; both the reset and the resume call it once
// their scores are in place.
void InGamecontroller::copyResultToShell() {
  MatchSetup* setup = GameManager::SharedInstance();
  MatchResult* result = GameManager::SharedInstance();
  // Both parts come from the same shell instance, so this one test covers result as well.
  if (!setup) return;
  result->isMatchDraw = isMatchDraw;
  result->isPlayerTeamWin = isPlayerTeamWin;
  setup->isPlayerBatting = isPlayerBatting;
  setup->isBattingOnly = isBattingOnly;
  setup->isBowlingOnly = isBowlingOnly;
  setup->isBattingBowling = isBattingBowling;
  result->CurrentMatchRuns = CurrentMatchRuns;
  result->TargetRuns = TargetRuns;
}

// Runs as a coroutine because the ground loads over several frames. It takes the fresh path when
// there is no shell or IngameFlag is off, and otherwise restores the snapshot; both paths wait for
// the ground before they set up the match.
eng::Routine InGamecontroller::StartStep() {
  PlayModes* modes = GameManager::SharedInstance();
  MatchSetup* setup = GameManager::SharedInstance();
  ShellCore* core = GameManager::SharedInstance();
  const MatchTables* tables = GameManager::SharedInstance();
  previousAdsoverno = 0;
  _instance.reset();
  // Read before anything else that needs it: the keys below, and those in freshStart, resumeStart,
  // Init and resetGameStartVariables, are built from this prefix.
  DataPrefix = Prefs::getString("DataPrefix");
  std::string append;
  loadBatsManClips();

  const bool fun = modes && modes->isFunMode;
  const bool league = modes && modes->isPlayingIPL;
  const bool weekly = modes && modes->isPlayingWeekly_Tournament;
  const bool cup = modes && modes->isPlayingTournament;
  if (!fun) {
    // setup is read only when modes is there, since both hang on the same shell. Without a shell
    // the number is 0 and no text is loaded.
    const int n = modes ? setup->LeagueSelectedNo : 0;
    if (n >= 1 && n <= 5) subChallenges_one_Target = eng::Resources::load<eng::TextAsset>("SubChallenges_" + std::to_string(n));
    // No text asset: no round texts (the target screen then shows none).
    Mydata = subChallenges_one_Target ? subChallenges_one_Target->text() : std::string();
    // Piece i is the text of round i: a text "x/y/z" gives three rounds, and TargetScreeen picks
    // one by the currently selected option.
    SC_one_Target = subChallenges_one_Target ? splitAt(Mydata, '/') : std::vector<std::string>();
  }

  // The order decides when several mode flags are set: league comes before weekly, weekly before
  // cup, cup before fun, and a quick match is what remains.
  setResumeOffer(league ? ResumeOffer::League
                 : weekly ? ResumeOffer::Weekly
                 : cup    ? ResumeOffer::Cup
                 : fun    ? ResumeOffer::HitAndScore
                          : ResumeOffer::Quick);

  const std::string& p = DataPrefix;
  // The test of modes comes first because core is null whenever modes is, and must not be read
  // then.
  if (!modes || !core->IngameFlag) {
    isBowlingOnly = Prefs::getInt(p + "isBowlingOnly") != 0;
    isBattingOnly = Prefs::getInt(p + "isBattingOnly") != 0;
    isBattingBowling = Prefs::getInt(p + "isBattingBowling") != 0;
    Prefs::setInt(p + "CoinsAdded", 0);
    isDisplayHud = false;
    const std::string ground = groundName(tables, Prefs::getInt(p + "GroundIndex"));
    // freshStart looks up the fielding spots by name and the fielders by tag, so the ground scene
    // has to be in place first. Without this wait, objects belonging to that scene would not be
    // found.
    co_await LoadStadium(ground);
    freshStart();
  } else {
    // append is the prefix under which the snapshot was stored. It is "W" for the weekly mode and
    // the normal DataPrefix for the others, and resumeStart builds its snapshot keys from it.
    if (league) {
      append = p;
      Prefs::setInt("IPLisPlaying_IPLSET", 1);
      Prefs::setInt("IPLisShowGameSaveDataPopup", 1);
      core->isLoading = false;
      WicketSequenceList.clear();
    } else if (weekly) {
      append = "W";
      Prefs::setInt("WisPlayingWeekly_TournamentSET", 1);
      Prefs::setInt("WisShowGameSaveDataPopup", 1);
      core->isLoading = false;
      WicketSequenceList.clear();
    } else {
      append = p;
    }
    if (fun) Prefs::setInt("isFunModeSET", 1);
    // Fun, weekly and league matches keep this night sky whatever their ground. In the remaining
    // modes the ground index decides: 0 gives the sunny sky, 3 the starry one.
    bool night = true;
    std::string ground;
    if (fun || weekly || league) {
      ground = groundName(tables, Prefs::getInt(p + "GroundIndex"));
    } else {
      // These modes take the ground from the snapshot's own key, while the branch above uses the
      // plain GroundIndex key.
      const int index = Prefs::getInt(append + "GroundIndexSET");
      ground = groundName(tables, index);
      night = index != 0;
    }
    co_await LoadStadium(ground);
    skyBox(night);
    resumeStart(append);
  }
  co_await eng::NextFrame{};
}

// Sets up a match from nothing, then enters the first state. The state change stays last so that
// whatever runs on entry finds the fielders, cleared scores and control flags in place.
void InGamecontroller::freshStart() {
  PlayModes* modes = GameManager::SharedInstance();
  ShellCore* core = GameManager::SharedInstance();
  matchStarted = true;
  const std::string& p = DataPrefix;
  NoOfBallsThrown = 0;
  loadFieldingPositions();
  loadFielderScripts();
  readTutorialFlags();
  skyBox(Prefs::getInt(p + "GroundIndex") != 0);
  if (modes && modes->isPlayingTournament) TournamentWicketCount = Prefs::getInt("TournamentWicketCount");
  // Read before resetGameStartVariables, which leaves this count and the tournament count alone,
  // so both survive the reset below.
  TotalWicketCount = Prefs::getInt("TotalWicketCount");
  if (core) core->isLoading = false;
  resetGameStartVariables();
  // The reset does not touch this flag, so it is cleared here.
  MatchEnd = false;
  readTutorialFlags();
  // showPitch shows the introduction panel while this is set, so it is dropped for the modes that
  // have no such panel.
  if (modes && !modes->isFunMode) modes->showstartfunmodeinfo = false;
  // The modes are tested in the same order of precedence as the league and weekly offers in
  // StartStep. A cup or quick match reaches the last branch and begins with the view of the
  // ground.
  if (modes && modes->isPlayingIPL) {
    Prefs::setInt("isTodayMatchLogin", 1);
    setCurrentInGameStateTo(INGAME_STATES::SET_IPL);
  } else if (modes && modes->isPlayingWeekly_Tournament) {
    setCurrentInGameStateTo(INGAME_STATES::SET_WEEKELY_TOURNAMENT);
  } else if (modes && modes->isFunMode) {
    setCurrentInGameStateTo(INGAME_STATES::SET_FUN_MODE);
  } else {
    setCurrentInGameStateTo(INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW);
  }
}

// Rebuilds a match from stored values. a is the snapshot's prefix and p the current DataPrefix;
// they differ in the weekly mode, where a is "W", so swapping them would read another match's
// keys. The score, lists and controls are restored before the final state change.
void InGamecontroller::resumeStart(const std::string& a) {
  PlayModes* modes = GameManager::SharedInstance();
  MatchSetup* setup = GameManager::SharedInstance();
  SquadState* squads = GameManager::SharedInstance();
  ShellProfile* profile = GameManager::SharedInstance();
  ShellSettings* settings = GameManager::SharedInstance();
  ShellCore* core = GameManager::SharedInstance();
  matchStarted = true;
  const std::string& p = DataPrefix;
  const bool fun = modes && modes->isFunMode;
  // The snapshot's flags only tell whether one of the three match types was active; the values
  // themselves are then read under p. If none was, all three are off and the batting side comes
  // from the snapshot.
  if (Prefs::getInt(a + "isBowlingOnlySET") != 0 || Prefs::getInt(a + "isBattingOnlySET") != 0 ||
      Prefs::getInt(a + "isBattingBowlingSET") != 0) {
    isBowlingOnly = Prefs::getInt(p + "isBowlingOnly") != 0;
    isBattingOnly = Prefs::getInt(p + "isBattingOnly") != 0;
    isBattingBowling = Prefs::getInt(p + "isBattingBowling") != 0;
    isPlayerBatting = Prefs::getInt(p + "isPlayerBatting") != 0;
  } else {
    isBowlingOnly = isBattingOnly = isBattingBowling = false;
    isPlayerBatting = Prefs::getInt(a + "isPlayerBattingSET") != 0;
    // Written back under p because Init reads the batting side from that key when the kits are
    // applied, and would otherwise bring back an older value.
    Prefs::setInt(p + "isPlayerBatting", isPlayerBatting ? 1 : 0);
  }
  TotalOversToPlay = Prefs::getInt(a + "TotalOversToPlaySET");
  // A weekly snapshot keeps no overs: open-ended, as at its fresh start, so an
  // over's end still brings the next bowler.
  if (modes && modes->isPlayingWeekly_Tournament && TotalOversToPlay < 1) TotalOversToPlay = kOpenEndedOvers;
  TotalWicketCount = Prefs::getInt(a + "TotalWicketCountSET");
  NoOfOversDone = Prefs::getInt(a + "NoOfOversDoneSET");
  TotalGameExtras = Prefs::getInt(a + "TotalGameExtrasSET");
  WicketCount = Prefs::getInt(a + "WicketCountSET");
  // An innings has ten wickets, so a stored 14 becomes 10 and a stored -2 becomes 0.
  FirstInningsWickets = std::clamp(Prefs::getInt(a + "FirstInningsWicketsSET"), 0, 10);
  RunRate = Prefs::getFloat(a + "RunRateSET");
  NoOfBallsThrown = Prefs::getInt(a + "NoOfBallsThrownSET");
  goodBallCnt = Prefs::getInt(a + "goodBallCnt");
  OverExtras = Prefs::getInt(a + "OverExtrasSET");
  inningChange = Prefs::getInt(a + "inningChange") != 0;
  MatchEnd = Prefs::getInt(a + "MatchEnd") != 0;
  runsRequireToWin = Prefs::getInt(a + "runsRequireToWin");
  ballsRemaining = Prefs::getInt(a + "ballsRemaining");
  BatsmanScript* batsman = BatsmanScript::SharedInstance();
  if (modes) {
    // In a cup match the team indices already held by the shell stay. Elsewhere they come from the
    // snapshot, and validTeam turns an index outside the table into 0.
    if (!modes->isPlayingTournament) {
      setup->playerTeamIndex = validTeam(Prefs::getInt(a + "playerTeamIndexSET"));
      setup->opponentTeamIndex = validTeam(Prefs::getInt(a + "opponentTeamIndexSET"));
    }
    squads->BatsManIndex = Prefs::getInt(a + "BatsmanIndexSET");
    squads->RunnerIndex = Prefs::getInt(a + "RunnerIndexSET");
    squads->BowlerIndex = Prefs::getInt(a + "BowlerIndexSET");
    profile->SetGameLevel();
  }
  if (batsman) batsman->isBatsManOut = Prefs::getInt(a + "isBatsManOutSET") != 0;
  // A stored target below 1 counts as none, so one is made now and written under both keys. With
  // 85 stored the else branch just reads 85 back, which keeps the target the same over repeated
  // resumes.
  if (Prefs::getInt(a + "TargetRunsSET") < 1) {
    const int level = Prefs::getInt("Total_level");
    // Up to level 15 the difficulty is worked out from the level and stored; from 16 on the stored
    // DifficultyIndex is used unchanged.
    if (level <= 15) Prefs::setInt("DifficultyIndex", DifficultyBand(level));
    // A league match has no fixed length here, so its target is made for the open-ended overs
    // instead of the stored number.
    const int overs = modes && modes->isPlayingIPL ? kOpenEndedOvers : Prefs::getInt(p + "TotalOversToPlay");
    TargetRuns = makeTarget(Prefs::getInt("DifficultyIndex"), overs);
    Prefs::setInt(a + "TargetRuns", TargetRuns);
    Prefs::setInt(a + "TargetRunsSET", TargetRuns);
  } else {
    TargetRuns = Prefs::getInt(a + "TargetRunsSET");
  }
  CurrentMatchRuns = Prefs::getInt(a + "CurrentMatchRunsSET");
  loadFieldingPositions();
  loadFielderScripts();
  // The snapshot keeps no cup wickets: the career key counts them, as at a
  // fresh start.
  if (modes && modes->isPlayingTournament) TournamentWicketCount = Prefs::getInt("TournamentWicketCount");
  if (modes) {
    core->isLoading = false;
    if (!fun) modes->showstartfunmodeinfo = false;
  }
  // These lists are not read back from the snapshot, so they restart empty instead of keeping
  // entries of an earlier match.
  WicketSequenceList.clear();
  FourSequenceList.clear();
  SixSequenceList.clear();
  RunsSequenceList.clear();
  // Placed after the target, the runs and the mode flags are restored; any earlier and the shell
  // would receive the values from before the resume.
  copyResultToShell();
  // Fun mode forces the back view and the buttons, whatever the settings say. The other modes
  // follow the stored control choice.
  if (fun) {
    if (modes) {
      settings->isBackview = true;
      settings->isButtonMode = true;
      settings->isJoyStickMode = false;
    }
    no_FunBallsPlayed = Prefs::getInt("no_FunBallsPlayedSET");
    if (batsman) batsman->isBatsManOut = Prefs::getInt(p + "isBatsManOutSET") != 0;
    no_oldFunBallPlayed = Prefs::getInt("no_oldFunBallPlayedSET");
    no_oldMatchRuns = Prefs::getInt("no_oldMatchRunsSET");
  } else if (modes) {
    controlsFromSettings(*settings);
  }
  BallsTypeList.clear();
  // Checked with the rest of the saved match before the resume; bounded here
  // all the same, as no stored count sizes a loop.
  const int count = std::clamp(Prefs::getInt(a + "BallsTypeList.Count"), 0, kMaxOverDeliveries);
  // The "ToString()" is part of the key's literal text, not a call. With a count of 2 the keys end
  // in "BallsTypeList.ToString()0" and "BallsTypeList.ToString()1", and the deliveries keep their
  // order.
  for (int i = 0; i < count; ++i)
    BallsTypeList.push_back(ballTypeFromStored(Prefs::getInt(a + "BallsTypeList.ToString()" + std::to_string(i))));
  // Entered last, with everything above restored. League and weekly matches share one resume
  // state, fun mode re-enters its normal start state, and the rest use SAVEDATA_GAMEMODE.
  if (modes && (modes->isPlayingIPL || modes->isPlayingWeekly_Tournament))
    setCurrentInGameStateTo(INGAME_STATES::SAVEDATA_WEEKELY_TOURNAMENT);
  else if (fun)
    setCurrentInGameStateTo(INGAME_STATES::SET_FUN_MODE);
  else
    setCurrentInGameStateTo(INGAME_STATES::SAVEDATA_GAMEMODE);
}

// The stored values are inverted: 0 means the guide has yet to be shown, anything else turns it
// off. showPitch uses these flags to choose a guide before it offers the tap to play.
void InGamecontroller::readTutorialFlags() {
  showBowlingTutorial = Prefs::getInt("showBowlingTutorial") == 0;
  showBattingtutorial = Prefs::getInt("showBattingtutorial") == 0;
  showFunModeTutorial = Prefs::getInt("showFunModeTutorial") == 0;
}

// The name is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once the routine has suspended. An unknown ground is not fatal: the routine ends early and the
// caller carries on.
eng::Routine InGamecontroller::LoadStadium(std::string scenename) {
  if (scenename.empty() || !eng::SceneManager::hasScene(scenename)) {
    eng::log::warning("Ground scene \"" + scenename + "\" is not there; the match goes on without it");
    co_return;
  }
  std::shared_ptr<eng::AsyncOperation> load = eng::SceneManager::loadSceneAsync(scenename, true);
  eng::log::error("LoadStadium Called");
  // Polls once a frame so the game keeps running during the load. A null operation skips the wait.
  while (load && !load->isDone()) {
    eng::log::error("Stadium Loading");
    co_await eng::NextFrame{};
  }
  // Done after the load has finished, because a scene has to be loaded before it can become the
  // active one.
  eng::SceneManager::setActiveScene(scenename);
  co_await eng::NextFrame{};
}

// Clears the state of a previous match. DataPrefix must already be set, since one stored key
// depends on it; the shell's copy of the result is cleared along with the fields here.
void InGamecontroller::resetGameStartVariables() {
  PlayModes* modes = GameManager::SharedInstance();
  ShellSettings* settings = GameManager::SharedInstance();
  if (BowlerScript* bowler = BowlerScript::SharedInstance()) bowler->BowlerObject.reset();
  if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) {
    batsman->BatsmanObject.reset();
    batsman->RunnerObject.reset();
    batsman->isBatsManOut = false;
  }
  const std::string& p = DataPrefix;
  // The comparisons bind tighter than the conditional, so they choose the whole key. With prefix
  // "QC" it is "QCisBatsManOutSET"; with another prefix and GroupNormal not 1 it is
  // "WisBatsManOutSET".
  Prefs::setInt(Prefs::getInt("GroupNormal") == 1 || p == "IPL" || p == "QC" ? p + "isBatsManOutSET" : "WisBatsManOutSET", 0);
  RunRate = 0;
  OverExtras = WicketCount = NoOfOversDone = TotalGameExtras = NoOfBallsThrown = goodBallCnt = 0;
  FirstInningsWickets = 0;
  FourHatrickCount = SixHatrickCount = Temp4sHattrik = Temp6sHattrik = 0;
  CurrentMatchRuns = 0;
  THE_WRECKING_BALL_overWicketCount = THE_DESOLATOR_overWicketCount = 0;
  HatrickCount = 0;
  TargetRuns = 0;
  sixHitCount_POWER_HITTER = sixHitCount_ThunderBlade = 0;
  fourHitCount_serialHitter = fourHitCount_BoundaryBlaster = 0;
  Check_RAISE_TO_BAT = Check_QUICK_HITTER = Check_RUN_MACHINE = Check_MASTER_BLASTER = true;
  BallsTypeList.clear();
  WicketSequenceList.clear();
  FourSequenceList.clear();
  SixSequenceList.clear();
  RunsSequenceList.clear();
  // Runs after the zeroing above, so the shell does not go on showing the last match's runs and
  // target.
  copyResultToShell();
  isStartPlayingFunMode = false;
  showPlayerSelectScreenAtStart = true;
  no_FunBallsPlayed = 0;
  if (modes && modes->isFunMode) {
    settings->isBackview = true;
    settings->isButtonMode = true;
    settings->isJoyStickMode = false;
    // The earlier fun totals are read back even at a fresh start, while the count of balls in this
    // run begins at 0.
    no_oldFunBallPlayed = Prefs::getInt("no_oldFunBallPlayedSET");
    no_oldMatchRuns = Prefs::getInt("no_oldMatchRunsSET");
  } else if (modes) {
    controlsFromSettings(*settings);
  }
}

// The slot number is the numeric value of the batsman state, and the clip's file name is that
// state's name. Adding or reordering states therefore needs matching clips and a kBatsmanClipCount
// that covers them.
void InGamecontroller::loadBatsManClips() {
  BatsmanAnimationClips.assign(static_cast<size_t>(kBatsmanClipCount), nullptr);
  for (int i = 0; i < kBatsmanClipCount; ++i)
    BatsmanAnimationClips[static_cast<size_t>(i)] =
        eng::Resources::load<eng::AnimationClip>(std::string("AnimationClips/") + toString(static_cast<BATSMAN_STATES>(i)));
}

// Slots count from 0 but the objects from 1: slot 0 holds "Fielding - Type1" and slot 19 holds
// "Fielding - Type20".
void InGamecontroller::loadFieldingPositions() {
  FieldingPositions.assign(20, nullptr);
  for (int i = 0; i < 20; ++i)
    FieldingPositions[static_cast<size_t>(i)] = eng::GameObject::find("Fielding - Type" + std::to_string(i + 1));
}

// The list is emptied first, so a second call does not add the same fielders twice. Tagged bodies
// that carry no Fielder are passed over.
void InGamecontroller::loadFielderScripts() {
  FieldingIndex = 0;
  Fielders.clear();
  for (eng::GameObject* body : eng::GameObject::findGameObjectsWithTag("Fielder_Body"))
    if (Fielder* fielder = body->getComponent<Fielder>()) Fielders.emplace_back(fielder);
}

// Settles which side bats before the kits are applied. Weekly and league matches have the player
// batting only and return early, so TotalOversToPlay keeps its value; the others read both
// settings from storage.
void InGamecontroller::Init() {
  PlayModes* modes = GameManager::SharedInstance();
  if (modes && (modes->isPlayingWeekly_Tournament || modes->isPlayingIPL)) {
    isPlayerBatting = true;
    isBattingOnly = true;
    return;
  }
  isPlayerBatting = Prefs::getInt(DataPrefix + "isPlayerBatting") != 0;
  TotalOversToPlay = Prefs::getInt(DataPrefix + "TotalOversToPlay");
}

// Dresses both sides, then the roles that depend on who bats. With the player batting, the
// fielders wear the opponent's kit and the runner the player's; otherwise it is the other way
// round. isPlayerBatting must be current, which is why the callers run Init first.
void InGamecontroller::applyKits(std::shared_ptr<eng::Texture> player, std::shared_ptr<eng::Texture> playerProps,
                                 std::shared_ptr<eng::Texture> opponent, std::shared_ptr<eng::Texture> opponentProps,
                                 bool helmets) {
  setMain(playerMaterial, player);
  setMain(playerPropsMaterial, playerProps);
  // The helmet copies the texture just put on the props material, so it has to follow that
  // assignment or it would take the previous kit.
  if (helmets) setMain(PlayerhelmetPropsMaterial, mainOf(playerPropsMaterial));
  setMain(opponentMaterial, opponent);
  setMain(opponentPropsMaterial, opponentProps);
  if (helmets) setMain(OpponenthelmatePropsmaterial, mainOf(opponentPropsMaterial));
  setMain(fielderMaterial, isPlayerBatting ? opponent : player);
  setMain(FielderPropsMaterial, isPlayerBatting ? opponentProps : playerProps);
  setMain(RunnerMaterial, isPlayerBatting ? player : opponent);
  setMain(RunnerPropsMaterial, isPlayerBatting ? playerProps : opponentProps);
  if (helmets) {
    setMain(RunnerHelmateMaterial, mainOf(RunnerPropsMaterial));
    // The keeper belongs to the fielding side, so this helmet follows the fielders' props, which
    // were set a few lines above.
    setMain(WicketkeeperHelmateMaterial, mainOf(FielderPropsMaterial));
  }
}

void InGamecontroller::setTeamTextures() {
  Init();
  const MatchSetup* setup = GameManager::SharedInstance();
  const MatchTables* tables = GameManager::SharedInstance();
  // validTeam returns 0 even for an empty table, so this check is what keeps the two lookups below
  // in range.
  if (!setup || tables->TEAMS.empty()) return;
  const std::string& player = tables->TEAMS[static_cast<size_t>(validTeam(setup->playerTeamIndex))];
  const std::string& opponent = tables->TEAMS[static_cast<size_t>(validTeam(setup->opponentTeamIndex))];
  const std::string root = "TEXTURES/CricketTeamTextures/";
  applyKits(texture(root + "Team/" + player), texture(root + "Props/" + player), texture(root + "Team/" + opponent),
            texture(root + "Props/" + opponent), true);
}

// Uses fixed kits instead of the team table. With the weekly mode on, Init makes the player bat,
// so the runner is in yellow and the fielders in red.
void InGamecontroller::setWeeklyTournamentTextures() {
  Init();
  const std::string root = "TEXTURES/CricketTeamTextures/WeeklyTourTex/";
  applyKits(texture(root + "WeeklyCricket_Yellow"), texture(root + "weekly_Props_yellow"),
            texture(root + "WeeklyCricket_Red"), texture(root + "weekly_Props_red"), true);
}

// Both sides share one props texture, and the helmet materials keep whatever they had because
// helmets is false.
void InGamecontroller::setFunTeamTextures() {
  Init();
  const std::string root = "TEXTURES/CricketTeamTextures/FunTex/";
  applyKits(texture(root + "fun_Player1"), texture(root + "fun_Props"), texture(root + "fun_Player2"),
            texture(root + "fun_Props"), false);
}
