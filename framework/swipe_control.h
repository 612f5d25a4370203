#pragma once
// The swipe-paging controls: turn horizontal drags and taps into a page
// number. currentValue is the settled page (0..maxValue after every release);
// smoothValue is the continuous position the carousels draw, which follows a
// held drag directly and otherwise glides to currentValue in real time (so it
// keeps moving while the game's time scale is 0).
//
// SwipeControl1 reads the pointer and every touch; SwipeControl2 and
// SwipeControl3 read the pointer only and reset themselves when enabled or
// disabled. Each class keeps its own singleton behind SharedInstance.
#include <array>
#include <span>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/matrix.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

// The fields and the per-frame step the three paging controls share.
class SwipeControlBase : public eng::Behaviour {
 public:
  static constexpr int kHistoryLength = 5;
  static constexpr float kSmoothTime = 0.3f;
  static constexpr float kOverDrag = 0.12f;        // how far a held drag may pass either end
  static constexpr float kTapSquaredDistance = 25;  // below this a release is a tap

  bool controlEnabled = true;
  bool skipAutoSetup = false;
  bool allowInput = true;
  bool clickEdgeToSwitch = true;
  float partWidth = 0;
  float partFactor = 1;
  int startValue = 0;
  int currentValue = 0;
  int maxValue = 0;
  eng::Rect mouseRect;
  eng::Rect leftEdgeRectForClickSwitch;
  eng::Rect rightEdgeRectForClickSwitch;
  eng::Mat4 matrix = eng::Mat4::identity();
  bool touched = false;
  int mouseStartArea = 0;
  float smoothValue = 0;
  float smoothStartPos = 0;
  float smoothDragOffset = 0.2f;
  std::array<float, kHistoryLength> prevSmoothValue{};
  float realtimeStamp = 0;
  float xVelocity = 0;
  float maxSpeed = 20;
  eng::Vec2 mStartPos;
  eng::Vec3 pos;
  eng::Vec2 tPos;
  bool debug = false;

  // partFactor from partWidth, the glide from the old page to startValue,
  // edge rects from mouseRect when unset, identity for an all-zero matrix.
  void Setup();
  void SetMouseRect(const eng::Rect& rect) { mouseRect = rect; }
  void CalculateEdgeRectsFromMouseRect(const eng::Rect& rect);
  void CalculateEdgeRectsFromMouseRect() { CalculateEdgeRectsFromMouseRect(mouseRect); }
  void SetEdgeRects(const eng::Rect& left, const eng::Rect& right);
  static float GetAvgValue(std::span<const float> values);
  static void FillArrayWithValue(std::span<float> values, float value);

  void start() override;
  void update() override;
  void onGUI() override;

  static constexpr const char* kClickEdgeWarning =
      "You have enabled clickEdgeToSwitch, but it will not work because allowInput is disabled!";

 protected:
  friend struct SwipePaths;  // the shared input paths (framework/swipe_paths.h)

  enum class VelocityRule { Pointer, Touch };
  // The touch path, after the pointer path; only SwipeControl1 has one.
  virtual void touchPath() {}
  // pos and tPos from a raw point (pixels, origin bottom-left).
  void mapPoint(eng::Vec2 raw);
  // Press: anchor the drag and fill the history with the present position.
  void beginDrag();
  // smoothValue follows tPos.x, held within the over-drag band.
  void drag();
  void flickProjection(VelocityRule rule);
  // The history copy runs upward on purpose: afterwards it holds the present
  // position once and the previous one four times.
  void updateHistory();
  void resetValues();

 private:
  eng::Routine startStep();
};

// Pointer and every touch; the help, credits and no-fade carousels and the
// play-mode and store rows use it.
class SwipeControl1 : public SwipeControlBase {
 public:
  static constexpr int kFingerLatches = 5;
  std::array<int, kFingerLatches> fingerStartArea{};

  static SwipeControl1* SharedInstance();
  static inline eng::Ref<SwipeControl1> instance;

  void onEnable() override { Setup(); }

 protected:
  void touchPath() override;
};

// Pointer only; starts from page 0 whenever it is enabled. The league row uses it.
class SwipeControl2 : public SwipeControlBase {
 public:
  static SwipeControl2* SharedInstance();
  static inline eng::Ref<SwipeControl2> instance;

  // Back to page 0, then Setup.
  void ResetValues();
  void onEnable() override;
  void onDisable() override;
};

// Pointer only; like SwipeControl2 but without Setup on enable. The round row uses it.
class SwipeControl3 : public SwipeControlBase {
 public:
  static SwipeControl3* SharedInstance();
  static inline eng::Ref<SwipeControl3> instance;

  void onEnable() override;
  void onDisable() override;
};
