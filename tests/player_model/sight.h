#pragma once
// What the player sees after a frame: the screen (what the GUI drew, where,
// and the text on it), which screen and step of the match it is, and the
// figures and the ball on the ground as drawn. Nothing else of the game: not
// where the ball will go, nor the numbers the game keeps for itself.
#include <optional>
#include <string_view>
#include <vector>

#include "field/ingame_states.h"
#include "framework/game_states.h"
#include "platform/gui/draw_list.h"
#include "platform/math/vector.h"

namespace eng {
class PhysicsWorld;
}

namespace player_model {

class Sight {
 public:
  Sight(const eng::DrawList& screen, const eng::PhysicsWorld* physics) : screen_(screen), physics_(physics) {}

  // --- The screen (canvas pixels, y down) ---
  const eng::DrawList& screen() const { return screen_; }
  // The first thing drawn with this picture or this text, or null.
  const eng::DrawCommand* picture(std::string_view texture) const { return screen_.findTexture(texture); }
  const eng::DrawCommand* text(std::string_view text) const { return screen_.findText(text); }
  // A drawn text that starts with `prefix`, or null.
  const eng::DrawCommand* textStarting(std::string_view prefix) const;
  static eng::Vec2 middle(const eng::DrawCommand& c) {
    return {c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2};
  }
  // The screen up, and the step of the match the screens show.
  GAME_STATE screenShown() const;
  bool inMatch() const;  // the match scene is up
  INGAME_STATES matchStep() const;
  bool playerBats() const;

  // --- The ground, as drawn ---
  std::optional<eng::Vec3> ball() const;
  eng::Vec3 striker() const;
  bool strikerLeftHanded() const;  // he stands on the other side of his stumps
  // Every fielder, the keeper and the bowler.
  std::vector<eng::Vec3> fielders() const;
  std::optional<eng::Vec3> pitchMarker() const;
  // A point of the ground where the main camera shows it (canvas pixels), if in view.
  std::optional<eng::Vec2> onScreen(const eng::Vec3& world) const;

 private:
  const eng::DrawList& screen_;
  const eng::PhysicsWorld* physics_;
};

}  // namespace player_model
