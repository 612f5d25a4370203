#include "tests/player_model/menu_play.h"

#include <cmath>
#include <string>

namespace player_model {

namespace {

using Screen = GAME_STATE;
using Step = INGAME_STATES;

constexpr double kAnswerTime = 0.9;  // how long he waits for a screen to answer a tap

// The first command drawing `texture` whose middle lies furthest to the left (or right).
const eng::DrawCommand* sidemost(const Sight& s, std::string_view texture, bool left) {
  const eng::DrawCommand* best = nullptr;
  for (const auto& c : s.screen().commands)
    if (c.texture == texture && (!best || (left ? c.rect.x < best->rect.x : c.rect.x > best->rect.x))) best = &c;
  return best;
}

const char* controlLabel(Control c) {
  switch (c) {
    case Control::Buttons: return "BUTTONS";
    case Control::Joystick: return "JOYSTICK";
    default: return "SWIPE";
  }
}

bool isBetweenBalls(Step step) {
  switch (step) {
    case Step::TUTORIAL_BATTING:
    case Step::TUTORIAL_BOWLING:
    case Step::SHOW_ENTIRE_GROUND_VIEW:
    case Step::TOSS_SCREEN:
    case Step::BATSMAN_ENTERING_GROUND:
    case Step::TOSS_RESULT:
    case Step::TARGET_SCREEN:
    case Step::SHOW_PITCH: return true;
    default: return false;
  }
}

}  // namespace

bool MenuPlay::tapOnce(const Moment& m, const eng::DrawCommand* c) {
  if (!c) return false;
  m.tapOn(*c);
  waitUntil_ = m.now + kAnswerTime;
  return true;
}

bool MenuPlay::see(const Moment& m) {
  const Sight& s = m.sight;
  const Screen screen = s.screenShown();
  if (screen == Screen::INGAME && !isBetweenBalls(s.matchStep())) return false;
  if (!m.hand.idle() || m.now < waitUntil_) return true;
  if (screen == Screen::INGAME) return betweenBalls(m);
  if (const eng::DrawCommand* accept = s.text("Accept")) return tapOnce(m, accept);
  switch (screen) {
    case Screen::MAIN_MENU: return tapOnce(m, s.picture("BTN_QUICK_MATCH_NORMAL"));
    case Screen::SELECT_TEAM:
    case Screen::OTHER_SELECTION:
    case Screen::PLAY_MODE: return setUpMatch(m);
    case Screen::HELP: return tapOnce(m, s.picture("BTN_HELP_CLOSE_NORMAL"));
    default:
      // The choosers and the innings' end go on with their continue button.
      return tapOnce(m, s.picture("BTN_CONTINUE_NORMAL"));
  }
}

bool MenuPlay::setUpMatch(const Moment& m) {
  const Sight& s = m.sight;
  switch (s.screenShown()) {
    case Screen::SELECT_TEAM:
      if (teamChanges_ < style_.teamChanges) {
        ++teamChanges_;
        // The arrow right of his own side, the leftmost of the right arrows.
        return tapOnce(m, sidemost(s, "BTN_BLACK_RIGHTARROW_NORMAL", true));
      }
      return tapOnce(m, s.picture("BTN_CONTINUE_NORMAL"));
    case Screen::PLAY_MODE: {
      // The lit dot under the carousel says which option faces him.
      const eng::DrawCommand* dot = s.picture("TEX_HELP_DOTS");
      if (!dot) return true;
      const int shown = static_cast<int>(std::lround((dot->rect.x - 460) / 15));
      if (shown == style_.playMode) return tapOnce(m, s.picture("BTN_CONTINUE_NORMAL"));
      // Swiped leftwards the carousel brings the next option, rightwards the one before.
      const float dir = shown < style_.playMode ? -1.0f : 1.0f;
      const eng::Vec2 from = m.person.near({480 - dir * 230, 300}, 10);
      m.hand.swipe(m.now + m.person.reaction(), from, {from.x + dir * 480, from.y}, m.person.uniform(0.25, 0.4));
      waitUntil_ = m.now + 1.5;
      return true;
    }
    default: return tapOnce(m, s.picture("BTN_CONTINUE_NORMAL"));
  }
}

bool MenuPlay::callToss(const Moment& m) {
  const Sight& s = m.sight;
  if (!s.textStarting("       You won the toss")) return true;  // the computer calls it
  // The strip between the arrows shows BAT or BOWL.
  const eng::DrawCommand* strip = s.picture("TEX_BATBOWL_SPRITE");
  const bool showsBat = strip && strip->rect.x > 436 - 117.0f / 2;
  if (strip && showsBat != style_.batFirst) return tapOnce(m, s.picture("BTN_BLACK_RIGHTARROW_NORMAL"));
  return tapOnce(m, s.picture("BTN_CONTINUE_NORMAL"));
}

bool MenuPlay::betweenBalls(const Moment& m) {
  const Sight& s = m.sight;
  switch (s.matchStep()) {
    case Step::TUTORIAL_BATTING:
    case Step::TUTORIAL_BOWLING: return tapOnce(m, s.picture("BTN_HELP_CLOSE_NORMAL"));
    case Step::SHOW_ENTIRE_GROUND_VIEW:
    case Step::TOSS_SCREEN:
    case Step::BATSMAN_ENTERING_GROUND:
      // He has seen the walk-ins before.
      return tapOnce(m, s.picture("BTN_SKIP_NORMAL"));
    case Step::TOSS_RESULT: return callToss(m);
    case Step::TARGET_SCREEN: return tapOnce(m, s.picture("BTN_CONTINUE_NORMAL"));
    case Step::SHOW_PITCH:
      // A new player's first ball at the crease: the control chooser asks first.
      if (const eng::DrawCommand* choice = s.text(controlLabel(style_.control)))
        if (s.text("HOW DO YOU WANT TO BAT?")) return tapOnce(m, choice);
      return tapOnce(m, s.picture("TEX_TAP_TO_PLAY"));
    default: return true;
  }
}

}  // namespace player_model
