/*
 * Hands the scene manager a function that builds the scene from primitives in code, with part()
 * making most of the visible objects. The ball has a rigidbody and falls by itself, and its
 * collider raises the events that TriggerCounter counts on the zone. The count lives only on that
 * component: testSceneTriggerEntries() looks the zone up by name each time, so no pointer is held
 * between scenes.
 */
#include "content/test_scene_3d.h"

#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"

namespace {

// Counts what passes through its trigger.
class TriggerCounter : public eng::Behaviour {
 public:
  int entered = 0;
  int exited = 0;
  void onTriggerEnter(eng::Collider&) override { ++entered; }
  void onTriggerExit(eng::Collider&) override { ++exited; }
};

// A null mesh gives a bare pivot: no renderer is added and the colour is ignored. The figure's
// root and its shoulders are made this way.
eng::GameObject* part(const char* name, eng::GameObject* parent, std::shared_ptr<eng::Mesh> mesh,
                      const eng::Color& colour, const eng::Vec3& localPos) {
  auto* go = eng::GameObject::create(name);
  if (parent) go->transform().setParent(&parent->transform(), false);
  go->transform().setLocalPosition(localPos);
  if (mesh) {
    auto* r = go->addComponent<eng::MeshRenderer>();
    r->setMesh(std::move(mesh));
    r->setSharedMaterial(eng::Material::create(std::string(name) + "Mat", colour));
  }
  return go;
}

// Arms swing forward and back, one second a cycle.
std::shared_ptr<eng::AnimationClip> armSwing() {
  auto clip = eng::AnimationClip::create("ArmSwing", 1.0f, eng::WrapMode::Loop);
  // The first and last keys are equal, so the loop wraps without a jump. The other arm gets the
  // same keys with the signs turned, which keeps the two half a cycle apart.
  const std::vector<eng::Keyframe> swing = {{0, -40}, {0.5f, 40}, {1, -40}};
  const std::vector<eng::Keyframe> counter = {{0, 40}, {0.5f, -40}, {1, 40}};
  // The curve finds its target by name, so these must match the shoulder pivots that buildFigure()
  // creates.
  clip->addCurve("LeftArm", eng::CurveProperty::EulerX, swing);
  clip->addCurve("RightArm", eng::CurveProperty::EulerX, counter);
  return clip;
}

void buildFigure() {
  const eng::Color shirt{0.15f, 0.3f, 0.9f, 1};
  auto* figure = part("Figure", nullptr, nullptr, {}, {3, 0, 4});
  // The parts stack without gaps: legs from 0 to 1, torso from 1 to 1.9, and a head of radius 0.25
  // from 1.9 to 2.4.
  part("Legs", figure, eng::primitives::box({0.6f, 1.0f, 0.35f}), {0.95f, 0.95f, 0.95f, 1}, {0, 0.5f, 0});
  part("Torso", figure, eng::primitives::box({0.8f, 0.9f, 0.4f}), shirt, {0, 1.45f, 0});
  part("Head", figure, eng::primitives::sphere(0.25f), {0.85f, 0.65f, 0.5f, 1}, {0, 2.15f, 0});
  // Arms hang from shoulder pivots so the clip swings them about the shoulder.
  for (auto [name, x] : {std::pair{"LeftArm", -0.55f}, std::pair{"RightArm", 0.55f}}) {
    auto* arm = part(name, figure, nullptr, {}, {x, 1.85f, 0});
    // Dropping the sleeve by half its 0.8 length puts its top on the pivot, so it turns about the
    // shoulder and not about its middle.
    part("Sleeve", arm, eng::primitives::box({0.22f, 0.8f, 0.22f}), shirt, {0, -0.4f, 0});
  }
  auto* anim = figure->addComponent<eng::Animation>();
  auto clip = armSwing();
  anim->addClip(clip, "ArmSwing");
  anim->setClip(clip);
}

}  // namespace

void registerTestScene3D() {
  eng::SceneManager::registerScene(kTestScene3D, [](eng::Scene&) {
    eng::RenderSettings::setSkybox(eng::RenderSettings::makeGradientSky(
        {0.25f, 0.45f, 0.85f, 1}, {0.75f, 0.85f, 0.95f, 1}, {0.3f, 0.5f, 0.3f, 1}));

    auto* cam = eng::GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 5, -14});
    cam->transform().setEulerAngles({15, 0, 0});
    cam->addComponent<eng::Camera>()->setFieldOfView(50);

    // A side view in the top-right corner, drawn after the main one.
    auto* side = eng::GameObject::create("Side Camera");
    side->setTag("sideCamera");
    side->transform().setPosition({14, 3, 3});
    side->transform().setEulerAngles({8, -90, 0});
    auto* sideCam = side->addComponent<eng::Camera>();
    sideCam->setDepth(1);
    sideCam->setRect({0.7f, 0.7f, 0.3f, 0.3f});
    sideCam->setClearFlags(eng::CameraClearFlags::SolidColor);
    sideCam->setBackgroundColor({0.1f, 0.1f, 0.15f, 1});

    auto* ground = part("Ground", nullptr, eng::primitives::plane(120, 120, 4), {0.25f, 0.6f, 0.25f, 1}, {});
    ground->setTag("Ground");
    auto* gc = ground->addComponent<eng::BoxCollider>();
    gc->setSize({120, 1, 120});
    // The box is one unit thick and lowered by half of that, so its top lies at y = 0, level with
    // the drawn plane.
    gc->setCenter({0, -0.5f, 0});
    gc->setBounciness(0.4f);
    // Raised slightly so that it does not flicker against the ground drawn at the same height.
    part("Pitch", nullptr, eng::primitives::plane(3, 20, 1), {0.8f, 0.72f, 0.5f, 1}, {0, 0.01f, 0});

    auto* zone = eng::GameObject::create("TriggerZone");
    zone->transform().setPosition({0, 2, 2});
    auto* zc = zone->addComponent<eng::BoxCollider>();
    // The zone spans y from 1.5 to 2.5 straight under the ball, which starts at y = 6 with radius
    // 0.5. The ball therefore has to pass through it before it reaches the ground.
    zc->setSize({2, 1, 2});
    zc->setIsTrigger(true);
    zone->addComponent<TriggerCounter>();

    auto* ball = part("Ball", nullptr, eng::primitives::sphere(0.5f), {0.75f, 0.1f, 0.1f, 1}, {0, 6, 2});
    ball->setTag("Ball");
    ball->getComponent<eng::MeshRenderer>()->setBlobShadow(true, 1.2f);
    auto* bc = ball->addComponent<eng::SphereCollider>();
    bc->setRadius(0.5f);
    bc->setBounciness(0.8f);  // 0.6 against the ground: each rebound rises about a third of its drop
    ball->addComponent<eng::Rigidbody>()->setMass(0.16f);

    buildFigure();
  });
}

int testSceneTriggerEntries() {
  auto* zone = eng::GameObject::find("TriggerZone");
  auto* counter = zone ? zone->getComponent<TriggerCounter>() : nullptr;
  return counter ? counter->entered : -1;
}
