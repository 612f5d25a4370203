/*
 * Keeps a queue of pointer events in time order and hands the due ones to the input system.
 * Gestures are split into down, move and up events when they are asked for, and feed later plays
 * them from the front. plannedDown_ follows the end of the queue and decides which gestures are
 * accepted, while down_ follows what has been fed.
 */
#include "tests/player_model/hand.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input_system.h"

namespace player_model {

namespace {
// A finger drawn across the glass reports its place this often.
constexpr double kMoveEvery = 0.008;
}  // namespace

double Hand::start(double at) const { return std::max(at, freeAt()); }

void Hand::add(double at, Kind kind, eng::Vec2 p) {
  // An event asked for before the last planned one is pushed back to it, which keeps the queue
  // sorted; feed looks at the front alone and relies on this.
  at = std::max(at, freeAt());
  planned_.push_back({at, kind, p});
  if (kind == Kind::Down) plannedDown_ = true;
  if (kind == Kind::Up) plannedDown_ = false;
}

void Hand::tap(double at, eng::Vec2 p, double hold) {
  if (plannedDown_) return;
  const double t = start(at);
  add(t, Kind::Down, p);
  add(t + hold, Kind::Up, p);
}

void Hand::swipe(double at, eng::Vec2 from, eng::Vec2 to, double duration) {
  if (plannedDown_) return;
  const double t = start(at);
  add(t, Kind::Down, from);
  // A 0.1 s swipe gives 12 moves; one shorter than a step still gets one, so the division below
  // has no zero divisor.
  const int moves = std::max(1, static_cast<int>(duration / kMoveEvery));
  for (int i = 1; i <= moves; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(moves);
    add(t + duration * k, Kind::Move, from + (to - from) * k);
  }
  add(t + duration, Kind::Up, to);
}

void Hand::press(double at, eng::Vec2 p) {
  if (plannedDown_) return;
  add(start(at), Kind::Down, p);
}

void Hand::move(double at, eng::Vec2 p) {
  if (plannedDown_) add(at, Kind::Move, p);
}

void Hand::lift(double at, eng::Vec2 p) {
  if (plannedDown_) add(at, Kind::Up, p);
}

void Hand::feed(double until, eng::InputSystem& input) {
  while (!planned_.empty() && planned_.front().at <= until + 1e-9) {
    const Event e = planned_.front();
    planned_.pop_front();
    switch (e.kind) {
      // Unstamped, as a window's events are: each counts from the end of
      // the frame before the one that reads it.
      case Kind::Down:
        input.pointerDown(e.p.x, e.p.y);
        down_ = true;
        break;
      case Kind::Move: input.pointerMove(e.p.x, e.p.y); break;
      case Kind::Up:
        input.pointerUp(e.p.x, e.p.y);
        down_ = false;
        break;
    }
  }
}

}  // namespace player_model
