// The same scene in a real window: the ground, the sky and the figure are
// where the camera says they are. The scene3d.window test runs it under a
// virtual display.
#include <SDL.h>

#include <cstdlib>

#include "platform/core/object.h"
#include "platform/device/window.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "scene3d_fixture.h"

using namespace eng;

namespace {
// Ints rather than bytes, so that the failure messages print numbers and not characters.
struct Pixel {
  int r, g, b;
};
}  // namespace

// The window opens before the GL renderer is made, because GL calls need its context. TearDown
// goes the other way: the base class frees the renderer while the context still exists, then the
// window closes, then SDL shuts down.
class Scene3DWindow : public Scene3D {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the scene3d.window test gives it a virtual one)";
    window = Window::open({});
    ASSERT_TRUE(window);
    auto gl = RenderSystem::createGl();
    ASSERT_NE(gl, nullptr);
    start(std::move(gl));
  }
  void TearDown() override {
    Scene3D::TearDown();
    window.reset();
    SDL_Quit();
  }
  // Pixel at screen point p (pixels from the bottom-left, like the camera's).
  Pixel at(const std::vector<uint8_t>& rgba, Vec3 p) const {
    const int w = window->width(), h = window->height();
    const int x = std::clamp(static_cast<int>(p.x), 0, w - 1);
    // The rows read back start at the top, so y is flipped: a point 10 below the window's height
    // lands in row 9. Clamping keeps a point outside the picture on its edge instead of reading
    // past the buffer.
    const int y = std::clamp(h - 1 - static_cast<int>(p.y), 0, h - 1);
    const uint8_t* px = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return {px[0], px[1], px[2]};
  }
  std::unique_ptr<Window> window;
  InputSystem input;
};

TEST_F(Scene3DWindow, GroundSkyAndFigureAreWhereTheCameraSays) {
  for (int i = 0; i < 30; ++i) {
    window->pollEvents(input);
    Engine::get().frame(1.0 / 60);
    // The last frame is not swapped, as a swap leaves the back buffer undefined and the pixels are
    // read next.
    if (i < 29) window->swap();
  }
  const auto rgba = window->readPixels();
  ASSERT_EQ(rgba.size(), static_cast<size_t>(window->width()) * window->height() * 4);
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);

  // Colours are compared channel against channel, which leaves room for shading.
  const Pixel sky = at(rgba, {100, static_cast<float>(window->height() - 10), 0});
  EXPECT_GT(sky.b, sky.g - 30);
  EXPECT_GT(sky.b, sky.r + 20) << "sky " << sky.r << "," << sky.g << "," << sky.b;

  const Pixel ground = at(rgba, cam->worldToScreenPoint({-8, 0, 4}));
  EXPECT_GT(ground.g, ground.r + 30) << "ground " << ground.r << "," << ground.g << "," << ground.b;
  EXPECT_GT(ground.g, ground.b + 30);

  // Read after the last frame, so the position matches the pose in the picture.
  const Vec3 torso = GameObject::find("Torso")->transform().position();
  const Pixel shirt = at(rgba, cam->worldToScreenPoint(torso));
  EXPECT_GT(shirt.b, shirt.r + 60) << "torso " << shirt.r << "," << shirt.g << "," << shirt.b;
  EXPECT_GT(shirt.b, shirt.g + 30);
}
