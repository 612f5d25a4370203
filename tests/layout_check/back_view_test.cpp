// The view from behind the striker, in the real match scenes as a player
// reaches them: hit-and-score from the main menu (behind its first popup,
// where the camera's glide comes to rest, and at the tap to play after the
// popups, where the camera director puts the camera for every later ball)
// and a quick match batting with the back view chosen. In each the striker's
// posed figure, projected by the camera that draws the middle of the canvas,
// lies inside the canvas, and the bowler's stumps stand in the view beyond
// him: the pitch lies ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/field_layout.h"
#include "field/batsman_script.h"
#include "field/camera_manager.h"
#include "match/in_gamecontroller.h"
#include "platform/animation/animation.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "shell/game_manager.h"
#include "tests/whole_match/match_driver.h"

using S = INGAME_STATES;
using G = GAME_STATE;

namespace {

constexpr float kCanvasW = 960, kCanvasH = 640;

struct ProjectedBox {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  bool behind = false;  // a point behind the camera
  void add(float x, float y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  bool inside() const { return !behind && x0 >= 0 && y0 >= 0 && x1 <= kCanvasW && y1 <= kCanvasH; }
  std::string str() const {
    char buf[80];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f, %.0f, %.0f)", x0, y0, x1 - x0, y1 - y0);
    return behind ? std::string(buf) + " partly behind the camera" : buf;
  }
};

class LayoutCheckBackView : public WholeMatchTest {
 protected:
  void SetUp() override {
    WholeMatchTest::SetUp();
    render_ = eng::RenderSystem::createNull();  // poses the figures' palettes as a frame draws them
    eng::Engine::get().addSubsystem(render_.get());
  }
  void TearDown() override {
    eng::Engine::get().removeSubsystem(render_.get());
    render_.reset();
    WholeMatchTest::TearDown();
  }

  // The camera the last frame drew the middle of the canvas with.
  eng::Camera* cameraAtCentre() const {
    std::string name;
    for (const eng::CameraRecord& c : render_->lastFrame().cameras)
      if (c.pixelRect.contains(eng::Vec2{kCanvasW / 2, kCanvasH / 2})) name = c.name;
    for (eng::Camera* cam : eng::Camera::allCameras())
      if (cam->gameObject().name() == name) return cam;
    return nullptr;
  }

  static void project(const eng::Camera& cam, const eng::Vec3& p, ProjectedBox& box) {
    const eng::Vec3 v = cam.worldToViewportPoint(p);
    if (v.z <= cam.nearClipPlane()) box.behind = true;
    box.add(v.x * kCanvasW, (1 - v.y) * kCanvasH);
  }

  // The faults of the view now, in the layout check's form.
  std::vector<std::string> faults(const std::string& state) {
    std::vector<std::string> out;
    const std::string head = "INGAME [" + state + "] ";
    eng::Camera* cam = cameraAtCentre();
    const BatsmanScript* striker = BatsmanScript::SharedInstance();
    if (!cam || !striker) return {head + "no camera draws the middle of the canvas, or no striker"};
    ProjectedBox figure;
    std::vector<eng::Vec3> skin;
    for (const eng::SkinnedMeshRenderer* r : striker->gameObject().getComponentsInChildren<eng::SkinnedMeshRenderer>()) {
      r->skinVertices(skin);
      for (const eng::Vec3& p : skin) project(*cam, p, figure);
    }
    if (figure.x1 < figure.x0) return {head + "the striker has no posed figure"};
    if (!figure.inside())
      out.push_back(head + "figure-cut: the striker " + figure.str() + " reaches past the view (0, 0, 960, 640) of " +
                    cam->gameObject().name() + " at " + cam->transform().position().toString());
    ProjectedBox stumps;
    project(*cam, {0, field_layout::kStumpHeight / 2, -field_layout::kStumpsZ}, stumps);
    if (!stumps.inside() || stumps.y1 >= figure.y0 + (figure.y1 - figure.y0) / 2)
      out.push_back(head + "no-pitch-ahead: the bowler's stumps at " + stumps.str() +
                    " are not in the view above the striker's middle " + figure.str());
    return out;
  }

  bool waitFor(const std::function<bool(InGamecontroller&)>& done, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += 0.25) {
      if (InGamecontroller* m = InGamecontroller::SharedInstance(); m && done(*m)) return true;
      seconds(0.25);
    }
    InGamecontroller* m = InGamecontroller::SharedInstance();
    return m && done(*m);
  }

  static bool gliding() {
    const CameraManager* director = CameraManager::SharedInstance();
    const eng::Animation* anim = director ? director->getComponent<eng::Animation>() : nullptr;
    return anim && anim->isPlaying();
  }
  // From the pitch view on: the camera's glide has played and come to rest.
  bool glideEnded(double maxSeconds) {
    bool glided = false;
    return waitFor(
        [&](InGamecontroller& m) {
          glided = glided || (m.currentState == S::SHOW_PITCH && gliding());
          return glided && !gliding();
        },
        maxSeconds);
  }

  std::unique_ptr<eng::RenderSystem> render_;
};

TEST_F(LayoutCheckBackView, HitAndScoreShowsTheStrikerWholeWithThePitchAhead) {
  bootFromFirstScene();
  tap(480, 470);  // consent
  ASSERT_TRUE(until(G::MAIN_MENU, 10)) << where();
  seconds(1);
  press(104, 405, 370, 70);  // FUN N EARN
  ASSERT_TRUE(until(G::HIT_N_SCORE_SUB_MENU, 2)) << where();
  press(525, 213, 237, 206);  // HIT N SCORE
  ASSERT_TRUE(until(G::INGAME, 5)) << where();
  const GameManager* gm = GameManager::SharedInstance();
  ASSERT_TRUE(gm && gm->isFunMode && gm->isBackview);

  // The first ball's glide in, come to rest behind the popup that opens the mode.
  ASSERT_TRUE(glideEnded(10)) << where();
  step(2);
  ASSERT_TRUE(draws().findTexture("TEXT_HITPLAY_BG")) << "the mode's first popup is up";
  for (const std::string& f : faults("hit-and-score at rest behind its first popup")) ADD_FAILURE() << f;

  press(422, 425, 162, 79);  // the popup's OK
  ASSERT_TRUE(waitFor([](InGamecontroller& m) { return m.currentState == S::TUTORIAL_FUNMODE; }, 2)) << where();
  press(399, 486, 162, 79);  // the guide's OK
  ASSERT_TRUE(waitFor([](InGamecontroller& m) { return m.currentState == S::SHOW_PITCH; }, 2)) << where();
  seconds(1);
  for (const std::string& f : faults("hit-and-score tap to play")) ADD_FAILURE() << f;
}

TEST_F(LayoutCheckBackView, AQuickMatchBattingInTheBackViewShowsTheStrikerWhole) {
  launch(PlayMode::BatOnly);
  if (HasFatalFailure()) return;
  // The camera row of the settings set to the back view, as a player saves it.
  GameManager* gm = GameManager::SharedInstance();
  ASSERT_TRUE(gm);
  gm->cameraCount = 1;
  gm->isBackview = true;
  ASSERT_TRUE(driveUntil([](InGamecontroller& m) { return m.currentState == S::SHOW_PITCH && m.isPlayerBatting; }, 120))
      << where();
  ASSERT_TRUE(glideEnded(5)) << where();
  step(2);
  for (const std::string& f : faults("back view tap to play")) ADD_FAILURE() << f;
}

}  // namespace
