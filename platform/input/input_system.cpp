/*
 * Queues raw platform events and turns them, once per onInput(), into touches, button and key
 * states, GUI events and latched touch reports. Each call drops contacts that ended last frame,
 * clears the per-frame state, applies the queue through apply() and then derives phases and deltas
 * in finishFrame(). A source may change state once per frame; its later events are carried over,
 * so a quick press and release show up in separate frames. Contacts are the lasting record, and
 * the touch list is rebuilt from them in the same order. Raw and GUI positions have y down, while
 * reported touches have y up.
 */
#include "platform/input/input_system.h"

#include <algorithm>

#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input_script.h"

namespace eng {
namespace {

// The kind keeps equal ids apart, such as finger 1, button 1 and key 1. All are nonzero because
// onInput() reads kind 0 as "no source".
constexpr int kMouse = 1, kFinger = 2, kButton = 3, kKey = 4;

// A moment further back than this is not believed.
constexpr double kLatestMoment = 1.0;

int keyIndex(Key k) {
  int i = static_cast<int>(k);
  return (i > 0 && i < kKeyCount) ? i : -1;  // None and out-of-range keys are never held
}

// Flips y against the current screen height: at height 640, y 100 becomes 540.
Vec2 toBottomLeft(Vec2 topLeft) { return {topLeft.x, static_cast<float>(Screen::height()) - topLeft.y}; }

}  // namespace

InputSystem::InputSystem() { Input::setSystem(this); }

InputSystem::~InputSystem() {
  // Another system may have become current since; its registration must survive this one's end.
  if (Input::system() == this) Input::setSystem(nullptr);
}

// These calls only queue. Nothing a query returns changes until the next onInput().
void InputSystem::pointerDown(float x, float y, double at) { queue({RawType::PointerDown, 0, {x, y}, 0, at}); }
void InputSystem::pointerMove(float x, float y) { queue({RawType::PointerMove, 0, {x, y}}); }
void InputSystem::pointerUp(float x, float y, double at) { queue({RawType::PointerUp, 0, {x, y}, 0, at}); }
void InputSystem::mouseButtonPress(int button) { queue({RawType::ButtonDown, button, {}}); }
void InputSystem::mouseButtonRelease(int button) { queue({RawType::ButtonUp, button, {}}); }
void InputSystem::fingerDown(int64_t id, float x, float y, double at) {
  queue({RawType::FingerDown, id, {x, y}, 0, at});
}
void InputSystem::fingerMove(int64_t id, float x, float y) { queue({RawType::FingerMove, id, {x, y}}); }
void InputSystem::fingerUp(int64_t id, float x, float y, double at) { queue({RawType::FingerUp, id, {x, y}, 0, at}); }
void InputSystem::keyDown(Key key) { queue({RawType::KeyDown, static_cast<int64_t>(key), {}}); }
void InputSystem::keyUp(Key key) { queue({RawType::KeyUp, static_cast<int64_t>(key), {}}); }
void InputSystem::keyRepeat(Key key) { queue({RawType::KeyRepeat, static_cast<int64_t>(key), {}}); }
void InputSystem::textInput(char32_t ch) { queue({RawType::Text, 0, {}, ch}); }
void InputSystem::cancelTouches() { queue({RawType::Cancel, 0, {}}); }

// Replaces a script that is still running. Step times are compared with the real time given to
// onInput(), not with the moment of this call, so steps whose time has already passed are all fed
// in the next frame.
void InputSystem::playScript(InputScript script) { script_ = std::make_unique<ScriptPlayer>(std::move(script)); }
bool InputSystem::scriptPlaying() const { return script_ && !script_->finished(); }

// Held keys and live touches vanish without an up or ended report. The multi-touch setting and the
// registration as current system are left as they are.
void InputSystem::reset() {
  queue_.clear();
  contacts_.clear();
  touches_.clear();
  events_.clear();
  latch_.clear();
  dragEvent_ = -1;
  taps_.clear();
  mousePos_ = {};
  lastFrame_ = 0;
  buttonHeld_ = buttonDown_ = buttonUp_ = {};
  keyHeld_ = keyDown_ = keyUp_ = {};
  script_.reset();
}

// All pointer events share one source, while fingers, buttons and keys have one per id. Text and
// Cancel have none, so the limit of one change per source does not hold them back.
InputSystem::Source InputSystem::sourceOf(const RawEvent& e) {
  switch (e.type) {
    case RawType::PointerDown:
    case RawType::PointerMove:
    case RawType::PointerUp: return {kMouse, 0};
    case RawType::FingerDown:
    case RawType::FingerMove:
    case RawType::FingerUp: return {kFinger, e.id};
    case RawType::ButtonDown:
    case RawType::ButtonUp: return {kButton, e.id};
    case RawType::KeyDown:
    case RawType::KeyUp:
    case RawType::KeyRepeat: return {kKey, e.id};
    case RawType::Text:
    case RawType::Cancel: break;
  }
  return {};
}

// Moves, repeats, text and cancel are not transitions, so any number of them can be applied in one
// frame.
bool InputSystem::isTransition(RawType t) {
  switch (t) {
    case RawType::PointerDown:
    case RawType::PointerUp:
    case RawType::FingerDown:
    case RawType::FingerUp:
    case RawType::ButtonDown:
    case RawType::ButtonUp:
    case RawType::KeyDown:
    case RawType::KeyUp: return true;
    default: return false;
  }
}

void InputSystem::onInput(double realTime) {
  // Runs before the queue is drained, so steps due now take effect in this frame.
  if (script_) script_->feed(realTime, *this);

  // Touches reported as ended last frame are gone now.
  std::erase_if(contacts_, [](const Contact& c) {
    return c.touch.phase == TouchPhase::Ended || c.touch.phase == TouchPhase::Canceled;
  });
  for (Contact& c : contacts_) {
    // finishFrame() measures this frame's movement from here, so it must be stored before any
    // event is applied.
    c.prevPos = c.pos;
    c.beganThisFrame = false;
  }
  events_.clear();
  dragEvent_ = -1;
  buttonDown_ = buttonUp_ = {};
  keyDown_ = keyUp_ = {};

  std::vector<RawEvent> pending;
  pending.swap(queue_);
  std::vector<RawEvent> carried;
  // Sources that have changed state this frame, and those whose remaining events must wait. Down,
  // up, down of one key in a single batch becomes down now, up in the next frame and down in the
  // one after.
  std::vector<Source> changed, blocked;
  bool blockAll = false;
  auto contains = [](const std::vector<Source>& v, const Source& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  for (const RawEvent& e : pending) {
    Source src = sourceOf(e);
    // Once a source is blocked its moves wait as well; applied now, they would overtake the
    // release or press queued before them.
    if (blockAll || (src.kind != 0 && contains(blocked, src))) {
      carried.push_back(e);
      continue;
    }
    if (isTransition(e.type) && contains(changed, src)) {
      // Second state change of this source in one frame: keep it (and what
      // follows from the same source) for the next frame.
      blocked.push_back(src);
      carried.push_back(e);
      continue;
    }
    if (e.type == RawType::Cancel && anyBeganThisFrame()) {
      // Canceling now would hide the Began frame; cancel next frame instead.
      blockAll = true;
      carried.push_back(e);
      continue;
    }
    // Only a transition that took effect counts. A duplicate press or a release without a contact
    // is ignored and does not delay a real change behind it.
    if (apply(e, realTime) && isTransition(e.type)) changed.push_back(src);
  }
  // Anything queued while applying (nothing today) stays behind the carried events.
  carried.insert(carried.end(), queue_.begin(), queue_.end());
  queue_ = std::move(carried);

  finishFrame(realTime);
  // Set last, because apply() uses the previous frame's time for events that carry no moment of
  // their own.
  lastFrame_ = realTime;
}

bool InputSystem::anyBeganThisFrame() const {
  return std::any_of(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.beganThisFrame; });
}

// Contacts that ended this frame are still in the list but are not matched, so a late move or a
// second release cannot alter them. The id is ignored for the mouse, which has one contact at
// most.
InputSystem::Contact* InputSystem::findContact(bool mouse, int64_t sdlId) {
  for (Contact& c : contacts_) {
    bool live = c.touch.phase != TouchPhase::Ended && c.touch.phase != TouchPhase::Canceled;
    if (live && c.mouse == mouse && (mouse || c.fingerSdlId == sdlId)) return &c;
  }
  return nullptr;
}

// Returns whether the event was accepted; for transitions, onInput() uses this to decide if the
// source has had its change for the frame.
bool InputSystem::apply(const RawEvent& e, double now) {
  // When it happened, as its source said (never after the frame that reads
  // it, nor a second before); an event of no known moment counts from the
  // last frame.
  const double said = e.at >= 0 ? e.at : lastFrame_;
  // With now at 10.0 and the last frame at 9.9, a moment of 8.0 becomes 9.0, 10.3 becomes 10.0,
  // and a negative one counts as 9.9.
  const double at = std::clamp(said, now - kLatestMoment, now);
  switch (e.type) {
    case RawType::PointerDown:
      mousePos_ = e.pos;
      return beginContact(true, 0, e.pos, now, at);
    case RawType::PointerMove:
      mousePos_ = e.pos;
      if (Contact* c = findContact(true, 0)) moveContact(*c, e.pos);
      return true;
    case RawType::PointerUp:
      mousePos_ = e.pos;
      if (Contact* c = findContact(true, 0)) {
        endContact(*c, e.pos, now, false, at);
        return true;
      }
      return false;
    case RawType::FingerDown: return beginContact(false, e.id, e.pos, now, at);
    case RawType::FingerMove:
      if (Contact* c = findContact(false, e.id)) moveContact(*c, e.pos);
      return true;
    case RawType::FingerUp:
      if (Contact* c = findContact(false, e.id)) {
        endContact(*c, e.pos, now, false, at);
        return true;
      }
      return false;
    case RawType::ButtonDown:
    case RawType::ButtonUp: {
      // Only buttons 1 and 2 are stored; button 0 is derived from the touch with finger id 0.
      if (e.id < 1 || e.id > 2) return false;
      bool down = e.type == RawType::ButtonDown;
      if (buttonHeld_[e.id] == down) return false;
      buttonHeld_[e.id] = down;
      (down ? buttonDown_ : buttonUp_)[e.id] = true;
      return true;
    }
    case RawType::KeyDown: {
      int k = keyIndex(static_cast<Key>(e.id));
      // A press of a key already held is dropped, so it raises neither a second down state nor
      // another GUI event.
      if (k < 0 || keyHeld_[k]) return false;
      keyHeld_[k] = keyDown_[k] = true;
      events_.push_back({InputEventType::KeyDown, mousePos_, 0, static_cast<Key>(k), 0});
      return true;
    }
    case RawType::KeyUp: {
      int k = keyIndex(static_cast<Key>(e.id));
      if (k < 0 || !keyHeld_[k]) return false;
      keyHeld_[k] = false;
      keyUp_[k] = true;
      return true;
    }
    case RawType::KeyRepeat: {
      int k = keyIndex(static_cast<Key>(e.id));
      // A repeat gives the GUI another KeyDown event but leaves keyDown_ alone, so getKeyDown() is
      // true only in the frame of the real press.
      if (k < 0 || !keyHeld_[k]) return false;
      events_.push_back({InputEventType::KeyDown, mousePos_, 0, static_cast<Key>(k), 0});
      return true;
    }
    case RawType::Text:
      if (e.ch == 0) return false;
      events_.push_back({InputEventType::KeyDown, mousePos_, 0, Key::None, e.ch});
      return true;
    case RawType::Cancel:
      // endContact() edits contacts in place and removes none, so the loop stays valid. Held keys
      // and buttons are not affected by a cancel.
      for (Contact& c : contacts_)
        if (c.touch.phase != TouchPhase::Ended && c.touch.phase != TouchPhase::Canceled)
          endContact(c, c.pos, now, true, now);
      return true;
  }
  return false;
}

bool InputSystem::beginContact(bool mouse, int64_t sdlId, Vec2 pos, double now, double at) {
  if (findContact(mouse, sdlId)) return false;  // already down (duplicate press)
  if (!multiTouch_ && !contacts_.empty()) {
    // Only the first finger counts; this one is ignored until it lifts (its
    // moves and release find no contact).
    bool anyLive = std::any_of(contacts_.begin(), contacts_.end(), [](const Contact& c) {
      return c.touch.phase != TouchPhase::Ended && c.touch.phase != TouchPhase::Canceled;
    });
    if (anyLive) return false;
  }
  // Lowest finger id not in use this frame (an ended touch keeps its id until it is gone).
  int id = 0;
  // With fingers 0 and 1 down and 0 lifted, a new touch gets id 2 in that same frame, but id 0
  // from the next frame on.
  while (std::any_of(contacts_.begin(), contacts_.end(), [id](const Contact& c) { return c.touch.fingerId == id; }))
    ++id;

  Contact c;
  c.mouse = mouse;
  c.fingerSdlId = sdlId;
  c.pos = c.prevPos = c.startPos = pos;
  // Tap length is measured in frame times, while changedAt keeps the event's own moment for the
  // latched report.
  c.startTime = c.lastReport = now;
  c.changedAt = at;
  c.beganThisFrame = true;
  c.touch.fingerId = id;
  c.touch.phase = TouchPhase::Began;
  c.touch.tapCount = 1;
  // Tap history is kept per finger id. Quick taps close together count 1, 2, 3; a pause longer
  // than kTapTime or a press beyond kTapRadius starts again at 1.
  auto tap = taps_.find(id);
  if (tap != taps_.end() && now - tap->second.endTime <= kTapTime &&
      distance(pos, tap->second.pos) <= kTapRadius)
    c.touch.tapCount = tap->second.count + 1;
  contacts_.push_back(c);

  // Finger id 0 acts as the pointer: other contacts create no GUI pointer events.
  if (id == 0) {
    mousePos_ = pos;
    pointerEvent(InputEventType::PointerDown, pos);
  }
  return true;
}

void InputSystem::moveContact(Contact& c, Vec2 pos) {
  if (exactEquals(c.pos, pos)) return;
  c.pos = pos;
  // Never cleared during the touch: one that leaves the tap radius and comes back is no longer a
  // tap.
  if (distance(pos, c.startPos) > kTapRadius) c.wandered = true;
  if (c.touch.fingerId != 0) return;
  mousePos_ = pos;
  // One drag a frame at the latest position is all the GUI needs.
  if (dragEvent_ >= 0) {
    events_[dragEvent_].position = pos;
  } else {
    // An index rather than a pointer, since events_ can still grow and reallocate this frame.
    dragEvent_ = static_cast<int>(events_.size());
    pointerEvent(InputEventType::PointerDrag, pos);
  }
}

// The contact stays in the list so this frame can report its final phase; the next onInput()
// removes it.
void InputSystem::endContact(Contact& c, Vec2 pos, double now, bool canceled, double at) {
  c.pos = pos;
  c.changedAt = at;
  c.touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  int id = c.touch.fingerId;
  // The release point is tested as well, because it does not pass through moveContact() and so
  // cannot have set wandered. Anything that is not a tap erases the history, so the next tap
  // counts as 1.
  bool isTap = !canceled && !c.wandered && now - c.startTime <= kTapTime &&
               distance(pos, c.startPos) <= kTapRadius;
  if (isTap)
    taps_[id] = {now, pos, c.touch.tapCount};
  else
    taps_.erase(id);
  if (id == 0) {
    mousePos_ = pos;
    // A canceled touch releases the pointer without a click.
    if (!canceled) pointerEvent(InputEventType::PointerUp, pos);
  }
}

void InputSystem::pointerEvent(InputEventType type, Vec2 pos) {
  events_.push_back({type, pos, 0, Key::None, 0});
}

void InputSystem::finishFrame(double now) {
  touches_.clear();
  for (Contact& c : contacts_) {
    Touch& t = c.touch;
    // A touch that began and moved in one frame stays Began with a zero delta; its position
    // already includes that movement.
    if (c.beganThisFrame) {
      t.deltaPosition = {};
      t.deltaTime = 0;
    } else {
      if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
        t.phase = exactEquals(c.pos, c.prevPos) ? TouchPhase::Stationary : TouchPhase::Moved;
      // Both points are flipped before subtracting, so the delta has y up too: raw y going from
      // 100 to 90 gives +10.
      t.deltaPosition = toBottomLeft(c.pos) - toBottomLeft(c.prevPos);
      t.deltaTime = static_cast<float>(now - c.lastReport);
    }
    c.lastReport = now;
    t.position = toBottomLeft(c.pos);
    touches_.push_back(t);
  }
  // Index i names the same touch in touches_ and contacts_, as the loop above pushed one entry per
  // contact in order.
  for (size_t i = 0; i < touches_.size(); ++i) {
    // A copy, so moving a Began report back to its start point leaves this frame's touch list
    // unchanged.
    Touch t = touches_[i];
    if (t.phase != TouchPhase::Began && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
    // A touch may have moved on between going down and the frame: its began
    // report is where it went down, so a gesture is measured from its start
    // at any frame rate. Its time is the game time at which it went down or
    // lifted, which a slow frame may be well past.
    if (t.phase == TouchPhase::Began) t.position = toBottomLeft(contacts_[i].startPos);
    // Real seconds since the change, converted to game time: 0.1 s before this frame at a time
    // scale of 0.5 puts the report 0.05 behind Time::time().
    const double sooner = std::max(0.0, now - contacts_[i].changedAt) * Time::timeScale();
    // When full, the oldest report is dropped, so the latch stays bounded even if nobody takes
    // from it.
    if (latch_.size() >= kLatchCapacity) latch_.erase(latch_.begin());
    latch_.push_back({t, static_cast<int>(touches_.size()), static_cast<float>(Time::time() - sooner)});
  }
}

void InputSystem::takeLatchedTouches(std::vector<LatchedTouch>& out) {
  out.clear();
  // Swapping with the emptied vector leaves the latch empty and copies no reports.
  out.swap(latch_);
}

// Button 0 follows the touch with finger id 0, so a finger works like the left mouse button. In
// the frame of its release it already counts as not held.
bool InputSystem::getMouseButton(int b) const {
  if (b == 0) {
    for (const Touch& t : touches_)
      if (t.fingerId == 0) return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    return false;
  }
  return b >= 1 && b <= 2 && buttonHeld_[b];
}

bool InputSystem::getMouseButtonDown(int b) const {
  if (b == 0) {
    for (const Touch& t : touches_)
      if (t.fingerId == 0) return t.phase == TouchPhase::Began;
    return false;
  }
  return b >= 1 && b <= 2 && buttonDown_[b];
}

// A canceled touch never reports button 0 as up, so code waiting for the release must also handle
// the button simply no longer being held.
bool InputSystem::getMouseButtonUp(int b) const {
  if (b == 0) {
    for (const Touch& t : touches_)
      if (t.fingerId == 0) return t.phase == TouchPhase::Ended;
    return false;
  }
  return b >= 1 && b <= 2 && buttonUp_[b];
}

// Without a touch 0 this falls back to the last known pointer position, so hovering and the time
// after a release still give a position.
Vec3 InputSystem::mousePosition() const {
  for (const Touch& t : touches_)
    if (t.fingerId == 0) return t.position.toVec3();
  return toBottomLeft(mousePos_).toVec3();
}

// None and out-of-range keys map to -1 and read as not held, before the array is indexed.
bool InputSystem::getKey(Key k) const {
  int i = keyIndex(k);
  return i >= 0 && keyHeld_[i];
}
bool InputSystem::getKeyDown(Key k) const {
  int i = keyIndex(k);
  return i >= 0 && keyDown_[i];
}
bool InputSystem::getKeyUp(Key k) const {
  int i = keyIndex(k);
  return i >= 0 && keyUp_[i];
}

}  // namespace eng
