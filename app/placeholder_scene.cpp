#include "app/placeholder_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_style.h"
#include "platform/math/matrix.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/resources/texture.h"

namespace app {

namespace {

// A rounded green button face with a lighter rim, made in code.
std::shared_ptr<eng::Texture> makeButtonFace(bool pressed) {
  const int w = 240, h = 80, r = 18;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // cx and cy tell how far the pixel reaches into a corner zone, and are 0 between the zones.
      // Across the width, x = 0 gives 18, x = 17 gives 1, x = 222 gives 1 and x = 239 gives 18, so
      // both sides mirror. The corner pixel has 18 * 18 * 2 = 648 > 324 and is skipped, which
      // leaves it transparent from the zero fill.
      const int cx = x < r ? r - x : (x >= w - r ? x - (w - r - 1) : 0);
      const int cy = y < r ? r - y : (y >= h - r ? y - (h - r - 1) : 0);
      if (cx * cx + cy * cy > r * r) continue;
      // The rim is 4 pixels wide on straight edges and round the corners alike: at y = 3 cy is 15
      // and 225 > 196 is rim, at y = 4 cy is 14 and 196 is not.
      const bool rim = x < 4 || y < 4 || x >= w - 4 || y >= h - 4 || (cx * cx + cy * cy > (r - 4) * (r - 4));
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      // The normal face darkens downwards, from 190 in the top row to 111 in row 79, so it stays
      // within a byte; the pressed face is flat.
      const int shade = pressed ? 150 : 190 - y;
      p[0] = rim ? 240 : 30;
      p[1] = static_cast<uint8_t>(rim ? 220 : shade);
      p[2] = rim ? 120 : 60;
      p[3] = 255;
    }
  return eng::Texture::create(pressed ? "placeholder_button_active" : "placeholder_button", w, h, std::move(px));
}

class PlaceholderScreen : public eng::Behaviour {
 public:
  void awake() override {
    normal_ = makeButtonFace(false);
    pressed_ = makeButtonFace(true);
    button_.normal.background = normal_;
    button_.active.background = pressed_;
    button_.normal.textColor = eng::Color::white();
    button_.active.textColor = eng::Color::white();
    button_.fontSize = 30;
    button_.alignment = eng::TextAnchor::MiddleCenter;
    title_.fontSize = 56;
    title_.alignment = eng::TextAnchor::MiddleCenter;
    title_.normal.textColor = eng::Color{1.0f, 0.85f, 0.2f, 1};
    text_.fontSize = 24;
    text_.alignment = eng::TextAnchor::MiddleCenter;
    text_.normal.textColor = eng::Color::white();
  }

  void onGUI() override {
    // Draw on the 960x640 design canvas, scaled to the screen.
    const float sx = static_cast<float>(eng::Screen::width()) / 960.0f;
    // Each axis has its own factor, so another aspect ratio stretches the picture: 1920x1080 gives
    // 2 across and 1.6875 down. The matrix has to be set before the drawing calls below, whose
    // rectangles are in canvas units.
    const float sy = static_cast<float>(eng::Screen::height()) / 640.0f;
    eng::Gui::setMatrix(eng::Mat4::scale({sx, sy, 1}));
    eng::Gui::box({200, 110, 560, 360});
    eng::Gui::label({0, 140, 960, 90}, "Cricket", title_);
    eng::Gui::label({0, 230, 960, 40}, "The game's screens are on their way.", text_);
    // The rectangle has the 240x80 size of the button texture, so at 960x640 the face is drawn
    // unstretched. Counting comes before the label, so a press shows in the same call.
    if (eng::Gui::button({360, 320, 240, 80}, "PLAY", button_)) ++presses_;
    if (presses_ > 0)
      eng::Gui::label({0, 420, 960, 40}, "Pressed " + std::to_string(presses_) + (presses_ == 1 ? " time" : " times"),
                      text_);
  }

 private:
  std::shared_ptr<eng::Texture> normal_, pressed_;
  eng::GuiStyle button_, title_, text_;
  int presses_ = 0;
};

}  // namespace

// A ground under a sky, seen from behind the bowler's end, with a ball on the pitch.
void buildBackdrop() {
  eng::RenderSettings::setSkybox(eng::RenderSettings::makeGradientSky(
      {0.25f, 0.45f, 0.85f, 1}, {0.75f, 0.85f, 0.95f, 1}, {0.3f, 0.5f, 0.3f, 1}));
  auto* cam = eng::GameObject::create("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({0, 6, -18});
  cam->transform().setEulerAngles({15, 0, 0});
  cam->addComponent<eng::Camera>()->setFieldOfView(50);

  auto* ground = eng::GameObject::create("Ground");
  auto* gr = ground->addComponent<eng::MeshRenderer>();
  gr->setMesh(eng::primitives::plane(120, 120, 4));
  gr->setSharedMaterial(eng::Material::create("Grass", {0.25f, 0.6f, 0.25f, 1}));
  auto* groundCollider = ground->addComponent<eng::BoxCollider>();
  groundCollider->setSize({120, 1, 120});
  // The box is 1 thick, so a centre at -0.5 puts its top at y = 0, level with the object's origin.
  groundCollider->setCenter({0, -0.5f, 0});

  auto* pitch = eng::GameObject::create("Pitch");
  // Raised slightly so that the pitch and the ground do not lie in the same plane and flicker. It
  // has no collider: the ball lands on the ground's box.
  pitch->transform().setPosition({0, 0.01f, 0});
  auto* pr = pitch->addComponent<eng::MeshRenderer>();
  pr->setMesh(eng::primitives::plane(3, 20, 1));
  pr->setSharedMaterial(eng::Material::create("Pitch", {0.8f, 0.72f, 0.5f, 1}));

  auto* ball = eng::GameObject::create("Ball");
  ball->transform().setPosition({0, 6, 2});  // dropped onto the pitch
  auto* br = ball->addComponent<eng::MeshRenderer>();
  br->setMesh(eng::primitives::sphere(0.6f));
  br->setSharedMaterial(eng::Material::create("Leather", {0.75f, 0.1f, 0.1f, 1}));
  br->setBlobShadow(true, 1.4f);
  auto* ballCollider = ball->addComponent<eng::SphereCollider>();
  ballCollider->setRadius(0.6f);
  ballCollider->setBounciness(0.6f);
  ball->addComponent<eng::Rigidbody>()->setMass(0.16f);
}

void registerPlaceholderScene() {
  eng::SceneManager::registerScene(kPlaceholderScene, [](eng::Scene&) {
    buildBackdrop();
    eng::GameObject::create("Placeholder")->addComponent<PlaceholderScreen>();
  });
}

}  // namespace app
