// The loading spinners: registration, switching, the cell clock and drawing.
#include "framework/i_game_loading.h"
#include "framework/sprite_gui_loading.h"
#include "platform/gui/gui.h"
#include "tests/framework/framework_fixture.h"

class LoadingOverlaysTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    IGameLoading::resetValue();
    SpriteGUILoading::resetValue();
    IGameLoading::PlayAnimation = true;
    addTexture("SPINNER", 400, 200);
  }
};

TEST_F(LoadingOverlaysTest, FirstSpinnerRegistersAndEveryOneStartsOff) {
  auto* first = eng::GameObject::create("Spinner")->addComponent<IGameLoading>();
  auto* second = eng::GameObject::create("Spinner2")->addComponent<IGameLoading>();
  EXPECT_EQ(IGameLoading::_loadingmanager.get(), first);
  EXPECT_FALSE(first->enabled());
  EXPECT_FALSE(second->enabled());
  first->SetLoader(true);
  first->SetLoader(true);  // already on: nothing changes
  EXPECT_TRUE(first->enabled());
  first->SetLoaderForIPL(false);
  EXPECT_FALSE(first->enabled());
}

TEST_F(LoadingOverlaysTest, SheetCellsAdvanceSixPerSecondAtSixtyFramesAndOneCellFillsTheBox) {
  auto* spinner = eng::GameObject::create("Spinner")->addComponent<IGameLoading>();
  spinner->LoadingIGame = eng::Resources::load<eng::Texture>("TEXTURES/SPINNER");
  spinner->rowCount = 2;
  spinner->colCount = 4;
  spinner->SetLoader(true);
  step();
  EXPECT_FLOAT_EQ(spinner->size.x, 100);  // one cell = the 100 x 100 box
  EXPECT_FLOAT_EQ(spinner->size.y, 100);
  EXPECT_FLOAT_EQ(spinner->width, 400);
  EXPECT_FLOAT_EQ(spinner->height, 200);

  step(60);  // 61 frames: clock 0.61 at 10 cells per unit (0.01 a frame: 6 cells a second at 60)
  EXPECT_EQ(IGameLoading::index, 6);
  EXPECT_FLOAT_EQ(spinner->offset.x, -200);  // cell 6: column 2, row 1
  EXPECT_FLOAT_EQ(spinner->offset.y, -100);

  step(60);  // clock 1.21: cell 12 wraps to 4 of 8
  EXPECT_EQ(IGameLoading::index, 4);

  // Drawn in the 1024 x 768 space, clipped to the box, in front of the screens.
  const eng::DrawCommand* sheet = draws().findTexture("SPINNER");
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(sheet->clipped);
  EXPECT_EQ(sheet->depth, -100);
  EXPECT_NEAR(sheet->clip.x, 478.0f * 960 / 1024, 0.01);
}

TEST_F(LoadingOverlaysTest, DefaultOneCellSheetNeverMovesAndAMissingSheetDrawsNothing) {
  auto* spinner = eng::GameObject::create("Spinner")->addComponent<IGameLoading>();
  spinner->LoadingIGame = eng::Resources::load<eng::Texture>("TEXTURES/SPINNER");
  spinner->SetLoader(true);
  step(30);
  EXPECT_EQ(IGameLoading::index, 0);
  EXPECT_FLOAT_EQ(spinner->offset.x, 0);
  EXPECT_FLOAT_EQ(spinner->width, 100);

  auto* sprite = eng::GameObject::create("Sprite")->addComponent<SpriteGUILoading>();
  step(2);
  EXPECT_EQ(sprite->DisplayCordSprite.x, 360);
  EXPECT_EQ(sprite->totalcell, 9);
  EXPECT_EQ(draws().ofControl(eng::GuiControl::DrawTexture).size(), 1u) << "only the spinner's sheet";
}
