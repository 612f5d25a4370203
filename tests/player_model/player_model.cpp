/*
 * Offers each look at the screen to the menus first and, if they decline it, to batting and then
 * bowling, all sharing one finger and one seeded source of chance.
 */
#include "tests/player_model/player_model.h"

#include "tests/player_model/batting_play.h"
#include "tests/player_model/bowling_play.h"
#include "tests/player_model/menu_play.h"

namespace player_model {

PlayerModel::PlayerModel(uint32_t seed, Style style)
    : person_(seed),
      style_(style),
      menus_(std::make_unique<MenuPlay>(style)),
      batting_(std::make_unique<BattingPlay>(style)),
      bowling_(std::make_unique<BowlingPlay>(style.profile)) {}

// Defaulted here, where the three parts are complete types: the header only forward-declares them,
// and unique_ptr cannot delete an incomplete type.
PlayerModel::~PlayerModel() = default;

double PlayerModel::nextFrame() {
  // An empty or reversed range gives frameFrom without a draw from person_, which also times the
  // touches, so switching to a fixed frame changes what the same seed plays.
  return style_.frameTo > style_.frameFrom ? person_.uniform(style_.frameFrom, style_.frameTo) : style_.frameFrom;
}

void PlayerModel::see(const Sight& sight, double now) {
  const Moment m{sight, now, hand_, person_};
  if (menus_->see(m)) return;
  batting_->see(m);
  bowling_->see(m);
}

const std::vector<StrokeTry>& PlayerModel::strokes() const { return batting_->strokes; }
const std::vector<BowlTry>& PlayerModel::deliveries() const { return bowling_->deliveries; }
int PlayerModel::runCalls() const { return batting_->runCalls; }

}  // namespace player_model
