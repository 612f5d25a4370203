// The settings screen (camera, batting control, sound, commentary), its save
// and cancel, and the sliding settings panel's state.
#include <string>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/my_sound.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/gui/gui.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/match_hooks.h"
#include "shell/settings_screen.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

// One step of a wrapping picker: n + step, wrapped into 0 .. last.
int wrapStep(int n, int step, int last) {
  n += step;
  if (n < 0) return last;
  if (n > last) return 0;
  return n;
}

bool leftArrow(float x, float y) {
  return gui::Button(x, y, 90, 90, I::BTN_BLACK_LEFTARROW_NORMAL, I::BTN_BLACK_LEFTARROW_ACTIVE, false, nullptr, "");
}
bool rightArrow(float x, float y) {
  return gui::Button(x, y, 90, 90, I::BTN_BLACK_RIGHTARROW_NORMAL, I::BTN_BLACK_RIGHTARROW_ACTIVE, false, nullptr,
                     "");
}

// One cell of a sprite strip: the strip drawn at -cell * k inside a clip one cell wide.
void stripCell(float x, float y, float cellW, float h, IMAGE_TYPE strip, int cells, int k) {
  gui::BeginGroup(x, y, cellW, h, "");
  gui::DrawTexture(-cellW * static_cast<float>(k), 0, cellW * static_cast<float>(cells), h, strip);
  gui::EndGroup();
}

void logLoadedLevel() {
  eng::Scene* scene = eng::SceneManager::activeScene();
  eng::log::info(std::string("Loaded Level ") + (scene ? scene->name() : std::string()));
}

// One step of the camera row. In a match the director shows the chosen view
// at once (hit-and-score keeps its own), so the camera agrees with the
// swipe rule and the buttons, which follow the flag.
void stepCamera(GameManager& gm, int step) {
  gm.cameraCount = wrapStep(gm.cameraCount, step, 1);
  gm.isBackview = gm.cameraCount != 0;
  if (!gm.isFunMode) MatchHooks::get().showPitchCamera();
}

void leaveSettings() {
  GameStates::SetCurrent_State_TO(MatchHooks::get().matchRunning() ? GAME_STATE::INGAME : GAME_STATE::MAIN_MENU);
}

}  // namespace

void SettingsScreen::settings() {
  gui::isBackKeyPressed = false;
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(0, 0, 960, 640, I::TEX_SETTINGS_BG);

  MatchHooks& match = MatchHooks::get();
  const bool locked = match.matchRunning() && (!gm.isPlayerBatting || gm.isFunMode || match.bowlingStarting());
  if (locked) eng::Gui::setEnabled(false);

  if (leftArrow(108, 172)) stepCamera(gm, -1);
  if (rightArrow(371, 172)) stepCamera(gm, +1);
  stripCell(203, 206, 162, 21, I::TEX_CAMERA_SPRITE, 2, gm.isFunMode ? 1 : gm.cameraCount);

  if (leftArrow(521, 172)) gm.controlCount = wrapStep(gm.controlCount, -1, 2);
  if (rightArrow(784, 172)) gm.controlCount = wrapStep(gm.controlCount, +1, 2);
  stripCell(609, 206, 177, 21, I::TEX_CONTROLS_SPRITE, 3, gm.isFunMode ? 1 : gm.controlCount);

  if (locked) {
    gui::DrawTexture(203, 206, 162, 21, I::TEX_DISABLEPLATE);
    gui::DrawTexture(609, 206, 177, 21, I::TEX_DISABLEPLATE);
    eng::Gui::setEnabled(true);
  }

  if (leftArrow(108, 296)) gm.soundCount = wrapStep(gm.soundCount, -1, 1);
  if (rightArrow(371, 296)) gm.soundCount = wrapStep(gm.soundCount, +1, 1);
  stripCell(258, 329, 44, 20, I::TEX_SOUND_SPRITE, 2, gm.soundCount);

  if (leftArrow(521, 296)) gm.commentraryCount = wrapStep(gm.commentraryCount, -1, 1);
  if (rightArrow(784, 296)) gm.commentraryCount = wrapStep(gm.commentraryCount, +1, 1);
  stripCell(674, 329, 44, 20, I::TEX_SOUND_SPRITE, 2, gm.commentraryCount);

  if (gui::Button(111, 532, 165, 69, I::BTN_SETTINGS_CANCEL_NORMAL, I::BTN_SETTINGS_CANCEL_ACTIVE, false, nullptr,
                  "")) {
    gm.setTimeScale(1);
    if (!gm.isFunMode) {
      gm.cameraCount = Prefs::getInt("cameraCount") - 1;
      gm.controlCount = Prefs::getInt("controlCount");
      gm.isBackview = gm.cameraCount != 0;
    }
    gm.soundCount = Prefs::getInt("soundON") == 0 ? 1 : 0;
    gm.commentraryCount = Prefs::getInt("commentaryON") == 0 ? 1 : 0;
    logLoadedLevel();
    leaveSettings();
  }
  if (gui::Button(621, 532, 258, 69, I::BTN_SETTINGS_SAVE_NORMAL, I::BTN_SETTINGS_SAVE_ACTIVE, false, nullptr, ""))
    OnSettingButtonsaveChanges();
}

void SettingsScreen::OnSettingButtonsaveChanges() {
  gm.setTimeScale(1);
  if (MySound* sound = MySound::SharedInstance()) {
    sound->setSoundMode(gm.soundCount == 1);
    sound->setCommentaryMode(gm.commentraryCount == 1);
  } else {
    // No sound manager in this scene: store the switches it would have stored.
    Prefs::setInt("soundON", gm.soundCount == 1 ? 0 : 1);
    Prefs::setInt("commentaryON", gm.commentraryCount == 1 ? 0 : 1);
  }
  if (!gm.isFunMode) {
    Prefs::setInt("cameraCount", gm.cameraCount + 1);
    switch (gm.controlCount) {
      case 0:
        gm.isButtonMode = false;
        gm.isJoyStickMode = false;
        break;
      case 1:
        gm.isButtonMode = true;
        gm.isJoyStickMode = false;
        break;
      case 2:
        gm.isButtonMode = false;
        gm.isJoyStickMode = true;
        break;
      default:
        break;
    }
    Prefs::setInt("controlCount", gm.controlCount);
  }
  Prefs::setInt("LiveScoreON", gm.LiveScoreCount);
  // Settings are kept at once, so a kill on the way out loses nothing.
  Prefs::save();
  gm.startRoutine("WaitFortap", WaitFortap());
}

eng::Routine SettingsScreen::WaitFortap() {
  co_await eng::WaitForSeconds{0.5f};
  logLoadedLevel();
  if (Prefs::getInt("soundON") == 0)
    if (MySound* sound = MySound::SharedInstance()) sound->ResumeSound();
  leaveSettings();
}

void ShellSettings::setSettingParameters() {
  setX = -724;
  moveOut = -1;
}

void ShellSettings::settingsSlideStep() {
  if (moveOut == 0) {
    setX -= 100;
    if (setX <= -724) {
      setX = -724;
      moveOut = -1;
    }
  } else if (moveOut == 1) {
    setX += 100;
    if (setX > 0) setX = 0;
  }
}
