#pragma once
// Tutorial: the in-match hint overlays. Each step points at a match control
// with the arrow picture and, for some, an instruction. Nothing in the game
// shows them yet; ShowHelpFor1 picks a step and TutorialGUI draws it.
#include <cstdint>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

enum class TUTORIAL : int32_t {
  NONE = 0,
  TAP_TO_CONTINUE,
  BALL_CURSOR,
  BOWLING_SPEED,
  BOWLING_DIRECTION,
  BOWLING_SIDE_CHANGE,
  FIELD_POSITION_LEFT,
  FIELD_POSITION_RIGHT,
  BATTING_LEFT_ARROW,
  BATTING_RIGHT_ARROW,
  BATTING_LOFT,
  BATTING_SWIPE_CONTROL,
};

class Tutorial : public eng::Behaviour {
 public:
  using CurrentState = void (Tutorial::*)();

  static Tutorial* SharedInstance();
  static inline eng::Ref<Tutorial> _instance;

  CurrentState _currentTutorial = nullptr;
  TUTORIAL currentTutorial = TUTORIAL::NONE;
  bool showTutorial = false;
  eng::Color color{255 / 255.0f, 68 / 255.0f, 26 / 255.0f, 1};

  void ShowHelpFor1(TUTORIAL state);
  // Draws the current step; call once per GUI pass.
  void TutorialGUI();

  void HelpTapToContinue();
  void HelpBallCursor();
  void HelpBallSpeed();
  void HelpBallDirection();
  void HelpSideChange();
  void HelpFieldPositionLeft();
  void HelpFieldPositionRight();
  void HelpBattingLeftArrow();
  void HelpBattingRightArrow();
  void HelpBattingLoft();
  void HelpBattingSwipeControl();

 private:
  void arrow(float x, float y);
  void instruction(const char* text, int fontSize, float x, float y, float width, float height);
};
