#pragma once
// GachaManager: the spin-to-win machine of the "MINI_GAME_GECHA" scene. The
// player spends the spins bought on the purchase screen one at a time; each
// spin turns the reel for about four seconds and lands on a cricket outcome
// shown on the machine's face. Runs add up and are paid as coins (runs x the
// pack's coins per run) by the end popup when the spins are gone, or by the
// back popup at any time; both return to the hit-and-score menu.
//
// The back key opens this scene's own back popup (a second press closes it),
// so it never reaches the main menu's return question and its match save.
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/gui/gui_style.h"
#include "platform/core/templates.h"

namespace eng {
class GameObject;
class Renderer;
class Texture;
}  // namespace eng
class GachaSpinAnimation;
struct GachaOutcome;

class GachaManager : public eng::Behaviour {
 public:
  static inline int totalCoins = 0;  // not used
  static inline int totalBalls = 0;  // spins left
  static inline float spinningTime = 0;  // ticks of the running spin (0..5)
  static inline eng::Ref<GachaManager> _instance;
  static GachaManager* SharedInstance();

  // Scene fields.
  eng::GuiStyle SpinBtn, BTN_BACK, myFont;
  eng::TemplateRef Fire_Work;  // spawned on a four, a six and an extra spin
  eng::Ref<eng::GameObject> BGSound;  // the music source, stopped on a wicket
  int rewardValue = 100;  // coins per run when the spins bought match no pack

  std::shared_ptr<eng::Texture> currentTexture;  // the end popup's picture
  std::shared_ptr<eng::Texture> backBG;
  eng::GuiStyle OkBtnStyle;
  bool okStyleBuilt = false;
  std::string gachaOutput;
  bool isSpinAgain = false;
  bool isSpinning = false;
  bool spinAgain = false;
  int totlaRunsGains = 0;
  int getStartGachaSpin = 0;
  bool isPopUpEnable = false;
  bool isGameEnd = false;
  bool isBack = false;
  // Paid out and on the way back to the menu: nothing more is drawn or paid.
  bool hasLeft = false;

  void awake() override;
  void start() override;
  void update() override;
  void onGUI() override;

  void TextureChange();
  eng::Routine WaitForTime(float hold);
  void EndPopUp();
  void BackPopUp();
  void setScreenResolution(int width);
  void getReward(int currentBallCount);

  // Applies one outcome: runs, spins, pictures, sound and firework.
  void applyOutcome(const GachaOutcome& outcome);
  // The coins the runs so far are worth.
  int coinsWon() const { return totlaRunsGains * rewardValue; }

 private:
  void findParts();
  void startSpin();
  void showFace(bool show);
  void setFace(const std::string& eyes, const std::string& mouth);
  void payAndLeave();
  void takeBackKey();
  // The spins are used up after a spin that is not yet paid: the end popup shows.
  bool endPopUpDue() const;

  eng::Ref<eng::Renderer> leftEye_, rightEye_, mouth_, reel_;
  eng::Ref<GachaSpinAnimation> reelAnimation_;
};
