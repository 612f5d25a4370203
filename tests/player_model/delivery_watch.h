#pragma once
// What the match's own objects show of each ball, for the checks of whole
// matches (not what the player model sees, nor anything he reads): where the
// wide guideline is painted as the ball is bowled, where the ball is when a
// wide is called, and where a ball that goes for byes passed the keeper.
#include <optional>
#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace player_model {

class DeliveryWatch {
 public:
  // A dive reaches this far either side of the keeper: a ball passing him
  // nearer is his, and never byes.
  static constexpr float kKeeperSideReach = 13;

  // After every frame, with the game's log lines written in it.
  void afterFrame(const std::vector<std::string>& newLines);
  // One row each: a guideline shown where no wide is called for the striker
  // in, or off the umpire's line; a wide called where no guideline shows;
  // byes off a ball that passed within the keeper's reach or over him.
  const std::vector<std::string>& faults() const { return faults_; }
  int releases() const { return releases_; }
  int wides() const { return wides_; }
  int byes() const { return byes_; }

 private:
  struct Line {
    float x;      // the painted line's middle
    float inner;  // its edge nearer the middle, off the middle
  };
  void atRelease();
  void atWide();
  void watchKeeper();
  void booked(const std::string& line);
  std::vector<Line> paintShown() const;
  void fault(const std::string& what);

  int thrown_ = 0, releases_ = 0, wides_ = 0, byes_ = 0;
  bool wide_ = false;
  std::optional<eng::Vec3> keeperAt_;     // his place as the ball was bowled
  std::optional<eng::Vec3> lastBall_;     // the ball after the last frame, untouched
  std::optional<eng::Vec3> pastKeeper_;   // where it passed his depth, from him
  std::vector<std::string> faults_;
};

}  // namespace player_model
