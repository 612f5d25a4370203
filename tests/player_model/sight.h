#pragma once
// What the player sees after a frame: the screen (what the GUI drew, where,
// and the text on it), which screen and step of the match it is, and the
// figures, the ball, the stumps and the painted lines on the ground as the
// frame's camera shows them. Nothing else of the game: not what is off the
// picture, not where the ball will go, nor the numbers the game keeps for
// itself.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "field/ingame_states.h"
#include "framework/game_states.h"
#include "platform/gui/draw_list.h"
#include "platform/math/vector.h"

namespace eng {
class Camera;
class PhysicsWorld;
}

namespace player_model {

class Sight {
 public:
  Sight(const eng::DrawList& screen, const eng::PhysicsWorld* physics);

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

  // --- The ground, as the frame's camera shows it ---
  // Each is read off the picture: where the frame draws it, taken back onto
  // the ground through the frame's camera (the eye's sense of the ground,
  // which the drawn creases and stumps give); empty when the frame does not
  // show it.
  // The ball: above the place its shadow lies on the ground, as high as the
  // line of sight to the ball passes over that place.
  std::optional<eng::Vec3> ball() const;
  // Where the striker stands.
  std::optional<eng::Vec3> striker() const;
  // He stands on the other side of his stumps (when shown).
  bool strikerLeftHanded() const;
  // Every fielder, the keeper and the bowler (or his fielding double) the frame shows.
  std::vector<eng::Vec3> fielders() const;
  std::optional<eng::Vec3> pitchMarker() const;
  // The two sets of stumps, the striker's and the bowler's, when both are shown.
  std::optional<std::pair<eng::Vec3, eng::Vec3>> stumps() const;
  // The wide guideline at the striker's end, as shown: its x (which side
  // of the middle it is painted on, and how far off it).
  std::optional<float> wideGuideline() const;
  // A point of the ground where the frame shows it (canvas pixels), if in view.
  std::optional<eng::Vec2> onScreen(const eng::Vec3& world) const;

 private:
  // A thing drawn at `world`, standing or lying on the ground: its place as
  // the picture gives it, where the line of sight meets the surface it is on.
  std::optional<eng::Vec3> onGround(const eng::Vec3& world) const;
  const eng::DrawList& screen_;
  const eng::PhysicsWorld* physics_;
  const eng::Camera* camera_;
};

}  // namespace player_model
