// The settings screen: the four rows, the locks in a match, save and cancel.
// (The level bands: tests/shell/player_level_test.cpp.)
#include <functional>
#include <vector>

#include "boot_fixture.h"
#include "field/camera_manager.h"
#include "match/in_gamecontroller.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs_store.h"
#include "shell/settings_screen.h"
#include "shell/start_up.h"

namespace settings_screen_test {

namespace {

using eng::Prefs;
using G = GAME_STATE;

// The tests tap the arrows, Save and Cancel on a live settings screen and compare three places:
// the counts in GameManager, the stored keys and the game state. Arrows change only the counts,
// Save writes them to the store, and Cancel reads the store back into them. An InGamecontroller
// object in the scene is what makes the screen behave as in a match, so tests create one when they
// need the locks or the return to INGAME. Fun mode takes camera and control out of the arrows,
// Save and Cancel alike.
struct Point {
  float x, y;
};
// Centres of the buttons on the canvas.
constexpr Point kCameraLeft{153, 217}, kCameraRight{416, 217}, kControlLeft{566, 217}, kControlRight{829, 217},
    kSoundLeft{153, 341}, kSoundRight{416, 341}, kCommentaryLeft{566, 341}, kCommentaryRight{829, 341},
    kCancel{193, 566}, kSave{750, 566};

class SettingsScreenTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    addTexture("TEX_DISABLEPLATE");
    gm = bootShell();
    GameStates::RegisterStates(G::INGAME, [] {});  // the match pump is not in this build
    GameStates::SetCurrent_State_TO(G::SETTINGS);
    step();
  }
  void press(Point p) { tap(p.x, p.y); }
  GameManager* gm = nullptr;
};

TEST_F(SettingsScreenTest, ArrowsWrapRoundEachRow) {
  struct Case {
    const char* row;
    Point button;
    // The members are declared in ShellSettings, a base of GameManager, so
    // &GameManager::cameraCount has this type and can be applied to gm directly.
    int ShellSettings::*field;
    int start;
    std::vector<int> after;  // the field after each press
  };
  // Control has three values, so the directions differ: right goes 0, 1, 2, 0 and left goes 0, 2,
  // 1, 0. The other rows have two values, and both arrows simply flip them.
  const std::vector<Case> cases{
      {"camera right", kCameraRight, &GameManager::cameraCount, 0, {1, 0}},
      {"camera left", kCameraLeft, &GameManager::cameraCount, 0, {1, 0}},
      {"control right", kControlRight, &GameManager::controlCount, 0, {1, 2, 0}},
      {"control left", kControlLeft, &GameManager::controlCount, 0, {2, 1, 0}},
      {"sound right", kSoundRight, &GameManager::soundCount, 1, {0, 1}},
      {"sound left", kSoundLeft, &GameManager::soundCount, 1, {0, 1}},
      {"commentary right", kCommentaryRight, &GameManager::commentraryCount, 0, {1, 0}},
      {"commentary left", kCommentaryLeft, &GameManager::commentraryCount, 1, {0, 1}},
  };
  for (const Case& c : cases) {
    gm->*c.field = c.start;
    for (size_t i = 0; i < c.after.size(); ++i) {
      press(c.button);
      EXPECT_EQ(c.after[i], gm->*c.field) << c.row << " press " << i + 1;
    }
  }
  press(kCameraRight);
  EXPECT_TRUE(gm->isBackview);
  EXPECT_EQ(G::SETTINGS, GameStates::currentState) << "arrows store nothing and stay";
  // The camera is stored as its count plus one. The count is now 1, so a save would have written
  // 2; the 1 shows that the arrow left the store alone.
  EXPECT_EQ(1, Prefs::getInt("cameraCount"));
}

TEST_F(SettingsScreenTest, CameraAndControlLockInTheMatchStatesThatForbidAChange) {
  auto* match = eng::GameObject::create("InGame")->addComponent<InGamecontroller>();
  match->setEnabled(false);  // no start step: the test sets the match state itself
  struct Case {
    bool batting, funMode;
    INGAME_STATES state;
    bool locked;
  };
  // Only a batting player outside fun mode in SHOW_PITCH may change camera and control. Each of
  // the other cases breaks at least one of these conditions, and one is enough to lock both rows.
  const std::vector<Case> cases{
      {true, false, INGAME_STATES::SHOW_PITCH, false},   {false, false, INGAME_STATES::SHOW_PITCH, true},
      {true, true, INGAME_STATES::SHOW_PITCH, true},     {true, false, INGAME_STATES::START_BOWLING, true},
      {true, false, INGAME_STATES::READY_TO_PLAY, true},
  };
  for (const Case& c : cases) {
    gm->isPlayerBatting = c.batting;
    gm->isFunMode = c.funMode;
    match->currentState = c.state;
    // The presses of the last pass moved these counts. From 0 a live arrow gives 1 and a locked
    // one leaves 0, while sound goes from 1 to 0 either way.
    gm->cameraCount = 0;
    gm->controlCount = 0;
    gm->soundCount = 1;
    press(kCameraRight);
    press(kControlRight);
    press(kSoundRight);
    EXPECT_EQ(c.locked ? 0 : 1, gm->cameraCount) << toString(c.state) << " batting " << c.batting;
    EXPECT_EQ(c.locked ? 0 : 1, gm->controlCount) << toString(c.state) << " batting " << c.batting;
    EXPECT_EQ(0, gm->soundCount) << "sound stays live";
    EXPECT_EQ(c.locked, drewTexture("TEX_DISABLEPLATE"));
  }
}

TEST_F(SettingsScreenTest, InAMatchTheCameraArrowShowsTheNewViewAtOnce) {
  auto* match = eng::GameObject::create("InGame")->addComponent<InGamecontroller>();
  match->setEnabled(false);  // no start step: the test sets the match state itself
  match->currentState = INGAME_STATES::SHOW_PITCH;
  // Match and shell each keep a batting flag; both are set so that they agree and the camera row
  // is unlocked.
  match->isPlayerBatting = gm->isPlayerBatting = true;
  auto* director = eng::GameObject::create("Main Camera")->addComponent<CameraManager>();
  // With its own frame steps off, the director moves only when the arrow tells it to, so the
  // position checked below comes from the press.
  director->setEnabled(false);
  director->PitchCameraPosition = {1, 22, -40};  // the back view behind the batsman
  // A view other than the expected SHOW_PITCH, so that the check after the press can fail.
  director->cameraType = CAMERA_TYPES::FOLLOW_BOWLER;
  gm->cameraCount = 0;
  press(kCameraRight);
  EXPECT_TRUE(gm->isBackview);
  EXPECT_EQ(director->cameraType, CAMERA_TYPES::SHOW_PITCH);
  EXPECT_EQ(director->transform().position(), (eng::Vec3{1, 22, -40})) << "the camera stands at the back view";
  // A locked row asks for nothing.
  director->cameraType = CAMERA_TYPES::FOLLOW_BOWLER;
  // Leaving SHOW_PITCH locks the camera row, so the press must not reach the director and the view
  // set above stays.
  match->currentState = INGAME_STATES::START_BOWLING;
  press(kCameraLeft);
  EXPECT_EQ(director->cameraType, CAMERA_TYPES::FOLLOW_BOWLER);
}

TEST_F(SettingsScreenTest, BackOnTheMenuAfterHitAndScoreCameraAndControlAreThePlayersAgain) {
  gm->isFunMode = true;  // a hit-and-score match, left for the menu
  // Loading the menu scene is what ends fun mode. The shell object lives through the load, so a
  // flag left set would keep camera and control locked on the menu as well.
  eng::SceneManager::loadScene("MainMenu");
  step(2);
  EXPECT_FALSE(gm->isFunMode);
  GameStates::SetCurrent_State_TO(G::SETTINGS);
  gm->cameraCount = 0;
  gm->controlCount = 0;
  press(kCameraRight);
  press(kControlRight);
  step();
  EXPECT_FALSE(drewTexture("TEX_DISABLEPLATE"));
  press(kSave);
  // The two keys use different scales: camera count 1 is stored as 2, control count 1 as 1.
  EXPECT_EQ(2, Prefs::getInt("cameraCount"));
  EXPECT_EQ(1, Prefs::getInt("controlCount"));
}

TEST_F(SettingsScreenTest, SaveStoresEverySettingAndLeavesAfterHalfASecond) {
  // The passes differ in where Save leads: the first has no match object and goes to the main
  // menu, the second makes one and returns to INGAME. The order cannot be swapped, because the
  // object stays in the scene.
  for (bool inMatch : {false, true}) {
    if (inMatch) eng::GameObject::create("InGame")->addComponent<InGamecontroller>();
    gm->isPlayerBatting = true;
    GameStates::SetCurrent_State_TO(G::SETTINGS);
    gm->cameraCount = 1;
    gm->controlCount = 1;
    gm->soundCount = 0;
    gm->commentraryCount = 1;
    press(kSave);
    EXPECT_EQ(2, Prefs::getInt("cameraCount"));
    EXPECT_EQ(1, Prefs::getInt("controlCount"));
    EXPECT_TRUE(gm->isButtonMode);
    EXPECT_FALSE(gm->isJoyStickMode);
    // Sound and commentary are stored the other way round from their counts: sound 0 becomes 1 and
    // commentary 1 becomes 0.
    EXPECT_EQ(1, Prefs::getInt("soundON")) << "stored inverted";
    EXPECT_EQ(0, Prefs::getInt("commentaryON"));
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges()) << "kept at once";
    // Two checks bracket the delay: still on the screen at 0.4 s, gone by 0.6 s. The settings are
    // already in the file before the wait begins.
    seconds(0.4);
    EXPECT_EQ(G::SETTINGS, GameStates::currentState);
    seconds(0.2);
    EXPECT_EQ(inMatch ? G::INGAME : G::MAIN_MENU, GameStates::currentState);
  }
}

TEST_F(SettingsScreenTest, SaveInHitAndScoreKeepsCameraAndControl) {
  gm->isFunMode = true;
  Prefs::setInt("cameraCount", 1);
  Prefs::setInt("controlCount", 0);
  gm->cameraCount = 1;
  // Differs from the stored 0, so the checks show that Save in fun mode neither stores the control
  // count nor switches to the joystick.
  gm->controlCount = 2;
  gm->soundCount = 0;
  gm->LiveScoreCount = 1;
  SettingsScreen(*gm).OnSettingButtonsaveChanges();
  EXPECT_EQ(1, Prefs::getInt("cameraCount"));
  EXPECT_EQ(0, Prefs::getInt("controlCount"));
  EXPECT_FALSE(gm->isJoyStickMode);
  EXPECT_EQ(1, Prefs::getInt("soundON"));
  // The live score is stored as it stands, 1 as 1, unlike the sound above, where 0 becomes 1.
  EXPECT_EQ(1, Prefs::getInt("LiveScoreON"));
}

TEST_F(SettingsScreenTest, CancelRestoresTheStoredSettings) {
  for (bool funMode : {false, true}) {
    GameStates::SetCurrent_State_TO(G::SETTINGS);
    gm->isFunMode = funMode;
    // Cancel undoes the storage rules: camera 2 comes back as count 1, control 2 as 2, sound 1 as
    // 0 and commentary 0 as 1.
    Prefs::setInt("cameraCount", 2);  // back view
    Prefs::setInt("controlCount", 2);
    Prefs::setInt("soundON", 1);      // off
    Prefs::setInt("commentaryON", 0);  // on
    // Every count starts away from its stored setting, so a row that Cancel skips shows up at
    // once. In fun mode camera and control are meant to be skipped and stay 0.
    gm->cameraCount = 0;
    gm->controlCount = 0;
    gm->soundCount = 1;
    gm->commentraryCount = 0;
    press(kCancel);
    EXPECT_EQ(funMode ? 0 : 1, gm->cameraCount) << "fun mode " << funMode;
    EXPECT_EQ(funMode ? 0 : 2, gm->controlCount) << "fun mode " << funMode;
    EXPECT_EQ(0, gm->soundCount);
    EXPECT_EQ(1, gm->commentraryCount);
    EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
  }
}

TEST_F(SettingsScreenTest, TheControlChooserStoresItsChoiceThroughTheSave) {
  eng::GameObject* canvas = eng::GameObject::create("PfTutorial");
  auto* chooser = canvas->addComponent<TutorialCanvas>();
  gm->_IsBattingTutorialShown = true;
  // Choice 2 is the joystick and is stored unchanged. The batting flag set above decides which
  // tutorial is marked as shown, and it is cleared afterwards.
  chooser->OnTutorialButtonCliked(2);
  step();
  EXPECT_EQ(2, Prefs::getInt("controlCount"));
  EXPECT_TRUE(gm->isJoyStickMode);
  EXPECT_EQ(1, Prefs::getInt("ShowControlBattingTutorial"));
  EXPECT_FALSE(gm->_IsBattingTutorialShown);
  EXPECT_EQ(nullptr, eng::GameObject::find("PfTutorial"));
}

TEST_F(SettingsScreenTest, CelebrationStartsOneReturnPerVisit) {
  GameStates::SetCurrent_State_TO(G::CELEBRATION_SCREEN);
  // bootShell stopped all other routines, so the one counted is the return to the menu. Starting
  // it on each of the ten frames would leave ten running.
  step(10);
  EXPECT_EQ(1, gm->runningRoutineCount());
  // Just past the five seconds the screen stays up.
  seconds(5.1);
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
}

}  // namespace

}  // namespace settings_screen_test
