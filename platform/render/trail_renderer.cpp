/*
 * Keeps a trail's points in time order: each sample drops the expired ones first, even while
 * paused, then may add or move the newest.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

namespace eng {

void TrailRenderer::sample(float now) { sample(now, transform().position()); }

void TrailRenderer::sample(float now, const Vec3& pos) {
  // With time_ 5 and now 12 the cutoff is 7; a point recorded exactly then stays.
  const float cutoff = now - time_;
  points_.erase(std::remove_if(points_.begin(), points_.end(),
                               [&](const Point& p) { return time_ <= 0 || p.time < cutoff; }),
                points_.end());
  if (!emitting_ || !isActiveAndEnabled() || time_ <= 0) return;
  if (!points_.empty() && distance(points_.back().position, pos) < minVertexDistance_) {
    // Stands still: the head follows the object without adding a point.
    if (points_.size() > 1) points_.back().position = pos;
    return;
  }
  points_.push_back({pos, now});
}

}  // namespace eng
