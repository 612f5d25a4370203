/*
 * Converts points between world, view, viewport and screen pixels, and lists the cameras fit to
 * draw. A world point goes through the view matrix, then viewToViewport, then the pixel rectangle;
 * the way back undoes these steps in reverse, with z kept throughout as the distance in front.
 * Nothing is cached, so a moved camera or resized screen counts at the next call. Constructors add
 * each camera to one shared list, which main() and allCameras() filter at each call.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/live_list.h"
#include "platform/core/screen.h"
#include "platform/render/insertion_sort.h"

namespace eng {

namespace {
LiveList<Camera>& cameras() {
  static LiveList<Camera> list;
  return list;
}

bool drawable(Camera* c) { return c && c->isActiveAndEnabled() && !c->gameObject().isDestroying(); }
}  // namespace

Camera::Camera() { cameras().add(this); }

Rect Camera::pixelRect() const {
  const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Edges are clamped, not the size: x from -0.25 to 0.75 on an 800 pixel wide screen gives 0 to
  // 600. The max below turns an inverted rectangle into an empty one.
  const float x0 = clamp01(rect_.xMin()), x1 = clamp01(rect_.xMax());
  const float y0 = clamp01(rect_.yMin()), y1 = clamp01(rect_.yMax());
  return Rect::minMaxRect(x0 * w, y0 * h, std::max(x0, x1) * w, std::max(y0, y1) * h);
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // An empty viewport gives 1, so callers can divide by the result.
  return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::cameraToWorldMatrix() const {
  return Mat4::trs(transform().position(), transform().rotation(), Vec3::one());
}

Mat4 Camera::worldToCameraMatrix() const {
  // Inverse of cameraToWorldMatrix(): the move is undone first, then the rotation.
  return Mat4::rotate(transform().rotation().inverse()) * Mat4::translate(-transform().position());
}

Mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic_) return Mat4::ortho(-orthoSize_ * a, orthoSize_ * a, -orthoSize_, orthoSize_, near_, far_);
  return Mat4::perspective(fieldOfView_, a, near_, far_);
}

// View space -> viewport fractions with z kept as the distance in front.
Vec3 Camera::viewToViewport(const Vec3& v) const {
  const float a = aspect();
  float x, y;
  if (orthographic_) {
    x = v.x / (orthoSize_ * a);
    y = v.y / orthoSize_;
  } else {
    const float t = std::tan(fieldOfView_ * kDeg2Rad * 0.5f);
    // A point in the camera plane has no projection; keep it finite.
    const float z = std::fabs(v.z) > 1e-7f ? v.z : 1e-7f;
    x = v.x / (z * t * a);
    y = v.y / (z * t);
  }
  // Returns the true z, not the substitute. Behind the camera the division by a negative z mirrors
  // x and y, so check z before using them.
  return {(x + 1) * 0.5f, (y + 1) * 0.5f, v.z};
}

Vec3 Camera::viewportToView(const Vec3& p) const {
  const float a = aspect();
  const float x = p.x * 2 - 1, y = p.y * 2 - 1;
  if (orthographic_) return {x * orthoSize_ * a, y * orthoSize_, p.z};
  const float t = std::tan(fieldOfView_ * kDeg2Rad * 0.5f);
  // At z 0 every perspective point collapses onto the camera position.
  return {x * p.z * t * a, y * p.z * t, p.z};
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
  return viewToViewport(worldToCameraMatrix().multiplyPoint3x4(world));
}

Vec3 Camera::viewportToWorldPoint(const Vec3& viewport) const {
  return cameraToWorldMatrix().multiplyPoint3x4(viewportToView(viewport));
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
  const Vec3 v = worldToViewportPoint(world);
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::screenToWorldPoint(const Vec3& s) const {
  const Rect r = pixelRect();
  // An empty viewport maps to its centre instead of dividing by zero.
  const float vx = r.width > 0 ? (s.x - r.x) / r.width : 0.5f;
  const float vy = r.height > 0 ? (s.y - r.y) / r.height : 0.5f;
  return viewportToWorldPoint({vx, vy, s.z});
}

Ray Camera::viewportPointToRay(const Vec3& viewport) const {
  const Vec3 origin = viewportToWorldPoint({viewport.x, viewport.y, near_});
  if (orthographic_) return {origin, transform().rotation() * Vec3::forward()};
  // Perspective rays fan out, so a second point one unit deeper gives the direction.
  const Vec3 further = viewportToWorldPoint({viewport.x, viewport.y, near_ + 1.0f});
  return {origin, (further - origin).normalized()};
}

Ray Camera::screenPointToRay(const Vec3& s) const {
  const Rect r = pixelRect();
  const float vx = r.width > 0 ? (s.x - r.x) / r.width : 0.5f;
  const float vy = r.height > 0 ? (s.y - r.y) / r.height : 0.5f;
  return viewportPointToRay({vx, vy, 0});
}

Camera* Camera::main() {
  // The first match in list order wins; depth plays no part.
  for (auto& ref : cameras().all()) {
    Camera* c = ref.get();
    if (drawable(c) && c->compareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  allCameras(out);
  return out;
}

void Camera::allCameras(std::vector<Camera*>& out) {
  out.clear();
  for (auto& ref : cameras().live())
    if (drawable(ref.get())) out.push_back(ref.get());
  insertionSort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
}

}  // namespace eng
