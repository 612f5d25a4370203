/*
 * Draws one hint step at a time through a table of member function pointers. ShowHelpFor1 stores
 * the step and picks its drawer from kDrawers, and TutorialGUI calls that drawer while the step is
 * not NONE. The drawers place an arrow, a text or both through two small helpers. The table is
 * indexed by the TUTORIAL value, so its order must follow the enum.
 */
#include "menus/tutorial.h"

#include <array>

#include "framework/gui.h"
#include "framework/image_type.h"

namespace {

// The drawer of each step, by its value (NONE has none).
constexpr std::array<Tutorial::CurrentState, 12> kDrawers{
    nullptr,
    &Tutorial::HelpTapToContinue,
    &Tutorial::HelpBallCursor,
    &Tutorial::HelpBallSpeed,
    &Tutorial::HelpBallDirection,
    &Tutorial::HelpSideChange,
    &Tutorial::HelpFieldPositionLeft,
    &Tutorial::HelpFieldPositionRight,
    &Tutorial::HelpBattingLeftArrow,
    &Tutorial::HelpBattingRightArrow,
    &Tutorial::HelpBattingLoft,
    &Tutorial::HelpBattingSwipeControl,
};

}  // namespace

// Searches again whenever the stored reference is empty, so the result can be null while no
// Tutorial exists.
Tutorial* Tutorial::SharedInstance() {
  if (!_instance) _instance = eng::Ref<Tutorial>(eng::findObjectOfType<Tutorial>());
  return _instance.get();
}

void Tutorial::ShowHelpFor1(TUTORIAL state) {
  showTutorial = state != TUTORIAL::NONE;
  currentTutorial = state;
  // A value past the last step keeps the drawer it had.
  const auto index = static_cast<int32_t>(state);
  // The step itself is already stored by now, so a value of 12 makes TutorialGUI draw the previous
  // step's hint.
  if (index >= 0 && index < static_cast<int32_t>(kDrawers.size())) _currentTutorial = kDrawers[static_cast<size_t>(index)];
}

void Tutorial::TutorialGUI() {
  // The pointer is null before the first step is picked and after NONE, and calling a null member
  // pointer is undefined.
  if (_currentTutorial && currentTutorial != TUTORIAL::NONE) (this->*_currentTutorial)();
}

void Tutorial::arrow(float x, float y) { gui::DrawTexture(x, y, 85, 120, IMAGE_TYPE::TEX_TUTORIAL); }

void Tutorial::instruction(const char* text, int fontSize, float x, float y, float width, float height) {
  gui::Label(x, y, width, height, text, fontSize, color);
}

void Tutorial::HelpTapToContinue() { instruction("TAP TO CONTINUE", 16, 407, 300, 180, 35); }
void Tutorial::HelpBallCursor() {
  arrow(460, 340);
  instruction("Hold and move this cursor to set pitch marker", 14, 407, 316, 350, 50);
}
void Tutorial::HelpBallSpeed() {
  arrow(3, 513);
  instruction("Tap to set bowling speed", 14, 407, 316, 350, 50);
}
void Tutorial::HelpBallDirection() {
  arrow(52, 523);
  instruction("Tap to set Spin direction", 14, 407, 316, 350, 50);
}
void Tutorial::HelpSideChange() { arrow(12, 360); }
void Tutorial::HelpFieldPositionLeft() { arrow(725, 412); }
void Tutorial::HelpFieldPositionRight() { arrow(878, 412); }
void Tutorial::HelpBattingLeftArrow() { arrow(152, 250); }
void Tutorial::HelpBattingRightArrow() { arrow(740, 250); }
void Tutorial::HelpBattingLoft() { arrow(11, 227); }
void Tutorial::HelpBattingSwipeControl() { arrow(0, 0); }
