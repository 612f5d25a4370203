#pragma once
// EffectHandler: the 3D form of the result banner (a textured plane with two
// spinning glows, a patch and a blurred sprite sheet, seen by its own
// camera). Only its reset is used in play.
#include "field/effects_enum.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace eng {
class Animation;
class Camera;
}  // namespace eng

class EffectHandler : public eng::Behaviour {
 public:
  static EffectHandler* SharedInstance();

  static inline eng::Ref<EffectHandler> _instance;
  eng::Ref<eng::GameObject> glowRight, glowLeft;  // scene
  eng::Ref<eng::GameObject> EffectType;           // scene; the plane with the picture
  eng::Ref<eng::GameObject> Yellow_Patch;         // scene
  eng::Ref<eng::GameObject> BlurEffect;           // scene; 3 x 3 sprite sheet plane
  int Speed = 300;                                // glow spin, degrees per second
  bool startBlurEffect = false;
  bool showEffect = false;
  eng::Ref<eng::Camera> effectCamera;             // scene
  eng::Ref<eng::Animation> EffectUmpireDecision;  // not used
  EFFECTS curentEffet = EFFECTS::NONE;
  int colCount = 3, rowCount = 3;
  int rowNumber = 0, colNumber = 0;
  int totalCells = 9;
  int fps = 3;

  void StartEffect(EFFECTS effect);
  void resetEffectVariables();
  void SetSpriteAnimation(int colCount, int rowCount, int rowNumber, int colNumber, int totalCells, int fps,
                          eng::GameObject* effectTransform);
  eng::Routine blurEffectWait(float sec);
  eng::Routine effectWaittime(float sec);

  void update() override;
  void onDestroy() override;
};
