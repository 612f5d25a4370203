// The small scene components: the toss coin's window, the countdown, the
// stepped texture scroll (still while paused), waypoints with a gap, the catch
// sound that goes when it ends, the cheerleaders' restart, the lob, and the
// ballistic solver's out-of-reach answer.
#include <cmath>

#include "field/small_scene_scripts.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "tests/content_scenes/scene_fixture.h"

namespace {

// Builds small objects by hand, gives each one a single scene component, and steps frames or
// seconds to watch what it does. No scene is loaded. Where a component needs field values before
// it wakes, the test adds it inside build, which holds back waking until the values are set; the
// rest are added directly. Results are read from the outside: renderer state, text, texture
// offset, position, or whether an object still exists.
class SmallScripts : public SceneTest {
 protected:
  // Components added as a scene builder adds them: fields first, then awake.
  template <class Fn>
  void build(Fn fn) {
    eng::ObjectWorld::get().beginConstruction();
    fn();
    eng::ObjectWorld::get().endConstruction();
  }
  // Hands back the renderer so a test can watch its enabled flag or its material's offset.
  static eng::MeshRenderer* withRenderer(eng::GameObject* go) {
    auto* r = go->addComponent<eng::MeshRenderer>();
    r->setMesh(eng::primitives::quad());
    r->setSharedMaterial(eng::Material::create("m"));
    return r;
  }
};

TEST_F(SmallScripts, TossCoinShowsOnlyInsideItsWindowEvenWhenLooping) {
  auto* coin = eng::GameObject::create("Coin");
  auto* r = withRenderer(coin);
  auto* anim = coin->addComponent<eng::Animation>();
  auto clip = eng::AnimationClip::create("Toss", 1.0f, eng::WrapMode::Loop);
  anim->addClip(clip, "Toss");
  anim->setClip(clip);
  anim->play("Toss");
  coin->addComponent<Toss_Coin>();
  step();
  EXPECT_FALSE(r->enabled());
  struct Case {
    float t;
    bool shown;
  } cases[] = {{0.3f, false}, {0.5f, true}, {0.76f, true}, {0.8f, false}, {1.5f, false}};
  // The time is set by hand and update called directly, so no frame moves the clip between the
  // two. The last case, 1.5, is the middle of the second pass: wrapped it would be 0.5 and shown,
  // so the coin must compare the unwrapped time.
  for (const Case& c : cases) {
    anim->state("Toss")->setNormalizedTime(c.t);
    coin->getComponent<Toss_Coin>()->update();
    EXPECT_EQ(r->enabled(), c.shown) << c.t;
  }
}

TEST_F(SmallScripts, CountdownShowsThreeTwoOneThenRemovesValue) {
  auto* value = eng::GameObject::create("Value");
  auto* text = value->addComponent<eng::TextMesh>();
  eng::GameObject::create("Counter")->addComponent<CubeRotate>();
  step();  // the first frame writes the still empty text
  EXPECT_EQ(text->text(), "");
  step();
  EXPECT_EQ(text->text(), "3");
  // Counting from the start, 3 is seen after frame 2, 2 after frame 102 and 1 after frame 212; by
  // frame 312 the object is gone.
  step(100);
  EXPECT_EQ(text->text(), "2");
  step(110);
  EXPECT_EQ(text->text(), "1");
  step(100);
  EXPECT_FALSE(eng::GameObject::find("Value"));
}

TEST_F(SmallScripts, SteppedScrollWrapsAndStandsStillWhilePaused) {
  auto* board = eng::GameObject::create("Board");
  auto* r = withRenderer(board);
  build([&] {
    auto* s = board->addComponent<scrollTexture>();
    s->scrollDir = {1, 0};
    s->offset = 0.5f;
  });
  step();
  // The offset grows by 0.5 a second and 1.0 is still shown; only the step after that goes back to
  // 0 instead of on to 1.5.
  const float offsets[] = {0.5f, 1.0f, 0.0f};
  for (float expected : offsets) {
    seconds(1.0);
    EXPECT_FLOAT_EQ(r->material()->mainTextureOffset().x, expected);
  }
  eng::Time::setTimeScale(0);
  seconds(2.0);
  EXPECT_FLOAT_EQ(r->material()->mainTextureOffset().x, 0.0f);
  // The time scale is global to the engine, so it is put back once the pause has been checked.
  eng::Time::setTimeScale(1);
}

TEST_F(SmallScripts, WaypointsSkipAnEmptySlotAndLoopFromEitherEnd) {
  auto* mover = eng::GameObject::create("Mover");
  auto* far = eng::GameObject::create("Far");
  far->transform().setPosition({100, 0, 0});
  FollowWaypoints* f = nullptr;
  build([&] {
    f = mover->addComponent<FollowWaypoints>();
    f->_Speed = 1;
    // Slot 0 is left empty on purpose and slot 1 is the real target, so index 1 is the only place
    // the mover can head for.
    f->_WayPoints = {eng::Ref<eng::GameObject>(), far};
  });
  step(2);
  EXPECT_EQ(f->mCurrWP, 1) << "the empty slot is passed at once";
  seconds(1.0);
  EXPECT_GT(mover->transform().position().x, 1.0f);
  // Half a unit short of the target at 100 already counts as arrival. The index then becomes 2,
  // one past the end of the list, and the next frame begins again at 0 and moves on to 1.
  mover->transform().setPosition({99.5f, 0, 0});
  step();
  EXPECT_EQ(f->mCurrWP, 2) << "reached the last one";
  step();
  EXPECT_EQ(f->mCurrWP, 1) << "starts again, passing the empty slot";
  f->mCurrWP = -3;  // as a scene may set it
  step();
  EXPECT_EQ(f->mCurrWP, 1) << "starts again from below the list too";
}

TEST_F(SmallScripts, CatchSoundGoesWhenItsSoundEnds) {
  addClip("catch", 0.5f);
  auto* go = eng::GameObject::create("caughtsound");
  auto* src = go->addComponent<eng::AudioSource>();
  src->setClip(eng::Resources::load<eng::AudioClip>("SOUNDS/catch"));
  src->play();
  go->addComponent<CatchSound>();
  step(3);
  EXPECT_TRUE(eng::GameObject::find("caughtsound"));
  // Stopping the source stands in for the clip running out, so the test need not wait the full
  // half second.
  src->stop();
  step(2);
  EXPECT_FALSE(eng::GameObject::find("caughtsound"));
}

TEST_F(SmallScripts, CheerGirlsRestartEveryTaggedDancer) {
  auto clip = eng::AnimationClip::create("Dance", 1.0f, eng::WrapMode::Loop);
  std::vector<eng::Animation*> anims;
  for (int i = 0; i < 3; ++i) {
    auto* g = eng::GameObject::create("Girl");
    // The tag sits on the parent while the animation player sits on its child, so the restart has
    // to look below the tagged object.
    g->setTag("CheerGirls");
    auto* a = eng::GameObject::create("Model");
    a->transform().setParent(&g->transform());
    auto* anim = a->addComponent<eng::Animation>();
    anim->addClip(clip, "Dance");
    anim->setClip(clip);
    anims.push_back(anim);
  }
  eng::GameObject::create("Cheer")->addComponent<CheerGirls>();
  ASSERT_TRUE(CheerGirls::SharedInstance());
  CheerGirls::SharedInstance()->StartCheerGirls();
  EXPECT_EQ(CheerGirls::SharedInstance()->cheerGirls.size(), 3u);
  for (auto* a : anims) EXPECT_TRUE(a->isPlaying("Dance"));
}

TEST_F(SmallScripts, LobLandsOnTheTargetAndTheSolverRefusesTheUnreachable) {
  auto* ball = eng::GameObject::create("SpareBall");
  auto* target = eng::GameObject::create("Target");
  target->transform().setPosition({10, 0, 0});
  auto* thrower = eng::GameObject::create("Thrower");
  ThrowBall* t = nullptr;
  build([&] {
    t = thrower->addComponent<ThrowBall>();
    t->ballToThrow = ball;
    t->target = target;
  });
  step();
  seconds(0.5);
  EXPECT_GT(ball->transform().position().y, 5.0f) << "mid-lob, up in the air";
  seconds(1.0);
  // The lob must end on the target itself, to within a thousandth of a unit, and still be there
  // 1.5 seconds after the first frame.
  EXPECT_NEAR(eng::distance(ball->transform().position(), target->transform().position()), 0, 1e-3f);
  // Far below at a shallow angle: no speed reaches it; no throw instead of NaN.
  auto* below = eng::GameObject::create("Below");
  below->transform().setPosition(ball->transform().position() + eng::Vec3{1, -50, 0});
  const eng::Vec3 v = t->BallisticVel(below->transform(), 10);
  EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
  EXPECT_EQ(v, eng::Vec3::zero());
  // The angle is brought back within one turn before it is clamped: -400 becomes -40 and is held
  // at -20, while 380 becomes 20 and passes unchanged. Clamping without the turn would give 80 for
  // the second.
  EXPECT_FLOAT_EQ(TouchMovement::ClampAngle(-400, -20, 80), -20);
  EXPECT_FLOAT_EQ(TouchMovement::ClampAngle(380, -20, 80), 20);
}

}  // namespace
