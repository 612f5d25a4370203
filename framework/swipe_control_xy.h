#pragma once
// SwipeControlXY: the paging control with a two-axis value, for carousels
// that page horizontally or vertically. Both axes drag at once; taps step the
// x axis only. It has no singleton, no freeze tests and no enable rules.
// An axis whose pixel distance is 0 does not drag: its factor is 0.
#include <array>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/math/matrix.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

class SwipeControlXY : public eng::Behaviour {
 public:
  static constexpr int kHistoryLength = 5;
  static constexpr int kFingerLatches = 20;

  bool controlEnabled = true;
  bool skipAutoSetup = false;
  bool allowInput = true;
  bool clickEdgeToSwitch = true;
  eng::Vec2 pxDistBetweenValues{200, 50};
  eng::Vec2 partFactor{1, 1};
  eng::Vec2 startValue;
  eng::Vec2 currentValue;
  eng::Vec2 maxValue{10, 10};
  eng::Rect activeArea;
  eng::Rect leftEdgeRectForClickSwitch;
  eng::Rect rightEdgeRectForClickSwitch;
  eng::Mat4 matrix = eng::Mat4::identity();
  bool touched = false;
  std::array<int, kFingerLatches> fingerStartArea{};
  int mouseStartArea = 0;
  eng::Vec2 smoothValue;
  eng::Vec2 smoothStartPos;
  eng::Vec2 smoothDragOffset{0.2f, 0.2f};
  std::array<float, kHistoryLength> prevSmoothValueX{};
  std::array<float, kHistoryLength> prevSmoothValueY{};
  float realtimeStamp = 0;
  float xVelocity = 0;
  float yVelocity = 0;
  eng::Vec2 maxSpeed{20, 20};
  eng::Vec2 mStartPos;
  eng::Vec3 pos;
  eng::Vec2 tPos;
  bool debug = false;

  void Setup();
  void SetActiveArea(const eng::Rect& rect) { activeArea = rect; }
  void CalculateEdgeRectsFromActiveArea(const eng::Rect& rect);
  void CalculateEdgeRectsFromActiveArea() { CalculateEdgeRectsFromActiveArea(activeArea); }
  void SetEdgeRects(const eng::Rect& left, const eng::Rect& right);
  static float GetAvgValue(const std::array<float, kHistoryLength>& values);
  static void FillArrayWithValue(std::array<float, kHistoryLength>& values, float value);

  void start() override;
  void update() override;
  void onGUI() override;

  static constexpr const char* kZeroDistanceWarning =
      "pxDistBetweenValues is zero - you won't be able to swipe with this setting...";

 private:
  friend struct SwipePaths;  // the shared input paths (framework/swipe_paths.h)

  void mapPoint(eng::Vec2 raw);
  void beginDrag();
  void drag();
  void flickProjection();
  void updateHistory();
  eng::Routine startStep();
};
