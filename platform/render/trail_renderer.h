#pragma once
// A ribbon behind a moving object: the object's position is recorded once a
// frame (when it has moved at least minVertexDistance) with the game time,
// and points older than time() fall off. Game time stands still at time
// scale 0, so the trail freezes with it.
#include <vector>

#include "platform/math/color.h"
#include "platform/render/renderer.h"

namespace eng {

class TrailRenderer : public Renderer {
 public:
  struct Point {
    Vec3 position;
    float time;  // game time it was recorded
  };

  TrailRenderer() { listAsEffect(); }
  RendererKind kind() const override { return RendererKind::Trail; }

  // Seconds a point lives; 0 (or less) keeps no points.
  float time() const { return time_; }
  void setTime(float seconds) { time_ = seconds; }
  float startWidth() const { return startWidth_; }
  void setStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void setEndWidth(float w) { endWidth_ = w; }
  Color startColor() const { return startColor_; }
  void setStartColor(const Color& c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void setEndColor(const Color& c) { endColor_ = c; }
  float minVertexDistance() const { return minVertexDistance_; }
  void setMinVertexDistance(float d) { minVertexDistance_ = d; }
  // False: recording pauses (old points still expire). Enabled off hides and
  // pauses the trail; points recorded before stay until they expire.
  bool emitting() const { return emitting_; }
  void setEmitting(bool on) { emitting_ = on; }

  // Oldest first.
  const std::vector<Point>& points() const { return points_; }
  void clear() { points_.clear(); }

  // Drops expired points and records the current position (RenderSystem
  // calls this once a frame with Time::time()).
  void sample(float now);
  // The same with the object drawn at `at` (a moving body between its steps).
  void sample(float now, const Vec3& at);

 private:
  float time_ = 5.0f;
  float startWidth_ = 1.0f;
  float endWidth_ = 0.0f;
  Color startColor_ = Color::white();
  Color endColor_ = {1, 1, 1, 0};
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  std::vector<Point> points_;
};

}  // namespace eng
