// The result banners: what is drawn, the delayed banner and its cancel, the
// hit-and-score run banners' timer, the duck's run across the screen, and the
// 3D decision effect's reset.
#include "field/effects.h"

#include "field/effect_handler.h"
#include "field_fixture.h"
#include "framework/image_type.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"

namespace {

// The fixture supplies an Effects object, the textures it draws and a GUI callback that calls
// EffectsGUI while showEffect is set. Tests that count passes call EffectsGUI themselves and run
// no frames, so the callback adds none.
class EffectsTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    effects = addEffects();
    // The textures are registered under the names toString gives, the same names by which the
    // banner test looks up its draws.
    for (int i = 270; i <= 283; ++i) addTexture(toString(static_cast<IMAGE_TYPE>(i)));
    addTexture("TEX_DUCK_SPRITE", 465, 345);
    // The match's GUI pass draws the banner while it is up.
    addGui([this] {
      if (effects->showEffect) effects->EffectsGUI();
    });
    ctl->currentState = INGAME_STATES::READY_TO_PLAY;
  }

  Effects* effects = nullptr;
};

// Banners are drawn 960 wide and 90 high from the top left corner. A value without a picture still
// raises showEffect, and NONE lowers it.
TEST_F(EffectsTest, EachBannerDrawsItsPictureAcrossTheTop) {
  for (int e = 0; e <= static_cast<int>(EFFECTS::EFFECT_WIDE); ++e) {
    const auto effect = static_cast<EFFECTS>(e);
    SCOPED_TRACE(toString(effect));
    effects->DisplayEffect(effect);
    step();
    // The picture is found by offset from TEX_EFFECT_1_RUN, so the banner values and their
    // IMAGE_TYPE entries must keep the same order.
    const std::string picture = toString(static_cast<IMAGE_TYPE>(static_cast<int>(IMAGE_TYPE::TEX_EFFECT_1_RUN) + e));
    const auto* draw = draws().findTexture(picture);
    ASSERT_NE(nullptr, draw);
    EXPECT_EQ((eng::Rect{0, 0, 960, 90}), draw->rect);
  }
  effects->DisplayEffect(EFFECTS::MAIN_MENU_CHARACTER);
  step();
  EXPECT_TRUE(effects->showEffect);  // up, but empty
  EXPECT_EQ(nullptr, draws().findTexture("TEX_EFFECT_WIDE"));
  effects->DisplayEffect(EFFECTS::NONE);
  EXPECT_FALSE(effects->showEffect);
}

// With a delay of 0.4 seconds the banner is absent at 0.3 and up at 0.5. In the second half NONE
// arrives at 0.2, so nothing may appear by 0.7: clearing also drops a banner that is still
// waiting.
TEST_F(EffectsTest, DelayedBannerShowsLaterUnlessClearedMeanwhile) {
  effects->DisplayEffectAfter(EFFECTS::EFFECT_4_RUNS, 0.4f);
  seconds(0.3);
  EXPECT_FALSE(effects->showEffect);
  seconds(0.2);
  EXPECT_TRUE(effects->showEffect);
  EXPECT_EQ(EFFECTS::EFFECT_4_RUNS, effects->currentEffect);

  effects->DisplayEffect(EFFECTS::NONE);
  effects->DisplayEffectAfter(EFFECTS::EFFECT_6_RUNS, 0.4f);
  seconds(0.2);
  effects->DisplayEffect(EFFECTS::NONE);
  seconds(0.5);
  EXPECT_FALSE(effects->showEffect);
  EXPECT_EQ(EFFECTS::NONE, effects->currentEffect);
}

// The run banners go between 1.4 and 1.6 seconds and send the match to SHOW_PITCH. The four and
// the six stay up until something else clears them.
TEST_F(EffectsTest, HitAndScoreRunBannersClearThemselvesAndReturnToThePitch) {
  gm->isFunMode = true;
  struct Case {
    EFFECTS effect;
    bool timed;
  } cases[] = {{EFFECTS::EFFECT_1_RUN, true}, {EFFECTS::EFFECT_3_RUNS, true}, {EFFECTS::EFFECT_4_RUNS, false},
               {EFFECTS::EFFECT_6_RUNS, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.effect));
    // reached() searches the whole recorded list, so a SHOW_PITCH left from the previous row would
    // count for this one.
    states.clear();
    ctl->currentState = INGAME_STATES::READY_TO_PLAY;
    effects->DisplayEffect(c.effect);
    seconds(1.4);
    EXPECT_TRUE(effects->showEffect);
    seconds(0.2);
    EXPECT_EQ(!c.timed, effects->showEffect);
    EXPECT_EQ(c.timed, reached(INGAME_STATES::SHOW_PITCH));
    effects->DisplayEffect(EFFECTS::NONE);
  }
}

// The duck moves 5 pixels a pass whatever the screen width: 960 / 5 = 192 and 1920 / 5 = 384. Its
// disappearance triggers the end test, which gives INNING_END just in the row where the overs are
// used up.
TEST_F(EffectsTest, DuckRunsAcrossTheScreenThenEndsTheInningsTest) {
  struct Case {
    const char* name;
    int screenWidth;
    bool lastOver;
    int passes;  // GUI passes before it clears
  } cases[] = {{"960 pixels, overs left", 960, false, 192}, {"1920 pixels, overs left", 1920, false, 384},
               {"960 pixels, last over", 960, true, 192}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Screen::setSize(c.screenWidth, 640);
    ctl->currentState = INGAME_STATES::BATSMAN_EXIT_GROUND;
    ctl->isBattingBowling = true;  // the first innings of two
    ctl->NoOfOversDone = c.lastOver ? ctl->TotalOversToPlay : 0;
    states.clear();
    effects->DisplayEffect(EFFECTS::DUCK_ANIMATION);
    EXPECT_FLOAT_EQ(155, effects->size.x);  // one cell of the 3 x 3 sheet
    int passes = 0;
    // The limit of 1000 keeps a duck that does not clear from hanging the test; the count then
    // fails the check below.
    while (effects->showEffect && passes < 1000) {
      effects->EffectsGUI();
      ++passes;
    }
    EXPECT_EQ(c.passes, passes);
    // The end test ran in the last over: the innings is over.
    EXPECT_EQ(c.lastOver, reached(INGAME_STATES::INNING_END));
  }
}

// The clock advances before the cell is taken: 0.65, 1.30, 1.95 and 2.60 round down to 0, 1, 1 and
// 2. Cell 2 lies two widths along the sheet, so the offset is -2 x 155 = -310.
TEST_F(EffectsTest, DuckCellsAdvanceByThePassClock) {
  ctl->currentState = INGAME_STATES::BATSMAN_EXIT_GROUND;
  effects->DisplayEffect(EFFECTS::DUCK_ANIMATION);
  std::vector<int> cells;
  for (int i = 0; i < 4; ++i) {
    effects->EffectsGUI();
    cells.push_back(effects->index);
  }
  EXPECT_EQ((std::vector<int>{0, 1, 1, 2}), cells);  // 0.65 cells a pass
  EXPECT_EQ((eng::Vec2{-310, 0}), effects->offset);  // cell 2: the third of the first row
}

// The duck depends on BATSMAN_EXIT_GROUND; in another state such as SHOW_PITCH the first GUI pass
// takes it down.
TEST_F(EffectsTest, DuckOutsideTheWalkOffClearsAtOnce) {
  ctl->currentState = INGAME_STATES::SHOW_PITCH;
  effects->DisplayEffect(EFFECTS::DUCK_ANIMATION);
  effects->EffectsGUI();
  EXPECT_FALSE(effects->showEffect);
}

// Effects is given no reference to the handler here, yet clearing the banner must reach it: camera
// off, all five renderers off and the picture taken off the material.
TEST_F(EffectsTest, ClearingABannerResetsTheDecisionEffect) {
  auto* go = eng::GameObject::create("EffectHandler");
  auto* handler = go->addComponent<EffectHandler>();
  auto plane = [](const char* name) {
    auto* p = eng::GameObject::create(name);
    p->addComponent<eng::MeshRenderer>()->setMesh(eng::primitives::plane(1, 1, 1));
    return p;
  };
  handler->glowRight = plane("GlowRight");
  handler->glowLeft = plane("GlowLeft");
  handler->EffectType = plane("EffectType");
  handler->Yellow_Patch = plane("YellowPatch");
  handler->BlurEffect = plane("Blur");
  auto* camObject = eng::GameObject::create("EffectCamera");
  handler->effectCamera = camObject->addComponent<eng::Camera>();
  handler->StartEffect(EFFECTS::EFFECT_OUT);
  EXPECT_TRUE(handler->showEffect);
  EXPECT_TRUE(handler->effectCamera->enabled());
  EXPECT_TRUE(handler->EffectType->getComponent<eng::Renderer>()->enabled());
  // Checked before clearing, so that the null texture at the end proves a removal and not a
  // picture that was missing from the start.
  EXPECT_NE(nullptr, handler->EffectType->getComponent<eng::Renderer>()->material()->mainTexture());
  effects->DisplayEffect(EFFECTS::NONE);
  EXPECT_FALSE(handler->showEffect);
  EXPECT_FALSE(handler->effectCamera->enabled());
  for (auto* p : {&handler->glowRight, &handler->glowLeft, &handler->EffectType, &handler->Yellow_Patch, &handler->BlurEffect})
    EXPECT_FALSE((*p)->getComponent<eng::Renderer>()->enabled());
  EXPECT_EQ(nullptr, handler->EffectType->getComponent<eng::Renderer>()->material()->mainTexture());
}

// The handler has its own timer, which runs out between 1.3 and 1.5 seconds. Its planes and camera
// are left unset here, so starting and hiding an effect must both work without them.
TEST_F(EffectsTest, DecisionEffectHidesItselfAndReturnsARunBannerToThePitch) {
  auto* handler = eng::GameObject::create("EffectHandler")->addComponent<EffectHandler>();
  handler->StartEffect(EFFECTS::EFFECT_2_RUNS);
  seconds(1.3);
  EXPECT_TRUE(handler->showEffect);
  seconds(0.2);
  EXPECT_FALSE(handler->showEffect);
  EXPECT_EQ(EFFECTS::NONE, handler->curentEffet);
  EXPECT_TRUE(reached(INGAME_STATES::SHOW_PITCH));
}

}  // namespace
