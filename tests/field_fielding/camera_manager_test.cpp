// The camera director: which camera each requested shot shows, the pitch
// views, the fly-over's end moving the match on, and the ball-following shots.
#include "field/camera_manager.h"

#include "field/match_scene_tags.h"
#include "field_fixture.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"

namespace {

using C = CAMERA_TYPES;

// The fixture puts a CameraManager on a main camera and fills its fields with fourteen separate
// scene cameras, so a test can request a shot and read back which cameras are enabled. One stadium
// object is tagged sideCamera and two are tagged StadiumCamera, for the ball-following shots to
// choose between.
class CameraManagerTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    auto* main = eng::GameObject::create("Main Camera");
    main->setTag("MainCamera");
    mainCam = main->addComponent<eng::Camera>();
    main->addComponent<eng::Animation>();
    director = main->addComponent<CameraManager>();
    // sceneCameras() returns the addresses of the director's own fields, so this assignment fills
    // the director itself. It has to come before step(), when the director first runs.
    for (auto* field : sceneCameras()) *field = sceneCamera();
    director->PitchCameraPosition = {1, 20, -40};
    director->PitchCameraAngles = {10, 0, 0};
    director->fasterClip = eng::AnimationClip::create("Camera_Fast", 2);
    director->spinnerClip = eng::AnimationClip::create("Camera_Spin", 2);
    director->backViewClip = eng::AnimationClip::create("Camera_Back", 2);
    stadium(MatchSceneTags::StadiumCamera, {100, 30, 0});
    stadium(MatchSceneTags::StadiumCamera, {0, 30, 100});
    stadium(MatchSceneTags::sideCamera, {50, 5, 50});
    ball->transform().setPosition({0, 1, 20});
    step();  // the director finds its cameras before the first frame
  }

  // The same list fills the fields in SetUp and reads them in camerasOn(). Its order must match
  // the names array there, so a new camera goes into both at the same position.
  std::vector<eng::Ref<eng::Camera>*> sceneCameras() {
    CameraManager& d = *director;
    return {&d.EntireGroundViewCamera, &d.UmpireDecisionCamera, &d.WK_RH_StumpingCamera, &d.WK_LH_StumpingCamera,
            &d.DissapointCamera,       &d.ExitCamera,           &d.BatsmanEnteringCamera, &d.CheerGirlsCamera,
            &d.TossCamera,             &d.FieldViewCamera,      &d.BatsManRunningCamera,  &d.BowlerReturnBackCamera,
            &d.ShotAccuracyCamera,     &d.EndCamera};
  }

  // Each camera starts disabled and has an Animation whose default clip is "Move". The clip was
  // handed straight to addClip, so it is fetched back through its state to be set as the default.
  static eng::Camera* sceneCamera() {
    auto* go = eng::GameObject::create("SceneCamera");
    go->addComponent<eng::Animation>()->addClip(eng::AnimationClip::create("Move", 1), "Move");
    go->getComponent<eng::Animation>()->setClip(go->getComponent<eng::Animation>()->state("Move")->clip());
    auto* cam = go->addComponent<eng::Camera>();
    cam->setEnabled(false);
    return cam;
  }

  // A bare tagged transform without a camera component: the tests need just its position, which is
  // what the main camera moves to. Creation order matters to the tie test below.
  static eng::GameObject* stadium(std::string_view tag, const eng::Vec3& at) {
    auto* go = eng::GameObject::create(std::string(tag));
    go->setTag(std::string(tag));
    go->transform().setPosition(at);
    return go;
  }

  // The cameras switched on, the main one first as "Main".
  std::vector<std::string> camerasOn() {
    std::vector<std::string> on;
    if (mainCam->enabled()) on.push_back("Main");
    // Parallel to sceneCameras(): index i names field i. An array shorter than that list would be
    // read past its end in the loop below.
    const char* names[] = {"EntireGroundView", "UmpireDecision", "WK_RH_Stumping", "WK_LH_Stumping", "Dissapoint",
                           "Exit", "BatsmanEntering", "CheerGirls", "Toss", "FieldView", "BatsManRunning",
                           "BowlerReturnBack", "ShotAccuracy", "End"};
    auto fields = sceneCameras();
    for (size_t i = 0; i < fields.size(); ++i)
      if ((*fields[i])->enabled()) on.push_back(names[i]);
    return on;
  }

  // Both pointers are set anew by SetUp, so a test that rebuilds the scene inside a loop must not
  // keep copies of them from before.
  eng::Camera* mainCam = nullptr;
  CameraManager* director = nullptr;
};

// Each row asks for one shot and compares the whole list of enabled cameras, so an extra camera
// fails the row as surely as a missing one.
TEST_F(CameraManagerTest, EachShotShowsItsCamera) {
  using V = std::vector<std::string>;
  struct Case {
    C type;
    // Vectors compare element by element, so the names must stand as camerasOn() reports them:
    // "Main" first, then the order of sceneCameras().
    V on;
  } cases[] = {
      {C::SHOW_ENTIRE_GROUND_VIEW, {"EntireGroundView"}},
      {C::SHOW_PITCH, {"Main", "FieldView"}},
      {C::SHOW_UMPIRE_DECISION, {"UmpireDecision"}},
      {C::WK_STUMPING_CAMERA, {"WK_LH_Stumping"}},
      {C::DISSAPOINTMENT_Camera, {"Dissapoint"}},
      {C::EXIT_GROUND_CAMERA, {"Exit"}},
      {C::BATSMAN_ENTRING_GROUND_CAMERA, {"BatsmanEntering"}},
      {C::TOSS_CAMERA, {"Toss"}},
      {C::BOWLER_RETURN_BACK, {"BowlerReturnBack"}},
      {C::SHOW_CHEERS_GIRLS, {"CheerGirls"}},
      {C::SMOOTH_FOLLOW_BALL, {"Main"}},
      {C::SMOOTH_LOOK_AT_BALL, {"Main"}},
      {C::JUST_LOOK_AT_BALL, {"Main"}},
      {C::SWITCH_TO_NEAREST_STADIUM_CAMERA, {"Main"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.type));
    // From a scene with every camera on, so each shot must switch off what it does not use.
    mainCam->setEnabled(true);
    for (auto* field : sceneCameras()) (*field)->setEnabled(true);
    director->EndCamera->setEnabled(false);  // unused by every shot
    director->setCurrentCameraTypeTo(C::STEADY);  // what was installed does not matter
    director->setCurrentCameraTypeTo(C::SHOW_PITCH);
    // For the other shots the pitch view is installed first and then all cameras go off, so the
    // list shows what the shot itself switches on. The SHOW_PITCH row keeps its cameras and
    // repeats the request, which must leave the same pair enabled.
    if (c.type != C::SHOW_PITCH) {
      mainCam->setEnabled(false);
      for (auto* field : sceneCameras()) (*field)->setEnabled(false);
    }
    director->setCurrentCameraTypeTo(c.type);
    EXPECT_EQ(c.type, director->cameraType);
    EXPECT_EQ(c.on, camerasOn());
  }
}

// The side comes from the keeper's stumpRightSide. With no keeper in the scene, the table above
// gets WK_LH_StumpingCamera from the same request. No frame runs before the checks, so the choice
// is made inside the call and the flag must be set first.
TEST_F(CameraManagerTest, StumpingCameraBySide) {
  WicketKeeper* keeper = addKeeper({0, 0, -10});
  keeper->stumpRightSide = true;
  director->setCurrentCameraTypeTo(C::WK_STUMPING_CAMERA);
  EXPECT_TRUE(director->WK_RH_StumpingCamera->enabled());
  EXPECT_FALSE(director->WK_LH_StumpingCamera->enabled());
}

// The back view needs both isBackview and a batting player: the third row has the flag on but the
// player bowling, and gets the front position with a narrower field of view, 18 instead of 25.
// Hit-and-score keeps the back pose but drops the overview camera. The rows share one scene, so
// each request must overwrite what the row before it left.
TEST_F(CameraManagerTest, PitchViewPoses) {
  struct Case {
    const char* name;
    bool backView, playerBats, funMode;
    eng::Vec3 position;
    float fov;
    bool overview;
  } cases[] = {
      {"front view", false, true, false, {-0.00002357762f, 42.53251f, -126.2274f}, 25, true},
      {"back view, player bats", true, true, false, {1, 20, -40}, 65, true},
      {"back view, player bowls", true, false, false, {-0.00002357762f, 42.53251f, -126.2274f}, 18, true},
      {"back view in hit-and-score", true, true, true, {1, 20, -40}, 65, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gm->isBackview = c.backView;
    gm->isFunMode = c.funMode;
    ctl->isPlayerBatting = c.playerBats;
    director->setCurrentCameraTypeTo(C::SHOW_PITCH);
    EXPECT_EQ(c.position, director->transform().position());
    EXPECT_FLOAT_EQ(c.fov, mainCam->fieldOfView());
    EXPECT_EQ(c.overview, director->FieldViewCamera->enabled());
    EXPECT_FALSE(director->BatsManRunningCamera->enabled());
    step();
    // The overview's rectangle is checked in the hit-and-score row too, where that camera is
    // switched off.
    EXPECT_EQ((eng::Rect{0.79f, 0.1f, 0.3f, 0.3f}), director->FieldViewCamera->rect());
  }
}

// The first request plays the clip and leaves isBackView_Anim_playOnce false; the second finds it
// false and goes straight to the resting pose.
TEST_F(CameraManagerTest, HitAndScoreBackViewClipPlaysOnlyOnTheFirstBall) {
  gm->isBackview = true;
  gm->isFunMode = true;
  ctl->isPlayerBatting = true;
  director->setCurrentCameraTypeTo(C::SHOW_PITCH);
  EXPECT_TRUE(director->getComponent<eng::Animation>()->isPlaying());
  EXPECT_FALSE(director->isBackView_Anim_playOnce);
  // The clip lasts two seconds and no frame has passed, so without this stop the first playback
  // would still count as playing and the last check could not tell the two requests apart.
  director->getComponent<eng::Animation>()->stop();
  director->setCurrentCameraTypeTo(C::SHOW_PITCH);
  EXPECT_FALSE(director->getComponent<eng::Animation>()->isPlaying());
  // Later balls start where the clip comes to rest: the scene's pitch-camera place.
  EXPECT_EQ(director->PitchCameraPosition, director->transform().position());
  EXPECT_NEAR(director->PitchCameraAngles.x, director->transform().eulerAngles().x, 0.01f);
}

// The clip's name is built from stored data: prefix "Q" gives the key "QGroundIndex", its value 1
// picks "Ground1" from GROUND, and the suffix makes "Ground1_GroundView".
TEST_F(CameraManagerTest, FlyOverEndMovesTheMatchOnOnce) {
  struct Case {
    bool twoInnings;
    INGAME_STATES next;
  } cases[] = {{false, INGAME_STATES::TARGET_SCREEN}, {true, INGAME_STATES::TOSS_SCREEN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.twoInnings ? "two innings" : "one innings");
    gm->GROUND = {"Ground0", "Ground1"};
    ctl->DataPrefix = "Q";
    eng::Prefs::setInt("QGroundIndex", 1);
    ctl->isBattingBowling = c.twoInnings;
    auto* anim = director->EntireGroundViewCamera->getComponent<eng::Animation>();
    anim->addClip(eng::AnimationClip::create("Ground1_GroundView", 1), "Ground1_GroundView");
    // Written straight to the field, so no change is recorded and states is still empty half a
    // second into the clip.
    ctl->currentState = INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW;
    director->setCurrentCameraTypeTo(C::SHOW_ENTIRE_GROUND_VIEW);
    EXPECT_TRUE(anim->isPlaying("Ground1_GroundView"));
    seconds(0.5);
    EXPECT_TRUE(states.empty());
    // The clip lasts one second: at 0.5 nothing has moved, at 1.5 the match has.
    seconds(1.0);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(c.next, states.front());
    // The count is kept instead of being expected to equal one, because entering the next state
    // may bring further changes. What matters is that another second adds none.
    const size_t moves = states.size();
    seconds(1.0);
    EXPECT_EQ(moves, states.size());
    EXPECT_EQ(nullptr, director->installedState());
    // A fresh scene for the next row, which needs an unplayed fly-over and an empty states list.
    TearDown();
    SetUp();
  }
}

TEST_F(CameraManagerTest, NearestStadiumCameraAndTheSteadyShot) {
  // From here the first stadium camera is about 32 away and the second about 138, so (100, 30, 0)
  // wins.
  ball->transform().setPosition({90, 0, 0});
  director->setCurrentCameraTypeTo(C::SWITCH_TO_NEAREST_STADIUM_CAMERA);
  EXPECT_EQ((eng::Vec3{100, 30, 0}), director->nearestTargetPos);
  EXPECT_FLOAT_EQ(60, mainCam->fieldOfView());
  step(30);
  // The shot keeps the stadium object's x and z but stands 25 above it: 30 + 25 = 55. The field of
  // view starts at 60 and narrows as frames pass.
  EXPECT_EQ((eng::Vec3{100, 55, 0}), director->transform().position());
  EXPECT_LT(mainCam->fieldOfView(), 60);

  // A ball already held keeps the steady camera.
  director->setCurrentCameraTypeTo(C::STEADY);
  const eng::Vec3 at = director->transform().position();
  // The ball is now nearer the other stadium camera. The request is still stored in cameraType,
  // but neither the pose nor nearestTargetPos may change after STEADY.
  ball->transform().setPosition({0, 0, 90});
  director->setCurrentCameraTypeTo(C::SWITCH_TO_NEAREST_STADIUM_CAMERA);
  EXPECT_EQ(C::SWITCH_TO_NEAREST_STADIUM_CAMERA, director->cameraType);
  step(10);
  EXPECT_EQ(at, director->transform().position());
  EXPECT_EQ((eng::Vec3{100, 30, 0}), director->nearestTargetPos);
}

// Both squared distances are 2500 + 900 + 2500 = 5900. The camera created first in SetUp must win,
// so a later one has to be strictly nearer to replace it.
TEST_F(CameraManagerTest, EquallyNearStadiumCamerasPickTheFirst) {
  ball->transform().setPosition({50, 0, 50});  // as far from (100, 30, 0) as from (0, 30, 100)
  EXPECT_EQ((eng::Vec3{100, 30, 0}), director->GetNearestStadiumCamera()->transform().position());
}

TEST_F(CameraManagerTest, FollowCameraTrailsTheBallAtHeight55) {
  director->transform().setEulerAngles({0, 90, 0});
  director->setCurrentCameraTypeTo(C::SMOOTH_FOLLOW_BALL);
  ball->transform().setPosition({30, 2, 40});
  step();
  const eng::Vec3 p = director->transform().position();
  // The height is absolute: the ball is at y = 2 and the camera at 55, not 57.
  EXPECT_FLOAT_EQ(55, p.y);
  // Height is dropped here, so the 6 is the distance along the ground.
  const eng::Vec3 flat{p.x - 30, 0, p.z - 40};
  EXPECT_NEAR(6, flat.magnitude(), 0.01f);
  // Still its heading: from yaw 90 facing the ball keeps the yaw.
  EXPECT_NEAR(90, director->transform().eulerAngles().y, 0.01f);
  EXPECT_EQ(director->getBallTransform(), director->target.get());
}

// The move to the side camera's place happens in the request itself, while turning towards the
// ball is done frame by frame and pauses while isBallInFielderHand is set.
TEST_F(CameraManagerTest, SideLookMovesToTheSideCameraAndWaitsWhileAFielderHolds) {
  director->setCurrentCameraTypeTo(C::JUST_LOOK_AT_BALL);
  EXPECT_EQ((eng::Vec3{50, 5, 50}), director->transform().position());
  ball->isBallInFielderHand = true;
  const eng::Quat before = director->transform().rotation();
  step(5);
  EXPECT_EQ(before, director->transform().rotation());
  ball->isBallInFielderHand = false;
  step();
  const eng::Vec3 toBall = (ball->transform().position() - director->transform().position()).normalized();
  // A dot product above 0.999 means within about 2.6 degrees of the ball after a single frame, so
  // the turn is not eased in.
  EXPECT_GT(eng::Vec3::dot(director->transform().forward(), toBall), 0.999f);
}

TEST_F(CameraManagerTest, ExitCameraRidesWithTheBatsman) {
  director->ExitCamera->transform().setPosition({4, 3, 2});
  // SetUp's first frame came before the camera was placed at (4, 3, 2), so start() is called again
  // to record that pose. The request must then bring the camera back from (40, 30, 20).
  director->start();  // records its pose
  director->ExitCamera->transform().setPosition({40, 30, 20});
  director->setCurrentCameraTypeTo(C::EXIT_GROUND_CAMERA);
  EXPECT_EQ((eng::Vec3{4, 3, 2}), director->ExitCamera->transform().position());
  bat->transform().translate({10, 0, 0}, eng::Space::World);
  // No step separates the batsman's move from this check, so the camera has to be tied to his
  // transform and not updated once a frame: 4 + 10 = 14.
  EXPECT_EQ((eng::Vec3{14, 3, 2}), director->ExitCamera->transform().position());
}

TEST_F(CameraManagerTest, ARequestOutsideTheShotsIsStoredAndIgnored) {
  // A known shot comes first, so there is a set of enabled cameras for the unknown value to leave
  // alone.
  director->setCurrentCameraTypeTo(C::SHOW_PITCH);
  const auto on = camerasOn();
  director->setCurrentCameraTypeTo(static_cast<C>(16));
  EXPECT_EQ(16, static_cast<int>(director->cameraType));
  EXPECT_EQ(on, camerasOn());
}

}  // namespace
