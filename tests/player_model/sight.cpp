#include "tests/player_model/sight.h"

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

namespace player_model {

namespace {

// Where a figure is drawn: a moving body between its physics steps, anything else where it stands.
eng::Vec3 drawnAt(const eng::Transform& t, const eng::PhysicsWorld* physics) {
  eng::Vec3 p;
  eng::Quat q;
  if (physics && physics->drawnPose(t, p, q)) return p;
  return t.position();
}

}  // namespace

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

std::optional<eng::Vec3> Sight::ball() const {
  const BallScript* b = BallScript::SharedInstance();
  if (!b || !b->gameObject().activeInHierarchy()) return std::nullopt;
  return drawnAt(b->transform(), physics_);
}

eng::Vec3 Sight::striker() const {
  const BatsmanScript* b = BatsmanScript::SharedInstance();
  return b ? drawnAt(b->transform(), physics_) : eng::Vec3{};
}

bool Sight::strikerLeftHanded() const {
  // A right-hander takes his stance on the leg side (+x) of his stumps.
  return striker().x < 0;
}

std::vector<eng::Vec3> Sight::fielders() const {
  std::vector<eng::Vec3> out;
  if (const InGamecontroller* match = InGamecontroller::SharedInstance())
    for (const auto& f : match->Fielders)
      if (const Fielder* fielder = f.get(); fielder && fielder->gameObject().activeInHierarchy())
        out.push_back(drawnAt(fielder->transform(), physics_));
  if (const WicketKeeper* keeper = WicketKeeper::SharedInstance()) out.push_back(drawnAt(keeper->transform(), physics_));
  if (const BowlerScript* bowler = BowlerScript::SharedInstance())
    if (bowler->gameObject().activeInHierarchy()) out.push_back(drawnAt(bowler->transform(), physics_));
  return out;
}

std::optional<eng::Vec3> Sight::pitchMarker() const {
  const eng::GameObject* marker = eng::GameObject::findWithTag("Ball_Cursor");
  if (!marker) return std::nullopt;
  return marker->transform().position();
}

std::optional<eng::Vec2> Sight::onScreen(const eng::Vec3& world) const {
  const eng::Camera* cam = eng::Camera::main();
  if (!cam) return std::nullopt;
  const eng::Vec3 s = cam->worldToScreenPoint(world);
  if (s.z <= 0) return std::nullopt;
  // Camera pixels run from the bottom left, the canvas from the top left.
  const eng::Vec2 canvas{s.x, static_cast<float>(eng::Screen::height()) - s.y};
  if (canvas.x < 0 || canvas.y < 0 || canvas.x > static_cast<float>(eng::Screen::width()) ||
      canvas.y > static_cast<float>(eng::Screen::height()))
    return std::nullopt;
  return canvas;
}

}  // namespace player_model
