// The shell object's lifetime: the singleton rule, the boot sequence, the
// per-frame step, the scene callbacks, the timed steps, the return to the
// main menu and the time-scale switch.
#include <ctime>
#include <string>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/gui_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/resources/font.h"
#include "platform/resources/resources.h"
#include "services/analytics_check.h"
#include "services/game_social_adapter.h"
#include "shell/add_game_manager.h"
#include "shell/cup_setup.h"
#include "shell/framework_hooks.h"
#include "shell/game_manager.h"
#include "shell/match_hooks.h"
#include "shell/match_save_data.h"
#include "shell/menu_scene.h"
#include "shell/register_game_states.h"
#include "shell/saved_match_check.h"
#include "shell/services_hooks.h"

using eng::Prefs;

namespace {

// Owns the two launch analytics steps, which must outlive every stop of the
// shell's own pending steps; it sits on the shell object and dies with it.
class ShellLaunchSteps : public eng::Behaviour {};

// Local time as "yyyyMMddHHmmss".
std::string localTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[16] = {};
  std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
  return buf;
}

bool isSelectScreen(GAME_STATE s) {
  return s == GAME_STATE::START_BATSMAN_SELECT_SCREEN || s == GAME_STATE::BATSMAN_SELECT_SCREEN ||
         s == GAME_STATE::BOWLER_SELECT_SCREEN;
}

// "MainMenu" loaded and unloaded tell the menus (the stadium backdrop) whether the menu is up.
void onSceneLoaded(const std::string& name) {
  if (name == "MainMenu") menu_scene::mainMenuLoaded = true;
}
void onSceneUnloaded(const std::string& name) {
  if (name == "MainMenu") menu_scene::mainMenuLoaded = false;
}

}  // namespace

GameManager* GameManager::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<GameManager>();
  return _instance.get();
}

eng::Behaviour* addGameManager(eng::GameObject& go) { return go.addComponent<GameManager>(); }

void GameManager::awake() {
  framework_hooks::install();
  services_hooks::install();
  ResetChallengeTables();
  IsIPLRewarded = false;
  isUserAllowToLogOut = false;
  version = 1;
  groupTeams = {};
  isAllowWeeklyTornament = false;
  isallowFbshare = false;
  isFBShare = false;
  dayindicatorx = 514.9f;
  isLoginAsFacebookUser = Prefs::getInt("isLoginAsFacebookUser") != 0;
  eng::Input::setMultiTouchEnabled(false);
  myRewardStyle = eng::GuiStyle();
  myRewardStyle.wordWrap = true;

  if (current && current.get() != this) {
    // A copy brought by a scene load: it goes at once and runs nothing more.
    eng::destroy(&gameObject());
    return;
  }
  eng::dontDestroyOnLoad(&gameObject());
  current = this;
  myTransform = &transform();
  if (!getComponent<GUIManager>()) gameObject().addComponent<GUIManager>();
  if (!getComponent<ShellLaunchSteps>()) gameObject().addComponent<ShellLaunchSteps>();

  eng::Screen::setSleepTimeout(eng::SleepTimeout::NeverSleep);
  eng::Input::setMultiTouchEnabled(false);
  IsLoadIPlDataOnce = true;
}

void GameManager::onEnable() {
  // Keyed by this object, and dropped again on disable, so no callback can
  // outlive the object.
  eng::SceneManager::sceneLoaded().add(onSceneLoaded, this);
  eng::SceneManager::sceneLoaded().add(
      [this](const std::string& name) {
        // Back on the menu the hit-and-score mode is left, however its match
        // ended: the settings are the player's again. Its saved match keeps
        // its own flag ("isFunModeSET"), which a resume reads.
        if (name == "MainMenu") isFunMode = false;
      },
      this);
  eng::SceneManager::sceneUnloaded().add(onSceneUnloaded, this);
}

void GameManager::onDisable() {
  eng::SceneManager::sceneLoaded().removeKey(this);
  eng::SceneManager::sceneUnloaded().removeKey(this);
}

void GameManager::onApplicationQuit() {
  SetGameLevel();
  saveGroupTable();
  Prefs::save();
}

void GameManager::start() {
  // BootSequence.
  Prefs::setInt(QuickChallengeIconsDetail_Prefs[0], 1);
  Prefs::setInt(SubChallengeOneIcons[0], 1);

  const int n = Prefs::getInt("UniqueSessionAnalytics", 0) + 1;
  UniqueSessionCount = n;
  Prefs::setInt("UniqueSessionAnalytics", n);
  UniquesessionId = localTimeStamp() + eng::Application::deviceUniqueIdentifier() + std::to_string(n);

  SelectedGroup = Prefs::getInt("SelectedGroup");

  t20DescriptionStyle = eng::GuiStyle();
  t20DescriptionStyle.wordWrap = true;
  t20DescriptionStyle.normal.textColor = eng::Color::white();
  t20DescriptionStyle.font = eng::Resources::load<eng::Font>("Font/Graduate-Regular");

  setGameData();
  // A staked match its offer no longer shows is refused and told, not lost.
  refuseMatchesWithoutOffer(*this);
  StartTime = eng::Time::time();
  RegisterGameStates();
  if (GameSocialAdapter* social = GameSocialAdapter::Instance()) social->Login(false, false);

  ShellLaunchSteps* launch = getComponent<ShellLaunchSteps>();
  const bool laterLaunch = Prefs::getInt("FirstTimeSplash") != 0;
  GameStates::SetCurrent_State_TO(GAME_STATE::TRIBUTE_SCREEN);
  stopAllCoroutine = false;
  startRoutine("StateDelay", StateDelay(GAME_STATE::MAIN_MENU, 5));
  if (laterLaunch) {
    isTryToConnectServer = false;
    if (launch) launch->startRoutine("CallAnalyticsEventOn2ndLaunch", CallAnalyticsEventOn2ndLaunch());
  } else {
    if (launch) launch->startRoutine("CallAnalyticsEvent", CallAnalyticsEvent());
    Prefs::setInt("FirstTimeSplash", 1);
  }

  if (!Prefs::hasKey("senddata")) Prefs::setString("senddata", "");
  startRoutine("InitializeFb", InitializeFb(8));

  if (!issentOnceAnalyticsData) {
    issentOnceAnalyticsData = true;
    if (AnalyticsCheck* analytics = AnalyticsCheck::Instance()) analytics->CheckForOfflineEntry();
  }
  // The launch count and the first-run profile survive a kill during the tribute screen.
  Prefs::save();
}

void GameManager::update() {
  _CurrGameState = GameStates::currentState;
  settingsSlideStep();
}

void GameManager::setGameStateAfter(GAME_STATE state, float sec) {
  stopAllCoroutine = false;
  startRoutine("StateDelay", StateDelay(state, sec));
}

eng::Routine GameManager::StateDelay(GAME_STATE state, float sec) {
  co_await eng::WaitForSeconds{sec};
  if (state == GAME_STATE::GROUP_POINTS_TABLE) CupSetup(*this).setTournamentParameters();
  MatchHooks& match = MatchHooks::get();
  if (match.matchRunning() && (isSelectScreen(GameStates::currentState) || isSelectScreen(state))) {
    selectBatsman = true;
    selectBowler = true;
    if (!eng::SceneManager::isLoading()) match.resumeAfterSelection();
  }
  if (GameStates::currentState != GAME_STATE::GAME_DECISION && !stopAllCoroutine) GameStates::SetCurrent_State_TO(state);
  if (state == GAME_STATE::MAIN_MENU) {
    stopAllCoroutine = true;
    eng::SceneManager::loadScene("MainMenu");
    stopAllRoutines();
  }
}

eng::Routine GameManager::CallAnalyticsEvent() {
  co_await eng::WaitForSeconds{12};
  logAnalyticsEvent("GAMEINSTALL", "GAMEINSTALL");
  logAnalyticsEvent("GAMELAUNCH", "GAMELAUNCH");
}

eng::Routine GameManager::CallAnalyticsEventOn2ndLaunch() {
  co_await eng::WaitForSeconds{12};
  logAnalyticsEvent("GAMELAUNCH", "GAMELAUNCH");
}

eng::Routine GameManager::InitializeFb(float t) { co_await eng::WaitForSeconds{t}; }

void GameManager::GoTOMainMenu() {
  setTimeScale(1);
  isPop = false;
  // Only a match in progress is saved for resuming; from a front-end screen
  // there is nothing to save, and a save would offer a match that never was.
  if (MatchHooks::get().matchRunning()) {
    if (isPlayingWeekly_Tournament || isPlayingIPL)
      MatchSaveData(*this).W_SaveData();
    else
      MatchSaveData(*this).SaveData();
    // The resume flag only once the save is in the file.
    MatchSaveData(*this).SetResumeFlagAfterSave(DataPrefix + "isShowGameSaveDataPopup");
  }
  gui::isBackKeyPressed = false;
  stopAllCoroutine = true;
  stopAllRoutines();
  GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  if (eng::GameObject* pager = eng::GameObject::find("ImageDisplay(Clone)")) eng::destroy(pager);
  eng::SceneManager::loadScene("MainMenu");
}

void ShellCore::setTimeScale(float Value) {
  MatchHooks& match = MatchHooks::get();
  if (!match.matchRunning()) return;
  // The slow-motion cut-in of a lofted hit stops game time itself and lets it
  // run again at its end; until then nothing else starts it. A pause always
  // stops it, loft armed or not.
  if (Value != 0 && match.slowMotionPlaying()) return;
  eng::Time::setTimeScale(Value);
  TimeScale = Value;
}

eng::Routine GameManager::WaitFortapToMainMenu() {
  co_await eng::WaitForSeconds{0.9f};
  GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  eng::SceneManager::loadScene("MainMenu");
}

eng::Routine GameManager::WaitFortapToInGame(float waitTime) {
  co_await eng::WaitForSeconds{waitTime};
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
}

std::string GameManager::ReplaceString(const std::string& p) {
  std::string out = p;
  for (char& c : out)
    if (c == '/') c = '_';
  return out;
}

void GameManager::GetTotalRuns_isBattingBowling() {
  if (isPlayerBatting)
    Total_Runs += CurrentMatchRuns;
  else
    Total_Runs += TargetRuns - 1;
}

void GameManager::TouchScroll() {
  if (eng::Input::touchCount() < 1) return;
  const eng::Touch t = eng::Input::getTouch(0);
  if (t.phase == eng::TouchPhase::Moved) scrollPosition_leaderboard.y += t.deltaPosition.y * 0.02f * 190;
}
