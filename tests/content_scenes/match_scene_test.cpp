// The match scenes hold every object, tag and reference the match engine and
// the actors find: one table of names and tags checked in both scenes, the
// actors' scene values, the field settings and the figures' stance.
#include <cmath>
#include <string>
#include <vector>

#include "content/field_layout.h"
#include "content/figure_rig.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "content/match_scene.h"
#include "content/scene_parts.h"
#include "field/ball_cursor.h"
#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/batsman_slow_animation.h"
#include "field/batsman_states.h"
#include "field/bowler_script.h"
#include "field/camera_manager.h"
#include "field/effect_handler.h"
#include "field/effects.h"
#include "match/store.h"
#include "field/fielder.h"
#include "field/match_scene_tags.h"
#include "field/runner.h"
#include "field/small_scene_scripts.h"
#include "field/stumps.h"
#include "field/swipe_trail.h"
#include "field/tap_control.h"
#include "field/umpire.h"
#include "field/wicket_keeper.h"
#include "match/achievement.h"
#include "match/in_gamecontroller.h"
#include "match/sub_challenges_unlock.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/material.h"
#include "tests/content_scenes/scene_fixture.h"

namespace {

using T = MatchSceneTags;

// Loads one of the two match scenes, named by the test parameter, and inspects the objects the
// scene builder left there. Each test calls load first, because that call also steps the frames in
// which the scene is built and started; a lookup before it would find nothing of the match. The
// checks go from plain names and tags to component references, then to geometry: ray hits, field
// positions and posed feet. Pointers that later lines read through are mostly asserted first, so a
// missing object ends the test with a message instead of a crash.
class MatchScene : public SceneTest, public ::testing::WithParamInterface<const char*> {};

// Every tag the on-field code tests or finds, and the names it looks up.
const std::vector<std::string_view> kTags = {
    T::Ground, T::Stumps, T::BatsMan, T::Fielder_Body, T::Bat, T::Ball_Cursor, T::AccuracyZone, T::Wk_Body,
    T::WK_catchPos, T::BackSide, T::StadiumBoundary, T::Fielder_DeadZone, T::WK_RightSide, T::WK_LeftSide,
    T::NearPointToBall, T::Wide, T::FunRun, T::cameraDeadZone, T::CameraBoundary, T::Run_1, T::Run_2, T::Ball,
    T::StadiumCamera, T::sideCamera, T::CheerGirls, T::Player, T::RH_BatsMan_idle_Pos, T::LH_BatsMan_idle_Pos,
    T::CreasePoint, T::CreaseLine_WK, T::CreaseLine_Umpire, T::CreaseEnd, "MainCamera"};

// Starts from the fixed names and adds the two families whose names are put together from a number
// or a state, so those follow the enum and its text without being listed by hand.
std::vector<std::string> requiredNames() {
  std::vector<std::string> n = {std::string(T::FireBallHitPoint), std::string(T::Stumps_Batsman_Clone), "Controllers_MJ",
                                "Swipe_Direction_Indicator", "VERY_EARLY", "EARLY", "GOOD_LEFT", "PERFECT",
                                "GOOD_RIGHT", "LATE", "VERY_LATE", "WK_OFF_SIDE", "OFF_SIDE", "WK_FRONT_SIDE",
                                "FRONT_SIDE", "WK_LEG_SIDE", "LEG_SIDE", "WK_LONG_OFF_SIDE", "WK_LONG_LEG_SIDE"};
  for (int i = 1; i <= 20; ++i) n.push_back("Fielding - Type" + std::to_string(i));
  // Walks the batsman's clip states and keeps those isShotState accepts. The collider's name is
  // the prefix plus the state's toString text, so renaming a state's text means renaming its
  // collider in the scene too.
  for (int s = 0; s < kBatsmanClipCount; ++s)
    if (isShotState(static_cast<BATSMAN_STATES>(s)))
      n.push_back(std::string("Collider - ") + toString(static_cast<BATSMAN_STATES>(s)));
  return n;
}

TEST_P(MatchScene, HoldsEveryTagAndNameTheActorsFind) {
  load(GetParam());
  const bool fun = std::string(GetParam()) == content::kFunGameScene;
  // A missing tag is forgiven in one case only: FunRun in the normal match. The check after the
  // loop is stricter and also fails if that tag turns up where it should not.
  for (auto tag : kTags) EXPECT_TRUE(eng::GameObject::findWithTag(tag) || (tag == T::FunRun && !fun)) << "tag " << tag;
  // The practice net's fence, which stops the ball, stands only in hit-and-score.
  EXPECT_EQ(fun, eng::GameObject::findWithTag(T::FunRun) != nullptr);
  // These are expectations rather than assertions, so one run reports every missing name.
  for (const auto& name : requiredNames()) EXPECT_TRUE(eng::GameObject::find(name)) << "name " << name;
  // A zone that is absent has already been reported by the name loop above, so it is skipped here
  // rather than read through a null pointer.
  for (const char* zone : {"WK_OFF_SIDE", "WK_LONG_LEG_SIDE", "FRONT_SIDE"})
    if (auto* z = eng::GameObject::find(zone)) { EXPECT_EQ(z->layer(), 9) << zone; }
  // A tap on the pitch from the bowler's end meets the ground first: the ball's
  // and the batsmen's zones let rays through.
  eng::GameObject* camObj = eng::GameObject::findWithTag("MainCamera");
  ASSERT_TRUE(camObj);
  eng::Camera* cam = camObj->getComponent<eng::Camera>();
  ASSERT_TRUE(cam);
  camObj->transform().setPosition({0, 26, -135});  // the broadcast view the bowler's length is set from
  camObj->transform().setEulerAngles({7.6f, 0, 0});
  // Each ground spot is projected to the screen and turned back into a ray, which gives the ray a
  // tap on that spot would cast. The first collider along it must carry the Ground tag; a zone
  // that caught rays in front of the pitch would be hit instead.
  for (eng::Vec3 spot : {eng::Vec3{0, 0, 20}, eng::Vec3{0, 0, 35}, eng::Vec3{1, 0, 5}}) {
    const eng::Vec3 screen = cam->worldToScreenPoint(spot);
    eng::RaycastHit hit;
    // Asserted because the next lines read the hit, which holds nothing useful when the ray
    // misses.
    ASSERT_TRUE(eng::Physics::raycast(cam->screenPointToRay(screen), hit)) << spot.z;
    ASSERT_TRUE(hit.collider);
    EXPECT_TRUE(hit.collider->gameObject().compareTag(T::Ground)) << hit.collider->gameObject().name();
  }
  if (fun) { EXPECT_TRUE(eng::GameObject::find("Value")); }
}

TEST_P(MatchScene, ActorsHaveTheirSceneValues) {
  load(GetParam());
  auto* gc = eng::findObjectOfType<InGamecontroller>();
  ASSERT_TRUE(gc);
  for (const auto& m : {gc->playerMaterial, gc->playerPropsMaterial, gc->PlayerhelmetPropsMaterial, gc->opponentMaterial,
                        gc->opponentPropsMaterial, gc->OpponenthelmatePropsmaterial, gc->fielderMaterial,
                        gc->FielderPropsMaterial, gc->RunnerMaterial, gc->RunnerPropsMaterial, gc->RunnerHelmateMaterial,
                        gc->WicketkeeperHelmateMaterial})
    EXPECT_TRUE(m);
  EXPECT_TRUE(gc->playerBatsMan_RH && gc->OpponentBatsMan_RH);
  ASSERT_EQ(gc->RunPositons.size(), 4u);
  for (const auto& p : gc->RunPositons) EXPECT_TRUE(p);
  EXPECT_TRUE(gc->ExitPosition && gc->BatsManEnterPosition && gc->RunnerEnterPosition && gc->CheerGirlsObject);
  EXPECT_TRUE(gc->CheerGirlsObject->getComponent<eng::AudioSource>());
  // The length is tied to the enum's count, so a new state without a new clip in the scene fails
  // here. The keeper's, umpire's and stumps' lists below are held to their enums in the same way.
  ASSERT_EQ(gc->FieldersAnimationClips.size(), static_cast<size_t>(FIELDER_STATES_COUNT));
  for (const auto& c : gc->FieldersAnimationClips) EXPECT_TRUE(c);
  // The stumps reference must be registered as a template; being non-null is not enough.
  EXPECT_TRUE(eng::Templates::has(gc->stumps));
  EXPECT_TRUE(eng::findObjectOfType<Achievement>());
  EXPECT_TRUE(eng::findObjectOfType<SubChallenges_Unlock>());

  auto* bowler = eng::findObjectOfType<BowlerScript>();
  ASSERT_TRUE(bowler);
  ASSERT_GE(bowler->animationClip.size(), 17u);
  for (const auto& c : bowler->animationClip) EXPECT_TRUE(c);
  EXPECT_TRUE(bowler->BallReleasePosition && bowler->ball && bowler->Fielder && bowler->SkinMeshRenderer);
  EXPECT_TRUE(bowler->FastBowlerPos && bowler->SpinBowlerPos && bowler->ReturnBackLeftPosition && bowler->ReturnBackRightPosition);
  EXPECT_TRUE(bowler->gameObject().getComponent<eng::Animation>()) << "the run-up path player";
  // The bowler has two animation players, one on its own object and one on child 0, so the model
  // must stay the first child.
  EXPECT_TRUE(bowler->transform().getChild(0)->gameObject().getComponent<eng::Animation>()) << "the model's player";

  auto fielders = eng::findObjectsOfType<Fielder>(true);
  EXPECT_EQ(fielders.size(), 10u);
  int doubles = 0;
  for (Fielder* f : fielders) {
    EXPECT_TRUE(f->gameObject().compareTag(T::Fielder_Body));
    EXPECT_TRUE(f->Ball && f->Swipe && f->NearPointToBall && f->DummyballPosition);
    auto* body = f->gameObject().getComponent<eng::CharacterController>();
    ASSERT_TRUE(body);
    // The reach trigger encloses the solid body, from a ball rolling at the feet to one over the head.
    eng::SphereCollider* reach = nullptr;
    // Only a trigger sphere counts as the reach, so a solid one is passed over. With none, reach
    // stays null and the assertion after the loop stops the test.
    for (auto* s : f->gameObject().getComponents<eng::SphereCollider>())
      if (s->isTrigger()) reach = s;
    ASSERT_TRUE(reach);
    // The sphere's lowest point is its centre height less its radius. A centre at 1.0 with a
    // radius of 0.8, for example, reaches down to 0.2 and passes.
    EXPECT_LE(reach->center().y - reach->radius(), 0.3f);
    // The body's top is its centre height plus half its height: a centre at 0.9 and a height of
    // 1.8 put it at 1.8, and the sphere must reach at least that far.
    EXPECT_GE(reach->center().y + reach->radius(), body->center().y + body->height() / 2);
    // Counts the fielders whose Bowler reference is set. Exactly one of the ten may have it, which
    // the check after the loop enforces.
    doubles += f->Bowler ? 1 : 0;
  }
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(eng::GameObject::findGameObjectsWithTag(T::Fielder_Body).size(), 10u) << "the double too, for the start step";

  auto* wk = eng::findObjectOfType<WicketKeeper>();
  ASSERT_TRUE(wk);
  ASSERT_EQ(wk->animationClip.size(), static_cast<size_t>(WICKET_KEEPER_STATES_COUNT));
  // A clip must be in the list and also be known by its name to the animation player; being in the
  // list alone would not let it be played by name. The null test comes first so that name() is not
  // called on an empty entry.
  for (const auto& c : wk->animationClip) ASSERT_TRUE(c && wk->animaton->hasClip(c->name()));
  EXPECT_TRUE(wk->IdlePosition && wk->RightSidePosition && wk->LeftSidePosition && wk->RH_StumpingPosition &&
              wk->LH_StumpingPosition && wk->BallPosition);
  ASSERT_TRUE(wk->StumpPosition);
  EXPECT_EQ(wk->StumpPosition->transform().position().y, 0) << "arrival is tested by equality";

  auto* ump = eng::findObjectOfType<Umpire>();
  ASSERT_TRUE(ump);
  ASSERT_EQ(ump->animationClip.size(), static_cast<size_t>(UMPIRE_DECISION_COUNT));
  for (const auto& c : ump->animationClip) {
    ASSERT_TRUE(c && ump->animaton->hasClip(c->name()));
    // A looping clip has no end of its own, so none of the decision clips may use that mode.
    EXPECT_NE(c->wrapMode(), eng::WrapMode::Loop) << c->name();
  }

  auto* stumps = eng::findObjectOfType<Stumps>();
  ASSERT_TRUE(stumps);
  EXPECT_EQ(stumps->gameObject().name(), T::Stumps_Batsman_Clone);
  ASSERT_EQ(stumps->animationClips.size(), static_cast<size_t>(STUMPS_ANIMATION_COUNT));
  for (const auto& c : stumps->animationClips) EXPECT_TRUE(c);

  auto* ball = eng::findObjectOfType<BallScript>();
  ASSERT_TRUE(ball);
  EXPECT_TRUE(ball->gameObject().compareTag(T::Ball));
  EXPECT_TRUE(ball->ballShadow && ball->Accuracy_Ball && ball->PitchCollider && ball->WicketKeeperGlovesPosition);
  EXPECT_EQ(ball->shotAccuracyTypes.size(), 7u);

  auto* cursor = eng::GameObject::findWithTag(T::Ball_Cursor);
  // The child count is part of the assertion because the next line takes child 0 without a further
  // check.
  ASSERT_TRUE(cursor && cursor->transform().childCount() > 0);
  auto& visual = cursor->transform().getChild(0)->gameObject();
  EXPECT_TRUE(visual.getComponent<eng::Renderer>());
  auto* markerAnim = visual.getComponent<eng::Animation>();
  ASSERT_TRUE(markerAnim);
  EXPECT_TRUE(markerAnim->hasClip("Rotation") && markerAnim->hasClip("Scale"));
  auto* indicator = eng::findObjectOfType<BallIndicatorScript>();
  ASSERT_TRUE(indicator);
  EXPECT_EQ(indicator->BallLengthTypes.size(), 5u);
  EXPECT_TRUE(eng::findObjectOfType<TapControl>() && eng::findObjectOfType<BallCursor>());

  auto* bat = eng::findObjectOfType<BatsmanScript>();
  ASSERT_TRUE(bat);
  EXPECT_TRUE(bat->NormalMesh && bat->FlipMesh && bat->skinnedMeshRenderer && bat->pos && bat->CreaseLineAtWK &&
              bat->CreaseLineAtUmpire && bat->Shotjoystick);
  EXPECT_TRUE(bat->transform().getChild(0)->gameObject().getComponent<eng::Animation>());
  EXPECT_TRUE(eng::findObjectOfType<Runner>());
  EXPECT_TRUE(eng::findObjectOfType<Batsman_Slow_Animation>(true));
  ASSERT_TRUE(Batsman_Slow_Animation::canPlay()) << "the replay model and its clip";

  auto* cm = eng::findObjectOfType<CameraManager>();
  ASSERT_TRUE(cm);
  for (const auto& c : {cm->EntireGroundViewCamera, cm->UmpireDecisionCamera, cm->WK_RH_StumpingCamera,
                        cm->WK_LH_StumpingCamera, cm->DissapointCamera, cm->ExitCamera, cm->BatsmanEnteringCamera,
                        cm->CheerGirlsCamera, cm->TossCamera, cm->FieldViewCamera, cm->BatsManRunningCamera,
                        cm->BowlerReturnBackCamera, cm->ShotAccuracyCamera, cm->EndCamera})
    EXPECT_TRUE(c);
  EXPECT_TRUE(cm->fasterClip && cm->spinnerClip && cm->backViewClip);
  EXPECT_TRUE(cm->gameObject().compareTag("MainCamera"));
  for (const char* g : {"BRIT OVAL_GroundView", "EDGBASTON_GroundView", "SWALEC_GroundView"})
    EXPECT_TRUE(cm->EntireGroundViewCamera->gameObject().getComponent<eng::Animation>()->hasClip(g)) << g;
  // These three cameras need a default clip set on their player, whereas the ground view above is
  // asked for clips by name.
  for (const auto& c : {cm->BatsmanEnteringCamera, cm->BowlerReturnBackCamera, cm->CheerGirlsCamera})
    EXPECT_TRUE(c->gameObject().getComponent<eng::Animation>()->clip());

  auto* fx = eng::findObjectOfType<EffectHandler>();
  ASSERT_TRUE(fx);
  EXPECT_TRUE(fx->glowRight && fx->glowLeft && fx->EffectType && fx->Yellow_Patch && fx->BlurEffect && fx->effectCamera);
  eng::Animation* plane = fx->EffectType->getComponent<eng::Animation>();
  EXPECT_TRUE(plane->hasClip("EffectUmpireDecision"));
  // The handler plays the plane's default clip when the effect shows.
  ASSERT_TRUE(plane->clip());
  EXPECT_EQ(plane->clip()->name(), "EffectUmpireDecision");
  // No frame is stepped between this call and the next check, so the plane must already be playing
  // when StartEffect returns.
  fx->StartEffect(EFFECTS::EFFECT_4_RUNS);
  EXPECT_TRUE(plane->isPlaying());
  EXPECT_TRUE(eng::findObjectOfType<Effects>());
  EXPECT_TRUE(Store::SharedInstance()) << "the HUD's power-up buttons look the store up in the match scene";
  auto* trail = eng::findObjectOfType<SwipeTrail>();
  ASSERT_TRUE(trail);
  EXPECT_TRUE(trail->TrailCamera && trail->swipeParticle);
  EXPECT_TRUE(eng::findObjectOfType<CheerGirls>());
}

TEST_P(MatchScene, FieldSettingsStandInsideTheRopeAndOffThePitch) {
  load(GetParam());
  using namespace field_layout;
  // Settings are numbered from 1, as in their object names, and both scenes must hold all twenty.
  for (int t = 1; t <= 20; ++t) {
    auto* setting = eng::GameObject::find("Fielding - Type" + std::to_string(t));
    ASSERT_TRUE(setting);
    // The exact count makes every index in the loop below valid and also catches a surplus
    // fielder.
    ASSERT_EQ(setting->transform().childCount(), kFieldersPerSetting);
    for (size_t k = 0; k < kFieldersPerSetting; ++k) {
      const eng::Vec3 p = setting->transform().getChild(k)->position();
      // Distance is measured on the ground plane from the origin, and the fielder must stand more
      // than 10 units inside the rope.
      EXPECT_LT(std::hypot(p.x, p.z), kBoundaryRadius - 10) << t << "/" << k;
      // The pitch is a rectangle grown by 1 on each side, and a spot is refused only when both
      // coordinates fall inside it. A fielder at x = 0 is therefore fine as long as z lies beyond
      // the pitch's end.
      EXPECT_FALSE(std::fabs(p.x) < kPitchHalfWidth + 1 && std::fabs(p.z) < kPitchHalfLength + 1) << t << "/" << k;
      EXPECT_EQ(p.y, 0);
    }
    // A left-hander's field (1-10) mirrors the right-hander's (11-20).
    if (t <= 10) {
      // Type 3 is paired with type 13, and so on. Only child 0 is compared, and only its x: the
      // two must be equal with opposite signs.
      auto* rh = eng::GameObject::find("Fielding - Type" + std::to_string(t + 10));
      ASSERT_TRUE(rh);
      EXPECT_FLOAT_EQ(setting->transform().getChild(0)->position().x, -rh->transform().getChild(0)->position().x);
    }
  }
}

// The lowest sole of a figure's model, in world units, with the clip posed at t.
float lowestSole(eng::Animation& anim, const std::string& clip, float t) {
  // The order matters: play selects the clip, the time is then set on its state, and sample writes
  // the pose to the bones at once. Without the sample the transforms read below would still hold
  // the earlier pose.
  anim.play(clip);
  anim.state(clip)->setNormalizedTime(t);
  anim.sample();
  // The start value is far above any real sole. It is also what a missing shin returns, so a model
  // with the wrong bone names fails the near-zero check instead of passing unnoticed.
  float lowest = 1e9f;
  for (const char* shin : {"LeftShin", "RightShin"}) {
    // The shin's first letter picks its parent, so LeftShin gives Hips/LeftLeg/LeftShin.
    const std::string path = std::string("Hips/") + (shin[0] == 'L' ? "LeftLeg/" : "RightLeg/") + shin;
    eng::Transform* s = anim.gameObject().transform().find(path);
    if (!s) return 1e9f;
    // Heel and toe are both measured because a tilted shin puts one lower than the other. The
    // points lie a shin's length plus a foot's height below the shin's origin and are carried to
    // world space through its pose.
    for (float z : {-figure_rig::kFootBack, figure_rig::kFootForward})
      lowest = std::min(lowest, s->transformPoint({0, -(figure_rig::kShinLength + figure_rig::kFootHeight), z}).y);
  }
  return lowest;
}

// Poses every figure in its standing clip and compares its lowest sole with the base of its model.
// The keeper, umpire and fielders offer their player as a field; the batsman, runner and bowler
// are reached through child 0.
TEST_P(MatchScene, FiguresStandOnTheGroundAtTheirIdlePoses) {
  load(GetParam());
  struct Case {
    eng::Animation* anim;
    std::string clip;
  };
  // Reads through the component and its first child without a check, so the actor must exist and
  // have its model as child 0.
  auto modelOf = [](eng::Component* c) { return c->transform().getChild(0)->gameObject().getComponent<eng::Animation>(); };
  std::vector<Case> cases = {
      {modelOf(eng::findObjectOfType<BatsmanScript>()), "IDLE_STAND"},
      {modelOf(eng::findObjectOfType<BatsmanScript>()), "IDLE_TAP"},
      {modelOf(eng::findObjectOfType<Runner>()), "RUNNER_STAND"},
      {modelOf(eng::findObjectOfType<BowlerScript>()), eng::findObjectOfType<BowlerScript>()->animationClip[0]->name()},
      {eng::findObjectOfType<WicketKeeper>()->animaton.get(), eng::findObjectOfType<WicketKeeper>()->animationClip[0]->name()},
      {eng::findObjectOfType<Umpire>()->animaton.get(), eng::findObjectOfType<Umpire>()->animationClip[0]->name()},
  };
  for (Fielder* f : eng::findObjectsOfType<Fielder>()) cases.push_back({f->animaton.get(), "Fielder_Idle"});
  for (const Case& c : cases) {
    ASSERT_TRUE(c.anim) << c.clip;
    // Taking off the model's own height measures the feet against the figure's base, wherever the
    // scene puts it.
    const float y0 = c.anim->gameObject().transform().position().y;
    // The start and the middle of the clip are both tried, so a figure that sinks or lifts during
    // its idle is caught too. The tolerance is 0.02 units either way.
    for (float t : {0.0f, 0.5f}) EXPECT_NEAR(lowestSole(*c.anim, c.clip, t) - y0, 0, 0.02f) << c.clip << " at " << t;
  }
}

// The store opened from the pause menu shows its three item cards, drawn by
// a carousel camera of their own that runs only while they show; no other
// camera of the match sees the carousels' layer.
TEST_P(MatchScene, HoldsTheStoresItemCardsSeenOnlyByTheirCamera) {
  load(GetParam());
  auto* selection = eng::GameObject::find("InAppSelection");
  ASSERT_TRUE(selection);
  // The cards are reached through their parent's child 0, which is the object the store switches
  // on and off; InAppSelection itself must be findable all the while.
  eng::GameObject& items = selection->transform().getChild(0)->gameObject();
  EXPECT_FALSE(items.activeSelf()) << "hidden until the store shows it";
  for (size_t k = 0; k < 3; ++k) {
    auto* r = items.transform().getChild(k)->gameObject().getComponent<eng::Renderer>();
    ASSERT_TRUE(r && r->sharedMaterial()) << k;
    EXPECT_TRUE(r->sharedMaterial()->mainTexture()) << "card " << k << " shows its picture";
  }
  // Turns the layer's index into its bit in a culling mask: index 3, for instance, would give 8.
  const uint32_t carouselLayer = 1u << content::parts::kCarouselLayer;
  auto* own = items.transform().find("CarouselCamera");
  ASSERT_TRUE(own && own->gameObject().getComponent<eng::Camera>());
  for (eng::Camera* cam : eng::findObjectsOfType<eng::Camera>(true)) {
    // The carousel's own camera is recognised by the address of its object, not by name, so
    // another camera of the same name would still be checked.
    if (&cam->gameObject() == &own->gameObject()) continue;
    EXPECT_EQ(0u, cam->cullingMask() & carouselLayer) << cam->gameObject().name() << " sees the carousels";
  }
}

// Runs every test above once for each scene. A scene added here gets all the checks and, unless it
// is the fun game, is treated as a normal match.
INSTANTIATE_TEST_SUITE_P(BothScenes, MatchScene, ::testing::Values(content::kInGameScene, content::kFunGameScene));

}  // namespace
