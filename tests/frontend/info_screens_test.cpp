// The information screens of the front end: the achievements window's tabs,
// locks and texts on the 3D tile list, the about screen, and the hint
// overlay's steps.
#include <string>

#include "menus/tutorial.h"
#include "platform/device/application.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/settings/settings.h"
#include "tests/boot/boot_fixture.h"

namespace {

using eng::Prefs;
using G = GAME_STATE;

// Drives three screens through the state machine and checks what they draw and where their buttons
// lead. The achievements tests need a hand-built object tree, because the window writes its
// titles, conditions and lock textures into scene objects; the helpers read them back by child
// position. The about and hint tests check drawn texts and textures instead. A step must follow a
// state change before the drawing is checked.
class InfoScreensTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    // The checks find textures by name, so the names they expect are added before the shell boots.
    for (const char* t : {"TEX_UNLOCK", "TEX_LOCK", "TEX_TUTORIAL", "TEXT_ACHIEVEMENTS", "BTN_ACHIEVEMENT_BATTING_NORMAL",
                          "BTN_ACHIEVEMENT_BATTING_ACTIVE", "BTN_ACHIEVEMENT_BOWLING_NORMAL",
                          "BTN_ACHIEVEMENT_BOWLING_ACTIVE"})
      addTexture(t);
    gm = bootShell();
  }

  // "AchievementBatting" -> panel (inactive) -> tiles -> 13 x (lock renderer, title, condition).
  void buildTileList() {
    auto* list = eng::GameObject::create("AchievementBatting");
    panel = eng::GameObject::create("Panel");
    panel->transform().setParent(&list->transform());
    auto* tiles = eng::GameObject::create("Tiles");
    tiles->transform().setParent(&panel->transform());
    for (int t = 0; t < 13; ++t) {
      auto* tile = eng::GameObject::create("Tile" + std::to_string(t));
      tile->transform().setParent(&tiles->transform());
      for (int c = 0; c < 3; ++c) {
        auto* child = eng::GameObject::create("Child" + std::to_string(c));
        child->transform().setParent(&tile->transform());
        // The order of the children is what the helpers rely on: child 0 carries the renderer for
        // the lock, child 1 the title text and child 2 the condition text.
        if (c == 0) child->addComponent<eng::MeshRenderer>();
        else child->addComponent<eng::TextMesh>();
      }
    }
    // Starts hidden, so that the later check for an active panel proves the window itself switched
    // it on.
    panel->setActive(false);
  }

  // Child 0 of the panel is the "Tiles" object, and its children are the tiles in the order they
  // were created, 0 to 12.
  eng::Transform* tile(int t) { return panel->transform().getChild(0)->getChild(static_cast<size_t>(t)); }
  std::string text(int t, size_t child) {
    return tile(t)->getChild(child)->gameObject().getComponent<eng::TextMesh>()->text();
  }
  std::string lockTexture(int t) {
    // The texture may be unset, in which case the helper gives an empty name and the comparison
    // fails without a null access.
    auto& tex = tile(t)->getChild(0)->gameObject().getComponent<eng::MeshRenderer>()->material()->mainTexture();
    return tex ? tex->name() : "";
  }

  GameManager* gm = nullptr;
  eng::GameObject* panel = nullptr;
};

TEST_F(InfoScreensTest, AchievementsWindowShowsEachTabsTilesWithLocksFromTheFlags) {
  buildTileList();
  Prefs::setInt("TRIPLET", 0);
  Prefs::setInt("BOUNDARY LOVER", 1);
  Prefs::setInt("WICKET HUNGRY", 2);  // any value but 0 is unlocked
  // The main menu is entered first because the back button at the end must return to the state
  // before the achievements.
  GameStates::SetCurrent_State_TO(G::MAIN_MENU);
  GameStates::SetCurrent_State_TO(G::ACHIEVEMENTS);
  step();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ("TRIPLET", text(0, 1));
  EXPECT_EQ("Score 3 boundaries \n in an Over", text(0, 2));
  EXPECT_EQ("TEX_LOCK", lockTexture(0));
  EXPECT_EQ("TEX_UNLOCK", lockTexture(1));
  EXPECT_EQ("THE \nCHAMPION", text(12, 1));
  // The names run against expectation: the open tab is drawn with its NORMAL texture and the other
  // tab with ACTIVE. After the switch to bowling, the batting tab is the one drawn ACTIVE.
  EXPECT_TRUE(drewTexture("BTN_ACHIEVEMENT_BATTING_NORMAL"));
  EXPECT_TRUE(drewTexture("BTN_ACHIEVEMENT_BOWLING_ACTIVE"));

  // A scroll offset other than 0, so that the check after the tap can tell that changing tabs
  // resets it.
  gm->scrollPosition.y = 40;
  tap(834 + 40, 52 + 50);  // the bowling tab
  EXPECT_FALSE(gm->Achievement_Batting_Tab);
  EXPECT_EQ(0, gm->scrollPosition.y);
  EXPECT_EQ("WICKET \nHUNGRY", text(0, 1));
  EXPECT_EQ("Get 3 wickets \nin same over", text(0, 2));
  // The same 13 tiles are refilled for bowling. Tile 0 was locked for TRIPLET and now follows
  // WICKET HUNGRY, whose flag of 2 counts as unlocked.
  EXPECT_EQ("TEX_UNLOCK", lockTexture(0));
  EXPECT_EQ("DEADLY \nSTRIKE!", text(12, 1));
  EXPECT_TRUE(drewTexture("BTN_ACHIEVEMENT_BATTING_ACTIVE"));

  tap(58 + 80, 564 + 30);  // back: to the screen it came from, tiles hidden
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
  EXPECT_FALSE(panel->activeSelf());
}

// No tile tree is built here, so the window has to cope with finding no list and still draw its
// title and keep its state.
TEST_F(InfoScreensTest, AchievementsWindowWithoutItsTileListOnlyDrawsItsFrame) {
  GameStates::SetCurrent_State_TO(G::ACHIEVEMENTS);
  step();
  EXPECT_TRUE(drewTexture("TEXT_ACHIEVEMENTS"));
  EXPECT_EQ(G::ACHIEVEMENTS, GameStates::currentState);
}

TEST_F(InfoScreensTest, AboutScreenShowsTitleVersionAndNoticeAndBackGoesToTheMenu) {
  eng::Settings::setForTests("legal_notice", "All rights reserved.");
  GameStates::SetCurrent_State_TO(G::ABOUT_US);
  step();
  EXPECT_TRUE(drewText("Zephyr Innings"));
  EXPECT_TRUE(drewText("Version = " + eng::Application::version()));
  EXPECT_TRUE(drewText("All rights reserved."));
  tap(250 + 80, 400 + 30);  // privacy with no address: nothing happens
  EXPECT_EQ(G::ABOUT_US, GameStates::currentState);
  tap(58 + 80, 564 + 30);
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
}

TEST_F(InfoScreensTest, HintOverlayDrawsTheChosenStepUntilNone) {
  auto* tutorial = eng::GameObject::create("Tutorial")->addComponent<Tutorial>();
  ASSERT_EQ(tutorial, Tutorial::SharedInstance());
  // The overlay is drawn from this callback, which captures the local pointer by reference, so it
  // must not run after the test body ends.
  addGui([&] { tutorial->TutorialGUI(); });
  tutorial->ShowHelpFor1(TUTORIAL::BOWLING_SPEED);
  step();
  const eng::DrawCommand* arrow = draws().findTexture("TEX_TUTORIAL");
  ASSERT_NE(nullptr, arrow);
  EXPECT_TRUE(drewText("Tap to set bowling speed"));
  EXPECT_TRUE(tutorial->showTutorial);
  tutorial->ShowHelpFor1(TUTORIAL::BATTING_LOFT);
  step();
  EXPECT_TRUE(drewTexture("TEX_TUTORIAL"));
  // The texture stays while the text of the step before is gone, which shows that a new step
  // replaces the old one.
  EXPECT_FALSE(drewText("Tap to set bowling speed"));
  tutorial->ShowHelpFor1(TUTORIAL::NONE);
  step();
  EXPECT_FALSE(tutorial->showTutorial);
  EXPECT_FALSE(drewTexture("TEX_TUTORIAL"));
}

}  // namespace
