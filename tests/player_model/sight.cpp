#include "tests/player_model/sight.h"

#include <algorithm>
#include <cmath>

#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "field/fielder.h"
#include "field/wicket_keeper.h"
#include "match/in_gamecontroller.h"
#include "platform/core/object.h"
#include "platform/core/screen.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace player_model {

namespace {

// Where a figure is drawn: a moving body between its physics steps, anything else where it stands.
eng::Vec3 drawnAt(const eng::Transform& t, const eng::PhysicsWorld* physics) {
  eng::Vec3 p;
  eng::Quat q;
  if (physics && physics->drawnPose(t, p, q)) return p;
  return t.position();
}

// Whether the object's own mesh is drawn this frame.
bool drawn(const eng::GameObject* o) {
  if (!o || !o->activeInHierarchy()) return false;
  const eng::Renderer* r = o->getComponent<eng::Renderer>();
  return !r || r->isVisible();
}

// The camera whose picture fills the screen this frame: of those drawing
// the whole screen, the one drawn last (the highest depth).
const eng::Camera* frameCamera() {
  const eng::Camera* best = nullptr;
  for (const eng::Camera* c : eng::Camera::allCameras()) {
    if (!c->isActiveAndEnabled() || c->rect().width < 0.99f || c->rect().height < 0.99f) continue;
    if (!best || c->depth() >= best->depth()) best = c;
  }
  return best;
}

}  // namespace

Sight::Sight(const eng::DrawList& screen, const eng::PhysicsWorld* physics)
    : screen_(screen), physics_(physics), camera_(frameCamera()) {}

const eng::DrawCommand* Sight::textStarting(std::string_view prefix) const {
  for (const auto& c : screen_.commands)
    if (c.kind == eng::DrawKind::Text && std::string_view(c.text).substr(0, prefix.size()) == prefix) return &c;
  return nullptr;
}

GAME_STATE Sight::screenShown() const { return GameStates::currentState; }

bool Sight::inMatch() const { return InGamecontroller::SharedInstance() != nullptr; }

INGAME_STATES Sight::matchStep() const {
  const InGamecontroller* match = InGamecontroller::SharedInstance();
  return match ? match->currentState : INGAME_STATES::NONE;
}

bool Sight::playerBats() const {
  const InGamecontroller* match = InGamecontroller::SharedInstance();
  return match && match->isPlayerBatting;
}

std::optional<eng::Vec3> Sight::onGround(const eng::Vec3& world) const {
  if (!onScreen(world)) return std::nullopt;
  const eng::Vec3 s = camera_->worldToScreenPoint(world);
  const eng::Ray ray = camera_->screenPointToRay(eng::Vec2{s.x, s.y});
  if (ray.direction.y > -1e-4f) return std::nullopt;  // the line of sight never meets the ground
  // Onto the surface it lies on (the grass, the pitch, the paint on it).
  return ray.getPoint((world.y - ray.origin.y) / ray.direction.y * ray.direction.magnitude());
}

std::optional<eng::Vec3> Sight::ball() const {
  const BallScript* b = BallScript::SharedInstance();
  if (!b || !drawn(&b->gameObject()) || !drawn(b->ballShadow.get())) return std::nullopt;
  const eng::Vec3 at = drawnAt(b->transform(), physics_);
  const std::optional<eng::Vec3> under = onGround(b->ballShadow->transform().position());
  if (!under || !onScreen(at)) return std::nullopt;
  // The line of sight to the ball, where it passes over the shadow's place.
  const eng::Vec3 s = camera_->worldToScreenPoint(at);
  const eng::Ray ray = camera_->screenPointToRay(eng::Vec2{s.x, s.y});
  const float flat = ray.direction.x * ray.direction.x + ray.direction.z * ray.direction.z;
  if (flat < 1e-8f) return std::nullopt;
  const float k = ((under->x - ray.origin.x) * ray.direction.x + (under->z - ray.origin.z) * ray.direction.z) / flat;
  return eng::Vec3{under->x, std::max(0.0f, ray.origin.y + ray.direction.y * k), under->z};
}

std::optional<eng::Vec3> Sight::striker() const {
  const BatsmanScript* b = BatsmanScript::SharedInstance();
  if (!b || !b->gameObject().activeInHierarchy()) return std::nullopt;
  return onGround(drawnAt(b->transform(), physics_));
}

bool Sight::strikerLeftHanded() const {
  // A right-hander takes his stance on the leg side (+x) of his stumps.
  const std::optional<eng::Vec3> at = striker();
  return at && at->x < 0;
}

std::vector<eng::Vec3> Sight::fielders() const {
  std::vector<eng::Vec3> out;
  auto add = [&](const eng::Transform& t) {
    if (const std::optional<eng::Vec3> p = onGround(drawnAt(t, physics_))) out.push_back(*p);
  };
  if (const InGamecontroller* match = InGamecontroller::SharedInstance())
    for (const auto& f : match->Fielders)
      if (const Fielder* fielder = f.get(); fielder && fielder->gameObject().activeInHierarchy()) add(fielder->transform());
  if (const WicketKeeper* keeper = WicketKeeper::SharedInstance()) add(keeper->transform());
  if (const BowlerScript* bowler = BowlerScript::SharedInstance()) {
    if (bowler->gameObject().activeInHierarchy()) add(bowler->transform());
    // After his follow-through his fielding double takes over.
    if (const eng::GameObject* double_ = bowler->Fielder.get(); double_ && double_->activeInHierarchy())
      add(double_->transform());
  }
  return out;
}

std::optional<eng::Vec3> Sight::pitchMarker() const {
  const eng::GameObject* marker = eng::GameObject::findWithTag("Ball_Cursor");
  if (!marker) return std::nullopt;
  return onGround(marker->transform().position());
}

std::optional<std::pair<eng::Vec3, eng::Vec3>> Sight::stumps() const {
  const eng::GameObject* striker = eng::GameObject::find("Stumps_Batsman(Clone)");
  const eng::GameObject* bowler = eng::GameObject::find("Stumps_Bowler");
  if (!striker || !bowler || !striker->activeInHierarchy() || !bowler->activeInHierarchy()) return std::nullopt;
  const std::optional<eng::Vec3> a = onGround(striker->transform().position());
  const std::optional<eng::Vec3> b = onGround(bowler->transform().position());
  if (!a || !b) return std::nullopt;
  return std::make_pair(*a, *b);
}

std::optional<float> Sight::wideGuideline() const {
  for (const eng::Renderer* r : eng::Renderer::all()) {
    if (!r->isVisible() || r->gameObject().name() != "WideGuideline") continue;
    const eng::Vec3 at = r->transform().position();
    if (at.z < 0) continue;  // the bowler's end
    if (const std::optional<eng::Vec3> p = onGround(at)) return p->x;
  }
  return std::nullopt;
}

std::optional<eng::Vec2> Sight::onScreen(const eng::Vec3& world) const {
  if (!camera_) return std::nullopt;
  const eng::Vec3 s = camera_->worldToScreenPoint(world);
  if (s.z <= 0) return std::nullopt;
  // Camera pixels run from the bottom left, the canvas from the top left.
  const eng::Vec2 canvas{s.x, static_cast<float>(eng::Screen::height()) - s.y};
  if (canvas.x < 0 || canvas.y < 0 || canvas.x > static_cast<float>(eng::Screen::width()) ||
      canvas.y > static_cast<float>(eng::Screen::height()))
    return std::nullopt;
  return canvas;
}

}  // namespace player_model
