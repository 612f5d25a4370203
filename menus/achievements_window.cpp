// The achievements window: batting and bowling tabs over the 3D list of 13
// tiles, each showing an achievement's title, its condition and a lock or
// unlock picture from the achievement's flag.
#include <algorithm>
#include <memory>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "menus/achievements_window.h"
#include "platform/core/object.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_style.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"
#include "shell/game_manager.h"

using I = IMAGE_TYPE;

namespace {

// One set of 13 tiles serves both tabs. The achievement lists on the game manager hold batting at
// 0 to 12 and bowling at 13 to 25, so this is both the tile count and the offset to the bowling
// half.
constexpr int kTiles = 13;
constexpr eng::Rect kBattingTab{64, 51, 93, 109};
constexpr eng::Rect kBowlingTab{834, 52, 93, 109};

// Child 0 of "AchievementBatting": the panel the window shows while it is up.
eng::GameObject* panel() {
  eng::GameObject* list = eng::GameObject::find("AchievementBatting");
  if (!list) return nullptr;
  eng::Transform* child = list->transform().getChild(0);
  return child ? &child->gameObject() : nullptr;
}

void setText(eng::Transform* tile, size_t child, const std::string& text) {
  eng::Transform* t = tile->getChild(child);
  if (!t) return;
  if (auto* mesh = t->gameObject().getComponent<eng::TextMesh>()) mesh->setText(text);
}

// Presses on the plain, styleless tab areas (no picture, no click sound).
bool tabArea(const eng::Rect& r) { return eng::Gui::button(r, eng::GuiContent::none(), eng::GuiStyle::none()); }

}  // namespace

// Runs once per GUI pass: it switches the 3D panel on if needed, handles Back and the tabs, then
// has DoWindow refill the tiles.
void AchievementsWindow::Achievements() {
  if (eng::GameObject* p = panel(); p && !p->activeSelf()) p->setActive(true);
  gui::DrawTexture(288, 47, 420, 40, I::TEXT_ACHIEVEMENTS);
  if (gui::Button(58, 564, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, "")) {
    // The tiles are scene objects rather than GUI drawing, so the panel must be switched off here
    // or it would stay up behind the next screen.
    if (eng::GameObject* p = panel()) p->setActive(false);
    GameStates::SetCurrent_State_TO(GameStates::previousState);
    return;
  }
  // Read before the tab presses below, so on a press the two tab pictures change one pass later,
  // while DoWindow already fills the new tab's tiles.
  const bool batting = gm.Achievement_Batting_Tab;
  gui::DrawTexture(kBattingTab.x, kBattingTab.y, kBattingTab.width, kBattingTab.height,
                   batting ? I::BTN_ACHIEVEMENT_BATTING_NORMAL : I::BTN_ACHIEVEMENT_BATTING_ACTIVE);
  gui::DrawTexture(kBowlingTab.x, kBowlingTab.y, kBowlingTab.width, kBowlingTab.height,
                   batting ? I::BTN_ACHIEVEMENT_BOWLING_ACTIVE : I::BTN_ACHIEVEMENT_BOWLING_NORMAL);
  if (tabArea(kBattingTab)) {
    gm.Achievement_Batting_Tab = true;
    gm.scrollPosition.y = 0;
  }
  if (tabArea(kBowlingTab)) {
    gm.Achievement_Batting_Tab = false;
    gm.scrollPosition.y = 0;
  }
  DoWindow(0);
}

void AchievementsWindow::DoWindow(int /*windowID*/) {
  // The tile parent is looked up once and kept in gameObject1. If the scene lacks it, nothing is
  // cached and the next pass tries again.
  if (!gm.gameObject1) {
    eng::GameObject* p = panel();
    eng::Transform* tiles = p ? p->transform().getChild(0) : nullptr;
    if (!tiles) return;
    gm.gameObject1 = eng::Ref<eng::GameObject>(&tiles->gameObject());
  }
  eng::Transform& tiles = gm.gameObject1->transform();
  static const auto unlocked = [] { return eng::Resources::load<eng::Texture>("TEXTURES/TEX_UNLOCK"); };
  static const auto locked = [] { return eng::Resources::load<eng::Texture>("TEXTURES/TEX_LOCK"); };
  // Tile 3 shows entry 3 on the batting tab and entry 13 + 3 = 16 on the bowling tab.
  const size_t first = gm.Achievement_Batting_Tab ? 0 : kTiles;
  for (size_t t = 0; t < kTiles; ++t) {
    eng::Transform* tile = tiles.getChild(t);
    if (!tile) break;
    const size_t id = first + t;
    setText(tile, 1, gm.AchievementIcons1[id]);
    setText(tile, 2, gm.AchievementIconsDetail1[id]);
    eng::Transform* lock = tile->getChild(0);
    auto* renderer = lock ? lock->gameObject().getComponent<eng::Renderer>() : nullptr;
    // A tile without a lock renderer still has its texts, since they are set before this point.
    if (!renderer) continue;
    const bool isUnlocked = eng::Prefs::getInt(gm.AchievementIcons[id]) != 0;
    renderer->material()->setMainTexture(isUnlocked ? unlocked() : locked());
  }
}

// Turns a touch, measured from the bottom of the screen, into a list row. With height 640, touch y
// 500, no scroll, both margins 20 and rows of 40, y is 140 - 40 = 100 and the row is 2.
int AchievementsWindow::TouchToRowIndex(eng::Vec2 touchPos) {
  const float y = gm.scrollPosition.y + (static_cast<float>(eng::Screen::height()) - touchPos.y) - gm.windowMargin.y -
                  gm.listMargin.y;
  // A row height of zero gives row 0 instead of a division by zero.
  const int row = gm.rowSize.y != 0 ? static_cast<int>(y / gm.rowSize.y) : 0;
  return std::min(row, gm.numRows);
}
