#pragma once
// The player's finger on the 960x640 canvas (y down): taps, swipes and drags
// planned at moments of real time, and handed to the input layer as a
// window's events are: in the first frame after they happen, with no moment
// of their own (the frame takes each as happening as the frame before it
// ended). One finger: a new gesture waits until the last one has lifted.
#include <deque>

#include "platform/math/vector.h"

namespace eng {
class InputSystem;
}

namespace player_model {

class Hand {
 public:
  // Gestures start at `at` seconds of real time (or as soon as the finger is free).
  void tap(double at, eng::Vec2 p, double hold);
  // Pressed at `at`, drawn along the line in `duration` seconds, lifted at the end.
  void swipe(double at, eng::Vec2 from, eng::Vec2 to, double duration);
  // Pressed and held; move() steers it, lift() lets go.
  void press(double at, eng::Vec2 p);
  void move(double at, eng::Vec2 p);
  void lift(double at, eng::Vec2 p);

  // Whether nothing is planned or held.
  bool idle() const { return planned_.empty() && !down_; }
  bool down() const { return down_; }
  // When the last planned event happens (the finger is free after it).
  double freeAt() const { return planned_.empty() ? 0 : planned_.back().at; }

  // Every event due by `until` goes to the input layer.
  void feed(double until, eng::InputSystem& input);

 private:
  enum class Kind { Down, Move, Up };
  struct Event {
    double at;
    Kind kind;
    eng::Vec2 p;
  };
  double start(double at) const;
  void add(double at, Kind kind, eng::Vec2 p);
  std::deque<Event> planned_;
  bool down_ = false;      // held, as the input layer has been told
  bool plannedDown_ = false;  // held once every planned event has happened
};

}  // namespace player_model
