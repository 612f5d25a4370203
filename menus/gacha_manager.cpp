/*
 * Runs the spin-to-win scene as a small set of flags driven from the GUI pass. SPIN takes one spin
 * and starts a one-second tick; the fifth tick draws an outcome, applies it to the face and the
 * counters, and a short hold then clears isSpinning. With no spins left and nothing turning, the
 * end popup comes up. Its OK and the back popup's YES share one exit, which pays once. The spins
 * left are held in a static and mirrored in the "totalBalls" pref, which start() reads, so that
 * pref has to be filled before the scene loads.
 */
#include "menus/gacha_manager.h"

#include <string>

#include "framework/coin_tally.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "framework/my_sound.h"
#include "framework/popup_plate.h"
#include "menus/gacha_outcome_table.h"
#include "menus/gacha_scene_components.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/math/color.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"
#include "services/analytics_check.h"
#include "shell/game_manager.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"

using eng::Prefs;

namespace {

std::shared_ptr<eng::Texture> texture(const std::string& path) { return eng::Resources::load<eng::Texture>(path); }

// Null when the object is absent or has no renderer; the users of the parts test for that, so an
// incomplete scene still runs.
eng::Renderer* rendererOf(const char* name) {
  eng::GameObject* go = eng::GameObject::find(name);
  return go ? go->getComponent<eng::Renderer>() : nullptr;
}

constexpr float kEndOkX = 600;  // the end popup's OK; SPIN spans x 418 to 550

void whiteLabel(float x, float y, float w, float h, const std::string& text) {
  gui::Label(x, y, w, h, text, 24, eng::Color::white());
}

}  // namespace

GachaManager* GachaManager::SharedInstance() {
  // The scene search serves a caller that asks before awake() has set the instance.
  if (!_instance) _instance = eng::findObjectOfType<GachaManager>();
  return _instance.get();
}

void GachaManager::awake() {
  if (!_instance) _instance = this;
  // Above the root pass in the passes that paint and lay out, so the back
  // key is taken here before the root pass could see it.
  setGuiDepth(1);
  setScreenResolution(eng::Screen::width());
  backBG = texture("TEXTURES/TEX_BLACK");
  currentTexture.reset();
  isSpinAgain = false;

  findParts();
  showFace(true);
}

void GachaManager::findParts() {
  // Only parts still missing are looked up, so awake() and start() can both call this and the
  // second call keeps what the first one found.
  if (!leftEye_) leftEye_ = rendererOf("left_Eye");
  if (!rightEye_) rightEye_ = rendererOf("right_Eye");
  if (!mouth_) mouth_ = rendererOf("Mouth");
  if (!reel_) reel_ = rendererOf("SPRITE_REEL");
  if (eng::GameObject* reel = eng::GameObject::find("SPRITE_REEL"); reel && !reelAnimation_)
    reelAnimation_ = reel->getComponent<GachaSpinAnimation>();
}

void GachaManager::start() {
  // Parts the scene added after this component.
  findParts();
  showFace(true);
  spinAgain = false;
  if (ShellCore* core = GameManager::SharedInstance()) core->isLoading = false;
  getStartGachaSpin = 0;
  totalBalls = Prefs::getInt("totalBalls");
  // The rate is fixed here, from the count before any spin is taken. Looking it up again after a
  // spin could match a different pack and change the value of runs already won.
  rewardValue = gachaRateForSpins(totalBalls, rewardValue);
}

void GachaManager::update() { takeBackKey(); }

void GachaManager::takeBackKey() {
  // Called from both update() and onGUI(). Whichever sees the press first clears the flag, so one
  // press toggles the popup once instead of opening and closing it again.
  if (!gui::isBackKeyPressed) return;
  gui::isBackKeyPressed = false;
  gui::backKeycount = 0;
  // Opens the back popup and a second press closes it; the end popup keeps the key.
  if (!hasLeft && !(endPopUpDue() && !isBack)) isBack = !isBack;
}

void GachaManager::setScreenResolution(int width) {
  float x = 0;
  switch (width) {
    case 800: x = 15; break;
    case 888: x = 13; break;
    case 960: x = 14.5f; break;
    case 1024: x = 13.36f; break;
    case 1280: x = 19; break;
    default: return;  // the scene's own scale stays
  }
  // Only the x scale depends on the width: 1280 gives 19, 800 gives 15. The y and z values are the
  // same for every listed width.
  if (eng::GameObject* bg = eng::GameObject::find("TEX_BG")) bg->transform().setLocalScale({x, 1, 9.051362f});
}

void GachaManager::getReward(int currentBallCount) { rewardValue = gachaRateForSpins(currentBallCount, rewardValue); }

void GachaManager::showFace(bool show) {
  // The face and the reel are opposites: one is visible exactly when the other is hidden. The
  // reel's animation is disabled together with its renderer.
  for (const auto* part : {&leftEye_, &rightEye_, &mouth_})
    if (eng::Renderer* r = part->get()) r->setEnabled(show);
  if (eng::Renderer* r = reel_.get()) r->setEnabled(!show);
  if (GachaSpinAnimation* a = reelAnimation_.get()) a->setEnabled(!show);
}

void GachaManager::setFace(const std::string& eyes, const std::string& mouth) {
  auto put = [](const eng::Ref<eng::Renderer>& part, const std::shared_ptr<eng::Texture>& tex) {
    eng::Renderer* r = part.get();
    // The texture goes onto the renderer's material, so a part without a renderer or a material is
    // passed over.
    if (r && r->material()) r->material()->setMainTexture(tex);
  };
  const auto eyeTexture = texture(eyes);
  put(leftEye_, eyeTexture);
  put(rightEye_, eyeTexture);
  put(mouth_, texture(mouth));
}

void GachaManager::onGUI() {
  takeBackKey();
  // After paying, the object can still get GUI passes until the new scene replaces this one; they
  // draw nothing and take no presses.
  if (hasLeft) return;
  gui::setGUIScale();
  gui::DrawTexture(0, 47, 188, 73, IMAGE_TYPE::TEX_TOTAL_SCORE_BG_GACHA);
  gui::DrawTexture(10, 55, 166, 19, IMAGE_TYPE::TEX_COINS_EARNED_GACHA);
  whiteLabel(60, 85, 250, 100, std::to_string(coinsWon()));
  gui::DrawTexture(774, 47, 188, 73, IMAGE_TYPE::TEX_TOTAL_SCORE_BG_GACHA);
  gui::DrawTexture(795, 55, 139, 19, IMAGE_TYPE::TEX_TOTAL_RUNS_GACHA);
  whiteLabel(855, 85, 250, 100, std::to_string(totlaRunsGains));

  eng::Gui::setEnabled(totalBalls > 0);
  // The button call comes before the isBack and isSpinning tests, so SPIN stays drawn during a
  // spin or under the back popup while its presses are ignored. Once the end popup is up, it is no
  // longer drawn.
  if (!isPopUpEnable && gui::Button(418, 495, 132, 75, "", SpinBtn) && !isBack && !isSpinning) startSpin();
  // One popup at a time: the end popup, once up, is closed only by its OK.
  const bool endPopUp = endPopUpDue();
  eng::Gui::setEnabled(!endPopUp);
  if (gui::Button(25, 588, 98, 42, "", BTN_BACK) && !isBack && !endPopUp) isBack = true;
  eng::Gui::setEnabled(true);
  eng::Gui::label(eng::Rect{395, 388, 100, 100}, std::to_string(totalBalls), myFont);

  // If the back popup was already open when the last spin ended, it stays in front, and answering
  // NO lets the end popup appear.
  if (endPopUp && !isBack) EndPopUp();
  if (isBack && !hasLeft) BackPopUp();
}

// isGameEnd turns true with the first spin, so entering the scene with no spins shows no end
// popup. isSpinning covers the hold after the result, which keeps the popup back until the face
// has been seen.
bool GachaManager::endPopUpDue() const { return !isSpinning && totalBalls == 0 && isGameEnd; }

void GachaManager::startSpin() {
  spinAgain = true;
  showFace(false);
  isSpinning = true;
  // The spin is charged and stored before its outcome is known, so leaving while the reel turns
  // does not give it back.
  --totalBalls;
  Prefs::setInt("totalBalls", totalBalls);
  spinningTime = 0;
  isGameEnd = true;
  ++getStartGachaSpin;
  eng::log::info("Spin-to-win: spin " + std::to_string(getStartGachaSpin));  // a run that stands still stops here
  MySound::playSound(SOUND_CLIP::GACHA_REEL, &gameObject(), false);
  // The first tick comes at once and the others a second apart, at 0, 1, 2, 3 and 4 s.
  invokeRepeating("TextureChange", 0, 1, [this] { TextureChange(); });
}

void GachaManager::TextureChange() {
  spinningTime += 1;
  // Whole steps of 1 keep the float exact, so the equality test holds on the fifth tick, about
  // four seconds after the press. Earlier ticks only count.
  if (spinningTime != 5) return;
  applyOutcome(drawGachaOutcome(getStartGachaSpin));
  showFace(true);
  // Without this the tick would go on past 5, and the next startSpin() would add a second one that
  // counts on the same spinningTime.
  cancelInvoke("TextureChange");
  startRoutine("WaitForTime", WaitForTime(0.75f));
}

void GachaManager::applyOutcome(const GachaOutcome& outcome) {
  gachaOutput = outcome.gachaOutput;
  totlaRunsGains += outcome.runs;
  // A wicket takes the remaining spins but leaves the runs, so they are still paid.
  if (outcome.wicket) {
    totalBalls = 0;
    Prefs::setInt("totalBalls", totalBalls);
    if (eng::GameObject* music = BGSound.get())
      if (auto* source = music->getComponent<eng::AudioSource>()) source->stop();
  } else {
    // Gives back what startSpin() took: with 1 spin left, the press makes it 0 and a no-ball makes
    // it 1 again, so the end popup is not due. WaitForTime() stores the new count.
    totalBalls += outcome.extraSpins;
  }
  eng::log::info("Spin-to-win: outcome=" + gachaOutput + " runs=" + std::to_string(outcome.runs) +
                 " spins_left=" + std::to_string(totalBalls));
  setFace(outcome.eyes, outcome.mouth);
  if (outcome.sound) MySound::playCommentary(*outcome.sound, &gameObject(), false);
  if (outcome.firework && Fire_Work) {
    eng::GameObject* firework = Fire_Work.instantiate();
    // Added when the template does not carry it, so that each firework is removed after its
    // lifetime.
    if (firework && !firework->getComponent<FireWorkDestroy>()) firework->addComponent<FireWorkDestroy>();
  }
}

eng::Routine GachaManager::WaitForTime(float hold) {
  // Saved before the wait, so leaving during the hold, which stops this routine, does not lose the
  // new values.
  Prefs::setInt("totlaRunsGains", totlaRunsGains);
  Prefs::setInt("totalBalls", totalBalls);
  co_await eng::WaitForSeconds{hold};
  // This one flag both lets SPIN work again and, at zero spins, makes the end popup due.
  isSpinning = false;
  currentTexture.reset();
}

void GachaManager::EndPopUp() {
  isPopUpEnable = true;
  if (backBG) gui::DrawTexture(0, 0, 960, 640, backBG);
  if (!okStyleBuilt) {
    OkBtnStyle.active.background = texture("TEXTURES/BTN_OK_D");
    OkBtnStyle.normal.background = texture("TEXTURES/BTN_OK");
    okStyleBuilt = true;
    currentTexture.reset();
  }
  // Chosen on the popup's first pass and kept until reset, so the texture is not loaded on every
  // pass. After a wicket, 12 runs give the lose picture and 0 runs the try-again one.
  if (!currentTexture) {
    const char* picture = gachaOutput != "Wicket"  ? "TEXTURES/TEX_GACHA_WIN"
                          : totlaRunsGains > 0      ? "TEXTURES/TEX_GACHA_LOSE"
                                                    : "TEXTURES/TEX_TRY_AGAIN";
    currentTexture = texture(picture);
  }
  gui::DrawTexture(200, 177, 580, 288, currentTexture);
  if (totlaRunsGains > 0) {
    whiteLabel(470, 364, 250, 100, std::to_string(totlaRunsGains));
    // For example, 12 runs at a rate of 100 read "12 x 100 = 1200".
    whiteLabel(470, 398, 250, 100,
               std::to_string(totlaRunsGains) + " x " + std::to_string(rewardValue) + " = " + std::to_string(coinsWon()));
  }
  // Right of where SPIN stands: the popup comes up as the last spin's hold
  // ends, and a press meant for one more spin closed it at once.
  if (gui::Button(kEndOkX, 495, 132, 75, "", OkBtnStyle)) {
    isGameEnd = false;
    currentTexture.reset();
    isSpinAgain = false;
    isPopUpEnable = false;
    const int coins = coinsWon();
    payAndLeave();
    // Logged after the payment, so the balance read from prefs already includes these coins.
    logAnalyticsEvent("MATCH_END", "SPIN_TO_WIN", "", "", "", "", "", "", "", "", "", "SOURCE", "1",
                      std::to_string(coins), "", std::to_string(Prefs::getInt("Initial_coin")));
  }
}

void GachaManager::BackPopUp() {
  gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_QUIT_GAME_BG);
  popup_plate::draw();  // over the machine's face and its last result
  whiteLabel(350, 220, 370, 250, "Do you Want to return to \n\n     Previous Menu ?");
  if (gui::Button(420, 345, 146, 59, IMAGE_TYPE::BTN_YES_NORMAL, IMAGE_TYPE::BTN_YES_ACTIVE, true, nullptr, "")) {
    isBack = false;
    // Leaving early pays the same way as the end popup, and the unused spins stay in prefs.
    payAndLeave();
    return;
  }
  if (gui::Button(420, 415, 146, 59, IMAGE_TYPE::BTN_NO_NORMAL, IMAGE_TYPE::BTN_NO_ACTIVE, true, nullptr, ""))
    isBack = false;
}

// Pays the runs won so far, once, and goes back to the hit-and-score menu. A
// spin still turning is dropped: its outcome is never drawn or paid.
void GachaManager::payAndLeave() {
  if (hasLeft) return;
  // Set before any coins move, so a second call returns above without paying again.
  hasLeft = true;
  cancelInvoke("TextureChange");
  stopAllRoutines();
  const int coins = coinsWon();
  ShellProfile* profile = GameManager::SharedInstance();
  // The shell's balance in memory is preferred to the stored one, and the new sum is written to
  // both so that they agree. Without a shell, only the pref is read and written.
  const int balance = addToTally(profile ? profile->Total_Coins : Prefs::getInt("Initial_coin"), coins);
  if (profile) profile->Total_Coins = balance;
  Prefs::setInt("Initial_coin", balance);
  Prefs::setInt("totalBalls", totalBalls);
  Prefs::save();
  GameStates::SetCurrent_State_TO(GAME_STATE::HIT_N_SCORE_SUB_MENU);
  eng::SceneManager::loadScene("MainMenu");
}
