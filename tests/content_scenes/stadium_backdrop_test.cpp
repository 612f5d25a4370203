// The main menu's turning stadium: a ground from the list loads on top of the
// menu and becomes the active scene, the camera turns under the blur, the
// result screen shows its own ground; and the loading flag clears whenever no
// ground can come (an empty list, an unknown ground), so the menu never waits
// behind the loading picture for ever.
#include <cmath>

#include "content/ground_looks.h"
#include "framework/game_states.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/sub_challenges_unlock.h"
#include "menus/enable_star.h"
#include "menus/stadium_rotation.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "tests/content_scenes/scene_fixture.h"

namespace {

class StadiumBackdrop : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    StadiumRotation::IS_STADIUM_LOADING = false;
    StadiumRotation::IS_MAINMENU_LOADED = true;
    addTexture("TEX_LOADING_SCREEN");
    GameStates::currentState = GAME_STATE::MAIN_MENU;
  }
  void TearDown() override {
    StadiumRotation::IS_STADIUM_LOADING = false;
    StadiumRotation::IS_MAINMENU_LOADED = false;
    SceneTest::TearDown();
  }

  // A menu scene of its own: a camera with a blur and the backdrop, built as
  // a scene builder builds (the scene values set before the backdrop wakes).
  StadiumRotation* makeBackdrop(std::vector<std::string> grounds, bool clockwise = false) {
    eng::ObjectWorld::get().beginConstruction();
    auto* camObj = eng::GameObject::create("Main Camera");
    cam = camObj->addComponent<eng::Camera>();
    blur = camObj->addComponent<eng::BlurEffect>();
    blur->setEnabled(false);
    oval = eng::GameObject::create("BRIT OVAL PREFAB");
    auto* host = eng::GameObject::create("Backdrop");
    auto* b = host->addComponent<StadiumRotation>();
    b->_StadiumNameList = std::move(grounds);
    b->mMainMenuCamera = cam;
    b->_BritOvalObject = oval;
    b->_ClockWise = clockwise;
    eng::ObjectWorld::get().endConstruction();
    return b;
  }

  float yaw() const { return cam->transform().eulerAngles().y; }

  eng::Camera* cam = nullptr;
  eng::BlurEffect* blur = nullptr;
  eng::GameObject* oval = nullptr;
};

TEST_F(StadiumBackdrop, LoadsAListedGroundMakesItActiveAndTurnsUnderTheBlur) {
  const std::string ground(ground_looks::kLooks[0].name);
  auto* b = makeBackdrop({ground});
  EXPECT_TRUE(StadiumRotation::IS_STADIUM_LOADING);
  step();
  EXPECT_TRUE(drewTexture("TEX_LOADING_SCREEN")) << "the loading picture covers the menu";
  step(3);
  ASSERT_FALSE(StadiumRotation::IS_STADIUM_LOADING);
  EXPECT_TRUE(b->mStartRotation);
  ASSERT_TRUE(eng::SceneManager::activeScene());
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), ground);
  EXPECT_TRUE(eng::GameObject::findWithTag("Stadium"));
  EXPECT_TRUE(blur->enabled());
  EXPECT_FALSE(drewTexture("TEX_LOADING_SCREEN"));
  // Counter-clockwise at 10 degrees a second.
  const float before = yaw();
  seconds(1.0);
  EXPECT_NEAR(std::remainder(yaw() - before, 360.0f), -10, 0.5f);
}

TEST_F(StadiumBackdrop, ResultScreenShowsItsGroundWithoutTheBlur) {
  makeBackdrop({std::string(ground_looks::kLooks[1].name)}, true);
  step(4);
  EXPECT_FALSE(oval->activeSelf());
  GameStates::currentState = GAME_STATE::GAME_DECISION;
  StadiumRotation::IS_STADIUM_LOADING = true;  // even while a load would be pending
  step();
  EXPECT_TRUE(oval->activeSelf());
  EXPECT_FALSE(blur->enabled());
  EXPECT_FALSE(drewTexture("TEX_LOADING_SCREEN"));
}

TEST_F(StadiumBackdrop, LoadingFlagClearsWhenNoGroundCanCome) {
  for (const std::vector<std::string>& list : {std::vector<std::string>{}, std::vector<std::string>{"NO SUCH GROUND"}}) {
    eng::Engine::get().resetForTests();
    auto* b = makeBackdrop(list);
    step(2);
    EXPECT_FALSE(StadiumRotation::IS_STADIUM_LOADING) << (list.empty() ? "empty list" : list[0]);
    EXPECT_FALSE(b->mStartRotation);
    EXPECT_FALSE(drewTexture("TEX_LOADING_SCREEN"));
  }
}

TEST_F(StadiumBackdrop, WaitsForTheMenuBeforeLoading) {
  GameStates::currentState = GAME_STATE::SETTINGS;
  makeBackdrop({std::string(ground_looks::kLooks[2].name)});
  step(5);
  EXPECT_TRUE(StadiumRotation::IS_STADIUM_LOADING);
  EXPECT_EQ(eng::SceneManager::sceneCount(), 1);
  GameStates::currentState = GAME_STATE::MAIN_MENU;
  step(4);
  EXPECT_FALSE(StadiumRotation::IS_STADIUM_LOADING);
  EXPECT_EQ(eng::SceneManager::sceneCount(), 2);
}

TEST_F(StadiumBackdrop, MainMenuSceneCarriesTheBackdropAndItsStaging) {
  load("MainMenu");
  auto* b = eng::findObjectOfType<StadiumRotation>();
  ASSERT_TRUE(b);
  std::vector<std::string> grounds;
  for (const auto& g : ground_looks::kLooks) grounds.emplace_back(g.name);
  EXPECT_EQ(b->_StadiumNameList, grounds);
  EXPECT_TRUE(b->mMainMenuCamera && b->mCameraFlter && b->_BritOvalObject);
  for (const char* name : {"YouWin_CheerGirl_Camera", "LoseGround_Camera", "TieTexture_Camera"}) {
    auto* go = eng::GameObject::find(name);
    ASSERT_TRUE(go) << name;
    EXPECT_TRUE(go->getComponent<eng::Camera>()) << name;
  }
  auto* duck = eng::GameObject::find("DuckObject");
  ASSERT_TRUE(duck);
  EXPECT_GE(duck->transform().childCount(), 2u);
  EXPECT_TRUE(eng::GameObject::find("AwesomePlane"));
  // The carousels: the play modes' options are child 0's children, with renderers.
  auto* bb = eng::GameObject::find("BatBowlSelection");
  ASSERT_TRUE(bb);
  ASSERT_EQ(bb->transform().getChild(0)->childCount(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    auto* r = bb->transform().getChild(0)->getChild(i)->gameObject().getComponent<eng::Renderer>();
    ASSERT_TRUE(r && r->material());
    EXPECT_TRUE(r->material()->mainTexture()) << "a play-mode card shows its picture";
  }
  // Captions on the children the play-mode screen reads (option 0 = child 1, 1 = child 0, 2 = child 2).
  EXPECT_EQ(bb->transform().getChild(0)->getChild(1)->gameObject().name(), "BOWLING");
  EXPECT_EQ(bb->transform().getChild(0)->getChild(0)->gameObject().name(), "BAT & BOWL");
  EXPECT_EQ(bb->transform().getChild(0)->getChild(2)->gameObject().name(), "BATTING");
  for (const char* name : {"InAppSelection", "QuickChallenges", "SubChallanges1", "SubChallanges2", "AchievementBatting"})
    EXPECT_TRUE(eng::GameObject::find(name)) << name;
  auto* sub = eng::GameObject::find("SubChallanges1");
  ASSERT_TRUE(sub);
  eng::Transform* objects = sub->transform().getChild(0)->find("BackGround/Objects");
  ASSERT_TRUE(objects);
  ASSERT_EQ(objects->childCount(), 15u);
  EXPECT_TRUE(objects->getChild(0)->find("Lock/titleStar3"));
  EXPECT_EQ(objects->getChild(14)->gameObject().name(), "15");
  // A row pages only while its panel is shown: the controls sit on child 0.
  EXPECT_FALSE(sub->getComponent<SwipeScrollableObjects2>());
  EXPECT_TRUE(sub->transform().getChild(0)->gameObject().getComponent<SwipeScrollableObjects2>());
  EXPECT_TRUE(eng::findObjectOfType<SubChallenges_Unlock>() && eng::findObjectOfType<EnableStar>());
}

}  // namespace
