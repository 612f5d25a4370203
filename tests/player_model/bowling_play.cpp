#include "tests/player_model/bowling_play.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace player_model {

namespace {

using Screen = GAME_STATE;
using Step = INGAME_STATES;

// Close enough to the spot he picked (units across and along the pitch).
constexpr float kAcross = 0.35f, kAlong = 0.8f;
// A drag shorter than this would settle the marker where it stands.
constexpr double kLongestTap = 0.3;
constexpr double kGiveUpDrag = 5;
constexpr float kStepPixels = 30;  // the most his finger moves between two looks

// The speed needle turns from -285 degrees at the slowest to -430 at the fastest.
float needleValue(const eng::DrawCommand& needle) {
  float a = needle.rotation;
  while (a > -285 + 1e-3f) a -= 360;
  while (a < -430 - 1e-3f) a += 360;
  return (-285 - a) / 145;
}

// The arrow of the spin strip (not the batsman's side-step arrows higher up).
const eng::DrawCommand* spinArrow(const Sight& s, std::string_view texture) {
  for (const auto& c : s.screen().commands)
    if (c.texture == texture && c.rect.y > 500) return &c;
  return nullptr;
}

}  // namespace

void BowlingPlay::plan(const Moment& m) {
  Person& p = m.person;
  double r = p.uniform(0, 1);
  size_t length = 0;
  for (; length + 1 < std::size(kLengths); ++length)
    if ((r -= profile_.lengthShare[length]) < 0) break;
  plan_ = {};
  plan_.meantDistance = static_cast<float>(p.uniform(kLengths[length].from, kLengths[length].to));
  // His line, now and then straying on to the pads or wide.
  const double meant = profile_.lineTo > profile_.lineFrom ? p.uniform(profile_.lineFrom, profile_.lineTo) : profile_.lineFrom;
  const float offside = static_cast<float>(p.normal(meant, profile_.lineSpread));
  plan_.meantLine = m.sight.strikerLeftHanded() ? offside : -offside;
  plan_.meantSpeed = static_cast<float>(p.uniform(profile_.needleFrom, profile_.needleTo));
  const double spin = p.uniform(0, 1);
  plan_.meantSpin = spin < 0.5 ? 0 : spin < 0.7 ? 1 : spin < 0.9 ? -1 : spin < 0.95 ? 2 : -2;
  drag_ = Drag::Idle;
  waitUntil_ = m.now + p.reaction();
  lastNeedle_ = -1;
}

void BowlingPlay::see(const Moment& m) {
  const Sight& s = m.sight;
  if (s.screenShown() != Screen::INGAME || s.playerBats()) return;
  if (const auto ends = s.stumps()) stumps_ = ends->first;
  const Step step = s.matchStep();
  if (step != lastStep_) {
    if (lastStep_ == Step::SET_SPIN_DIR) deliveries.push_back(plan_);  // bowled
    if (step == Step::SET_BALL_CURSOR) plan(m);
    lastStep_ = step;
  }
  switch (step) {
    case Step::SET_BALL_CURSOR: placeMarker(m); break;
    case Step::SET_BOWLING_SPEED: stopNeedle(m); break;
    case Step::SET_SPIN_DIR: setSpin(m); break;
    default: break;
  }
}

void BowlingPlay::placeMarker(const Moment& m) {
  const std::optional<eng::Vec3> marker = m.sight.pitchMarker();
  if (!marker || !stumps_ || m.now < waitUntil_) return;
  // The spot he picked, by the striker's stumps as he sees them.
  target_ = {plan_.meantLine, 0, stumps_->z - plan_.meantDistance};
  const std::optional<eng::Vec2> markerOnScreen = m.sight.onScreen(*marker);
  const std::optional<eng::Vec2> spot = m.sight.onScreen(target_);
  if (!markerOnScreen || !spot) return;
  const bool there = std::fabs(marker->x - target_.x) < kAcross && std::fabs(marker->z - target_.z) < kAlong;
  switch (drag_) {
    case Drag::Idle:
      if (!m.hand.idle()) return;
      if (there) {
        drag_ = Drag::Settle;
        return;
      }
      finger_ = m.person.near(*markerOnScreen, 3);
      pressedAt_ = m.now + m.person.reaction();
      m.hand.press(pressedAt_, finger_);
      drag_ = Drag::Held;
      return;
    case Drag::Held: {
      if (!m.hand.down()) return;
      // He judges where it stands once his last move has landed.
      if (m.now < movedAt_ + 0.05) return;
      const double held = m.now - pressedAt_;
      if ((there && held > kLongestTap + 0.1) || held > kGiveUpDrag) {
        m.hand.lift(m.now + m.person.uniform(kDelayFrom, kDelayTo), finger_);
        drag_ = Drag::Settle;
        waitUntil_ = m.now + m.person.uniform(0.3, 0.5);
        return;
      }
      // He moves his finger by what the marker still lacks, as he sees it,
      // a person's delay after he saw it; one move at a time.
      eng::Vec2 step = (*spot - *markerOnScreen) * 0.7f;
      const float len = std::hypot(step.x, step.y);
      if (len > kStepPixels) step = step * (kStepPixels / len);
      finger_ = finger_ + step;
      movedAt_ = m.now + m.person.uniform(kDelayFrom, kDelayTo);
      m.hand.move(movedAt_, finger_);
      return;
    }
    case Drag::Settle:
      if (!m.hand.idle()) return;
      // A quick tap on the marker settles it.
      m.hand.tap(m.now + m.person.reaction(), m.person.near(*markerOnScreen, 3), m.person.uniform(0.05, 0.09));
      plan_.markerX = marker->x;
      plan_.markerZ = marker->z;
      drag_ = Drag::Idle;
      waitUntil_ = m.now + 1.0;
      return;
  }
}

void BowlingPlay::stopNeedle(const Moment& m) {
  const eng::DrawCommand* needle = m.sight.picture("TEXT_NIDDLE");
  if (!needle) return;
  const float value = needleValue(*needle);
  const float before = lastNeedle_;
  const double dt = m.now - lastNeedleAt_;
  lastNeedle_ = value;
  lastNeedleAt_ = m.now;
  if (before < 0 || dt <= 0 || !m.hand.idle() || m.now < waitUntil_) return;
  const double rate = (value - before) / dt;
  if (rate < 0.3 || value >= plan_.meantSpeed) return;  // he waits for it to climb toward his pace
  const double toGo = (plan_.meantSpeed - value) / rate;
  const double hold = m.person.tapHold();
  if (toGo > 0.45 + hold) return;
  // Too near to catch this time: he waits for the needle's next climb.
  if (toGo - hold < m.person.uniform(kDelayFrom, kDelayTo)) return;
  // The needle stops when his finger leaves the glass.
  const double lift = m.now + toGo + m.person.normal(0, 0.03);
  m.hand.tap(std::max(m.now + 0.005, lift - hold), m.person.near({480, 330}, 40), hold);
  waitUntil_ = m.now + toGo + 1.0;
}

void BowlingPlay::setSpin(const Moment& m) {
  if (!m.hand.idle() || m.now < waitUntil_) return;
  const Sight& s = m.sight;
  const eng::DrawCommand* strip = s.picture("TEX_BALL_SPIN_ARROWS");
  const eng::DrawCommand* bowl = s.picture("TEX_TAP_TO_PLAY");
  if (!strip || !bowl) return;
  // The strip's frame shows the spin set: its first frame is -2.
  const int spin = static_cast<int>(std::lround((34 - strip->rect.x) / 103)) - 2;
  const eng::DrawCommand* arrow = spin < plan_.meantSpin   ? spinArrow(s, "BTN_INGAME_RIGHT_ARROW_NORMAL")
                                  : spin > plan_.meantSpin ? spinArrow(s, "BTN_INGAME_LEFT_ARROW_NORMAL")
                                                           : nullptr;
  if (arrow) {
    m.tapOn(*arrow, 2);
    waitUntil_ = m.now + 0.7;
    return;
  }
  m.tapOn(*bowl, 10);
  waitUntil_ = m.now + 2;
}

}  // namespace player_model
