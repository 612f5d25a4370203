// What the player sees of a struck ball in the real match scene: while the
// camera director follows the ball (chase, stand camera, side look), the view
// in the middle of the screen is the director's own camera, above the ground,
// with the ball in its frustum, looking at it across the field rather than
// down on it from overhead. The batsmen's running view stays out of the way.
#include <cmath>
#include <set>
#include <string>

#include "content/field_layout.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/batsman_states.h"
#include "field/camera_manager.h"
#include "field/wicket_keeper.h"
#include "framework/game_states.h"
#include "match/in_gamecontroller.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "shell/game_manager.h"
#include "tests/content_scenes/scene_fixture.h"
#include "struck_ball.h"

namespace {

// A look at the ball steeper than this shows a patch of grass, not the field.
constexpr float kSteepestLookDeg = 60;

class MatchSceneCamera : public SceneTest {
 protected:
  // The match scene in the pitch view with the ball just struck from in front
  // of the striker, and the batsmen setting off for a run.
  void strike(const eng::Vec3& velocity, bool backView) {
    load("InGame");
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    ctl = InGamecontroller::SharedInstance();
    ball = BallScript::SharedInstance();
    director = CameraManager::SharedInstance();
    BatsmanScript* bat = BatsmanScript::SharedInstance();
    ASSERT_TRUE(ctl && ball && director && bat && WicketKeeper::SharedInstance());
    ctl->currentState = INGAME_STATES::READY_TO_PLAY;
    ctl->isPlayerBatting = true;
    auto* shell = eng::GameObject::create("ShellStandIn");
    shell->setActive(false);
    GameManager::_instance = shell->addComponent<GameManager>();
    GameManager::_instance->isBackview = backView;
    director->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_PITCH);
    ctl->spawnFielders();
    WicketKeeper::SharedInstance()->StartWicketKeeper();
    strikeFromTheCrease(*ball, *bat, velocity);
    bat->setCurrentStateTo(BATSMAN_STATES::RUN);
  }

  // The camera that paints the middle of the screen: the last one drawn there.
  static eng::Camera* cameraAtCentre() {
    const eng::Vec2 centre{eng::Screen::width() * 0.5f, eng::Screen::height() * 0.5f};
    eng::Camera* top = nullptr;
    for (eng::Camera* cam : eng::Camera::allCameras())
      if (cam->pixelRect().contains(centre)) top = cam;
    return top;
  }

  // The name of the ball-following shot installed now, or "" for any other.
  std::string followShot() const {
    const auto s = director->installedState();
    if (s == &CameraManager::SmoothFollowBall) return "follow";
    if (s == &CameraManager::nearestStadiumCamera) return "stand";
    if (s == &CameraManager::justLookAtBall) return "side";
    return "";
  }

  InGamecontroller* ctl = nullptr;
  BallScript* ball = nullptr;
  CameraManager* director = nullptr;
};

TEST_F(MatchSceneCamera, AStruckBallStaysInViewAcrossTheField) {
  struct Case {
    const char* name;
    bool backView;  // the player bats in the view from behind the striker
    eng::Vec3 velocity;
    const char* shot;  // a shot the hit must reach
  } cases[] = {
      {"ground ball behind square, fielded and thrown in", false, {48, -3, 48}, "follow"},
      {"ground ball past the bowler", false, {-15, -3, -75}, "follow"},
      {"ground ball past the bowler, back view", true, {-15, -3, -75}, "follow"},
      // Up four seconds under the ground's gravity: over the rope into the stands.
      {"lofted drive into the stands", false, eng::Vec3{30, 0, -120} + eng::Vec3{0, 2 * field_layout::kGravity, 0}, "stand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    strike(c.velocity, c.backView);
    std::set<std::string> shots;
    int checked = 0;
    for (int i = 0; i < 60 * 10; ++i) {
      step();
      const std::string shot = followShot();
      if (shot.empty() || ball->isBallInFielderHand) continue;
      shots.insert(shot);
      SCOPED_TRACE(shot + " shot, frame " + std::to_string(i));
      eng::Camera* cam = cameraAtCentre();
      ASSERT_TRUE(cam);
      ASSERT_EQ(&director->gameObject(), &cam->gameObject()) << cam->gameObject().name() << " covers the view";
      const eng::Vec3 eye = cam->transform().position(), at = ball->transform().position();
      const eng::Vec3 vp = cam->worldToViewportPoint(at), d = at - eye;
      const bool inView = vp.x >= 0 && vp.x <= 1 && vp.y >= 0 && vp.y <= 1 && vp.z > cam->nearClipPlane() &&
                          vp.z < cam->farClipPlane();
      const float below = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 57.29578f;
      EXPECT_GT(eye.y, 1.0f);
      EXPECT_TRUE(inView) << "ball at " << at.toString() << " out of the view from " << eye.toString();
      EXPECT_LE(below, kSteepestLookDeg) << "looking down on the ball from " << eye.toString();
      if (eye.y <= 1.0f || !inView || below > kSteepestLookDeg) break;
      ++checked;
    }
    EXPECT_GT(checked, 30);
    EXPECT_TRUE(shots.count(c.shot)) << "no " << c.shot << " shot";
    TearDown();
    SetUp();
  }
}

}  // namespace
